/*
 * Plays the splash animation as one timed coroutine and then leaves for the next scene. The cat
 * peeks, jumps and peeks over the logo, each part stepping through numbered atlas sprites, while
 * tweens move the cat and paws on their own clock. During the last part a table ties letters, paws
 * and sounds to frame numbers. Both ways out, the end of the animation and `MoveToTheNextScreen`,
 * pass through `Next`, where an installed hook takes the place of the scene change.
 */
#include "shell/CompanySplashManager.h"

#include <cstdio>

#include "audio/SoundManager.h"
#include "core/Constants.h"
#include "core/GameSession.h"
#include "core/PreferenceCounter.h"
#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/GraphicTweens.h"

namespace TuvoCore {

namespace {
constexpr const char* kAppLaunchKey = Constants::PreferenceKeys::kAppLaunch;
constexpr const char* kPawRight = "cat_Peaks_pawRight";
constexpr const char* kPaws = "cat_peaks_paws";
constexpr float kLetterTime = 0.15f;
constexpr float kPawsTime = 0.1f;
constexpr float kJumpTime = 0.85f;
}  // namespace

// Returned by reference, so that the hook can be installed, tested and cleared through the same
// call.
std::function<void()>& CompanySplashManager::DoThisInsteadOfLoadingNextScene() {
    return GameSession::ValueOf<&CompanySplashManager::DoThisInsteadOfLoadingNextScene>();
}

// Keyed by the frames of `PlayPeekOverLogo`, which run from 1 to 26; an entry outside that range
// would never fire. The paw must reach out before it returns, because the return uses the position
// remembered on the way out.
const std::array<CompanySplashManager::BeatEntry, 6> CompanySplashManager::kPeekBeats = {{
    {1, &CompanySplashManager::BeatFirstLetter},
    {3, &CompanySplashManager::BeatPawReaches},
    {4, &CompanySplashManager::BeatSecondLetter},
    {5, &CompanySplashManager::BeatPawReturns},
    {7, &CompanySplashManager::BeatThirdLetter},
    {10, &CompanySplashManager::BeatFourthLetter},
}};

// Pads the number to four digits to match the atlas names: frame 7 of a stem gives the stem
// followed by "_0007". The buffer holds any `int`.
std::string CompanySplashManager::FrameName(const std::string& stem, int frame) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return stem + "_" + digits;
}

void CompanySplashManager::Awake() { StartCoroutine(PlaySplash()); }

Engine::Routine CompanySplashManager::PlaySplash() {
    co_await Engine::Seconds{0.14};
    PlaySound("01_Cubes");
    co_await Engine::Seconds{0.76};
    PlaySound("02_Meow");
    PlaySound("02_LogoMusic");
    co_await PlayPeeking();
    PlaySound("04_Leap");
    // Goes back to the first peeking frame at its native size, the size `StartJump` then measures
    // from.
    ShowFrame(kCatPeaking, 1, true);
    co_await Engine::Seconds{kSecondsPerFrame};
    // Only starts the movement; `PlayJump` changes the sprites while the tween carries the cat
    // along.
    StartJump();
    co_await PlayJump();
    ShowFrame(kCatPeaking, 1, false);
    co_await Engine::Seconds{kSecondsPerFrame};
    // Puts the cat at a fixed offset from the centre for the last part, wherever the jump left it.
    if (auto* rect = catImage ? catImage->transform() : nullptr) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {204, -35};
    }
    PlaySound("05_KittenPeeks");
    co_await PlayPeekOverLogo();
    co_await Engine::Seconds{0.9};
    // Counted only once the animation has played through, and before leaving, since
    // `MoveToTheNextScreen` depends on this count.
    PreferenceCounter::Increment(kAppLaunchKey);
    Next(MoveToNextBuildIndex);
}

Engine::Routine CompanySplashManager::PlayPeeking() {
    for (int i = 1; i <= 39; ++i) {
        if (i == 15) PlaySound("03_Blink");
        ShowFrame(kCatPeaking, i, true);
        co_await Engine::Seconds{kSecondsPerFrame};
    }
}

void CompanySplashManager::StartJump() {
    // Native size is left off so that `sizeDelta` below is still that of the peeking frame;
    // `PlayJump` sets the jump frame's own size afterwards.
    ShowFrame(kCatJump, 1, false);
    if (!catImage) return;
    auto* rect = catImage->transform();
    rect->pivot = {0.5f, 0.5f};
    // With a width of 200 the shift is 200 / 2 + 102 = 202 across and -35 in height. It must come
    // before the tween, whose target is worked out from the shifted position.
    rect->anchoredPosition += Engine::Vector2{rect->sizeDelta.x / 2 + 102, -35};
    // Half the screen in pixels, from wherever the cat is when the tween begins.
    const Engine::Vector3 by{-Engine::Screen::width() / 2.f, 0, 0};
    Engine::Tweens::Move(catImage->gameObject(), rect->position() + by, kJumpTime).SetEase(Engine::Ease::OutExpo);
}

Engine::Routine CompanySplashManager::PlayJump() {
    for (int i = 1; i <= 17; ++i) {
        ShowFrame(kCatJump, i, true);
        co_await Engine::Seconds{kSecondsPerFrame};
    }
}

Engine::Routine CompanySplashManager::PlayPeekOverLogo() {
    for (int i = 1; i <= 26; ++i) {
        ShowFrame(kCatPeaks, i, true);
        co_await Engine::Seconds{kSecondsPerFrame};
        // Runs after the wait, so the beat of frame 3 comes as that frame's time ends, just before
        // frame 4 is shown.
        RunBeat(i);
    }
}

