#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/raster/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

// The company splash: a frame animation of a cat that peeks out, jumps across and peeks over
// the logo while its letters light up, each beat with its sound. At the end it counts one
// completed launch and moves on to the next scene of the build order.
class CompanySplashManager : public Engine::Component {
public:
    static constexpr const char* kCatPeaking = "cat_peaking";
    static constexpr const char* kCatJump = "cat_jump";
    static constexpr const char* kCatPeaks = "cat_peaks";
    static constexpr float kSecondsPerFrame = 0.05f;

    Engine::Ref<Engine::Image> catImage;
    Engine::Ref<Engine::Image> catPawsImage;
    Engine::Ref<Engine::RectTransform> pawsTarget;
    Engine::SpriteAtlasPtr catAtlas;
    Engine::Ref<Engine::RectTransform> screen;
    Engine::Ref<Engine::GameObject> logoLetter1Full;
    Engine::Ref<Engine::GameObject> logoLetter2Full;
    Engine::Ref<Engine::GameObject> logoLetter3Full;
    Engine::Ref<Engine::GameObject> logoLetter4Full;

    // Runs once instead of the move to the next scene when set.
    static std::function<void()>& DoThisInsteadOfLoadingNextScene();

    // The skip: refused until one splash has played to its end.
    void MoveToTheNextScreen();

    // "cat_peaking" and 7 -> "cat_peaking_0007".
    static std::string FrameName(const std::string& stem, int frame);

    void Awake() override;

private:
    using Beat = void (CompanySplashManager::*)();
    struct BeatEntry {
        int frame;
        Beat beat;
    };
    // What happens after a frame of the peek over the logo has been shown, by frame number.
    static const std::array<BeatEntry, 6> kPeekBeats;

    Engine::Routine PlaySplash();
    Engine::Routine PlayPeeking();
    Engine::Routine PlayJump();
    Engine::Routine PlayPeekOverLogo();
    void StartJump();
    void RunBeat(int frame);
    void BeatFirstLetter();
    void BeatPawReaches();
    void BeatSecondLetter();
    void BeatPawReturns();
    void BeatThirdLetter();
    void BeatFourthLetter();

    void ShowFrame(const std::string& stem, int frame, bool nativeSize);
    void ForgetShownFrame(const Engine::SpritePtr& next) const;
    void SetPawsSprite(const std::string& name);
    void LightLetter(const Engine::Ref<Engine::GameObject>& letter);
    void TweenPawsTo(Engine::Vector3 worldPosition);
    static void PlaySound(const std::string& clipName);
    static void Next(const std::function<void()>& action);
    static void MoveToNextBuildIndex();

    Engine::Vector3 pawsRestPosition_;
};

}  // namespace TuvoCore
