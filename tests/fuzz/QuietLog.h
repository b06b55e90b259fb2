#pragma once
#include "engine/base/Log.h"

// For one fuzz input: log lines are neither printed nor kept. Kept lines would look like a
// leak to libFuzzer after every input and make it scan the heap each time.
class QuietLog {
public:
    QuietLog() { Engine::Log::SetQuiet(true); }
    ~QuietLog() { Engine::Log::ClearCaptured(); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};
