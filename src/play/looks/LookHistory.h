#pragma once
#include <deque>

#include "play/looks/Look.h"

namespace TuvoCore {

// The looks a girl had before her last changes, newest last, so a slip can be taken back.
// Holds at most `kMaxSteps`; a change beyond that forgets the oldest.
class LookHistory {
public:
    static constexpr size_t kMaxSteps = 20;

    // Remembers the look as it was before a change.
    void Push(const Look& before);
    // The look before the newest change, taken out of the history; false when there is none.
    bool Pop(Look& out);
    // The newest remembered look; only when not empty.
    const Look& newest() const { return steps_.back(); }
    bool empty() const { return steps_.empty(); }
    size_t size() const { return steps_.size(); }

private:
    std::deque<Look> steps_;
};

}  // namespace TuvoCore
