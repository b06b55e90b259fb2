#pragma once
#include <vector>

#include "engine/app/RunnerOptions.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// The program's main loop: reads the run options from the command line (over `defaults`),
// opens a window (or, headless, a memory surface), registers the scenes inside its engine
// context, boots the build list at index 0 and runs frames until the game quits, the window
// closes, SIGTERM, SIGINT or SIGHUP arrives (the frame under
// way is finished first), the frame limit or a script's quit. It paces a window to the target
// frame rate (60 by default) and steps headless runs by a fixed 1/60 s.
// On the way out it writes the requested screenshot and scene dump, tells every component the
// app quits and saves the stored preferences, then gives background work about a second to
// end: a job still running then is left behind, and the process ends at once (std::_Exit with
// the exit code; the files the game writes are crash-safe). Headless runs lock background
// results to frames (FrameLock), so a seeded, scripted run replays exactly.
//
// Exit codes: 0 after a normal run, 1 when the display or a requested output failed, 2 for bad
// options or a bad script, 3 when another copy of the game is running on the same data folder
// (this one tells so in a notice and touches nothing).
class Runner {
public:
    static int Run(int argc, char** argv, SceneTable scenes, RunnerOptions defaults = {});
};

}  // namespace Engine
