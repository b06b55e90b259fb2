/*
 * Checks that handlers may be removed while an event is raised, and that ConcurrentEvent keeps its
 * list intact under several threads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/Event.h"

using namespace Engine;

TEST(EventTest, HandlerThatRemovesItselfDuringRaiseIsSafe) {
    Event<int> e;
    std::vector<int> seen;
    EventToken self = 0;
    // Add returns the token after the lambda is made, so `self` is captured by reference.
    self = e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(self);
    });
    e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, ConcurrentAddAndRemoveFromThreads) {
    ConcurrentEvent<> e;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                EventToken k = e.Add([] {});
                e.Remove(k);
            }
            // One handler stays per thread, hence 4 in the end.
            e.Add([] {});
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.Count(), 4u);
    int calls = 0;
    e.Add([&] { ++calls; });
    e.Raise();
    EXPECT_EQ(calls, 1);
}
