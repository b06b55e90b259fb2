/*
 * Builds the popup layer's interface in code, stacking small pieces into larger ones. Every object
 * starts as a named rectangle under a parent, either of fixed size or stretched, and then gets
 * pictures, text or controls as components. Windows go from the outside in: a full-screen root,
 * then a panel under it, then the title and close button placed from the panel's size. The
 * functions keep no state between calls and return what they made, so callers can adjust it or
 * hang more under it.
 */
#include "scenes/PopupParts.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizedText.h"
#include "localization/LocalizedTextRefresh.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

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

Engine::Image* Picture(Engine::GameObject* object, const std::string& spritePath) {
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = Engine::Resources::LoadSprite(spritePath);
    return image;
}

// Best fit works between half of `fontSize` and `fontSize` itself, so a long text shrinks to its
// box but a short one never grows past the requested size. The half is an integer division: 60
// gives 30, and 25 gives 12.
Engine::Text* Label(const std::string& name, Engine::GameObject* parent, const std::string& text, int fontSize,
                    Engine::Vector2 position, Engine::Vector2 size, bool bold) {
    auto* object = Node(name, parent, kCentre, position, size);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFont(kFontFamily);
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    label->resizeTextMinSize = fontSize / 2;
    label->color = kInk;
    label->raycastTarget = false;
    return label;
}

// Each call adds another LocalizedText, so use it once per label, and not on one from
// LocalizedLabel, which already has its own. Unlike LocalizedLabel, it also turns on
// `rtlData.align`.
Engine::Text* Localize(Engine::Text* label, const std::string& key, bool followLanguage) {
    Engine::GameObject* object = label->gameObject();
    auto* localized = object->AddComponent<TuvoCore::LocalizedText>();
    localized->key = key;
    localized->rtlData.align = true;
    localized->forceRTLInRTLLanguage = true;
    if (followLanguage) object->AddComponent<TuvoCore::LocalizedTextRefresh>();
    return label;
}

// Call this after the label is localized. Without a LocalizedText on the object only the overflow
// mode changes, and the right-to-left line setting is left alone.
Engine::Text* OneLine(Engine::Text* label) {
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    if (auto* localized = label->GetComponent<TuvoCore::LocalizedText>()) localized->rtlData.lines = false;
    return label;
}

Engine::Button* PictureButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                              Engine::Vector2 position, Engine::Vector2 size) {
    auto* object = Node(name, parent, kCentre, position, size);
    auto* image = Picture(object, spritePath);
    auto* button = object->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::ColorTint;
    button->targetGraphic = image;
    return button;
}

Engine::Text* LocalizedLabel(const std::string& name, Engine::GameObject* parent, const std::string& key, int fontSize,
                             Engine::Vector2 position, Engine::Vector2 size, bool bold) {
    Engine::Text* label = Label(name, parent, key, fontSize, position, size, bold);
    auto* localized = label->gameObject()->AddComponent<TuvoCore::LocalizedText>();
    localized->key = key;
    localized->forceRTLInRTLLanguage = true;
    return label;
}

Engine::Button* TextButton(const std::string& name, Engine::GameObject* parent, const std::string& captionKey,
                           Engine::Vector2 position, Engine::Vector2 size) {
    Engine::Button* button = PictureButton(name, parent, ArtCatalog::Ui::kTextButton, position, size);
    constexpr float kInset = 40;
    // Font and box follow the button's size: 400 by 100 gives a font of 40 in a box of 320 by 60.
    // The inset is taken twice from the width but once from the height, so `size` must exceed 80
    // by 40 to leave any room.
    LocalizedLabel("Caption", button->gameObject(), captionKey, static_cast<int>(size.y * 0.4f), {0, 0},
                   {size.x - 2 * kInset, size.y - kInset}, true);
    return button;
}

Engine::GameObject* WindowRoot(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* root = FullScreen(name, parent);
    Picture(root, ArtCatalog::Ui::kBackdrop)->raycastTarget = true;
    return root;
}

Engine::Vector2 PanelSizeForScreen(Engine::Vector2 landscape, Engine::Vector2 portrait) {
    constexpr float kShortSide = 945;
    constexpr float kEdge = 100;
    // At least 1, so a screen size reported as zero cannot cause a division by zero below.
    const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
    // The long side is 945 scaled by the aspect ratio. At 1920 by 1080 that is 1680, so the panel
    // is capped at 1580 by 845. A square screen takes the portrait size, capped at 845 both ways.
    if (w > h) return {std::min(landscape.x, kShortSide * w / h - kEdge), std::min(landscape.y, kShortSide - kEdge)};
    return {std::min(portrait.x, kShortSide - kEdge), std::min(portrait.y, kShortSide * h / w - kEdge)};
}

Engine::ScrollRect* VerticalScroll(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                   Engine::Vector2 size) {
    Engine::GameObject* scroll = Node(name, parent, kCentre, position, size);
    // An invisible picture, so a drag anywhere in the view scrolls it.
    Picture(scroll, ArtCatalog::Ui::kWhite)->color = {1, 1, 1, 0};
    scroll->AddComponent<Engine::RectMask2D>();
    auto* view = scroll->AddComponent<Engine::ScrollRect>();
    view->horizontal = false;

    Engine::GameObject* content = Engine::GameObject::Create("Content", scroll);
    content->transform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // Place sets point anchors, so the horizontal stretch has to come after it. With a zero size,
    // the stretched anchors give the content the view's width, and the fitter below sets its
    // height from the rows.
    content->transform()->anchorMin = {0, 1};
    content->transform()->anchorMax = {1, 1};
    content->AddComponent<Engine::VerticalLayoutGroup>();
    content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    view->content = content->transform();
    return view;
}

Engine::Button* CornerCloseButton(Engine::GameObject* panel, Engine::Vector2 panelSize) {
    constexpr float kSize = 130;
    constexpr float kInset = 40;
    // The centre sits 40 in from both edges and half the button is 65, so it sticks out 25 past
    // the panel's corner.
    return PictureButton("Close", panel, ArtCatalog::Ui::kCloseButton,
                         {panelSize.x / 2 - kInset, panelSize.y / 2 - kInset}, {kSize, kSize});
}

Engine::GameObject* WindowPanel(Engine::GameObject* root, const std::string& titleKey, Engine::Vector2 panelSize,
                                Engine::Button*& close) {
    Engine::GameObject* panel = Node("Window", root, {0.5f, 0.5f}, {0, 0}, panelSize);
    Picture(panel, ArtCatalog::Ui::kWindowPanel)->raycastTarget = true;
    // The title's box spans 50 to 150 below the panel's top edge. Its width leaves 170 free on
    // each side, and the close button reaches only 105 inwards, so a long title shrinks before it
    // can touch the button.
    LocalizedLabel("Title", panel, titleKey, 60, {0, panelSize.y / 2 - 100}, {panelSize.x - 340, 100}, true);
    // Handed back without a click handler; the caller has to add one, as WindowFrame does.
    close = CornerCloseButton(panel, panelSize);
    return panel;
}

}  // namespace PopupParts

}  // namespace TuvoCore
