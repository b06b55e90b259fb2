/*
 * Drives the language chooser as a player would: the tests press buttons, step frames, then read
 * the scene objects and the stored preferences. The fixture writes its own texts and pictures,
 * stores a starting country and language, and loads a small home scene whose label and flag button
 * reveal the current choice. Opening the chooser adds a second scene with one cube per country;
 * tapping a cube either opens that country's languages, or makes the choice and closes. Frames
 * must be stepped after each press before results are read, and objects looked up again once a
 * level or scene has been rebuilt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/FlagCubeController.h"
#include "localization/LanguagesButton.h"
#include "localization/LocalizationTestWorld.h"
#include "localization/LocalizedText.h"
#include "scenes/LanguagesButtonTemplate.h"
#include "scenes/SceneBuilders.h"
#include "shell/LanguagesController.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// The screen underneath: a localized label and the flag button.
void BuildHomeForTest(Scene&) {
    // Registered as the builder of the Home scene, so it runs again on each reload and the label
    // is then a new object.
    auto* canvas = GameObject::Create("Canvas");
    auto* label = GameObject::Create("label", canvas);
    label->transform()->sizeDelta = {2000, 100};
    label->AddComponent<Text>();
    label->AddComponent<LocalizedText>()->key = "hello";
    LanguagesButtonTemplate::Make(canvas, {0, 1}, {120, -120});
}

class LanguagesChooser : public LocalizationTestWorld {
protected:
    // Order matters: files, preferences and the country table are in place before the manager is
    // made, and the texts are loaded before the home scene shows its label.
    void SetUp() override {
        LocalizationTestWorld::SetUp();
        // The English text alone has the "languages" pattern; {0} takes the number of languages,
        // as in "3 languages".
        WriteText("TuvoCore/Localization/localizedText_en",
                  Items({{"hello", "Hello"}, {"languages", "{0} languages"}}));
        WriteText("TuvoCore/Localization/localizedText_fr", Items({{"hello", "Bonjour"}}));
        WriteText("TuvoCore/Localization/localizedText_he", Items({{"hello", "\u05E9\u05DC\u05D5\u05DD"}}));
        // Pictures are told apart by width alone. A flag 130 wide can only be Israel's, while 120
        // is shared by the other four; the name pictures are 160, 300 and 200.
        for (const char* flag : {"flag_gb", "flag_us", "flag_ch", "flag_au"}) WritePicture(flag, 120);
        WritePicture("flag_il", 130);
        WritePicture("lang_en_text", 160);
        WritePicture("lang_he_text", 300);
        WritePicture("lang_fr_text", 200);
        PlayerPrefs::SetString(Constants::PreferenceKeys::kCountry, "Australia");
        PlayerPrefs::SetInt(Constants::PreferenceKeys::kLanguage, 10);
        SceneManager::SetBuildList({{"Home", BuildHomeForTest}});
        SceneManager::AddNamedScene({"Languages", SceneBuilders::BuildLanguages});
        CountryLanguages table = Table();
        // Three edge cases: a country with no languages, which must get no cube, then one with a
        // single unlocalized language and one with two, which must both show as coming soon.
        table.Add({"Nowhere", "flag_nw", {"NW"}}, {});
        table.Add({"Atlantis", "flag_at", {"XA"}}, {{Language(SystemLanguage::Greek, "el", false)}});
        table.Add({"Narnia", "flag_na", {"XN"}},
                  {{Language(SystemLanguage::Dutch, "nl", false), Language(SystemLanguage::Danish, "da", false)}});
        manager = MakeManager(table);
        Runtime::Step();  // the service's first frame loads the texts, as at start-up
        SceneManager::LoadSceneNow(0);
        Runtime::StepFrames(2);
    }
    // Fills a picture 40 high with one byte value, four bytes a pixel: a width of 120 gives 19200
    // bytes. A failed ASSERT here leaves only this helper, and SetUp goes on.
    void WritePicture(const std::string& name, int width) const {
        Bitmap bitmap;
        bitmap.width = width;
        bitmap.height = 40;
        bitmap.pixels.assign(static_cast<size_t>(width) * 40 * 4, 200);
        const PngEncodeResult png = PngCodec::Encode(bitmap);
        ASSERT_TRUE(png.ok);
        std::filesystem::create_directories(assetRoot_ + "/TuvoCore/Art/flags");
        TestSupport::TempHome::WriteFile(assetRoot_ + "/TuvoCore/Art/flags/" + name + ".png",
                                         std::string(png.bytes.begin(), png.bytes.end()));
    }
    // Searches afresh on each call, so it finds the new objects after a reload. Home must be
    // loaded, since the scene is used without a null check.
    static GameObject* HomeObject(const std::string& path) { return SceneManager::GetSceneByName("Home")->Find(path); }
    void OpenChooser() {
        HomeObject("Canvas/LanguagesButton")->GetComponent<Button>()->Press();
        Runtime::StepFrames(60);  // loaded, animations done (the close button ends at 0.8 s)
        ASSERT_NE(SceneManager::GetSceneByName("Languages"), nullptr);
    }
    static GameObject* Container() {
        return SceneManager::GetSceneByName("Languages")->Find("Canvas/LanguagesScreen/FlagsContainer");
    }
    // The cubes of the level now shown, in child order. Cubes already marked for destruction may
    // still hang in the container after a level change and would spoil counts and indexes. Take
    // the list again after a tap that changes the level.
    static std::vector<FlagCubeController*> Cubes() {
        std::vector<FlagCubeController*> cubes;
        for (const auto& child : Container()->children())
            if (!child->destroyRequested()) cubes.push_back(child->GetComponent<FlagCubeController>());
        return cubes;
    }
    // Gives the first match, or null. Titles tell cubes apart only on the country level; inside a
    // country every cube bears that country's title, so tests pick those by index.
    static FlagCubeController* Cube(const std::string& title) {
        for (FlagCubeController* cube : Cubes())
            if (cube->country.title == title) return cube;
        return nullptr;
    }
    // The press may close the chooser or replace its cubes, so the cube passed in must not be used
    // afterwards.
    static void Tap(FlagCubeController* cube) {
        cube->button->GetComponent<Button>()->Press();
        Runtime::StepFrames(2);
    }
    static std::string HomeLabel() { return HomeObject("Canvas/label")->GetComponent<Text>()->text; }
    LocalizationManager* manager = nullptr;
};

TEST_F(LanguagesChooser, OpensOverTheScreenWithOneCubePerCountryThatHasLanguages) {
    Image* flag = HomeObject("Canvas/LanguagesButton/flag")->GetComponent<Image>();
    ASSERT_NE(flag->sprite, nullptr);
    EXPECT_EQ(flag->sprite->rect().width, 120);
    OpenChooser();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    std::vector<std::string> titles;
    for (FlagCubeController* cube : Cubes()) titles.push_back(cube->country.title);
    // Nowhere is absent because it has no languages, and the added countries come last.
    EXPECT_EQ(titles, (std::vector<std::string>{"United Kingdom", "United States", "Israel", "Switzerland", "Australia",
                                                "Atlantis", "Narnia"}));
    for (FlagCubeController* cube : Cubes())
        EXPECT_EQ(cube->selected->activeSelf(), cube->country.title == "Australia");
    GameObject* screen = SceneManager::GetSceneByName("Languages")->Find("Canvas/LanguagesScreen");
    EXPECT_FALSE(screen->Find("backButton")->activeSelf());
    // The remaining checks are the resting values of the opening animations, which is why
    // OpenChooser steps so many frames.
    EXPECT_NEAR(screen->Find("xButton")->transform()->localScale.x, 0.7f, 1e-3);
    EXPECT_NEAR(Container()->transform()->localScale.x, 1.f, 1e-3);
    EXPECT_NEAR(screen->Find("bg")->GetComponent<Image>()->color.a, 1.f, 1e-3);
}

TEST_F(LanguagesChooser, TappingTheCurrentSingleLanguageCountryOnlyCloses) {
    // The address is enough here: finding the same label object shows that Home was not rebuilt.
    GameObject* before = HomeObject("Canvas/label");
    OpenChooser();
    Tap(Cube("Australia"));
    Runtime::StepFrames(2);
    EXPECT_EQ(SceneManager::GetSceneByName("Languages"), nullptr);
    EXPECT_EQ(HomeObject("Canvas/label"), before);  // not reloaded
}

TEST_F(LanguagesChooser, ChoosingAnotherCountryStoresItAndReloadsTheScreen) {
    EXPECT_EQ(HomeLabel(), "Hello");
    // A Ref turns false once its object is destroyed. A raw pointer could not show that, and the
    // rebuilt label might even get the same address.
    Ref<GameObject> before = HomeObject("Canvas/label");
    OpenChooser();
    Tap(Cube("Israel"));  // two languages: Hebrew and Arabic (coming soon)
    ASSERT_EQ(Cubes().size(), 2u);
    // The first tap only opened Israel's own level; this one, on Hebrew, makes the choice and
    // stores both country and language.
    Tap(Cubes()[0]);
    Runtime::StepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), "Israel");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PreferenceKeys::kLanguage), 17);
    EXPECT_EQ(SceneManager::GetSceneByName("Languages"), nullptr);
    EXPECT_FALSE(before);                                // the screen was built again
    EXPECT_EQ(HomeLabel(), "\u05DD\u05D5\u05DC\u05E9");  // laid out right to left
    Image* flag = HomeObject("Canvas/LanguagesButton/flag")->GetComponent<Image>();
    ASSERT_NE(flag->sprite, nullptr);
    EXPECT_EQ(flag->sprite->rect().width, 130);  // the new country's flag
}

TEST_F(LanguagesChooser, ACountryWithThreeLanguagesOpensItsOwnLevel) {
    OpenChooser();
    FlagCubeController* swiss = Cube("Switzerland");
    // The language count takes the place of the name picture on this cube.
    EXPECT_FALSE(swiss->text->activeSelf());
    ASSERT_TRUE(swiss->langsCountText->activeSelf());
    EXPECT_EQ(swiss->langsCountText->GetComponent<Text>()->text, "3 languages");
    Tap(swiss);
    const std::vector<FlagCubeController*> cubes = Cubes();
    ASSERT_EQ(cubes.size(), 3u);
    for (FlagCubeController* cube : cubes) {
        EXPECT_EQ(cube->country.title, "Switzerland");
        EXPECT_EQ(cube->flag->GetComponent<Image>()->sprite, cubes[0]->flag->GetComponent<Image>()->sprite);
        EXPECT_FALSE(cube->selected->activeSelf());  // the current language is Australian English
    }
    GameObject* screen = SceneManager::GetSceneByName("Languages")->Find("Canvas/LanguagesScreen");
    EXPECT_TRUE(screen->Find("backButton")->activeSelf());
    screen->Find("backButton")->GetComponent<Button>()->Press();
    Runtime::StepFrames(2);
    // Back at the country level, all seven cubes are there again.
    EXPECT_EQ(Cubes().size(), 7u);
    EXPECT_FALSE(screen->Find("backButton")->activeSelf());
    Tap(Cube("Switzerland"));
    Tap(Cubes()[1]);  // French
    Runtime::StepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PreferenceKeys::kLanguage), 14);
    EXPECT_EQ(HomeLabel(), "Bonjour");
    // The chooser is opened anew to see that the mark follows the choice: on a country's level
    // each cube carries its own language first in its list, so only the French one may be
    // selected.
    OpenChooser();
    Tap(Cube("Switzerland"));
    for (FlagCubeController* cube : Cubes())
        EXPECT_EQ(cube->selected->activeSelf(), cube->languages.front().languageKey == "localizedText_fr");
}

// One row of the table below: which cube to look at, and whether it can be chosen. A choosable
// cube has no "soon" mark, a pressable button and no special material on its flag.
struct SoonCase {
    const char* country;
    int languageIndex;  // -1: the country's cube itself
    bool choosable;
};

TEST_F(LanguagesChooser, LanguagesNotLocalizedAreComingSoonAndCannotBeTapped) {
    OpenChooser();
    // Israel can be opened although its second language is not ready, so one localized language is
    // enough; Narnia has two and neither is, so it cannot.
    const SoonCase cases[] = {{"Atlantis", -1, false}, {"Narnia", -1, false}, {"Israel", -1, true},
                              {"Australia", -1, true}, {"Israel", 1, false},  {"Israel", 0, true}};
    for (const SoonCase& c : cases) {
        FlagCubeController* cube = Cube(c.country);
        if (c.languageIndex >= 0) {
            Tap(cube);
            cube = Cubes()[c.languageIndex];
        }
        EXPECT_EQ(cube->soon->activeSelf(), !c.choosable) << c.country << c.languageIndex;
        EXPECT_EQ(cube->button->GetComponent<Button>()->interactable(), c.choosable) << c.country;
        EXPECT_EQ(cube->flag->GetComponent<Image>()->material == nullptr, c.choosable) << c.country;
        // Cube() searches the level on show, so a row that went into a country must return before
        // the next row looks up its own.
        if (c.languageIndex >= 0) {
            SceneManager::GetSceneByName("Languages")
                ->Find("Canvas/LanguagesScreen/backButton")
                ->GetComponent<Button>()
                ->Press();
            Runtime::StepFrames(2);
        }
    }
    // Pressing a disabled button must do nothing: the stored country stays as SetUp left it.
    Tap(Cube("Atlantis"));
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), "Australia");
}

// A name picture is scaled by 180 / width, but only when that falls below 0.8, that is, when it is
// wider than 225. Hebrew at 300 gives 0.6 and is shrunk by scale while its size stays 300; the
// English picture at 160 would give 1.125 and is left at 1.
TEST_F(LanguagesChooser, WideLanguageNamesAreDrawnAt180) {
    OpenChooser();
    Tap(Cube("Israel"));
    GameObject* hebrew = Cubes()[0]->text.get();
    EXPECT_NEAR(hebrew->transform()->localScale.x, 0.6f, 1e-4);
    EXPECT_EQ(hebrew->transform()->sizeDelta.x, 300);
    GameObject* arabic = Cubes()[1]->text.get();  // no picture of its own: the English one
    EXPECT_EQ(arabic->GetComponent<Image>()->sprite->rect().width, 160);
    EXPECT_EQ(arabic->transform()->localScale.x, 1.f);
    SceneManager::GetSceneByName("Languages")
        ->Find("Canvas/LanguagesScreen/backButton")
        ->GetComponent<Button>()
        ->Press();
    Runtime::StepFrames(2);
    Tap(Cube("Switzerland"));
    EXPECT_EQ(Cubes()[1]->text->transform()->localScale.x, 1.f);  // 200 wide: 0.9 is not below 0.8
}

TEST_F(LanguagesChooser, CloseButtonUnloadsTheChooser) {
    OpenChooser();
    SceneManager::GetSceneByName("Languages")->Find("Canvas/LanguagesScreen/xButton")->GetComponent<Button>()->Press();
    Runtime::StepFrames(2);
    EXPECT_EQ(SceneManager::GetSceneByName("Languages"), nullptr);
    // The tap event is reached through the class, not a cube, so it outlives the scene; a count of
    // zero shows that the closed chooser left no listener behind.
    EXPECT_EQ(FlagCubeController::OnTapLanguage().Count(), 0u);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), "Australia");
}

}  // namespace
