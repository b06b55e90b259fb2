/*
 * Keeps a coloured tile lined up with each thumbnail of the strip. LateUpdate copies the content's
 * rectangle to the row, then each active thumbnail's placement to the tile of the same index, with
 * TileAt creating tiles as they are needed.
 */
#include "play/strip/StripTiles.h"

#include <array>

#include "engine/ui/Image.h"

namespace TuvoCore {

namespace {

// Soft pastel tints, one after the other along the strip.
constexpr std::array<Engine::Color, 6> kTints = {{{1.f, 0.89f, 0.93f, 1.f},
                                                  {0.89f, 0.95f, 1.f, 1.f},
                                                  {1.f, 0.96f, 0.86f, 1.f},
                                                  {0.91f, 0.98f, 0.9f, 1.f},
                                                  {0.94f, 0.91f, 1.f, 1.f},
                                                  {1.f, 0.92f, 0.86f, 1.f}}};

}  // namespace

Engine::GameObject* StripTiles::TileAt(size_t i) {
    // Tiles are made in index order and kept for reuse, so each keeps its tint: tile 7 gets
    // kTints[7 % 6], which is kTints[1]. `row` must be set, which LateUpdate checks first.
    while (tiles_.size() <= i) {
        Engine::GameObject* g = Engine::GameObject::Create("tile", row->gameObject());
        auto* image = g->AddComponent<Engine::Image>();
        image->sprite = tile;
        // The tile must not catch presses meant for the strip.
        image->raycastTarget = false;
        image->color = kTints[tiles_.size() % kTints.size()];
        tiles_.emplace_back(g);
    }
    return tiles_[i].get();
}

// The row mirrors the content's rectangle, so a thumbnail's own placement puts its tile.
void StripTiles::LateUpdate() {
    Engine::RectTransform* from = content.get();
    Engine::RectTransform* to = row.get();
    if (!from || !to) return;
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->anchoredPosition = from->anchoredPosition;
    to->sizeDelta = from->sizeDelta;
    const auto& thumbs = from->gameObject()->children();
    // Runs to the longer of the two lists: with 4 thumbnails and 6 tiles, tiles 4 and 5 are
    // hidden.
    for (size_t i = 0; i < thumbs.size() || i < tiles_.size(); ++i) {
        Engine::GameObject* t = TileAt(i);
        if (!t) continue;
        // A pulled-out thumbnail only has its image disabled and stays active, so its tile
        // remains.
        const bool shown = i < thumbs.size() && thumbs[i] && thumbs[i]->activeSelf();
        t->SetActive(shown);
        if (!shown) continue;
        const Engine::RectTransform* thumb = thumbs[i]->transform();
        Engine::RectTransform* r = t->transform();
        r->anchorMin = thumb->anchorMin;
        r->anchorMax = thumb->anchorMax;
        r->pivot = thumb->pivot;
        r->anchoredPosition = thumb->anchoredPosition;
        r->sizeDelta = thumb->sizeDelta;
    }
}

}  // namespace TuvoCore
