// The built asset tree against the content catalogue: every path resolves, atlases hold what the
// strips and screens expect, pictures and clips decode, texts follow the localization format.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace fs = std::filesystem;
using namespace ArtCatalog;

namespace {

// Finds the assets next to the running test program through Linux's /proc link, so the directory
// the test is started from does not matter.
fs::path AssetRoot() { return fs::read_symlink("/proc/self/exe").parent_path() / kAssetFolderName; }

// Fills in the first {0} and the first {1}; "x_{0}_{1}" with 3 and 5 gives "x_3_5". A pattern
// without {1} simply ignores `b`, while one that has it gets 0 when the caller passes no second
// number.
std::string Format(std::string f, int a, int b = 0) {
    if (auto at = f.find("{0}"); at != std::string::npos) f.replace(at, 3, std::to_string(a));
    if (auto at = f.find("{1}"); at != std::string::npos) f.replace(at, 3, std::to_string(b));
    return f;
}

// A file that cannot be opened gives an empty string and no error, so callers notice it through
// their own size or format checks.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// With exceptions switched off, broken text gives a discarded value whose is_object() is false. A
// missing file ends the same way, so callers test is_object() before they read members.
nlohmann::json ReadJson(const fs::path& p) { return nlohmann::json::parse(ReadAll(p), nullptr, false); }

struct Picture {
    int width = 0, height = 0;
    // Pixels per 100 layout units: at the default of 100 one pixel is one unit, at 200 a picture
    // is twice as fine as the space it fills.
    int ppu = 100;
};

// Loads a sprite the way the packaged-asset contract describes; fails the test when it cannot.
Picture LoadSprite(const std::string& path) {
    Picture p;
    const fs::path png = AssetRoot() / (path + ".png");
    SDL_Surface* s = IMG_Load(png.string().c_str());
    EXPECT_NE(s, nullptr) << path << " does not decode";
    // Without this return the size would be read through a null pointer. The caller gets a 0 by 0
    // picture, and the test has already been marked as failed.
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    SDL_FreeSurface(s);
    // The side file is optional; a sprite without one keeps the default of 100.
    const fs::path side = AssetRoot() / (path + ".sprite.json");
    if (fs::exists(side)) {
        const auto j = ReadJson(side);
        EXPECT_TRUE(j.is_object() && j.contains("pixelsPerUnit")) << side;
        if (j.is_object()) p.ppu = j.value("pixelsPerUnit", 100);
    }
    EXPECT_GT(p.ppu, 0);
    EXPECT_GE(p.width, 4) << path;
    EXPECT_LE(p.width, 4096) << path;
    EXPECT_GE(p.height, 4) << path;
    EXPECT_LE(p.height, 4096) << path;
    return p;
}

// Expands the catalogue's path patterns into the full list of sprites. Item numbers start at 1, as
// in the file names, so the loops run up to and including the count.
std::vector<std::string> SpritePaths() {
    std::vector<std::string> v;
    for (int c = 1; c <= kCharacterCount; ++c) {
        for (const char* f :
             {kCharacterPath, kCharacterHandsPath, kCharacterHands2Path, kDefaultEyelashesPath, kCharacterPortraitPath})
            v.push_back(Format(f, c));
        // Hair is drawn for each girl, so its pattern takes two numbers, the hair first and the
        // girl second: hair 8 of girl 6 ends in 8_6.
        for (int h = 1; h <= kHairItemCount; ++h) v.push_back(Format(kHairItemsPath, h, c));
    }
    // The other makeup art is its category's; the fuller lips' lipstick follows the lipstick's.
    for (int n = 1; n <= ItemCountOf(kLipstickSmallPath); ++n) v.push_back(Format(kLipstickBigPath, n));
    for (int n = 1; n <= kEyeColorCount; ++n) v.push_back(Format(kEyeColorPath, n));
    for (int n = 1; n <= kHairAccessoryItemCount; ++n) v.push_back(Format(kHairAccessoriesPath, n));
    // Patterns with a {1} are skipped because one number cannot fill them: Format would put 0
    // there and name a picture that is not meant to exist. Hair, which has such a pattern, was
    // added with the girls above.
    for (const CategoryInfo& c : kCategories)
        if (std::string(c.itemArtPath).find("{1}") == std::string::npos)
            for (int n = 1; n <= c.itemCount; ++n) v.push_back(Format(c.itemArtPath, n));
    v.push_back(kSpongeThumbPath);
    v.push_back(kThumbTilePath);
    for (const char* p : Tools::kAll) v.push_back(p);
    for (const char* p : Ui::kAll) v.push_back(p);
    for (const char* p : Backgrounds::kAll) v.push_back(p);
    // A country brings its flag and, for each of its languages, a picture of the language's name.
    // The picture for the fallback language is added once after the loop.
    for (const CountryInfo& c : kCountries) {
        v.push_back(std::string(kFlagsFolder) + c.flagAssetName);
        for (int i = 0; i < c.languageCount(); ++i)
            v.push_back(std::string(kFlagsFolder) + c.languages[size_t(i)].textAssetName);
    }
    v.push_back(std::string(kFlagsFolder) + kFallbackLanguageName);
    return v;
}

TEST(AssetTree, EveryCatalogueSpriteDecodes) {
    // Stops here when the whole tree is absent, which would otherwise produce one failure for
    // every sprite.
    ASSERT_TRUE(fs::is_directory(AssetRoot())) << AssetRoot();
    for (const std::string& p : SpritePaths()) {
        // Adds the path to failures inside LoadSprite, where some of the checks print no name of
        // their own.
        SCOPED_TRACE(p);
        LoadSprite(p);
    }
}

// Paths written out as the screens name them, independent of the catalogue's own spelling.
TEST(AssetTree, NamedPathsExist) {
    const std::vector<std::string> paths = {"Gameplay/Characters/girl1.png",
                                            "Gameplay/Characters/girl6_hand.png",
                                            "Gameplay/Characters/girl6_hand2.png",
                                            "Gameplay/Characters/eye_lashes_3.png",
                                            "GamePlay/panel2_Blush/Items/item_2_3.png",
                                            "GamePlay/panel3_EyeShadow/Items/item_3_1.png",
                                            "GamePlay/panel0_Mascara/Items/item_0_8.png",
                                            "GamePlay/panel10_EyeColor/Items/item_10_2.png",
                                            "GamePlay/panel1_Lipstick/A/item_1_4a.png",
                                            "GamePlay/panel1_Lipstick/B/item_1_4b.png",
                                            "GamePlay/panel8_Hair/Items/item_8_8_6.png",
                                            "GamePlay/panel_HairAccessories/Items/item_5_1.png",
                                            "GamePlay/panel7_Earrings/Items/item_7_8.png",
                                            "GamePlay/panel_DressesTops/Items/shirt_16.png",
                                            "GamePlay/panel_DressesBottoms/Items/dress_bottom_12.png",
                                            "GamePlay/panel15_Necklesses/Items/item_15_8.png",
                                            "GamePlay/panel_WaistAccessories/Items/waist_8.png",
                                            "GamePlay/panel5_Hats/Items/item_5_8.png",
                                            "GamePlay/panel6_Wings/Items/item_6_8.png",
                                            "GamePlay/panel16_Sunglasses/Items/item_16_8.png",
                                            "GamePlay/panel17_Sikot/Items/item_17_8.png",
                                            "TuvoCore/Art/flags/lang_en_text.png",
                                            "TuvoCore/Text/privacy.txt",
                                            "TuvoCore/Text/tou.txt",
                                            "TuvoCore/default_portfolio.json",
                                            "TuvoCore/Localization/localizedText_en.json",
                                            "Localization/localizedText_en.json",
                                            "ContentServer/TuvoPortfolioV2.json"};
    // Asks only whether the file is there; decoding and content are left to the other tests.
    for (const auto& p : paths) EXPECT_TRUE(fs::is_regular_file(AssetRoot() / p)) << p;
}

// Slot art must have the native size of its slot, or it would not line up on the body.
TEST(AssetTree, SlotArtHasTheSizeOfItsSlot) {
    // Pairs one picture with the slot it is worn in. One or two numbers per pattern serve as a
    // sample, so other items of the same kind are not measured here.
    struct Case {
        std::string path;
        Placement slot;
    };
    const std::vector<Case> cases = {
        {Format(kCharacterPath, 1), Slot::kBody},
        {Format(kCharacterHandsPath, 2), Slot::kHands},
        {Format(kCharacterHands2Path, 3), Slot::kHands},
        {Format(kHairItemsPath, 2, 4), Slot::kHair},
        {Format(kTopsPath, 5), Slot::kTop},
        {Format(kBottomsPath, 12), Slot::kBottom},
        {Format(kWaistPath, 1), Slot::kWaist},
        {Format(kNecklacesPath, 1), Slot::kNecklace},
        {Format(kEarringsPath, 1), Slot::kEarrings},
        {Format(kWingsPath, 1), Slot::kWings},
        {Format(kHairAccessoriesPath, 1), Slot::kHairAccessory},
        {Format(kDefaultEyelashesPath, 5), Slot::kEyes},
        {Format(kEyeColorPath, 1), Slot::kEyes},
        {Format(kEyeShadowPath, 1), Slot::kEyes},
        {Format(kMascaraPath, 1), Slot::kEyes},
        {Format(kBlushPath, 1), Slot::kCheeks},
        {Format(kLipstickSmallPath, 1), Slot::kLipsSmall},
        {Format(kLipstickBigPath, 1), Slot::kLipsBig},
        {Format(kHatsPath, 1), Slot::kHat},
        {Format(kSunglassesPath, 1), Slot::kSunglasses},
        {Format(kHairClipPath, 1), Slot::kHairClip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Picture p = LoadSprite(c.path);
        // Converts pixels to layout units before comparing: 600 pixels at 200 per 100 units fill
        // 300 units. Half a unit is allowed for art whose scaled size is not a whole number.
        EXPECT_NEAR(p.width * 100.0 / p.ppu, c.slot.width, 0.5);
        EXPECT_NEAR(p.height * 100.0 / p.ppu, c.slot.height, 0.5);
    }
}

// Returns the sprite names in the order of the index and decodes each picture on the way, so every
// test that asks for names also checks the pictures. An unusable index gives an empty list and a
// failed expectation.
std::vector<std::string> AtlasNames(const std::string& path) {
    std::vector<std::string> names;
    const fs::path dir = AssetRoot() / (path + ".atlas");
    const auto j = ReadJson(dir / "index.json");
    EXPECT_TRUE(j.is_object() && j.contains("sprites") && j["sprites"].is_array()) << path;
    if (!j.is_object() || !j.contains("sprites")) return names;
    // A packed atlas keeps its pictures in the one file its index names.
    std::string pack;
    if (j.contains("pack")) {
        // The pack is read whole, as sprites are addressed by their offset from its start.
        std::ifstream in(dir / j["pack"].get<std::string>(), std::ios::binary);
        pack.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        EXPECT_FALSE(pack.empty()) << path;
    }
    for (const auto& s : j["sprites"]) {
        names.push_back(s.value("name", ""));
        const fs::path file = dir / s.value("file", "");
        const size_t offset = s.value("offset", size_t(0)), size = s.value("size", size_t(0));
        // The range must lie inside the pack, since the decoder reads straight from that memory.
        // For example, offset 900 with size 200 does not fit a pack of 1000 bytes. An entry that
        // fails the test is looked for as a file of its own.
        const bool packed = !pack.empty() && size > 0 && offset + size <= pack.size();
        // The memory stream does not copy the bytes, so `pack` has to live until the picture is
        // decoded. The final 1 tells SDL_image to close the stream itself.
        SDL_Surface* surf = packed ? IMG_Load_RW(SDL_RWFromConstMem(pack.data() + offset, int(size)), 1)
                                   : IMG_Load(file.string().c_str());
        EXPECT_NE(surf, nullptr) << file << " " << names.back();
        if (surf) SDL_FreeSurface(surf);
    }
    return names;
}

TEST(AssetTree, StripAtlasesHoldEveryItemInOrder) {
    struct Case {
        std::string atlas, names;
        int count;
    };
    std::vector<Case> cases;
    // Thumbnails of hair accessories have an atlas and a count outside the category table, so they
    // are added after this loop.
    for (const CategoryInfo& c : kCategories) cases.push_back({c.thumbsAtlasPath, c.thumbsNamesPrefix, c.itemCount});
    cases.push_back({kHairAccessoryThumbsAtlas, kHairAccessoryThumbsNames, kHairAccessoryItemCount});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        const auto names = AtlasNames(c.atlas);
        // Must be an ASSERT: the loop below indexes `names` up to the expected count and would run
        // past the end of a shorter list.
        ASSERT_EQ(int(names.size()), c.count);
        // Items count from 1 and the list from 0, so item n is found at n - 1. The position
        // matters as well as the name, because the strip shows its thumbnails in this order.
        for (int n = 1; n <= c.count; ++n) EXPECT_EQ(names[size_t(n - 1)], Format(c.names, n));
    }
    EXPECT_GE(kCategories[7].itemCount, 16);  // tops: enough for both hands sprites
    for (const CategoryInfo& c : kCategories) EXPECT_GE(c.itemCount, 8) << c.key;
}

TEST(AssetTree, CategoryIconsHaveNormalAndHighlighted) {
    const auto names = AtlasNames(kCategoryIconsAtlas);
    // The total catches icons too many, the loop below those that are missing. Order plays no
    // part, so a set is enough.
    EXPECT_EQ(int(names.size()), kCategoryIconSpriteCount);
    const std::set<std::string> have(names.begin(), names.end());
    for (int i = 0; i < kCategoryCount; ++i) {
        // A category has a plain icon and a highlighted one marked with a trailing "b", such as
        // category_icon_7 and category_icon_7b.
        EXPECT_TRUE(have.count("category_icon_" + std::to_string(i))) << i;
        EXPECT_TRUE(have.count("category_icon_" + std::to_string(i) + "b")) << i;
    }
}

// Every frame, all in one pack: start-up reads the splash in one go, not a file a frame.
TEST(AssetTree, SplashAtlasHasEveryFrame) {
    const auto names = AtlasNames(Splash::kAtlas);
    const fs::directory_iterator folder(AssetRoot() / (std::string(Splash::kAtlas) + ".atlas"));
    // Counts the entries of the folder: a single frame left as a loose file would make it three.
    EXPECT_EQ(std::distance(folder, fs::directory_iterator()), 2) << "index.json and sprites.pack";
    EXPECT_EQ(int(names.size()), Splash::kSpriteCount);
    const std::set<std::string> have(names.begin(), names.end());
    auto frame = [](const char* stem, int i) {
        char buf[64];
        // Frame numbers are padded to four digits, so frame 7 of cat_jump is cat_jump_0007.
        std::snprintf(buf, sizeof buf, "%s_%04d", stem, i);
        return std::string(buf);
    };
    // Frames are numbered from 1, and the three runs add up to 82 names.
    for (auto [stem, count] : {std::pair{"cat_peaking", 39}, {"cat_jump", 17}, {"cat_peaks", 26}})
        for (int i = 1; i <= count; ++i) EXPECT_TRUE(have.count(frame(stem, i))) << frame(stem, i);
    // The two paw pictures stand outside the numbering. The lookup is case-sensitive, so the
    // capital P in this first name counts.
    EXPECT_TRUE(have.count("cat_Peaks_pawRight"));
    EXPECT_TRUE(have.count("cat_peaks_paws"));
    for (int i = 1; i <= Splash::kLetterCount; ++i) EXPECT_TRUE(have.count("logo_letter_" + std::to_string(i)));
}

// A small RIFF reader: 16-bit PCM at 44100 Hz with samples, as the contract promises.
struct Wav {
    // Stays false until a data chunk has been accepted; the other fields mean something only when
    // it is true.
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
    // Samples per channel, so a stereo clip has half as many frames as stored values.
    size_t frames = 0;
    int16_t peak = 0;
};
// Walks the file chunk by chunk and takes the format from "fmt " and the length and peak from
// "data". Other chunks are stepped over, so extra information between the two does no harm. Any
// early return before the samples are read leaves `ok` false.
Wav ReadWav(const fs::path& p) {
    Wav w;
    const std::string b = ReadAll(p);
    // The numbers are stored with the lowest byte first: 44 AC 00 00 in hex is 68 + 172 * 256 =
    // 44100. Each byte passes through uint8_t because a plain char may be signed, and values from
    // 128 up would then spread ones over the higher bits.
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
               uint32_t(uint8_t(b[at + 3])) << 24;
    };
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); };
    // 44 bytes are the smallest usual header: 12 for RIFF and WAVE, 24 for the format chunk and 8
    // for the head of the data chunk. The test also lets the two compares below read without a
    // range check.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    // The first chunk follows the 12 bytes of "RIFF", the file length and "WAVE".
    size_t at = 12;
    bool fmt = false;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const size_t len = u32(at + 4);
        // A chunk claiming more bytes than the file has left ends the reading, which keeps the
        // sample loop within the string.
        if (at + 8 + len > b.size()) return w;
        if (id == "fmt " && len >= 16) {
            // Offsets count from the chunk's start, whose first 8 bytes are its name and length.
            // Format code 1 means plain PCM; with another code the data chunk is not accepted.
            fmt = u16(at + 8) == 1;
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data" && fmt && w.channels > 0 && w.bits == 16) {
            // Needs the channel count, so the format chunk has to come first. At two bytes a
            // value, 88200 bytes are 44100 frames in mono and 22050 in stereo.
            w.frames = len / (2 * size_t(w.channels));
            // Goes through the values of all channels and keeps the largest distance from zero.
            // The `i + 1` bound leaves out a lone last byte.
            for (size_t i = 0; i + 1 < len; i += 2)
                w.peak = std::max<int16_t>(w.peak, int16_t(std::abs(int16_t(u16(at + 8 + i)))));
            w.ok = true;
        }
        // Chunks start at even offsets, so an odd length is followed by one filler byte: a chunk
        // of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    return w;
}

