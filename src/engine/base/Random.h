#pragma once
#include <cstdint>

namespace Engine {

// The one random generator of the engine and of everything built on it. Every random draw goes
// through it, so a run seeded with the same number (the runner's `--seed N`) and fed the same
// input replays exactly. Unseeded, it starts from the system's entropy. The sequence is the same
// on every compiler: no standard distribution is involved.
class Random {
public:
    static void SetSeed(uint64_t seed);
    // The seed of the current sequence (the entropy's draw when none was set).
    static uint64_t Seed();

    // A uniformly drawn integer of [minInclusive, maxInclusive]; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxInclusive);
    // A uniformly drawn float of [0, 1).
    static float Value();
    static uint32_t NextUInt32();

private:
    static uint64_t Next();
};

}  // namespace Engine
