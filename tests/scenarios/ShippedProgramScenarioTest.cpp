#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/Constants.h"
#include "engine/data/Json.h"
#include "support/TempHome.h"
#include "tables/BackSceneTable.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

using TestSupport::TempHome;

// Every scene the game loads by name: the named scenes, and those the back key goes to or
// comes from.
std::set<std::string> ScenesLoadedByName() {
    using Names = TuvoCore::Constants::ScenesNames;
    std::set<std::string> names{Names::kStart, Names::kCompanySplash, Names::kHome, Names::kLanguages};
    for (const auto& [scene, back] : BackSceneTable::Rows()) {
        names.insert(scene);
        if (back.backScene != TuvoCore::WindowManager::kAndroidDialogScene) names.insert(back.backScene);
    }
    return names;
}

// The game as its main function starts it (registration included), for one frame.
TEST(ShippedProgram, RegistersEverySceneTheGameLoadsByName) {
    ASSERT_TRUE(std::filesystem::exists("bin/tuvo")) << "the game is built beside the tests";
    TempHome home;
    const std::string dump = home.Path("frame1.json"), log = home.Path("log.txt");
    const std::string command = "bin/tuvo --headless --size 360x640 --frames 1 --dump '" + dump + "' 2>'" + log + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TempHome::ReadFile(log);
    const Engine::JsonResult scene = Engine::Json::Parse(TempHome::ReadFile(dump));
    ASSERT_TRUE(scene.ok) << "no scene dump";
    std::set<std::string> loadable;
    for (const auto& name : scene.value["loadableScenes"]) loadable.insert(name.get<std::string>());
    for (const std::string& name : ScenesLoadedByName())
        EXPECT_TRUE(loadable.count(name)) << name << " is not registered";
}

}  // namespace
