#include "core/ScreenLoader.h"

#include "core/GameSession.h"
#include "core/PersistentService.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Tween.h"

namespace TuvoCore {

Engine::Ref<ScreenLoader>& ScreenLoader::instance() { return GameSession::Get<Engine::Ref<ScreenLoader>>(); }
Engine::ConcurrentEvent<Engine::GameObject*>& ScreenLoader::OnStartLoadingScreenCallback() {
    return GameSession::ValueOf<&ScreenLoader::OnStartLoadingScreenCallback>();
}
Engine::ConcurrentEvent<Engine::GameObject*>& ScreenLoader::OnEndLoadingScreenCallback() {
    return GameSession::ValueOf<&ScreenLoader::OnEndLoadingScreenCallback>();
}

namespace {
constexpr const char* kCanvasObjectName = "Canvas";

Engine::GameObject* FirstChild(Engine::Canvas* canvas) {
    if (!canvas || canvas->gameObject()->childCount() == 0) return nullptr;
    return canvas->gameObject()->GetChild(0);
}
// The operation stays owned by the waiting sequence. The predicate captures only a plain
// pointer: g++ 12 destroys a heap-held capture of a co_await temporary twice.
Engine::Routine WaitForLoad(Engine::AsyncOperation* loading) {
    co_await Engine::WaitUntil{[loading] { return loading->isDone; }};
}
}  // namespace

void ScreenLoader::Awake() { PersistentService::Claim(instance(), this); }

Engine::Canvas* ScreenLoader::FindSceneCanvas() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    if (!active) return nullptr;
    for (Engine::GameObject* root : active->GetRootGameObjects()) {
        if (root->name != kCanvasObjectName) continue;
        auto* canvas = root->GetComponent<Engine::Canvas>();
        if (!canvas) Engine::Log::Warning("ScreenLoader: the scene's root \"Canvas\" carries no canvas", root);
        return canvas;
    }
    return nullptr;
}

bool ScreenLoader::BeginChange() {
    if (isLoadingScreen_) return false;
    if (!currentCanvas) currentCanvas = FindSceneCanvas();
    if (!currentCanvas) return false;
    // The old screen stays visible while, and after, the new scene replaces its own.
    Engine::DontDestroyOnLoad(currentCanvas->gameObject());
    isLoadingScreen_ = true;
    return true;
}

void ScreenLoader::MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction, float duration,
                               ScreenTransition screenTransition, Engine::GameObject* carried) {
    if (!BeginChange()) return;
    async = Engine::SceneManager::LoadSceneAsync(sceneName);
    objectToMove = carried;
    RunSequence(screenTransition, duration, direction);
}

void ScreenLoader::MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                               Engine::GameObject* carried) {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    int activeIndex = active ? active->buildIndex() : -1;
    auto direction = sceneIndex > activeIndex ? ScreenTransitionDirection::Right : ScreenTransitionDirection::Left;
    if (!BeginChange()) return;
    async = Engine::SceneManager::LoadSceneAsync(sceneIndex);
    objectToMove = carried;
    RunSequence(screenTransition, duration, direction);
}

void ScreenLoader::RunSequence(ScreenTransition transition, float duration, ScreenTransitionDirection direction) {
    if (!async) {
        // An unknown scene: nothing will load, so the change ends where it began.
        Engine::Log::Warning("ScreenLoader: the target scene cannot be loaded", gameObject());
        isLoadingScreen_ = false;
        return;
    }
    if (transition == ScreenTransition::Slide)
        StartCoroutine(SlideSequence(duration, direction));
    else
        StartCoroutine(PlainSequence());
}

Engine::Routine ScreenLoader::PlainSequence() {
    std::shared_ptr<Engine::AsyncOperation> op = async;
    co_await WaitForLoad(op.get());
    if (op->failed) {
        AbandonChange();
        co_return;
    }
    nextCanvas = FindSceneCanvas();
    FinishChange();
}

