#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace TuvoCore {

class Name_Audio;

// The persistent service that plays each scene's background music on its own audio player.
class BackgroundMusic : public Engine::Component {
public:
    static BackgroundMusic* instance;

    void AddAudio(const Name_Audio& audios);
    void LoadBackgroundMusic(Engine::Scene* scene);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace TuvoCore
