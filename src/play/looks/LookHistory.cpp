/*
 * Bounded undo stack: looks go on and come off at the back, and overflow drops the front.
 */
#include "play/looks/LookHistory.h"

namespace TuvoCore {

void LookHistory::Push(const Look& before) {
    steps_.push_back(before);
    if (steps_.size() > kMaxSteps) steps_.pop_front();
}

bool LookHistory::Pop(Look& out) {
    if (steps_.empty()) return false;
    out = std::move(steps_.back());
    steps_.pop_back();
    return true;
}

}  // namespace TuvoCore
