/*
 * Asks a multiplication and runs one of two callbacks depending on the typed answer. Init stores
 * the callbacks, draws two factors on separate frames and hands them to ShowTask, which sets the
 * product, the texts and the visible state. Pad buttons and keyboard input meet in TypeDigit,
 * DeleteDigit and Submit, which act while the gate is shown. Submit and Hide both take the gate
 * down through Close, whose generation_ bump also cancels an Init that is still waiting.
 */
#include "windows/ParentalControl.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
constexpr int kFactorMin = 2;
constexpr int kFactorMax = 5;
// Shown in the answer box before anything is typed.
constexpr const char* kNothingTyped = "?";

int DefaultRandomRange(int minInclusive, int maxInclusive) { return Engine::Random::Range(minInclusive, maxInclusive); }

// Fills the first occurrence of the slot; a text without it stays as it is.
void PutSlot(std::string& text, const std::string& slot, const std::string& value) {
    const auto at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), value);
}

// Without a manager the key itself is returned, so the gate still has something to show.
std::string Sentence(const std::string& key) {
    const LocalizationManager* manager = LocalizationManager::instance().get();
    return manager ? manager->GetLocalizedSentence(key).sentence : key;
}
}  // namespace

ParentalControl::ParentalControl() : randomRange(DefaultRandomRange) {}

std::string ParentalControl::FormatDrill(int first, int second) {
    std::string text = kDrillFormat;
    PutSlot(text, "{0}", std::to_string(first));
    PutSlot(text, "{1}", std::to_string(second));
    return text;
}

std::string ParentalControl::DrillInWords(int first, int second) {
    std::string text = Sentence(kWordsKey);
    // Slots are found by name, so a language may put {1} ahead of {0}. Factors 3 and 4 look up
    // parental_gate_factor_3 and parental_gate_factor_4.
    PutSlot(text, "{0}", Sentence(kFactorKeyPrefix + std::to_string(first)));
    PutSlot(text, "{1}", Sentence(kFactorKeyPrefix + std::to_string(second)));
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

std::string ParentalControl::TaskWords() const { return drillWords ? drillWords->text : std::string(); }

std::vector<Engine::Button*> ParentalControl::KeysFor(int answer) const {
    std::vector<Engine::Button*> keys;
    // For 12 this gives key 1, key 2, then submit. An unassigned key goes in as a null pointer.
    for (char c : std::to_string(answer))
        if (c >= '0' && c <= '9') keys.push_back(digitButtons[static_cast<size_t>(c - '0')].get());
    keys.push_back(submitButton.get());
    return keys;
}

void ParentalControl::BindKeys() {
    // The handlers hold a Ref and test it, so a tap after the gate is gone does nothing.
    Engine::Ref<ParentalControl> self(this);
    for (int digit = 0; digit < static_cast<int>(digitButtons.size()); ++digit) {
        if (!digitButtons[static_cast<size_t>(digit)]) continue;
        digitButtons[static_cast<size_t>(digit)]->onClick.Add([self, digit] {
            if (self) self->TypeDigit(digit);
        });
    }
    if (deleteButton)
        deleteButton->onClick.Add([self] {
            if (self) self->DeleteDigit();
        });
    if (submitButton)
        submitButton->onClick.Add([self] {
            if (self) self->Submit();
        });
}

Engine::Routine ParentalControl::Init(Action right, Action wrong) {
    if (settingUp_ || IsShown()) {
        Engine::Log::Info("The parental gate is already open; the new request is dropped.", gameObject());
        co_return;
    }
    if (!submitButton) {
        Engine::Log::Error("The parental gate has no number pad to show.", gameObject());
        co_return;
    }
    settingUp_ = true;
    // Remembered across the waits: if this is 4 and Close raises generation_ to 5, the routine
    // must stop.
    const int generation = generation_;
    onRightAnswer = std::move(right);
    onWrongAnswer = std::move(wrong);
    co_await Engine::NextFrame{};
    // settingUp_ is left alone here, because Close has already cleared it and a newer Init may
    // have set it again.
    if (generation != generation_) co_return;
    const int first = Draw(kFactorMin, kFactorMax);
    co_await Engine::NextFrame{};
    if (generation != generation_) co_return;
    const int second = Draw(kFactorMin, kFactorMax);
    ShowTask(first, second);
    settingUp_ = false;
}

void ParentalControl::ShowTask(int first, int second) {
    rightAnswer_ = first * second;
    if (drill) drill->text = FormatDrill(first, second);
    if (drillWords) LocalizedText::ShowInCurrentLanguage(drillWords.get(), DrillInWords(first, second));
    typed_.clear();
    ShowTyped();
    SetShown(true);
}

void ParentalControl::ShowTyped() {
    if (answerText) answerText->text = typed_.empty() ? kNothingTyped : typed_;
}

void ParentalControl::TypeDigit(int digit) {
    if (!IsShown() || digit < 0 || digit > 9 || typed_.size() >= kMaxDigits) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
}

void ParentalControl::DeleteDigit() {
    if (!IsShown() || typed_.empty()) return;
    typed_.pop_back();
    ShowTyped();
}

void ParentalControl::Submit() {
    if (!IsShown() || typed_.empty()) return;
    // Compared as text, so a leading zero counts as wrong: for 2x2, "4" passes and "04" is
    // refused.
    const bool right = typed_ == std::to_string(rightAnswer_);
    if (!right) {
        Refuse();
        return;
    }
    // Taken out first: the action may open the gate again for another request.
    Action action = std::move(onRightAnswer);
    onRightAnswer = nullptr;
    // Init drops a request while the gate is up, so it must come down before the action runs.
    Close();
    if (action) action();
}

void ParentalControl::SetShown(bool shown) {
    // IsShown reads this enabled flag, so backdrop and panel have to switch together.
    if (auto* backdrop = Backdrop()) backdrop->SetEnabled(shown);
    if (auto* panel = Panel()) panel->SetActive(shown);
}

bool ParentalControl::Close() {
    // A set-up in progress counts too, so Hide can cancel a gate that is not visible yet.
    if (!IsShown() && !settingUp_) return false;
    ++generation_;
    settingUp_ = false;
    typed_.clear();
    SetShown(false);
    return true;
}

void ParentalControl::Refuse() {
    // Nothing to hide: a stray second call must not count as another wrong answer.
    if (!Close()) return;
    if (onWrongAnswer) onWrongAnswer();
    if (WindowManager::instance()) WindowManager::instance()->PlayHideSound();
}

void ParentalControl::Hide() { Refuse(); }

void ParentalControl::Update() {
    if (!IsShown()) return;
    // Digits go in before backspace and return are looked at, so 1, 2 and return arriving in one
    // frame submit 12.
    for (char c : Engine::Input::TypedText())
        if (c >= '0' && c <= '9') TypeDigit(c - '0');
    if (Engine::Input::BackspaceDown()) DeleteDigit();
    if (Engine::Input::SubmitDown()) Submit();
}

void ParentalControl::OnDisable() {
    // Routines end with the object; a set-up cut short must not block the next one.
    settingUp_ = false;
}

}  // namespace TuvoCore
