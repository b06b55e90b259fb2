#pragma once
#include <memory>
#include <string>

#include "localization/CountryLanguages.h"
#include "localization/LocalizationManager.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

// A fresh engine with one scene, a private asset root and empty preferences; the device locale
// is whatever the test puts into LC_ALL.
class LocalizationTestWorld : public EngineFixture {
public:
    // The table every test starts from (first country and language are the defaults):
    //   United Kingdom GB: en 10, es 34      United States US: en 10, es 34 (own files)
    //   Israel IL: he 17 (right to left), ar 1 (coming soon)
    //   Switzerland CH LI: de 15, fr 14, it 21      Australia AU: en 10
    static TuvoCore::CountryLanguages Table();
    static TuvoCore::SupportedLanguage Language(
        TuvoCore::SystemLanguage number, const std::string& key, bool localized = true, bool rtl = false,
        TuvoCore::LocalizationFontType font = TuvoCore::LocalizationFontType::English);

protected:
    void SetUp() override;
    void TearDown() override;

    void SetDeviceLocale(const std::string& locale) { home_->SetEnv("LC_ALL", locale); }
    // Writes a packaged text file under the asset root ("Localization/localizedText_he").
    void WriteText(const std::string& path, const std::string& json) const;
    // An items document from key/value pairs.
    static std::string Items(std::initializer_list<std::pair<const char*, const char*>> items);

    // Creates the service from its template, as the loader does.
    TuvoCore::LocalizationManager* MakeManager(const TuvoCore::CountryLanguages& table);

    std::unique_ptr<TestSupport::TempHome> home_;
    std::string assetRoot_;
};
