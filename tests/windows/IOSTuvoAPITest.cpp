/*
 * Checks that the IOSTuvoAPI calls reach the host on iOS, and that on Android they log an error
 * and leave the host alone. The fixture installs a recording host, and a table pairs each
 * operation with the call the host should hear. One parameterised test runs every row on both
 * platforms; a separate test checks the returned country code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/IosHost.h"
#include "engine/scene/Application.h"
#include "support/EngineFixture.h"
#include "support/RecordingIosHost.h"
#include "windows/IOSTuvoAPI.h"

using Engine::RecordingIosHost;
using TuvoCore::IOSTuvoAPI;

namespace {

struct HostCallCase {
    const char* title;
    std::function<void()> call;
    RecordingIosHost::Call reaches;  // what the host hears on iOS
};

class IosHostCalls : public EngineFixture, public ::testing::WithParamInterface<HostCallCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Log::ClearCaptured();
        Engine::Log::SetQuiet(true);
        host = std::make_shared<RecordingIosHost>();
        host->countryCode = "IL";
        Engine::IosHost::SetCurrent(host);
    }
    void TearDown() override {
        // Platform and host are set through static calls and not held by the fixture, so they are
        // put back here.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::IosHost::SetCurrent(nullptr);
        Engine::Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    std::shared_ptr<RecordingIosHost> host;
};

TEST_P(IosHostCalls, ReachTheHostOnIosOnly) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    GetParam().call();
    // Comparing the whole list also catches a second call or a wrong argument.
    EXPECT_EQ(host->calls, std::vector<RecordingIosHost::Call>{GetParam().reaches});
    EXPECT_FALSE(Engine::Log::Contains(IOSTuvoAPI::kWrongPlatformError));

    // Cleared so that the check below sees the Android call alone.
    host->calls.clear();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    GetParam().call();
    EXPECT_TRUE(host->calls.empty());
    // The message is spelled out instead of using the constant, so a change of its wording fails
    // here.
    EXPECT_TRUE(Engine::Log::Contains("Current platform is not IOS!", Engine::LogLevel::Error));
}

// The strings are the names the host hears, which can differ from the method's: OnEndSessionOpen
// arrives as OnSnapshotLayerOpen. Calls without an argument are recorded with an empty one.
INSTANTIATE_TEST_SUITE_P(
    Operations, IosHostCalls,
    ::testing::Values(
        HostCallCase{"HomeOpen", IOSTuvoAPI::OnHomeOpen, {"EventHappened", "OnHomeLayerOpen"}},
        HostCallCase{"HomeClose", IOSTuvoAPI::OnHomeClose, {"EventHappened", "OnHomeLayerClose"}},
        HostCallCase{"EndSessionOpen", IOSTuvoAPI::OnEndSessionOpen, {"EventHappened", "OnSnapshotLayerOpen"}},
        HostCallCase{"EndSessionClose", IOSTuvoAPI::OnEndSessionClose, {"EventHappened", "OnSnapshotLayerClose"}},
        HostCallCase{"AnyEvent", [] { IOSTuvoAPI::EventHappened("Custom"); }, {"EventHappened", "Custom"}},
        HostCallCase{"ShowHUD", IOSTuvoAPI::ShowHUD, {"ShowHud", ""}},
        HostCallCase{"HideHUD", IOSTuvoAPI::HideHUD, {"HideHud", ""}},
        HostCallCase{"CountryCode", [] { IOSTuvoAPI::GetCountryCode(); }, {"GetCountryCode", ""}}),
    [](const auto& info) { return std::string(info.param.title); });

// The table row checks just that the host is asked; this checks the value. It is no parameterised
// test, so GetParam must not be used here.
TEST_F(IosHostCalls, TheCountryCodeComesFromTheHostOnIosAndIsEmptyElsewhere) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(IOSTuvoAPI::GetCountryCode(), "IL");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(IOSTuvoAPI::GetCountryCode(), "");
}

}  // namespace
