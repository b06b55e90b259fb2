/*
 * Holds one shared host pointer and falls back to a static host that does nothing, so callers of
 * Current need no null check.
 */
#include "engine/os/IosHost.h"

namespace Engine {
namespace {

class SilentHost final : public IosHost {
public:
    void EventHappened(const std::string&) override {}
    void ShowHud() override {}
    void HideHud() override {}
    std::string GetCountryCode() override { return std::string(); }
};

std::shared_ptr<IosHost>& CurrentHost() {
    static std::shared_ptr<IosHost> host;
    return host;
}

}  // namespace

void IosHost::SetCurrent(std::shared_ptr<IosHost> host) { CurrentHost() = std::move(host); }

// The reference does not keep the host alive; fetch it again after SetCurrent.
IosHost& IosHost::Current() {
    static SilentHost silent;
    return CurrentHost() ? *CurrentHost() : silent;
}

bool IosHost::HasCurrent() { return CurrentHost() != nullptr; }

}  // namespace Engine
