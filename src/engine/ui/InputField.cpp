/*
 * Keeps the text of single-line input fields and decides which field is being typed into. One
 * shared focus reference names that field; DeliverText and DeliverKey route to it and do nothing
 * when it is empty. Edits go through SetText, which reports real changes to `display` and the
 * listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Ref.h"
#include "engine/base/StateSlot.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiStates.h"

namespace Engine {
namespace {
StateSlot<Ref<InputField>> slot{"InputField"};

Ref<InputField>& Focus() { return slot.Get(); }

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a character, so the two-byte "é" (C3 A9) counts as one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewInputFocus() { return slot.Fill(); }

InputField::~InputField() {
    if (Focus().get() == this) Focus().reset();
}

void InputField::SetText(const std::string& value) {
    // An unchanged value raises nothing, so a listener that writes the same text back does not
    // loop.
    if (value == text_) return;
    text_ = value;
    Changed();
}

bool InputField::isFocused() const { return Focus().get() == this; }

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    InputField* old = Focus().get();
    if (old == this) return;
    // The old field ends its edit, onEndEdit included, before this one takes the focus.
    if (old) old->DeactivateInputField();
    Focus() = Ref<InputField>(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so listeners already see the field without focus.
    Focus().reset();
    onEndEdit.Raise(text_);
}

InputField* InputField::focused() { return Focus().get(); }

void InputField::Append(const std::string& utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        while (i + len < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + len]))) ++len;
        const std::string ch = utf8.substr(i, len);
        i += len;
        // Line breaks end the edit rather than entering the text (single-line fields).
        if (ch == "\n" || ch == "\r") continue;
        // With a limit of 3, "ab" plus "cde" becomes "abc". Only typing is limited; SetText takes
        // any length.
        if (characterLimit > 0 && CodePoints(next) >= static_cast<size_t>(characterLimit)) break;
        next += ch;
    }
    SetText(next);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the character's first byte: "aé" is three bytes, `end` goes from 2 to 1, and
    // "a" remains.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    SetText(text_.substr(0, end));
}

void InputField::Changed() {
    if (display) display(text_);
    onValueChanged.Raise(text_);
}

void InputField::DeliverText(const std::string& utf8) {
    if (InputField* f = focused()) f->Append(utf8);
}

void InputField::DeliverKey(Key key) {
    InputField* f = focused();
    if (!f) return;
    if (key == Key::Backspace)
        f->Backspace();
    else
        f->DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so onEndEdit is raised here too.
    DeactivateInputField();
}

}  // namespace Engine
