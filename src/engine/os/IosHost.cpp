/*
 * Keeps the current iOS host in a state slot and lends it out by reference, with a silent one when
 * none is set.
 */
#include "engine/os/IosHost.h"
#include "engine/base/StateSlot.h"
#include "engine/os/OsStates.h"

namespace Engine {
namespace {

class SilentHost final : public IosHost {
public:
    void EventHappened(const std::string&) override {}
    void ShowHud() override {}
    void HideHud() override {}
    std::string GetCountryCode() override { return std::string(); }
};

StateSlot<std::shared_ptr<IosHost>> slot{"IosHost"};

std::shared_ptr<IosHost>& CurrentHost() { return slot.Get(); }

}  // namespace

std::unique_ptr<OwnedState> OsStates::NewIosHost() { return slot.Fill(); }

void IosHost::SetCurrent(std::shared_ptr<IosHost> host) { CurrentHost() = std::move(host); }

// The reference does not keep the host alive: a later SetCurrent may destroy the host it points
// to.
IosHost& IosHost::Current() {
    static SilentHost silent;
    return CurrentHost() ? *CurrentHost() : silent;
}

bool IosHost::HasCurrent() { return CurrentHost() != nullptr; }

}  // namespace Engine
