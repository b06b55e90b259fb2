/*
 * Holds a single flag in a state slot, which MarkUsed sets and used reports; nothing here clears
 * it.
 */
#include "engine/ui/UiSystems.h"

#include "engine/base/StateSlot.h"
#include "engine/ui/UiStates.h"

namespace Engine {

namespace {
struct Usage {
    bool used = false;
};
StateSlot<Usage> slot{"UiSystems"};
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewUiSystems() { return slot.Fill(); }

void UiSystems::MarkUsed() { slot.Get().used = true; }
bool UiSystems::used() { return slot.Get().used; }

}  // namespace Engine
