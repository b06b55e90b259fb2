/*
 * Treats the scene itself as the record of what the girl wears: each frame it reads a Look back
 * from the sprites on her nodes and compares it with the last one seen. A difference goes to the
 * undo history and to LookStore, so the code that dresses her has nothing to report. The `parts`
 * list drives both directions, Capture and Apply, which must agree on what counts as bare. Start
 * puts the kept look on before the comparing begins.
 */
#include "play/looks/LookKeeper.h"

#include <algorithm>

#include "core/GameSession.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "play/items/DressTop.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "play/looks/LookStore.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

Engine::Ref<LookKeeper>& LookKeeper::instance() { return TuvoCore::GameSession::Get<Engine::Ref<LookKeeper>>(); }

namespace {

std::string FileNamePart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Engine::Image* ImageOf(Engine::GameObject* node) { return node ? node->GetComponent<Engine::Image>() : nullptr; }

}  // namespace

void LookKeeper::Awake() { instance() = this; }

void LookKeeper::Start() {
    if (GamePlayManager* play = GamePlayManager::instance().get()) {
        character_ = play->characterIndex();
        girl_ = play->character;
    }
    // Has to come before Apply, which moves placed nodes away from where the scene laid them out.
    RememberUsualPlaces();
    const std::optional<Look> kept = LookStore::Get(character_);
    Apply(kept ? *kept : Look{});
    // Read back rather than copied from `kept`: art that failed to load leaves a part bare, and
    // LateUpdate would otherwise take that difference for a new change.
    last_ = Capture();
    restored_ = true;
}

void LookKeeper::LateUpdate() {
    if (!restored_) return;
    Look now = Capture();
    if (!(now == last_)) NoteChange(std::move(now));
    // Tested after NoteChange, so a change seen in the frame of the release still belongs to the
    // same undo step.
    if (changeOpen_ && !Engine::Input::GetMouseButton(0) && !ItemsInPlay::ItemInHand()) {
        changeOpen_ = false;
        // Picked up and put back where it was: nothing to take back.
        if (!history_.empty() && history_.newest() == last_) {
            Look same;
            history_.Pop(same);
        }
    }
    LookStore::SaveInBackground();
}

void LookKeeper::NoteChange(Look now) {
    // Only the first differing frame of a press pushes, while `last_` still holds the look before
    // it: a rub that changes the alpha over 30 frames makes one step, not 30.
    if (!changeOpen_) history_.Push(last_);
    changeOpen_ = true;
    last_ = std::move(now);
    LookStore::Put(character_, last_);
}

bool LookKeeper::CanUndo() const { return !history_.empty() && !changeOpen_ && !ItemsInPlay::ItemInHand(); }

bool LookKeeper::Undo() {
    Look before;
    if (!CanUndo() || !history_.Pop(before)) return false;
    Restore(before);
    // Taken as the new base, so that the next LateUpdate sees no difference and does not push the
    // undo as a change of its own.
    last_ = Capture();
    LookStore::Put(character_, last_);
    return true;
}

void LookKeeper::Restore(const Look& look) {
    Apply(look);
    if (ItemsInPlay* items = ItemsInPlay::Current()) items->ForgetWorn();
    GamePlayManager* play = GamePlayManager::instance().get();
    Engine::RectTransform* content = play ? play->itemsContent.get() : nullptr;
    if (!content) return;
    for (const auto& child : content->gameObject()->children()) {
        ThumbnailItem* thumbnail = child->GetComponent<ThumbnailItem>();
        if (thumbnail && thumbnail->image() && !thumbnail->image()->enabled() && !thumbnail->isDragged())
            thumbnail->Appear();
    }
}

void LookKeeper::OnDestroy() {
    // The last frame's look is the one to keep: the girl may already be taken apart here.
    LookStore::SaveNowIfChanged();
    // Another keeper may have registered itself in Awake before this one is destroyed; its
    // reference must stay.
    if (instance() == this) instance().reset();
}

// The system may end a paused game without another frame.
void LookKeeper::OnApplicationPause(bool paused) {
    if (paused) LookStore::SaveNowIfChanged();
}

void LookKeeper::OnApplicationQuit() { LookStore::SaveNowIfChanged(); }

Engine::GameObject* LookKeeper::PartNode(const PartParams& part) const {
    Engine::GameObject* girl = girl_.get();
    return girl ? girl->FindDescendant(part.name) : nullptr;
}

std::string LookKeeper::ArtPath(const PartParams& part, int item) const {
    return GamePlayManager::FormatPath(part.artFormat, item, character_);
}

