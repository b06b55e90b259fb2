#include "platform/UiSystems.h"

#include "platform/Canvas.h"
#include "platform/LayoutRebuilder.h"
#include "platform/Runtime.h"

namespace Engine {

void UiSystems::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::BeginFrame, [] { Canvas::RefreshAll(); });
    Runtime::AddHook(FramePhase::AfterUpdate, [] {
        Canvas::RefreshAll();
        LayoutRebuilder::RebuildAll();
    });
}

}  // namespace Engine
