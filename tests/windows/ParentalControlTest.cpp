/*
 * Exercises the multiplication gate that stands in front of guarded actions, on a popup layer
 * without the rest of the game. A typical test calls Boot first, because gate() is reached through
 * the window manager that Boot creates, then fixes the gate's random draws, requests the gate and
 * steps two frames until it shows. Answers go in as injected taps, text or keys, which are handled
 * when a frame is stepped. The outcome is read from the gate's state, from counters raised by the
 * actions, and from the clip names the fixture records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "windows/PopupLayerFixture.h"

using TuvoCore::ParentalControl;

namespace {
// Hands out the given numbers in order, then fails the test if asked for more.
ParentalControl::RandomRange Script(std::vector<int> values) {
    // The queue is shared, so copies of the returned callable draw from one sequence, and it
    // outlives this function. It also lets the lambda pop numbers without being mutable.
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [queue](int lo, int hi) {
        // front() on an empty deque is undefined, so this case leaves early. ADD_FAILURE does not
        // stop the test, and returning lo lets it go on with a number that is in range.
        if (queue->empty()) {
            ADD_FAILURE() << "the gate drew more numbers than scripted";
            return lo;
        }
        int v = queue->front();
        queue->pop_front();
        // Both bounds are inclusive. A scripted number outside the range the gate asks for fails
        // the test instead of producing a task the gate could not draw itself.
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}
}  // namespace

struct DrillCase {
    int first, second;
    const char* text;
};

// Needs no Boot: FormatDrill is called on the class, without a gate.
class DrillText : public ::testing::TestWithParam<DrillCase> {};

TEST_P(DrillText, FactorsThenTheLetterXThenEquals) {
    EXPECT_EQ(ParentalControl::FormatDrill(GetParam().first, GetParam().second), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Tasks, DrillText,
                         ::testing::Values(DrillCase{3, 4, "3x4="}, DrillCase{2, 2, "2x2="}, DrillCase{5, 5, "5x5="},
                                           DrillCase{5, 2, "5x2="}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters and digits, which
                             // "3x4" satisfies; listing the same pair twice would clash.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// A whole task from scripted draws: both factors, the product asked for, nothing typed yet.
struct TaskCase {
    // In draw order: the first number becomes the left factor. The 5 and 2 row pins this, since
    // swapped draws would read "2x5=" with the same product.
    int first, second;
    const char* task;
};

class ScriptedTask : public PopupLayerTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(ScriptedTask, AsksTheProductOfTheDrawnFactors) {
    Boot();
    // Exactly two numbers per task, so a third draw would fail the test.
    gate()->randomRange = Script({GetParam().first, GetParam().second});
    manager()->OpenParentalControlWithAction([] {});
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    EXPECT_EQ(gate()->TaskText(), GetParam().task);
    EXPECT_EQ(gate()->RightAnswer(), GetParam().first * GetParam().second);
    EXPECT_EQ(gate()->Typed(), "");
    // The box shows a question mark as long as Typed() is empty.
    EXPECT_EQ(gate()->answerText->text, "?");
}

INSTANTIATE_TEST_SUITE_P(Draws, ScriptedTask,
                         ::testing::Values(TaskCase{3, 4, "3x4="}, TaskCase{5, 5, "5x5="}, TaskCase{2, 2, "2x2="},
                                           TaskCase{5, 2, "5x2="}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(PopupLayerTest, EveryTaskMultipliesTwoFactorsFromTwoToFive) {
    Boot();
    std::mt19937 engine(20261222);
    // Captures the local generator by reference, so the gate may draw from it only while this test
    // body runs.
    gate()->randomRange = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    std::set<std::string> tasks;
    for (int round = 0; round < 120; ++round) {
        manager()->OpenParentalControlWithAction([] {});
        Frames(2);
        ASSERT_TRUE(gate()->IsShown());
        const std::string task = gate()->TaskText();
        // Reads the factors out of the text: in "3x4=" characters 0 and 2 give 3 and 4, so 12 is
        // expected. This works only while both factors have one digit.
        EXPECT_EQ(gate()->RightAnswer(), (task[0] - '0') * (task[2] - '0')) << task;
        tasks.insert(task);
        // A request made while the gate is up is dropped, so without this the next round would
        // read the same task again.
        gate()->Hide();
    }
    // Four values for each factor give 4 * 4 = 16 texts, with 3x4 and 4x3 counted apart. 120 even
    // draws miss at least one of them in under one percent of seeds, and the fixed seed keeps the
    // outcome repeatable with a given standard library.
    EXPECT_EQ(tasks.size(), 16u);
}

TEST_F(PopupLayerTest, TheGateComesUpOnTheThirdFrameOfItsSetUp) {
    Boot();
    manager()->OpenParentalControlWithAction([] {});
    // The sound belongs to the request, before anything is visible. Boot has emptied the list, so
    // this must be its only entry.
    EXPECT_EQ(sounds, std::vector<std::string>{"gate_popup"});
    EXPECT_FALSE(gate()->IsShown());
    Frames(1);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_FALSE(gate()->Panel()->activeSelf());
    Frames(1);
    EXPECT_TRUE(gate()->IsShown());
    EXPECT_TRUE(gate()->Panel()->activeSelf());
}

// How the gate is answered (the task is 3x4), one row each: the steps, a frame each, and what
// must follow. A step is a key of the pad ("0" to "9", "del", "ok"), two taps on a key in one
// frame ("ok ok"), text typed on the keyboard ("type:12"), "backspace", "return" or "back".
struct AnswerCase {
    // Becomes the test's name, so it must be unique and hold letters and digits only.
    const char* title;
    std::vector<std::string> steps;
    int guardedRuns;
    // How often "gate_hide" is played: once for a wrong answer or the back key, not at all for a
    // right answer.
    int hideSounds;
    bool stillUp;
};

class Answering : public PopupLayerTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    // Names other than "del" and "ok" must be digits, as std::stoi throws on anything else; the
    // digit is also the index of its button.
    Engine::Button* Key(const std::string& name) const {
        if (name == "del") return gate()->deleteButton.get();
        if (name == "ok") return gate()->submitButton.get();
        return gate()->digitButtons[static_cast<size_t>(std::stoi(name))].get();
    }
    void Do(const std::string& step) {
        // rfind with position 0 tests for a prefix only, and substr(5) drops the five characters
        // of "type:".
        if (step.rfind("type:", 0) == 0)
            Engine::Input::InjectText(step.substr(5));
        else if (step == "backspace")
            Engine::Input::InjectBackspace();
        else if (step == "return")
            Engine::Input::InjectSubmit();
        else if (step == "back")
            Engine::Input::InjectBackKey();
        else if (step == "ok ok") {
            // Both taps are queued before the single frame below, so the second arrives with no
            // frame between them in which the gate could go away.
            Tap(Centre(Key("ok")));
            Tap(Centre(Key("ok")));
        } else
            Tap(Centre(Key(step)));
        Frames(1);
    }
};

TEST_P(Answering, OnlyTheRightAnswerRunsTheGuardedActionAndOnlyOnce) {
    Boot();
    // The right answer is 12 in all rows below.
    gate()->randomRange = Script({3, 4});
    RaiseGate();
    Frames(1);
    sounds.clear();
    for (const std::string& step : GetParam().steps) Do(step);
    EXPECT_EQ(gate()->IsShown(), GetParam().stillUp);
    if (!GetParam().stillUp) {
        // Anything more on the now empty spots must change nothing.
        for (const char* key : {"1", "2", "ok", "del"}) Tap(Centre(Key(key)));
        // This is the right answer once more: a gate that still listened would run the action
        // again, and the "Right" row would count 2 instead of 1.
        Engine::Input::InjectText("12");
        Engine::Input::InjectSubmit();
        Frames(2);
        EXPECT_FALSE(gate()->Panel()->activeSelf());
    }
    EXPECT_EQ(guardedRuns, GetParam().guardedRuns);
    EXPECT_EQ(Count("gate_hide"), GetParam().hideSounds);
}

// Several rows prove their point through the product 12. In "AThirdDigitIsIgnored" a kept 7 would
// make 127, a wrong answer with a hide sound. In "KeyboardLettersTypeNothing" the texts "1x" and
// "a2" must leave exactly "12".
INSTANTIATE_TEST_SUITE_P(
    Keys, Answering,
    ::testing::Values(AnswerCase{"Right", {"1", "2", "ok"}, 1, 0, false},
                      AnswerCase{"Wrong", {"1", "3", "ok"}, 0, 1, false},
                      AnswerCase{"OneDigitShort", {"1", "ok"}, 0, 1, false},
                      AnswerCase{"BackKey", {"1", "2", "back"}, 0, 1, false},
                      AnswerCase{"WrongDigitTakenBack", {"1", "3", "del", "2", "ok"}, 1, 0, false},
                      AnswerCase{"DeleteWithNothingTyped", {"del", "del", "1", "2", "ok"}, 1, 0, false},
                      AnswerCase{"AThirdDigitIsIgnored", {"1", "2", "7", "ok"}, 1, 0, false},
                      AnswerCase{"NothingTypedIsNoAnswer", {"ok"}, 0, 0, true},
                      AnswerCase{"DoubleTapOnTheAnswerKey", {"1", "2", "ok ok"}, 1, 0, false},
                      AnswerCase{"TypedOnTheKeyboard", {"type:12", "return"}, 1, 0, false},
                      AnswerCase{"KeyboardBackspace", {"type:13", "backspace", "type:2", "return"}, 1, 0, false},
                      AnswerCase{"KeyboardLettersTypeNothing", {"type:1x", "type:a2", "return"}, 1, 0, false},
                      AnswerCase{"KeyboardWrong", {"type:21", "return"}, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(PopupLayerTest, TheAnswerBoxShowsWhatIsTyped) {
    Boot();
    gate()->randomRange = Script({3, 4});
    RaiseGate();
    // Covers the limit of two digits, where the 5 after "10" is dropped, and deleting down to
    // nothing, which brings the question mark back.
    const std::vector<std::pair<Engine::Button*, const char*>> steps = {{gate()->digitButtons[1].get(), "1"},
                                                                        {gate()->digitButtons[0].get(), "10"},
                                                                        {gate()->digitButtons[5].get(), "10"},
                                                                        {gate()->deleteButton.get(), "1"},
                                                                        {gate()->deleteButton.get(), "?"}};
    for (const auto& [key, shown] : steps) {
        Tap(Centre(key));
        Frames(1);
        EXPECT_EQ(gate()->answerText->text, shown);
    }
}

TEST_F(PopupLayerTest, TypingWhileAnInputFieldHasTheFocusLeavesTheGateAlone) {
    Boot();
    gate()->randomRange = Script({3, 4});
    RaiseGate();
    auto* field = Engine::GameObject::Create("Field", canvas())->AddComponent<Engine::InputField>();
    field->ActivateInputField();
    // Typed into the gate, this text and the submit would pass it. The gate staying up with
    // nothing typed shows that the focused field took both.
    Engine::Input::InjectText("12");
    Engine::Input::InjectSubmit();
    Frames(1);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(gate()->Typed(), "");
    EXPECT_TRUE(gate()->IsShown());
}

TEST_F(PopupLayerTest, TapsDuringTheSetUpFramesTypeNothing) {
    Boot();
    gate()->randomRange = Script({3, 4});
    // Requested directly because RaiseGate steps the two set-up frames itself, and the taps have
    // to land within them.
    manager()->OpenParentalControlWithAction([this] { ++guardedRuns; });
    // Only queues the taps; the Frames(1) after each call delivers them. The submit key is
    // included so that a gate listening too early would show up as a hide sound or a typed digit.
    const auto tapAll = [this] {
        for (const auto& key : gate()->digitButtons) Tap(Centre(key.get()));
        Tap(Centre(gate()->submitButton.get()));
    };
    tapAll();
    Engine::Input::InjectText("12");
    Frames(1);
    tapAll();
    Frames(1);
    EXPECT_TRUE(gate()->IsShown());
    EXPECT_EQ(gate()->Typed(), "");
    EXPECT_EQ(guardedRuns, 0);
    EXPECT_EQ(Count("gate_hide"), 0);
}

TEST_F(PopupLayerTest, ASecondRequestWhileTheGateIsBeingSetUpOrUpIsDropped) {
    Boot();
    int secondRuns = 0;
    // Only one task is scripted, so a dropped request that still drew numbers would fail here too.
    gate()->randomRange = Script({3, 4});
    manager()->OpenParentalControlWithAction([this] { ++guardedRuns; });
    Frames(1);
    manager()->OpenParentalControlWithAction([&] { ++secondRuns; });  // a double tap on the parents' button
    Frames(1);
    ASSERT_TRUE(gate()->IsShown());
    manager()->OpenParentalControlWithAction([&] { ++secondRuns; });
    // Set-up takes two frames, so three are enough for a wrongly accepted request to replace the
    // task.
    Frames(3);
    EXPECT_EQ(gate()->TaskText(), "3x4=");
    TypeOnPad(12);
    EXPECT_EQ(guardedRuns, 1);
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(PopupLayerTest, ARightAnswerAfterAWrongOneRunsOnlyTheNewAction) {
    Boot();
    int firstRuns = 0;
    // The first gate asks 2x2 = 4, the second 3x3 = 9. The 4 typed later is therefore wrong for
    // the second gate, and neither action may run.
    gate()->randomRange = Script({2, 2, /* second task */ 3, 3});
    manager()->OpenParentalControlWithAction([&] { ++firstRuns; });
    Frames(2);
    TypeOnPad(5);
    EXPECT_EQ(Count("gate_hide"), 1);
    RaiseGate();
    EXPECT_EQ(gate()->Typed(), "") << "the new task starts with nothing typed";
    TypeOnPad(4);  // the first task's answer
    EXPECT_EQ(Count("gate_hide"), 2);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(guardedRuns, 0);
}

