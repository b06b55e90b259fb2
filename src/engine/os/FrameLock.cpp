/*
 * Counts frames and tells from that count, while locked, whether handed-over work may be reported;
 * unlocked, any work is due at once.
 */
#include "engine/os/FrameLock.h"

#include <atomic>

#include "engine/base/Log.h"

namespace Engine {
namespace {

struct LockState {
    std::atomic<bool> locked{false};  // also read where a worker's wake is decided
    uint64_t frame = 0;
    int lateLimitMs = FrameLock::kDefaultLateLimitMs;
};

LockState& L() {
    static LockState state;
    return state;
}

}  // namespace

void FrameLock::SetLocked(bool locked) { L().locked = locked; }

bool FrameLock::locked() { return L().locked; }

void FrameLock::BeginFrame() { ++L().frame; }

// Work handed over in frame 5 is due in frame 7.
uint64_t FrameLock::DueFrame() { return L().frame + kDeliveryFrames; }

bool FrameLock::IsDue(uint64_t dueFrame) { return !L().locked || L().frame >= dueFrame; }

void FrameLock::SetLateLimit(int ms) { L().lateLimitMs = ms; }

std::chrono::steady_clock::time_point FrameLock::LateDeadline() {
    // Measured from the moment of the call, so asking again while waiting would push the deadline
    // back.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(L().lateLimitMs);
}

void FrameLock::ReportLate(const std::string& what) {
    Log::Warning(what + " is more than " + std::to_string(L().lateLimitMs) + " ms late; frames go on without it");
}

}  // namespace Engine
