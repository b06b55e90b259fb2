#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/LocalizationFont.h"
#include "core/LocalizationFontType.h"
#include "engine/base/Ref.h"
#include "engine/raster/Font.h"
#include "engine/scene/Component.h"
#include "localization/Country.h"
#include "localization/CountryLanguages.h"
#include "localization/LocalizedSentence.h"
#include "localization/SupportedLanguage.h"

namespace Engine {
class Text;
}

namespace TuvoCore {

struct GameLocalizationSettings;

// The persistent localization service: picks the country and language at start-up (the stored
// choice, else the device's, else the project's defaults), loads that language's texts over the
// default language's, and hands out sentences by key with the font type to show them in.
class LocalizationManager : public Engine::Component {
public:
    using FontType = LocalizationFontType;

    using LocalizationFont = TuvoCore::LocalizationFont;

    static Engine::Ref<LocalizationManager>& instance();

    // Every loaded sentence by key; entries are added or overwritten, never removed.
    std::unordered_map<std::string, LocalizedSentence> localizedText;
    Country currentCountry;
    SupportedLanguage currentLanguage;
    Country projectDefaultCountry;
    SupportedLanguage projectDefaultLanguage;
    // Set on the service's template; its first entry and first language are the defaults.
    CountryLanguages supportedCountries;

    // The sentence under `key`, or the key itself in the default language's font type.
    LocalizedSentence GetLocalizedSentence(const std::string& key) const;
    // Makes the pair current, stores it at once and loads its texts over the default ones.
    void SetLanguage(const Country& country, const SupportedLanguage& language);
    // Gives the element the font configured for the font type; no font configured, no change.
    void ChangeFont(Engine::Text* text, FontType fontType) const;
    // The font entry of the type, or none (also, with an error, when two entries claim it).
    const LocalizationFont* GetLocalizationFont(FontType key) const;
    // Takes the settings' font list (shared, not copied) when the fonts record is set.
    void InitSettings(const GameLocalizationSettings& settings);

    const CountryLanguages& GetSupportedCountries() const { return supportedCountries; }
    std::vector<SupportedLanguage> GetSupportedLanguages() const;
    std::vector<SupportedLanguage> FindLanguagesBySystem(SystemLanguage systemLanguage) const;
    std::unordered_map<std::string, LocalizedSentence>& GetLocalizedTextDic() { return localizedText; }
    // The device's two-letter country code; "US" when the device names none.
    static std::string GetCountryCode();

    // Checks of the text files for content work; each logs a report per file.
    void ValidateCoreLanguages() const;
    void ValidateGameLanguages() const;
    void ValidateCoreEnglish() const;
    void ValidateGameEnglish() const;

    const std::shared_ptr<std::vector<LocalizationFont>>& localizationFonts() const { return localizationFonts_; }

    void Awake() override;
    void Start() override;

private:
    using Choice = std::pair<Country, SupportedLanguage>;

    bool TakeDefaults();
    // The first run's choice from the device; false (logged) on a content error.
    bool FindLanguage(SystemLanguage systemLanguage, Choice& result) const;
    // A later run's choice from the stored pair; false (logged) on a content error.
    bool GetSupportedLanguage(const std::string& countryName, SystemLanguage systemLanguage, Choice& result) const;
    void LoadLocalizedText(const SupportedLanguage& language);
    bool LoadFile(const std::string& path, FontType fontType);

    std::shared_ptr<std::vector<LocalizationFont>> localizationFonts_ =
        std::make_shared<std::vector<LocalizationFont>>();
    // False when the table's content made the choice fail; nothing is loaded then.
    bool hasChoice_ = false;
};

}  // namespace TuvoCore
