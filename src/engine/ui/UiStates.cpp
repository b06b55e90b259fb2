/*
 * Appends the state objects of the UI systems to the caller's list, one from each maker, in a
 * fixed order.
 */
#include "engine/ui/UiStates.h"

namespace Engine {

void UiStates::AddTo(OwnedStates& into) {
    into.push_back(NewUiSystems());
    into.push_back(NewInput());
    into.push_back(NewEventSystem());
    into.push_back(NewInputFocus());
    into.push_back(NewFocusNavigator());
    into.push_back(NewTriggers());
    into.push_back(NewCanvases());
    into.push_back(NewAnimators());
    into.push_back(NewParticleSystems());
    into.push_back(NewLayoutGroups());
    into.push_back(NewSizeFitters());
}

}  // namespace Engine
