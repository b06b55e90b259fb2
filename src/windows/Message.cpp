/*
 * Fills the three labels in the current language and closes from the button; a repeated press does
 * nothing, as CloseWindow runs once.
 */
#include "windows/Message.h"

#include "localization/LocalizedText.h"

namespace TuvoCore {

void Message::SetMessage(const std::string& titleText, const std::string& messageText, const std::string& button) {
    LocalizedText::ShowInCurrentLanguage(title.get(), titleText);
    LocalizedText::ShowInCurrentLanguage(text.get(), messageText);
    LocalizedText::ShowInCurrentLanguage(buttonText.get(), button);
}

void Message::GotIt() { CloseWindow(); }

}  // namespace TuvoCore
