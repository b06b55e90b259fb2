#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

// The gate in front of everything meant for parents: a small multiplication with three answer
// buttons. The object carries the full-screen backdrop (its enabled flag says whether the gate
// is up) and its first child is the panel with the task and the answers. It lives on the
// window manager's canvas and is only ever shown and hidden in place.
class ParentalControl : public Engine::Component {
public:
    using Action = std::function<void()>;
    // Draws a whole number from `minInclusive` to `maxInclusive`.
    using RandomRange = std::function<int(int minInclusive, int maxInclusive)>;

    static constexpr const char* drillFormat = "{0}x{1}=";

    Engine::Ref<Engine::Text> drill;
    std::vector<Engine::Ref<Engine::Text>> answersTexts;
    std::vector<Engine::Ref<Engine::Button>> answersButtons;
    Action onRightAnswer;
    Action onWrongAnswer;
    int correctAnswerIndex = 0;

    // Every draw of the gate goes through this; tests replace it with a scripted sequence.
    RandomRange randomRange;

    ParentalControl();

    // Sets up a new task over three frames and shows the gate. A request while the gate is up
    // or still being set up is dropped, so a double tap cannot swap the task under a finger.
    Engine::Routine Init(Action onRightAnswer, Action onWrongAnswer);
    // Hides the gate; `buttonIndex` is the tapped answer's position, -1 for the back key.
    void Hide(int buttonIndex);

    // The backdrop's enabled flag: the gate is up.
    bool IsShown() const;
    // A task is being set up (between the start of Init and the gate showing).
    bool IsSettingUp() const { return settingUp_; }
    Engine::Image* Backdrop() const;
    Engine::GameObject* Panel() const;
    // The task as it reads now ("3x4=") and the label of each answer.
    std::string TaskText() const;
    std::vector<std::string> AnswerLabels() const;

    // Binds every answer button to Hide with its own position (the layout's wiring).
    void BindAnswerButtons();

    void OnDisable() override;

    // "{0}x{1}=" with both factors in place.
    static std::string FormatDrill(int first, int second);

private:
    void ShowTask(int first, int second);
    void FillWrongAnswers(int rightAnswer);
    void SetShown(bool shown);
    void RemoveRuntimeListeners();
    int Draw(int minInclusive, int maxInclusive);

    bool settingUp_ = false;
    // Bumped by Hide, so a set-up that is still running gives up instead of showing the gate.
    int generation_ = 0;
    // Listeners this component added to the answer buttons, as (button index, token).
    std::vector<std::pair<int, Engine::EventToken>> runtimeListeners_;
};

}  // namespace TuvoCore
