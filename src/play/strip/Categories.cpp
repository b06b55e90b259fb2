/*
 * Fills a popup with one icon button per category and passes the tapped index to the play screen.
 * Start builds the entries and grows the window from nothing to its own scale; each button calls
 * back into ItemTapped, which loads the category and then closes. The closed_ flag keeps a later
 * tap from switching again and a second close from running.
 */
#include "play/strip/Categories.h"

#include "engine/base/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/stage/GamePlayManager.h"

namespace TuvoCore {

std::string Categories::IconName(int categoryIndex, bool highlighted) {
    std::string name = kIconsNamesPrefix;
    const std::string slot = "{0}";
    // Category 3 highlighted becomes "category_icon_3b". The prefix must contain {0}, or `replace`
    // throws on the failed find.
    name.replace(name.find(slot), slot.size(), std::to_string(categoryIndex));
    if (highlighted) name += kHighlightSuffix;
    return name;
}

void Categories::Start() {
    if (!window || !iconGrid) {
        Engine::Log::Error("Categories: the window has no container for its icons.", gameObject());
        return;
    }
    // Read before the scale is zeroed below, as it is the tween's end value.
    startScale = window->transform()->localScale;
    // Outside the play screen nothing is highlighted.
    const int current = GamePlayManager::instance() ? GamePlayManager::instance()->currentCategory : -1;
    for (int i = 0; i < categoryCount; ++i) AddEntry(iconGrid.get(), i, current);
    window->transform()->localScale = {0, 0, 0};
    Engine::Tweens::ScaleTo(window.get(), startScale, kOpenTime).SetEase(Engine::Ease::OutBack);
}

void Categories::AddEntry(Engine::GameObject* container, int categoryIndex, int currentCategory) {
    Engine::GameObject* entry = Engine::Instantiate(item, container);
    // The entry's icon is its button.
    auto* iconButton = entry ? entry->GetComponentInChildren<Engine::Button>() : nullptr;
    if (!iconButton) return;
    Engine::GameObject* icon = iconButton->gameObject();
    if (auto* image = icon->GetComponent<Engine::Image>()) {
        const std::string name = IconName(categoryIndex, categoryIndex == currentCategory);
        image->sprite = categoryIcons ? categoryIcons->GetSprite(name) : nullptr;
        // A missing icon is only logged; the entry still gets its tap handler.
        if (!image->sprite) Engine::Log::Warning("Categories: no icon named " + name, gameObject());
        image->SetNativeSize();
    }
    Engine::Ref<Categories> self(this);
    iconButton->onClick.Add([self, categoryIndex] {
        if (self) self->ItemTapped(categoryIndex);
    });
}

void Categories::ItemTapped(int categoryIndex) {
    // A second tap before the window is gone (two fingers, one frame) must not switch again.
    if (closed_) return;
    if (GamePlayManager::instance()) GamePlayManager::instance()->LoadCategory(categoryIndex);
    CloseWindow();
}

void Categories::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    // closed_ is already set, so a nested call returns at once.
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace TuvoCore