TEST_F(PopupLayerTest, TheRightAnswerMayOpenTheGateAgainForTheNextRequest) {
    Boot();
    gate()->randomRange = Script({2, 3, 4, 5});
    // The action itself asks for the gate, so the gate must already count as down when the action
    // runs; otherwise this inner request would be dropped like any made while it is up.
    manager()->OpenParentalControlWithAction([this] { manager()->OpenParentalControlWithAction([] {}); });
    Frames(2);
    // Answers 2x3. The frame that handles the submit key also makes the inner request, and the two
    // frames after it complete that set-up.
    TypeOnPad(6);
    Frames(2);
    EXPECT_TRUE(gate()->IsShown());
    EXPECT_EQ(gate()->TaskText(), "4x5=");
}

TEST_F(PopupLayerTest, TheGateWindowOpeningRunsOpenWindowOnTheRightAnswer) {
    Boot();
    AddWindows({"ForParents"});
    manager()->OpenWindowWithParentalControl("ForParents");
    Frames(2);
    // Asking for the window must not open it yet; the single "window_open" counted at the end
    // confirms it opened once, after the answer.
    EXPECT_EQ(OpenChild("ForParents"), nullptr);
    TypeOnPad(gate()->RightAnswer());
    EXPECT_NE(OpenChild("ForParents"), nullptr);
    EXPECT_EQ(Count("window_open"), 1);
}

