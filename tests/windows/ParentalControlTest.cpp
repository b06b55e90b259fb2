/*
 * Tests the parental gate: the multiplication task it draws, its three answers, and the rule that
 * only the right answer runs the guarded action, once. A test may replace `randomRange` before
 * asking for the gate, to script the draws. Two frames after the request the gate is up, and most
 * answers then go in as taps at points on the buttons. Each button keeps one standing listener,
 * bound to Hide; whatever a task adds must be gone once the gate is answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "windows/PopupLayerFixture.h"

using TuvoCore::ParentalControl;

namespace {
// Hands out the given numbers in order, then fails the test if asked for more.
ParentalControl::RandomRange Script(std::vector<int> values) {
    // Copies of a std::function copy its captures. Through the shared pointer they all draw from
    // one queue, so a copy cannot start the script again.
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [queue](int lo, int hi) {
        if (queue->empty()) {
            ADD_FAILURE() << "the gate drew more numbers than scripted";
            // Still returns a number within the range, so the gate carries on and the failure is
            // reported instead of reading an empty queue.
            return lo;
        }
        int v = queue->front();
        queue->pop_front();
        // Checks the script against the range the gate asks for, so a row with an impossible draw
        // fails, and so does a gate that changes its ranges.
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

class DrillText : public ::testing::TestWithParam<DrillCase> {};

TEST_P(DrillText, FactorsThenTheLetterXThenEquals) {
    EXPECT_EQ(ParentalControl::FormatDrill(GetParam().first, GetParam().second), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Tasks, DrillText,
                         ::testing::Values(DrillCase{3, 4, "3x4="}, DrillCase{2, 2, "2x2="}, DrillCase{5, 5, "5x5="},
                                           DrillCase{5, 2, "5x2="}),
                         [](const auto& info) {
                             // Test names may not contain "=", so the name is built from the
                             // factors and not taken from `text`.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// A whole task from scripted draws: the right position, both factors, the wrong draws.
struct TaskCase {
    const char* title;
    std::vector<int> draws;
    std::vector<std::string> labels;
    const char* task;
};

class ScriptedTask : public PopupLayerTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(ScriptedTask, PlacesTheProductAndDistinctWrongAnswers) {
    Boot();
    // Set before the request, because the numbers are drawn while the gate is being set up.
    gate()->randomRange = Script(GetParam().draws);
    manager()->OpenPerentalControlWithAction([] {});
    Frames(2);
    EXPECT_EQ(gate()->TaskText(), GetParam().task);
    EXPECT_EQ(gate()->AnswerLabels(), GetParam().labels);
}

// In the first row the product 12 goes to button 1, and 7 and 20 fill buttons 0 and 2 in order. A
// wrong number already in use moves up by one until it is free. In the third row 25 is the
// product, so the first wrong draw becomes 26, and the second passes 25 and 26 to become 27. In
// the last row 4 is the product and 5 the first wrong answer, so the second draw of 4 ends at 6.
INSTANTIATE_TEST_SUITE_P(
    Draws, ScriptedTask,
    ::testing::Values(TaskCase{"PlainDraws", {1, 3, 4, 7, 20}, {"7", "12", "20"}, "3x4="},
                      TaskCase{"WrongDrawOfTheProductMovesUp", {0, 5, 5, 25, 3}, {"25", "26", "3"}, "5x5="},
                      TaskCase{"PastTwentySixWhenTaken", {0, 5, 5, 25, 25}, {"25", "26", "27"}, "5x5="},
                      TaskCase{"SecondWrongEqualToTheFirst", {2, 2, 3, 9, 9}, {"9", "10", "6"}, "2x3="},
                      TaskCase{"SecondWrongPastBoth", {1, 2, 2, 5, 4}, {"5", "4", "6"}, "2x2="}),
    [](const auto& info) { return std::string(info.param.title); });

// Covers with many draws what the scripted rows show one by one. The seed is fixed, so a failing
// round comes back on the next run.
TEST_F(PopupLayerTest, EveryTaskShowsThreeDifferentNumbersOneOfThemTheProduct) {
    Boot();
    std::mt19937 engine(20261222);
    gate()->randomRange = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    std::set<int> rightPositions;
    for (int round = 0; round < 300; ++round) {
        manager()->OpenPerentalControlWithAction([] {});
        Frames(2);
        ASSERT_TRUE(gate()->IsShown());
        const std::string task = gate()->TaskText();
        // Reads the factors as the characters at 0 and 2, which holds only while both have one
        // digit: "3x4=" gives 3 * 4 = 12.
        const int product = (task[0] - '0') * (task[2] - '0');
        std::vector<std::string> labels = gate()->AnswerLabels();
        std::set<std::string> distinct(labels.begin(), labels.end());
        EXPECT_EQ(distinct.size(), 3u) << task;
        EXPECT_EQ(labels[gate()->correctAnswerIndex], std::to_string(product));
        EXPECT_EQ(std::count(labels.begin(), labels.end(), std::to_string(product)), 1);
        rightPositions.insert(gate()->correctAnswerIndex);
        // No button has index -1, so this takes the gate away without an answer. Were it left up,
        // the next request would be dropped and the rounds would keep checking the first task.
        gate()->Hide(-1);
    }
    // The product must have sat on each of the three buttons at some time, or its place could be
    // guessed.
    EXPECT_EQ(rightPositions, (std::set<int>{0, 1, 2}));
}

// The frame of the request counts as the first. The sound comes at once, while the panel stays
// inactive until the second Frames call.
TEST_F(PopupLayerTest, TheGateComesUpOnTheThirdFrameOfItsSetUp) {
    Boot();
    manager()->OpenPerentalControlWithAction([] {});
    EXPECT_EQ(sounds, std::vector<std::string>{"gate_popup"});
    EXPECT_FALSE(gate()->IsShown());
    Frames(1);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_FALSE(gate()->Panel()->activeSelf());
    Frames(1);
    EXPECT_TRUE(gate()->IsShown());
    EXPECT_TRUE(gate()->Panel()->activeSelf());
}

// How the gate is answered, one row each: where the fingers go and what must follow.
enum class Answer { Right, Wrong, BackKey, RightTwiceInOneFrame, RightThenWrongFingers, WrongThenRightFingers };

struct AnswerCase {
    const char* title;
    Answer answer;
    int guardedRuns;
    // The hide sound goes with a gate that leaves without the right answer, so it is 0 in each row
    // where the action runs.
    int hideSounds;
};

class Answering : public PopupLayerTest, public ::testing::WithParamInterface<AnswerCase> {};

// Feeds one pattern of fingers, runs a frame, then taps both spots again. The counts are read
// last, so a late second run of the action would show.
TEST_P(Answering, OnlyTheRightAnswerRunsTheGuardedActionAndOnlyOnce) {
    Boot();
    // A second finger must not get round the gate even where the game allows two.
    Engine::Application::SetMultiTouchEnabled(true);
    RaiseGate();
    Frames(1);
    sounds.clear();
    // Both points are worked out while the gate is up, because they are used again after it has
    // gone.
    const Engine::Vector2 right = AnswerPoint(gate()->correctAnswerIndex);
    const Engine::Vector2 wrong = AnswerPoint(WrongIndex());
    switch (GetParam().answer) {
        case Answer::Right: Tap(right); break;
        case Answer::Wrong: Tap(wrong); break;
        case Answer::BackKey: Engine::Input::InjectBackKey(); break;
        // Both taps are queued before a frame runs, so the second meets the gate in the same frame
        // as the first.
        case Answer::RightTwiceInOneFrame:
            Tap(right);
            Tap(right);
            break;
        // Both fingers are down before either lifts. The answer is taken on release, so the finger
        // lifted first decides: here the right one, and the action runs once.
        case Answer::RightThenWrongFingers:
            Engine::Input::InjectPointerDown(0, right);
            Engine::Input::InjectPointerDown(1, wrong);
            Engine::Input::InjectPointerUp(0, right);
            Engine::Input::InjectPointerUp(1, wrong);
            break;
        // The same with the wrong finger lifted first: the gate closes on it, and the right
        // finger's release must no longer count.
        case Answer::WrongThenRightFingers:
            Engine::Input::InjectPointerDown(0, wrong);
            Engine::Input::InjectPointerDown(1, right);
            Engine::Input::InjectPointerUp(0, wrong);
            Engine::Input::InjectPointerUp(1, right);
            break;
    }
    Frames(1);
    // Anything more on the now empty spots must change nothing.
    Tap(right);
    Tap(wrong);
    Frames(2);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_FALSE(gate()->Panel()->activeSelf());
    EXPECT_EQ(guardedRuns, GetParam().guardedRuns);
    EXPECT_EQ(Count("gate_hide"), GetParam().hideSounds);
}

INSTANTIATE_TEST_SUITE_P(Fingers, Answering,
                         ::testing::Values(AnswerCase{"Right", Answer::Right, 1, 0},
                                           AnswerCase{"Wrong", Answer::Wrong, 0, 1},
                                           AnswerCase{"BackKey", Answer::BackKey, 0, 1},
                                           AnswerCase{"DoubleTapOnTheRightAnswer", Answer::RightTwiceInOneFrame, 1, 0},
                                           AnswerCase{"RightFingerLiftedFirst", Answer::RightThenWrongFingers, 1, 0},
                                           AnswerCase{"WrongFingerLiftedFirst", Answer::WrongThenRightFingers, 0, 1}),
                         [](const auto& info) { return std::string(info.param.title); });

// Taps all three buttons in each of the two set-up frames. One of them is right, so a tap that got
// through would either run the action or play the hide sound.
TEST_F(PopupLayerTest, TapsDuringTheSetUpFramesReachNoAnswer) {
    Boot();
    gate()->randomRange = Script({1, 3, 4, 7, 20});
    manager()->OpenPerentalControlWithAction([this] { ++guardedRuns; });
    for (int i = 0; i < 3; ++i) Tap(AnswerPoint(i));
    Frames(1);
    for (int i = 0; i < 3; ++i) Tap(AnswerPoint(i));
    Frames(1);
    EXPECT_TRUE(gate()->IsShown());
    EXPECT_EQ(guardedRuns, 0);
    EXPECT_EQ(Count("gate_hide"), 0);
}

TEST_F(PopupLayerTest, ASecondRequestWhileTheGateIsBeingSetUpOrUpIsDropped) {
    Boot();
    int secondRuns = 0;
    // Holds exactly the five draws of one task. If a dropped request started another set-up, the
    // empty script would fail the test.
    gate()->randomRange = Script({2, 3, 4, 7, 20});
    manager()->OpenPerentalControlWithAction([this] { ++guardedRuns; });
    Frames(1);
    manager()->OpenPerentalControlWithAction([&] { ++secondRuns; });  // a double tap on the parents' button
    Frames(1);
    ASSERT_TRUE(gate()->IsShown());
    // The first repeat came during set-up, this one with the gate already up; neither may change
    // the task or the action.
    manager()->OpenPerentalControlWithAction([&] { ++secondRuns; });
    Frames(3);
    EXPECT_EQ(gate()->TaskText(), "3x4=");
    EXPECT_EQ(gate()->correctAnswerIndex, 2);
    Tap(AnswerPoint(2));
    Frames(1);
    EXPECT_EQ(guardedRuns, 1);
    EXPECT_EQ(secondRuns, 0);
}

// Plays two tasks on the same gate. The first has 4 on button 0, with 9 and 10 as wrong answers;
// the second has 9 on button 1, with 1 and 2. The tap on button 1 is therefore wrong the first
// time and right the second.
TEST_F(PopupLayerTest, ARightAnswerAfterAWrongOneRunsOnlyTheNewAction) {
    Boot();
    int firstRuns = 0;
    gate()->randomRange = Script({0, 2, 2, 9, 10, /* second task */ 1, 3, 3, 1, 2});
    manager()->OpenPerentalControlWithAction([&] { ++firstRuns; });
    Frames(2);
    Tap(AnswerPoint(1));  // wrong: the first task's right answer sat at 0
    Frames(1);
    EXPECT_EQ(Count("gate_hide"), 1);
    RaiseGate();
    EXPECT_EQ(gate()->AnswerLabels(), (std::vector<std::string>{"1", "9", "2"}));
    // The first task's listener is gone from button 0: only the binding to Hide is left.
    EXPECT_EQ(gate()->answersButtons[0]->onClick.Count(), 1u);
    Tap(AnswerPoint(1));
    Frames(1);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(guardedRuns, 1);
    // Still the one sound from the wrong answer, as the right one adds none.
    EXPECT_EQ(Count("gate_hide"), 1);
    for (const auto& button : gate()->answersButtons) EXPECT_EQ(button->onClick.Count(), 1u);
}

