#include "scenes/WindowManagerTemplate.h"

#include <array>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/ParentalControl.h"
#include "windows/TuvoNotification.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace WindowManagerTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
// The gate's panel keeps its art and its order (title, hint, the task); below or beside the
// task the number pad: 1 to 9 in rows from the top, then delete, 0 and the answer key, as on
// a phone, whatever the language's reading direction.
constexpr std::array<int, 12> kPadOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -2};
constexpr int kDeleteSlot = -1;
constexpr int kSubmitSlot = -2;
constexpr int kPadColumns = 3;

// Where the parts of the gate go for one screen shape: the texts in a column, the pad beside
// them on a wide screen and below them on a tall one.
struct GateLayout {
    Vector2 panel;
    float textX, textWidth, titleY, hintY, wordsY, drillY, answerY;
    Vector2 drillOffset, answerOffset;  // the task and its answer box within the task row
    Vector2 padCentre, key, pitch;
};

GateLayout LayoutForScreen() {
    GateLayout l{};
    l.panel = PopupParts::PanelSizeForScreen({1300, 860}, {900, 1120});
    constexpr float kInset = 60;  // inside the panel's rim
    const float top = l.panel.y / 2;
    if (Engine::Screen::width() > Engine::Screen::height()) {
        l.key = {170, 124};
        l.pitch = {196, 142};
        const float padHalfWidth = l.pitch.x + l.key.x / 2;
        l.padCentre = {l.panel.x / 2 - kInset - padHalfWidth, -30};
        const float textLeft = -l.panel.x / 2 + kInset, textRight = l.padCentre.x - padHalfWidth - 30;
        l.textX = (textLeft + textRight) / 2;
        l.textWidth = textRight - textLeft;
        l.titleY = top - 110;
        l.hintY = top - 195;
        l.wordsY = top - 270;
        l.drillY = -20;
        l.drillOffset = {0, 0};
        l.answerOffset = {0, -190};
    } else {
        l.key = {190, 128};
        l.pitch = {214, 148};
        l.padCentre = {0, top - 545 - 1.5f * l.pitch.y};
        l.textX = 0;
        l.textWidth = l.panel.x - 2 * kInset;
        l.titleY = top - 95;
        l.hintY = top - 175;
        l.wordsY = top - 245;
        l.drillY = top - 365;
        l.drillOffset = {-110, 0};
        l.answerOffset = {190, 0};
    }
    return l;
}

Vector2 KeyPosition(const GateLayout& l, int slot) {
    const int row = slot / kPadColumns, column = slot % kPadColumns;
    return {l.padCentre.x + (static_cast<float>(column) - 1) * l.pitch.x,
            l.padCentre.y + (1.5f - static_cast<float>(row)) * l.pitch.y};
}

// The dim full-screen backdrop that catches every touch behind a popup.
Engine::Image* Backdrop(GameObject* object) {
    auto* image = PopupParts::Picture(object, ArtCatalog::Ui::kBackdrop);
    image->raycastTarget = true;
    return image;
}

void BuildTask(GameObject* panel, const GateLayout& l, TuvoCore::ParentalControl* gate) {
    // Laid-out English; the localized text component puts the language's words in. The gate
    // outlives scene loads, so its texts follow a language change when it shows again.
    PopupParts::OneLine(PopupParts::Localize(
        PopupParts::Label("Title", panel, "Ask a grown-up", 60, {l.textX, l.titleY}, {l.textWidth, 90}, true),
        "parental_gate_title", true));
    PopupParts::Localize(PopupParts::Label("Hint", panel, "Type the answer", 42, {l.textX, l.hintY}, {l.textWidth, 64}),
                         "parental_gate_hint", true);
    gate->drillWords = PopupParts::Localize(
        PopupParts::Label("DrillWords", panel, "", 46, {l.textX, l.wordsY}, {l.textWidth, 70}, true), "");
    const Vector2 row{l.textX, l.drillY};
    gate->drill = PopupParts::Label("Drill", panel, "", 140, row + l.drillOffset, {380, 170}, true);
    GameObject* box = PopupParts::Node("AnswerBox", panel, kCentre, row + l.answerOffset, {210, 150});
    PopupParts::Picture(box, ArtCatalog::Ui::kInputField);
    gate->answerText = PopupParts::Label("Typed", box, "?", 110, {0, 0}, {190, 140}, true);
}

void BuildPad(GameObject* panel, const GateLayout& l, TuvoCore::ParentalControl* gate) {
    for (int slot = 0; slot < static_cast<int>(kPadOrder.size()); ++slot) {
        const int key = kPadOrder[static_cast<size_t>(slot)];
        const Vector2 at = KeyPosition(l, slot);
        if (key == kDeleteSlot) {
            gate->deleteButton = PopupParts::PictureButton("Delete", panel, ArtCatalog::Ui::kDeleteKey, at, l.key);
        } else if (key == kSubmitSlot) {
            gate->submitButton = PopupParts::PictureButton("Submit", panel, ArtCatalog::Ui::kSubmitKey, at, l.key);
        } else {
            const std::string digit = std::to_string(key);
            Engine::Button* button =
                PopupParts::PictureButton("Key" + digit, panel, ArtCatalog::Ui::kAnswerButton, at, l.key);
            PopupParts::Label("Label", button->gameObject(), digit, 84, {0, 4}, l.key, true);
            gate->digitButtons[static_cast<size_t>(key)] = button;
        }
    }
}

