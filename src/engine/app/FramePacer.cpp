/*
 * Turns the run of skipped frames into a frame length; a still screen can only lengthen it.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>

namespace Engine {

double FramePacer::Interval(int targetRate, bool scriptAhead) const {
    const int rate = targetRate > 0 ? targetRate : 60;
    if (!still() || scriptAhead) return 1.0 / rate;
    // A game asking 10 a second stays at 10, while one asking 60 drops to 15.
    return 1.0 / std::min(rate, kStillFrameRate);
}

}  // namespace Engine
