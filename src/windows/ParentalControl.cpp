/*
 * Asks a multiplication question and runs one of two actions by the answer picked. Init stores the
 * actions, picks the right button and draws the two factors over two frames; ShowTask then fills
 * the labels, adds the right action to its button and shows the gate. The buttons must have been
 * bound by BindAnswerButtons, since their clicks reach Hide that way, and Hide closes the gate and
 * runs the wrong action for any other button. settingUp_ keeps a second request out, and
 * generation_ stops a set-up that Hide has overtaken.
 */
#include "windows/ParentalControl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
// Factors from 2 to 5 give right answers from 4 to 25, so the wrong answers are drawn from a range
// that spans them all.
constexpr int kFactorMin = 2;
constexpr int kFactorMax = 5;
constexpr int kWrongAnswerMin = 1;
constexpr int kWrongAnswerMax = 25;

int DefaultRandomRange(int minInclusive, int maxInclusive) { return Engine::Random::Range(minInclusive, maxInclusive); }
}  // namespace

ParentalControl::ParentalControl() : randomRange(DefaultRandomRange) {}

std::string ParentalControl::FormatDrill(int first, int second) {
    std::string text = drillFormat;
    // Replaces the first occurrence only, and a format without the slot stays as it is. "{0} x
    // {1}" with 3 and 4 becomes "3 x 4".
    auto put = [&text](const std::string& slot, int value) {
        auto at = text.find(slot);
        if (at != std::string::npos) text.replace(at, slot.size(), std::to_string(value));
    };
    put("{0}", first);
    put("{1}", second);
    return text;
}

int ParentalControl::Draw(int minInclusive, int maxInclusive) {
    return randomRange ? randomRange(minInclusive, maxInclusive) : DefaultRandomRange(minInclusive, maxInclusive);
}

Engine::Image* ParentalControl::Backdrop() const { return GetComponent<Engine::Image>(); }

Engine::GameObject* ParentalControl::Panel() const {
    return gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
}

bool ParentalControl::IsShown() const {
    auto* backdrop = Backdrop();
    return backdrop && backdrop->enabled();
}

std::string ParentalControl::TaskText() const { return drill ? drill->text : std::string(); }

std::vector<std::string> ParentalControl::AnswerLabels() const {
    std::vector<std::string> labels;
    for (const auto& label : answersTexts) labels.push_back(label ? label->text : std::string());
    return labels;
}

void ParentalControl::BindAnswerButtons() {
    Engine::Ref<ParentalControl> self(this);
    for (int i = 0; i < static_cast<int>(answersButtons.size()); ++i) {
        if (!answersButtons[i]) continue;
        answersButtons[i]->onClick.Add([self, i] {
            if (self) self->Hide(i);
        });
    }
}

Engine::Routine ParentalControl::Init(Action right, Action wrong) {
    // IsShown turns true only at the end of the set-up, so settingUp_ has to cover the frames
    // before that.
    if (settingUp_ || IsShown()) {
        Engine::Log::Info("The parental gate is already open; the new request is dropped.", gameObject());
        co_return;
    }
    if (answersButtons.empty() || answersButtons.size() != answersTexts.size()) {
        Engine::Log::Error("The parental gate has no answer buttons to show.", gameObject());
        co_return;
    }
    settingUp_ = true;
    // Hide raises generation_, so a difference after a wait means this set-up was cancelled.
    const int generation = generation_;
    onRightAnswer = std::move(right);
    onWrongAnswer = std::move(wrong);
    const int last = static_cast<int>(answersButtons.size()) - 1;
    // The clamp keeps the index valid whatever a replaced randomRange returns: with three buttons,
    // a draw of 3 becomes 2.
    correctAnswerIndex = std::clamp(Draw(0, last), 0, last);
    co_await Engine::NextFrame{};
    // Leaves settingUp_ alone, because Hide has cleared it already and a newer Init may have set
    // it again.
    if (generation != generation_) co_return;
    const int first = Draw(kFactorMin, kFactorMax);
    co_await Engine::NextFrame{};
    if (generation != generation_) co_return;
    const int second = Draw(kFactorMin, kFactorMax);
    ShowTask(first, second);
    settingUp_ = false;
}

void ParentalControl::ShowTask(int first, int second) {
    if (drill) drill->text = FormatDrill(first, second);
    const int rightAnswer = first * second;
    auto& rightButton = answersButtons[correctAnswerIndex];
    // The token is kept with its button's index so that Hide can remove this listener; left in
    // place, it would run an old action at a later question.
    if (onRightAnswer && rightButton)
        runtimeListeners_.emplace_back(correctAnswerIndex, rightButton->onClick.Add(onRightAnswer));
    if (answersTexts[correctAnswerIndex]) answersTexts[correctAnswerIndex]->text = std::to_string(rightAnswer);
    FillWrongAnswers(rightAnswer);
    SetShown(true);
}

void ParentalControl::FillWrongAnswers(int rightAnswer) {
    std::vector<int> placed;
    for (int i = 0; i < static_cast<int>(answersTexts.size()); ++i) {
        if (i == correctAnswerIndex) continue;
        int v = Draw(kWrongAnswerMin, kWrongAnswerMax);
        // A taken number is raised by one until it is free, so no two answers match. With 12 right
        // and 13 placed, a draw of 12 ends at 14; the result may pass the drawing range, as 25
        // does when 25 is right.
        auto taken = [&](int n) {
            if (n == rightAnswer) return true;
            for (int p : placed)
                if (p == n) return true;
            return false;
        };
        while (taken(v)) ++v;
        placed.push_back(v);
        if (answersTexts[i]) answersTexts[i]->text = std::to_string(v);
    }
}

void ParentalControl::SetShown(bool shown) {
    // Only the image and the first child are switched, not the gate's own object; IsShown reads
    // the image's state back.
    if (auto* backdrop = Backdrop()) backdrop->SetEnabled(shown);
    if (auto* panel = Panel()) panel->SetActive(shown);
}

void ParentalControl::RemoveRuntimeListeners() {
    // Only the listener of the right answer is ever added at run time, so removing ours covers
    // both rules: the right-answer action, or every run-time listener when there was none.
    for (const auto& [index, token] : runtimeListeners_) {
        if (index >= 0 && index < static_cast<int>(answersButtons.size()) && answersButtons[index])
            answersButtons[index]->onClick.Remove(token);
    }
    runtimeListeners_.clear();
}

void ParentalControl::Hide(int buttonIndex) {
    // Nothing to hide: a stray second call must not count as another wrong answer.
    if (!IsShown() && !settingUp_) return;
    RemoveRuntimeListeners();
    // Makes an Init that is still waiting for its next frame give up instead of showing the gate
    // after this.
    ++generation_;
    settingUp_ = false;
    SetShown(false);
    // The click that named the right answer runs the right-answer action itself: its listener
    // list was fixed before this removal.
    if (buttonIndex == correctAnswerIndex) return;
    if (onWrongAnswer) onWrongAnswer();
    if (WindowManager::instance) WindowManager::instance->PlayHideSound();
}

void ParentalControl::OnDisable() {
    // Routines end with the object; a set-up cut short must not block the next one.
    settingUp_ = false;
}

}  // namespace TuvoCore
