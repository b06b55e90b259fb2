/*
 * A process-wide random generator: one locked state feeds Next, and the other draws are cut from
 * its 64-bit result. The state is seeded by SetSeed or, failing that, from system entropy at first
 * use, so reproducible runs must call SetSeed before drawing.
 */
#include "engine/base/Random.h"

#include <mutex>
#include <random>

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    bool seeded = false;
    uint64_t seed = 0;
    uint64_t s = 0;
};

State& S() {
    static State state;
    return state;
}

// splitmix64: small, fast, and every seed (zero included) gives a full-period sequence.
uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The seed is kept apart from s, which moves with each draw, so Seed can still report the starting
// value. The caller holds the mutex, as for EnsureSeeded.
void SeedLocked(State& st, uint64_t seed) {
    st.seed = seed;
    st.s = seed;
    st.seeded = true;
}

void EnsureSeeded(State& st) {
    if (st.seeded) return;
    std::random_device entropy;
    SeedLocked(st, (static_cast<uint64_t>(entropy()) << 32) ^ entropy());
}

}  // namespace

void Random::SetSeed(uint64_t seed) {
    std::lock_guard<std::mutex> lock(S().mutex);
    SeedLocked(S(), seed);
}

uint64_t Random::Seed() {
    std::lock_guard<std::mutex> lock(S().mutex);
    EnsureSeeded(S());
    return S().seed;
}

uint64_t Random::Next() {
    std::lock_guard<std::mutex> lock(S().mutex);
    EnsureSeeded(S());
    return SplitMix(S().s);
}

uint32_t Random::NextUInt32() { return static_cast<uint32_t>(Next() >> 32); }

// Both ends can come up. An empty or reversed range returns the minimum without consuming a draw.
// The span is computed in 64 bits because the full int range has 2^32 values. For 1..6 the span is
// 6, and a draw of 2^31 picks 3, giving 4.
int Random::Range(int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    // Multiply-shift of a 32-bit draw: no division, and a bias of at most span / 2^32.
    const uint64_t pick = (static_cast<uint64_t>(NextUInt32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

// Keeps 24 bits, which a float holds exactly, so rounding can't lift the result to 1: it lies in
// [0, 1).
float Random::Value() { return static_cast<float>(NextUInt32() >> 8) / static_cast<float>(1u << 24); }

}  // namespace Engine
