#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "play/items/ItemKind.h"

namespace TuvoCore {

class ThumbnailItem;

// Base of every in-play item: the object a thumbnail turns into when it is pulled out of the
// strip. It follows the finger at the character's scale; subclasses decide what it does to the
// character. Event data is none when a release is detected without a pointer event.
class ItemUser : public Engine::Component {
public:
    ~ItemUser() override = 0;

    Engine::Ref<ThumbnailItem> thumbnailItem;

    virtual void BeginItemDrag(Engine::PointerEventData* eventData);
    virtual void ItemDrag(Engine::PointerEventData* eventData);
    virtual void EndItemDrag(Engine::PointerEventData* eventData);
    virtual void ReleaseItem(Engine::PointerEventData* eventData);

    // The sounds, set by the item's template when it is built.
    void SetSounds(std::string select, std::vector<std::string> uses);
    const std::string& selectSound() const { return selectSoundName; }
    const std::vector<std::string>& useSounds() const { return useSoundsNames; }
    bool isFollowing() const { return followRoutine_.running(); }

protected:
    std::string selectSoundName;
    std::vector<std::string> useSoundsNames;

    Engine::Routine SyncPositionAndScale();
    static void SetImageAlpha(Engine::Image* image, float alpha);
    // The character's area, or none.
    static Engine::GameObject* CharacterArea(BodyArea area);
    // Whether `other` is that area's collider.
    static bool IsCharacterArea(const Engine::Collider2D* other, BodyArea area);

private:
    // Puts the item under the primary pointer at the character's current scale.
    void FollowPointer();
    Engine::RoutineHandle followRoutine_;
};

}  // namespace TuvoCore
