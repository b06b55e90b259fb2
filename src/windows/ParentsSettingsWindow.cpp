/*
 * Connects two sliders and two toggles to the stored parents' settings. Start sets the reading
 * direction, fills the controls from ParentsSettings and binds the listeners last; from then on
 * changes flow from the controls to ParentsSettings. A missing control is skipped in each step, so
 * a layout may leave one out.
 */
#include "windows/ParentsSettingsWindow.h"

#include "core/Constants.h"
#include "core/ParentsSettings.h"
#include "localization/FlipLayout.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

void ParentsSettingsWindow::Start() {
    MirrorForReading();
    ShowStoredSettings();
    BindListeners();
}

void ParentsSettingsWindow::MirrorForReading() {
    const bool rtl = FlipLayout::IsRightToLeft();
    const auto direction = rtl ? Engine::Slider::Direction::RightToLeft : Engine::Slider::Direction::LeftToRight;
    for (Engine::Slider* slider : {musicSlider.get(), effectsSlider.get()})
        if (slider) slider->direction = direction;
    for (Engine::Toggle* toggle : {otherGamesToggle.get(), tapPutsItemOnToggle.get()})
        if (toggle) toggle->mirrored = rtl;
}

void ParentsSettingsWindow::ShowStoredSettings() {
    // Filling a control raises no change event; otherwise a listener would take the stored value
    // for a parent's edit.
    if (musicSlider) musicSlider->SetValueWithoutNotify(ParentsSettings::MusicVolume());
    if (effectsSlider) effectsSlider->SetValueWithoutNotify(ParentsSettings::EffectsVolume());
    if (otherGamesToggle) otherGamesToggle->SetIsOnWithoutNotify(ParentsSettings::ShowOtherGames());
    if (tapPutsItemOnToggle) tapPutsItemOnToggle->SetIsOnWithoutNotify(ParentsSettings::TapPutsItemOn());
}

void ParentsSettingsWindow::BindListeners() {
    if (musicSlider) {
        // The listeners capture nothing and call static methods of ParentsSettings, so they hold
        // no pointer to this window.
        musicSlider->onValueChanged.Add([](float v) { ParentsSettings::PreviewMusicVolume(v); });
        musicSlider->onValueCommitted.Add([](float v) { ParentsSettings::SetMusicVolume(v); });
    }
    if (effectsSlider) {
        effectsSlider->onValueChanged.Add([](float v) { ParentsSettings::PreviewEffectsVolume(v); });
        effectsSlider->onValueCommitted.Add([](float v) { ParentsSettings::SetEffectsVolume(v); });
    }
    if (otherGamesToggle) otherGamesToggle->onValueChanged.Add([](bool on) { ParentsSettings::SetShowOtherGames(on); });
    if (tapPutsItemOnToggle)
        tapPutsItemOnToggle->onValueChanged.Add([](bool on) { ParentsSettings::SetTapPutsItemOn(on); });
}

void ParentsSettingsWindow::OpenDataReport() {
    if (WindowManager* windows = WindowManager::instance().get())
        windows->OpenWindow(Constants::WindowsNames::kDataReport);
}

}  // namespace TuvoCore
