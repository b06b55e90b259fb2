/*
 * Publishes itself as the shared instance on waking, then hands the base class the callbacks for
 * opening and closing.
 */
#include "screens/EndSessionLayout.h"

#include "windows/IOSTuvoAPI.h"

namespace TuvoCore {

Engine::Ref<EndSessionLayout> EndSessionLayout::Instance;

void EndSessionLayout::Awake() { Instance = this; }

void EndSessionLayout::Start() { Open(IOSTuvoAPI::OnEndSessionOpen); }

void EndSessionLayout::OnDestroy() {
    Instance = nullptr;
    ReportClose(IOSTuvoAPI::OnEndSessionClose);
}

}  // namespace TuvoCore
