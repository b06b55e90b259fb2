/*
 * Builds the two settings records that the start scene passes on to the settings service's
 * template. Each call makes a new record, fills it and returns it as a pointer to const, so values
 * are written here and only read by those who receive it. The main record holds the identity and
 * version of the game; the extra record gathers the tables.
 */
#include "startup/GameSettingsValues.h"

#include "scenes/WindowTable.h"
#include "server/ContentServer.h"
#include "startup/PersistentObjectList.h"
#include "tables/ArtCatalog.h"
#include "tables/BackSceneTable.h"
#include "tables/GameIdentity.h"
#include "tables/LocalizationFontTable.h"
#include "tables/SoundTables.h"

namespace TuvoCore {

namespace GameSettingsValues {

std::shared_ptr<const TuvoCore::GameSettings> MainSettings() {
    auto settings = std::make_shared<TuvoCore::GameSettings>();
    settings->androidStore = TuvoCore::GameSettings::AndroidStoreType::GooglePlay;
    settings->schemeUrl = GameIdentity::kSchemeUrl;
    settings->productName = GameIdentity::kProductName;
    settings->companyName = GameIdentity::kCompanyName;
    settings->version = "1.0";
    settings->bundleVersionCode = 1;
    settings->androidIdentifier = GameIdentity::kAndroidIdentifier;
    // iOS shares the Android identifier, so a change of that constant changes both.
    settings->iosIdentifier = GameIdentity::kAndroidIdentifier;
    settings->makerPackagePrefix = GameIdentity::kMakerPackagePrefix;
    settings->promotedGameCount = ArtCatalog::kPromotedGameCount;
    // Empty: the catalogue packaged with the game.
    settings->contentServerUrl = TuvoCore::ContentServer::ServerUrlFromEnvironment();
    return settings;
}

std::shared_ptr<const TuvoCore::GameExtraSettings> ExtraSettings() {
    auto extra = std::make_shared<TuvoCore::GameExtraSettings>();
    extra->defaultCloseWindowSound = ArtCatalog::Sounds::kWindowClose;
    extra->windows = WindowTable::Rows();
    extra->nameBackScene = BackSceneTable::Rows();
    extra->backgroundMusics = SoundTables::BackgroundMusics();
    extra->audioEvents = SoundTables::AudioEvents();
    // Templates, not live objects: Loader::Start instantiates them in list order, after its Awake
    // has created the services.
    extra->persistentObjects = PersistentObjectList::Templates();
    // The fonts sit in a record of their own, which is filled first and then attached to the
    // localization settings.
    auto fonts = std::make_shared<TuvoCore::GameLocalizationFontsSettings>();
    fonts->localizationFonts = LocalizationFontTable::Fonts();
    extra->localizationSettings.localizationFontsSettings = fonts;
    // A child plays with one finger; a second one would start a second drag.
    extra->multiTouchEnabled = false;
    return extra;
}

}  // namespace GameSettingsValues

}  // namespace TuvoCore
