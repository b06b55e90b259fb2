/*
 * Builds a root canvas with one empty child stretched over it, and returns the canvas rather than
 * the child.
 */
#include "scenes/EmptyScreen.h"

#include "engine/ui/Canvas.h"

namespace TuvoCore {

namespace EmptyScreen {

Engine::GameObject* Build(const std::string& firstChildName) {
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* first = Engine::GameObject::Create(firstChildName, canvas);
    first->transform()->Stretch();
    return canvas;
}

}  // namespace EmptyScreen

}  // namespace TuvoCore
