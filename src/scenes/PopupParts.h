#pragma once
#include <string>

#include "tables/ArtCatalog.h"

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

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
// Makes `label` show the sentence of `key` in the current language (its font, its reading
// direction); `followLanguage` for labels of the persistent popup layer, which no scene
// reload rebuilds, so they fetch again when shown after a language change.
Engine::Text* Localize(Engine::Text* label, const std::string& key, bool followLanguage = false);
// Keeps a localized label on one line, shrunk to its box where it is long, rather than on two
// lines at its largest size (right-to-left ones too).
Engine::Text* OneLine(Engine::Text* label);
// A button with its picture, a rectangle of `size` at `position` (centre anchors).
Engine::Button* PictureButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                              Engine::Vector2 position, Engine::Vector2 size);
// A label whose words come from the localization tables under `key` (a key that no table
// defines shows itself). Made inside a template, so the key is set before the text is taken.
Engine::Text* LocalizedLabel(const std::string& name, Engine::GameObject* parent, const std::string& key, int fontSize,
                             Engine::Vector2 position, Engine::Vector2 size, bool bold = false);
// A wide pill button with a localized caption.
Engine::Button* TextButton(const std::string& name, Engine::GameObject* parent, const std::string& captionKey,
                           Engine::Vector2 position, Engine::Vector2 size);
// A window's root: fills the popup canvas with the dim backdrop, which keeps touches away from
// the screen behind.
Engine::GameObject* WindowRoot(const std::string& name, Engine::GameObject* parent);
// A panel size for the screen's shape now: the size for its orientation, shrunk to keep clear
// of the screen's edges (the popup canvas is about 945 units across its short side).
Engine::Vector2 PanelSizeForScreen(Engine::Vector2 landscape, Engine::Vector2 portrait);
// A vertical scroll view, clipped to its rectangle, whose content (anchored to the top, as wide
// as the view) grows with a column layout of its children.
Engine::ScrollRect* VerticalScroll(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                   Engine::Vector2 size);
// The close button in the top right corner of a panel of that size.
Engine::Button* CornerCloseButton(Engine::GameObject* panel, Engine::Vector2 panelSize);
// A window's panel under `root`: its picture, its localized title and its corner close button.
Engine::GameObject* WindowPanel(Engine::GameObject* root, const std::string& titleKey, Engine::Vector2 panelSize,
                                Engine::Button*& close);

// A window's root with its component `W`, its opening sound and its panel (set in `panel`); the
// close button closes the window.
template <typename W>
W* WindowFrame(Engine::GameObject* parent, const std::string& name, const std::string& titleKey,
               Engine::Vector2 panelSize, Engine::GameObject*& panel) {
    Engine::GameObject* root = WindowRoot(name, parent);
    auto* window = root->AddComponent<W>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;
    Engine::Button* close = nullptr;
    panel = WindowPanel(root, titleKey, panelSize, close);
    Engine::Ref<W> self(window);
    close->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
    return window;
}

}  // namespace PopupParts

}  // namespace TuvoCore
