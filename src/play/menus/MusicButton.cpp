#include "play/menus/MusicButton.h"

#include "core/ParentsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

using TuvoCore::ParentsSettings;

void MusicButton::Start() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Add([] { ParentsSettings::SetMusicMuted(!ParentsSettings::MusicMuted()); });
    // Also a slider dragged in the parents' window over this screen: the button shows what is heard.
    volumeToken_ = ParentsSettings::musicVolumeChanged().Add([this](float volume) { Show(volume <= 0.f); });
    Show(ParentsSettings::MusicMuted());
}

void MusicButton::OnDestroy() {
    if (volumeToken_ != 0) ParentsSettings::musicVolumeChanged().Remove(volumeToken_);
    volumeToken_ = 0;
}

void MusicButton::Show(bool muted) {
    auto* image = GetComponent<Engine::Image>();
    const Engine::SpritePtr& sprite = muted ? offSprite : onSprite;
    if (image && sprite && image->sprite != sprite) image->sprite = sprite;
}

}  // namespace TuvoCore