TEST_F(PopupLayerTest, AWrongAnswerRunsTheWrongAnswerActionOnce) {
    Boot();
    int wrongRuns = 0, rightRuns = 0;
    // Init is started directly because the manager's call takes only a right-answer action, while
    // this test needs the second one, for a wrong answer.
    gate()->StartCoroutine(gate()->Init([&] { ++rightRuns; }, [&] { ++wrongRuns; }));
    Frames(2);
    // One digit is enough and can never be right by chance: a product of 12 gives 13 and types 3,
    // and a product of 9 gives 10 and types 0.
    gate()->TypeDigit(WrongAnswer() % 10);
    gate()->Submit();
    gate()->Submit();  // a stray second call finds nothing to hide
    // Hiding a gate that is already down must neither run the wrong-answer action again nor repeat
    // the sound.
    gate()->Hide();
    EXPECT_EQ(wrongRuns, 1);
    EXPECT_EQ(rightRuns, 0);
    EXPECT_EQ(Count("gate_hide"), 1);
}

TEST_F(PopupLayerTest, AGateWithoutRightActionClosesQuietlyOnTheRightAnswer) {
    Boot();
    // With no action there is nothing to call, but the right answer must still take the gate down,
    // and without the hide sound.
    manager()->OpenParentalControlWithAction(nullptr);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    TypeOnPad(gate()->RightAnswer());
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_EQ(Count("gate_hide"), 0);
}

