/*
 * Runs a real LocalizationManager against text files, preferences and a device locale that each
 * test sets up first. Two parameterized suites cover the pair of country and language picked at
 * creation: one for valid tables, one for tables with contradictory or empty content. The
 * LocalizedTexts fixture covers what follows: loading at the first frame, overlaying of files,
 * switching, fonts and the file checks. Inputs to the choice must be in place before MakeManager,
 * while loaded texts and the stored choice can be seen only after Runtime::Step or SetLanguage.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/raster/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTestWorld.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// Inputs come first, then the expected pair. storedLanguage counts only when storedTitle is set;
// the numbers are SystemLanguage values.
struct ChoiceCase {
    const char* name;
    const char* deviceLocale;
    std::optional<std::string> storedTitle;  // none: a first run
    int storedLanguage;
    const char* country;
    int language;
    const char* languageKey;
};

// Defaults replace the whole pair, never half of it. With fr_AU, Australia is found but lists only
// English, so the result is United Kingdom with 10, not Australia with 10. With es_ZZ no country
// lists ZZ, so the first entry is taken and its own Spanish, 34, is used. A stored Israel with 15
// falls to the defaults too, although the device asks for Hebrew, which Israel lists: a stored
// pair that fails does not lead back to the device locale.
const ChoiceCase kChoiceCases[] = {
    {"FirstRunHebrewInIsrael", "he_IL.UTF-8", std::nullopt, 0, "Israel", 17, "localizedText_he"},
    {"FirstRunFrenchInEnglishOnlyCountryTakesDefaults", "fr_AU.UTF-8", std::nullopt, 0, "United Kingdom", 10,
     "localizedText_en"},
    {"FirstRunUnlistedCodeTakesFirstEntry", "es_ZZ.UTF-8", std::nullopt, 0, "United Kingdom", 34, "localizedText_es"},
    {"FirstRunWithoutCountryUsesUS", "es", std::nullopt, 0, "United States", 34, "localizedText_es_us"},
    {"FirstRunComingSoonLanguageTakesDefaults", "ar_IL.UTF-8", std::nullopt, 0, "United Kingdom", 10,
     "localizedText_en"},
    {"FirstRunUnknownLanguageTakesDefaults", "C", std::nullopt, 0, "United Kingdom", 10, "localizedText_en"},
    {"StoredChoiceWinsOverDevice", "he_IL.UTF-8", "Switzerland", 21, "Switzerland", 21, "localizedText_it"},
    {"StoredSecondLanguageOfCountry", "en_GB.UTF-8", "Switzerland", 14, "Switzerland", 14, "localizedText_fr"},
    {"StoredCountryRemovedTakesDefaults", "he_IL.UTF-8", "Atlantis", 10, "United Kingdom", 10, "localizedText_en"},
    {"StoredLanguageNotListedTakesDefaults", "he_IL.UTF-8", "Israel", 15, "United Kingdom", 10, "localizedText_en"},
    {"StoredComingSoonTakesDefaults", "he_IL.UTF-8", "Israel", 1, "United Kingdom", 10, "localizedText_en"},
};

class LanguageChoice : public LocalizationTestWorld, public ::testing::WithParamInterface<ChoiceCase> {};

// Checks the choice at three points: in the manager right after creation, in the preferences after
// one frame, and in the preferences again after a reload.
TEST_P(LanguageChoice, PicksAndStoresThePair) {
    const ChoiceCase& c = GetParam();
    SetDeviceLocale(c.deviceLocale);
    // Must come before MakeManager, since the pair is already expected there before any frame has
    // run. A first run leaves both keys absent.
    if (c.storedTitle) {
        PlayerPrefs::SetString(Constants::PreferenceKeys::kCountry, *c.storedTitle);
        PlayerPrefs::SetInt(Constants::PreferenceKeys::kLanguage, c.storedLanguage);
    }
    LocalizationManager* manager = MakeManager(Table());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->currentCountry.title, c.country);
    EXPECT_EQ(static_cast<int>(manager->currentLanguage.systemLanguage), c.language);
    // The key tells apart entries that share a language number: 34 is localizedText_es in the
    // United Kingdom but localizedText_es_us in the United States.
    EXPECT_EQ(manager->currentLanguage.languageKey, c.languageKey);

    Runtime::Step();  // the first frame stores the choice
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), c.country);
    // The fallback -1 matches no case, so a number that was not stored cannot pass as a language.
    // Where a stored pair was rejected, the defaults have replaced it: Atlantis becomes United
    // Kingdom.
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PreferenceKeys::kLanguage, -1), c.language);
    PlayerPrefs::Reload();  // written to storage, not only kept in memory
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), c.country);
    // Falling back to the defaults is a normal outcome, so even those cases must log nothing under
    // the manager's prefix.
    EXPECT_FALSE(Log::Contains("LocalizationManager:"));
}

// GoogleTest makes the test name from this string, so each case name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, LanguageChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A table that breaks a content rule, the stored or device choice that leads to the broken spot,
// and a part of the message expected in the log.
struct ContentErrorCase {
    const char* name;
    std::optional<std::string> storedTitle;
    int storedLanguage;
    const char* deviceLocale;
    // A function rather than a table, so the table is built when its test runs and not during
    // static initialization.
    CountryLanguages (*table)();
    const char* logFragment;
};

CountryLanguages EmptyTable() { return {}; }
// The first country supplies the default language, so an empty list there leaves nothing to fall
// back on.
CountryLanguages FirstCountryWithoutLanguages() {
    CountryLanguages t;
    t.Add({"Nowhere", "flag_x", {"NW"}}, {});
    return t;
}
// Repeats the title under another code, XI, so only a lookup by title meets two matches.
CountryLanguages TwoIsraels() {
    CountryLanguages t = LocalizationTestWorld::Table();
    t.Add({"Israel", "flag_il", {"XI"}}, {{LocalizationTestWorld::Language(SystemLanguage::Hebrew, "he")}});
    return t;
}
// Repeats the code IL under another title, so only a lookup by device country meets two matches.
CountryLanguages SharedCode() {
    CountryLanguages t = LocalizationTestWorld::Table();
    t.Add({"Palestine", "flag_ps", {"IL"}}, {{LocalizationTestWorld::Language(SystemLanguage::Arabic, "ar")}});
    return t;
}
// Both entries carry the number 15 and differ only in their keys, so a stored 15 cannot say which
// one is meant.
CountryLanguages GermanTwice() {
    CountryLanguages t = LocalizationTestWorld::Table();
    t.Add({"Austria", "flag_at", {"AT"}}, {{LocalizationTestWorld::Language(SystemLanguage::German, "de"),
                                            LocalizationTestWorld::Language(SystemLanguage::German, "de_at")}});
    return t;
}

// Each case has to steer the choice to its own defect. TwoIsraels needs the stored title Israel,
// because en_GB alone would lead to the United Kingdom; SharedCode needs no stored title and a
// locale ending in IL.
const ContentErrorCase kContentErrors[] = {
    {"EmptyTable", std::nullopt, 0, "en_GB", EmptyTable, "table is empty"},
    {"FirstCountryWithoutLanguages", std::nullopt, 0, "en_GB", FirstCountryWithoutLanguages, "lists no language"},
    {"TwoCountriesWithOneTitle", "Israel", 17, "en_GB", TwoIsraels, "more than one country has the title [Israel]"},
    {"TwoCountriesWithOneCode", std::nullopt, 0, "he_IL", SharedCode, "country code [IL]"},
    {"OneSystemLanguageTwice", "Austria", 15, "en_GB", GermanTwice, "more than once"},
};

class ContentError : public LocalizationTestWorld, public ::testing::WithParamInterface<ContentErrorCase> {};

// A content error must stop loading altogether: the manager exists, but its dictionary stays empty
// and keys answer themselves.
TEST_P(ContentError, FailsTheChoiceWithAnErrorAndLoadsNothing) {
    const ContentErrorCase& c = GetParam();
    SetDeviceLocale(c.deviceLocale);
    if (c.storedTitle) {
        PlayerPrefs::SetString(Constants::PreferenceKeys::kCountry, *c.storedTitle);
        PlayerPrefs::SetInt(Constants::PreferenceKeys::kLanguage, c.storedLanguage);
    }
    // Gives the English default a readable file. Without it the dictionary would be empty even if
    // the manager went on to load.
    WriteText("TuvoCore/Localization/localizedText_en", Items({{"yes", "Yes"}}));
    LocalizationManager* manager = MakeManager(c.table());
    // Texts normally load at the first frame; the second shows that nothing arrives later either.
    Runtime::StepFrames(2);
    EXPECT_TRUE(Log::Contains(c.logFragment)) << c.name;
    EXPECT_TRUE(manager->GetLocalizedTextDic().empty());
    EXPECT_EQ(manager->GetLocalizedSentence("yes").sentence, "yes");
}

INSTANTIATE_TEST_SUITE_P(Table, ContentError, ::testing::ValuesIn(kContentErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Spreads keys over core files (TuvoCore/Localization) and game files (Localization) in English
// and Hebrew, so that each key tests one rule of precedence. The locale he_IL makes Hebrew current
// and leaves English as the default.
class LocalizedTexts : public LocalizationTestWorld {
protected:
    void SetUp() override {
        // Has to run first: it creates the asset root that WriteText writes into and sets the
        // locale en_GB, which is replaced below.
        LocalizationTestWorld::SetUp();
        WriteText("TuvoCore/Localization/localizedText_en",
                  Items({{"greeting", "Hello"}, {"only_en", "English only"}, {"both", "core en"}}));
        WriteText("Localization/localizedText_en", Items({{"play", "Play"}}));
        WriteText("TuvoCore/Localization/localizedText_he", Items({{"greeting", "שלום"}, {"both", "core he"}}));
        WriteText("Localization/localizedText_he",
                  Items({{"both", "game he"}, {"twice", "first"}, {"twice", "second"}}));
        SetDeviceLocale("he_IL.UTF-8");
    }
};

// Creation only picks the language; the files are read at the first frame. A lookup before that
// finds no entry and returns the key.
TEST_F(LocalizedTexts, KeysAnswerThemselvesUntilTheFirstFrame) {
    LocalizationManager* manager = MakeManager(Table());
    EXPECT_EQ(manager->GetLocalizedSentence("greeting").sentence, "greeting");
    Runtime::Step();
    EXPECT_EQ(manager->GetLocalizedSentence("greeting").sentence, "שלום");
}

struct SentenceCase {
    const char* key;
    const char* sentence;
    LocalizationFontType fontType;
};

// Looks up keys defined in one file, in several, twice in one file, and in none.
TEST_F(LocalizedTexts, CurrentLanguageOverDefaultGameOverCoreLaterOverEarlier) {
    LocalizationManager* manager = MakeManager(Table());
    Runtime::Step();
    // The key "both" stands in core English, core Hebrew and game Hebrew, and the last wins. The
    // font type belongs to the language that supplied the sentence, not to the current one:
    // "only_en" gives English while Hebrew is current. An unknown key also gives English.
    const SentenceCase cases[] = {
        {"greeting", "שלום", LocalizationFontType::Hebrew},
        {"only_en", "English only", LocalizationFontType::English},
        {"both", "game he", LocalizationFontType::Hebrew},
        {"twice", "second", LocalizationFontType::Hebrew},
        {"play", "Play", LocalizationFontType::English},
        {"defined_nowhere", "defined_nowhere", LocalizationFontType::English},
        {"Greeting", "Greeting", LocalizationFontType::English},  // keys are case-sensitive
    };
    for (const SentenceCase& c : cases) {
        const LocalizedSentence s = manager->GetLocalizedSentence(c.key);
        EXPECT_EQ(s.sentence, c.sentence) << c.key;
        EXPECT_EQ(s.fontType, c.fontType) << c.key;
    }
}

// Loads Hebrew at the first frame, then switches to German to see which entries are replaced and
// which survive.
TEST_F(LocalizedTexts, ALaterLanguageOverlaysAndKeepsWhatItDoesNotDefine) {
    WriteText("Localization/localizedText_de", Items({{"play", "Spielen"}}));
    LocalizationManager* manager = MakeManager(Table());
    Runtime::Step();
    // Entry 3 counted from zero, after United Kingdom, United States and Israel; a change to the
    // order of Table() breaks this.
    const Country switzerland = std::next(manager->supportedCountries.begin(), 3)->first;
    manager->SetLanguage(switzerland, Language(SystemLanguage::German, "de"));
    EXPECT_EQ(manager->GetLocalizedSentence("play").sentence, "Spielen");
    // This was the Hebrew sentence before the switch. German does not define it, so the English
    // default must have been laid over the old entries again before German.
    EXPECT_EQ(manager->GetLocalizedSentence("greeting").sentence, "Hello");
    // Neither English nor German defines it: the Hebrew text stays.
    EXPECT_EQ(manager->GetLocalizedSentence("twice").sentence, "second");
    // SetLanguage stores the new pair by itself; no frame has run since the call.
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry), "Switzerland");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::PreferenceKeys::kLanguage), 15);
}

// Replaces the game Hebrew file by JSON that breaks off in the middle of an entry.
TEST_F(LocalizedTexts, ADamagedFileIsLoggedAndEarlierEntriesStay) {
    WriteText("Localization/localizedText_he", "{\"items\": [ {\"key\": \"both\", ");
    LocalizationManager* manager = MakeManager(Table());
    Runtime::Step();
    EXPECT_TRUE(Log::Contains("Localization/localizedText_he is not valid JSON"));
    // The core Hebrew file was read before the damaged one, so its sentence remains instead of
    // "game he".
    EXPECT_EQ(manager->GetLocalizedSentence("both").sentence, "core he");
}

// One bad entry does not spoil the file: a number as value and a missing key are passed over,
// while "b" loads despite its unknown extra member.
TEST_F(LocalizedTexts, EntriesWithoutStringsAreSkipped) {
    WriteText("Localization/localizedText_he",
              R"({"items": [{"key": "a", "value": 3}, {"value": "x"}, {"key": "b", "value": "B", "extra": 1}]})");
    LocalizationManager* manager = MakeManager(Table());
    Runtime::Step();
    EXPECT_EQ(manager->GetLocalizedSentence("a").sentence, "a");
    EXPECT_EQ(manager->GetLocalizedSentence("b").sentence, "B");
}

// Both lists keep repeated entries and languages that are still coming soon.
TEST_F(LocalizedTexts, LanguageListsFollowTableOrder) {
    LocalizationManager* manager = MakeManager(Table());
    std::vector<std::string> keys;
    for (const SupportedLanguage& l : manager->GetSupportedLanguages()) keys.push_back(l.languageKey);
    // Two languages each for the United Kingdom, United States and Israel, three for Switzerland,
    // one for Australia: 2 + 2 + 2 + 3 + 1 = 10.
    EXPECT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys.front(), "localizedText_en");
    EXPECT_EQ(keys.back(), "localizedText_en");  // Australia lists English again
    std::vector<std::string> english;
    for (const SupportedLanguage& l : manager->FindLanguagesBySystem(SystemLanguage::English))
        english.push_back(l.languageKey);
    EXPECT_EQ(english, (std::vector<std::string>{"localizedText_en", "localizedText_en_us", "localizedText_en"}));
    EXPECT_EQ(manager->FindLanguagesBySystem(SystemLanguage::Arabic).size(), 1u);  // coming soon counts too
}

// An element's style and the requested font type, then whether the Hebrew font arrives and which
// style is left.
struct FontCase {
    const char* name;
    FontStyle elementStyle;
    LocalizationFontType type;
    bool fontChanges;
    FontStyle styleAfter;
};

// A configured font brings its own style, but only an element with the Normal style takes it on.
TEST_F(LocalizedTexts, ChangeFontSwapsTheFontAndKeepsAChosenStyle) {
    LocalizationManager* manager = MakeManager(Table());
    const FontPtr hebrew = FontLibrary::Get("Noto Sans Hebrew");
    manager->localizationFonts()->push_back({LocalizationFontType::Hebrew, hebrew, FontStyle::Italic});
    const FontCase cases[] = {
        {"normal takes the font's style", FontStyle::Normal, LocalizationFontType::Hebrew, true, FontStyle::Italic},
        {"bold stays bold", FontStyle::Bold, LocalizationFontType::Hebrew, true, FontStyle::Bold},
        {"bold italic stays", FontStyle::BoldAndItalic, LocalizationFontType::Hebrew, true, FontStyle::BoldAndItalic},
        {"no font configured", FontStyle::Normal, LocalizationFontType::Thai, false, FontStyle::Normal},
    };
    // A new element for each case, so that no font or style carries over from the one before.
    for (const FontCase& c : cases) {
        auto* text = GameObject::Create("label")->AddComponent<Text>();
        text->fontStyle = c.elementStyle;
        manager->ChangeFont(text, c.type);
        EXPECT_EQ(text->font == hebrew, c.fontChanges) << c.name;
        EXPECT_EQ(text->fontStyle, c.styleAfter) << c.name;
    }
    // A second entry for Hebrew makes the type ambiguous. Neither font is used, so the new element
    // keeps its null font, and the log names the type by its number.
    manager->localizationFonts()->push_back({LocalizationFontType::Hebrew, hebrew, FontStyle::Bold});
    auto* text = GameObject::Create("label")->AddComponent<Text>();
    manager->ChangeFont(text, LocalizationFontType::Hebrew);
    EXPECT_EQ(text->font, nullptr);
    EXPECT_TRUE(Log::Contains("more than one font is configured for font type 1"));
}

struct CheckCase {
    const char* name;
    const char* expected;
};

// Compares the game files of the table's languages with each other and reports on each file that
// is localized.
TEST_F(LocalizedTexts, CrossCheckReportsMissingAndDuplicateKeys) {
    // Here en holds x and y, es lacks y, and en_us repeats y. The repeat counts as an entry, which
    // gives 3 entries with 1 duplicate. The key zz has no file at all.
    WriteText("Localization/localizedText_en", Items({{"x", "1"}, {"y", "2"}}));
    WriteText("Localization/localizedText_es", Items({{"x", "1"}}));
    WriteText("Localization/localizedText_en_us", Items({{"x", "1"}, {"y", "2"}, {"y", "3"}}));
    CountryLanguages table;
    table.Add({"A", "a", {"AA"}}, {{Language(SystemLanguage::English, "en"), Language(SystemLanguage::Spanish, "es")}});
    table.Add({"B", "b", {"BB"}}, {{Language(SystemLanguage::English, "en_us"), Language(SystemLanguage::German, "zz"),
                                    Language(SystemLanguage::Arabic, "ar", false)}});
    LocalizationManager* manager = MakeManager(table);
    // Drops what creation logged, so the expectations see only the output of the check. No frame
    // is needed, as the check reads the files itself.
    Log::ClearCaptured();
    manager->ValidateGameLanguages();
    const CheckCase cases[] = {
        {"first", "File localizedText_en has 2 entries (0 duplicates), 0 missing:\n\nDUPLICATES =\n"},
        {"second", "File localizedText_es has 1 entries (0 duplicates), 1 missing:\n y\n\nDUPLICATES =\n"},
        {"third", "File localizedText_en_us has 3 entries (1 duplicates), 0 missing:\n\nDUPLICATES =  y\n"},
        {"absent", "File localizedText_zz NOT EXIST !!!"},
    };
    for (const CheckCase& c : cases) EXPECT_TRUE(Log::Contains(c.expected)) << c.name;
    // Arabic is marked as not localized, so it is skipped and its absent file is not reported.
    EXPECT_FALSE(Log::Contains("localizedText_ar"));
}

// The comparison goes one way: es is missing y, but its extra key z is not held against the
// English file, which reports 0 missing.
TEST_F(LocalizedTexts, EnglishCheckComparesWithTheEnglishFile) {
    WriteText("Localization/localizedText_en", Items({{"x", "1"}, {"y", "2"}}));
    WriteText("Localization/localizedText_es", Items({{"x", "1"}, {"z", "9"}}));
    CountryLanguages table;
    table.Add({"A", "a", {"AA"}}, {{Language(SystemLanguage::English, "en"), Language(SystemLanguage::Spanish, "es")}});
    LocalizationManager* manager = MakeManager(table);
    Log::ClearCaptured();
    manager->ValidateGameEnglish();
    EXPECT_TRUE(Log::Contains("File localizedText_es has 2 entries (0 duplicates), 1 missing:\n y\n"));
    EXPECT_TRUE(Log::Contains("File localizedText_en has 2 entries (0 duplicates), 0 missing:"));
}

}  // namespace
