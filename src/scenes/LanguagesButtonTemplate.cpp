/*
 * Makes a framed button with a smaller image inside and hands that image, still without a picture,
 * to the LanguagesButton component on the same object.
 */
#include "scenes/LanguagesButtonTemplate.h"

#include "engine/ui/Image.h"
#include "localization/LanguagesButton.h"
#include "scenes/SceneParts.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace LanguagesButtonTemplate {

namespace {
constexpr float kFrameSize = 170;
// The flag's diagonal is about 135, less than the frame's 170, so its corners stay inside the
// round frame.
constexpr Engine::Vector2 kFlagSize{112, 76};
}  // namespace

Engine::GameObject* Make(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::Button* button = SceneParts::MakeButton("LanguagesButton", parent, ArtCatalog::Ui::kLanguageButton, anchor,
                                                    position, {kFrameSize, kFrameSize});
    Engine::GameObject* root = button->gameObject();
    auto* flag = SceneParts::MakeNode("flag", root, {0.5f, 0.5f}, {0, 0}, kFlagSize)->AddComponent<Engine::Image>();
    // The flag covers the middle of the button, so it must let touches through to the frame.
    flag->raycastTarget = false;
    root->AddComponent<TuvoCore::LanguagesButton>()->flag = flag;
    return root;
}

}  // namespace LanguagesButtonTemplate

}  // namespace TuvoCore
