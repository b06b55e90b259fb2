/*
 * Keeps the chosen backdrop, frame and stickers in step between one Studio value, the scene
 * objects that show it and LookStore. Start reads the kept value, checks it and rebuilds the
 * sticker objects. A backdrop or frame choice then writes its number, redraws through Show and
 * stores through Keep. For stickers the flow runs the other way: the objects under stickerLayer
 * change first, and StickersChanged reads them back into the list before storing. Pause, quit and
 * destruction save at once instead of in the background.
 */
#include "play/studio/StudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "play/looks/LookStore.h"
#include "play/studio/StickerHandle.h"
#include "play/studio/StickerPiece.h"

namespace TuvoCore {

void StudioManager::Start() {
    // Two fingers grow and turn a sticker: the one screen that takes a second finger.
    multiTouchBefore_ = Engine::Application::multiTouchEnabled();
    Engine::Application::SetMultiTouchEnabled(true);
    const Studio kept = LookStore::GetStudio(character).value_or(Studio{});
    // Show indexes the path lists with these numbers and tests only for an empty list, so they
    // have to be checked first.
    studio_.backdrop = Valid(kept.backdrop, backdropPaths.size(), "backdrop");
    studio_.frame = Valid(kept.frame, framePaths.size(), "frame");
    // Valid answers 0 for a bad index: with 5 pictures, kind 9 is index 8, 0 differs from 8 and
    // the sticker is skipped. With no pictures kind 1 passes this test, but MakeSticker refuses
    // it.
    for (const Studio::Sticker& sticker : kept.stickers)
        if (Valid(sticker.kind - 1, stickerPaths.size(), "sticker") == sticker.kind - 1 && MakeSticker(sticker))
            studio_.stickers.push_back(sticker);
    Select(nullptr);
    Show();
}

void StudioManager::OnDestroy() {
    // The setting belongs to the whole application, so the value Start found is put back for the
    // next screen.
    Engine::Application::SetMultiTouchEnabled(multiTouchBefore_);
    LookStore::SaveNowIfChanged();
}

void StudioManager::OnApplicationPause(bool paused) {
    if (paused) LookStore::SaveNowIfChanged();
}

void StudioManager::OnApplicationQuit() { LookStore::SaveNowIfChanged(); }

// A kept number this build has no art for shows the plain photo.
int StudioManager::Valid(int number, size_t count, const char* what) {
    if (number >= 0 && static_cast<size_t>(number) < count) return number;
    Engine::Log::Warning(std::string("Studio: no ") + what + " " + std::to_string(number) + "; the first one shows");
    // Also the answer for an empty list, where 0 is no usable index.
    return 0;
}

void StudioManager::ChooseBackdrop(int number) {
    if (number < 0 || static_cast<size_t>(number) >= backdropPaths.size() || number == studio_.backdrop) return;
    studio_.backdrop = number;
    // Show has to replace the sprite before the unload, or the image would still be holding the
    // old art.
    Show();
    ForgetUnshownArt();
    Keep();
}

void StudioManager::ChooseFrame(int number) {
    if (number < 0 || static_cast<size_t>(number) >= framePaths.size() || number == studio_.frame) return;
    studio_.frame = number;
    Show();
    ForgetUnshownArt();
    Keep();
}

void StudioManager::StepBackdrop(int step) {
    const int count = static_cast<int>(backdropPaths.size());
    // In C++ the remainder keeps the sign of the left side, hence the second round. With 6
    // backdrops, -1 from 0 gives -1, then 5; +1 from 5 gives 0.
    if (count > 0) ChooseBackdrop(((studio_.backdrop + step) % count + count) % count);
}

void StudioManager::Show() {
    if (Engine::Image* art = backdrop.get()) {
        const std::string& path = backdropPaths.empty() ? std::string() : backdropPaths[studio_.backdrop];
        art->sprite = path.empty() ? nullptr : Engine::Resources::LoadSprite(path);
        art->SetEnabled(art->sprite != nullptr);
    }
    // Unlike the backdrop, a frame whose art fails to load leaves the earlier sprite showing.
    if (Engine::Image* art = frameArt.get(); art && !framePaths.empty())
        if (Engine::SpritePtr sprite = Engine::Resources::LoadSprite(framePaths[studio_.frame])) art->sprite = sprite;
    for (size_t i = 0; i < backdropMarks.size(); ++i)
        if (backdropMarks[i]) backdropMarks[i]->SetActive(static_cast<int>(i) == studio_.backdrop);
    for (size_t i = 0; i < frameMarks.size(); ++i)
        if (frameMarks[i]) frameMarks[i]->SetActive(static_cast<int>(i) == studio_.frame);
}

// A backdrop or frame chosen away from is not kept decoded: what stays is what shows.
void StudioManager::ForgetUnshownArt() { Engine::Resources::UnloadUnused(); }

void StudioManager::Keep() {
    LookStore::PutStudio(character, studio_);
    LookStore::SaveInBackground();
}

StickerPiece* StudioManager::MakeSticker(const Studio::Sticker& sticker) {
    Engine::RectTransform* layer = stickerLayer.get();
    if (!layer || sticker.kind < 1 || static_cast<size_t>(sticker.kind) > stickerPaths.size()) return nullptr;
    // Counts objects, not studio_.stickers, because a sticker from AddSticker joins that list only
    // when StickersChanged runs.
    if (static_cast<size_t>(layer->gameObject()->childCount()) >= Studio::kMaxStickers) return nullptr;
    Engine::GameObject* node = Engine::GameObject::Create("sticker", layer->gameObject());
    Engine::RectTransform* rect = node->transform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {stickerSize, stickerSize};
    // Position, scale and angle are set in the same terms in which StickersChanged reads them
    // back; change both together.
    rect->SetLocalPosition({sticker.x, sticker.y, 0});
    rect->localScale = {sticker.scale, sticker.scale, 1};
    rect->localEulerAngles.z = sticker.angle;
    node->AddComponent<Engine::Image>()->sprite = Engine::Resources::LoadSprite(stickerPaths[sticker.kind - 1]);
    auto* piece = node->AddComponent<StickerPiece>();
    piece->kind = sticker.kind;
    piece->studio = this;
    Engine::GameObject* handle = Engine::GameObject::Create("handle", node);
    Engine::RectTransform* at = handle->transform();
    // Anchored to the sticker's top right corner as its child, the handle moves, grows and turns
    // with it.
    at->anchorMin = at->anchorMax = {1, 1};
    at->sizeDelta = {stickerSize * 0.4f, stickerSize * 0.4f};
    at->anchoredPosition = {0, 0};
    handle->AddComponent<Engine::Image>()->sprite = Engine::Resources::LoadSprite(handlePath);
    handle->AddComponent<StickerHandle>()->sticker = piece;
    piece->handle = handle;
    return piece;
}

StickerPiece* StudioManager::AddSticker(int kind, Engine::Vector2 screenPoint) {
    Engine::RectTransform* layer = stickerLayer.get();
    if (!layer) return nullptr;
    const Engine::Vector3 local = layer->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    StickerPiece* piece = MakeSticker({kind, local.x, local.y, 1.f, 0.f});
    if (!piece) return nullptr;
    piece->Grab(screenPoint);
    Select(piece);
    return piece;
}

void StudioManager::Select(StickerPiece* piece) {
    Engine::RectTransform* layer = stickerLayer.get();
    if (!layer) return;
    for (const auto& child : layer->gameObject()->children())
        if (auto* each = child->GetComponent<StickerPiece>(); each && each->handle)
            each->handle->SetActive(each == piece);
    // Done after the loop, since it reorders the children being walked. The last sibling draws on
    // top, and StickersChanged keeps the child order, so the stacking comes back too.
    if (piece) piece->gameObject()->SetAsLastSibling();
}

void StudioManager::Dropped(StickerPiece* piece, Engine::Vector2 screenPoint) {
    Engine::RectTransform* strip = stickerStrip.get();
    if (piece && strip && strip->gameObject()->activeInHierarchy() && strip->WorldRect().Contains(screenPoint)) {
        // StickersChanged walks the layer straight after this and skips inactive children, so the
        // sticker is left out even if its object is still there.
        piece->gameObject()->SetActive(false);
        Engine::Destroy(piece->gameObject());
    }
    StickersChanged();
}

void StudioManager::StickersChanged() {
    studio_.stickers.clear();
    if (Engine::RectTransform* layer = stickerLayer.get())
        for (const auto& child : layer->gameObject()->children()) {
            auto* piece = child->GetComponent<StickerPiece>();
            if (!piece || child->destroyRequested() || !child->activeSelf()) continue;
            const Engine::RectTransform* rect = child->transform();
            const Engine::Vector3 at = rect->localPosition();
            // One scale is enough, as MakeSticker gives x and y the same value.
            studio_.stickers.push_back({piece->kind, at.x, at.y, rect->localScale.x, rect->localEulerAngles.z});
        }
    Keep();
}

}  // namespace TuvoCore
