#include "core/FitContentToScreen.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

void FitContentToScreen::Start() { Run(transform(), screen.get(), transform()->rect(), effectType); }

float FitContentToScreen::Run(Engine::RectTransform* transformToScale, Engine::RectTransform* screen,
                              Engine::Rect recToConsider, EffectType effectType) {
    if (!transformToScale) {
        Engine::Log::Error("FitContentToScreen: there is no object to scale");
        return 1;
    }
    if (recToConsider.width == 0) recToConsider = transformToScale->rect();
    if (!screen || !CanFit(recToConsider, effectType)) {
        // Dividing by an empty content size would scale to infinity; keep the object as it is.
        Engine::Log::Warning("FitContentToScreen: no screen or empty content for [" +
                                 transformToScale->gameObject()->name + "]; scale left unchanged",
                             transformToScale->gameObject());
        return transformToScale->localScale.x;
    }
    const float f = Factor(screen->rect(), recToConsider, effectType);
    transformToScale->localScale = {f, f, f};
    return f;
}

bool FitContentToScreen::CanFit(Engine::Rect content, EffectType effectType) {
    const bool usesHeight = effectType != EffectType::X;
    const bool usesWidth = effectType != EffectType::Y;
    return (!usesHeight || content.height > 0) && (!usesWidth || content.width > 0);
}

float FitContentToScreen::Factor(Engine::Rect screen, Engine::Rect content, EffectType effectType) {
    float f = 1;
    if (effectType != EffectType::X) f = screen.height / content.height;
    // Only ever widens: the width fit replaces f when the height fit leaves the sides bare.
    if (effectType != EffectType::Y && screen.width > f * content.width) f *= screen.width / (f * content.width);
    return f;
}

}  // namespace TuvoCore
