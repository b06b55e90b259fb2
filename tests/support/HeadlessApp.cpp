/*
 * Runs the engine without a window for tests, one frame at a time. Boot opens a headless display
 * and hands the scene list to the runtime; Step then feeds waiting SDL events, advances the game
 * and presents, in that order. Input calls, captures and dumps pass straight to the engine, and
 * Restart leads back to the point before Boot.
 */
#include "support/HeadlessApp.h"

#include <SDL.h>

#include "engine/app/InputFeed.h"
#include "engine/app/SceneDump.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Input.h"

namespace TestSupport {

HeadlessApp::HeadlessApp() = default;

HeadlessApp::~HeadlessApp() { display_.Close(); }

bool HeadlessApp::Boot(std::vector<Engine::SceneEntry> buildList, int width, int height) {
    Engine::Log::ClearCaptured();
    Engine::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    if (!display_.Open(options)) return false;
    // An empty list still gets one scene, so the runtime has something to open.
    if (buildList.empty()) buildList.push_back({"Empty", [](Engine::Scene&) {}});
    Engine::Runtime::Boot(std::move(buildList));
    return true;
}

void HeadlessApp::Restart() {
    // The display closes while its context still exists; after the new context is made, a Boot is
    // needed before stepping.
    display_.Close();
    context_.reset();
    context_.emplace(TuvoCore::GameSession::AddTo);
}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Events a test pushed into SDL's queue reach the game as the runner hands them over.
        SDL_Event event;
        while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) Engine::Input::FeedEvent(event);
        Engine::Runtime::Step(Engine::Runtime::kFixedStep);
        Engine::Renderer::Present();
    }
}

bool HeadlessApp::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // done is asked after each frame, not before the first, so a condition that already holds
    // still costs one step.
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

void HeadlessApp::Press(float x, float y) { Engine::InputFeed::Press(x, y); }
void HeadlessApp::Move(float x, float y) { Engine::InputFeed::Move(x, y); }
void HeadlessApp::Release(float x, float y) { Engine::InputFeed::Release(x, y); }
void HeadlessApp::Back() { Engine::InputFeed::Back(); }

Engine::Bitmap HeadlessApp::Capture() const { return Engine::Renderer::CaptureScreen(); }
nlohmann::ordered_json HeadlessApp::Dump() const { return Engine::SceneDump::Capture(); }
bool HeadlessApp::LogContains(const std::string& fragment) const { return Engine::Log::Contains(fragment); }

}  // namespace TestSupport
