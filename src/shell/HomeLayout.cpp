/*
 * Registers the home overlay at Awake but opens it from a coroutine, since a screen change may
 * still be running at Start.
 */
#include "shell/HomeLayout.h"

#include "core/GameSession.h"
#include "core/ScreenLoader.h"
#include "windows/IOSTuvoAPI.h"

namespace TuvoCore {

Engine::Ref<HomeLayout>& HomeLayout::instance() { return GameSession::Get<Engine::Ref<HomeLayout>>(); }

void HomeLayout::Awake() { instance() = this; }

void HomeLayout::Start() { StartCoroutine(OpenAfterScreenChange()); }

Engine::Routine HomeLayout::OpenAfterScreenChange() {
    // The loader is looked up anew on each test, so a missing one counts as no change and ends the
    // wait.
    auto changing = [] { return ScreenLoader::instance() && ScreenLoader::instance()->IsLoadingScreen(); };
    if (changing()) co_await Engine::WaitWhile{changing};
    Open(IOSTuvoAPI::OnHomeOpen);
}

void HomeLayout::OnDestroy() {
    instance() = nullptr;
    ReportClose(IOSTuvoAPI::OnHomeClose);
}

}  // namespace TuvoCore
