#pragma once
#include <memory>
#include <string>

#include "core/ScreenTransition.h"
#include "core/ScreenTransitionDirection.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace TuvoCore {

// The persistent scene-change service. It loads the next scene in the background while the
// current screen stays visible, then swaps at once or slides the screens sideways, and can carry
// one object of the old screen into the new one. Requests made while a change runs are dropped.
class ScreenLoader : public Engine::Component {
public:
    static Engine::Ref<ScreenLoader>& instance();

    // Raised when a slide starts and when a change has ended, with the carried object (or none).
    // Subscribing is safe from any thread.
    static Engine::ConcurrentEvent<Engine::GameObject*>& OnStartLoadingScreenCallback();
    static Engine::ConcurrentEvent<Engine::GameObject*>& OnEndLoadingScreenCallback();

    Engine::Ref<Engine::Canvas> currentCanvas;
    Engine::Ref<Engine::Canvas> nextCanvas;
    Engine::Ref<Engine::GameObject> objectToMove;
    std::shared_ptr<Engine::AsyncOperation> async;

    bool IsLoadingScreen() const { return isLoadingScreen_; }
    // Progress of the background load, 0 when none was ever started.
    float Progress() const { return async ? async->progress : 0.f; }

    void MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction, float duration,
                     ScreenTransition screenTransition, Engine::GameObject* objectToMove = nullptr);
    void MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                     Engine::GameObject* objectToMove = nullptr);
    // The end step of a change; the two sequences call it.
    void DidEndLoadingScreen();

    void Awake() override;

private:
    // Steps 1 to 5 of a change; false when the request is dropped.
    bool BeginChange();
    void RunSequence(ScreenTransition transition, float duration, ScreenTransitionDirection direction);
    Engine::Routine PlainSequence();
    Engine::Routine SlideSequence(float duration, ScreenTransitionDirection direction);
    void StartSlide(Engine::GameObject* oldPanel, float duration, ScreenTransitionDirection direction);
    void FinishChange();
    Engine::Routine DropUnusedAssets();
    // A load that failed: the change ends and the screen in view stays as it is.
    void AbandonChange();
    void CarryObjectIntoNextScreen();
    static Engine::Canvas* FindSceneCanvas();

    bool isLoadingScreen_ = false;
};

}  // namespace TuvoCore