void BuildGate(GameObject* canvas, TuvoCore::WindowManager* manager) {
    auto* gateObject = PopupParts::FullScreen("ParentalControl", canvas);
    auto* gate = gateObject->AddComponent<TuvoCore::ParentalControl>();
    Backdrop(gateObject)->SetEnabled(false);

    const GateLayout layout = LayoutForScreen();
    auto* panel = PopupParts::Node("Panel", gateObject, kCentre, {0, 0}, layout.panel);
    Engine::Image* art = PopupParts::Picture(panel, ArtCatalog::Ui::kParentalGatePanel);
    art->type = Engine::Image::Type::Sliced;
    art->raycastTarget = true;
    BuildTask(panel, layout, gate);
    BuildPad(panel, layout, gate);
    gate->BindKeys();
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
constexpr float kExitButtonY = -190;

// The two answers of the exit question, for a child who cannot read them: "no" keeps playing,
// the bigger button with the play sign in the green of the play button; "yes" is smaller,
// quieter, with a door.
struct ExitAnswerLook {
    const char* name;
    const char* pill;
    const char* icon;
    Vector2 size;
    float x;
};
constexpr ExitAnswerLook kStay{"No", ArtCatalog::Ui::kTextButton, ArtCatalog::Ui::kStayIcon, {410, 150}, -155};
constexpr ExitAnswerLook kLeave{"Yes", ArtCatalog::Ui::kLeaveButton, ArtCatalog::Ui::kDoorIcon, {290, 116}, 225};

// A caption laid out by the text component (font per font type, right-to-left layout); the
// dialog pushes its sentence in when it shows.
Engine::Text* ExitLabel(const char* name, GameObject* parent, int fontSize, Vector2 position, Vector2 size,
                        bool bold = false) {
    return PopupParts::Localize(PopupParts::Label(name, parent, "", fontSize, position, size, bold), "");
}

Engine::Button* ExitAnswer(const ExitAnswerLook& look, GameObject* panel, Engine::Ref<Engine::Text>& caption) {
    Engine::Button* button = PopupParts::PictureButton(look.name, panel, look.pill, {look.x, kExitButtonY}, look.size);
    const float iconSize = look.size.y - 36;
    const float iconX = -look.size.x / 2 + 24 + iconSize / 2;
    GameObject* icon = PopupParts::Node("Picture", button->gameObject(), kCentre, {iconX, 4}, {iconSize, iconSize});
    PopupParts::Picture(icon, look.icon);
    const float captionLeft = iconX + iconSize / 2 + 8, captionRight = look.size.x / 2 - 30;
    caption = ExitLabel("Caption", button->gameObject(), static_cast<int>(look.size.y * 0.4f),
                        {(captionLeft + captionRight) / 2, 0}, {captionRight - captionLeft, look.size.y - 40}, true);
    return button;
}

// Last child of the canvas when shown, so it covers the gate and the banner.
void BuildExitDialog(GameObject* canvas, TuvoCore::WindowManager* manager) {
    GameObject* root = PopupParts::WindowRoot("ExitDialog", canvas);
    auto* dialog = root->AddComponent<TuvoCore::ExitDialog>();
    GameObject* panel = PopupParts::Node("Window", root, kCentre, {0, 0}, kExitPanelSize);
    PopupParts::Picture(panel, ArtCatalog::Ui::kSmallPanel)->raycastTarget = true;
    dialog->title = PopupParts::OneLine(ExitLabel("Title", panel, 60, {0, 200}, {kExitPanelSize.x - 120, 100}, true));
    dialog->message = ExitLabel("Message", panel, 44, {0, 30}, {kExitPanelSize.x - 120, 200});
    dialog->noButton = ExitAnswer(kStay, panel, dialog->noText);
    dialog->yesButton = ExitAnswer(kLeave, panel, dialog->yesText);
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
    manager->parentalControlPopUpSoundName = ArtCatalog::Sounds::kGatePopUp;
    manager->parentalControlHideSoundName = ArtCatalog::Sounds::kGateHide;
    manager->androidDialog = object->AddComponent<TuvoCore::AndroidDialog>();
    BuildGate(object, manager);
    BuildNotification(object, manager);
    BuildExitDialog(object, manager);
    return object;
}

}  // namespace

Engine::Prefab Template() { return Engine::Prefab("WindowManager", Build); }

}  // namespace WindowManagerTemplate

}  // namespace TuvoCore
