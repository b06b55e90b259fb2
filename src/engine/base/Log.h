#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // name of the object the message is about, if any
};

// The engine's log: every line goes to standard error; tests read it through a capture.
class Log {
public:
    static void Info(const std::string& message, const Object* context = nullptr);
    static void Warning(const std::string& message, const Object* context = nullptr);
    static void Error(const std::string& message, const Object* context = nullptr);
    static void Write(LogLevel level, const std::string& message, const Object* context = nullptr);

    // Every entry written since the last ClearCaptured (kept for tests and diagnostics).
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    static bool Contains(const std::string& fragment, LogLevel level);
    static bool Contains(const std::string& fragment);

    // Silences standard error (the capture still records); tests that expect many errors use it.
    static void SetQuiet(bool quiet);
};

}  // namespace Engine