// Asking for a window through the gate must not create it yet. It appears after the right answer,
// and its opening sound is heard once.
TEST_F(PopupLayerTest, TheGateWindowOpeningRunsOpenWindowOnTheRightAnswer) {
    Boot();
    AddWindows({"ForParents"});
    manager()->OpenWindowWithPerentalControl("ForParents");
    Frames(2);
    EXPECT_EQ(OpenChild("ForParents"), nullptr);
    Tap(AnswerPoint(gate()->correctAnswerIndex));
    Frames(1);
    EXPECT_NE(OpenChild("ForParents"), nullptr);
    EXPECT_EQ(Count("window_open"), 1);
}

TEST_F(PopupLayerTest, AWrongAnswerRunsTheWrongAnswerActionOnce) {
    Boot();
    int wrongRuns = 0, rightRuns = 0;
    // Starts Init directly because it takes a second action for the wrong answer, which the
    // manager call used in the other tests is not given.
    gate()->StartCoroutine(gate()->Init([&] { ++rightRuns; }, [&] { ++wrongRuns; }));
    Frames(2);
    gate()->Hide(WrongIndex());
    gate()->Hide(WrongIndex());  // a stray second call finds nothing to hide
    EXPECT_EQ(wrongRuns, 1);
    EXPECT_EQ(rightRuns, 0);
    EXPECT_EQ(Count("gate_hide"), 1);
}

