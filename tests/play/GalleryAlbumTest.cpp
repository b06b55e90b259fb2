#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/data/BitmapScaler.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "engine/os/WorkerThread.h"
#include "play/gallery/GalleryAlbum.h"
#include "play/gallery/GalleryDecoder.h"
#include "support/PngBytes.h"
#include "support/TempHome.h"

using namespace TuvoCore;

namespace fs = std::filesystem;

namespace {

// The ticks are compared only for names that count as the game's own.
struct NameCase {
    const char* name;
    bool game;
    int64_t ticks;
};
// A name must be digits followed by .png. The one with 22 digits is refused because a signed
// 64-bit number holds at most 19.
const NameCase kNames[] = {
    {"638000000000000123.png", true, 638000000000000123},
    {"7.png", true, 7},
    {"holiday.png", false, 0},
    {"123.jpg", false, 0},
    {".png", false, 0},
    {"12a.png", false, 0},
    {"1234567890123456789012.png", false, 0},
    {"../1.png", false, 0},
    {"-5.png", false, 0},
};

// One even grey of 120 without an alpha channel, so transparency in a decoded picture must come
// from the decoder.
std::string PngOf(int width, int height) {
    Engine::Bitmap b;
    b.width = width;
    b.height = height;
    b.channels = 3;
    b.pixels.assign(size_t(width) * height * 3, 120);
    const auto png = Engine::PngCodec::Encode(b);
    return std::string(png.bytes.begin(), png.bytes.end());
}

class GalleryDecoderTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = home.Path(name);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TestSupport::TempHome home;
};

}  // namespace

TEST(GalleryAlbumNames, OnlyTheGamesOwnNamesCount) {
    for (const NameCase& c : kNames) {
        int64_t ticks = 0;
        EXPECT_EQ(GalleryAlbum::IsGamePictureName(c.name, ticks), c.game) << c.name;
        if (c.game) {
            EXPECT_EQ(ticks, c.ticks) << c.name;
        }
    }
}

// The whole picture, head to feet, within the cell's square.
TEST_F(GalleryDecoderTest, AThumbnailIsTheWholePictureRoundedWithinTheAskedSide) {
    const GalleryDecoder::Result r = GalleryDecoder::Decode({Write("1.png", PngOf(90, 160)), true, 64, 64});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.bitmap.width, 36);
    EXPECT_EQ(r.bitmap.height, 64);
    EXPECT_EQ(r.bitmap.at(0, 0)[3], 0) << "the corner is cut away";
    EXPECT_EQ(r.bitmap.at(18, 32)[3], 255);
    EXPECT_EQ(r.bitmap.at(18, 32)[0], 120);
}

TEST_F(GalleryDecoderTest, ABigPictureShrinksToFitTheScreenAndKeepsItsShape) {
    // The width allows a scale of 100 / 400 = 0.25 and the height 300 / 200 = 1.5. The smaller one
    // applies to both sides, giving 100 x 50.
    const GalleryDecoder::Result r = GalleryDecoder::Decode({Write("1.png", PngOf(400, 200)), false, 100, 300});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.bitmap.width, 100);
    EXPECT_EQ(r.bitmap.height, 50);
}

TEST_F(GalleryDecoderTest, DamagedMissingAndTooLargePicturesFailWithAReason) {
    std::string huge = PngOf(2, 2);
    // The header claims 20000 x 20000 pixels: refused before anything is inflated.
    for (int at : {16, 20}) {
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = char(0x4e);
        huge[at + 3] = char(0x20);
    }
    const auto lying = TestSupport::PngBytes::OverlongTransparency();  // froze the decoder once
    const std::string cases[] = {Write("a.png", "not a png"), Write("b.png", huge), home.Path("missing.png"),
                                 Write("c.png", PngOf(8, 8).substr(0, 40)),
                                 Write("d.png", std::string(lying.begin(), lying.end()))};
    for (const std::string& path : cases) {
        const GalleryDecoder::Result r = GalleryDecoder::Decode({path, true, 32, 32});
        EXPECT_TRUE(r.bitmap.empty()) << path;
        EXPECT_FALSE(r.error.empty()) << path;
    }
}

TEST_F(GalleryDecoderTest, RequestsThatScrolledAwayBeforeTheyStartedAreNeverDecoded) {
    GalleryDecoder decoder;
    for (int i = 0; i < 20; ++i) decoder.Want({Write(std::to_string(i) + ".png", PngOf(8, 8)), true, 8, 8});
    decoder.Want({home.Path("0.png"), true, 8, 8});  // asked twice, queued once
    EXPECT_EQ(decoder.Queued(), 20u);
    decoder.Poll();  // the first batch starts
    // The function says which waiting requests to keep. Returning false drops them all, while the
    // batch already started still delivers.
    decoder.Forget([](const GalleryDecoder::Request&) { return false; });
    EXPECT_EQ(decoder.Queued(), 0u);
    size_t results = 0;
    // Until the started batch is back, however slow the machine (a hang ends at the test's timeout).
    while (!decoder.Idle()) {
        // Results are added up over several polls, since a batch need not come back all at once.
        results += decoder.Poll().size();
        std::this_thread::yield();
    }
    EXPECT_EQ(results, GalleryDecoder::kBatch);
}

// Leaving My pictures destroys its decoder: that never waits for a picture that does not come
// back (a hostile file the decoder is stuck on), and quitting waits for it only as long as it
// asks. The stuck decode is left to end on its own.
TEST_F(GalleryDecoderTest, ADecoderStuckOnAPictureHoldsUpNeitherLeavingNorQuitting) {
    struct Wedge {
        std::atomic<bool> started{false};
        std::atomic<bool> released{false};
    };
    auto wedge = std::make_shared<Wedge>();
    auto decoder = std::make_unique<GalleryDecoder>([wedge](const GalleryDecoder::Request& request) {
        wedge->started = true;
        while (!wedge->released.load()) std::this_thread::yield();
        return GalleryDecoder::Result{request, {}, "released"};
    });
    decoder->Want({home.Path("1.png"), true, 8, 8});
    decoder->Poll();
    while (!wedge->started.load()) std::this_thread::yield();
    decoder.reset();  // returns while the decode is stuck
    EXPECT_FALSE(Engine::WorkerThread::JoinAll(1));
    wedge->released = true;
    EXPECT_TRUE(Engine::WorkerThread::JoinAll(600000));
}
