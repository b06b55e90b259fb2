/*
 * Runs the scene that shows the finished character: it frames her on arrival, celebrates and saves
 * a picture of the screen to the gallery. The arrival comes through a loading-screen callback
 * registered in Awake. A press of the picture button hides the controls and strikes the pose;
 * RecordFrame then captures the screen, has a worker thread write the PNG and puts the controls
 * back. Success ends in a tick, a white flash and a disabled button, failure in a wobble and a
 * notification with the button left usable. The pose has to stay struck until the capture is done.
 */
#include "play/studio/SnapshotManager.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "audio/SoundManager.h"
#include "core/Constants.h"
#include "core/PreferenceCounter.h"
#include "core/ScreenLoader.h"
#include "core/Timers.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Bitmap.h"
#include "engine/data/GallerySaver.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/os/WorkerThread.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationManager.h"
#include "shell/EndSessionLayout.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {

// Ticks (100 ns) from 1 January 0001 to 1 January 1970.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;
constexpr float kTickMarkLifetime = 3.f;
constexpr float kFlashTime = 0.1f;
constexpr float kFlashHold = 0.3f;
constexpr float kWobbleTime = 0.6f;
constexpr float kWobbleDegrees = 14.f;
constexpr float kWobbleTurns = 3.f;
constexpr const char* kNotSavedTextKey = "snapshot_not_saved";

// The local date and time as 100-nanosecond intervals since 1 January 0001.
int64_t LocalTicksNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t sinceEpoch =
        duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(now.time_since_epoch()).count();
    // tm_gmtoff is seconds east of UTC; at UTC+2 it is 7200, which adds 72,000,000,000 ticks and
    // turns the UTC count into local time.
    return kTicksAtUnixEpoch + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

void OpenMoreGames() {
    if (TuvoCore::WindowManager::instance())
        TuvoCore::WindowManager::instance()->OpenWindow(TuvoCore::Constants::WindowsNames::kMoreGames);
}

void PlaySound(const std::string& clipName) {
    if (TuvoCore::SoundManager::instance()) TuvoCore::SoundManager::instance()->Play(clipName);
}

// A shake of the head: the object swings to and fro, less and less, and comes to rest.
void Wobble(const Engine::Ref<Engine::GameObject>& target) {
    Engine::Tweens::Custom(target.get(), kWobbleTime, nullptr, [target](float p) {
        if (!target) return;
        // (1 - p) damps three full sine swings: at p = 1/12 the angle is 14 * 11/12, about 12.8
        // degrees, and at p = 1 it is zero, so the object ends upright.
        const float swing = kWobbleDegrees * (1 - p) * std::sin(p * kWobbleTurns * 2 * Engine::Mathf::kPi);
        target->transform()->localEulerAngles = {0, 0, swing};
    });
}

TuvoCore::EndSessionLayout* Overlay() { return TuvoCore::EndSessionLayout::instance().get(); }

Engine::GameObject* ParentOf(const Engine::Ref<Engine::GameObject>& g) { return g ? g->parent() : nullptr; }

}  // namespace

// What the worker needs to encode and write the picture, and what it answers.
struct SnapshotManager::SaveJob {
    // Shared by the routine and the worker: the routine fills the inputs before the worker starts
    // and touches the result only when no worker is running the job.
    Engine::Bitmap picture;
    std::string album;
    std::string fileName;
    Engine::GallerySaveResult result;
};

// Defined here because the header only forward-declares WorkerThread, and the unique_ptr holding
// it needs the complete type to delete it.
SnapshotManager::SnapshotManager() = default;
SnapshotManager::~SnapshotManager() = default;

void SnapshotManager::Awake() {
    // The callback list belongs to the loader, not to this component, so the token is kept for
    // OnDestroy to remove the listener.
    endLoadingToken_ = TuvoCore::ScreenLoader::OnEndLoadingScreenCallback().Add(
        [self = Engine::MakeRef(this)](Engine::GameObject* moved) {
            if (self) self->OnEndLoadingScreen(moved);
        });
    listening_ = true;
    TuvoCore::PreferenceCounter::Increment(TuvoCore::Constants::PreferenceKeys::kFinishGame);
}

void SnapshotManager::Start() {
    PopUp();
    if (particles) particles->Play();
    if (endSessionSoundNames.empty()) {
        Engine::Log::Error("SnapshotManager has no end session sound names", this);
        return;
    }
    const int last = static_cast<int>(endSessionSoundNames.size()) - 1;
    PlaySound(endSessionSoundNames[static_cast<size_t>(Engine::Random::Range(0, last))]);
}

