#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/app/RendererChoice.h"
#include "engine/scene/Application.h"

namespace Engine {

// The run options of the engine (not of the game): window shape, headless runs, frame limits,
// pictures, input scripts and scene dumps. `--help` prints HelpText().
struct RunnerOptions {
    int width = 720;  // drawable pixels
    int height = 1280;
    bool fullscreen = false;
    bool headless = false;
    RendererMode renderer = RendererMode::Auto;  // of a window
    int frames = -1;         // stop after this many frames; -1: run until quit
    std::string screenshot;  // PNG of the last frame
    std::string script;      // input replay
    std::string dump;        // scene graph at exit
    RuntimePlatform platform = RuntimePlatform::Android;
    bool seeded = false;  // --seed given
    uint64_t seed = 0;    // of Engine::Random
    bool help = false;
    bool version = false;  // print the product name and version, then stop

    // Identity of the program: the window title and the folders of its stored data.
    std::string company;
    std::string product = "Game";
    std::string productVersion;
    // Installed, the packaged assets are in <prefix>/share/<appId>/ beside <prefix>/bin/.
    std::string appId;
    // What the program keeps for one run, beside the engine's state (see EngineContext).
    EngineContext::AddStates runStates = nullptr;

    // Reads `args` (without the program name) over these values. False with `error` set when an
    // option is unknown, lacks its value or has a bad one.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText(const std::string& program);
};

}  // namespace Engine