TEST(AssetTree, EveryClipDecodesWithSound) {
    std::vector<std::string> clips;
    // Core and game sounds are bare names within their folder, while a music entry already holds
    // its whole path. The extension is added when the file is read.
    for (const char* c : kCoreSounds) clips.push_back(std::string(kCoreSoundFolder) + "/" + c);
    for (const char* c : kGameSounds) clips.push_back(std::string(kGameSoundFolder) + "/" + c);
    for (const MusicInfo& m : kMusic) clips.push_back(m.clipPath);
    for (const auto& c : clips) {
        SCOPED_TRACE(c);
        const Wav w = ReadWav(AssetRoot() / (c + ".wav"));
        // The fields of a clip that was not read are zeros, so checking them would only add
        // misleading failures.
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.rate, 44100);
        // At 44100 frames a second this is a little over 22 ms, enough to tell a real clip from an
        // empty one.
        EXPECT_GT(w.frames, 1000u);
        EXPECT_GT(w.peak, 3000);   // audible
        EXPECT_LT(w.peak, 32767);  // and not clipped
    }
}

TEST(AssetTree, SoundFoldersHoldOnlyCatalogueClipsWithUniqueNames) {
    // One set serves both folders, so a core clip and a game clip with the same name collide even
    // though their paths differ.
    std::set<std::string> names;
    for (const char* folder : {kCoreSoundFolder, kGameSoundFolder}) {
        for (const auto& e : fs::directory_iterator(AssetRoot() / folder)) {
            EXPECT_EQ(e.path().extension(), ".wav") << e.path();
            EXPECT_TRUE(names.insert(e.path().stem().string()).second) << "clip name twice: " << e.path();
        }
    }
    // The clips of the catalogue are shown to exist by the test above, so equal totals mean that
    // no stray file lies in either folder.
    EXPECT_EQ(names.size(), kCoreSounds.size() + kGameSounds.size());
}