// A mouse taps a key and stays where it let go; it moves on to rest on another key: neither
// looks pressed, since neither is being touched.
TEST_F(PopupLayerTest, KeysUnderTheRestingMouseDoNotLookPressed) {
    Boot();
    RaiseGate();
    const int mouse = Engine::Input::kMouseId;
    Engine::Button* three = gate()->digitButtons[3].get();
    Engine::Button* seven = gate()->digitButtons[7].get();
    Tap(Centre(three), mouse);
    Frames(1);
    Engine::Input::InjectPointerMove(mouse, Centre(seven));
    Frames(1);
    // Shows that the tap did type and that moving onto the seven did not.
    ASSERT_EQ(gate()->Typed(), "3");
    for (Engine::Button* key : {three, seven}) {
        const Engine::Color c = key->targetGraphic->color;
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << key->gameObject()->name << " is tinted " << c.r;
    }
    // The counter-check: a real press does darken the key, so the white colours above are not just
    // a tint that never changes.
    Engine::Input::InjectPointerDown(mouse, Centre(seven));
    Frames(1);
    EXPECT_LT(seven->targetGraphic->color.r, 1.f) << "a key held down looks pressed";
    Engine::Input::InjectPointerUp(mouse, Centre(seven));
}

// Whatever happened to the keys at the last gate (a key held while the gate went away, the
// mouse resting on a key, a wrong answer), none of them looks pressed when the gate shows again.
enum class Before { HeldWhenHidden, MouseRestsOnAKey, WrongAnswerByMouse };

