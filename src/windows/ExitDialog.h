#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedSentence.h"

namespace TuvoCore {

// The exit question drawn by the game itself on the popup layer, above everything, the gate
// included: the engine's text (the language's font, shaping, right-to-left layout) instead of
// a system box that knows neither. Yes runs the given action; no and the back key hide it.
class ExitDialog : public Engine::Component {
public:
    struct Texts {
        LocalizedSentence title, message, yes, no;
    };

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> yesText;
    Engine::Ref<Engine::Text> noText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;

    // Shows the texts (each in its own font type) in front of every popup.
    void Show(const Texts& texts, std::function<void()> onYes);
    bool IsShown() const;
    void AnswerYes();
    // Also what the back key answers.
    void AnswerNo();

    // Binds the two buttons to the answers; called once by the template.
    void BindButtons();

private:
    std::function<void()> onYes_;
};

}  // namespace TuvoCore
