#pragma once
#include <cstdio>
#include <cstdlib>

// A property of a fuzz target: when it does not hold, the input is a finding. Checked in
// every build type (assert would vanish in Release).
#define FUZZ_CHECK(condition, what)                                                         \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, what); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)
