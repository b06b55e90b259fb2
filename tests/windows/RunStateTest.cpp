/*
 * Checks state that lives outside any single object: the pushed back-key handlers, and static
 * counters and listeners that must not reach the next engine run. The handler tests show that only
 * the newest handler is asked and that handles may be released in any order. The run-state cases
 * share one test body, which leaves something behind, restarts the engine and then asks whether
 * the new run began clean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/GameSession.h"
#include "localization/FlagCubeController.h"
#include "play/strip/PullHint.h"
#include "support/EngineFixture.h"
#include "windows/BackKeyHandlers.h"
#include "windows/RateUs.h"

using namespace TuvoCore;

namespace {

using TuvoCore::BackKeyHandlers;

class BackKeyHandlersTest : public EngineFixture {};

TEST_F(BackKeyHandlersTest, TheNewestAnswersAndHandlesGoInAnyOrder) {
    std::string asked;
    // The comma expression first records who was asked, then returns the answer; true means the
    // key was taken.
    std::optional<BackKeyHandlers::Handle> older = BackKeyHandlers::Push([&] { return asked += "older", true; });
    std::optional<BackKeyHandlers::Handle> newer = BackKeyHandlers::Push([&] { return asked += "newer", false; });
    EXPECT_FALSE(BackKeyHandlers::Offer());  // the newest declined; the older one waits
    EXPECT_EQ(asked, "newer");
    older.reset();  // the older screen goes first: nobody may put it back later
    asked.clear();
    EXPECT_FALSE(BackKeyHandlers::Offer());
    EXPECT_EQ(asked, "newer");
    newer.reset();
    asked.clear();
    EXPECT_FALSE(BackKeyHandlers::Offer());
    EXPECT_EQ(asked, "");
}

// What one run leaves behind is gone in the next, without anyone resetting it.
struct RunCase {
    std::string name;
    std::function<void()> leave;
    // Runs after the restart and may act as well as look: the BackKeyHandler row pushes a handler
    // of its own.
    std::function<bool()> fresh;
};

class RunStateTest : public EngineFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunStateTest, DoesNotOutliveItsRun) {
    const RunCase& c = GetParam();
    c.leave();
    RestartEngine();
    EXPECT_TRUE(c.fresh());
}

// A handle kept past its run must not take anything from the next.
std::optional<BackKeyHandlers::Handle> kept;

// The last three rows only read a value back: a pull count of 3, or one added listener, must be 0
// after the restart.
INSTANTIATE_TEST_SUITE_P(
    Run, RunStateTest,
    ::testing::Values(
        RunCase{"BackKeyHandler", [] { kept = BackKeyHandlers::Push([] { return true; }); },
                [] {
                    // The stale handle is released while the new handler is in place. Offer
                    // returns true only if that release left `next` registered.
                    const BackKeyHandlers::Handle next = BackKeyHandlers::Push([] { return true; });
                    kept.reset();
                    return BackKeyHandlers::Offer();
                }},
        RunCase{"PullCount", [] { PullHint::pullsThisRun() = 3; }, [] { return PullHint::pullsThisRun() == 0; }},
        RunCase{"TapListener",
                [] { TuvoCore::FlagCubeController::OnTapLanguage().Add([](TuvoCore::FlagCubeController*) {}); },
                [] { return TuvoCore::FlagCubeController::OnTapLanguage().Count() == 0; }},
        RunCase{"HideListener", [] { TuvoCore::RateUs::HideRateUsForeverHandler().Add([] {}); },
                [] { return TuvoCore::RateUs::HideRateUsForeverHandler().Count() == 0; }}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
