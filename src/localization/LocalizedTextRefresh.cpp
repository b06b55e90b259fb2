/*
 * Each time the object is enabled, compares the manager's current language key with the one
 * remembered from the last showing, and when they differ has the neighbouring LocalizedText show
 * its sentence again.
 */
#include "localization/LocalizedTextRefresh.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"

namespace TuvoCore {

void LocalizedTextRefresh::OnEnable() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    auto* localized = GetComponent<LocalizedText>();
    if (!localized) {
        Engine::Log::Warning("LocalizedTextRefresh: the object has no LocalizedText", gameObject());
        return;
    }
    if (!manager) return;
    const std::string& current = manager->currentLanguage.languageKey;
    // The first showing is the text's creation, which has just fetched it.
    const bool changed = !shownLanguage_.empty() && shownLanguage_ != current;
    // Stored on the first showing too, otherwise the next one would have nothing to compare with.
    shownLanguage_ = current;
    if (changed) localized->ChangeText(manager->GetLocalizedSentence(localized->key));
}

}  // namespace TuvoCore
