/*
 * Walks the UI draw list from its last item to its first and keeps the graphics whose clip
 * rectangle and own Raycast both accept the point, which puts the front-most hit first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {

void GraphicRaycaster::RaycastAll(Vector2 point, std::vector<RaycastResult>& out) {
    out.clear();
    static std::vector<UiDrawItem> items;  // reused: raycasts run several times a frame
    UiDrawOrder::CollectInto(items);
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& item = items[i];
        Graphic* g = item.graphic;
        if (!g || !g->raycastTarget) continue;
        if (item.clipped && !item.clip.Contains(point)) continue;
        if (!g->Raycast(point)) continue;
        // The depth is the index in the whole draw list, so skipped items leave gaps.
        out.push_back({g->gameObject(), g, item.canvas, item.sortingOrder, i, point});
    }
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 point) {
    std::vector<RaycastResult> out;
    RaycastAll(point, out);
    return out;
}

}  // namespace Engine
