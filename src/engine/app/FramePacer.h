#pragma once

namespace Engine {

// How long a window's frame lasts. Sixty a second (or the game's own rate) while anything moves;
// once the screen has stood still for half a second, every frame skipped as unchanged, a few a
// second: each would only find again that nothing changed, and input still wakes the loop at
// once. A script's frames keep their pace while it has actions to come, so they keep their times.
class FramePacer {
public:
    static constexpr int kStillAfterFrames = 30;
    static constexpr int kStillFrameRate = 15;

    // After each frame: whether it was skipped as unchanged.
    void Frame(bool skipped) { still_ = skipped ? still_ + 1 : 0; }
    // Seconds from the start of one frame to the next, for a game that asks `targetRate` frames a
    // second (0: the default).
    double Interval(int targetRate, bool scriptAhead) const;
    bool still() const { return still_ >= kStillAfterFrames; }

private:
    int still_ = 0;
};

}  // namespace Engine
