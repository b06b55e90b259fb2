/*
 * Copies scale and anchored position between the object and the preset of the current screen
 * class. ApplyValues reads the preset and SaveValues writes it, both through PresetFor.
 */
#include "core/UniversalRectTransformToScreen.h"

#include "core/Timers.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

void UniversalRectTransformToScreen::Start() { ApplyValues(); }

// Hands out pointers to this component's own fields, so one lookup serves reading and writing. On
// false the preset is left untouched and its pointers must not be followed.
bool UniversalRectTransformToScreen::PresetFor(ScreenClass screenClass, Preset& preset) {
    switch (screenClass) {
        case ScreenClass::Portrait: preset = {&scalePortrait, &positionPortrait}; return true;
        case ScreenClass::Tall: preset = {&scaleTall, &positionTall}; return true;
        case ScreenClass::VeryTall: preset = {&scaleVeryTall, &positionVeryTall}; return true;
        case ScreenClass::Landscape: preset = {&scaleLandscape, &positionLandscape}; return true;
        case ScreenClass::Wide: preset = {&scaleWide, &positionWide}; return true;
        case ScreenClass::VeryWide: preset = {&scaleVeryWide, &positionVeryWide}; return true;
        case ScreenClass::None: break;
    }
    return false;
}

void UniversalRectTransformToScreen::ApplyValues() {
    Preset preset{};
    if (PresetFor(ScreenShape::Current(), preset)) {
        // An unset scale keeps the object's own; the position applies even when never stored.
        if (*preset.scale > 0) transform()->localScale = {*preset.scale, *preset.scale, *preset.scale};
        transform()->anchoredPosition = *preset.position;
    }
    // Called within ApplyValues, so a callback meant for the first application must be set before
    // Start.
    if (onApplyCompleted) onApplyCompleted();
}

// Only x is kept, and ApplyValues writes it to all axes: a scale of (2, 1, 1) comes back as (2, 2,
// 2).
void UniversalRectTransformToScreen::SaveValues() {
    Preset preset{};
    if (!PresetFor(ScreenShape::Current(), preset)) return;
    *preset.scale = transform()->localScale.x;
    *preset.position = transform()->anchoredPosition;
}

void UniversalRectTransformToScreen::SaveValuesForCurrentScreen() {
    // The wait runs on this component, so it never outlives it.
    Timers::ExecuteNextFrame(this, [this] { SaveValues(); });
}

// The screen class is looked up when the delayed action runs, not at this call.
void UniversalRectTransformToScreen::ApplyValuesForCurrentScreen() {
    Timers::ExecuteNextFrame(this, [this] { ApplyValues(); });
}

}  // namespace TuvoCore
