/*
 * Checks the host that engine code reaches through a shared current pointer. With a null host set,
 * Current() still returns something callable, whose commands do nothing and whose country code is
 * empty. With a recording host set, calls made through Current() arrive at that host in order.
 * Both tests begin with SetCurrent, because the current host outlasts a single call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/os/IosHost.h"
#include "support/EngineFixture.h"
#include "support/RecordingIosHost.h"

using Engine::IosHost;
using Engine::RecordingIosHost;

namespace {

// The façades under test reach the state of an engine context.
class IosHostTest : public EngineFixture {};

TEST_F(IosHostTest, WithoutAHostCallsAreIgnored) {
    IosHost::SetCurrent(nullptr);
    EXPECT_FALSE(IosHost::HasCurrent());
    IosHost::Current().EventHappened("OnHomeLayerOpen");
    IosHost::Current().ShowHud();
    EXPECT_EQ(IosHost::Current().GetCountryCode(), "");
}

TEST_F(IosHostTest, RecordingHostKeepsTheOrderOfCalls) {
    auto host = std::make_shared<RecordingIosHost>();
    host->countryCode = "IL";
    IosHost::SetCurrent(host);
    ASSERT_TRUE(IosHost::HasCurrent());
    IosHost::Current().EventHappened("OnHomeLayerOpen");
    IosHost::Current().ShowHud();
    IosHost::Current().HideHud();
    EXPECT_EQ(IosHost::Current().GetCountryCode(), "IL");
    IosHost::Current().EventHappened("OnHomeLayerClose");
    // The getter is listed too: queries are recorded like commands, and a call without an argument
    // carries an empty second field.
    const std::vector<RecordingIosHost::Call> expected = {{"EventHappened", "OnHomeLayerOpen"},
                                                          {"ShowHud", ""},
                                                          {"HideHud", ""},
                                                          {"GetCountryCode", ""},
                                                          {"EventHappened", "OnHomeLayerClose"}};
    EXPECT_EQ(host->calls, expected);
    IosHost::SetCurrent(nullptr);
}

}  // namespace
