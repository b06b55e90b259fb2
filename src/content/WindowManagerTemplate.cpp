#include "content/WindowManagerTemplate.h"

#include <string>

#include "content/ArtCatalog.h"
#include "content/PopupParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/ParentalControl.h"
#include "windows/TuvoNotification.h"
#include "windows/WindowManager.h"

namespace WindowManagerTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kGatePanelSize{900, 700};
// Three answers of one size in one row, far enough apart that a finger meant for one never
// lands on another: a random tap on the panel hits each answer equally often.
constexpr Vector2 kAnswerSize{210, 210};
constexpr float kAnswerPitch = 270;
constexpr float kAnswerRowY = -195;
constexpr int kAnswerCount = 3;

// The dim full-screen backdrop that catches every touch behind a popup.
Engine::Image* Backdrop(GameObject* object) {
    auto* image = PopupParts::Picture(object, ArtCatalog::Ui::kBackdrop);
    image->raycastTarget = true;
    return image;
}

void BuildGate(GameObject* canvas, TuvoCore::WindowManager* manager) {
    auto* gateObject = PopupParts::FullScreen("ParentalControl", canvas);
    auto* gate = gateObject->AddComponent<TuvoCore::ParentalControl>();
    Backdrop(gateObject)->SetEnabled(false);

    auto* panel = PopupParts::Node("Panel", gateObject, kCentre, {0, 0}, kGatePanelSize);
    PopupParts::Picture(panel, ArtCatalog::Ui::kParentalGatePanel)->raycastTarget = true;
    // Laid-out English; the localized text component puts the language's words in. The gate
    // outlives scene loads, so its texts follow a language change when it shows again.
    PopupParts::Localize(PopupParts::Label("Title", panel, "Ask a grown-up", 60, {0, 250}, {800, 90}, true),
                         "parental_gate_title", true);
    PopupParts::Localize(PopupParts::Label("Hint", panel, "Choose the right answer", 42, {0, 170}, {800, 64}),
                         "parental_gate_hint", true);
    gate->drill = PopupParts::Label("Drill", panel, "", 150, {0, 30}, {800, 190}, true);
    for (int i = 0; i < kAnswerCount; ++i) {
        const float x = (i - 1) * kAnswerPitch;
        auto* button = PopupParts::PictureButton("Answer" + std::to_string(i), panel, ArtCatalog::Ui::kAnswerButton,
                                                 {x, kAnswerRowY}, kAnswerSize);
        gate->answersButtons.push_back(button);
        gate->answersTexts.push_back(
            PopupParts::Label("Label", button->gameObject(), "", 96, {0, 0}, kAnswerSize, true));
    }
    gate->BindAnswerButtons();
    panel->SetActive(false);
    manager->parentalControl = gate;
}

void BuildNotification(GameObject* canvas, TuvoCore::WindowManager* manager) {
    auto* root = PopupParts::FullScreen("Notification", canvas);
    auto* banner = root->AddComponent<TuvoCore::TuvoNotification>();
    auto* panel = PopupParts::Node("Window", root, {0.5f, 1.f}, {0, -170}, {800, 180});
    PopupParts::Picture(panel, ArtCatalog::Ui::kNotificationPanel);
    banner->window = panel;
    banner->message = PopupParts::Localize(PopupParts::Label("Massage", panel, "", 52, {0, 0}, {720, 140}, true), "");
    banner->startScale = panel->transform()->localScale;
    root->SetActive(false);
    manager->notification = root;
}

constexpr Vector2 kExitPanelSize{860, 620};
constexpr Vector2 kExitButtonSize{330, 130};
constexpr float kExitButtonX = 190;
constexpr float kExitButtonY = -190;

// A caption laid out by the text component (font per font type, right-to-left layout); the
// dialog pushes its sentence in when it shows.
Engine::Text* ExitLabel(const char* name, GameObject* parent, int fontSize, Vector2 position, Vector2 size,
                        bool bold = false) {
    return PopupParts::Localize(PopupParts::Label(name, parent, "", fontSize, position, size, bold), "");
}

Engine::Button* ExitAnswer(const char* name, GameObject* panel, float x, Engine::Ref<Engine::Text>& caption) {
    Engine::Button* button =
        PopupParts::PictureButton(name, panel, ArtCatalog::Ui::kTextButton, {x, kExitButtonY}, kExitButtonSize);
    caption =
        ExitLabel("Caption", button->gameObject(), 52, {0, 0}, {kExitButtonSize.x - 60, kExitButtonSize.y - 40}, true);
    return button;
}

// Last child of the canvas when shown, so it covers the gate and the banner.
void BuildExitDialog(GameObject* canvas, TuvoCore::WindowManager* manager) {
    GameObject* root = PopupParts::WindowRoot("ExitDialog", canvas);
    auto* dialog = root->AddComponent<TuvoCore::ExitDialog>();
    GameObject* panel = PopupParts::Node("Window", root, kCentre, {0, 0}, kExitPanelSize);
    PopupParts::Picture(panel, ArtCatalog::Ui::kSmallPanel)->raycastTarget = true;
    dialog->title = ExitLabel("Title", panel, 60, {0, 200}, {kExitPanelSize.x - 120, 100}, true);
    dialog->message = ExitLabel("Message", panel, 44, {0, 30}, {kExitPanelSize.x - 120, 200});
    dialog->noButton = ExitAnswer("No", panel, -kExitButtonX, dialog->noText);
    dialog->yesButton = ExitAnswer("Yes", panel, kExitButtonX, dialog->yesText);
    dialog->BindButtons();
    root->SetActive(false);
    manager->androidDialog->exitDialog = dialog;
}

GameObject* Build(GameObject* parent) {
    auto* object = GameObject::Create("WindowManager", parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    object->AddComponent<Engine::CanvasScaler>();
    auto* manager = object->AddComponent<TuvoCore::WindowManager>();
    manager->prentelControlPopUpSoundName = ArtCatalog::Sounds::kGatePopUp;
    manager->prentelControlHideSoundName = ArtCatalog::Sounds::kGateHide;
    manager->androidDialog = object->AddComponent<TuvoCore::AndroidDialog>();
    BuildGate(object, manager);
    BuildNotification(object, manager);
    BuildExitDialog(object, manager);
    return object;
}

}  // namespace

Engine::Prefab Template() { return Engine::Prefab("WindowManager", Build); }

}  // namespace WindowManagerTemplate
