/*
 * Turns a relative move into a build index, the active scene's plus an offset, and hands it to the
 * screen loader. Which half compiles depends on the loader's header being found; the other half
 * only logs, so callers need no condition of their own.
 */
#include "play/SceneMoves.h"

#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace {
// With no active scene the offset counts from 0.
int ActiveBuildIndex() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->buildIndex() : 0;
}
}  // namespace

// The screen loader comes with the start-up services; until its header exists a move only logs.
#if __has_include("core/ScreenLoader.h")
#include "core/ScreenLoader.h"

namespace SceneMoves {

void SlideBy(int offset) {
    if (TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance.get())
        loader->MoveToScene(ActiveBuildIndex() + offset, 0.5f, TuvoCore::ScreenTransition::Slide, nullptr);
}

// Unlike a slide this passes zero time and no transition, and hands `carried` on to the loader.
void JumpBy(int offset, Engine::GameObject* carried) {
    if (TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance.get())
        loader->MoveToScene(ActiveBuildIndex() + offset, 0.f, TuvoCore::ScreenTransition::None, carried);
}

bool IsLoadingScreen() {
    TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance.get();
    return loader && loader->IsLoadingScreen();
}

}  // namespace SceneMoves
#else
namespace SceneMoves {
void SlideBy(int offset) {
    Engine::Log::Warning("SceneMoves: no screen loader for a move to " + std::to_string(ActiveBuildIndex() + offset));
}
void JumpBy(int offset, Engine::GameObject*) { SlideBy(offset); }
// Callers that ignore taps during a scene change, as SelectButton does, then let every tap
// through.
bool IsLoadingScreen() { return false; }
}  // namespace SceneMoves
#endif
