#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameSession.h"
#include "engine/app/Display.h"
#include "engine/app/EngineContext.h"
#include "engine/data/Bitmap.h"
#include "engine/scene/SceneManager.h"

namespace TestSupport {

// The whole engine without a display, for scenario tests: a build list booted into a software
// renderer of a given size, stepped frame by frame at the fixed 1/60 s step.
//
//   HeadlessApp app;
//   ASSERT_TRUE(app.Boot(buildList, 720, 1280));
//   app.Step(10);
//   app.Press(360, 640); app.Step(); app.Release(360, 640); app.Step();
//   Engine::Bitmap shot = app.Capture();       // RGB, rows top to bottom
//   auto dump = app.Dump();                    // see Engine::SceneDump
//
// Pointer coordinates are screen pixels with the origin at the top left, as in a screenshot.
// The app owns an engine context: it starts with a clean engine, and nothing of it is left when
// the app goes out of scope. Use one at a time.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Loads build index 0 and draws nothing yet; false when the renderer could not be made.
    bool Boot(std::vector<Engine::SceneEntry> buildList, int width = 720, int height = 1280);
    // Ends this run of the game with its whole engine; a fresh engine takes its place and Boot
    // starts the game again.
    void Restart();
    // Runs `frames` whole frames (drawing included).
    void Step(int frames = 1);
    // Steps until `done` holds after a frame; false if it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // The primary pointer (mouse or first touch), delivered at the start of the next frame.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    // The back key (Escape) going down and up.
    void Back();

    // The last drawn frame, 24-bit RGB.
    Engine::Bitmap Capture() const;
    // The scene graph now.
    nlohmann::ordered_json Dump() const;
    // Log lines written since Boot.
    bool LogContains(const std::string& fragment) const;

    int width() const { return display_.width(); }
    int height() const { return display_.height(); }

private:
    std::optional<Engine::EngineContext> context_{std::in_place,
                                                  TuvoCore::GameSession::AddTo};  // first: the display closes before it
    Engine::Display display_;
};

}  // namespace TestSupport
