#pragma once
#include <optional>
#include <string>

#include "engine/ui/ITriggerHandler.h"
#include "engine/ui/Image.h"
#include "play/items/ItemKind.h"
#include "play/items/ItemUser.h"
#include "play/stage/ZoomMode.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

// The wearable family. Three variants share one life: set-up loads the art and zooms the stage,
// stay and exit follow the item's area, release puts the art on the character and brings back
// the thumbnail of the item of the same kind that was worn until now.
//   Slot    the art goes into the slot image of the area touched and glides there from the drop
//   Placed  a named child of the character shows the art exactly where the item was dropped
//   HairColor  the hair of the area touched gets this colour, drawn for the current girl
class WearableItem : public ItemUser, public Engine::ITriggerHandler {
public:
    enum class Variant { Slot, Placed, HairColor };

    struct Config {
        // The row's kind; the worn thumbnail is recorded under it.
        WearKind kind = WearKind::Top;
        Variant variant = Variant::Slot;
        // Format of the item's art, "{0}" = item number; none = the source thumbnail's sprite.
        const char* artPath = nullptr;
        bool nativeSizeAtSetUp = false;
        std::optional<ZoomMode> zoomAtSetUp;
        // None: the item lands wherever it is released and takes no part in overlaps.
        std::optional<BodyArea> area;
        // Placed: the character's child that shows the art.
        const char* placedChildName = nullptr;
        bool nativeSizeInSlot = false;
        // Back from the face view on release, dropped or not.
        bool zoomToOriginalOnRelease = false;
        // Pairs worn apart (earrings) are held as their thumbnail, shown on the held picture,
        // and grow from that size to the worn one as they glide into place.
        bool heldAsThumbnail = false;
    };
    // The row of a kind.
    static const Config& ConfigOf(WearKind kind);

    explicit WearableItem(WearKind kind);

    // The dragged item's own image; its sprite is the full-size art.
    Engine::Ref<Engine::Image> image;
    bool isInsideCol = false;
    // Duration of the glide into the slot; templates may override it.
    float snapTime = 0.3f;
    // Held as their thumbnail: the picture under the finger that shows it; set by the template.
    Engine::Ref<Engine::Image> heldPicture;

    const Config& config() const { return config_; }
    Engine::Image* slot() const { return slotImage.get(); }

    // Taking off: this item is the worn item `itemNumber`, picked up from the girl by the finger
    // rather than pulled out of the strip. Dropped on her it goes back where it fits; dropped
    // away it is taken off and its thumbnail, if the strip shows it, comes back.
    void PickUpWorn(int itemNumber);
    bool isTakingOff() const { return pickedItemNumber_ > 0; }
    int ItemNumber() const;

    // The tap option: puts the source thumbnail's item on the girl at once, a slot item gliding
    // from where this item stands, a placed item where this item stands. False when it has
    // nowhere to go.
    bool PutOnAtOnce();

    void Start() override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void ItemDrag(Engine::PointerEventData* eventData) override;
    void ReleaseItem(Engine::PointerEventData* eventData) override;

protected:
    // Runs after the art went into the slot (the tops switch the hands here).
    virtual void OnWorn() {}
    // Runs after the item was taken off the girl (the tops bring the bare-arm hands back).
    virtual void OnTakenOff() {}

    Engine::Ref<Engine::Image> slotImage;

private:
    Engine::SpritePtr SetUpArt() const;
    void ShowThumbnailWhileHeld();
    bool IsOverArea(const Engine::Collider2D* other) const;
    void SetNeedToAppear(bool value);
    void ReleaseIntoSlot();
    void ReleasePlaced();
    void ReleaseHairColor();
    void GlideIntoSlot(Engine::Image* target);
    // This kind's record of the thumbnail whose item is worn now; none outside a play scene.
    Engine::Ref<ThumbnailItem>* WornRecord() const;
    void RememberWornThumbnail();
    void TakeOff();
    bool FingerOnArea();
    std::optional<BodyArea> Area() const;

    Config config_;
    // Set on release: the contacts that end because the item goes away are no moves of the finger.
    bool released_ = false;
    int pickedItemNumber_ = 0;
};

}  // namespace TuvoCore
