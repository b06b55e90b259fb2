/*
 * Fades a graphic's colour or alpha through Tweens::Custom: the first callback records the value
 * to start from, the second blends from it to the target by p.
 */
#include "engine/ui/GraphicTweens.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

TweenHandle GraphicTweens::Color(Graphic* graphic, Engine::Color target, float time) {
    // Shared by both lambdas, which each hold a copy of the pointer.
    auto start = std::make_shared<Engine::Color>();
    Ref<Graphic> ref(graphic);
    return Tweens::Custom(
        graphic ? graphic->gameObject() : nullptr, time,
        [ref, start] {
            if (ref) *start = ref->color;
        },
        [ref, start, target](float p) {
            if (ref) ref->color = Engine::Color::Lerp(*start, target, p);
        });
}

TweenHandle GraphicTweens::Alpha(Graphic* graphic, float target, float time) {
    auto start = std::make_shared<float>();
    Ref<Graphic> ref(graphic);
    return Tweens::Custom(
        graphic ? graphic->gameObject() : nullptr, time,
        [ref, start] {
            if (ref) *start = ref->color.a;
        },
        [ref, start, target](float p) {
            // Writes alpha alone, so red, green and blue can change meanwhile.
            if (ref) ref->color.a = *start + (target - *start) * p;
        });
}

}  // namespace Engine
