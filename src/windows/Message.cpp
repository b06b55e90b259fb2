#include "windows/Message.h"

namespace TuvoCore {

void Message::SetMessage(const std::string& titleText, const std::string& messageText, const std::string& button) {
    if (title) title->text = titleText;
    if (text) text->text = messageText;
    if (buttonText) buttonText->text = button;
}

void Message::GotIt() { CloseWindow(); }

}  // namespace TuvoCore