// The item number in the name of a sprite loaded from the part's art path, or 0 for art of
// another kind (the girl's own hair, a layer still clear).
int LookKeeper::ItemNumberOf(const PartParams& part, const std::string& spriteName) const {
    // For "looks/{1}/top_{0}_on" and a sprite named "top_12_on" the prefix is "top_", the suffix
    // "_on", and the digits between them give 12.
    const std::string format = FileNamePart(part.artFormat);
    const auto hole = format.find("{0}");
    if (hole == std::string::npos) return 0;
    // The item hole is already cut out here, so the 0 passed as item number fills nothing; the
    // call is there for "{1}".
    const std::string prefix = GamePlayManager::FormatPath(format.substr(0, hole), 0, character_);
    const std::string suffix = GamePlayManager::FormatPath(format.substr(hole + 3), 0, character_);
    // The length test demands at least one character between prefix and suffix, and keeps the
    // subtractions below from wrapping around.
    if (spriteName.size() <= prefix.size() + suffix.size() || spriteName.compare(0, prefix.size(), prefix) != 0 ||
        spriteName.compare(spriteName.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits = spriteName.substr(prefix.size(), spriteName.size() - prefix.size() - suffix.size());
    // Four digits at most keep stoi within int and match the largest item number LookStore reads
    // back, 9999.
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

void LookKeeper::RememberUsualPlaces() {
    for (const PartParams& part : parts) {
        Engine::GameObject* node = part.kind == PartKind::Placed ? PartNode(part) : nullptr;
        if (node) usualPlaces_[part.name] = {node->transform()->localPosition(), node->transform()->pivot};
    }
}

bool LookKeeper::UsualPlace(const std::string& part, Engine::Vector3& localPosition, Engine::Vector2& pivot) const {
    auto it = usualPlaces_.find(part);
    if (it == usualPlaces_.end()) return false;
    localPosition = it->second.localPosition;
    pivot = it->second.pivot;
    return true;
}

int LookKeeper::ItemNumberOn(const PartParams& part) const {
    const Engine::Image* art = ImageOf(PartNode(part));
    return art && art->sprite ? ItemNumberOf(part, art->sprite->name()) : 0;
}

void LookKeeper::BringToFront(Engine::GameObject* placedNode) {
    const LookKeeper* keeper = instance().get();
    if (!keeper || !placedNode) return;
    int front = -1;
    for (const PartParams& part : keeper->parts)
        if (Engine::GameObject* node = part.kind == PartKind::Placed ? keeper->PartNode(part) : nullptr)
            if (node->parent() == placedNode->parent()) front = std::max(front, node->GetSiblingIndex());
    // Moves up to the highest index among the placed siblings, not to the end of the parent, so
    // layers that belong above them stay above. With placed parts at 3, 5 and 7, the one at 3 is
    // sent to 7, and the one at 7 is left alone.
    if (front > placedNode->GetSiblingIndex()) placedNode->SetSiblingIndex(front);
}

int LookKeeper::DefaultHair() const {
    const GamePlayManager* play = GamePlayManager::instance().get();
    return play ? play->chosenCharacterParams().defaultHair : GamePlayManager::CharacterParams{}.defaultHair;
}

Look LookKeeper::Capture() const {
    Look look;
    for (const PartParams& part : parts) {
        Look::Part worn;
        if (CapturePart(part, worn)) look.parts[part.name] = worn;
    }
    return look;
}

bool LookKeeper::CapturePart(const PartParams& part, Look::Part& out) const {
    Engine::GameObject* node = PartNode(part);
    Engine::Image* art = ImageOf(node);
    if (!art || !art->sprite) return false;
    // Each kind shows bareness its own way, mirrored in ApplyPart: a slot's image is disabled, a
    // placed node is inactive but may still hold its old sprite, a face layer has no sprite.
    if (part.kind == PartKind::Slot && !art->enabled()) return false;
    if (part.kind == PartKind::Placed && !node->activeSelf()) return false;
    out.item = ItemNumberOn(part);
    if (out.item <= 0) return false;
    // The default hair is not recorded, so a girl without a hair entry gets whatever DefaultHair
    // returns when the look is applied.
    if (part.kind == PartKind::Hair && out.item == DefaultHair()) return false;
    if (part.kind == PartKind::FaceLayer) out.alpha = art->color.a;
    if (part.kind == PartKind::Placed) {
        const Engine::Vector3 at = node->transform()->localPosition();
        out.position = {at.x, at.y};
        out.pivot = node->transform()->pivot;
    }
    return true;
}

void LookKeeper::Apply(const Look& look) {
    int top = 0;
    for (const PartParams& part : parts) {
        auto it = look.parts.find(part.name);
        const Look::Part* worn = it == look.parts.end() ? nullptr : &it->second;
        ApplyPart(part, worn);
        if (part.setsHands && worn) top = worn->item;
    }
    // Runs after the loop and with 0 as well, so that taking the top off also reaches the hands.
    DressTop::ShowHandsFor(top);
}

void LookKeeper::ApplyPart(const PartParams& part, const Look::Part* worn) {
    Engine::GameObject* node = PartNode(part);
    Engine::Image* art = ImageOf(node);
    if (!art) return;
    Engine::SpritePtr sprite;
    if (worn) {
        sprite = Engine::Resources::Load<Engine::Sprite>(ArtPath(part, worn->item));
        // Art that this build does not have leaves the part bare.
        if (!sprite) Engine::Log::Warning("Kept look: no art " + ArtPath(part, worn->item) + " for " + part.name);
    }
    // A loaded sprite implies a non-null `worn`, which is why the cases below test `sprite` alone
    // before reading it.
    switch (part.kind) {
        case PartKind::Slot:
            art->sprite = sprite;
            if (sprite && part.nativeSize) art->SetNativeSize();
            art->SetEnabled(sprite != nullptr);
            break;
        case PartKind::Placed:
            if (sprite) {
                art->sprite = sprite;
                if (part.nativeSize) art->SetNativeSize();
                Engine::RectTransform* rect = node->transform();
                rect->pivot = worn->pivot;
                rect->SetLocalPosition({worn->position.x, worn->position.y, rect->localPosition().z});
            }
            node->SetActive(sprite != nullptr);
            break;
        case PartKind::FaceLayer:
            art->sprite = sprite;
            art->color.a = sprite ? worn->alpha : 0.f;
            break;
        case PartKind::Hair:
            // Hair has no bare state: an unlisted part and art that does not load both end in the
            // default.
            art->sprite = sprite ? sprite : Engine::Resources::Load<Engine::Sprite>(ArtPath(part, DefaultHair()));
            break;
    }
}

}  // namespace TuvoCore