// Collects the keys of one text file and checks that each entry has a string as key and as value.
// A file that cannot be parsed gives an empty set, so every key looked up in it afterwards fails
// too.
std::set<std::string> LocalizationKeys(const fs::path& file) {
    std::set<std::string> keys;
    const auto j = ReadJson(file);
    EXPECT_TRUE(j.is_object() && j.contains("items") && j["items"].is_array()) << file;
    if (!j.is_object() || !j.contains("items")) return keys;
    for (const auto& item : j["items"]) {
        EXPECT_TRUE(item.contains("key") && item["key"].is_string() && item.contains("value") &&
                    item["value"].is_string())
            << file;
        keys.insert(item.value("key", ""));
    }
    return keys;
}

TEST(AssetTree, EveryLocalizedLanguageDefinesTheKeys) {
    int localized = 0;
    for (const CountryInfo& c : kCountries) {
        for (int i = 0; i < c.languageCount(); ++i) {
            const LanguageInfo& l = c.languages[size_t(i)];
            const fs::path core = AssetRoot() / (std::string(kCoreLocalizationFolder) + l.languageKey + ".json");
            const fs::path game = AssetRoot() / (std::string(kGameLocalizationFolder) + l.languageKey + ".json");
            if (!l.isLocalized) {
                // The language menu's "coming soon" entries must not have a core text file; as
                // soon as one is added, the table's flag has to change with it.
                EXPECT_FALSE(fs::exists(core)) << "coming-soon language has texts: " << l.languageKey;
                continue;
            }
            // Counts entries of the table and not distinct languages: one listed under two
            // countries counts twice.
            ++localized;
            const auto coreKeys = LocalizationKeys(core);
            for (const char* k : kCoreTextKeys) EXPECT_TRUE(coreKeys.count(k)) << l.languageKey << " " << k;
            const auto gameKeys = LocalizationKeys(game);
            for (const char* k : kGameTextKeys) EXPECT_TRUE(gameKeys.count(k)) << l.languageKey << " " << k;
            // Category labels belong to the game's own file, and their keys are built from a
            // prefix and the category's key. A new category therefore needs a text in every
            // localized language.
            for (const CategoryInfo& cat : kCategories)
                EXPECT_TRUE(gameKeys.count(std::string(kCategoryTextKeyPrefix) + cat.key)) << l.languageKey;
        }
    }
    EXPECT_GE(localized, 8);
}

