/*
 * Tests the command-line runner in three layers: reading options, reading input scripts, and whole
 * headless runs. The two parsers are fed tables in which a refused row must also produce a
 * message. The run tests write a script into a temporary folder, start the runner on a scene built
 * in code, and judge it by its exit code, the click counter, the JSON dump and the screenshot. The
 * click counter is global, so a test that reads it sets it to zero before its run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/InputScript.h"
#include "engine/app/Runner.h"
#include "engine/app/RunnerOptions.h"
#include "engine/data/Json.h"
#include "engine/data/PngCodec.h"
#include "engine/os/WorkerThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/TempHome.h"

using namespace Engine;
using TestSupport::TempHome;

namespace {
// A command line, whether it must be accepted, and a check of the parsed values. The check is
// called for accepted rows only, which is why refused rows can pass nullptr.
struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    std::function<bool(const RunnerOptions&)> check;
};

class RunnerOptionsParse : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RunnerOptionsParse, ReadsOrRefuses) {
    RunnerOptions o;
    std::string error;
    EXPECT_EQ(o.Parse(GetParam().args, error), GetParam().ok) << error;
    if (GetParam().ok) {
        EXPECT_TRUE(GetParam().check(o));
    } else {
        // A refusal without a message would leave the user guessing, so it fails the test too.
        EXPECT_FALSE(error.empty());
    }
}

// A value may follow its option as the next argument or after an equals sign. Without options the
// window is 720 x 1280 and the frame count is negative, which stands for no limit. The largest
// seed is the top of the unsigned 64-bit range, and seeded tells a given seed of 0 from none at
// all. "0x100" is refused because it reads as a width of zero, not as a hexadecimal number.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerOptionsParse,
    ::testing::Values(
        OptionCase{{}, true, [](const RunnerOptions& o) { return o.width == 720 && o.height == 1280 && o.frames < 0; }},
        OptionCase{
            {"--size", "1920x1080"}, true, [](const RunnerOptions& o) { return o.width == 1920 && o.height == 1080; }},
        OptionCase{{"--size=1080x1920", "--headless", "--frames", "3"},
                   true,
                   [](const RunnerOptions& o) { return o.height == 1920 && o.headless && o.frames == 3; }},
        OptionCase{{"--screenshot", "a.png", "--dump", "d.json", "--script", "s.txt", "--fullscreen"},
                   true,
                   [](const RunnerOptions& o) {
                       return o.screenshot == "a.png" && o.dump == "d.json" && o.script == "s.txt" && o.fullscreen;
                   }},
        OptionCase{{"--platform", "ios"},
                   true,
                   [](const RunnerOptions& o) { return o.platform == RuntimePlatform::IPhonePlayer; }},
        OptionCase{{"--help"}, true, [](const RunnerOptions& o) { return o.help; }},
        OptionCase{{}, true, [](const RunnerOptions& o) { return !o.seeded; }},
        OptionCase{{"--seed", "18446744073709551615"},
                   true,
                   [](const RunnerOptions& o) { return o.seeded && o.seed == 18446744073709551615ull; }},
        OptionCase{{"--seed=0"}, true, [](const RunnerOptions& o) { return o.seeded && o.seed == 0; }},
        OptionCase{{"--seed", "-3"}, false, nullptr}, OptionCase{{"--seed", "12a"}, false, nullptr},
        OptionCase{{"--seed", ""}, false, nullptr}, OptionCase{{"--seed"}, false, nullptr},
        OptionCase{{"--size", "0x100"}, false, nullptr}, OptionCase{{"--size", "100"}, false, nullptr},
        OptionCase{{"--size", "12x34x"}, false, nullptr}, OptionCase{{"--frames", "-1"}, false, nullptr},
        OptionCase{{"--frames", "ten"}, false, nullptr}, OptionCase{{"--frames"}, false, nullptr},
        OptionCase{{}, true, [](const RunnerOptions& o) { return o.renderer == RendererMode::Auto; }},
        OptionCase{{"--renderer", "software"},
                   true,
                   [](const RunnerOptions& o) { return o.renderer == RendererMode::Software; }},
        OptionCase{{"--renderer=accelerated"},
                   true,
                   [](const RunnerOptions& o) { return o.renderer == RendererMode::Accelerated; }},
        OptionCase{{"--renderer", "gpu"}, false, nullptr}, OptionCase{{"--renderer"}, false, nullptr},
        OptionCase{{"--platform", "windows"}, false, nullptr}, OptionCase{{"--bogus"}, false, nullptr},
        OptionCase{{"--screenshot", ""}, false, nullptr}),
    [](const auto& info) {
        // The arguments are joined into one text for the case name; a row without any would give
        // an empty one and gets a fixed word.
        std::string args;
        for (const std::string& arg : info.param.args) args += arg + " ";
        return TestSupport::NumberedCaseName(info, args.empty() ? "NoOptions" : args);
    });

// A script text, whether it parses, how many actions it yields, and a piece of the message
// expected when it doesn't.
struct ScriptCase {
    std::string text;
    bool ok;
    size_t actions;
    std::string errorFragment;
};

class InputScriptParse : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(InputScriptParse, ReadsLinesOrNamesTheBadOne) {
    InputScript s;
    std::string error;
    EXPECT_EQ(s.Parse(GetParam().text, "s.txt", error), GetParam().ok) << error;
    // Checked for refused scripts too: one bad line discards the actions of the good lines before
    // it, so a script is taken whole or not at all.
    EXPECT_EQ(s.actions().size(), GetParam().actions);
    if (!GetParam().ok) {
        EXPECT_NE(error.find(GetParam().errorFragment), std::string::npos) << error;
    }
}

// Blank lines, comments, Windows line ends and file names with spaces are accepted. Frames start
// at 1, so "at 0" is refused. Positions must be finite floats: 1e39 and -4e38 lie beyond the
// largest float, about 3.4e38, and count as no position, just like nan. The message gives the file
// and the line, as in s.txt:2 when the second line is at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptParse,
    ::testing::Values(
        ScriptCase{"# a comment\n\nat 1 press 10 20\nat 2 move 11.5 20\nat 3 release 12 20  # up\n", true, 3, ""},
        ScriptCase{"at 5 key back\nat 6 screenshot out dir/a b.png\nat 7 dump d.json\nat 8 quit\r\n", true, 4, ""},
        ScriptCase{"at 1 key left\nat 2 key right\nat 3 key up\nat 4 key down\nat 5 key enter\n", true, 5, ""},
        ScriptCase{"at 1 press 10\n", false, 0, "s.txt:1"}, ScriptCase{"at 0 quit\n", false, 0, "s.txt:1"},
        ScriptCase{"at 1 quit\npress 1 2\n", false, 0, "s.txt:2"}, ScriptCase{"at 1 key home\n", false, 0, "back"},
        ScriptCase{"at 1 jump\n", false, 0, "jump"}, ScriptCase{"at 1 press 1 2 3\n", false, 0, "unexpected"},
        ScriptCase{"at 1 screenshot\n", false, 0, "file"}, ScriptCase{"at 1 press nan 2\n", false, 0, "X Y"},
        ScriptCase{"at 1 press 1 2\nat 2 move 1e39 0\n", false, 0, "s.txt:2: move takes X Y"},
        ScriptCase{"at 1 release 0 -4e38\n", false, 0, "s.txt:1: release takes X Y"}),
    [](const auto& info) { return TestSupport::NumberedCaseName(info, info.param.text.substr(0, 40)); });

TEST(InputScript, PositionsFarOffTheScreenAreRefusedWithTheLine) {
    struct Case {
        const char* position;
        bool ok;
    };
    // A position may lie up to one screen size outside each edge, limits included. For a screen of
    // 100 x 150 that is -100 to 200 across and -150 to 300 down, so 200 passes and 201 doesn't.
    // 3e38 still fits into a float, so it gets through the parser and is caught only here.
    const Case cases[] = {{"0 0", true},     {"-100 -150", true}, {"200 300", true}, {"-101 0", false},
                          {"0 -151", false}, {"201 0", false},    {"0 301", false},  {"3e38 0", false}};
    for (const Case& c : cases) {
        InputScript s;
        std::string error;
        // The press stands on the second line behind a harmless key, so the message has to carry
        // the right line number and not simply the first.
        ASSERT_TRUE(s.Parse("at 1 key back\nat 2 press " + std::string(c.position) + "\n", "s.txt", error));
        EXPECT_EQ(s.CheckOnScreen(100, 100 + 50, error), c.ok) << c.position;
        if (!c.ok) {
            EXPECT_NE(error.find("s.txt:2:"), std::string::npos) << error;
        }
    }
}

TEST(InputScript, ActionsComeByFrameInFileOrder) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("at 3 release 1 1\nat 1 press 1 1\nat 3 dump a\nat 9 quit\n", "s", error));
    // The lines of the file need not be sorted by frame. The two actions of frame 3 come back in
    // the order they were written, although a line for frame 1 stands between them.
    auto three = s.At(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0]->kind, InputScript::Kind::Release);
    EXPECT_EQ(three[1]->kind, InputScript::Kind::Dump);
    // Quitting belongs to its own frame; the frame before must not end the run.
    EXPECT_FALSE(s.QuitsAt(8));
    EXPECT_TRUE(s.QuitsAt(9));
}

// A live script is read a frame ahead of the run: up to the first line of a later frame, or up
// to a dump, which the driver waits for before it writes on; its end ends the run.
TEST(InputScript, ALiveScriptIsReadUpToTheNextFrameOrTheNextDump) {
    std::istringstream in("at 1 press 1 1\nat 3 release 1 1\nat 3 dump a\nat 4 press 2 2\n");
    InputScript s;
    std::string error;
    // The stream is read only as far as needed: the line for frame 3 shows that frame 1 is
    // complete, and the reading stops there.
    ASSERT_TRUE(s.ReadLive(in, 1, 100, 100, error)) << error;
    EXPECT_EQ(s.actions().size(), 2u) << "the press of frame 1 and the release of frame 3";
    ASSERT_TRUE(s.ReadLive(in, 2, 100, 100, error));
    EXPECT_EQ(s.actions().size(), 2u) << "nothing new is needed for frame 2";
    // Frame 3 may have more lines, so reading goes on, but only to the dump. The line for frame 4
    // stays in the stream.
    ASSERT_TRUE(s.ReadLive(in, 3, 100, 100, error));
    EXPECT_EQ(s.actions().size(), 3u) << "the reading stops at the dump";
    EXPECT_EQ(s.At(3).size(), 2u);
    EXPECT_FALSE(s.QuitsAt(3));
    // Reads the last press and then meets the end of the input, which is added as a quit action of
    // frame 4. That makes two actions for a frame with one written line.
    ASSERT_TRUE(s.ReadLive(in, 4, 100, 100, error));
    EXPECT_EQ(s.At(4).size(), 2u) << "the press, and the end of the input";
    EXPECT_TRUE(s.QuitsAt(4)) << "the end of the input ends the run after the frame it was met in";

    struct Bad {
        const char* text;
        const char* error;
    };
    // A live script cannot go back in time, unlike a script file. In the first row the line for
    // frame 2 is read ahead without trouble, and the line for frame 1 after it is refused on the
    // next call. On a screen of 100 x 100 an X of 900 lies far outside the permitted 200.
    for (const Bad& bad : {Bad{"at 2 press 1 1\nat 1 press 1 1\n", "standard input:2: frame 1 lies behind"},
                           Bad{"at 1 jump\n", "standard input:1: unknown action"},
                           Bad{"at 1 press 900 1\n", "standard input:1: X Y lies off"}}) {
        std::istringstream lines(bad.text);
        InputScript live;
        // The second call is made only if the first one succeeds, so a row may fail in either of
        // them. In both cases the message is left in error.
        EXPECT_FALSE(live.ReadLive(lines, 1, 100, 100, error) && live.ReadLive(lines, 2, 100, 100, error)) << bad.text;
        EXPECT_NE(error.find(bad.error), std::string::npos) << error;
    }
}

int gClicks = 0;

// A full-screen canvas with a 200 x 100 button whose centre is at (100, 250) from the top
// left of a 400 x 300 screen; a click changes its label.
void BuildButtonScene(Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* g = GameObject::Create("Button", canvas);
    // The button sits in the bottom left corner. Its centre is 50 above the lower edge, which on a
    // screen 300 high is 250 from the top, the Y that the scripts press.
    g->transform()->Place({0, 0}, {0.5f, 0.5f}, {100, 50}, {200, 100});
    auto* image = g->AddComponent<Image>();
    image->color = Color(0, 0, 1, 1);
    auto* button = g->AddComponent<Button>();
    auto* label = GameObject::Create("Label", g);
    label->transform()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "press me";
    // The click handler outlives this function, so it keeps a Ref that it can test before writing
    // to the label, not the bare pointer.
    Ref<Text> ref(text);
    button->onClick.Add([ref] {
        ++gClicks;
        if (ref) ref->text = "pressed";
    });
}

class RunnerRun : public ::testing::Test {
protected:
    // Builds a C-style argument list with a program name in front. The strings are taken by value,
    // so the pointers into them stay valid and writable until the runner returns its exit code.
    int Run(std::vector<std::string> args) {
        std::vector<char*> argv{const_cast<char*>("tuvo")};
        for (auto& a : args) argv.push_back(a.data());
        return Runner::Run(static_cast<int>(argv.size()), argv.data(), {{{"Scene", BuildButtonScene}}, {}});
    }
    std::string File(const std::string& name) const { return home.Path(name); }
    TempHome home;
};

TEST_F(RunnerRun, AScriptPressesAButtonAndTheDumpShowsTheScene) {
    gClicks = 0;
    TempHome::WriteFile(File("script.txt"),
                        "at 2 press 100 250\n"
                        "at 3 release 100 250\n"
                        "at 5 dump " +
                            File("mid.json") +
                            "\n"
                            "at 6 quit\n");
    // The run leaves two dumps, one from the script at frame 5 and one at its end, so the two ways
    // of asking for a dump are checked with the same expectations.
    EXPECT_EQ(Run({"--headless", "--size", "400x300", "--script", File("script.txt"), "--dump", File("end.json"),
                   "--screenshot", File("end.png")}),
              0);
    // Press and release in neighbouring frames at the same place make exactly one click.
    EXPECT_EQ(gClicks, 1);
    for (const char* name : {"mid.json", "end.json"}) {
        JsonResult doc = Json::Parse(TempHome::ReadFile(File(name)));
        ASSERT_TRUE(doc.ok) << name;
        EXPECT_EQ(doc.value["screen"]["width"], 400);
        const auto& objects = doc.value["objects"];
        const nlohmann::ordered_json* button = nullptr;
        const nlohmann::ordered_json* label = nullptr;
        // Objects are looked up by their path, so the test doesn't depend on their order in the
        // dump.
        for (const auto& o : objects) {
            if (o["path"] == "Canvas/Button") button = &o;
            if (o["path"] == "Canvas/Button/Label") label = &o;
        }
        ASSERT_TRUE(button && label) << name;
        EXPECT_EQ((*button)["scene"], "Scene");
        EXPECT_EQ((*button)["active"], true);
        EXPECT_EQ((*button)["rect"]["x"], 0.0);
        EXPECT_EQ((*button)["rect"]["y"], 0.0);
        // The screen rect is measured from the top: 300 - 100 = 200. The plain rect above is
        // measured from the bottom, where the same edge of the button is 0.
        EXPECT_EQ((*button)["screenRect"]["y"], 200.0);
        EXPECT_EQ((*button)["rect"]["width"], 200.0);
        EXPECT_TRUE((*button)["image"]["sprite"].is_null());
        EXPECT_EQ((*button)["image"]["color"], nlohmann::ordered_json::array({0.0, 0.0, 1.0, 1.0}));
        // The click came at frame 3, so the dump of frame 5 must already show the new label.
        EXPECT_EQ((*label)["text"]["text"], "pressed");
    }
    EXPECT_EQ(Json::Parse(TempHome::ReadFile(File("mid.json"))).value["frame"], 5);
    std::string png = TempHome::ReadFile(File("end.png"));
    PngDecodeResult picture = PngCodec::Decode(png.data(), png.size());
    ASSERT_TRUE(picture.ok) << picture.error;
    EXPECT_EQ(picture.bitmap.width, 400);
    EXPECT_EQ(picture.bitmap.height, 300);
    // The button covers 0 to 200 across and 200 to 300 down. The pixel is pure blue, with blue at
    // index 2 and red at index 0.
    const uint8_t* p = picture.bitmap.at(20, 280);  // inside the blue button, away from its label
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[0], 0);
}

TEST_F(RunnerRun, PressOutsideTheButtonDoesNotClick) {
    gClicks = 0;
    // (300, 50) lies to the right of the button and above it. The click counter staying at zero
    // shows that positions are really compared with the rect.
    TempHome::WriteFile(File("script.txt"), "at 2 press 300 50\nat 3 release 300 50\nat 4 quit\n");
    EXPECT_EQ(Run({"--headless", "--size", "400x300", "--script", File("script.txt")}), 0);
    EXPECT_EQ(gClicks, 0);
}

TEST_F(RunnerRun, FrameLimitEndsTheRun) {
    EXPECT_EQ(Run({"--headless", "--size", "64x64", "--frames", "3", "--dump", File("d.json")}), 0);
    // The dump at the end carries the number of the last frame, which equals the limit.
    EXPECT_EQ(Json::Parse(TempHome::ReadFile(File("d.json"))).value["frame"], 3);
}

// A scene whose background job never ends, nor checks its stop flag (a decoder stuck in a
// library's loop): quitting waits about a second for it, says so, and ends the process anyway
// with the run's exit code.
void BuildSceneWithAStuckJob(Scene&) {
    auto* stuck = new WorkerThread();  // left to the stuck thread
    stuck->Start([] {
        for (;;) std::this_thread::yield();
    });
}

// Runs in the child process of the death test below, so it may end the process without taking the
// other tests along.
void RunWithAStuckJob() {
    std::vector<std::string> args{"tuvo", "--headless", "--frames", "3"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Runner::Run(static_cast<int>(argv.size()), argv.data(), {{{"Stuck", BuildSceneWithAStuckJob}}, {}});
    std::exit(3);  // a run that returns did not end the process itself
}

TEST(RunnerQuit, AStuckBackgroundJobDoesNotKeepTheGameOpen) {
    // This style starts the test program afresh for the child instead of only forking it, which is
    // the dependable way once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 is the run's own result. The 3 from the helper would mean that the runner had
    // returned instead of ending the process, and the text is looked for in the child's error
    // output.
    EXPECT_EXIT(RunWithAStuckJob(), ::testing::ExitedWithCode(0),
                "Background work did not end within a second of quitting");
}

// Exit code 2 stands for input refused before the run: a bad line, a missing script, a position
// off the screen or an unknown option. Exit code 1 stands for a run whose result could not be
// written.
TEST_F(RunnerRun, BadInputGivesExitCodesNotCrashes) {
    TempHome::WriteFile(File("bad.txt"), "at one press 1 2\n");
    EXPECT_EQ(Run({"--headless", "--script", File("bad.txt")}), 2);
    EXPECT_EQ(Run({"--headless", "--script", File("missing.txt")}), 2);
    // On a screen 64 high a Y of at most 128 is accepted, so 5000 is refused although the line
    // itself parses.
    TempHome::WriteFile(File("far.txt"), "at 1 press 10 5000\n");
    EXPECT_EQ(Run({"--headless", "--size", "64x64", "--script", File("far.txt")}), 2);
    EXPECT_EQ(Run({"--nonsense"}), 2);
    // The folder for the screenshot does not exist, so the single frame runs and only the writing
    // fails.
    EXPECT_EQ(Run({"--headless", "--size", "32x32", "--frames", "1", "--screenshot", File("no/such/dir/a.png")}), 1);
}

}  // namespace
