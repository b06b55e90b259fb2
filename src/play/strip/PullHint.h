#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

class GamePlayManager;

// Shows how an item is taken: after a while without a touch a hand takes the first visible
// thumbnail of the strip (never a sponge) and pulls it upwards onto the part of the girl it
// goes on, twice, then rests. Any touch hides
// it at once. Once the child has pulled items out often enough it stays away for the run,
// unless nobody touches the screen for a long time. It never takes a touch.
class PullHint : public Engine::Component {
public:
    // Set by the scene's builder: the hint's node (the hand with the item under it, fingertip at the node).
    Engine::Ref<Engine::RectTransform> hint;
    Engine::Ref<Engine::Image> item;
    float idleSeconds = 5.f;
    float idleSecondsAfterLearning = 30.f;
    int pullsToLearn = 3;
    // One pull of the gesture: the hand lands on the thumbnail, pulls, lets go.
    static constexpr float kGestureSeconds = 1.6f;
    static constexpr int kGesturesShown = 2;

    // Items pulled out of the strip in this run of the game.
    static int& pullsThisRun();

    bool isShowing() const { return showing_; }

    void Start() override;
    void Update() override;

private:
    bool Touched() const;
    void CountPulls();
    bool Show();
    void Hide();
    void Animate(float t);
    // The first thumbnail of the strip that puts something on, is shown and inside the strip's
    // view, or none.
    Engine::RectTransform* FirstVisibleThumbnail() const;
    static Engine::Vector3 WhereItGoesOn(const GamePlayManager& play);

    float idle_ = 0.f;
    float shownFor_ = 0.f;
    bool showing_ = false;
    bool itemWasInHand_ = false;
    Engine::Vector3 from_, to_;
};

}  // namespace TuvoCore