class KeysAtRest : public PopupLayerTest, public ::testing::WithParamInterface<Before> {};

TEST_P(KeysAtRest, NoKeyLooksPressedBeforeItIsTouched) {
    Boot();
    RaiseGate();
    const int mouse = Engine::Input::kMouseId;
    Engine::Button* seven = gate()->digitButtons[7].get();
    switch (GetParam()) {
        case Before::HeldWhenHidden:
            // The finger goes down, the back key hides the gate, and only then is the finger
            // lifted, so the release comes when the key is no longer on screen.
            Engine::Input::InjectPointerDown(0, Centre(seven));
            Frames(1);
            Engine::Input::InjectBackKey();
            Frames(1);
            Engine::Input::InjectPointerUp(0, Centre(seven));
            break;
        case Before::MouseRestsOnAKey:
            Engine::Input::InjectPointerMove(mouse, Centre(seven));
            Frames(1);
            Engine::Input::InjectBackKey();
            break;
        case Before::WrongAnswerByMouse:
            // KeysFor ends with the submit key, so the mouse is left resting there when the wrong
            // answer hides the gate.
            for (Engine::Button* key : gate()->KeysFor(WrongAnswer())) {
                Tap(Centre(key), mouse);
                Frames(1);
            }
            break;
    }
    // The resting-mouse case has only queued its back key, and this frame lets it take effect
    // before the check.
    Frames(1);
    ASSERT_FALSE(gate()->IsShown());
    RaiseGate();
    Frames(1);
    std::vector<Engine::Button*> keys{gate()->deleteButton.get(), gate()->submitButton.get()};
    for (const auto& key : gate()->digitButtons) keys.push_back(key.get());
    for (Engine::Button* key : keys) {
        const Engine::Color c = key->targetGraphic->color;
        // State and tint are checked apart, since a key can be back to normal and still carry a
        // leftover colour.
        EXPECT_EQ(key->currentState(), Engine::Selectable::State::Normal) << key->gameObject()->name;
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1)
            << key->gameObject()->name << " is tinted " << c.r << " " << c.g << " " << c.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysAtRest,
                         ::testing::Values(Before::HeldWhenHidden, Before::MouseRestsOnAKey,
                                           Before::WrongAnswerByMouse),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Before::HeldWhenHidden: return std::string("HeldWhenHidden");
                                 case Before::MouseRestsOnAKey: return std::string("MouseRestsOnAKey");
                                 case Before::WrongAnswerByMouse: return std::string("WrongAnswerByMouse");
                             }
                             // Reached only by a value without a case above. It is a std::string
                             // like the other returns because the lambda's return type is deduced
                             // and they must agree.
                             return std::string();
                         });

