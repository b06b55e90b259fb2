#pragma once
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Text entry. A tap focuses the field; typed text (SDL text input, delivered by the input
// system) goes to the focused field; backspace removes the last character, return ends the
// edit. The field keeps the text itself and hands every change to `display`, which the
// text-drawing side connects.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class Key { Backspace, Submit, Cancel };

    ~InputField() override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::function<void(const std::string&)> display;
    // Characters (code points) at most; 0 = no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    bool isFocused() const;

    void ActivateInputField();
    void DeactivateInputField();

    // The field that receives typed text now, or none.
    static InputField* focused();
    // Typed text and editing keys, from the input system.
    static void DeliverText(const std::string& utf8);
    static void DeliverKey(Key key);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Append(const std::string& utf8);
    void Backspace();
    void Changed();
    std::string text_;
};

}  // namespace Engine
