#pragma once
#include <functional>

namespace Engine {

// Splits a range of work, such as the rows of a full-screen copy, over the cores the process may
// run on. The helper threads are made once, on first need, and sleep between runs; parts never
// overlap, so work whose parts write disjoint memory gives the same bytes however it is split.
class ParallelSplit {
public:
    using Part = std::function<void(int begin, int end)>;

    // Runs `part` over [0, count) in up to Threads() consecutive pieces of at least `minimum`
    // each (one piece when the range is smaller), the first on the calling thread; returns when
    // every piece is done. Runs from several threads take turns.
    static void Run(int count, int minimum, const Part& part);
    // How many threads a run may use: the cores this process may run on, at most four.
    static int Threads();
    // Sets that number (tests compare splits); 0 goes back to the cores.
    static void SetThreads(int threads);
    // The cores this process may run on (its affinity where the system tells it).
    static int UsableCores();
};

}  // namespace Engine
