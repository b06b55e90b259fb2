#include "localization/LocalizedText.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"

namespace TuvoCore {

namespace {
LocalizedSentence SentenceOf(const std::string& key) {
    if (LocalizationManager* manager = LocalizationManager::instance().get()) return manager->GetLocalizedSentence(key);
    return LocalizedSentence{key, LocalizationFontType::English};
}

// Under Hebrew and Arabic a text that keeps its letters as written still aligns to the right.
bool LanguageReadsLeftToRight() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    if (!manager) return true;
    const SystemLanguage language = manager->currentLanguage.systemLanguage;
    return language != SystemLanguage::Hebrew && language != SystemLanguage::Arabic;
}

bool CurrentLanguageIsRTL() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    return manager && manager->currentLanguage.isRTL;
}

// A paragraph whose width a layout group decides has no width before the group's first pass,
// and lines made then would be left to the text's own wrapping after they were reordered
// (a right-to-left paragraph would read bottom to top). Lay the group out first.
void LayOutGroupAbove(Engine::Text& element) {
    if (element.transform()->rect().width > 0) return;
    Engine::GameObject* parent = element.gameObject()->parent();
    if (parent && parent->GetComponent<Engine::LayoutGroup>())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->transform());
}
}  // namespace

void LocalizedText::Awake() {
    if (!TakeText()) return;
    // Without a key the text comes from code (ChangeText), which may have run already.
    if (key.empty()) return;
    ChangeText(SentenceOf(key));
}

bool LocalizedText::TakeText() {
    // Runs its body once per element, so defaultFontStyle records the style from before ChangeFont
    // first altered it.
    if (text) return true;
    text = GetComponent<Engine::Text>();
    if (!text) {
        Engine::Log::Error("LocalizedText: the object has no text element (key [" + key + "])", gameObject());
        return false;
    }
    defaultFontStyle = text->fontStyle;
    return true;
}

void LocalizedText::ShowInCurrentLanguage(Engine::Text* element, const std::string& txt) {
    if (!element) return;
    auto* localized = element->GetComponent<LocalizedText>();
    if (!localized) {
        localized = element->gameObject()->AddComponent<LocalizedText>();
        localized->rtlData.align = true;
        localized->forceRTLInRTLLanguage = true;
    }
    LocalizationManager* manager = LocalizationManager::instance().get();
    const LocalizationFontType type = manager ? manager->currentLanguage.fontType : LocalizationFontType::English;
    localized->ChangeText(txt, type);
}

void LocalizedText::ChangeText(const LocalizedSentence& sentence) { ChangeText(sentence.sentence, sentence.fontType); }

void LocalizedText::ChangeText(const std::string& txt, LocalizationFontType requestFontType) {
    if (!TakeText()) return;
    Engine::Text* element = text.get();
    if (requestFontType != fontType) {
        element->fontStyle = defaultFontStyle;
        fontType = requestFontType;
        if (LocalizationManager* manager = LocalizationManager::instance().get())
            manager->ChangeFont(element, requestFontType);
    }
    if (!ignoreRTL) {
        RTLUtils::RTLData data = rtlData;
        // Left to right the text's own wrapping makes the same lines; only reordered text needs them first.
        if (data.lines && CurrentLanguageIsRTL()) LayOutGroupAbove(*element);
        if (forceRTLInRTLLanguage && CurrentLanguageIsRTL()) data.forceRTL = true;
        if (std::optional<std::string> laidOut = RTLUtils::GetRTLText(txt, &data, element))
            element->text = std::move(*laidOut);
        return;
    }
    element->text = txt;
    if (rtlData.align) RTLUtils::Aligned(LanguageReadsLeftToRight(), element);
}

}  // namespace TuvoCore
