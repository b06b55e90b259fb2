/*
 * Shows the exit question and runs the caller's action on yes. Show stores the action and
 * activates the object; either answer hides it again, and a yes while hidden is ignored, so a
 * double press runs the action once.
 */
#include "windows/ExitDialog.h"

#include "engine/base/Log.h"
#include "localization/LocalizedText.h"

namespace TuvoCore {

namespace {
void ShowSentence(Engine::Text* label, const LocalizedSentence& sentence) {
    if (!label) return;
    // A localized label takes the whole sentence with its font type; a plain one gets just the
    // string.
    if (auto* localized = label->GetComponent<LocalizedText>())
        localized->ChangeText(sentence);
    else
        label->text = sentence.sentence;
}
}  // namespace

void ExitDialog::Show(const Texts& texts, std::function<void()> onYes) {
    onYes_ = std::move(onYes);
    ShowSentence(title.get(), texts.title);
    ShowSentence(message.get(), texts.message);
    ShowSentence(yesText.get(), texts.yes);
    ShowSentence(noText.get(), texts.no);
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

bool ExitDialog::IsShown() const { return gameObject()->activeSelf(); }

void ExitDialog::AnswerYes() {
    if (!IsShown()) return;
    gameObject()->SetActive(false);
    // The action runs from a local, so it may call Show and store a new one without replacing the
    // function being run.
    if (auto action = std::move(onYes_)) action();
}

void ExitDialog::AnswerNo() {
    onYes_ = nullptr;
    gameObject()->SetActive(false);
}

void ExitDialog::BindButtons() {
    Engine::Ref<ExitDialog> self(this);
    if (yesButton)
        yesButton->onClick.Add([self] {
            if (self) self->AnswerYes();
        });
    if (noButton)
        noButton->onClick.Add([self] {
            if (self) self->AnswerNo();
        });
}

}  // namespace TuvoCore
