/*
 * Builds the world in which the localization tests run and tears it down again. SetUp isolates
 * environment, assets, preferences and scene; Table, Language, Items and WriteText then produce
 * the content, and MakeManager starts the service on it. Files, locale and preferences should be
 * ready before the manager is made or steps its first frame, because that is when it uses them.
 */
#include "localization/LocalizationTestWorld.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;
using namespace TuvoCore;

// The temporary home must exist before SetDeviceLocale, which writes through it. LC_MESSAGES and
// LANG are removed so that the machine's own settings cannot choose a language. The scene list
// must be set before scene 0 is loaded.
void LocalizationTestWorld::SetUp() {
    EngineFixture::SetUp();
    home_ = std::make_unique<TestSupport::TempHome>();
    home_->SetEnv("LC_MESSAGES", std::nullopt);
    home_->SetEnv("LANG", std::nullopt);
    SetDeviceLocale("en_GB.UTF-8");
    assetRoot_ = home_->Path("assets");
    std::filesystem::create_directories(assetRoot_);
    Resources::SetRoot(assetRoot_);
    // Without this, assets cached under an earlier test's root could still be served.
    Resources::ClearCache();
    AppPaths::SetIdentity("Tuvo Test", "Localization Test");
    PlayerPrefs::Reload();
    PlayerPrefs::DeleteAll();
    Screen::SetSize(1080, 1920);
    Log::SetQuiet(true);
    Log::ClearCaptured();
    SceneManager::SetBuildList({{"Home", [](Scene&) { GameObject::Create("Canvas"); }}});
    SceneManager::LoadSceneNow(0);
}

// The engine goes down first, while the temporary home still exists; home_ is released last.
void LocalizationTestWorld::TearDown() {
    EngineFixture::TearDown();
    AppPaths::SetIdentity("", "");
    Log::SetQuiet(false);
    home_.reset();
}

// One short key yields both names: "he" gives lang_he_text and localizedText_he. The second is
// also the name of the language's file.
SupportedLanguage LocalizationTestWorld::Language(SystemLanguage number, const std::string& key, bool localized,
                                                  bool rtl, LocalizationFontType font) {
    SupportedLanguage language;
    language.systemLanguage = number;
    language.textAssetName = "lang_" + key + "_text";
    language.isLocalized = localized;
    language.fontType = font;
    language.languageKey = "localizedText_" + key;
    language.isRTL = rtl;
    return language;
}

CountryLanguages LocalizationTestWorld::Table() {
    using L = SystemLanguage;
    // Tests rely on the order and on the total of ten languages. Australia deliberately reuses the
    // key "en", so two entries share one file.
    CountryLanguages table;
    table.Add({"United Kingdom", "flag_gb", {"GB"}}, {{Language(L::English, "en"), Language(L::Spanish, "es")}});
    table.Add({"United States", "flag_us", {"US"}}, {{Language(L::English, "en_us"), Language(L::Spanish, "es_us")}});
    table.Add({"Israel", "flag_il", {"IL"}}, {{Language(L::Hebrew, "he", true, true, LocalizationFontType::Hebrew),
                                               Language(L::Arabic, "ar", false, true, LocalizationFontType::Hebrew)}});
    table.Add({"Switzerland", "flag_ch", {"CH", "LI"}},
              {{Language(L::German, "de"), Language(L::French, "fr"), Language(L::Italian, "it")}});
    table.Add({"Australia", "flag_au", {"AU"}}, {{Language(L::English, "en")}});
    return table;
}

void LocalizationTestWorld::WriteText(const std::string& path, const std::string& json) const {
    const std::string file = assetRoot_ + "/" + path + ".json";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    TestSupport::TempHome::WriteFile(file, json);
    // A test may rewrite a path that was already loaded; the cleared cache makes the next load
    // read the new content.
    Resources::ClearCache();
}

// Keeps order and repeated keys, which tests of duplicates need. Strings are inserted without
// escaping, so they must not contain quotes or backslashes. An empty list gives an empty items
// array.
std::string LocalizationTestWorld::Items(std::initializer_list<std::pair<const char*, const char*>> items) {
    std::string json = "{\"items\": [";
    bool first = true;
    for (const auto& [key, value] : items) {
        json += std::string(first ? "" : ",") + "{\"key\": \"" + key + "\", \"value\": \"" + value + "\"}";
        first = false;
    }
    return json + "]}";
}

LocalizationManager* LocalizationTestWorld::MakeManager(const CountryLanguages& table) {
    // The table is assigned while the template builds the object, so it is in place when the
    // manager picks its language. The lambda holds its own copy.
    Prefab prefab("LocalizationManager", [table](GameObject* parent) {
        auto* go = GameObject::Create("LocalizationManager", parent);
        go->AddComponent<LocalizationManager>()->supportedCountries = table;
        return go;
    });
    return Instantiate<LocalizationManager>(prefab);
}
