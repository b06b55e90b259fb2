/*
 * Writes pictures, sidecars, atlases, texts and sounds below a temporary asset root, loads them
 * back through Resources by a path without extension, and checks both the returned object and the
 * captured log. The fixture points Resources at that root before a test body runs and gives it up
 * afterwards, so a file has to be on disk before the load that should find it. Ahead-of-time
 * decoding is a global switch that the fixture turns off, and the one test that measures it turns
 * it on again. Later tests count decodes and cache entries to pin down when pixels are produced
 * and when assets are let go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/data/PngCodec.h"
#include "engine/raster/DecodeAhead.h"
#include "engine/raster/PendingPixels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"
#include "support/WavSynth.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Builds an opaque RGBA picture of one colour. The dimensions are set before stride() is asked for
// the row size, and the buffer is sized before at() hands out pointers into it.
Bitmap Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    Bitmap bm;
    bm.width = width;
    bm.height = height;
    bm.channels = 4;
    bm.pixels.resize(bm.stride() * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bm.at(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return bm;
}

// The attributes go straight into the root tag, so the caller alone decides which size the picture
// declares. The red rectangle is 1000 units wide and high, which covers the small sizes used below
// completely, so any pixel of them can be tested for red.
std::string SvgSquare(const std::string& sizeAttributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + sizeAttributes +
           "><rect x=\"0\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"#ff0000\"/></svg>";
}

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The last argument 0 keeps a driver that the environment has already chosen; otherwise
        // the dummy driver lets the audio tests run without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        DecodeAhead::SetEnabled(false);  // decodes happen where the test asks for them
        root = home.Path("assets");
        fs::create_directories(root);
        Resources::SetRoot(root);
        // Tests search the captured log, so messages from the setup must not be mistaken for
        // theirs.
        Log::ClearCaptured();
    }
    // The root and the decoding switch are global, so they are put back here; otherwise the next
    // test in the same process would inherit them.
    void TearDown() override {
        Resources::SetRoot("");
        DecodeAhead::SetEnabled(true);
        EngineFixture::TearDown();
    }

    // Turns a path relative to the root into a full one and creates its parent folders on the way,
    // so the writers below can name a nested file such as Thumbs/strip.atlas/index.json without
    // preparing anything.
    std::string At(const std::string& relative) {
        const std::string path = root + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        return path;
    }
    // Writes a picture of one fixed colour whose green value, 200, a later test looks for in the
    // decoded pixels. The ASSERT leaves only this helper when it fails, not the test that called
    // it.
    void Png(const std::string& relative, int width, int height) {
        auto encoded = PngCodec::Encode(Solid(width, height, 10, 200, 30));
        ASSERT_TRUE(encoded.ok);
        TestSupport::WriteBytes(At(relative), encoded.bytes);
    }
    void Text(const std::string& relative, const std::string& content) {
        TestSupport::TempHome::WriteFile(At(relative), content);
    }
    void Wav(const std::string& relative, double seconds) {
        TestSupport::WriteBytes(At(relative), TestSupport::SineWav(seconds));
    }

    // gtest builds a new fixture object for each test, so each one gets its own TempHome, which
    // lives until that object is destroyed.
    TestSupport::TempHome home;
    std::string root;
};

}  // namespace

TEST_F(ResourcesTest, MissingAssetsOfEveryKindGiveNoneQuietly) {
    // One real picture serves as a control: the Exists check at the end finds it, which shows that
    // the misses come from the names asked for and not from a wrong root.
    Png("Art/present.png", 4, 4);
    EXPECT_EQ(Resources::LoadSprite("Art/absent"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("art/present"), nullptr) << "paths are case-sensitive";
    EXPECT_EQ(Resources::LoadAtlas("Atlases/absent"), nullptr);
    EXPECT_EQ(Resources::LoadText("Text/absent"), nullptr);
    EXPECT_EQ(Resources::LoadAudio("Sound/absent"), nullptr);
    EXPECT_TRUE(Resources::LoadAllAudio("NoSuchFolder").empty());
    EXPECT_FALSE(Resources::Exists("Art/absent"));
    EXPECT_TRUE(Resources::Exists("Art/present"));
    // A missing asset counts as an ordinary answer, so nothing but Info may be logged. Files that
    // exist but are damaged are treated differently in the tests below and must log an Error.
    for (const auto& entry : Log::Captured()) EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    Png("inside.png", 2, 2);
    // This picture really exists, one folder above the root. A loader that followed the path would
    // find it, so a null result shows a refusal and not just a missing file.
    TestSupport::WriteBytes(home.Path("outside.png"), PngCodec::Encode(Solid(2, 2, 1, 2, 3)).bytes);
    // The tries are a step to the parent, an absolute path, a parent step hidden in the middle, an
    // empty path and a name with a zero byte in it. The last one needs its length of 8 spelled
    // out, because a plain literal would end at the zero and become "inside", which is a valid
    // path to an existing picture.
    const std::vector<std::string> hostile = {"../outside", "/" + home.Path("outside").substr(1), "Art/../../outside",
                                              "", std::string("inside\0x", 8)};
    for (const auto& path : hostile) {
        // Cleared for each path, so that the warning found below belongs to this path and not to
        // the one before.
        Log::ClearCaptured();
        EXPECT_FALSE(Resources::IsValidPath(path));
        EXPECT_EQ(Resources::LoadSprite(path), nullptr);
        EXPECT_TRUE(Log::Contains("refused", LogLevel::Warning)) << path;
        EXPECT_FALSE(Resources::Exists(path));
    }
}

// One row of the table: the text of the sidecar and what the sprite must report after loading with
// it. The native size is the pixel size times 100 divided by the pixels per unit.
struct SidecarCase {
    std::string sidecar;  // empty: none
    float pixelsPerUnit;
    Vector2 pivot;
    Vector2 nativeSize;  // of a 40 x 20 picture
};

// Joins the file helpers of ResourcesTest with gtest's parameter access, so the same test body
// runs once for each row.
class ResourcesSidecarTest : public ResourcesTest, public ::testing::WithParamInterface<SidecarCase> {};

TEST_P(ResourcesSidecarTest, SidecarSetsDensityAndPivot) {
    const SidecarCase c = GetParam();
    Png("Art/face.png", 40, 20);
    // Without a text no file is written at all, so that row covers a picture that has no sidecar,
    // not one whose sidecar is blank.
    if (!c.sidecar.empty()) Text("Art/face.sprite.json", c.sidecar);
    auto sprite = Resources::Load<Sprite>("Art/face");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "face");
    // The rect stays in pixels whatever the density is; only the native size further down scales
    // with it.
    EXPECT_EQ(sprite->rect().size().x, 40.f);
    EXPECT_EQ(sprite->rect().size().y, 20.f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(sprite->pivot().x, c.pivot.x);
    EXPECT_FLOAT_EQ(sprite->pivot().y, c.pivot.y);
    EXPECT_FLOAT_EQ(sprite->nativeSize().x, c.nativeSize.x);
    EXPECT_FLOAT_EQ(sprite->nativeSize().y, c.nativeSize.y);
}

// The defaults are 100 pixels per unit and a pivot in the middle. At 200 the 40 x 20 picture
// shrinks to 40 * 100 / 200 = 20 by 10, and at 50 it grows to 80 by 40. A negative density or a
// pivot that is no pair falls back to its default, and a sidecar that is not JSON still leaves a
// usable sprite.
INSTANTIATE_TEST_SUITE_P(
    Sidecars, ResourcesSidecarTest,
    ::testing::Values(SidecarCase{"", 100.f, {0.5f, 0.5f}, {40.f, 20.f}},
                      SidecarCase{R"({"pixelsPerUnit": 200, "pivot": [0, 1]})", 200.f, {0.f, 1.f}, {20.f, 10.f}},
                      SidecarCase{R"({"pixelsPerUnit": 50})", 50.f, {0.5f, 0.5f}, {80.f, 40.f}},
                      SidecarCase{R"({"pixelsPerUnit": -3, "pivot": "middle"})", 100.f, {0.5f, 0.5f}, {40.f, 20.f}},
                      SidecarCase{"{ not json", 100.f, {0.5f, 0.5f}, {40.f, 20.f}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a case name and needs each name to
        // be unique, so the JSON text cannot serve as the name unchanged.
        return TestSupport::NumberedCaseName(info, info.param.sidecar.empty() ? "None" : info.param.sidecar);
    });

// The sliced frame of a picture comes from its sidecar: [left, bottom, right, top] in pixels.
TEST_F(ResourcesTest, SidecarBorderMakesASlicedFrame) {
    // A sidecar, the border the sprite must end up with, and whether a "bad border" warning is
    // due.
    struct Case {
        const char* sidecar;
        SpriteBorder border;
        bool warned;
    };
    // In the second row 30 + 30 = 60 exceeds the width of 40, so both sides shrink by 40/60 to 20
    // each, without a warning. A list of three numbers or a negative number gives no border and a
    // warning, while a sidecar that doesn't mention a border gives none silently.
    const Case cases[] = {
        {R"({"border": [4, 3, 2, 1]})", {4, 3, 2, 1}, false},
        {R"({"border": [30, 0, 30, 0]})", {20, 0, 20, 0}, false},  // wider than the picture: shared
        {R"({"border": [1, 2, 3]})", {}, true},
        {R"({"border": [-1, 0, 0, 0]})", {}, true},
        {R"({"pixelsPerUnit": 200})", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sidecar);
        // Each round rewrites the same path. Without emptying the cache the sprite of the previous
        // row would be returned and the new sidecar would never be read.
        Resources::ClearCache();
        Log::ClearCaptured();
        Png("Art/frame.png", 40, 20);
        Text("Art/frame.sprite.json", c.sidecar);
        auto sprite = Resources::LoadSprite("Art/frame");
        ASSERT_TRUE(sprite);
        EXPECT_FLOAT_EQ(sprite->border().left, c.border.left);
        EXPECT_FLOAT_EQ(sprite->border().bottom, c.border.bottom);
        EXPECT_FLOAT_EQ(sprite->border().right, c.border.right);
        EXPECT_FLOAT_EQ(sprite->border().top, c.border.top);
        EXPECT_EQ(Log::Contains("bad border", LogLevel::Warning), c.warned);
    }
}

TEST_F(ResourcesTest, SvgSpriteIsRasterisedAtItsDeclaredSize) {
    Text("Art/square.svg", SvgSquare("width=\"64\" height=\"32\""));
    // This one has no width or height, only a viewBox, whose 48 x 24 then serves as the size in
    // pixels.
    Text("Art/boxed.svg", SvgSquare("viewBox=\"0 0 48 24\""));
    auto square = Resources::LoadSprite("Art/square");
    auto boxed = Resources::LoadSprite("Art/boxed");
    ASSERT_TRUE(square);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(square->texture()->width(), 64);
    EXPECT_EQ(square->texture()->height(), 32);
    EXPECT_EQ(boxed->texture()->width(), 48);
    // The middle of the 64 x 32 picture, read as bytes in RGBA order: full red, no green, full
    // alpha.
    const uint8_t* centre = square->texture()->bitmap().at(32, 16);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], 255);
}

TEST_F(ResourcesTest, DamagedOrOversizedPicturesGiveNoneWithAnError) {
    // The text begins with the genuine PNG signature, so a look at the first bytes alone would not
    // expose it.
    Text("Art/broken.png", "\x89PNG\r\n\x1a\nthis is not really a png");
    Text("Art/huge.svg", SvgSquare("width=\"100000\" height=\"100000\""));
    // A percentage gives no size in pixels, and there is no viewBox to take one from.
    Text("Art/sizeless.svg", SvgSquare("width=\"50%\""));
    Text("Art/empty.png", "");
    for (const char* path : {"Art/broken", "Art/huge", "Art/sizeless", "Art/empty"}) {
        Log::ClearCaptured();
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        // The error has to name the asset, as the caller gets nothing but a null pointer.
        EXPECT_TRUE(Log::Contains(path, LogLevel::Error)) << path;
    }
}

TEST_F(ResourcesTest, AtlasKeepsIndexOrderAndFindsSpritesByName) {
    // The names are chosen so that sorting would show: alphabetically item_2_10 falls between the
    // other two, while the index puts it first.
    for (const char* name : {"item_2_1", "item_2_2", "item_2_10"})
        Png(std::string("Thumbs/strip.atlas/") + name + ".png", 8, 8);
    Text("Thumbs/strip.atlas/index.json", R"({"sprites": [
        {"name": "item_2_10", "file": "item_2_10.png", "pixelsPerUnit": 200, "pivot": [0.5, 0.5]},
        {"name": "item_2_1", "file": "item_2_1.png"},
        {"name": "item_2_2", "file": "item_2_2.png"}]})");
    auto atlas = Resources::LoadAtlas("Thumbs/strip");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->spriteCount(), 3);
    std::vector<std::string> names;
    for (const auto& s : atlas->sprites()) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"item_2_10", "item_2_1", "item_2_2"}));
    ASSERT_TRUE(atlas->GetSprite("item_2_10"));
    // 8 pixels at 200 pixels per unit give 8 * 100 / 200 = 4.
    EXPECT_FLOAT_EQ(atlas->GetSprite("item_2_10")->nativeSize().x, 4.f);
    EXPECT_EQ(atlas->GetSprite("item_2_3"), nullptr);
    EXPECT_EQ(Resources::LoadAtlas("Thumbs/strip"), atlas) << "loaded once, then cached";
}

TEST_F(ResourcesTest, AtlasSkipsBadEntriesAndKeepsTheRest) {
    Png("Thumbs/mixed.atlas/good.png", 4, 4);
    Text("Thumbs/mixed.atlas/bad.png", "not a picture");
    // Lies directly in the root, which is where ../../outside.png leads from the atlas folder. The
    // entry points at a readable picture, so its absence from the atlas comes from the path
    // stepping out of the folder.
    Png("outside.png", 4, 4);
    Text("Thumbs/mixed.atlas/index.json", R"({"sprites": [
        {"name": "good", "file": "good.png"},
        {"name": "bad", "file": "bad.png"},
        {"name": "escape", "file": "../../outside.png"},
        {"name": "missing", "file": "missing.png"},
        {"file": "good.png"},
        {"name": "good", "file": "good.png"}]})");
    // Of the six entries only the first survives. The others have a damaged picture, a path out of
    // the folder, a missing file, no name, or a name already taken, and none of them costs the
    // atlas its good sprite.
    auto atlas = Resources::LoadAtlas("Thumbs/mixed");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 1);
    EXPECT_TRUE(atlas->GetSprite("good"));
    // Messages name a sprite by the atlas path without its .atlas suffix, followed by the sprite's
    // name.
    EXPECT_TRUE(Log::Contains("Thumbs/mixed/bad", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("twice", LogLevel::Warning));
}

// A packed atlas: its pictures lie one after the other in one file that the index names, each
// entry giving its offset and size; an entry that reaches outside the pack is left out, and a
// pack that is missing gives no atlas.
TEST_F(ResourcesTest, APackedAtlasReadsEveryPictureFromItsOnePack) {
    // A std::string carries its own length, so the zero bytes inside the encoded pictures are kept
    // as they are joined.
    std::string pack;
    for (const auto& [w, h] : {std::pair{8, 4}, std::pair{3, 5}}) {
        auto encoded = PngCodec::Encode(Solid(w, h, 10, 200, 30));
        ASSERT_TRUE(encoded.ok);
        pack.append(encoded.bytes.begin(), encoded.bytes.end());
    }
    const size_t first = 0;
    // Encodes the first picture once more to learn where the second begins. This relies on the
    // encoder giving the same bytes for the same picture.
    const auto firstSize = PngCodec::Encode(Solid(8, 4, 10, 200, 30)).bytes.size();
    Text("Splash/cat.atlas/sprites.pack", pack);
    // "wide" and "tall" divide the pack exactly between them. "past" starts at the second picture
    // but claims the length of the whole pack, so it would end firstSize bytes beyond it.
    // "nothing" is empty, and "file" gives no offset or size. These last three are left out, which
    // leaves two sprites.
    Text("Splash/cat.atlas/index.json", R"({"pack": "sprites.pack", "sprites": [
        {"name": "wide", "offset": )" + std::to_string(first) +
                                            R"(, "size": )" + std::to_string(firstSize) + R"(},
        {"name": "tall", "offset": )" + std::to_string(firstSize) +
                                            R"(, "size": )" + std::to_string(pack.size() - firstSize) +
                                            R"(, "pixelsPerUnit": 50},
        {"name": "past", "offset": )" + std::to_string(firstSize) +
                                            R"(, "size": )" + std::to_string(pack.size()) + R"(},
        {"name": "nothing", "offset": 0, "size": 0},
        {"name": "file", "file": "wide.png"}]})");
    auto atlas = Resources::LoadAtlas("Splash/cat");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    ASSERT_TRUE(atlas->GetSprite("wide") && atlas->GetSprite("tall"));
    EXPECT_FLOAT_EQ(atlas->GetSprite("wide")->rect().width, 8.f);
    EXPECT_FLOAT_EQ(atlas->GetSprite("tall")->rect().height, 5.f);
    EXPECT_FLOAT_EQ(atlas->GetSprite("tall")->pixelsPerUnit(), 50.f);
    EXPECT_EQ(atlas->GetSprite("tall")->texture()->bitmap().width, 3) << "decoded from its slice";
    EXPECT_TRUE(Log::Contains("place in its pack", LogLevel::Error));

    // No pack is written beside this index. A bad entry costs only itself, but without the pack
    // there is nothing to read any entry from, so the whole load fails.
    Text("Splash/gone.atlas/index.json",
         R"({"pack": "sprites.pack", "sprites": [{"name": "a", "offset": 0, "size": 1}]})");
    Log::ClearCaptured();
    EXPECT_EQ(Resources::LoadAtlas("Splash/gone"), nullptr);
    EXPECT_TRUE(Log::Contains("Splash/gone] pack unreadable", LogLevel::Error));
}

TEST_F(ResourcesTest, DamagedAtlasIndexGivesNoneWithAnError) {
    // These are JSON that breaks off, a list where an object belongs, sprites that are not a list,
    // a file without content, and an object without a sprites key.
    const std::vector<std::string> damaged = {"{\"sprites\": [", "[]", "{\"sprites\": 3}", "", "{\"frames\": []}"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Each text gets a path of its own, so no earlier result can answer for it and the error
        // can be matched to exactly this atlas.
        const std::string path = "Thumbs/damaged" + std::to_string(i);
        Text(path + ".atlas/index.json", damaged[i]);
        Log::ClearCaptured();
        EXPECT_EQ(Resources::LoadAtlas(path), nullptr) << damaged[i];
        EXPECT_TRUE(Log::Contains(path, LogLevel::Error)) << damaged[i];
    }
}

TEST_F(ResourcesTest, TextPrefersJsonOverTxtAndKeepsTheBytes) {
    Text("TuvoCore/Text/privacy.txt", "plain");
    // The two escaped bytes are one Hebrew letter in UTF-8. They must come back unchanged, and
    // with both files present this one must win over the .txt beside it.
    Text("TuvoCore/Text/privacy.json", "{\"k\": \"\xd7\xa9\"}");
    Text("TuvoCore/Text/tou.txt", "terms");
    auto privacy = Resources::LoadText("TuvoCore/Text/privacy");
    auto tou = Resources::Load<TextAsset>("TuvoCore/Text/tou");
    ASSERT_TRUE(privacy);
    ASSERT_TRUE(tou);
    EXPECT_EQ(privacy->text(), "{\"k\": \"\xd7\xa9\"}");
    EXPECT_EQ(privacy->bytes().size(), privacy->text().size());
    EXPECT_EQ(tou->text(), "terms");
    EXPECT_EQ(tou->name(), "tou");
}

TEST_F(ResourcesTest, AudioFolderListsItsWavClipsByName) {
    Wav("Sound/pop.wav", 0.2);
    Wav("Sound/click.wav", 0.1);
    // The names are ordered by character code, in which capitals precede small letters, so Zebra
    // comes before click.
    Wav("Sound/Zebra.wav", 0.1);
    Text("Sound/readme.txt", "not a sound");
    // Clips in a subfolder are not part of the listing, nor is the text file above.
    Wav("Sound/nested/deep.wav", 0.1);
    auto clips = Resources::LoadAllAudio("Sound");
    std::vector<std::string> names;
    for (const auto& c : clips) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zebra", "click", "pop"}));
    auto pop = Resources::LoadAudio("Sound/pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop, clips[2]) << "the folder and the single load share the cached clip";
    EXPECT_NEAR(pop->length(), 0.2, 0.002);
    // A slash at the end names the same folder.
    EXPECT_EQ(Resources::LoadAllAudio("Sound/").size(), 3u);
}

TEST_F(ResourcesTest, DamagedWavGivesNoneAndTheRestOfTheFolderLoads) {
    Wav("Sound/good.wav", 0.1);
    // Starts like a WAV file but has no readable content after that. It must cost the folder only
    // this one clip.
    Text("Sound/bad.wav", "RIFF....WAVEjunk");
    auto clips = Resources::LoadAllAudio("Sound");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "good");
    EXPECT_TRUE(Log::Contains("bad", LogLevel::Error));
}

TEST_F(ResourcesTest, LongTracksPlayFromTheirFileAndShortSoundsAreDecoded) {
    Wav("Music/long.wav", 60.0);
    Wav("Sound/pop.wav", 0.5);
    auto music = Resources::LoadAudio("Music/long");
    auto pop = Resources::LoadAudio("Sound/pop");
    ASSERT_TRUE(music);
    ASSERT_TRUE(pop);
    EXPECT_TRUE(music->streamed());
    EXPECT_EQ(music->residentBytes(), 0u) << "a minute of music holds no samples in memory";
    EXPECT_NEAR(music->length(), 60.0, 0.001);
    // Twice the pitch plays the same track in half the time, 60 / 2 = 30 seconds.
    EXPECT_NEAR(music->LengthAtPitch(2.f), 30.0, 0.001);
    EXPECT_FALSE(pop->streamed());
    // Memory is compared only when the clip really holds decoded samples. At 44100 Hz half a
    // second is 22050 frames of 4 bytes each, which makes 88200 bytes.
    if (pop->hasSamples()) {
        // Half a second of 44.1 kHz stereo 16-bit, and not the mixer's larger working buffer.
        EXPECT_EQ(pop->residentBytes(), static_cast<size_t>(std::lround(0.5 * AudioSystem::format().frequency)) * 4);
    }
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    Png("Art/kept.png", 2, 2);
    Png("Art/dropped.png", 2, 2);
    Wav("Sound/dropped.wav", 0.05);
    auto kept = Resources::LoadSprite("Art/kept");
    // This result and the next are thrown away at once, so the cache is their only holder, while
    // kept still has an owner in the test.
    Resources::LoadSprite("Art/dropped");
    Resources::LoadAudio("Sound/dropped");
    EXPECT_EQ(Resources::cachedCount(), 3);
    // The call returns how many entries it dropped: the picture and the sound without an owner.
    EXPECT_EQ(Resources::UnloadUnused(), 2);
    EXPECT_EQ(Resources::LoadSprite("Art/kept"), kept);
}

// Each scene holds the sprite named after it in an image.
void BuildHolding(const std::string& sprite) {
    // The sprite is stored in the component, so the scene's objects keep it alive and it loses
    // that holder when the scene goes.
    GameObject::Create("holder")->AddComponent<Image>()->sprite = Resources::LoadSprite(sprite);
}

TEST_F(ResourcesTest, ASceneChangeDropsWhatOnlyTheScenesBeforeHeld) {
    Png("Art/home.png", 2, 2);
    Png("Art/play.png", 2, 2);
    Png("Art/both.png", 2, 2);
    // The position in the list is the scene's index, so 0 below means Home. Both scenes share
    // Art/both, which therefore has to survive the change.
    SceneManager::SetBuildList({{"Home", [](Scene&) { BuildHolding("Art/home"), BuildHolding("Art/both"); }},
                                {"Play", [](Scene&) { BuildHolding("Art/play"), BuildHolding("Art/both"); }}});
    SceneManager::LoadSceneNow(0);
    // A weak pointer watches the sprite without holding it; a strong one would keep it in the
    // cache and spoil the test.
    std::weak_ptr<Sprite> home = Resources::LoadSprite("Art/home");
    SpritePtr both = Resources::LoadSprite("Art/both");
    SceneManager::LoadScene("Play");
    // LoadScene only asks for the change; it is carried out here, together with the dropping of
    // what nobody holds any more.
    SceneManager::ProcessPending();
    EXPECT_TRUE(home.expired());
    EXPECT_EQ(Resources::cachedCount(), 2);
    EXPECT_EQ(Resources::LoadSprite("Art/both"), both);
    // From here on only the scenes hold this sprite, so the count below does not depend on the
    // test's own pointer.
    both.reset();
    // An additive load is no change of scene: what the others hold stays.
    SceneManager::LoadScene("Home", LoadSceneMode::Additive);
    SceneManager::ProcessPending();
    // Art/play and Art/both are still held by Play, and Art/home has been loaded anew for the
    // added scene.
    EXPECT_EQ(Resources::cachedCount(), 3);
}

// The link to the pending pixels lasts until bitmap() takes them. A picture that the worker has
// already decoded but nobody has asked for therefore still counts as undecoded here.
bool Undecoded(const SpritePtr& sprite) { return !sprite->texture()->pendingPixels().expired(); }

// The pictures decoded while it lives, on any thread.
class DecodeCount {
public:
    // Sets the counter to zero before registering the listener, so a decode that arrives right
    // away is not wiped out. The counter is shared by the whole class, so only one object may be
    // in use at a time.
    DecodeCount() {
        count = 0;
        PendingPixels::SetDecodedListener(&Count);
    }
    ~DecodeCount() { PendingPixels::SetDecodedListener(nullptr); }
    // A copy's destructor would remove the listener while the first object is still counting.
    DecodeCount(const DecodeCount&) = delete;
    DecodeCount& operator=(const DecodeCount&) = delete;
    uint64_t operator()() const { return count.load(); }

private:
    // The listener is a plain function pointer without a context argument, so it can only reach
    // static data. It may be called from the worker thread, hence the atomic counter.
    static void Count() { ++count; }
    static inline std::atomic<uint64_t> count{0};
};

TEST_F(ResourcesTest, PicturesAreDecodedWhenFirstNeededNotWhenLoaded) {
    for (const char* name : {"a", "b", "c"}) Png(std::string("Frames/cat.atlas/") + name + ".png", 6, 4);
    Text("Frames/cat.atlas/index.json", R"({"sprites": [{"name": "a", "file": "a.png"},
        {"name": "b", "file": "b.png"}, {"name": "c", "file": "c.png"}]})");
    const DecodeCount decodes;
    auto atlas = Resources::LoadAtlas("Frames/cat");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(decodes(), 0u) << "loading reads only the sizes";
    for (const auto& sprite : atlas->sprites()) {
        EXPECT_TRUE(Undecoded(sprite)) << sprite->name();
        EXPECT_FLOAT_EQ(sprite->nativeSize().x, 6.f);
        EXPECT_FLOAT_EQ(sprite->nativeSize().y, 4.f);
    }
    // Asking for the bitmap is what triggers the decode. (5, 3) is the last pixel of the 6 x 4
    // picture, so the picture has to be there up to its end.
    const uint8_t* pixel = atlas->GetSprite("b")->texture()->bitmap().at(5, 3);
    EXPECT_EQ(pixel[1], 200);
    EXPECT_EQ(decodes(), 1u);
    // Using one sprite of the atlas leaves its neighbours untouched.
    EXPECT_TRUE(Undecoded(atlas->GetSprite("a")));
    EXPECT_FALSE(Undecoded(atlas->GetSprite("b")));
}

TEST_F(ResourcesTest, DamagedPixelsBehindAGoodHeaderLogAndDrawNothing) {
    auto png = PngCodec::Encode(Solid(8, 8, 1, 2, 3));
    ASSERT_TRUE(png.ok);
    png.bytes.resize(png.bytes.size() / 2);  // the header and half the pixels: a cut download
    TestSupport::WriteBytes(At("Art/cut.png"), png.bytes);
    auto sprite = Resources::LoadSprite("Art/cut");
    ASSERT_TRUE(sprite) << "the header is whole, so its size is known";
    EXPECT_EQ(sprite->texture()->width(), 8);
    // The damage comes to light only in this call, which gives an empty bitmap instead of failing.
    // The log has to be checked after it.
    EXPECT_TRUE(sprite->texture()->bitmap().empty());
    EXPECT_TRUE(Log::Contains("Art/cut", LogLevel::Error));
}

TEST_F(ResourcesTest, AnUnloadedFrameDecodesAgainWhenShownAgain) {
    Png("Art/frame.png", 4, 4);
    auto sprite = Resources::LoadSprite("Art/frame");
    ASSERT_TRUE(sprite);
    // A copy, because Unload releases the pixels that the texture holds.
    const std::vector<uint8_t> first = sprite->texture()->bitmap().pixels;
    // Returns true because the pixels can be read from the file again; the texture goes back to
    // its state before the first use.
    EXPECT_TRUE(sprite->texture()->Unload());
    EXPECT_TRUE(Undecoded(sprite));
    const DecodeCount decodes;
    EXPECT_EQ(sprite->texture()->bitmap().pixels, first);
    EXPECT_EQ(decodes(), 1u);
    EXPECT_FALSE(Texture::FromBitmap(Solid(2, 2, 0, 0, 0))->Unload()) << "pixels made in memory have no file";
}

// Decoding ahead on the worker: what it decoded needs no decode on the main thread, and it
// stops once a budget of decoded pixels waits to be drawn.
TEST_F(ResourcesTest, DecodingAheadStopsAtItsBudget) {
    constexpr int kSide = 512;  // 1 MiB of pixels each
    // One picture takes 512 * 512 * 4 = 1048576 bytes. The atlas holds as many as fit into the
    // budget and three more; a budget of 8 MiB, for example, would give 11 pictures.
    const int count = static_cast<int>(DecodeAhead::kWaitingBudget / (kSide * kSide * 4)) + 3;
    std::string index = R"({"sprites": [)";
    for (int i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i);
        Png("Frames/big.atlas/" + name + ".png", kSide, kSide);
        // The comma goes before every entry but the first, which keeps the list valid JSON.
        index += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "file": ")" + name + R"(.png"})";
    }
    Text("Frames/big.atlas/index.json", index + "]}");
    // Has to be on before the atlas is loaded, as the loading is what gives the worker its
    // pictures.
    DecodeAhead::SetEnabled(true);
    auto atlas = Resources::LoadAtlas("Frames/big");
    ASSERT_TRUE(atlas);
    // Without this wait the count below would depend on how far the worker had come.
    DecodeAhead::WaitUntilIdle();
    int decoded = 0;
    // Adds 1 for each picture with decoded bytes waiting. lock() yields an object here because no
    // bitmap has been asked for yet; taking one would end the link.
    for (const auto& sprite : atlas->sprites())
        decoded += sprite->texture()->pendingPixels().lock()->waitingBytes() > 0;
    EXPECT_EQ(decoded, count - 3) << "decoded up to the budget, in index order";
    EXPECT_GT(atlas->sprites()[0]->texture()->pendingPixels().lock()->waitingBytes(), 0u);
    // Starts counting only after the worker has come to rest, so what it decoded earlier is not
    // included.
    const DecodeCount decodes;
    EXPECT_FALSE(atlas->sprites()[0]->texture()->bitmap().empty());
    EXPECT_EQ(decodes(), 0u) << "the worker's pixels were taken, not decoded again";
}

// Uses no fixture, because ResourcesTest would set a root of its own and hide the default.
TEST(ResourcesRootTest, DefaultRootIsTheAssetsFolderBesideTheExecutable) {
    EngineContext context;
    // On Linux this link leads to the running program, here the test binary, so the expected
    // folder does not depend on the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(fs::path(Resources::Root()), exe.parent_path() / "assets");
}
