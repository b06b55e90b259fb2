/*
 * Increments a counter twice and reads the stored preference after each call; the read default of
 * -1 separates a missing key from zero.
 */
#include <gtest/gtest.h>

#include "core/PreferenceCounter.h"
#include "core/StoredPrefsFixture.h"
#include "engine/data/PlayerPrefs.h"

using namespace Engine;
using TuvoCore::PreferenceCounter;

namespace {

using PreferenceCounterTest = StoredPrefsTest;

TEST_F(PreferenceCounterTest, CountsFromZero) {
    PreferenceCounter::Increment("count");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), 1);
    PreferenceCounter::Increment("count");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), 2);
}

}  // namespace
