#pragma once
#include <memory>
#include <string>

namespace Engine {

// The native iOS app that hosts the game: it hears overlay events and show/hide requests and
// can tell the device's country. Without a host set, calls go to one that ignores them.
class IosHost {
public:
    virtual ~IosHost() = default;
    virtual void EventHappened(const std::string& eventName) = 0;
    virtual void ShowHud() = 0;
    virtual void HideHud() = 0;
    virtual std::string GetCountryCode() = 0;

    static void SetCurrent(std::shared_ptr<IosHost> host);
    static IosHost& Current();
    static bool HasCurrent();
};

}  // namespace Engine
