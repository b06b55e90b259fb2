#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace TuvoCore {

class ItemUser;

// One picture in the play screen's strip. Pulled upwards it hides itself and spawns its in-play
// item; tapped it plays its click sound and animation. Pointer events reach it through the
// strip's ContentTouchManager. Enter on it (the focus ring) pulls it out as a finger would and
// holds it over the girl: the arrows then move it (a makeup tool rubs), and the next Enter lets
// it go there, or, when no arrow was used, puts it on at once as the tap option does.
class ThumbnailItem : public Engine::Component, public Engine::ISubmitHandler {
public:
    ThumbnailItem();

    // Parent of the spawned items, set by whoever fills the strip.
    Engine::Ref<Engine::GameObject> gameScreen;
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
    void OnSubmit() override;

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

}  // namespace TuvoCore
