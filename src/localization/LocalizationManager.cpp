/*
 * Settles which country and language the game runs in and fills one map from key to sentence for
 * it. Awake claims the shared instance, takes the defaults from the table's first entry and picks
 * the pair; Start takes the configured fonts and hands the pair to SetLanguage, which stores it
 * and loads the texts. hasChoice_ links the two steps: when Awake ends without a pair, Start loads
 * no text. The language is therefore known after Awake, while the texts arrive only with Start.
 */
#include "localization/LocalizationManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameLocalizationSettings.h"
#include "core/GameSession.h"
#include "core/PersistentService.h"
#include "core/PlatformFacts.h"
#include "core/SettingsManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/DeviceInfo.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationFileCheck.h"

namespace TuvoCore {

Engine::Ref<LocalizationManager>& LocalizationManager::instance() {
    return GameSession::Get<Engine::Ref<LocalizationManager>>();
}

namespace {
constexpr const char* kCoreFolder = "TuvoCore/Localization";
constexpr const char* kGameFolder = "Localization";

// The one element that matches: 0 when none, 2 when more than one (a content error).
template <typename Range, typename Pred>
int FindSingle(const Range& range, Pred pred, typename Range::const_iterator& found) {
    // The iterator is written only at the first match. With no match it keeps what the caller put
    // there, which FindLanguage relies on.
    int matches = 0;
    for (auto it = range.begin(); it != range.end(); ++it) {
        if (!pred(*it)) continue;
        if (++matches > 1) return 2;
        found = it;
    }
    return matches;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string LanguageNumberText(SystemLanguage language) { return std::to_string(static_cast<int32_t>(language)); }
}  // namespace

void LocalizationManager::Awake() {
    // A second service that fails to claim the instance stops here, and Start's comparison with
    // instance() keeps it idle as well.
    if (!PersistentService::Claim(instance(), this)) return;
    if (!TakeDefaults()) return;
    // An empty title means that no country is stored yet, and the device's language decides.
    const std::string storedTitle = Engine::PlayerPrefs::GetString(Constants::PreferenceKeys::kCountry, "");
    const auto storedLanguage = static_cast<SystemLanguage>(
        Engine::PlayerPrefs::GetInt(Constants::PreferenceKeys::kLanguage, Engine::DeviceInfo::kUnknownLanguage));
    Choice choice;
    hasChoice_ = storedTitle.empty()
                     ? FindLanguage(static_cast<SystemLanguage>(Engine::DeviceInfo::SystemLanguage()), choice)
                     : GetSupportedLanguage(storedTitle, storedLanguage, choice);
    if (!hasChoice_) return;
    currentCountry = std::move(choice.first);
    currentLanguage = std::move(choice.second);
}

void LocalizationManager::Start() {
    if (instance().get() != this) return;
    if (const GameExtraSettings* extra = SettingsManager::ExtraSettingsOrNone())
        InitSettings(extra->localizationSettings);
    if (!hasChoice_) return;
    SetLanguage(currentCountry, currentLanguage);
}

bool LocalizationManager::TakeDefaults() {
    if (supportedCountries.empty()) {
        Engine::Log::Error("LocalizationManager: the country and language table is empty", gameObject());
        return false;
    }
    // Only the first country must list a language. A choice that lands on a later country without
    // languages ends in the defaults.
    const auto& first = supportedCountries.front();
    if (first.second.supportedLanguages.empty()) {
        Engine::Log::Error("LocalizationManager: the first country [" + first.first.title + "] lists no language",
                           gameObject());
        return false;
    }
    projectDefaultCountry = first.first;
    projectDefaultLanguage = first.second.supportedLanguages.front();
    return true;
}

bool LocalizationManager::FindLanguage(SystemLanguage systemLanguage, Choice& result) const {
    const std::string code = GetCountryCode();
    // The first country stands in when none lists the code, so its languages are searched;
    // TakeDefaults has made sure that it exists.
    CountryLanguages::const_iterator entry = supportedCountries.begin();
    if (FindSingle(
            supportedCountries, [&](const auto& e) { return Contains(e.first.countryCode, code); }, entry) == 2) {
        Engine::Log::Error("LocalizationManager: more than one country lists the country code [" + code + "]",
                           gameObject());
        return false;
    }
    for (const SupportedLanguage& language : entry->second.supportedLanguages) {
        // The first localized match wins; repeated entries are no error here, unlike in
        // GetSupportedLanguage.
        if (language.isLocalized && language.systemLanguage == systemLanguage) {
            result = Choice{entry->first, language};
            return true;
        }
    }
    result = Choice{projectDefaultCountry, projectDefaultLanguage};
    return true;
}

bool LocalizationManager::GetSupportedLanguage(const std::string& countryName, SystemLanguage systemLanguage,
                                               Choice& result) const {
    // The defaults stand unless one country and one localized language match, so a stored country
    // that has left the table does not make the choice fail.
    result = Choice{projectDefaultCountry, projectDefaultLanguage};
    CountryLanguages::const_iterator entry;
    const int countries = FindSingle(
        supportedCountries, [&](const auto& e) { return e.first == countryName; }, entry);
    if (countries == 2) {
        Engine::Log::Error("LocalizationManager: more than one country has the title [" + countryName + "]",
                           gameObject());
        return false;
    }
    if (countries == 0) return true;
    const auto& languages = entry->second.supportedLanguages;
    std::vector<SupportedLanguage>::const_iterator language;
    // Entries that are not localized count as well, so two entries for one system language are an
    // error even if only one could be chosen.
    const int matches = FindSingle(
        languages, [&](const SupportedLanguage& l) { return l.systemLanguage == systemLanguage; }, language);
    if (matches == 2) {
        Engine::Log::Error("LocalizationManager: the country [" + countryName + "] lists the system language " +
                               LanguageNumberText(systemLanguage) + " more than once",
                           gameObject());
        return false;
    }
    if (matches == 1 && language->isLocalized) result = Choice{entry->first, *language};
    return true;
}

std::string LocalizationManager::GetCountryCode() {
    // A device before the locale list (SDK 24) reports one locale field; the desktop bridge
    // serves the configuration's first locale for every version.
    const std::string code = Engine::AndroidBridge::GetLocale().country;
    return code.empty() ? "US" : code;
}

// Start calls this too, so a pair taken from the device or the defaults is also stored, and the
// next run looks it up by its title.
void LocalizationManager::SetLanguage(const Country& country, const SupportedLanguage& language) {
    Engine::PlayerPrefs::SetString(Constants::PreferenceKeys::kCountry, country.title);
    Engine::PlayerPrefs::SetInt(Constants::PreferenceKeys::kLanguage, static_cast<int32_t>(language.systemLanguage));
    Engine::PlayerPrefs::Save();
    // Copies first: the arguments may be these very fields.
    Country newCountry = country;
    SupportedLanguage newLanguage = language;
    currentCountry = std::move(newCountry);
    currentLanguage = std::move(newLanguage);
    // The default language goes first so that the current one overwrites it. With A and B in the
    // default files and only A in the current ones, A shows the current text and B the default
    // one, in the default's font type.
    LoadLocalizedText(projectDefaultLanguage);
    LoadLocalizedText(currentLanguage);
}

void LocalizationManager::LoadLocalizedText(const SupportedLanguage& language) {
    // The game's file loads second and wins over the core file of the same language. Across
    // languages the later load wins: a core text of the current language replaces a game text of
    // the default one.
    LoadFile(std::string(kCoreFolder) + "/" + language.languageKey, language.fontType);
    LoadFile(std::string(kGameFolder) + "/" + language.languageKey, language.fontType);
}

// False means only that there is no such asset. Text that is not JSON gives true and leaves the
// map as it was.
bool LocalizationManager::LoadFile(const std::string& path, FontType fontType) {
    Engine::TextAssetPtr asset = Engine::Resources::LoadText(path);
    if (!asset) return false;
    std::optional<LocalizationData> data = LocalizationData::FromJson(asset->text(), path);
    if (!data) return true;
    // A key repeated in one file keeps its last value.
    for (LocalizationItem& item : data->items) localizedText[item.key] = LocalizedSentence{item.value, fontType};
    return true;
}

LocalizedSentence LocalizationManager::GetLocalizedSentence(const std::string& key) const {
    auto it = localizedText.find(key);
    if (it != localizedText.end()) return it->second;
    return LocalizedSentence{key, projectDefaultLanguage.fontType};
}

// The pointer leads into the shared list, so it holds only while that list is neither changed nor
// replaced through InitSettings.
const LocalizationManager::LocalizationFont* LocalizationManager::GetLocalizationFont(FontType key) const {
    if (!localizationFonts_) return nullptr;
    std::vector<LocalizationFont>::const_iterator found;
    const int matches = FindSingle(
        *localizationFonts_, [key](const LocalizationFont& f) { return f.key == key; }, found);
    if (matches == 2) {
        Engine::Log::Error("LocalizationManager: more than one font is configured for font type " +
                               std::to_string(static_cast<int32_t>(key)),
                           gameObject());
        return nullptr;
    }
    return matches == 1 ? &*found : nullptr;
}

// A style set by an earlier call would count as the template's own in the next one, so
// LocalizedText puts its first style back before it calls this.
void LocalizationManager::ChangeFont(Engine::Text* text, FontType fontType) const {
    if (!text) return;
    const LocalizationFont* font = GetLocalizationFont(fontType);
    if (!font) return;
    text->font = font->defaultFont;
    // A style the label's template chose stays; a plain one takes the font's own.
    if (text->fontStyle == Engine::FontStyle::Normal) text->fontStyle = font->defaultFontStyle;
}

// Settings without a fonts record keep the list held so far, at first an empty one, with which
// ChangeFont leaves texts alone.
void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
    if (settings.localizationFontsSettings) localizationFonts_ = settings.localizationFontsSettings->localizationFonts;
}

// Languages come in table order, those not localized included, and one listed under two countries
// appears twice.
std::vector<SupportedLanguage> LocalizationManager::GetSupportedLanguages() const {
    std::vector<SupportedLanguage> all;
    for (const auto& entry : supportedCountries)
        all.insert(all.end(), entry.second.supportedLanguages.begin(), entry.second.supportedLanguages.end());
    return all;
}

std::vector<SupportedLanguage> LocalizationManager::FindLanguagesBySystem(SystemLanguage systemLanguage) const {
    std::vector<SupportedLanguage> found;
    for (const auto& entry : supportedCountries)
        for (const SupportedLanguage& language : entry.second.supportedLanguages)
            if (language.systemLanguage == systemLanguage) found.push_back(language);
    return found;
}

// Core and game folders are checked apart, so a key found only in core files is not reported as
// missing from the game's.
void LocalizationManager::ValidateCoreLanguages() const {
    LocalizationFileCheck::CrossCheck(supportedCountries, kCoreFolder);
}
void LocalizationManager::ValidateGameLanguages() const {
    LocalizationFileCheck::CrossCheck(supportedCountries, kGameFolder);
}
// Unlike the cross check, this one does not report keys that only the other languages have.
void LocalizationManager::ValidateCoreEnglish() const {
    LocalizationFileCheck::EnglishCheck(supportedCountries, kCoreFolder);
}
void LocalizationManager::ValidateGameEnglish() const {
    LocalizationFileCheck::EnglishCheck(supportedCountries, kGameFolder);
}

}  // namespace TuvoCore
