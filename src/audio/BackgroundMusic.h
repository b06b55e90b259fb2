#pragma once
#include <map>
#include <string>

#include "core/SceneMusicTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace TuvoCore {

// The persistent service that plays each scene's background music on its own audio player.
// A scene with an entry switches the music; a scene without one leaves it running.
class BackgroundMusic : public Engine::Component {
public:
    static Engine::Ref<BackgroundMusic>& instance();

    void AddAudio(const SceneMusicTable& audios);
    void LoadBackgroundMusic(Engine::Scene* scene);

    Engine::AudioSource* player() const { return audioSource_.get(); }
    // The player's gain (the parents' setting); scene entries keep their own volume under it.
    void SetMusicVolume(float volume);

    void Awake() override;
    // Takes the music table from the settings.
    void Start() override;
    void OnDestroy() override;

private:
    // The entry's clip, read from its path the first time the entry is played.
    Engine::AudioClipPtr ClipOf(const BackgroundMusicConfig& config);

    Engine::Ref<Engine::AudioSource> audioSource_;
    std::map<std::string, Engine::AudioClipPtr> readClips_;  // by asset path
    SceneMusicTable bgMusics_;
    Engine::EventToken sceneLoadedToken_ = 0;
    Engine::EventToken musicVolumeToken_ = 0;
};

}  // namespace TuvoCore
