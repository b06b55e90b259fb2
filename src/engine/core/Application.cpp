/*
 * Holds application-wide settings and the quit request, and passes pause, focus and quit events on
 * to the components of all scenes. The settings are only stored and handed back here. They live in
 * one process-wide global, not in a state slot, so they last until Reset puts the defaults back.
 */
#include "engine/core/Application.h"

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {
namespace {
struct AppData {
    int targetFrameRate = -1;
    int sleepTimeout = -2;
    bool multiTouch = true;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool quit = false;
};
AppData g_app;

// Walks depth first, parents before children; an inactive object cuts off its whole subtree.
void CollectActive(GameObject* g, std::vector<Ref<Component>>& out) {
    if (!g->activeInHierarchy()) return;
    for (const auto& c : g->components())
        if (c->awoken() && c->enabled()) out.emplace_back(c.get());
    for (const auto& child : g->children()) CollectActive(child.get(), out);
}

// Collects first and calls afterwards, since a handler may change the hierarchy being walked. The
// weak handles skip components destroyed by an earlier handler; those created meanwhile miss this
// event.
void Broadcast(const std::function<void(Component*)>& f) {
    std::vector<Ref<Component>> comps;
    for (Scene* s : SceneManager::AllScenes())
        for (GameObject* r : s->GetRootGameObjects()) CollectActive(r, comps);
    for (auto& c : comps)
        if (c) f(c.get());
}
}  // namespace

int Application::targetFrameRate() { return g_app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_app.targetFrameRate = fps; }
int Application::sleepTimeout() { return g_app.sleepTimeout; }
void Application::SetSleepTimeout(int value) { g_app.sleepTimeout = value; }
bool Application::multiTouchEnabled() { return g_app.multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { g_app.multiTouch = enabled; }
RuntimePlatform Application::platform() { return g_app.platform; }
void Application::SetPlatform(RuntimePlatform p) { g_app.platform = p; }
// Only raises the flag; NotifyQuit is a separate call.
void Application::Quit() { g_app.quit = true; }
bool Application::quitRequested() { return g_app.quit; }

void Application::NotifyPause(bool paused) { Broadcast([&](Component* c) { c->OnApplicationPause(paused); }); }
void Application::NotifyFocus(bool focused) { Broadcast([&](Component* c) { c->OnApplicationFocus(focused); }); }
void Application::NotifyQuit() { Broadcast([](Component* c) { c->OnApplicationQuit(); }); }

void Application::Reset() { g_app = AppData{}; }

}  // namespace Engine
