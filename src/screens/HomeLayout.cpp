/*
 * Holds the home overlay back until the screen loader is done, then opens it and reports its
 * closing on destruction.
 */
#include "screens/HomeLayout.h"

#include "core/ScreenLoader.h"
#include "windows/IOSTuvoAPI.h"

namespace TuvoCore {

Engine::Ref<HomeLayout> HomeLayout::Instance;

void HomeLayout::Awake() { Instance = this; }

void HomeLayout::Start() { StartCoroutine(OpenAfterScreenChange()); }

Engine::Routine HomeLayout::OpenAfterScreenChange() {
    auto changing = [] { return ScreenLoader::instance && ScreenLoader::instance->IsLoadingScreen(); };
    // A missing loader counts as no change under way, so the wait is skipped.
    if (changing()) co_await Engine::WaitWhile{changing};
    Open(IOSTuvoAPI::OnHomeOpen);
}

void HomeLayout::OnDestroy() {
    Instance = nullptr;
    ReportClose(IOSTuvoAPI::OnHomeClose);
}

}  // namespace TuvoCore
