/*
 * Creates a canvas with one named child stretched to fill it, and returns the canvas rather than
 * the child.
 */
#include "content/EmptyScreen.h"

namespace EmptyScreen {

Engine::GameObject* Build(const std::string& firstChildName) {
    auto* canvas = Engine::GameObject::Create("Canvas");
    auto* first = Engine::GameObject::Create(firstChildName, canvas);
    first->transform()->Stretch();
    return canvas;
}

}  // namespace EmptyScreen
