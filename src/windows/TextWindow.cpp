/*
 * Fills the window's text in up to two attempts: first the localization table's entry, through a
 * LocalizedText on the text's object, then the packaged asset, written to the text directly. A
 * false from ShowLocalizedDocument leads to the second attempt.
 */
#include "windows/TextWindow.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"

namespace TuvoCore {

bool TextWindow::ShowLocalizedDocument(const std::string& documentKey) {
    const LocalizationManager* manager = LocalizationManager::instance().get();
    if (!manager || !text) return false;
    auto found = manager->localizedText.find(documentKey);
    if (found == manager->localizedText.end()) return false;
    Engine::GameObject* object = text->gameObject();
    auto* localized = object->GetComponent<LocalizedText>();
    // A LocalizedText already on the object keeps its own settings; alignment and direction are
    // set only on one added here.
    if (!localized) {
        localized = object->AddComponent<LocalizedText>();
        localized->rtlData.align = true;
        // A Hebrew document that starts with the game's Latin name still reads right to left.
        localized->forceRTLInRTLLanguage = true;
    }
    localized->ChangeText(found->second);
    return true;
}

void TextWindow::ShowDocument(const std::string& resourcePath, const std::string& documentKey) {
    if (ShowLocalizedDocument(documentKey)) return;
    Engine::TextAssetPtr document = Engine::Resources::LoadText(resourcePath);
    if (!document) {
        Engine::Log::Error("The text [" + resourcePath + "] was not found!", gameObject());
        return;
    }
    // Without a text the asset is still loaded, so a missing document is logged either way.
    if (text) text->text = document->text();
}

}  // namespace TuvoCore
