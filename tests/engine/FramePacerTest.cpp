#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

using Engine::FramePacer;

namespace {
FramePacer AfterFrames(int moving, int still) {
    FramePacer pacer;
    for (int i = 0; i < moving; ++i) pacer.Frame(false);
    for (int i = 0; i < still; ++i) pacer.Frame(true);
    return pacer;
}
}  // namespace

TEST(FramePacer, AStillScreenStepsSlowlyUntilSomethingMoves) {
    struct Case {
        int stillFrames;
        int targetRate;
        bool scriptAhead;
        double interval;
    };
    const Case cases[] = {
        {0, 0, false, 1.0 / 60},   // moving
        {29, 0, false, 1.0 / 60},  // still, but not yet for half a second
        {30, 0, false, 1.0 / 15},  // still long enough
        {500, 0, true, 1.0 / 60},  // a script with actions to come keeps its pace
        {0, 30, false, 1.0 / 30},  // the game's own rate while moving
        {30, 30, false, 1.0 / 15},
        {30, 10, false, 1.0 / 10},  // never faster than the game asks
    };
    for (const Case& c : cases) {
        const FramePacer pacer = AfterFrames(3, c.stillFrames);
        EXPECT_DOUBLE_EQ(pacer.Interval(c.targetRate, c.scriptAhead), c.interval)
            << c.stillFrames << " still frames, rate " << c.targetRate << ", script ahead " << c.scriptAhead;
    }
}

TEST(FramePacer, OneChangedFrameBringsTheFullRateBackAtOnce) {
    FramePacer pacer = AfterFrames(0, 100);
    ASSERT_TRUE(pacer.still());
    pacer.Frame(false);
    EXPECT_FALSE(pacer.still());
    EXPECT_DOUBLE_EQ(pacer.Interval(0, false), 1.0 / 60);
}
