/*
 * Writes log messages to stderr and also keeps them in memory, where they can be searched by
 * fragment and level. The level functions all go through Write, which prints and stores under one
 * mutex, so lines from several threads do not mix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/base/Object.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so logging works even from another file's static
// initialiser.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogEntry>& Entries() {
    static std::vector<LogEntry> entries;
    return entries;
}
bool gQuiet = false;
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
constexpr size_t kMaxCaptured = 20000;
}  // namespace

void Log::Info(const std::string& m, const Object* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(const std::string& m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(const std::string& m, const Object* c) { Write(LogLevel::Error, m, c); }

void Log::Write(LogLevel level, const std::string& message, const Object* context) {
    std::string ctx = context ? context->name : std::string();
    std::lock_guard lock(LogMutex());
    // Quiet silences only stderr; messages are still captured.
    if (!gQuiet) {
        if (ctx.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), message.c_str(), ctx.c_str());
    }
    auto& entries = Entries();
    // At 20000 entries the oldest 10000 go at once, which is cheaper than shifting the list for
    // each new message. Searches can therefore miss old messages.
    if (entries.size() >= kMaxCaptured) entries.erase(entries.begin(), entries.begin() + kMaxCaptured / 2);
    entries.push_back({level, message, std::move(ctx)});
}

// Refers to the live list, so later logging or clearing changes what the caller sees.
const std::vector<LogEntry>& Log::Captured() { return Entries(); }

void Log::ClearCaptured() {
    std::lock_guard lock(LogMutex());
    Entries().clear();
}

bool Log::Contains(const std::string& fragment, LogLevel level) {
    std::lock_guard lock(LogMutex());
    for (const auto& e : Entries())
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(const std::string& fragment) {
    std::lock_guard lock(LogMutex());
    for (const auto& e : Entries())
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

}  // namespace Engine
