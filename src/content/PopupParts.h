#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Text.h"

// Building blocks of the popup layer's layouts (the gate, the banner, the windows).
namespace PopupParts {

// The warm dark ink of every popup text.
inline constexpr Engine::Color kInk{0.30f, 0.17f, 0.36f, 1.f};

// A rectangle with point anchors.
Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size);
// A rectangle that fills its parent.
Engine::GameObject* FullScreen(const std::string& name, Engine::GameObject* parent);
// An image of a packaged sprite stretched over the object's rectangle.
Engine::Image* Picture(Engine::GameObject* object, const std::string& spritePath);
// A centred text that does not take touches.
Engine::Text* Label(const std::string& name, Engine::GameObject* parent, const std::string& text, int fontSize,
                    Engine::Vector2 position, Engine::Vector2 size, bool bold = false);
// A button with its picture, a rectangle of `size` at `position` (centre anchors).
Engine::Button* PictureButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                              Engine::Vector2 position, Engine::Vector2 size);

}  // namespace PopupParts
