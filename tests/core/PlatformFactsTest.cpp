/*
 * Sets the screen to a list of sizes and checks the six shape questions against each one. The
 * answers follow from width divided by height, so the table sits on the limits 1.6, 2.0, 0.625 and
 * 0.5, and just short of two of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameSession.h"
#include "core/PlatformFacts.h"
#include "core/StoredPrefsFixture.h"
#include "engine/app/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"

using namespace Engine;
using TuvoCore::PlatformFacts;

namespace {

struct ScreenCase {
    int width, height;
    bool portrait, landscape, veryTall, tall, wide, veryWide;
};

// The flags overlap: 2340 / 1080 = 2.17 is both wide and very wide, and 1080 / 2340 = 0.46 is both
// tall and very tall. A square screen gets no flag at all.
const ScreenCase kScreens[] = {
    {1600, 1000, false, true, false, false, true, false},  // exactly 1.6
    {2000, 1000, false, true, false, false, true, true},   // exactly 2.0
    {1000, 1600, true, false, false, true, false, false},  // exactly 0.625
    {1000, 2000, true, false, true, true, false, false},   // exactly 0.5
    {1920, 1080, false, true, false, false, true, false},
    {1080, 1920, true, false, false, true, false, false},
    {2340, 1080, false, true, false, false, true, true},
    {1080, 2340, true, false, true, true, false, false},
    {1000, 1000, false, false, false, false, false, false},
    {1599, 1000, false, true, false, false, false, false},  // just under wide
    {1001, 1600, true, false, false, false, false, false},  // just over tall
};

TEST(PlatformFactsTest, ClassifiesEveryScreenShape) {
    EngineContext context(TuvoCore::GameSession::AddTo);
    for (const auto& c : kScreens) {
        // One context serves all sizes, so an answer remembered from an earlier row would fail at
        // the next row that differs.
        Screen::SetSize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(PlatformFacts::IsPortrait(), c.portrait);
        EXPECT_EQ(PlatformFacts::IsLandscape(), c.landscape);
        EXPECT_EQ(PlatformFacts::IsVeryTallScreen(), c.veryTall);
        EXPECT_EQ(PlatformFacts::IsTallScreen(), c.tall);
        EXPECT_EQ(PlatformFacts::IsWideScreen(), c.wide);
        EXPECT_EQ(PlatformFacts::IsVeryWideScreen(), c.veryWide);
    }
}

}  // namespace