TEST_F(PopupLayerTest, TheBackdropCatchesTouchesOnlyWhileTheGateIsUp) {
    Boot();
    // Placed on the scene's own canvas rather than the popup canvas, and stretched so that it
    // covers the tapped point.
    auto* below = Engine::GameObject::Create("Below", Engine::SceneManager::GetActiveScene()->Find("Canvas"));
    below->transform()->Stretch();
    below->AddComponent<Engine::Image>();
    int belowTaps = 0;
    below->AddComponent<Engine::Button>()->onClick.Add([&] { ++belowTaps; });
    // Proves that the point reaches the button while no gate is up; without this, the unchanged
    // count later would prove nothing.
    Tap({20, 20});
    Frames(1);
    EXPECT_EQ(belowTaps, 1);
    RaiseGate();
    Tap({20, 20});
    Frames(1);
    EXPECT_EQ(belowTaps, 1);
    EXPECT_TRUE(gate()->IsShown());
}

// A child tapping anywhere on the panel, as fast as a frame allows, until the gate goes down:
// over many gates she may reach the parents' side fewer than one time in fifty.
TEST_F(PopupLayerTest, ARandomTapperRarelyPassesTheGate) {
    Boot();
    // Fixes the taps only: the tasks come from the gate's own draws, which this test does not
    // script.
    const uint32_t seed = 20270105;
    std::mt19937 tapper(seed);
    constexpr int kTrials = 1000;
    constexpr int kMaxTapsPerGate = 300;
    int passes = 0, keptOut = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // guardedRuns adds up over all trials, so the difference from this value tells whether
        // this gate was passed.
        const int before = guardedRuns;
        RaiseGate();
        const Engine::Rect panel = gate()->Panel()->transform()->WorldRect();
        std::uniform_real_distribution<float> x(panel.x, panel.x + panel.width), y(panel.y, panel.y + panel.height);
        int taps = 0;
        // Ends when the gate goes down, by a right or a wrong answer. The cap is needed because
        // missed keys, deletes and empty submits can keep it up for long.
        for (; gate()->IsShown() && taps < kMaxTapsPerGate; ++taps) {
            Tap({x(tapper), y(tapper)});
            Frames(1);
        }
        if (gate()->IsShown()) {
            ++keptOut;  // still asking after all those taps: she did not get in
            // Takes the gate down so that the next RaiseGate is not dropped.
            gate()->Hide();
        }
        passes += guardedRuns - before;
    }
    std::printf("random tapper: %d passes in %d gates (%.1f %%), %d still asking\n", passes, kTrials,
                100.0 * passes / kTrials, keptOut);
    // With 1000 gates at most 19 passes are allowed: 19 * 50 = 950 is below 1000, while 20 * 50 is
    // not.
    EXPECT_LT(passes * 50, kTrials) << "seed " << seed << ": " << passes << " of " << kTrials << " gates passed";
}
