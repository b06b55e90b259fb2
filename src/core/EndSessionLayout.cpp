/*
 * Publishes itself as Instance, calls Open at its start, and on destruction clears Instance before
 * reporting the close.
 */
#include "core/EndSessionLayout.h"

namespace TuvoCore {

Engine::Ref<EndSessionLayout> EndSessionLayout::Instance;

void EndSessionLayout::Awake() { Instance = this; }

void EndSessionLayout::Start() { Open("OnSnapshotLayerOpen"); }

void EndSessionLayout::OnDestroy() {
    Instance = nullptr;
    ReportClose("OnSnapshotLayerClose");
}

}  // namespace TuvoCore
