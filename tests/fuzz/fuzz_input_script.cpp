// Input scripts: an accepted script holds only finite positions, frames from 1 in order, and
// file names for every picture and dump.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/app/InputScript.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    using Engine::InputScript;
    InputScript script;
    std::string error;
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error)) {
        // A find from position 0 tests for a prefix, so the message has to begin with the same
        // name that was handed to Parse.
        FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0, "a refusal names the file and line");
        FUZZ_CHECK(script.actions().empty(), "a refused script holds no actions");
        return 0;
    }
    // Starting at 1 makes the first action fail on frame 0 or below. Equal frames pass, so 1, 1, 5
    // is accepted while 5, 3 aborts.
    int64_t previous = 1;
    for (const auto& a : script.actions()) {
        FUZZ_CHECK(a.frame >= previous, "actions come by frame, from frame 1");
        previous = a.frame;
        FUZZ_CHECK(std::isfinite(a.x) && std::isfinite(a.y), "positions are finite");
        if (a.kind == InputScript::Kind::Screenshot || a.kind == InputScript::Kind::Dump)
            FUZZ_CHECK(!a.file.empty(), "pictures and dumps name a file");
    }
    // A position off the 720 by 1280 screen is no finding by itself; only a message without the
    // script's name in front is.
    std::string offScreen;
    if (!script.CheckOnScreen(720, 1280, offScreen))
        FUZZ_CHECK(offScreen.rfind("fuzz.txt:", 0) == 0, "an off-screen position names the file and line");
    return 0;
}
