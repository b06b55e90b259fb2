/*
 * Builds the parents' settings window and the data report page as prefabs from one set of helpers.
 * Frame picks the panel size and makes the window, Rows puts a scrolling column under the title,
 * and Row lays out a caption with a control area that VolumeSlider or Switch then fills. The
 * finished controls are stored in the window's fields, and button presses go back to the window
 * through a checked Ref.
 */
#include "scenes/ParentsSettingsTemplate.h"

#include "core/Constants.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/FlipLayout.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/DataReportWindow.h"
#include "windows/ParentsSettingsWindow.h"
#include "windows/TextLayoutSize.h"

namespace TuvoCore {

namespace ParentsSettingsTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using TuvoCore::Constants;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kTitleSpace = 200;
constexpr float kRowHeight = 140;
constexpr float kControlHeight = 90;
constexpr Engine::Color kTrackColor{0.89f, 0.85f, 0.93f, 1};
constexpr Engine::Color kFillColor{0.42f, 0.55f, 1.f, 1};

// A window sized for the screen's shape like the parents' menu.
template <typename W>
W* Frame(GameObject* parent, const char* name, const char* titleKey, Vector2& panelSize, GameObject*& panel) {
    panelSize = PopupParts::PanelSizeForScreen({1180, 860}, {880, 1400});
    return PopupParts::WindowFrame<W>(parent, name, titleKey, panelSize, panel);
}

// The view's top edge is 190 units below the panel's and its bottom edge 30 + bottomSpace above
// the panel's. For a panel 860 high and no bottom space it is 640 high, centred at -80, so it runs
// from 240 down to -400. A bottomSpace of 170 lifts only the lower edge, to -230.
Engine::ScrollRect* Rows(GameObject* panel, Vector2 panelSize, float bottomSpace) {
    Engine::ScrollRect* view =
        PopupParts::VerticalScroll("Scroll", panel, {0, -kTitleSpace / 2 + 20 + bottomSpace / 2},
                                   {panelSize.x - 80, panelSize.y - kTitleSpace - 20 - bottomSpace});
    auto* layout = view->content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    layout->padding = {20, 20, 10, 20};
    layout->spacing = 16;
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return view;
}

// A row: the caption on the reading side, the control on the other; mirrored as a whole for
// right-to-left reading.
GameObject* Row(GameObject* content, const char* name, const char* captionKey, float width, float controlWidth,
                GameObject*& controlArea) {
    GameObject* row = PopupParts::Node(name, content, kCentre, {0, 0}, {width, kRowHeight});
    // The 30 is the gap between caption and control. A slider row 1020 wide has a 510 control, so
    // the caption gets 480 and runs from -510 to -30, while the control runs from 0 to 510.
    const float captionWidth = width - controlWidth - 30;
    Engine::Text* caption = PopupParts::Label("Caption", row, captionKey, 40, {-width / 2 + captionWidth / 2, 0},
                                              {captionWidth, kRowHeight - 20});
    caption->alignment = Engine::TextAnchor::MiddleLeft;
    PopupParts::Localize(caption, captionKey);
    controlArea =
        PopupParts::Node("Control", row, kCentre, {width / 2 - controlWidth / 2, 0}, {controlWidth, kControlHeight});
    row->AddComponent<TuvoCore::FlipLayout>();
    return row;
}

Engine::Slider* VolumeSlider(GameObject* content, const char* name, const char* captionKey, float width) {
    GameObject* area = nullptr;
    Row(content, name, captionKey, width, width * 0.5f, area);
    // The knob's middle travels the track's ends, so the track keeps half a knob clear of the
    // row's end: at full volume the knob stays whole inside the window.
    area->transform()->sizeDelta.x -= kControlHeight / 2;
    // Moving the centre by half of what the width lost keeps the left edge in place. In a
    // 1020-unit row the area shrinks from 510 to 465 and its right end moves from 510 to 465; the
    // knob's outer half of 45 then ends exactly at 510.
    area->transform()->anchoredPosition.x -= kControlHeight / 4;
    PopupParts::Picture(area, ArtCatalog::Ui::kWhite)->color = {1, 1, 1, 0};  // the whole area takes presses
    GameObject* track = PopupParts::Node("Track", area, {0.5f, 0.5f}, {0, 0}, {0, 28});
    track->transform()->anchorMin = {0, 0.5f};
    track->transform()->anchorMax = {1, 0.5f};
    track->transform()->sizeDelta = {0, 28};
    PopupParts::Picture(track, ArtCatalog::Ui::kControlTrack)->color = kTrackColor;
    GameObject* fill = PopupParts::FullScreen("Fill", track);
    PopupParts::Picture(fill, ArtCatalog::Ui::kControlTrack)->color = kFillColor;
    GameObject* handle = PopupParts::Node("Handle", area, {0, 0.5f}, {0, 0}, {kControlHeight, kControlHeight});
    Engine::Image* knob = PopupParts::Picture(handle, ArtCatalog::Ui::kControlKnob);
    auto* slider = area->AddComponent<Engine::Slider>();
    slider->fillRect = fill->transform();
    slider->handleRect = handle->transform();
    slider->transition = Engine::Selectable::Transition::ColorTint;
    slider->targetGraphic = knob;
    return slider;
}

// The control area itself is the track, 170 by 90, so a press anywhere on it counts. The 90-unit
// knob leaves 80 units of it to travel.
Engine::Toggle* Switch(GameObject* content, const char* name, const char* captionKey, float width) {
    GameObject* area = nullptr;
    constexpr float kSwitchWidth = 170;
    Row(content, name, captionKey, width, kSwitchWidth, area);
    Engine::Image* track = PopupParts::Picture(area, ArtCatalog::Ui::kControlTrack);
    track->raycastTarget = true;
    GameObject* knob = PopupParts::Node("Knob", area, {0, 0.5f}, {0, 0}, {kControlHeight, kControlHeight});
    PopupParts::Picture(knob, ArtCatalog::Ui::kControlKnob);
    auto* toggle = area->AddComponent<Engine::Toggle>();
    toggle->knob = knob->transform();
    toggle->track = track;
    return toggle;
}

GameObject* BuildSettings(GameObject* parent) {
    Vector2 panelSize;
    GameObject* panel = nullptr;
    auto* window = Frame<TuvoCore::ParentsSettingsWindow>(parent, Constants::WindowsNames::kParentsSettings,
                                                          "parents_settings_title", panelSize, panel);
    GameObject* content = Rows(panel, panelSize, 0)->content->gameObject();
    // The view is 80 narrower than the panel and the column's padding takes 40 more; the last 40
    // leaves 20 clear on each side of a centred row. A 1180 panel gives 1020, an 880 panel 720.
    const float width = panelSize.x - 160;
    // The column stacks its children in the order they are made, so the order of these calls is
    // the order on the screen.
    window->musicSlider = VolumeSlider(content, "Music", "settings_music", width);
    window->effectsSlider = VolumeSlider(content, "Effects", "settings_effects", width);
    window->otherGamesToggle = Switch(content, "OtherGames", "settings_other_games", width);
    window->tapPutsItemOnToggle = Switch(content, "TapPutsItemOn", "settings_tap_puts_on", width);
    Engine::Button* report =
        PopupParts::TextButton("DataReport", content, "settings_data_report", {0, 0}, {std::min(width, 700.f), 120});
    Engine::Ref<TuvoCore::ParentsSettingsWindow> self(window);
    report->onClick.Add([self] {
        if (self) self->OpenDataReport();
    });
    return window->gameObject();
}

GameObject* BuildDataReport(GameObject* parent) {
    Vector2 panelSize;
    GameObject* panel = nullptr;
    auto* window = Frame<TuvoCore::DataReportWindow>(parent, Constants::WindowsNames::kDataReport, "data_report_title",
                                                     panelSize, panel);
    constexpr float kButtonSpace = 170;
    Engine::ScrollRect* view = Rows(panel, panelSize, kButtonSpace);
    auto* layout = view->content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    layout->padding = {30, 30, 20, 40};
    // Rows turned these off; here the group sizes the single text, which is why the label below is
    // made with a size of zero.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    Engine::Text* text = PopupParts::Label("Text", view->content->gameObject(), "", 32, {0, 0}, {0, 0});
    text->alignment = Engine::TextAnchor::UpperLeft;
    text->resizeTextForBestFit = false;
    text->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    text->gameObject()->AddComponent<TuvoCore::TextLayoutSize>();
    PopupParts::Localize(text, "");
    window->text = text;
    // A child of the panel, not of the scrolled content, so it stays in place. Its centre is 105
    // units above the panel's bottom and it spans 45 to 165, which leaves 35 up to the scroll
    // view's edge at 200.
    Engine::Button* clear = PopupParts::TextButton("ClearCachedImages", panel, "data_report_clear",
                                                   {0, -panelSize.y / 2 + kButtonSpace / 2 + 20}, {620, 120});
    Engine::Ref<TuvoCore::DataReportWindow> self(window);
    clear->onClick.Add([self] {
        if (self) self->ClearCachedImages();
    });
    return window->gameObject();
}

}  // namespace

// Only the function is handed over; the panel size is chosen when a copy is built, so it follows
// the screen's shape at that moment.
Engine::Prefab Template() { return Engine::Prefab(Constants::WindowsNames::kParentsSettings, BuildSettings); }

Engine::Prefab DataReport() { return Engine::Prefab(Constants::WindowsNames::kDataReport, BuildDataReport); }

}  // namespace ParentsSettingsTemplate

}  // namespace TuvoCore