TEST(AssetTree, CountryTableCoversTheLanguageRules) {
    std::set<int> fontTypes;
    // Each flag turns true when some entry of the table shows the case, and they are checked
    // together after the loop. The table must keep at least one example of each.
    bool rtl = false, comingSoon = false, three = false, two = false;
    std::set<std::string> codes;
    for (const CountryInfo& c : kCountries) {
        three |= c.languageCount() == 3;
        two |= c.languageCount() == 2;
        for (const char* code : c.countryCodes) {
            // Unused places in the list of codes are null, and a std::string must not be built
            // from a null pointer.
            if (!code) continue;
            // A code may belong to one country only, or a lookup by code would be ambiguous.
            EXPECT_TRUE(codes.insert(code).second) << code;
        }
        for (int i = 0; i < c.languageCount(); ++i) {
            const LanguageInfo& l = c.languages[size_t(i)];
            // A right-to-left language counts only if it has texts, since a "coming soon" one
            // never shows its text layout.
            rtl |= l.isRTL && l.isLocalized;
            comingSoon |= !l.isLocalized;
            if (l.isLocalized) fontTypes.insert(int(l.fontType));
        }
    }
    // The very first entry is fixed to English, so reordering the table fails here.
    EXPECT_EQ(std::string(kCountries[0].languages[0].languageKey), "localizedText_en");
    EXPECT_TRUE(rtl && comingSoon && three && two);
    // Exactly seven font types must be in use among the localized languages; adding or dropping
    // one means changing this number.
    EXPECT_EQ(fontTypes.size(), 7u);
}