// With no action there is nothing to run, but the right answer must still close the gate, without
// the hide sound and with only the standing listeners left.
TEST_F(PopupLayerTest, AGateWithoutRightActionLeavesNoListenerBehind) {
    Boot();
    manager()->OpenPerentalControlWithAction(nullptr);
    Frames(2);
    ASSERT_TRUE(gate()->IsShown());
    Tap(AnswerPoint(gate()->correctAnswerIndex));
    Frames(1);
    EXPECT_FALSE(gate()->IsShown());
    EXPECT_EQ(Count("gate_hide"), 0);
    for (const auto& button : gate()->answersButtons) EXPECT_EQ(button->onClick.Count(), 1u);
}

// The button below is stretched over the whole canvas, so a tap near the corner lands on it. The
// first tap proves that it can be reached; with the gate up the count must stay at 1, and the gate
// must stay too, since the backdrop is not an answer.
TEST_F(PopupLayerTest, TheBackdropCatchesTouchesOnlyWhileTheGateIsUp) {
    Boot();
    auto* below = Engine::GameObject::Create("Below", Engine::SceneManager::GetActiveScene()->Find("Canvas"));
    below->transform()->Stretch();
    below->AddComponent<Engine::Image>();
    int belowTaps = 0;
    below->AddComponent<Engine::Button>()->onClick.Add([&] { ++belowTaps; });
    Tap({20, 20});
    Frames(1);
    EXPECT_EQ(belowTaps, 1);
    RaiseGate();
    Tap({20, 20});
    Frames(1);
    EXPECT_EQ(belowTaps, 1);
    EXPECT_TRUE(gate()->IsShown());
}
