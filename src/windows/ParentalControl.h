#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

// The gate in front of everything meant for parents: a small multiplication, asked in digits
// and in words, whose answer is typed on a number pad (or the keyboard) and then confirmed.
// A random tap lands on one of twelve keys, so a guessing child rarely types the product and
// confirms it. The object carries the full-screen backdrop (its enabled flag says whether the
// gate is up) and its first child is the panel. It lives on the window manager's canvas and is
// only ever shown and hidden in place.
class ParentalControl : public Engine::Component {
public:
    using Action = std::function<void()>;
    // Draws a whole number from `minInclusive` to `maxInclusive`.
    using RandomRange = std::function<int(int minInclusive, int maxInclusive)>;

    static constexpr const char* kDrillFormat = "{0}x{1}=";
    // Answers run from 4 to 25: two digits hold every one of them.
    static constexpr size_t kMaxDigits = 2;
    // The text keys of the task in words: "{0} times {1}" and the factors' names.
    static constexpr const char* kWordsKey = "parental_gate_words";
    static constexpr const char* kFactorKeyPrefix = "parental_gate_factor_";

    Engine::Ref<Engine::Text> drill;
    // The task in the current language's words ("three times four").
    Engine::Ref<Engine::Text> drillWords;
    // What has been typed so far.
    Engine::Ref<Engine::Text> answerText;
    // Key N types the digit N.
    std::array<Engine::Ref<Engine::Button>, 10> digitButtons;
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Button> submitButton;
    Action onRightAnswer;
    Action onWrongAnswer;

    // Every draw of the gate goes through this; tests replace it with a scripted sequence.
    RandomRange randomRange;

    ParentalControl();

    // Sets up a new task over three frames and shows the gate. A request while the gate is up
    // or still being set up is dropped, so a double tap cannot swap the task under a finger.
    Engine::Routine Init(Action onRightAnswer, Action onWrongAnswer);
    // Hides the gate as a wrong answer does (the back key).
    void Hide();

    // A key of the pad: adds a digit (a third one is ignored), takes the last one back, or
    // answers with what was typed (nothing typed: nothing happens).
    void TypeDigit(int digit);
    void DeleteDigit();
    void Submit();

    // The backdrop's enabled flag: the gate is up.
    bool IsShown() const;
    // A task is being set up (between the start of Init and the gate showing).
    bool IsSettingUp() const { return settingUp_; }
    Engine::Image* Backdrop() const;
    Engine::GameObject* Panel() const;
    // The task as it reads now ("3x4="), in words, and what has been typed ("" for nothing).
    std::string TaskText() const;
    std::string TaskWords() const;
    const std::string& Typed() const { return typed_; }
    // The product asked for now.
    int RightAnswer() const { return rightAnswer_; }
    // The keys a finger taps to enter `answer` and confirm it: the digits, then the submit key.
    std::vector<Engine::Button*> KeysFor(int answer) const;

    // Binds every key to its action (the layout's wiring).
    void BindKeys();

    // Digits, backspace and return typed on a keyboard work as the pad's keys.
    void Update() override;
    void OnDisable() override;

    // "{0}x{1}=" with both factors in place.
    static std::string FormatDrill(int first, int second);
    // The task in the current language's words, from the localization files.
    static std::string DrillInWords(int first, int second);

private:
    void ShowTask(int first, int second);
    void ShowTyped();
    void SetShown(bool shown);
    // Takes the gate down; true when it was up (or being set up).
    bool Close();
    void Refuse();
    int Draw(int minInclusive, int maxInclusive);

    bool settingUp_ = false;
    // Bumped by Close, so a set-up that is still running gives up instead of showing the gate.
    int generation_ = 0;
    int rightAnswer_ = 0;
    std::string typed_;
};

}  // namespace TuvoCore
