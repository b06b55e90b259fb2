/*
 * Puts together the popup that asks for a rating: Build makes the root and its RateUs component,
 * then the panel with its texts and buttons, ties each button to a method of that component, and
 * Template wraps it all as a prefab.
 */
#include "scenes/RateUsTemplate.h"

#include "core/Constants.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/RateUs.h"

namespace TuvoCore {

namespace RateUsTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kPanelSize{840, 680};
constexpr Vector2 kChoiceSize{600, 120};

Engine::GameObject* Build(GameObject* parent) {
    GameObject* root = PopupParts::WindowRoot(TuvoCore::Constants::WindowsNames::kRateUs, parent);
    auto* window = root->AddComponent<TuvoCore::RateUs>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;

    GameObject* panel = PopupParts::Node("Window", root, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    PopupParts::Picture(panel, ArtCatalog::Ui::kSmallPanel)->raycastTarget = true;
    PopupParts::LocalizedLabel("Title", panel, "rate_us_title", 56, {0, 240}, {600, 90}, true);
    PopupParts::LocalizedLabel("Message", panel, "rate_us_message", 40, {0, 110}, {720, 150});
    // Both choices are 120 high and sit 150 apart (-60 and -210), which leaves a gap of 30 between
    // them.
    Engine::Button* rate = PopupParts::TextButton("RateNow", panel, "rate_us_now", {0, -60}, kChoiceSize);
    Engine::Button* never = PopupParts::TextButton("Never", panel, "rate_us_never", {0, -210}, kChoiceSize);
    Engine::Button* close = PopupParts::CornerCloseButton(panel, kPanelSize);

    // Each handler keeps its own copy of this Ref and tests it on the press, so once it is empty a
    // press does nothing.
    Engine::Ref<TuvoCore::RateUs> self(window);
    rate->onClick.Add([self] {
        if (self) self->RateApp();
    });
    never->onClick.Add([self] {
        if (self) self->HideRateUsForever();
    });
    close->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
    window->window = panel;
    return root;
}

}  // namespace

Engine::Prefab Template() { return Engine::Prefab(TuvoCore::Constants::WindowsNames::kRateUs, Build); }

}  // namespace RateUsTemplate

}  // namespace TuvoCore
