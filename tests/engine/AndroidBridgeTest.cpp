/*
 * Checks how AndroidBridge carries out Android-style requests on a Linux desktop: view intents,
 * package lookup and launch, locale, and dialogs. The fixture replaces the bridge's access to
 * processes with a runner that answers from `handlers` and `hasGtkLaunch` and stores what was
 * asked in `queries` and `launches`. A test sets that state, calls the bridge, then compares those
 * lists and the bridge's own call log. Desktop entries are real files written under a scratch
 * home, so package lookup goes through the file system and not through the runner.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/SystemDialog.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using Engine::AndroidBridge;
using Engine::AndroidSystemRunner;
using Engine::DialogChoice;
using Engine::ProcessOutput;
using Engine::SystemDialog;
using TestSupport::TempHome;

namespace {

// A scripted desktop: scheme handlers as xdg-mime would report them, programs on PATH, and
// every launch recorded instead of started.
class AndroidBridgeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tests index the call log from 0 and compare its size, so entries left by an earlier test
        // would break them.
        AndroidBridge::ClearCalls();
        AndroidSystemRunner runner;
        runner.capture = [this](const std::vector<std::string>& argv) {
            // Recorded before the lookup, so queries that find no handler are counted as well.
            queries.push_back(argv);
            ProcessOutput out;
            out.started = true;
            out.exitCode = 0;
            // `rfind` with position 0 can match at the very start and nowhere else, so this is a
            // prefix test. The prefix has 17 characters, the same number that `substr` cuts off
            // below.
            if (argv.size() == 4 && argv[0] == "xdg-mime" && argv[3].rfind("x-scheme-handler/", 0) == 0) {
                auto it = handlers.find(argv[3].substr(17));
                // The line break imitates a command's printed line; the bridge has to strip it, as
                // the first test expects the bare "firefox.desktop" as its result.
                if (it != handlers.end()) out.output = it->second + "\n";
            }
            return out;
        };
        runner.launch = [this](const std::vector<std::string>& argv, std::string*) {
            launches.push_back(argv);
            return true;
        };
        // The one program that can be on PATH is gtk-launch, and a test switches it off through
        // `hasGtkLaunch` to reach the other way of launching.
        runner.isOnPath = [this](const std::string& program) { return program == "gtk-launch" && hasGtkLaunch; };
        AndroidBridge::SetRunner(runner);
    }
    void TearDown() override {
        // The installed lambdas hold a pointer to this fixture, so they must be replaced before it
        // is destroyed.
        AndroidBridge::SetRunner(AndroidSystemRunner{});
        SystemDialog::ClearScript();
        SystemDialog::ClearShown();
        Engine::Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    // Writes `id`.desktop into the "applications" folder below `dir`. `extra` supplies the lines
    // that vary between tests, such as Exec or Hidden, and must bring its own line breaks.
    void InstallApp(const std::string& dir, const std::string& id, const std::string& extra) {
        TempHome::WriteFile(dir + "/applications/" + id + ".desktop",
                            "[Desktop Entry]\nType=Application\nName=Game\n" + extra);
    }

    TempHome home;
    // Web links have a handler from the start and store schemes do not, so a test of an installed
    // store has to add "market" itself.
    std::map<std::string, std::string> handlers = {{"https", "firefox.desktop"}, {"http", "firefox.desktop"}};
    bool hasGtkLaunch = true;
    std::vector<std::vector<std::string>> queries;
    std::vector<std::vector<std::string>> launches;
};

TEST_F(AndroidBridgeTest, ViewIntentOpensWithTheSchemeHandler) {
    std::string error;
    ASSERT_TRUE(
        AndroidBridge::StartViewIntent("https://play.google.com/store/apps/details?id=com.tuvo.dressup", &error))
        << error;
    // One query and one launch: the handler is looked up by scheme, and then the full address is
    // handed to xdg-open.
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0], (std::vector<std::string>{"xdg-mime", "query", "default", "x-scheme-handler/https"}));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0],
              (std::vector<std::string>{"xdg-open", "https://play.google.com/store/apps/details?id=com.tuvo.dressup"}));
    ASSERT_EQ(AndroidBridge::Calls().size(), 1u);
    EXPECT_EQ(AndroidBridge::Calls()[0].name, "StartViewIntent");
    EXPECT_TRUE(AndroidBridge::Calls()[0].ok);
    EXPECT_EQ(AndroidBridge::Calls()[0].result, "firefox.desktop");
}

TEST_F(AndroidBridgeTest, ViewIntentWithoutAHandlerFailsAndOpensNothing) {
    // The first two are well formed but have no handler. The rest have no usable scheme: none at
    // all, one starting with a digit, an empty one, and an empty string. Both groups must give the
    // same error text.
    const std::string cases[] = {"market://details?id=com.tuvo.dressup",
                                 "amzn://apps/android?p=com.tuvo.dressup",
                                 "no scheme at all",
                                 "1bad://x",
                                 ":empty",
                                 ""};
    for (const auto& uri : cases) {
        std::string error;
        EXPECT_FALSE(AndroidBridge::StartViewIntent(uri, &error)) << uri;
        EXPECT_EQ(error, "No Activity found to handle Intent { act=android.intent.action.VIEW dat=" + uri + " }");
    }
    EXPECT_TRUE(launches.empty());
    // Failed intents are logged too, one entry for each address.
    EXPECT_EQ(AndroidBridge::Calls().size(), std::size(cases));
    // The scheme is asked about in lower case; malformed URIs never reach the desktop.
    handlers["market"] = "store.desktop";
    EXPECT_TRUE(AndroidBridge::StartViewIntent("MARKET://details?id=x"));
    EXPECT_EQ(queries.back()[3], "x-scheme-handler/market");
    // Two queries come from the market and amzn addresses in the loop and the third from the
    // upper-case one; the four malformed addresses add none.
    EXPECT_EQ(queries.size(), 3u);
}

TEST_F(AndroidBridgeTest, InstalledPackagesFollowTheXdgDataFolders) {
    InstallApp(home.Path(".local/share"), "com.tuvo.user", "Exec=user-game\n");
    InstallApp(home.Path("usr/share"), "com.tuvo.system", "Exec=system-game\n");
    // The same identifier is present in both folders. The user's entry takes precedence, so its
    // Hidden=true makes the package count as not installed although the system entry could be
    // started.
    InstallApp(home.Path("usr/share"), "com.tuvo.masked", "Exec=masked\n");
    InstallApp(home.Path(".local/share"), "com.tuvo.masked", "Hidden=true\n");
    InstallApp(home.Path("usr/share"), "com.tuvo.hidden", "Hidden=true\nExec=x\n");
    struct Case {
        const char* id;
        bool installed;
    };
    const Case cases[] = {{"com.tuvo.user", true},
                          {"com.tuvo.system", true},
                          {"com.tuvo.masked", false},
                          {"com.tuvo.hidden", false},
                          {"com.tuvo.absent", false}};
    for (const auto& c : cases) EXPECT_EQ(AndroidBridge::IsPackageInstalled(c.id), c.installed) << c.id;
    // Each lookup adds one log entry, including those that answer false.
    ASSERT_EQ(AndroidBridge::Calls().size(), std::size(cases));
    EXPECT_EQ(AndroidBridge::Calls()[0].args, std::vector<std::string>{"com.tuvo.user"});
}

TEST_F(AndroidBridgeTest, PackageIdsMustHaveTheReverseDnsShape) {
    Engine::Log::SetQuiet(true);
    InstallApp(home.Path(".local/share"), "com.tuvo.dressup", "Exec=x\n");
    // The explicit length of 10 keeps the zero byte and the "x" after it; without it the string
    // would end at "com.tuvo" and be valid. The last entry shows that a trailing line break is
    // refused even though the package without it is installed.
    const std::string bad[] = {"",
                               "single",
                               "../../etc/passwd",
                               "com..tuvo",
                               ".com.tuvo",
                               "com.tuvo.",
                               "com.1tuvo",
                               "com/tuvo.x",
                               "com.tuvo dressup",
                               std::string("com.tuvo\0x", 10),
                               "com.tuvo.dressup\n"};
    for (const auto& id : bad) {
        EXPECT_FALSE(AndroidBridge::IsValidPackageId(id)) << id;
        // The lookup has to refuse a malformed identifier as well, so "../../etc/passwd" cannot
        // lead it out of the applications folder.
        EXPECT_FALSE(AndroidBridge::IsPackageInstalled(id)) << id;
    }
    for (const std::string good : {"com.tuvo.dressup", "org.gnome.Nautilus", "a_b.c-d.E9"})
        EXPECT_TRUE(AndroidBridge::IsValidPackageId(good)) << good;
}

TEST_F(AndroidBridgeTest, LaunchUsesGtkLaunchElseTheExecLine) {
    InstallApp(home.Path("usr/share"), "com.tuvo.other", "Exec=\"/opt/tuvo games/other\" --start %U\n");
    std::string error;
    ASSERT_TRUE(AndroidBridge::LaunchPackage("com.tuvo.other", &error)) << error;
    // gtk-launch receives the identifier and reads the desktop entry itself, so the Exec line is
    // not split here.
    EXPECT_EQ(launches.back(), (std::vector<std::string>{"gtk-launch", "com.tuvo.other"}));
    hasGtkLaunch = false;
    ASSERT_TRUE(AndroidBridge::LaunchPackage("com.tuvo.other", &error)) << error;
    // Without gtk-launch the Exec line is split by the bridge: the quoted path keeps its space as
    // one argument, and the field code %U is dropped because there is no address to pass.
    EXPECT_EQ(launches.back(), (std::vector<std::string>{"/opt/tuvo games/other", "--start"}));
    EXPECT_FALSE(AndroidBridge::LaunchPackage("com.tuvo.absent", &error));
    EXPECT_NE(error.find("com.tuvo.absent"), std::string::npos);
    // The absent package adds no launch, so the count stays at the two successful ones.
    EXPECT_EQ(launches.size(), 2u);
}

TEST_F(AndroidBridgeTest, ExecLinesSplitWithoutAShell) {
    struct Case {
        const char* exec;
        std::vector<std::string> argv;
    };
    // Runs of spaces count as one separator and %f vanishes, while %% becomes a single percent
    // sign. Double quotes group words and allow an escaped quote inside. Single quotes, semicolons
    // and $HOME have no special meaning, so 'rm -rf ~' falls apart into plain words. An empty line
    // gives an empty list.
    const Case cases[] = {
        {"game", {"game"}},
        {"game  --a   %f", {"game", "--a"}},
        {"\"/a b/c\" \"x\\\"y\" 100%%", {"/a b/c", "x\"y", "100%"}},
        {"sh -c 'rm -rf ~'; echo $HOME", {"sh", "-c", "'rm", "-rf", "~';", "echo", "$HOME"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidBridge::SplitExec(c.exec), c.argv) << c.exec;
}

TEST_F(AndroidBridgeTest, LocaleFromTheEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* country;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty variable is passed over
    // like an unset one. The encoding after the dot and the modifier after @ are cut off, so
    // "de_AT@euro" gives "de" and "AT". "pt-br" shows that a hyphen also separates and that the
    // country is put in upper case. C and POSIX name no language, so both parts are empty.
    const Case cases[] = {
        {nullptr, nullptr, "he_IL.UTF-8", "he", "IL"}, {nullptr, "fr_CA.UTF-8", "he_IL.UTF-8", "fr", "CA"},
        {"de_AT@euro", "fr_CA", "he_IL", "de", "AT"},  {"", "", "pt-br", "pt", "BR"},
        {nullptr, nullptr, "C.UTF-8", "", ""},         {nullptr, nullptr, "POSIX", "", ""},
        {nullptr, nullptr, "sr_RS@latin", "sr", "RS"}, {nullptr, nullptr, "ja", "ja", ""},
        {nullptr, nullptr, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // All three variables are set or removed in every round, so neither the previous case nor
        // the machine's own locale can leak in.
        home.SetEnv("LC_ALL", c.lcAll ? std::optional<std::string>(c.lcAll) : std::nullopt);
        home.SetEnv("LC_MESSAGES", c.lcMessages ? std::optional<std::string>(c.lcMessages) : std::nullopt);
        home.SetEnv("LANG", c.lang ? std::optional<std::string>(c.lang) : std::nullopt);
        auto locale = AndroidBridge::GetLocale();
        EXPECT_EQ(locale.language, c.language) << (c.lang ? c.lang : "(unset)");
        EXPECT_EQ(locale.country, c.country) << (c.lang ? c.lang : "(unset)");
    }
    EXPECT_EQ(AndroidBridge::Calls().back().name, "GetLocale");
}

TEST_F(AndroidBridgeTest, SdkIntAndAlertDialogAreRecorded) {
    EXPECT_EQ(AndroidBridge::SdkInt(), 33);
    // Answers are used in the order they were scripted: the first dialog gets Yes and the second
    // is closed without a choice.
    SystemDialog::ScriptAnswer(DialogChoice::Yes);
    SystemDialog::ScriptAnswer(DialogChoice::Closed);
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        AndroidBridge::ShowAlertDialog("Leaving?", "Quit Tuvo Dress Up?", "Yes", "No",
                                       [&](bool positive) { answers.push_back(positive); });
    // Closing the dialog reaches the callback as false, the same as a negative answer. The
    // callbacks have already run by this point, without any frame being stepped.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // SdkInt is entry 0, so the two dialogs are entries 1 and 2. The log still tells "closed"
    // apart although the callback could not.
    ASSERT_EQ(AndroidBridge::Calls().size(), 3u);
    EXPECT_EQ(AndroidBridge::Calls()[1].name, "ShowAlertDialog");
    EXPECT_EQ(AndroidBridge::Calls()[1].args,
              (std::vector<std::string>{"Leaving?", "Quit Tuvo Dress Up?", "Yes", "No"}));
    EXPECT_EQ(AndroidBridge::Calls()[2].result, "closed");
}

}  // namespace