TEST(AssetTree, TextsArePlainAndNotEmpty) {
    for (const char* p : {kPrivacyText, kTermsText}) {
        const std::string t = ReadAll(AssetRoot() / (std::string(p) + ".txt"));
        // Counted in bytes. A missing file is read as empty and so fails here too.
        EXPECT_GT(t.size(), 200u) << p;
    }
}

TEST(AssetTree, PortfoliosAreDocumentsWhoseImagesExist) {
    // Both the portfolio built into the game and the one in the content server's folder must pass
    // the same checks.
    for (const std::string& p :
         {std::string(kDefaultPortfolio) + ".json", std::string(kContentServerFolder) + "/" + kPortfolioFileName}) {
        SCOPED_TRACE(p);
        const auto doc = ReadJson(AssetRoot() / p);
        ASSERT_TRUE(doc.is_object());
        for (const char* m : {"Games", "Strips", "common", "settings"}) EXPECT_TRUE(doc.contains(m)) << m;
        std::vector<std::string> urls;
        int others = 0;
        for (const auto& g : doc["Games"]) {
            urls.push_back(g["imageUrls"]["icon"].get<std::string>());
            urls.push_back(g["imageUrls"]["wideBanner"].get<std::string>());
            // The game's own entry is recognised by its URL scheme and left out, so at least five
            // other games must be listed.
            if (g["urlScheme"] != "tuvodressup") ++others;
        }
        EXPECT_GE(others, 5);
        for (const auto& [name, img] : doc["common"]["images"]["general"].items())
            urls.push_back(img["url"].get<std::string>());
        // Image addresses start with a token in place of the server's address. Here the token and
        // its slash are cut off, and the rest is looked up in the content folder: token/a/b.png
        // becomes a/b.png there.
        const std::string base = std::string(kPortfolioBaseToken) + "/";
        for (const auto& u : urls) {
            // rfind limited to position 0 asks whether the text starts with the token. The test
            // must stop if not, because the substr below would cut an unrelated address at the
            // wrong place.
            ASSERT_EQ(u.rfind(base, 0), 0u) << u;
            const fs::path file = AssetRoot() / kContentServerFolder / u.substr(base.size());
            SDL_Surface* s = IMG_Load(file.string().c_str());
            EXPECT_NE(s, nullptr) << file;
            if (s) SDL_FreeSurface(s);
        }
    }
}

}  // namespace
