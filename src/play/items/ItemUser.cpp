/*
 * Gives items their shared drag behaviour: beginning a drag starts a coroutine that keeps the item
 * under the pointer, ending it stops the coroutine, and releasing destroys the object. It also
 * offers subclasses lookups of the character's areas.
 */
#include "play/items/ItemUser.h"

#include "audio/SoundManager.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Input.h"
#include "play/stage/GamePlayManager.h"

namespace TuvoCore {

// Pure virtual in the class, yet it needs a body because the destructors of subclasses call it.
ItemUser::~ItemUser() = default;

void ItemUser::SetSounds(std::string select, std::vector<std::string> uses) {
    selectSoundName = std::move(select);
    useSoundsNames = std::move(uses);
}

void ItemUser::BeginItemDrag(Engine::PointerEventData*) {
    // Places the item at once, without relying on the coroutine's first step.
    FollowPointer();
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(selectSoundName);
    followRoutine_ = StartCoroutine(SyncPositionAndScale());
}

void ItemUser::ItemDrag(Engine::PointerEventData*) {}

void ItemUser::EndItemDrag(Engine::PointerEventData*) { StopCoroutine(followRoutine_); }

// A subclass whose item should outlive the release has to override this.
void ItemUser::ReleaseItem(Engine::PointerEventData*) { Engine::Destroy(gameObject()); }

Engine::Routine ItemUser::SyncPositionAndScale() {
    // Has no end of its own; EndItemDrag stops it through the stored handle.
    for (;;) {
        FollowPointer();
        co_await Engine::EndOfFrame{};
    }
}

void ItemUser::FollowPointer() {
    // The play canvas's world space is screen pixels, the pointer's space.
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    transform()->SetPosition({pointer.x, pointer.y, 0});
    GamePlayManager* manager = GamePlayManager::instance().get();
    if (manager && manager->character) transform()->localScale = manager->character->transform()->localScale;
}

void ItemUser::SetImageAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    // Written so that a NaN also lands on 0.
    image->color.a = alpha > 1.f ? 1.f : (alpha > 0.f ? alpha : 0.f);
}

Engine::GameObject* ItemUser::CharacterArea(BodyArea area) {
    GamePlayManager* manager = GamePlayManager::instance().get();
    // The enum value is the index, so bodyAreas must follow the order of BodyArea.
    return manager ? manager->bodyAreas[static_cast<size_t>(area)].get() : nullptr;
}

bool ItemUser::IsCharacterArea(const Engine::Collider2D* other, BodyArea area) {
    Engine::GameObject* object = CharacterArea(area);
    // An area that is not set matches no collider.
    return other && object && other->gameObject() == object;
}

}  // namespace TuvoCore
