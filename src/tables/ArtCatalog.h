#pragma once
#include <array>
#include <string_view>

#include "server/PortfolioFiles.h"

namespace TuvoCore {

// The packaged content of the game: every resource path, atlas, sprite name, clip name, language
// file and placement rule that the generators in tools/ produce and the game code wires up.
// This header is the single source of truth: the generators include it, the content tests check
// the built asset tree against it, and the scene builders read their layout numbers from it.
//
// Packaged asset tree (built into <build>/bin/assets, found by the game as <exe dir>/assets).
// A resource path P (case-sensitive, no extension) is one of:
//   sprite       P.png (RGBA), optional P.sprite.json {"pixelsPerUnit":N,"pivot":[x,y]}
//                (defaults 100 and [0.5,0.5]); native UI size = pixel size * 100 / pixelsPerUnit
//   atlas        P.atlas/index.json {"sprites":[{"name","file","pixelsPerUnit","pivot"}...]}
//                plus the PNG files, sprites in a stable order
//   text         P.json or P.txt (UTF-8)
//   clip         P.wav (16-bit PCM, 44100 Hz, mono)
//   clip folder  F/ holding F/<clip name>.wav
//
// Geometry conventions: UI units (a canvas counts 100 per unit of pixels-per-unit 100).
// Offsets are from the centre of the character's body sprite to the centre of the other sprite,
// x to the right, y UP (the engine's world convention), in the body's native UI units, i.e. at
// character scale 1.
namespace ArtCatalog {

inline constexpr const char* kAssetFolderName = "assets";

// ---------------------------------------------------------------------------------------------
// Pixel densities. The face close-up shows the character at 3.7 times its units, so the face
// layers are rasterised at 3 pixels per unit and everything else on the body at 2.
inline constexpr int kPpuUi = 100;
inline constexpr int kPpuBody = 200;      // body, hands, hair, wearables
inline constexpr int kPpuFace = 300;      // eyelashes and every face layer
inline constexpr int kPpuHeldTool = 150;  // makeup thumbnails, which are also the held tools

struct Offset {
    float x;
    float y;
};

// A sprite's place on the character: centre offset from the body centre (y up) and native size.
struct Placement {
    float x;
    float y;
    float width;
    float height;
};

// ---------------------------------------------------------------------------------------------
// Characters. All six girls share one canvas and one face geometry; the face layers and every
// slot below fit all of them. Hair is drawn per girl, so no hair offset is needed.
inline constexpr int kCharacterCount = 6;
inline constexpr const char* kCharacterPath = "Gameplay/Characters/girl{0}";
inline constexpr const char* kCharacterHandsPath = "Gameplay/Characters/girl{0}_hand";    // hands only
inline constexpr const char* kCharacterHands2Path = "Gameplay/Characters/girl{0}_hand2";  // bare forearms
inline constexpr const char* kDefaultEyelashesPath = "Gameplay/Characters/eye_lashes_{0}";
inline constexpr const char* kCharacterBlinkPath = "Gameplay/Characters/girl{0}_blink";  // closed lids
inline constexpr const char* kCharacterPortraitPath = "UI/Select/portrait_{0}";          // head in a round tile
inline constexpr float kCharacterWidth = 600.0f;  // native size of girl{c} in UI units
inline constexpr float kCharacterHeight = 1000.0f;

struct CharacterInfo {
    const char* look;   // for people reading contact sheets
    int defaultHair;    // hair item number worn at start (first placeholder of kHairItemsPath)
    Offset hairOffset;  // CharacterParams.hairOffset
    Offset lipsOffset;  // CharacterParams.lipsOffset: where this girl's mouth sits
    bool bigLips;       // uses kLipstickBigPath (girls 5 and 6)
};
inline constexpr std::array<CharacterInfo, kCharacterCount> kCharacters = {{
    {"fair skin, chestnut long straight hair with a fringe", 3, {0, 0}, {0, 0}, false},
    {"deep brown skin, two big curly puffs", 1, {0, 0}, {0, 3}, false},
    {"warm beige skin, dark brown bob", 2, {0, 0}, {0, -2}, false},
    {"rosy fair skin with freckles, ginger pigtails", 4, {0, 0}, {0, 2}, false},
    {"dark brown skin, long box braids", 2, {0, 0}, {0, -3}, true},
    {"olive skin, blonde high ponytail", 5, {0, 0}, {0, 0}, true},
}};

// Where every layer sits on the body, at character scale 1. Wearables of one kind all share the
// canvas of their slot, so a slot image placed here with native size shows any item of the kind.
namespace Slot {
inline constexpr Placement kBody = {0, 0, 600, 1000};
inline constexpr Placement kHands = {0, -90, 320, 180};  // both hands sprites
inline constexpr Placement kHair = {0, 160, 380, 620};
inline constexpr Placement kTop = {0, -30, 320, 300};
inline constexpr Placement kBottom = {0, -210, 260, 340};
inline constexpr Placement kWaist = {0, -70, 180, 80};
inline constexpr Placement kNecklace = {0, 80, 140, 120};
inline constexpr Placement kEarrings = {0, 200, 310, 90};
inline constexpr Placement kWings = {0, -50, 600, 500};
inline constexpr Placement kHairAccessory = {0, 405, 280, 170};  // room for ears above her head
// Face layers (pixels per unit kPpuFace). The eye region carries eye colour, eye shadow, the
// default eyelashes and mascara; the lips node adds CharacterInfo::lipsOffset to these.
inline constexpr Placement kEyes = {0, 265, 190, 100};
inline constexpr Placement kCheeks = {0, 210, 230, 56};
inline constexpr Placement kLipsSmall = {0, 180, 76, 40};
inline constexpr Placement kLipsBig = {0, 178, 92, 48};
// Placed wearables land where they are dropped; these are their native sizes and the spot where
// they fit the head best (for a "DropArea" collider and for scripted tests).
inline constexpr Placement kHat = {0, 405, 300, 200};
inline constexpr Placement kSunglasses = {0, 260, 230, 90};
inline constexpr Placement kHairClip = {-70, 360, 80, 60};
// Trigger areas the scene builder can use (tags "DropArea", "Hair", "Lips", ...).
inline constexpr Placement kDropArea = {0, -10, 320, 940};
// Earrings and necklaces are small: a drop anywhere on her head (beside her face, on her chin)
// or round her neck and chest puts them on, as generous as a top's area.
inline constexpr Placement kEarringsDropArea = {0, 235, 380, 290};
inline constexpr Placement kNecklaceDropArea = {0, 60, 320, 220};
}  // namespace Slot

// Draw order of the character node's children, back to front.
inline constexpr std::array<const char*, 22> kLayerOrder = {
    "wings",         "body",      "bottom",  "top",        "waist",   "hands",    "necklace", "eyeColor",
    "eyeShadow",     "eyelashes", "mascara", "blink",      "blush",   "lipstick", "hair",     "earrings",
    "hairAccessory", "hat",       "sikot",   "sunglasses", "glitter", "dropArea"};

// ---------------------------------------------------------------------------------------------
// Item art (the paths the play screen's resource table names; {0} = item number from 1).
inline constexpr const char* kMascaraPath = "GamePlay/panel0_Mascara/Items/item_0_{0}";
inline constexpr const char* kLipstickSmallPath = "GamePlay/panel1_Lipstick/A/item_1_{0}a";
inline constexpr const char* kLipstickBigPath = "GamePlay/panel1_Lipstick/B/item_1_{0}b";
inline constexpr const char* kBlushPath = "GamePlay/panel2_Blush/Items/item_2_{0}";
inline constexpr const char* kEyeShadowPath = "GamePlay/panel3_EyeShadow/Items/item_3_{0}";
inline constexpr const char* kHairItemsPath = "GamePlay/panel8_Hair/Items/item_8_{0}_{1}";  // {1} = girl
inline constexpr const char* kHatsPath = "GamePlay/panel5_Hats/Items/item_5_{0}";
inline constexpr const char* kWingsPath = "GamePlay/panel6_Wings/Items/item_6_{0}";
inline constexpr const char* kTopsPath = "GamePlay/panel_DressesTops/Items/shirt_{0}";
inline constexpr const char* kBottomsPath = "GamePlay/panel_DressesBottoms/Items/dress_bottom_{0}";
inline constexpr const char* kEarringsPath = "GamePlay/panel7_Earrings/Items/item_7_{0}";
inline constexpr const char* kEyeColorPath = "GamePlay/panel10_EyeColor/Items/item_10_{0}";
inline constexpr const char* kNecklacesPath = "GamePlay/panel15_Necklesses/Items/item_15_{0}";
inline constexpr const char* kSunglassesPath = "GamePlay/panel16_Sunglasses/Items/item_16_{0}";
inline constexpr const char* kHairClipPath = "GamePlay/panel17_Sikot/Items/item_17_{0}";
inline constexpr const char* kWaistPath = "GamePlay/panel_WaistAccessories/Items/waist_{0}";
inline constexpr const char* kHairAccessoriesPath = "GamePlay/panel_HairAccessories/Items/item_5_{0}";

inline constexpr int kHairItemCount = 8;  // hair colours, each drawn for every girl
inline constexpr int kEyeColorCount = 8;
inline constexpr int kHairAccessoryItemCount = 8;  // no category of its own
inline constexpr const char* kHairAccessoryThumbsAtlas = "GamePlay/panel_HairAccessories/Thumbs";
inline constexpr const char* kHairAccessoryThumbsNames = "thumb_ha_{0}";

// Tops whose sleeves cover the forearms (the hands rule shows the hands-only sprite for them).
inline constexpr int kTopCount = 16;
inline constexpr int kFirstLongSleeveTop = 5;
inline constexpr int kLastLongSleeveTop = 15;

// ---------------------------------------------------------------------------------------------
// Categories, by strip index (PanelParams). Thumbnails are 160 x 160 units (pixels per unit 100)
// on a rounded light tile; a spacing of 180 fits them.
inline constexpr const char* kSpongeThumbPath = "GamePlay/Common/sponge_thumb";  // spongeThumb
// The strip draws this tile (white, tinted per item) behind each thumbnail; thumbnails carry none.
inline constexpr const char* kThumbTilePath = "GamePlay/Common/thumb_tile";
inline constexpr float kThumbSize = 160.0f;
inline constexpr float kSuggestedThumbSpacing = 180.0f;

struct CategoryInfo {
    const char* key;                // short English name, also the suffix of its text key
    const char* thumbsAtlasPath;    // PanelParams.thumbsAtlasPath
    const char* thumbsNamesPrefix;  // PanelParams.thumbsNamesPrefix, {0} = item number from 1
    int itemCount;                  // sprites in the atlas
    bool haveSponge;
    const char* spongeThumbPath;  // nullptr without a sponge
    const char* itemArtPath;      // full-size art of the items this strip spawns
};
inline constexpr int kCategoryCount = 15;
inline constexpr std::array<CategoryInfo, kCategoryCount> kCategories = {{
    {"mascara", "GamePlay/panel0_Mascara/Thumbs", "thumb_0_{0}", 8, true, kSpongeThumbPath, kMascaraPath},
    {"lipstick", "GamePlay/panel1_Lipstick/Thumbs", "thumb_1_{0}", 8, true, kSpongeThumbPath, kLipstickSmallPath},
    {"blush", "GamePlay/panel2_Blush/Thumbs", "thumb_2_{0}", 8, true, kSpongeThumbPath, kBlushPath},
    {"eye_shadow", "GamePlay/panel3_EyeShadow/Thumbs", "thumb_3_{0}", 8, true, kSpongeThumbPath, kEyeShadowPath},
    {"hair_color", "GamePlay/panel8_Hair/Thumbs", "thumb_8_{0}", kHairItemCount, false, nullptr, kHairItemsPath},
    {"hats", "GamePlay/panel5_Hats/Thumbs", "thumb_5_{0}", 8, false, nullptr, kHatsPath},
    {"wings", "GamePlay/panel6_Wings/Thumbs", "thumb_6_{0}", 8, false, nullptr, kWingsPath},
    {"tops", "GamePlay/panel_DressesTops/Thumbs", "thumb_top_{0}", kTopCount, false, nullptr, kTopsPath},
    {"skirts", "GamePlay/panel_DressesBottoms/Thumbs", "thumb_bottom_{0}", 12, false, nullptr, kBottomsPath},
    {"earrings", "GamePlay/panel7_Earrings/Thumbs", "thumb_7_{0}", 8, false, nullptr, kEarringsPath},
    {"eye_color", "GamePlay/panel10_EyeColor/Thumbs", "thumb_10_{0}", kEyeColorCount, false, nullptr, kEyeColorPath},
    {"necklaces", "GamePlay/panel15_Necklesses/Thumbs", "thumb_15_{0}", 8, false, nullptr, kNecklacesPath},
    {"sunglasses", "GamePlay/panel16_Sunglasses/Thumbs", "thumb_16_{0}", 8, false, nullptr, kSunglassesPath},
    {"hair_clips", "GamePlay/panel17_Sikot/Thumbs", "thumb_17_{0}", 8, false, nullptr, kHairClipPath},
    {"waist", "GamePlay/panel_WaistAccessories/Thumbs", "thumb_waist_{0}", 8, false, nullptr, kWaistPath},
}};

// How many items the category drawing this art has: the generators draw that many, so a raised
// itemCount above is all a new item needs. 0 for art of no category.
constexpr int ItemCountOf(const char* itemArtPath) {
    for (const CategoryInfo& c : kCategories)
        if (std::string_view(c.itemArtPath) == itemArtPath) return c.itemCount;
    return 0;
}

// Category window icons: one atlas, "category_icon_{i}" and the highlighted "category_icon_{i}b".
inline constexpr const char* kCategoryIconsAtlas = "GamePlay/Categories/CategoryIcons";
inline constexpr const char* kCategoryIconNames = "category_icon_{0}";
inline constexpr const char* kCategoryIconHighlightSuffix = "b";
inline constexpr int kCategoryIconSpriteCount = 2 * kCategoryCount;

// Art of the makeup tools and sponges (the in-play items). Lipstick and mascara show the chosen
// thumbnail on their second child; their tool art leaves room for it at the top.
namespace Tools {
inline constexpr const char* kBlushBrush = "GamePlay/Tools/blush_brush";
inline constexpr const char* kEyeShadowBrush = "GamePlay/Tools/eyeshadow_brush";
inline constexpr const char* kLipstick = "GamePlay/Tools/lipstick";
inline constexpr const char* kMascaraWand = "GamePlay/Tools/mascara_wand";
inline constexpr const char* kSponge = "GamePlay/Tools/sponge";
inline constexpr const char* kBlushSponge = "GamePlay/Tools/sponge_blush";
inline constexpr const char* kEyeShadowSponge = "GamePlay/Tools/sponge_eyeshadow";
inline constexpr const char* kLipstickSponge = "GamePlay/Tools/sponge_lipstick";
inline constexpr const char* kMascaraSponge = "GamePlay/Tools/sponge_mascara";
// The held tools are drawn tilted in their thumbnail, the tip (where the finger is) at this
// point of the 160 x 160 thumbnail (units from its top left, y down).
inline constexpr Offset kTipInThumb = {30, 14};
inline constexpr std::array<const char*, 9> kAll = {kBlushBrush,      kEyeShadowBrush, kLipstick,
                                                    kMascaraWand,     kSponge,         kBlushSponge,
                                                    kEyeShadowSponge, kLipstickSponge, kMascaraSponge};
}  // namespace Tools

// ---------------------------------------------------------------------------------------------
// UI sprites (pixels per unit 100 unless the sidecar says otherwise).
namespace Ui {
inline constexpr const char* kPlayButton = "UI/Buttons/play";
inline constexpr const char* kHomeButton = "UI/Buttons/home";
inline constexpr const char* kCameraButton = "UI/Buttons/camera";
inline constexpr const char* kBackButton = "UI/Buttons/back";
inline constexpr const char* kCloseButton = "UI/Buttons/close";
inline constexpr const char* kZoomInButton = "UI/Buttons/zoom_in";    // zoomButtonSprites[0], at FullBody
inline constexpr const char* kZoomOutButton = "UI/Buttons/zoom_out";  // zoomButtonSprites[1], at HalfBody
inline constexpr const char* kCategoryButton = "UI/Buttons/category";
inline constexpr const char* kForParentsButton = "UI/Buttons/for_parents";
inline constexpr const char* kRateUsButton = "UI/Buttons/rate_us";
inline constexpr const char* kMoreGamesButton = "UI/Buttons/more_games";
// Drawn over the more-games corner button's picture (which changes), so it reads as a button.
inline constexpr const char* kMoreGamesFrame = "UI/Buttons/more_games_frame";
inline constexpr const char* kLanguageButton = "UI/Buttons/language";  // round frame; the flag sits inside
inline constexpr const char* kPlayAgainButton = "UI/Buttons/play_again";
inline constexpr const char* kPicturesButton = "UI/Buttons/pictures";   // a picture frame: the child's album
inline constexpr const char* kDeleteButton = "UI/Buttons/delete";       // a bin: delete a picture (for grown-ups)
inline constexpr const char* kTextButton = "UI/Buttons/text_button";    // wide pill for labelled buttons
inline constexpr const char* kAnswerButton = "UI/Buttons/answer";       // a digit key of the parental gate
inline constexpr const char* kDeleteKey = "UI/Buttons/key_delete";      // the gate's key that takes a digit back
inline constexpr const char* kSubmitKey = "UI/Buttons/key_submit";      // the gate's key that answers (a tick)
inline constexpr const char* kLeaveButton = "UI/Buttons/leave_button";  // pill of the exit dialog's "yes"
inline constexpr const char* kStayIcon = "UI/Icons/stay";               // "keep playing": a play sign
inline constexpr const char* kDoorIcon = "UI/Icons/door";               // "leave the game": an open door
inline constexpr const char* kWindowPanel = "UI/Panels/window";
inline constexpr const char* kSmallPanel = "UI/Panels/small_window";
inline constexpr const char* kNotificationPanel = "UI/Panels/notification";
inline constexpr const char* kParentalGatePanel = "UI/Panels/parental_gate";
inline constexpr const char* kBackdrop = "UI/Panels/backdrop";  // dim full-screen image behind popups
inline constexpr const char* kStripPanel = "UI/Panels/strip";   // play screen item strip
inline constexpr const char* kInputField = "UI/Panels/input_field";
inline constexpr const char* kWhite = "UI/Common/white";           // plain white, tint as needed
inline constexpr const char* kControlTrack = "UI/Controls/track";  // slider and switch track, white pill
inline constexpr const char* kControlKnob = "UI/Controls/knob";    // slider handle and switch knob
inline constexpr const char* kSnapshotFrame = "Snapshot/frame";
inline constexpr const char* kTick = "Snapshot/tick";     // vIcon
inline constexpr const char* kFlash = "Snapshot/flash";   // whiteScreen
inline constexpr const char* kHomeLogo = "UI/Home/logo";  // "Tuvo Dress Up"
inline constexpr const char* kFlagCube = "UI/Languages/flag_cube";
inline constexpr const char* kFlagSelected = "UI/Languages/selected";
inline constexpr const char* kFlagSoon = "UI/Languages/soon";  // coming-soon overlay (an hourglass)
inline constexpr const char* kBannerMask = "UI/MoreGames/banner_mask";
inline constexpr const char* kBannerNameTag = "UI/MoreGames/name_tag";
inline constexpr const char* kBadgeGet = "UI/MoreGames/badge_get";    // btnGetFreeSprites[0]
inline constexpr const char* kBadgePlay = "UI/MoreGames/badge_play";  // btnGetFreeSprites[1]
inline constexpr const char* kCloudIcon = "UI/MoreGames/cloud_icon";  // btCloudIcon
inline constexpr const char* kPlayIcon = "UI/MoreGames/play_icon";    // btPlayIcon
inline constexpr const char* kSparkle = "UI/Particles/sparkle";       // glitter
inline constexpr const char* kStar = "UI/Particles/star";
inline constexpr const char* kHeart = "UI/Particles/heart";
inline constexpr const char* kConfetti = "UI/Particles/confetti";
inline constexpr const char* kHintHand = "UI/Hint/hand";  // shows how to pull an item out
inline constexpr const char* kStartAgainButton = "UI/Buttons/start_again";
inline constexpr const char* kHoldRing = "UI/Buttons/hold_ring";        // fills round while held
inline constexpr const char* kUndoButton = "UI/Buttons/undo";           // a curved arrow back
inline constexpr const char* kMusicOnButton = "UI/Buttons/music_on";    // a speaker with sound waves
inline constexpr const char* kMusicOffButton = "UI/Buttons/music_off";  // the speaker crossed out
inline constexpr std::array<const char*, 52> kAll = {kPlayButton,
                                                     kHomeButton,
                                                     kCameraButton,
                                                     kBackButton,
                                                     kMoreGamesFrame,
                                                     kCloseButton,
                                                     kZoomInButton,
                                                     kZoomOutButton,
                                                     kCategoryButton,
                                                     kForParentsButton,
                                                     kRateUsButton,
                                                     kMoreGamesButton,
                                                     kLanguageButton,
                                                     kPlayAgainButton,
                                                     kTextButton,
                                                     kAnswerButton,
                                                     kDeleteKey,
                                                     kSubmitKey,
                                                     kLeaveButton,
                                                     kStayIcon,
                                                     kDoorIcon,
                                                     kWindowPanel,
                                                     kSmallPanel,
                                                     kNotificationPanel,
                                                     kParentalGatePanel,
                                                     kBackdrop,
                                                     kStripPanel,
                                                     kInputField,
                                                     kWhite,
                                                     kSnapshotFrame,
                                                     kTick,
                                                     kFlash,
                                                     kHomeLogo,
                                                     kFlagCube,
                                                     kFlagSelected,
                                                     kFlagSoon,
                                                     kBannerMask,
                                                     kBannerNameTag,
                                                     kBadgeGet,
                                                     kBadgePlay,
                                                     kCloudIcon,
                                                     kPlayIcon,
                                                     kSparkle,
                                                     kStar,
                                                     kHeart,
                                                     kConfetti,
                                                     kHintHand,
                                                     kStartAgainButton,
                                                     kHoldRing,
                                                     kUndoButton,
                                                     kMusicOnButton,
                                                     kMusicOffButton};
}  // namespace Ui

// The photo frame's studio: scenes behind her and frames round the picture. Number 0 of each is
// the photo as it always was (a plain pale backdrop, the golden frame); the others are drawn.
// A backdrop covers the photo (680 x 880 units); a frame is 800 x 1000 units round it, sliced
// 60 units from each edge like the golden one. Each has a small picture to choose it by.
namespace Studio {
inline constexpr int kBackdropCount = 9;
inline constexpr const char* kBackdropPath = "Studio/Backdrops/backdrop_{0}";             // 1..8
inline constexpr const char* kBackdropThumbPath = "Studio/Backdrops/backdrop_thumb_{0}";  // 0..8, round
inline constexpr std::array<const char*, kBackdropCount> kBackdropNames = {
    "today", "garden", "beach", "stage", "starry_night", "castle_hall", "snowy_park", "rainbow_sky", "bedroom"};
inline constexpr int kFrameCount = 4;
inline constexpr const char* kFramePath = "Studio/Frames/frame_{0}";             // 1..3; 0 is Ui::kSnapshotFrame
inline constexpr const char* kFrameThumbPath = "Studio/Frames/frame_thumb_{0}";  // 0..3
inline constexpr std::array<const char*, kFrameCount> kFrameNames = {"today", "wooden", "flower_ring", "film_strip"};
inline constexpr const char* kChosenRing = "Studio/chosen_ring";  // round the chosen backdrop or frame
// Stickers, 200 x 200 units: stars, hearts, a crown, a kitten, balloons, flowers, speech
// bubbles without words, sparkles, a rainbow, the sun, the moon, a butterfly, a cupcake, a bow,
// a music note. The handle at a placed sticker's corner turns and grows it with a mouse.
inline constexpr int kStickerCount = 24;
inline constexpr const char* kStickerPath = "Studio/Stickers/sticker_{0}";  // 1..24
inline constexpr const char* kStickerHandle = "Studio/sticker_handle";
}  // namespace Studio

// Backgrounds: 2000 x 2000 units (1600 px at pixels per unit 80), centred; crop to the screen.
namespace Backgrounds {
inline constexpr const char* kSplash = "Backgrounds/splash";
inline constexpr const char* kHome = "Backgrounds/home";
inline constexpr const char* kSelect = "Backgrounds/select";
inline constexpr const char* kPlay = "Backgrounds/play";
inline constexpr const char* kSnapshot = "Backgrounds/snapshot";
inline constexpr const char* kLanguages = "Backgrounds/languages";
inline constexpr std::array<const char*, 6> kAll = {kSplash, kHome, kSelect, kPlay, kSnapshot, kLanguages};
}  // namespace Backgrounds

// ---------------------------------------------------------------------------------------------
// Company splash: one atlas with the cat's frames, the two paw sprites and the logo letters.
// Every cat frame has the same canvas (320 x 320 units), so frames swap without jitter; the
// cat's feet rest on the canvas bottom. Letters: "logo_letter_{1..4}" are drawn lit (tint them
// from transparent to white), "logo_letter_{1..4}_off" is the dim letter underneath.
namespace Splash {
inline constexpr const char* kAtlas = "TuvoCore/Art/Splash/CompanySplash";
inline constexpr const char* kPeakingStem = "cat_peaking";
inline constexpr const char* kJumpStem = "cat_jump";
inline constexpr const char* kPeaksStem = "cat_peaks";
inline constexpr const char* kFrameNumberFormat = "{0:0000}";  // stem + four digits
inline constexpr int kPeakingFrames = 39;
inline constexpr int kJumpFrames = 17;
inline constexpr int kPeaksFrames = 26;
inline constexpr const char* kPawRight = "cat_Peaks_pawRight";
inline constexpr const char* kPaws = "cat_peaks_paws";
inline constexpr const char* kLetterNames = "logo_letter_{0}";  // {0} = 1..4, the letters T U V O
inline constexpr const char* kLetterOffSuffix = "_off";
inline constexpr int kLetterCount = 4;
inline constexpr float kCatFrameSize = 320.0f;
inline constexpr int kSpriteCount = kPeakingFrames + kJumpFrames + kPeaksFrames + 2 + 2 * kLetterCount;
}  // namespace Splash

// ---------------------------------------------------------------------------------------------
// Countries and languages, in table order (the first country and its first language are the
// project's defaults). Flags and language-name pictures live under kFlagsFolder.
inline constexpr const char* kFlagsFolder = "TuvoCore/Art/flags/";
inline constexpr const char* kFallbackLanguageName = "lang_en_text";

// LocalizationManager.FontType and the fontconfig pattern of the font to use for it.
enum class FontType {
    English = 0,
    Hebrew = 1,
    Russian = 2,
    Japanese = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    Thai = 6
};
inline constexpr std::array<const char*, 7> kFontPatterns = {"Andika",           "Noto Sans Hebrew", "Andika",
                                                             "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC",
                                                             "Noto Sans Thai"};

struct LanguageInfo {
    int systemLanguage;         // the platform's system-language number
    const char* textAssetName;  // language-name picture under kFlagsFolder
    bool isLocalized;
    FontType fontType;
    const char* languageKey;  // file name under "TuvoCore/Localization/" and "Localization/"
    bool isRTL;
    const char* nativeName;   // what the picture shows
    const char* fontPattern;  // font of the picture (Arabic has no font type of its own)
    const char* script;       // the picture's shaping script (ISO 15924), nullptr for the default
};
struct CountryInfo {
    const char* title;
    const char* flagAssetName;
    std::array<const char*, 6> countryCodes;  // unused entries are nullptr
    std::array<LanguageInfo, 3> languages;    // unused entries, last, have a null languageKey

