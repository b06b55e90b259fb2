/*
 * Publishes itself as Instance and holds back its opening until a running screen change has ended;
 * destruction clears Instance and reports the close.
 */
#include "core/HomeLayout.h"

#include "core/ScreenLoader.h"

namespace TuvoCore {

Engine::Ref<HomeLayout> HomeLayout::Instance;

void HomeLayout::Awake() { Instance = this; }

void HomeLayout::Start() { StartCoroutine(OpenAfterScreenChange()); }

Engine::Routine HomeLayout::OpenAfterScreenChange() {
    // Without a loader there is nothing to wait for.
    auto changing = [] { return ScreenLoader::instance && ScreenLoader::instance->IsLoadingScreen(); };
    if (changing()) co_await Engine::WaitWhile{changing};
    Open("OnHomeLayerOpen");
}

void HomeLayout::OnDestroy() {
    Instance = nullptr;
    ReportClose("OnHomeLayerClose");
}

}  // namespace TuvoCore
