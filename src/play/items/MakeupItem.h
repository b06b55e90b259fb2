#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ITriggerHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "play/items/ItemKind.h"
#include "play/items/ItemUser.h"

namespace TuvoCore {

// The makeup family: the four tools and the four sponges. Over the face area of its tag, each
// drag step makes that area's colour layer a little more opaque (a tool) or a little more
// transparent (a sponge). The members differ only in the few facts of their Config, one row
// per face area and tool or sponge.
class MakeupItem : public ItemUser, public Engine::ITriggerHandler {
public:
    enum class Kind { Tool, Sponge };

    struct Config {
        Kind kind = Kind::Tool;
        BodyArea area = BodyArea::Cheek;
        // Format of the colour art, "{0}" = item number (tools only).
        const char* colorArtPath = nullptr;
        // The girls with fuller lips have colour art of their own.
        const char* bigLipsColorArtPath = nullptr;
        float fadeAmountOnDrag = 0.015f;
        // Brushes: the animator's "idle" follows the rubbing and a still finger ends it.
        bool rubsWithAnimator = false;
        // The tools show the chosen thumbnail (the tool in its colour) on their colour picture.
        bool showsChosenColor = false;
        // The mascara faces the other way on the left half of the screen.
        bool mirrorsOnLeftHalf = false;
        // The blush sponge cuts its rubbing sound the moment it leaves the cheek.
        bool stopsSoundOnExit = false;
    };
    // The row of a face area's tool or sponge.
    static const Config& ConfigOf(MakeupKind area, Kind kind);

    MakeupItem(MakeupKind area, Kind kind);

    bool isInsideCol = false;
    // Alpha added (tool) or taken (sponge) per rubbing step; templates may override it.
    float fadeAmountOnDrag = 0.015f;
    // Sparkles while rubbing (tools); set by the template.
    Engine::Ref<Engine::ParticleSystem> glitter;
    // The tools' picture of the chosen thumbnail over their shadow; set by the template.
    Engine::Ref<Engine::Image> colorPicture;

    const Config& config() const { return config_; }
    // The face layer being worked on, or none before the first touch of the area.
    Engine::Image* layer() const { return layerImage_.get(); }

    // The tap option: a tool puts its colour on its face layer at full opacity, a sponge wipes
    // the layer clean, each with its sound; a tool also sparkles there. False without a layer.
    bool PutOnAtOnce();

    void Start() override;
    // A frame without a rubbing step after one with it runs the still-finger check.
    void Update() override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void BeginItemDrag(Engine::PointerEventData* eventData) override;
    void ItemDrag(Engine::PointerEventData* eventData) override;
    void ReleaseItem(Engine::PointerEventData* eventData) override;
    // Stops the rubbing sound and animation when the finger holds still (the brushes).
    void CheckStopMove();

private:
    // The format of this item's colour art, "{0}" = item number.
    std::string ColorArtFormat() const;
    bool IsTool() const { return config_.kind == Kind::Tool; }
    bool IsOverArea(const Engine::Collider2D* other) const;
    void TakeLayer(Engine::Collider2D* other);
    void LoadColorUnlessOn();
    std::string ColorSpriteName() const;
    void Rub(Engine::Vector2 pointer);
    void Wipe();
    void PlayUseSoundIfIdle();
    void FaceThePointer(Engine::Vector2 pointer);
    void SetIdle(bool resting);
    void Sparkle(Engine::Image* face);

    static constexpr int kTapSparkles = 16;

    Config config_;
    Engine::Ref<Engine::Image> layerImage_;
    Engine::Ref<Engine::Animator> animator_;
    Engine::Vector2 lastDragPos_{0, 0};
    // Frame of the last rubbing step while the rubbing has not come to rest yet; -1 at rest.
    int64_t rubbedAtFrame_ = -1;
    // Set on release: the contacts that end because the item goes away are no moves of the finger.
    bool released_ = false;
};

}  // namespace TuvoCore
