/*
 * Sends a tap, typed text and backspaces to a text field and checks focus, the character limit and
 * the two callbacks. Injected events are queued first and checked only after Runtime::Step has run
 * a frame.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

using namespace Engine;

namespace {
class InputFieldTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        // Input is static, so events left over from another test would otherwise reach this one.
        Input::Reset();
    }
};
}  // namespace

TEST_F(InputFieldTest, ATapFocusesTheFieldAndTypedTextReachesIt) {
    RectTransform* t = Box("field", canvasObject, {400, 80}, {500, 500}, {0, 0});
    t->gameObject()->AddComponent<Image>();
    auto* field = t->gameObject()->AddComponent<InputField>();
    field->characterLimit = 4;
    std::string shown;
    field->display = [&](const std::string& s) { shown = s; };
    std::string ended;
    field->onEndEdit.Add([&](const std::string& s) { ended = s; });
    Input::InjectText("ignored");  // nothing focused yet
    Input::InjectPointerDown(0, {500, 500});
    Input::InjectPointerUp(0, {500, 500});
    // The é is one code point in two bytes, so a limit of 4 keeps h, é, l, l, which is five bytes.
    Input::InjectText("h\xC3\xA9llo");  // five code points, limit four
    Runtime::Step();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    // Each backspace takes a whole code point: l, l, then both bytes of é, leaving h.
    Input::InjectBackspace();
    Input::InjectBackspace();
    Input::InjectBackspace();
    Runtime::Step();
    EXPECT_EQ(field->text(), "h");
    EXPECT_EQ(shown, "h");
    Input::InjectPointerDown(0, {50, 50});  // a press elsewhere ends the edit
    Runtime::Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "h");
}
