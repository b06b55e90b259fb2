#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the device's screen, camera shape and app
// notices, the system dialogs' script and record, the Android bridge's record and runner, the iOS
// host), for an engine context to own. Each maker is defined next to its state.
struct OsStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewDeviceScreen();
    static std::unique_ptr<OwnedState> NewSystemDialog();
    static std::unique_ptr<OwnedState> NewAndroidBridge();
    static std::unique_ptr<OwnedState> NewIosHost();
};

}  // namespace Engine