Engine::Routine ScreenLoader::SlideSequence(float duration, ScreenTransitionDirection direction) {
    Engine::Ref<Engine::GameObject> oldPanel = FirstChild(currentCanvas.get());
    std::shared_ptr<Engine::AsyncOperation> op = async;
    co_await WaitForLoad(op.get());
    if (op->failed) {
        AbandonChange();
        co_return;
    }
    // Cameras are not modelled: every canvas draws in screen space, whatever its render mode.
    nextCanvas = FindSceneCanvas();
    StartSlide(oldPanel.get(), duration, direction);
}

void ScreenLoader::StartSlide(Engine::GameObject* oldPanel, float duration, ScreenTransitionDirection direction) {
    Engine::GameObject* newPanel = FirstChild(nextCanvas.get());
    if (!newPanel) {
        Engine::Log::Warning("ScreenLoader: the new scene has no screen panel to slide in", gameObject());
        FinishChange();
        return;
    }
    if (currentCanvas) nextCanvas->sortingOrder = currentCanvas->sortingOrder + 1;
    float sign = direction == ScreenTransitionDirection::Right ? 1.f : -1.f;
    float newWidth = newPanel->transform()->rect().width;
    newPanel->transform()->SetLocalPosition({sign * newWidth, 0, 0});
    OnStartLoadingScreenCallback().Raise(objectToMove.get());
    if (oldPanel) {
        float oldWidth = oldPanel->transform()->rect().width;
        Engine::Tweens::MoveLocalX(oldPanel, -sign * oldWidth, duration).SetEase(Engine::Ease::OutExpo);
    }
    Engine::Ref<ScreenLoader> self(this);
    Engine::Tweens::MoveLocalX(newPanel, 0, duration).SetEase(Engine::Ease::OutExpo).OnComplete([self] {
        if (ScreenLoader* loader = self.get()) loader->FinishChange();
    });
}

void ScreenLoader::FinishChange() {
    DidEndLoadingScreen();
    isLoadingScreen_ = false;
    StartCoroutine(DropUnusedAssets());
}

// Once the old screen is destroyed (at the end of this frame), the pictures only it showed
// leave the asset cache, so every screen visited does not stay decoded in memory.
Engine::Routine ScreenLoader::DropUnusedAssets() {
    co_await Engine::NextFrame{};
    Engine::Resources::UnloadUnused();
}

void ScreenLoader::AbandonChange() {
    Engine::Log::Error("ScreenLoader: the next scene did not load; the screen in view stays", gameObject());
    nextCanvas.reset();
    objectToMove.reset();
    isLoadingScreen_ = false;
}

void ScreenLoader::DidEndLoadingScreen() {
    // Carried out first, so it is never switched off with the old screen.
    if (objectToMove) CarryObjectIntoNextScreen();
    if (currentCanvas) {
        // Hidden at once: destroyed only at the frame's end, it would show for one more frame
        // without what is carried away, under the new scene's overlays.
        currentCanvas->gameObject()->SetActive(false);
        Engine::Destroy(currentCanvas->gameObject());
    }
    currentCanvas = nextCanvas;
    if (currentCanvas) currentCanvas->sortingOrder -= 1;
    if (OnEndLoadingScreenCallback().Count() > 0) {
        OnEndLoadingScreenCallback().Raise(objectToMove.get());
        objectToMove.reset();
    }
}

void ScreenLoader::CarryObjectIntoNextScreen() {
    Engine::GameObject* panel = FirstChild(nextCanvas.get());
    if (!panel) {
        Engine::Log::Warning("ScreenLoader: the new scene has no screen panel to carry the object into", gameObject());
        return;
    }
    // What still animates it belongs to the old screen: a running zoom would go on writing over
    // the place the new screen gives it.
    Engine::Tweens::Stop(objectToMove.get());
    Engine::RectTransform* carried = objectToMove->transform();
    Engine::Vector3 worldPosition = carried->position();
    Engine::Vector3 localScale = carried->localScale;
    objectToMove->SetParent(panel);
    carried->SetPosition(worldPosition);
    carried->localScale = localScale;
}

}  // namespace TuvoCore
