/*
 * Turns the constant country and language records of ArtCatalog into the table the localization
 * service works with. SupportedCountries walks the countries, converts each one's languages
 * through Language, and files them under the key that CountryOf builds. Catalog order is kept
 * throughout, since the first entries act as defaults.
 */
#include "tables/LocalizationTables.h"

#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace LocalizationTables {

namespace {
// The catalog holds its enums as other types and they are cast unchecked, so its values must match
// the numbering of SystemLanguage and LocalizationFontType.
TuvoCore::SupportedLanguage Language(const ArtCatalog::LanguageInfo& info) {
    TuvoCore::SupportedLanguage language;
    language.systemLanguage = static_cast<TuvoCore::SystemLanguage>(info.systemLanguage);
    language.textAssetName = info.textAssetName;
    language.isLocalized = info.isLocalized;
    language.fontType = static_cast<TuvoCore::LocalizationFontType>(info.fontType);
    language.languageKey = info.languageKey;
    language.isRTL = info.isRTL;
    return language;
}

TuvoCore::Country CountryOf(const ArtCatalog::CountryInfo& info) {
    TuvoCore::Country country;
    country.title = info.title;
    country.flagAssetName = info.flagAssetName;
    // Unused code slots are null, and building a string from null is undefined, so they are
    // skipped.
    for (const char* code : info.countryCodes)
        if (code) country.countryCode.emplace_back(code);
    return country;
}
}  // namespace

TuvoCore::CountryLanguages SupportedCountries() {
    TuvoCore::CountryLanguages table;
    for (const ArtCatalog::CountryInfo& info : ArtCatalog::kCountries) {
        TuvoCore::SupportedLanguages languages;
        for (int i = 0; i < info.languageCount(); ++i)
            languages.supportedLanguages.push_back(Language(info.languages[i]));
        table.Add(CountryOf(info), std::move(languages));
    }
    return table;
}

}  // namespace LocalizationTables

}  // namespace TuvoCore
