/*
 * Builds four popup windows as prefabs: the widget tree is put together by a builder that takes
 * the parent, so asking for a prefab creates no window by itself. The two text windows share one
 * template builder and differ in window class, name and title key; the sign-in form and the
 * message have builders of their own. A builder lays out the widgets, then stores the ones its
 * window component needs in that component's fields. Button taps go back to the component through
 * an Engine::Ref, which is tested at the moment of the tap.
 */
#include "scenes/InfoWindowTemplates.h"

#include <string>

#include "core/Constants.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/Message.h"
#include "windows/PrivacyPolicy.h"
#include "windows/SignIn.h"
#include "windows/TermsOfUse.h"
#include "windows/TextLayoutSize.h"

namespace TuvoCore {

namespace InfoWindowTemplates {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using TuvoCore::Constants;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kButtonSize{520, 120};
constexpr float kTitleSpace = 200;

// The document, left-aligned and wrapped, in a scroll view under the title.
Engine::Text* DocumentView(GameObject* panel, Vector2 panelSize) {
    // The view gives up 80 of the panel's width and 220 of its height, and moves down by 80 to
    // leave the title its room. An 880 by 1400 panel gets a view of 800 by 1180 at y -80.
    Engine::ScrollRect* view = PopupParts::VerticalScroll("Scroll", panel, {0, -kTitleSpace / 2 + 20},
                                                          {panelSize.x - 80, panelSize.y - kTitleSpace - 20});
    // The group is fetched, not added, so VerticalScroll has to keep putting one on its content
    // object.
    auto* layout = view->content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    layout->padding = {30, 30, 20, 40};
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    // The group sets the text's width and height, which is why the label below can start at size
    // zero. Without forced height the text is not stretched to fill spare room.
    layout->childForceExpandHeight = false;
    Engine::Text* text = PopupParts::Label("Text", view->content->gameObject(), "", 36, {0, 0}, {0, 0});
    text->alignment = Engine::TextAnchor::UpperLeft;
    // Best fit would shrink a long document to its box; with it off the text stays at size 36 and
    // scrolls instead.
    text->resizeTextForBestFit = false;
    text->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    text->gameObject()->AddComponent<TuvoCore::TextLayoutSize>();
    return text;
}

// W needs a text field that takes an Engine::Text pointer. WindowFrame hands the panel back
// through its last argument, so it must run before DocumentView, and both get the same panelSize
// so that frame and view agree.
template <typename W>
GameObject* BuildTextWindow(GameObject* parent, const char* name, const char* titleKey) {
    const Vector2 panelSize = PopupParts::PanelSizeForScreen({1180, 860}, {880, 1400});
    GameObject* panel = nullptr;
    W* window = PopupParts::WindowFrame<W>(parent, name, titleKey, panelSize, panel);
    window->text = DocumentView(panel, panelSize);
    return window->gameObject();
}

// One star per typed character (UTF-8 continuation bytes are not characters).
std::string Masked(const std::string& value) {
    std::string stars;
    // The byte is read as unsigned and its top two bits tested. "é" is C3 A9: C3 gives C0 and adds
    // a star, A9 gives 80 and is skipped, so one star. An accent typed as a separate combining
    // mark adds a star of its own.
    for (unsigned char c : value)
        if ((c & 0xC0) != 0x80) stars.push_back('*');
    return stars;
}

// A labelled field: the caption above, the typed text inside the field's picture.
Engine::InputField* Field(GameObject* panel, const char* name, const char* captionKey, float y, bool secret) {
    PopupParts::LocalizedLabel(std::string(name) + "Caption", panel, captionKey, 40, {0, y + 95}, {640, 60});
    GameObject* box = PopupParts::Node(name, panel, kCentre, {0, y}, {640, 110});
    PopupParts::Picture(box, ArtCatalog::Ui::kInputField);
    Engine::Text* shown = PopupParts::Label("Text", box, "", 40, {0, 0}, {590, 90});
    shown->alignment = Engine::TextAnchor::MiddleLeft;
    auto* field = box->AddComponent<Engine::InputField>();
    Engine::Ref<Engine::Text> target(shown);
    // Only the drawn text is masked; the value itself comes in as a const reference and stays as
    // typed. The Ref covers a text object that is gone by the time the field calls back.
    field->display = [target, secret](const std::string& value) {
        if (target) target->text = secret ? Masked(value) : value;
    };
    return field;
}

GameObject* BuildSignIn(GameObject* parent) {
    // One fixed size serves both orientations, unlike the text windows, and the y positions below
    // are chosen for this height.
    const Vector2 panelSize{820, 900};
    GameObject* panel = nullptr;
    auto* window = PopupParts::WindowFrame<TuvoCore::SignIn>(parent, Constants::WindowsNames::kSignIn, "sign_in_title",
                                                             panelSize, panel);
    window->emailInputField = Field(panel, "Email", "sign_in_email", 150, false);
    window->passwordInputField = Field(panel, "Password", "sign_in_password", -110, true);
    // The form keeps nothing; a parent reads so where the form shows.
    PopupParts::Localize(PopupParts::Label("Note", panel, "sign_in_note", 30, {0, -212}, {700, 80}), "sign_in_note");
    Engine::Button* signIn = PopupParts::TextButton("SignInButton", panel, "sign_in_button", {0, -320}, kButtonSize);
    Engine::Ref<TuvoCore::SignIn> self(window);
    signIn->onClick.Add([self] {
        if (self) self->OnTapSignIn();
    });
    return window->gameObject();
}

// Puts its root, component and panel together by hand instead of through WindowFrame, so the
// opening sound and the panel picture have to be set here.
GameObject* BuildMessage(GameObject* parent) {
    const Vector2 panelSize{820, 700};
    GameObject* root = PopupParts::WindowRoot(Constants::WindowsNames::kMessage, parent);
    auto* window = root->AddComponent<TuvoCore::Message>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;
    GameObject* panel = PopupParts::Node("Window", root, kCentre, {0, 0}, panelSize);
    // The panel takes touches itself, so a tap beside the button does not fall through to what
    // lies behind the panel.
    PopupParts::Picture(panel, ArtCatalog::Ui::kSmallPanel)->raycastTarget = true;
    window->title = PopupParts::Localize(PopupParts::Label("Title", panel, "", 60, {0, 240}, {700, 100}, true), "");
    window->text = PopupParts::Localize(PopupParts::Label("Text", panel, "", 42, {0, 40}, {700, 260}), "");
    Engine::Button* gotIt = PopupParts::TextButton("GotIt", panel, "message_got_it", {0, -220}, kButtonSize);
    // Relies on TextButton making its label the button's first child; another child placed before
    // it would break this lookup.
    window->buttonText = gotIt->gameObject()->GetChild(0)->GetComponent<Engine::Text>();
    Engine::Ref<TuvoCore::Message> self(window);
    gotIt->onClick.Add([self] {
        if (self) self->GotIt();
    });
    return root;
}

}  // namespace

// This function and its three siblings carry the same names as the window classes and hide them
// inside this namespace, so the classes must be written with TuvoCore:: in front.
Engine::Prefab PrivacyPolicy() {
    return Engine::Prefab(Constants::WindowsNames::kPrivacyPolicy, [](GameObject* parent) {
        return BuildTextWindow<TuvoCore::PrivacyPolicy>(parent, Constants::WindowsNames::kPrivacyPolicy,
                                                        "privacy_title");
    });
}

Engine::Prefab TermsOfUse() {
    return Engine::Prefab(Constants::WindowsNames::kTermsOfUse, [](GameObject* parent) {
        return BuildTextWindow<TuvoCore::TermsOfUse>(parent, Constants::WindowsNames::kTermsOfUse, "terms_title");
    });
}

Engine::Prefab SignIn() { return Engine::Prefab(Constants::WindowsNames::kSignIn, BuildSignIn); }

Engine::Prefab Message() { return Engine::Prefab(Constants::WindowsNames::kMessage, BuildMessage); }

}  // namespace InfoWindowTemplates

}  // namespace TuvoCore
