/*
 * Registers the snapshot overlay in the session at Awake, opens it at Start, and on destruction
 * clears the entry and, on iOS, reports the close.
 */
#include "shell/EndSessionLayout.h"

#include "core/GameSession.h"
#include "windows/IOSTuvoAPI.h"

namespace TuvoCore {

Engine::Ref<EndSessionLayout>& EndSessionLayout::instance() {
    return GameSession::Get<Engine::Ref<EndSessionLayout>>();
}

void EndSessionLayout::Awake() { instance() = this; }

void EndSessionLayout::Start() { Open(IOSTuvoAPI::OnEndSessionOpen); }

void EndSessionLayout::OnDestroy() {
    instance() = nullptr;
    ReportClose(IOSTuvoAPI::OnEndSessionClose);
}

}  // namespace TuvoCore
