#pragma once
#include "engine/base/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// The parents' settings, opened from the parents' menu (so behind the gate): music and
// effects volume, whether the maker's other games are shown, whether a tap puts an item on,
// and the way to the page of what the app sends and keeps. A volume is heard at once while
// its slider moves and stored when the finger lets go; a switch is stored when flipped.
class ParentsSettingsWindow : public InstantCloseWindow {
public:
    Engine::Ref<Engine::Slider> musicSlider;
    Engine::Ref<Engine::Slider> effectsSlider;
    Engine::Ref<Engine::Toggle> otherGamesToggle;
    Engine::Ref<Engine::Toggle> tapPutsItemOnToggle;

    void OpenDataReport();

    void Start() override;

private:
    void ShowStoredSettings();
    void BindListeners();
    void MirrorForReading();
};

}  // namespace TuvoCore
