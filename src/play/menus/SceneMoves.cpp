/*
 * Turns relative steps into absolute build indices for the screen loader. Without a loader the
 * moves do nothing and IsLoadingScreen answers false.
 */
#include "play/menus/SceneMoves.h"

#include "core/ScreenLoader.h"
#include "engine/scene/SceneManager.h"

namespace TuvoCore {

namespace {
int ActiveBuildIndex() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    // With no active scene the index counts as 0, so an offset of +1 asks for scene 1.
    return scene ? scene->buildIndex() : 0;
}
}  // namespace

namespace SceneMoves {

void SlideBy(int offset) {
    if (TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get())
        loader->MoveToScene(ActiveBuildIndex() + offset, 0.5f, TuvoCore::ScreenTransition::Slide, nullptr);
}

void JumpBy(int offset, Engine::GameObject* carried) {
    if (TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get())
        loader->MoveToScene(ActiveBuildIndex() + offset, 0.f, TuvoCore::ScreenTransition::None, carried);
}

bool IsLoadingScreen() {
    TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get();
    return loader && loader->IsLoadingScreen();
}

}  // namespace SceneMoves

}  // namespace TuvoCore
