#include "play/studio/PhotoPose.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace TuvoCore {

PhotoPose::Layout PhotoPose::Read() const {
    return {frame->anchoredPosition,       frame->sizeDelta,   photo->sizeDelta, subject->anchoredPosition,
            {layoutScale, layoutScale, 1}, subject->localScale};
}

void PhotoPose::Write(const Layout& l) {
    frame->anchoredPosition = l.framePosition;
    frame->sizeDelta = l.frameSize;
    frame->localScale = l.frameScale;
    photo->sizeDelta = l.photoSize;
    subject->anchoredPosition = l.subjectPosition;
    subject->localScale = l.subjectScale;
}

// Fitted to the screen with the frame's own proportions, then as much taller as the screen
// allows and the girl needs: she grows with the photo's height until her width fills it.
PhotoPose::Layout PhotoPose::Posed(const Layout& laidOut) const {
    const Engine::Rect screen = frame->ParentRect();
    const float clear = margin * std::min(screen.width, screen.height);
    const float width = screen.width - 2 * clear, height = screen.height - 2 * clear;
    const Engine::Vector2 size = laidOut.frameSize;
    const float scale = std::min(width / size.x, height / size.y);
    const float photoWidth = laidOut.photoSize.x, photoHeight = laidOut.photoSize.y;
    const float widest = subjectWidth > 0 ? photoWidth / subjectWidth : 1.f;
    const float roomy = (height / scale - 2 * border) / photoHeight;
    const float grow = std::max(1.f, std::min(widest, roomy));
    Layout posed = laidOut;
    posed.framePosition = {0, 0};
    posed.frameScale = {scale, scale, 1};
    posed.frameSize = {size.x, size.y + photoHeight * (grow - 1)};
    posed.photoSize = {photoWidth, photoHeight * grow};
    posed.subjectPosition = laidOut.subjectPosition * grow;
    posed.subjectScale = {laidOut.subjectScale.x * grow, laidOut.subjectScale.y * grow, 1};
    return posed;
}

void PhotoPose::Strike() {
    if (posed() || !frame || !photo || !subject) return;
    // An arrival still scaling the frame in would undo the pose; it ends at its layout.
    Engine::Tweens::Stop(frame->gameObject());
    laidOut_ = Read();
    Write(Posed(*laidOut_));
}

void PhotoPose::Relax() {
    if (!posed()) return;
    if (frame && photo && subject) Write(*laidOut_);
    laidOut_.reset();
}

}  // namespace TuvoCore
