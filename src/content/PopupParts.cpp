/*
 * Creates the basic pieces that popup layouts are put together from. Node and FullScreen make bare
 * rectangles, Picture adds an image to an existing object, and Label and PictureButton combine
 * these steps. Each function returns the object or component it made, so the caller can adjust it
 * further.
 */
#include "content/PopupParts.h"

#include "platform/Resources.h"

namespace PopupParts {

namespace {
constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
constexpr const char* kFontFamily = "Andika";
}  // namespace

Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->transform()->Place(anchor, kCentre, position, size);
    return object;
}

Engine::GameObject* FullScreen(const std::string& name, Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->transform()->Stretch();
    return object;
}

// Adds the image to the object it is given rather than to a new child, so a panel or backdrop
// carries its own picture.
Engine::Image* Picture(Engine::GameObject* object, const std::string& spritePath) {
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = Engine::Resources::LoadSprite(spritePath);
    return image;
}

Engine::Text* Label(const std::string& name, Engine::GameObject* parent, const std::string& text, int fontSize,
                    Engine::Vector2 position, Engine::Vector2 size, bool bold) {
    auto* object = Node(name, parent, kCentre, position, size);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFont(kFontFamily);
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    // Best fit lets long text shrink down to half the requested size; a label asked for at 52 may
    // be drawn anywhere from 26 to 52. The halving is an integer division, so 45 gives a minimum
    // of 22.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    label->resizeTextMinSize = fontSize / 2;
    label->color = kInk;
    // A caption often lies over a button, and this lets the touch reach the button beneath it.
    label->raycastTarget = false;
    return label;
}

Engine::Button* PictureButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                              Engine::Vector2 position, Engine::Vector2 size) {
    auto* object = Node(name, parent, kCentre, position, size);
    auto* image = Picture(object, spritePath);
    auto* button = object->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::ColorTint;
    // The colour tint acts on the target graphic, so the picture is created first and then handed
    // to the button.
    button->targetGraphic = image;
    return button;
}

}  // namespace PopupParts
