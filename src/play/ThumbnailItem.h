#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

class ItemUser;

// One picture in the play screen's strip. Pulled upwards it hides itself and spawns its in-play
// item; tapped it plays its click sound and animation. Pointer events reach it through the
// strip's ContentTouchManager.
class ThumbnailItem : public Engine::Component {
public:
    ThumbnailItem();

    // Parent of the spawned items: the stage, four levels up (content, viewport, strip panel).
    Engine::Ref<Engine::GameObject> gameScreen;
    // The one live in-play item of all thumbnails; reads as none once that item is destroyed.
    static Engine::Ref<ItemUser> itemUser;
    bool needToAppearAfterRelease = true;
    std::string clickSoundName;
    std::string appearSoundName;

    const Engine::Prefab& ItemUserTemplate() const { return itemUserTemplate_; }
    Engine::Animator* ThumbnailAnimator() const { return thumbnailAnimator_.get(); }
    int ItemNumber() const { return itemNumber_; }
    Engine::Image* image() const { return image_.get(); }
    bool isDragged() const { return isDragged_; }

    void AssignItem(int itemNumber, const Engine::Prefab& itemUserTemplate);
    void BeginItemDrag(Engine::PointerEventData* eventData);
    void ItemDrag(Engine::PointerEventData* eventData);
    void ReleaseItem(Engine::PointerEventData* eventData);
    void EndItemDrag(Engine::PointerEventData* eventData);
    void Appear();

    void OnEnable() override;

private:
    void TakeParts();
    void SpawnItem();
    static void PlaySound(const std::string& clipName);

    Engine::Prefab itemUserTemplate_;
    Engine::Ref<Engine::Animator> thumbnailAnimator_;
    Engine::Ref<Engine::Image> image_;
    int itemNumber_ = 0;
    bool isDragged_ = false;
    bool partsTaken_ = false;
};
