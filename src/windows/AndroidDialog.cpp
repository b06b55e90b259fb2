#include "windows/AndroidDialog.h"

#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "localization/LocalizationManager.h"
#include "platform/AndroidBridge.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace TuvoCore {

namespace {
// Before the localization service exists a key reads as itself, as the service answers for a
// key that no loaded text defines.
std::string Sentence(const std::string& key) {
    if (!LocalizationManager::instance) return key;
    return LocalizationManager::instance->GetLocalizedSentence(key).sentence;
}

std::string ProductName() {
    if (!SettingsManager::instance) return std::string();
    return SettingsManager::instance->MainSettings().productName;
}

std::string ReplaceSlot(std::string text, const std::string& value) {
    const std::string slot = "{0}";
    for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    return text;
}
}  // namespace

void AndroidDialog::PositiveButtonListner::onClick(const AndroidDialog*, int) { Engine::Application::Quit(); }

void AndroidDialog::NegativeButtonListner::onClick(const AndroidDialog*, int) {
    // The system closes the dialog; the game goes on where it was.
}

void AndroidDialog::Start() { ReadTexts(); }

void AndroidDialog::ReadTexts() {
    mTitle = Sentence(TITLE_KEY);
    mMessage = ReplaceSlot(Sentence(MESSAGE_KEY), ProductName());
    mYes = Sentence(YES_KEY);
    mNo = Sentence(NO_KEY);
}

void AndroidDialog::ShowDialog() {
    if (Utils::IsEditor()) {
        Engine::Log::Info("AndroidDialog.ShowDialog called in editor.");
        return;
    }
    Engine::Log::Info("AndroidDialog: taking the current activity");
    Engine::Log::Info("AndroidDialog: building the alert dialog");
    Engine::Ref<AndroidDialog> self(this);
    Engine::AndroidBridge::ShowAlertDialog(mTitle, mMessage, mYes, mNo, [self](bool positive) {
        if (positive) PositiveButtonListner{}.onClick(self.get(), -1);
        else NegativeButtonListner{self.get()}.onClick(self.get(), -2);
    });
}

}  // namespace TuvoCore
