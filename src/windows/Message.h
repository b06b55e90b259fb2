#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// A titled message with one button. The caller opens "Message" and fills the fresh window.
class Message : public InstantCloseWindow {
public:
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> buttonText;

    void SetMessage(const std::string& titleText, const std::string& messageText, const std::string& button);
    void GotIt();
};

}  // namespace TuvoCore
