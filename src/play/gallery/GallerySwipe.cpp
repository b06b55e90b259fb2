/*
 * Compares the end of a drag with its press point and raises onSwipe with the direction.
 */
#include "play/gallery/GallerySwipe.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace TuvoCore {

// Uses the press point, so travel before the drag was recognised counts too.
void GallerySwipe::OnBeginDrag(Engine::PointerEventData& eventData) { start_ = eventData.pressPosition; }

void GallerySwipe::OnEndDrag(Engine::PointerEventData& eventData) {
    const float dx = eventData.position.x - start_.x;
    const float dy = eventData.position.y - start_.y;
    // With a minimum of 80, dx 90 and dy 100 is dropped as mostly vertical.
    if (std::fabs(dx) < minimumDistance || std::fabs(dx) < std::fabs(dy)) return;
    onSwipe.Raise(dx < 0 ? -1 : 1);
}

}  // namespace TuvoCore
