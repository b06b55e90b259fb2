/*
 * Keeps the application-wide settings in one state slot and passes pause, focus and quit notices
 * to components. The setters only store values for others to read. The Notify methods go through
 * Broadcast, which gathers the active components of all scenes and then calls them one by one.
 */
#include "engine/scene/Application.h"

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneStates.h"

namespace Engine {
namespace {
struct AppData {
    int targetFrameRate = -1;
    int sleepTimeout = -2;
    bool multiTouch = true;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool quit = false;
};
StateSlot<AppData> slot{"Application"};
AppData& A() { return slot.Get(); }

void CollectActive(GameObject* g, std::vector<Ref<Component>>& out) {
    // An inactive object ends the walk here, so nothing below it is visited.
    if (!g->activeInHierarchy()) return;
    for (const auto& c : g->components())
        if (c->awoken() && c->enabled()) out.emplace_back(c.get());
    for (const auto& child : g->children()) CollectActive(child.get(), out);
}

void Broadcast(const std::function<void(Component*)>& f) {
    // Gathering is finished before the first call, so a handler may add or remove objects without
    // upsetting the walk. Components added meanwhile miss this notice, and one disabled by an
    // earlier handler still gets it; a Ref that has become empty is skipped.
    std::vector<Ref<Component>> comps;
    for (Scene* s : SceneManager::AllScenes())
        for (GameObject* r : s->GetRootGameObjects()) CollectActive(r, comps);
    for (auto& c : comps)
        if (c) f(c.get());
}
}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
int Application::sleepTimeout() { return A().sleepTimeout; }
void Application::SetSleepTimeout(int value) { A().sleepTimeout = value; }
bool Application::multiTouchEnabled() { return A().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { A().multiTouch = enabled; }
RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform p) { A().platform = p; }
// Only raises a flag to be polled through quitRequested(); it does not send NotifyQuit.
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }

void Application::NotifyPause(bool paused) {
    Broadcast([&](Component* c) { c->OnApplicationPause(paused); });
}
void Application::NotifyFocus(bool focused) {
    Broadcast([&](Component* c) { c->OnApplicationFocus(focused); });
}
void Application::NotifyQuit() {
    Broadcast([](Component* c) { c->OnApplicationQuit(); });
}

// Defined here because `slot` is visible in this source file alone.
std::unique_ptr<OwnedState> SceneStates::NewApplication() { return slot.Fill(); }

}  // namespace Engine
