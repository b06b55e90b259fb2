#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/raster/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "windows/Window.h"

namespace TuvoCore {

// The popup in which the child picks what the play screen's strip shows: one icon per
// category, the current one highlighted. A tap reloads the strip and closes the window.
class Categories : public TuvoCore::Window {
public:
    static constexpr const char* kIconsNamesPrefix = "category_icon_{0}";
    static constexpr const char* kHighlightSuffix = "b";
    static constexpr float kOpenTime = 0.5f;

    Engine::Ref<Engine::GameObject> window;
    // Where the icons go, and how many: the template sets both.
    Engine::Ref<Engine::GameObject> iconGrid;
    int categoryCount = 0;
    Engine::SpriteAtlasPtr categoryIcons;
    Engine::Prefab item;
    Engine::Vector3 startScale{1, 1, 1};

    // The icon's sprite name of a category, highlighted or not.
    static std::string IconName(int categoryIndex, bool highlighted);

    void ItemTapped(int categoryIndex);
    void CloseWindow() override;

    void Start() override;

private:
    void AddEntry(Engine::GameObject* container, int categoryIndex, int currentCategory);
    bool closed_ = false;
};

}  // namespace TuvoCore