void SnapshotManager::OnDestroy() {
    if (listening_) TuvoCore::ScreenLoader::OnEndLoadingScreenCallback().Remove(endLoadingToken_);
    listening_ = false;
}

// Counts visits and opens the more-games window on the second, fifth and eighth, when the stored
// count reads 1, 4 and 7. The eighth also sets the count back to 0, so the ninth reads 0, the
// tenth reads 1 and the pattern repeats every eight visits.
void SnapshotManager::PopUp() {
    const int played = Engine::PlayerPrefs::GetInt(kSessionsPlayedKey, 0);
    Engine::PlayerPrefs::SetInt(kSessionsPlayedKey, played + 1);
    if (played == 1 || played == 4) {
        OpenMoreGames();
    } else if (played == 7) {
        Engine::PlayerPrefs::SetInt(kSessionsPlayedKey, 0);
        OpenMoreGames();
    }
}

void SnapshotManager::OnEndLoadingScreen(Engine::GameObject* movedObject) {
    if (movedObject && frameMask) {
        movedObject->SetParent(frameMask.get());
        Engine::RectTransform* character = movedObject->transform();
        character->localScale = {0.26f, 0.26f, 1};
        character->SetLocalPosition({0, 0, 0});
        character->anchoredPosition = {0, 555};
        // The stickers stay over her.
        if (StudioManager* studio = this->studio.get(); studio && studio->stickerLayer)
            studio->stickerLayer->gameObject()->SetAsLastSibling();
    }
    if (frame) {
        // Read before the scale is blown up to 5, since this is the size the tween has to come
        // back to.
        const Engine::Vector3 laidOut = frame->transform()->localScale;
        frame->transform()->localScale = {5, 5, 1};
        Engine::Tweens::ScaleTo(frame.get(), laidOut, 1.f).SetEase(Engine::Ease::OutExpo).SetDelay(0);
    }
    for (Engine::GameObject* container : {ParentOf(snapshotButton), ParentOf(playAgainButton)}) {
        if (!container) continue;
        Engine::Tweens::ScaleTo(container, {1, 1, 1}, 1.f).SetEase(Engine::Ease::OutElastic).SetDelay(0.5f);
    }
}

// Everything to be left out of the picture is hidden before the routine starts, and the pose is
// struck last, so the frame that RecordFrame waits for is drawn as the picture will have it.
// Particles are paused, not stopped, which lets RecordFrame recognise and resume them.
void SnapshotManager::PressSnapshotButton() {
    if (snapshotButton) snapshotButton->SetActive(false);
    if (playAgainButton) playAgainButton->SetActive(false);
    ShowControls(false);
    if (StudioManager* studio = this->studio.get()) studio->Select(nullptr);
    if (auto* overlay = Overlay()) overlay->Hide();
    if (particles && particles->isPlaying()) particles->Pause();
    if (PhotoPose* pose = photoPose.get()) pose->Strike();
    StartCoroutine(RecordFrame());
}

void SnapshotManager::PressPlayAgainButton() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    if (!active || !TuvoCore::ScreenLoader::instance()) return;
    // The target is found by its place in the build order: from index 5 this loads index 2, so the
    // scenes have to keep that distance of three.
    TuvoCore::ScreenLoader::instance()->MoveToScene(active->buildIndex() - 3, 0.5f, TuvoCore::ScreenTransition::Slide,
                                                    nullptr);
}

Engine::Routine SnapshotManager::RecordFrame() {
    // The frame drawn without the hidden buttons and overlay.
    co_await Engine::EndOfFrame{};
    auto job = std::make_shared<SaveJob>();
    job->picture = Engine::Renderer::CaptureScreen();
    std::string error;
    if (job->picture.empty() || job->picture.channels != 3) {
        error = "the screen could not be read";
    } else {
        job->album = Engine::AppPaths::Product();
        job->fileName = std::to_string(LocalTicksNow()) + ".png";
        co_await SaveInBackground(job);
        // An empty error string means success further down, so a refusal without a reason is given
        // a text of its own.
        if (!job->result.ok) error = job->result.error.empty() ? "the gallery refused the picture" : job->result.error;
    }
    if (!error.empty()) Engine::Log::Error("Could not save the snapshot: " + error, this);

    job.reset();
    if (particles && particles->isPaused()) particles->Play();
    if (snapshotButton) snapshotButton->SetActive(true);
    if (playAgainButton) playAgainButton->SetActive(true);
    ShowControls(true);
    if (!error.empty()) {
        if (PhotoPose* pose = photoPose.get()) pose->Relax();
        ShowSaveFailure();
        if (auto* overlay = Overlay()) overlay->Show();
        co_return;
    }
    // One picture per visit.
    if (auto* button = snapshotButton ? snapshotButton->GetComponent<Engine::Button>() : nullptr)
        button->SetInteractable(false);

    ShowTickMark();
    co_await Flash();
    // Flash already relaxes the pose behind the white, but it returns early when whiteScreen is
    // missing or has no Image; otherwise this second call finds nothing posed and does nothing.
    if (PhotoPose* pose = photoPose.get()) pose->Relax();
    if (auto* overlay = Overlay()) overlay->Show();
    if (Engine::GameObject* container = ParentOf(snapshotButton))
        Engine::Tweens::ScaleTo(container, {0, 0, 1}, 0.5f).SetEase(Engine::Ease::InElastic);
}

