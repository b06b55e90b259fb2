#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (input, pointer gestures, triggers, the live
// canvases, animators, particle systems and layouts, the focused field, the installed frame
// hooks), for an engine context to own. Each maker is defined next to its state.
struct UiStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewUiSystems();
    static std::unique_ptr<OwnedState> NewInput();
    static std::unique_ptr<OwnedState> NewEventSystem();
    static std::unique_ptr<OwnedState> NewInputFocus();
    static std::unique_ptr<OwnedState> NewFocusNavigator();
    static std::unique_ptr<OwnedState> NewTriggers();
    static std::unique_ptr<OwnedState> NewCanvases();
    static std::unique_ptr<OwnedState> NewAnimators();
    static std::unique_ptr<OwnedState> NewParticleSystems();
    static std::unique_ptr<OwnedState> NewLayoutGroups();
    static std::unique_ptr<OwnedState> NewSizeFitters();
};

}  // namespace Engine