    constexpr int languageCount() const {
        int count = 0;
        while (count < int(languages.size()) && languages[size_t(count)].languageKey) ++count;
        return count;
    }
};
inline constexpr LanguageInfo kNoLanguage = {42,      nullptr, false,  FontType::English, nullptr, false,
                                             nullptr, nullptr, nullptr};
inline constexpr std::array<CountryInfo, 8> kCountries = {{
    {"United States",
     "flag_us",
     {"US", "GB", "CA", "AU", "NZ", "IE"},
     {{{10, "lang_en_text", true, FontType::English, "localizedText_en", false, "English", "Andika:bold", nullptr},
       kNoLanguage,
       kNoLanguage}}},
    {"Israel",
     "flag_il",
     {"IL", nullptr, nullptr, nullptr, nullptr, nullptr},
     {{{17, "lang_he_text", true, FontType::Hebrew, "localizedText_he", true, "עברית", "Noto Sans Hebrew:bold", "Hebr"},
       // Not localized yet: listed as coming soon, never chosen.
       {1, "lang_ar_text", false, FontType::Hebrew, "localizedText_ar", true, "العربية", "Noto Sans Arabic:bold",
        "Arab"},
       kNoLanguage}}},
    {"Switzerland",
     "flag_ch",
     {"CH", "LI", nullptr, nullptr, nullptr, nullptr},
     {{{15, "lang_de_text", true, FontType::English, "localizedText_de", false, "Deutsch", "Andika:bold", nullptr},
       {14, "lang_fr_text", true, FontType::English, "localizedText_fr", false, "Français", "Andika:bold", nullptr},
       {21, "lang_it_text", true, FontType::English, "localizedText_it", false, "Italiano", "Andika:bold", nullptr}}}},
    {"Russia",
     "flag_ru",
     {"RU", "BY", "KZ", nullptr, nullptr, nullptr},
     {{{30, "lang_ru_text", true, FontType::Russian, "localizedText_ru", false, "Русский", "Andika:bold", nullptr},
       kNoLanguage,
       kNoLanguage}}},
    {"Japan",
     "flag_jp",
     {"JP", nullptr, nullptr, nullptr, nullptr, nullptr},
     {{{22, "lang_ja_text", true, FontType::Japanese, "localizedText_ja", false, "日本語", "Noto Sans CJK JP:bold",
        nullptr},
       kNoLanguage,
       kNoLanguage}}},
    {"China",
     "flag_cn",
     {"CN", "SG", nullptr, nullptr, nullptr, nullptr},
     {{{40, "lang_zh_hans_text", true, FontType::ChineseSimplified, "localizedText_zh_hans", false, "简体中文",
        "Noto Sans CJK SC:bold", nullptr},
       kNoLanguage,
       kNoLanguage}}},
    {"Taiwan",
     "flag_tw",
     {"TW", "HK", "MO", nullptr, nullptr, nullptr},
     {{{41, "lang_zh_hant_text", true, FontType::ChineseTraditional, "localizedText_zh_hant", false, "繁體中文",
        "Noto Sans CJK TC:bold", nullptr},
       kNoLanguage,
       kNoLanguage}}},
    {"Thailand",
     "flag_th",
     {"TH", nullptr, nullptr, nullptr, nullptr, nullptr},
     {{{36, "lang_th_text", true, FontType::Thai, "localizedText_th", false, "ภาษาไทย", "Noto Sans Thai:bold", "Thai"},
       kNoLanguage,
       kNoLanguage}}},
}};
// A country lists its languages first and its unused entries after them.
constexpr bool LanguagesComeFirst() {
    for (const CountryInfo& c : kCountries) {
        if (c.languageCount() == 0) return false;
        for (size_t i = size_t(c.languageCount()); i < c.languages.size(); ++i)
            if (c.languages[i].languageKey) return false;
    }
    return true;
}
static_assert(LanguagesComeFirst(), "every country lists a language, and no language after an unused entry");
// Language-name pictures are at most this wide (the chooser draws wider ones scaled to 180).
inline constexpr int kLanguageNameMaxWidth = 220;

// ---------------------------------------------------------------------------------------------
// Texts.
inline constexpr const char* kCoreLocalizationFolder = "TuvoCore/Localization/";
inline constexpr const char* kGameLocalizationFolder = "Localization/";
inline constexpr const char* kPrivacyText = "TuvoCore/Text/privacy";
inline constexpr const char* kTermsText = "TuvoCore/Text/tou";

// Keys of the framework files (every localized language defines all of them). "languages" has
// the slot {0} for the number of languages, "parental_gate_words" {0} and {1} for the gate's
// factors, each named by "parental_gate_factor_N".
inline constexpr std::array<const char*, 36> kCoreTextKeys = {"languages",
                                                              "android_dialog_title",
                                                              "android_dialog_message",
                                                              "yes",
                                                              "no",
                                                              "languages_title",
                                                              "coming_soon",
                                                              "for_parents_title",
                                                              "for_parents_about",
                                                              "for_parents_sign_in",
                                                              "for_parents_rate",
                                                              "for_parents_privacy",
                                                              "for_parents_terms",
                                                              "privacy_title",
                                                              "terms_title",
                                                              "sign_in_title",
                                                              "sign_in_email",
                                                              "sign_in_password",
                                                              "sign_in_button",
                                                              "rate_us_title",
                                                              "rate_us_message",
                                                              "rate_us_now",
                                                              "rate_us_never",
                                                              "more_games_title",
                                                              "get_free",
                                                              "play_now",
                                                              "message_got_it",
                                                              "parental_gate_title",
                                                              "parental_gate_hint",
                                                              "parental_gate_words",
                                                              "parental_gate_factor_2",
                                                              "parental_gate_factor_3",
                                                              "parental_gate_factor_4",
                                                              "parental_gate_factor_5",
                                                              "store_not_opened",
                                                              "close"};
// Keys of the game files. "category_<key>" names each category (CategoryInfo::key).
inline constexpr std::array<const char*, 9> kGameTextKeys = {
    "home_play",           "select_title",   "play_categories_title", "snapshot_title", "snapshot_take_photo",
    "snapshot_play_again", "snapshot_saved", "snapshot_not_saved",    "play_zoom"};
inline constexpr const char* kCategoryTextKeyPrefix = "category_";

// ---------------------------------------------------------------------------------------------
// Sounds. Clip names are unique across both folders.
inline constexpr const char* kCoreSoundFolder = "TuvoCore/Sound";
inline constexpr const char* kGameSoundFolder = "Sound";
inline constexpr std::array<const char*, 8> kCoreSounds = {
    "01_Cubes", "02_Meow", "02_LogoMusic", "03_Blink", "04_Leap", "05_KittenPeeks", "06_LogoBells", "TUVO_Voice_8"};

namespace Sounds {
inline constexpr const char* kTap = "tap";                       // buttons
inline constexpr const char* kCharacterPick = "character_pick";  // SelectManager.clickSoundName
inline constexpr const char* kThumbAppear = "thumb_appear";      // a thumbnail comes back to the strip
inline constexpr const char* kItemPickUp = "item_pickup";        // an item leaves the strip
inline constexpr const char* kCategoryChange = "whoosh";
inline constexpr const char* kWindowOpen = "window_open";
inline constexpr const char* kWindowClose = "window_close";  // defaultCloseWindowSound
inline constexpr const char* kGatePopUp = "gate_popup";      // parentalControlPopUpSoundName
inline constexpr const char* kGateHide = "gate_hide";        // parentalControlHideSoundName
inline constexpr const char* kCameraShutter = "camera_shutter";
inline constexpr const char* kTick = "tick";  // SnapshotManager.vSoundName
inline constexpr const char* kZoom = "zoom";
// useSoundsNames of the in-play items, by family.
inline constexpr std::array<const char*, 3> kBrushRub = {"rub_1", "rub_2", "rub_3"};
inline constexpr std::array<const char*, 2> kLipstickRub = {"lipstick_1", "lipstick_2"};
inline constexpr std::array<const char*, 2> kMascaraRub = {"mascara_1", "mascara_2"};
inline constexpr std::array<const char*, 3> kSpongeRub = {"sponge_1", "sponge_2", "sponge_3"};
inline constexpr std::array<const char*, 2> kClothDrop = {"cloth_drop_1", "cloth_drop_2"};
inline constexpr std::array<const char*, 2> kAccessoryDrop = {"accessory_drop_1", "accessory_drop_2"};
inline constexpr std::array<const char*, 1> kHairDrop = {"hair_drop"};
inline constexpr std::array<const char*, 2> kSparkle = {"sparkle_1", "sparkle_2"};
inline constexpr std::array<const char*, 3> kCelebrate = {"celebrate_1", "celebrate_2",
                                                          "celebrate_3"};  // endSessionSoundNames
// The girl is pleased: an item lands on her or a makeup colour is full.
inline constexpr std::array<const char*, 3> kGirlHappy = {"giggle_1", "giggle_2", "ooh"};
}  // namespace Sounds
inline constexpr std::array<const char*, 35> kGameSounds = {"tap",
                                                            "character_pick",
                                                            "thumb_appear",
                                                            "item_pickup",
                                                            "whoosh",
                                                            "window_open",
                                                            "window_close",
                                                            "gate_popup",
                                                            "gate_hide",
                                                            "camera_shutter",
                                                            "tick",
                                                            "zoom",
                                                            "rub_1",
                                                            "rub_2",
                                                            "rub_3",
                                                            "lipstick_1",
                                                            "lipstick_2",
                                                            "mascara_1",
                                                            "mascara_2",
                                                            "sponge_1",
                                                            "sponge_2",
                                                            "sponge_3",
                                                            "cloth_drop_1",
                                                            "cloth_drop_2",
                                                            "accessory_drop_1",
                                                            "accessory_drop_2",
                                                            "hair_drop",
                                                            "sparkle_1",
                                                            "sparkle_2",
                                                            "celebrate_1",
                                                            "celebrate_2",
                                                            "celebrate_3",
                                                            "giggle_1",
                                                            "giggle_2",
                                                            "ooh"};

// Background music: one short seamless loop per scene (BackgroundMusicConfig.audioClip), kept
// out of the sound folders so the effect service does not load them.
struct MusicInfo {
    const char* sceneName;
    const char* clipPath;
};
inline constexpr std::array<MusicInfo, 4> kMusic = {{
    {"Home", "Music/home_loop"},
    {"CharacterSelect", "Music/select_loop"},
    {"Play", "Music/play_loop"},
    {"Snapshot", "Music/snapshot_loop"},
}};

// ---------------------------------------------------------------------------------------------
// More-games content. The embedded content server root is the folder kContentServerFolder of the
// asset tree (read through file://<asset dir>/ContentServer). Its portfolio document holds image
// URLs that start with kPortfolioBaseToken; the game replaces that token with the root's own URL
// (no trailing slash, e.g. "file:///.../assets/ContentServer" or "http://127.0.0.1:8080") before
// parsing, so the same document serves from any base. "TuvoCore/default_portfolio" is the same
// document (its "common" images use the same token).
inline constexpr const char* kContentServerFolder = TuvoCore::PortfolioFiles::kContentServerFolder;
inline constexpr const char* kPortfolioFileName = TuvoCore::PortfolioFiles::kPortfolioFileName;
inline constexpr const char* kPortfolioBaseToken = TuvoCore::PortfolioFiles::kBaseToken;
inline constexpr const char* kDefaultPortfolio = TuvoCore::PortfolioFiles::kDefaultPortfolio;
inline constexpr int kPromotedGameCount = 6;
inline constexpr int kIconSize = 256;                          // square icon, pixels
inline constexpr int kBannerWidth = 830, kBannerHeight = 300;  // wide banner, pixels

}  // namespace ArtCatalog

}  // namespace TuvoCore
