/*
 * Checks how typed text is shared out: a focused InputField takes it, and otherwise Input offers
 * it to other code for one frame. Input is injected or fed first and takes effect in the next
 * Runtime::Step, after which the tests read the field and Input.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "UiTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

using namespace Engine;

namespace {
class InputFieldTest : public UiTestFixture {
protected:
    void SetUp() override { UiTestFixture::SetUp(); }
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
    // Tap and text go in before the same step, so the field must gain focus before it takes the
    // text. The accented letter is two bytes but one code point, so the limit of four keeps
    // "h\xC3\xA9ll", which is five bytes.
    Input::InjectText("h\xC3\xA9llo");  // five code points, limit four
    Runtime::Step();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    // Three backspaces take four characters down to one; the accented letter must go as a whole,
    // not byte by byte.
    Input::InjectBackspace();
    Input::InjectBackspace();
    Input::InjectBackspace();
    Runtime::Step();
    EXPECT_EQ(field->text(), "h");
    EXPECT_EQ(shown, "h");
    // The field spans 300 to 700 by 460 to 540, so (50, 50) is outside it.
    Input::InjectPointerDown(0, {50, 50});  // a press elsewhere ends the edit
    Runtime::Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "h");
}

// Typing from the keyboard's events with no field focused is the frame's typed text, for
// whatever listens to keys (the parental gate's pad); a focused field takes it all.
TEST_F(InputFieldTest, KeyboardTypingWithoutAFocusedFieldIsTheFramesTypedText) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "42");
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_KP_ENTER;
    for (const SDL_Event& e : {text, backspace, enter}) Input::FeedEvent(e);
    Runtime::Step();
    EXPECT_EQ(Input::TypedText(), "42");
    EXPECT_TRUE(Input::BackspaceDown());
    EXPECT_TRUE(Input::SubmitDown());
    // A step without new events must clear all three.
    Runtime::Step();
    EXPECT_EQ(Input::TypedText(), "") << "typed text lasts one frame";
    EXPECT_FALSE(Input::BackspaceDown());
    EXPECT_FALSE(Input::SubmitDown());

    RectTransform* t = Box("field", canvasObject, {400, 80}, {500, 500}, {0, 0});
    auto* field = t->gameObject()->AddComponent<InputField>();
    // This field has no Image and is not tapped; it is given the focus directly.
    field->ActivateInputField();
    // "42" less one backspace leaves "4", and Input must show neither event, or a key listener
    // would react to the same typing.
    for (const SDL_Event& e : {text, backspace}) Input::FeedEvent(e);
    Runtime::Step();
    EXPECT_EQ(field->text(), "4");
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_FALSE(Input::BackspaceDown());
}
