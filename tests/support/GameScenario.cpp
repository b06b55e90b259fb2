/*
 * Sets up the state that whole-game tests start from. FreshPrefsInLanguage writes the preferences
 * and belongs before BootInto when the game should find them at its start; BootInto brings the
 * game to a named scene and reports which stage failed. BrowserOnlyDesktop is separate and answers
 * system commands with fixed replies, without running a program.
 */
#include "support/GameScenario.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace GameScenario {

::testing::AssertionResult BootInto(TestSupport::HeadlessApp& app, const std::string& scene, int width, int height) {
    SceneBuilders::RegisterScenes();
    if (!app.Boot(SceneBuilders::BuildList(), width, height)) return ::testing::AssertionFailure() << "boot failed";
    // A WindowManager instance is the sign that the start-up has made its services; it gets at
    // most 10 frames.
    if (!app.RunUntil([] { return TuvoCore::WindowManager::instance().get() != nullptr; }, 10))
        return ::testing::AssertionFailure() << "the services did not start";
    app.Step();
    Engine::SceneManager::LoadScene(scene);
    app.Step(3);
    const std::string active = Engine::SceneManager::GetActiveScene()->name();
    if (active != scene) return ::testing::AssertionFailure() << "in scene " << active << ", not " << scene;
    return ::testing::AssertionSuccess();
}

void FreshPrefsInLanguage(const char* country, int systemLanguage) {
    Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
    // Reload follows the identity so that DeleteAll empties the preferences kept under it.
    Engine::PlayerPrefs::Reload();
    Engine::PlayerPrefs::DeleteAll();
    if (*country) {
        Engine::PlayerPrefs::SetString("tuvocore_country", country);
        Engine::PlayerPrefs::SetInt("tuvocore_language", systemLanguage);
    }
    Engine::PlayerPrefs::Save();
}

Engine::AndroidSystemRunner BrowserOnlyDesktop(std::vector<std::vector<std::string>>* launches) {
    Engine::AndroidSystemRunner runner;
    runner.capture = [](const std::vector<std::string>& argv) {
        Engine::ProcessOutput out;
        out.started = true;
        out.exitCode = 0;
        // Any other query also succeeds, but with empty output, which stands for no handler.
        if (argv.size() == 4 && argv[0] == "xdg-mime" && argv[3] == "x-scheme-handler/https")
            out.output = "browser.desktop\n";
        return out;
    };
    // Keeps only the pointer, so launches has to outlive the runner.
    runner.launch = [launches](const std::vector<std::string>& argv, std::string*) {
        launches->push_back(argv);
        return true;
    };
    runner.isOnPath = [](const std::string& program) { return program == "gtk-launch"; };
    return runner;
}

}  // namespace GameScenario