void CompanySplashManager::RunBeat(int frame) {
    // The search does not stop at a match: entries sharing a frame would all run, in table order.
    for (const auto& entry : kPeekBeats)
        if (entry.frame == frame) (this->*entry.beat)();
}

void CompanySplashManager::BeatFirstLetter() {
    PlaySound("06_LogoBells");
    LightLetter(logoLetter1Full);
}

void CompanySplashManager::BeatPawReaches() {
    SetPawsSprite(kPawRight);
    if (!catPawsImage) return;
    // Remembered even without a target: the return goes here, not to the world origin.
    pawsRestPosition_ = catPawsImage->transform()->position();
    if (pawsTarget) TweenPawsTo(pawsTarget->position());
}

void CompanySplashManager::BeatSecondLetter() { LightLetter(logoLetter2Full); }

void CompanySplashManager::BeatPawReturns() {
    SetPawsSprite(kPaws);
    // Relies on `BeatPawReaches` having stored the rest position two frames earlier.
    if (catPawsImage) TweenPawsTo(pawsRestPosition_);
    PlaySound("TUVO_Voice_8");
}

void CompanySplashManager::BeatThirdLetter() { LightLetter(logoLetter3Full); }

void CompanySplashManager::BeatFourthLetter() { LightLetter(logoLetter4Full); }

void CompanySplashManager::ShowFrame(const std::string& stem, int frame, bool nativeSize) {
    // Without an image or atlas nothing is drawn, but the callers keep their timing, so the sounds
    // still play and the splash still ends.
    if (!catImage || !catAtlas) return;
    const std::string name = FrameName(stem, frame);
    auto sprite = catAtlas->GetSprite(name);
    if (!sprite) Engine::Log::Warning("CompanySplashManager: the atlas has no sprite [" + name + "]", this);
    // Must come before the assignment below, because it reads the outgoing sprite from `catImage`.
    ForgetShownFrame(sprite);
    catImage->sprite = sprite;
    if (nativeSize && sprite) catImage->SetNativeSize();
}

// Each frame shows for a moment and most never again: the one going gives back its memory.
// The first peeking frame, the pose the cat comes back to, stays.
void CompanySplashManager::ForgetShownFrame(const Engine::SpritePtr& next) const {
    // The caller has already checked `catImage` and `catAtlas`; neither is tested here.
    const Engine::SpritePtr& shown = catImage->sprite;
    if (!shown || shown == next || !shown->texture() || shown == catAtlas->GetSprite(FrameName(kCatPeaking, 1))) return;
    // A texture shared with the next frame stays loaded, or the sprite about to be shown would
    // lose its pixels.
    if (!next || shown->texture() != next->texture()) shown->texture()->Unload();
}

void CompanySplashManager::SetPawsSprite(const std::string& name) {
    if (!catPawsImage || !catAtlas) return;
    catPawsImage->sprite = catAtlas->GetSprite(name);
}

void CompanySplashManager::LightLetter(const Engine::Ref<Engine::GameObject>& letter) {
    auto* graphic = letter ? letter->GetComponent<Engine::Graphic>() : nullptr;
    if (graphic)
        Engine::GraphicTweens::Color(graphic, Engine::Color::White(), kLetterTime).SetEase(Engine::Ease::OutExpo);
}

// Callers check `catPawsImage` first. The target is a world position, like the remembered rest
// position.
void CompanySplashManager::TweenPawsTo(Engine::Vector3 worldPosition) {
    Engine::Tweens::Move(catPawsImage->gameObject(), worldPosition, kPawsTime).SetEase(Engine::Ease::OutExpo);
}

void CompanySplashManager::PlaySound(const std::string& clipName) {
    if (SoundManager::instance()) SoundManager::instance()->Play(clipName, 1, 1, 0, false);
}

void CompanySplashManager::Next(const std::function<void()>& action) {
    if (DoThisInsteadOfLoadingNextScene()) {
        // Taken out and cleared before the call, so the hook runs once, and a hook that installs a
        // successor does not have it wiped afterwards.
        auto hook = std::move(DoThisInsteadOfLoadingNextScene());
        DoThisInsteadOfLoadingNextScene() = nullptr;
        hook();
        return;
    }
    action();
}

void CompanySplashManager::MoveToTheNextScreen() {
    // Refuses to skip the splash while no launch has been counted, so a first launch plays it to
    // the end.
    if (Engine::PlayerPrefs::GetInt(kAppLaunchKey, 0) <= 0) return;
    // The voice belongs to the default action: when a hook takes over, it is not played here.
    Next([] {
        MoveToNextBuildIndex();
        PlaySound("TUVO_Voice_8");
    });
}

void CompanySplashManager::MoveToNextBuildIndex() {
    auto* active = Engine::SceneManager::GetActiveScene();
    if (!active) return;
    if (!ScreenLoader::instance()) {
        // Without the loader the app would stay on the splash for good; go on plainly.
        Engine::Log::Error("CompanySplashManager: no ScreenLoader; loading the next scene directly");
        // Scenes follow each other in build order: from index 0 this loads index 1.
        Engine::SceneManager::LoadScene(active->buildIndex() + 1);
        return;
    }
    ScreenLoader::instance()->MoveToScene(active->buildIndex() + 1, 0.f, ScreenTransition::None, nullptr);
}

}  // namespace TuvoCore
