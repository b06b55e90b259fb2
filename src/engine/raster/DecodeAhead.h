#pragma once
#include <cstddef>
#include <memory>

#include "engine/raster/PendingPixels.h"

namespace Engine {

// One background thread that decodes queued pictures before they are first drawn, oldest
// first, so a frame rarely waits for a decode. It stops while a budget of decoded pixels waits
// to be taken: pictures shown late (the splash's last frames) do not all sit in memory early.
// Pictures whose texture went before their turn are skipped.
class DecodeAhead {
public:
    static constexpr size_t kWaitingBudget = 4u * 1024u * 1024u;

    static void Queue(std::weak_ptr<PendingPixels> pixels);
    // Off, pictures decode only when first needed, on the thread that needs them (tests that
    // count decodes). Turning it off forgets the queue.
    static void SetEnabled(bool enabled);
    static bool enabled();
    // Returns once the worker has nothing it may decode now: the queue is empty or the budget
    // is full (tests).
    static void WaitUntilIdle();
    // The frame loop, at the start of each frame: a worker told something since the last one
    // (while runs are locked to frames) looks at its queue now.
    static void BeginFrame();
    // For quitting: drops the queue and ends the worker, waiting at most `maxMs` for the picture
    // it decodes; true when it has ended (a picture queued later starts it again).
    static bool StopWithin(int maxMs);
};

}  // namespace Engine
