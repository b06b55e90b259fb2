// The photo album: any bytes in an album file come back as a rounded thumbnail of the asked
// side and a big picture that fits the screen, or as a reason; never a crash or a hang.
#include <stdlib.h>
#include <unistd.h>
#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/PngCrcs.h"
#include "fuzz/QuietLog.h"
#include "play/gallery/GalleryDecoder.h"

using namespace TuvoCore;

namespace {
// One scratch file, written again for every input: the decoder reads the album from disk. The
// folder goes when the fuzzer ends.
struct Scratch {
    Scratch() {
        char name[] = "/tmp/fuzz_album.XXXXXX";
        FUZZ_CHECK(mkdtemp(name) != nullptr, "a scratch folder can be made");
        folder = name;
        file = folder + "/1.png";
    }
    ~Scratch() { std::filesystem::remove_all(folder); }
    std::string folder;
    std::string file;
};

const std::string& ScratchFile() {
    static const Scratch scratch;
    return scratch.file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    constexpr int kSide = 40;
    const GalleryDecoder::Result thumb = GalleryDecoder::Decode({ScratchFile(), true, kSide, kSide});
    FUZZ_CHECK(thumb.bitmap.empty() != thumb.error.empty(), "a thumbnail comes with no reason, or a reason alone");
    if (!thumb.bitmap.empty()) {
        const int w = thumb.bitmap.width, h = thumb.bitmap.height;
        FUZZ_CHECK(w > 0 && h > 0 && w <= kSide && h <= kSide && thumb.bitmap.channels == 4,
                   "a thumbnail is the whole picture in RGBA, within its square cell");
        // A sliver of a picture has corners too small to round.
        if (std::min(w, h) >= 10) FUZZ_CHECK(thumb.bitmap.at(0, 0)[3] == 0, "a thumbnail's corner is cut away");
    }
    const GalleryDecoder::Result big = GalleryDecoder::Decode({ScratchFile(), false, 48, 80});
    FUZZ_CHECK(big.bitmap.empty() == thumb.bitmap.empty(), "a file that gives a thumbnail gives a big picture");
    if (!big.bitmap.empty())
        FUZZ_CHECK(big.bitmap.width > 0 && big.bitmap.height > 0 && big.bitmap.width <= 48 && big.bitmap.height <= 80,
                   "a big picture fits the screen it was asked for");
    return 0;
}
