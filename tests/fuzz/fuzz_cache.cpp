// The more-games picture cache: downloaded bytes are decoded, shrunk to the cache's largest side
// and encoded again; what comes out is within that side and decodes to the same pixels.
#include <cstdint>
#include <vector>

#include "engine/data/PngCodec.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/PngCrcs.h"
#include "fuzz/QuietLog.h"
#include "server/CacheImageJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    constexpr int kMaxSide = 32;  // small, so most inputs are shrunk
    Engine::PngLimits limits;
    limits.maxWidth = limits.maxHeight = 2048;  // keeps every execution fast
    limits.maxPixels = 1024 * 1024;
    // No file name: the job encodes but writes nothing. Right CRCs: most inputs get past the
    // chunk check (fuzz_png covers the check).
    TuvoCore::CacheImageJob job(WithRightCrcs(data, size), std::string(), kMaxSide, limits);
    const Engine::WorkerThread::StopFlag stop{false};
    job.Run(stop);  // returns: the job ends (IsDone() is its owner's word that it was handed back)
    const TuvoCore::CacheImageJob::Result& r = job.result();
    if (!r.ok) {
        FUZZ_CHECK(!r.error.empty() && r.png.empty(), "a refused image says why and keeps nothing");
        return 0;
    }
    const Engine::Bitmap& b = r.bitmap;
    FUZZ_CHECK(b.width > 0 && b.height > 0 && b.width <= kMaxSide && b.height <= kMaxSide,
               "a kept image is within the cache's largest side");
    FUZZ_CHECK(!r.written, "nothing is written without a file name");
    const auto again = Engine::PngCodec::Decode(r.png);
    FUZZ_CHECK(
        again.ok && again.bitmap.width == b.width && again.bitmap.height == b.height && again.bitmap.pixels == b.pixels,
        "the encoded image decodes to the kept pixels");
    return 0;
}
