#include "engine/render/FrameDamage.h"

#include <algorithm>

#include "engine/render/FrameFingerprint.h"

namespace Engine {

void FrameDamage::Join(SDL_Rect& into, const SDL_Rect& r) {
    if (SDL_RectEmpty(&r)) return;
    if (SDL_RectEmpty(&into))
        into = r;
    else
        SDL_UnionRect(&into, &r, &into);
}

SDL_Rect FrameDamage::Take(const FrameFingerprint& shown, const FrameFingerprint& next,
                           const std::vector<Bounds>& bounds, const SDL_Rect& screen, bool invalid) {
    SDL_Rect damage = screen;
    if (!invalid && shown_.size() == shown.itemCount() && next.SameScreen(shown)) {
        damage = Widened(Changes(shown, next, bounds), bounds);
        if (!SDL_IntersectRect(&damage, &screen, &damage)) damage = {0, 0, 0, 0};
    }
    shown_ = bounds;
    return damage;
}

// Same count: every index whose description differs. Otherwise the items alike at the back and
// at the front match, and every item between, old and new, counts.
SDL_Rect FrameDamage::Changes(const FrameFingerprint& shown, const FrameFingerprint& next,
                              const std::vector<Bounds>& bounds) const {
    SDL_Rect damage{0, 0, 0, 0};
    const size_t before = shown.itemCount(), now = next.itemCount();
    if (before == now) {
        for (size_t i = 0; i < now; ++i)
            if (!next.SameItem(i, shown, i)) Join(damage, shown_[i].rect), Join(damage, bounds[i].rect);
        return damage;
    }
    const size_t back = next.SharedItems(shown);
    size_t front = 0;
    while (front < before - back && front < now - back && next.SameItem(now - 1 - front, shown, before - 1 - front))
        ++front;
    for (size_t i = back; i < before - front; ++i) Join(damage, shown_[i].rect);
    for (size_t i = back; i < now - front; ++i) Join(damage, bounds[i].rect);
    return damage;
}

// Items that must be drawn whole and that the damage cuts pull it out over all of them.
SDL_Rect FrameDamage::Widened(SDL_Rect damage, const std::vector<Bounds>& bounds) {
    for (bool grew = !SDL_RectEmpty(&damage); grew;) {
        grew = false;
        for (const Bounds& b : bounds) {
            SDL_Rect both{};
            if (!b.whole || !SDL_IntersectRect(&b.rect, &damage, &both) || SDL_RectEquals(&both, &b.rect)) continue;
            SDL_UnionRect(&damage, &b.rect, &damage);
            grew = true;
        }
    }
    return damage;
}

}  // namespace Engine
