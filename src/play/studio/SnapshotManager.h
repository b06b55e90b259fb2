#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "play/studio/PhotoPose.h"
#include "play/studio/StudioManager.h"

namespace Engine {
class WorkerThread;
}

namespace TuvoCore {

// The snapshot scene's controller: frames the dressed character carried from the play scene,
// celebrates the finished session, takes one picture of the screen into the gallery, counts
// finished sessions and now and then asks for the more-games window.
class SnapshotManager : public Engine::Component {
public:
    static constexpr const char* kSessionsPlayedKey = "sessions played";

    Engine::Ref<Engine::GameObject> snapshotButton;
    Engine::Ref<Engine::GameObject> playAgainButton;
    Engine::Ref<Engine::GameObject> whiteScreen;
    Engine::Ref<Engine::Canvas> mainCanvas;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Prefab vIcon;
    Engine::Ref<Engine::GameObject> frameMask;
    Engine::Ref<Engine::GameObject> frame;
    // Frames her for the picture while it is taken.
    Engine::Ref<PhotoPose> photoPose;
    Engine::Ref<Engine::GameObject> characterAnimFrame;
    Engine::Ref<Engine::GameObject> screen;
    // The backdrop and frame choices of the photo.
    Engine::Ref<StudioManager> studio;
    // Controls around the frame that the picture leaves out (the speaker button, ...).
    std::vector<Engine::Ref<Engine::GameObject>> hiddenForPicture;
    std::string vSoundName;
    // Sound of a picture that could not be saved: the same gentle "no" as a wrong gate answer.
    std::string failSoundName;
    std::vector<std::string> endSessionSoundNames;

    SnapshotManager();
    ~SnapshotManager() override;

    void PopUp();
    void OnEndLoadingScreen(Engine::GameObject* movedObject);
    void PressSnapshotButton();
    void PressPlayAgainButton();
    Engine::Routine RecordFrame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct SaveJob;
    Engine::Routine SaveInBackground(std::shared_ptr<SaveJob> job);
    void ShowControls(bool shown);
    void ShowTickMark();
    // No tick and no flash: a soft sound, a wobble of the picture button (which stays for
    // another try) and a banner for the grown-up.
    void ShowSaveFailure();
    Engine::Routine Flash();

    Engine::EventToken endLoadingToken_ = 0;
    bool listening_ = false;
    std::unique_ptr<Engine::WorkerThread> saver_;
};

}  // namespace TuvoCore
