/*
 * Builds the parents' window in code and wraps it as a prefab. Build makes the panel and title
 * first, then a scroll view whose content takes the about block and the buttons, in the order they
 * are added. Clicks go to methods of the ForParents component, which also receives the scroll view
 * and the about block's rectangle.
 */
#include "scenes/ForParentsTemplate.h"

#include "core/Constants.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/ForParents.h"

namespace TuvoCore {

namespace ForParentsTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using TuvoCore::ForParents;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kButtonSize{620, 120};
constexpr float kLaidOutAboutHeight = 536;
constexpr float kTitleSpace = 200;

Engine::ScrollRect* BuildScroll(GameObject* panel, Vector2 panelSize) {
    // Measured from the panel's centre, the view sits 80 units low and is 220 shorter than the
    // panel, which leaves 190 units above it for the title and 30 below.
    Engine::ScrollRect* view = PopupParts::VerticalScroll("Scroll", panel, {0, -kTitleSpace / 2 + 20},
                                                          {panelSize.x - 80, panelSize.y - kTitleSpace - 20});
    auto* layout = view->content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    layout->padding = {20, 20, 20, 20};
    layout->spacing = 24;
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
    // With control and expansion off, the layout only places the children; the about block and the
    // buttons keep the sizes they are given.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return view;
}

void AddButton(GameObject* content, const char* name, const char* captionKey, Engine::Ref<ForParents> window,
               void (ForParents::*action)()) {
    Engine::Button* button = PopupParts::TextButton(name, content, captionKey, {0, 0}, kButtonSize);
    // The member pointer lets one handler serve each of the buttons. It calls nothing once the
    // window is gone.
    button->onClick.Add([window, action] {
        if (window) (window.get()->*action)();
    });
}

GameObject* Build(GameObject* parent) {
    GameObject* root = PopupParts::WindowRoot(TuvoCore::Constants::WindowsNames::kForParents, parent);
    auto* window = root->AddComponent<ForParents>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;

    const Vector2 panelSize = PopupParts::PanelSizeForScreen({1180, 860}, {880, 1400});
    GameObject* panel = PopupParts::Node("Window", root, kCentre, {0, 0}, panelSize);
    // The panel takes touches itself, so a tap between the buttons does not fall through to what
    // lies behind.
    PopupParts::Picture(panel, ArtCatalog::Ui::kWindowPanel)->raycastTarget = true;
    PopupParts::LocalizedLabel("Title", panel, "for_parents_title", 64, {0, panelSize.y / 2 - 100},
                               {panelSize.x - 340, 100}, true);
    Engine::ScrollRect* scroll = BuildScroll(panel, panelSize);
    GameObject* content = scroll->content->gameObject();

    // The view is 80 narrower than the panel and the padding takes 40 more, so the block fits with
    // 40 to spare: on an 880 panel it is 720 wide in 760.
    const float aboutWidth = panelSize.x - 160;
    GameObject* about = PopupParts::Node("About", content, kCentre, {0, 0}, {aboutWidth, kLaidOutAboutHeight});
    Engine::Text* aboutText = PopupParts::LocalizedLabel("AboutText", about, "for_parents_about", 44, {0, 0},
                                                         {aboutWidth, kLaidOutAboutHeight - 40});
    // Stretched over the block, the text follows when the block's size changes.
    aboutText->transform()->Stretch();

    Engine::Ref<ForParents> self(window);
    AddButton(content, "Settings", "for_parents_settings", self, &ForParents::Settings);
    AddButton(content, "SignIn", "for_parents_sign_in", self, &ForParents::SignIn);
    AddButton(content, "Rate", "for_parents_rate", self, &ForParents::RateApp);
    AddButton(content, "PrivacyPolicy", "for_parents_privacy", self, &ForParents::PrivacyPolicy);
    AddButton(content, "TermsOfUse", "for_parents_terms", self, &ForParents::TermsOfUse);
    PopupParts::CornerCloseButton(panel, panelSize)->onClick.Add([self] {
        if (self) self->CloseWindow();
    });

    window->scrollView = scroll;
    window->aboutRect = about->transform();
    return root;
}

}  // namespace

Engine::Prefab Template() { return Engine::Prefab(TuvoCore::Constants::WindowsNames::kForParents, Build); }

}  // namespace ForParentsTemplate

}  // namespace TuvoCore
