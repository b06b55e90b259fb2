#include "windows/AndroidDialog.h"

#include "core/PlatformFacts.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/os/AndroidBridge.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "localization/LocalizationManager.h"
#include "localization/RTLUtils.h"

namespace TuvoCore {

namespace {
// Before the localization service exists a key reads as itself, as the service answers for a
// key that no loaded text defines.
LocalizedSentence Sentence(const std::string& key) {
    if (!LocalizationManager::instance()) return LocalizedSentence{key, LocalizationFontType::English};
    return LocalizationManager::instance()->GetLocalizedSentence(key);
}

bool LanguageIsRTL() {
    return LocalizationManager::instance() && LocalizationManager::instance()->currentLanguage.isRTL;
}

// The order a left-to-right box must draw the text in; a right-to-left language anchors it to
// the right whatever its first letter (a sentence may start with the product's Latin name).
std::string VisualOrder(const std::string& text) {
    RTLUtils::RTLData data;
    data.forceRTL = LanguageIsRTL();
    return RTLUtils::GetRTLText(text, &data, nullptr).value_or(text);
}

std::string ProductName() {
    if (!SettingsManager::instance()) return std::string();
    return SettingsManager::instance()->MainSettings().productName;
}

std::string ReplaceSlot(std::string text, const std::string& value) {
    const std::string slot = "{0}";
    for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    return text;
}
}  // namespace

void AndroidDialog::PositiveButtonListener::onClick(const AndroidDialog*, int) { Engine::Application::Quit(); }

void AndroidDialog::NegativeButtonListener::onClick(const AndroidDialog*, int) {
    // The system closes the dialog; the game goes on where it was.
}

void AndroidDialog::Start() { ReadTexts(); }

void AndroidDialog::ReadTexts() {
    texts_.title = Sentence(kTitleKey);
    texts_.message = Sentence(kMessageKey);
    texts_.message.sentence = ReplaceSlot(texts_.message.sentence, ProductName());
    texts_.yes = Sentence(kYesKey);
    texts_.no = Sentence(kNoKey);
    title = texts_.title.sentence;
    message = texts_.message.sentence;
    yes = texts_.yes.sentence;
    no = texts_.no.sentence;
}

void AndroidDialog::ShowDialog() {
    ReadTexts();
    if (exitDialog && Engine::Renderer::sdlRenderer()) {
        Engine::Ref<AndroidDialog> self(this);
        exitDialog->Show(texts_, [self] { PositiveButtonListener{}.onClick(self.get(), -1); });
        return;
    }
    ShowSystemBox();
}

void AndroidDialog::ShowSystemBox() {
    Engine::Log::Info("AndroidDialog: taking the current activity");
    Engine::Log::Info("AndroidDialog: building the alert dialog");
    Engine::Ref<AndroidDialog> self(this);
    Engine::AndroidBridge::ShowAlertDialog(VisualOrder(title), VisualOrder(message), VisualOrder(yes), VisualOrder(no),
                                           [self](bool positive) {
                                               if (positive)
                                                   PositiveButtonListener{}.onClick(self.get(), -1);
                                               else
                                                   NegativeButtonListener{self.get()}.onClick(self.get(), -2);
                                           });
}

}  // namespace TuvoCore
