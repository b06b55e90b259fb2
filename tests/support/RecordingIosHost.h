#pragma once
#include <string>
#include <vector>

#include "engine/os/IosHost.h"

namespace Engine {

// A host that writes down every call, in order, and answers a set country code.
class RecordingIosHost final : public IosHost {
public:
    struct Call {
        std::string name;      // "EventHappened", "ShowHud", "HideHud", "GetCountryCode"
        std::string argument;  // the event name
        bool operator==(const Call&) const = default;
    };

    void EventHappened(const std::string& eventName) override;
    void ShowHud() override;
    void HideHud() override;
    std::string GetCountryCode() override;

    std::vector<Call> calls;
    std::string countryCode;
};

}  // namespace Engine