// Encoding and writing a full-screen PNG takes longer than a frame, so it runs on the worker
// while frames go on; the routine resumes once the worker is done.
Engine::Routine SnapshotManager::SaveInBackground(std::shared_ptr<SaveJob> job) {
    if (!saver_) saver_ = std::make_unique<Engine::WorkerThread>();
    // The lambda holds its own share of the job, so the picture and the answer stay alive for the
    // worker even if this routine is gone.
    const bool started = saver_->Start(
        [job] { job->result = Engine::GallerySaver::SaveImage(job->picture, job->album, job->fileName); });
    if (!started) {
        job->result.error = "the gallery saver is busy";
        co_return;
    }
    // A raw pointer keeps the predicate trivially copyable, as with the wait in Flash; saver_ goes
    // on owning the thread.
    Engine::WorkerThread* worker = saver_.get();
    co_await Engine::WaitUntil{[worker] { return worker->IsDone(); }};
    saver_->Join();
    if (!saver_->Error().empty()) job->result.error = saver_->Error();
}

void SnapshotManager::ShowControls(bool shown) {
    for (const auto& control : hiddenForPicture)
        if (control) control->SetActive(shown);
}

void SnapshotManager::ShowTickMark() {
    // Has to come before Flash, which fades this object's Image and takes its current colour as
    // the opaque end of the fade.
    if (whiteScreen) whiteScreen->SetActive(true);
    Engine::GameObject* tick = vIcon ? Engine::Instantiate(vIcon, screen.get()) : nullptr;
    PlaySound(vSoundName);
    if (!tick) return;
    TuvoCore::Timers::SetTimer(this, kTickMarkLifetime, [ref = Engine::MakeRef(tick)] {
        if (ref) Engine::Destroy(ref.get());
    });
}

void SnapshotManager::ShowSaveFailure() {
    PlaySound(failSoundName);
    if (snapshotButton) Wobble(snapshotButton);
    auto* windows = TuvoCore::WindowManager::instance().get();
    auto* texts = TuvoCore::LocalizationManager::instance().get();
    const std::string said = texts ? texts->GetLocalizedSentence(kNotSavedTextKey).sentence : std::string();
    if (windows) windows->OpenNotification(said.empty() ? "The picture was not saved" : said);
}

Engine::Routine SnapshotManager::Flash() {
    Engine::Ref<Engine::Image> flash = whiteScreen ? whiteScreen->GetComponent<Engine::Image>() : nullptr;
    if (!flash) co_return;
    const Engine::Color opaque = flash->color;
    flash->color = {1, 1, 1, 0};
    Engine::GraphicTweens::Color(flash.get(), opaque, kFlashTime).SetEase(Engine::Ease::OutExpo);
    co_await Engine::Seconds{kFlashHold};
    // Behind the white, the posed frame goes back to its place.
    if (PhotoPose* pose = photoPose.get()) pose->Relax();
    // The image may have been destroyed during the wait, so the Ref is checked again after it.
    if (!flash) co_return;
    Engine::GraphicTweens::Color(flash.get(), {1, 1, 1, 0}, kFlashTime).SetEase(Engine::Ease::OutExpo);
    // Captures stay trivially copyable, so the predicate owns no heap memory: under GCC 12 a
    // heap-held predicate of a wait was freed twice once the wait ended.
    co_await Engine::WaitWhile{[this] { return whiteScreen && Engine::Tweens::IsTweening(whiteScreen.get()); }};
    if (!flash) co_return;
    flash->gameObject()->SetActive(false);
    // The fade left the alpha at 0; without this reset a later Flash would read a transparent
    // colour as its opaque target.
    flash->color = Engine::Color::White();
}

}  // namespace TuvoCore
