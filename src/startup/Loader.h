#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The start-up component of the first scene: fixes the frame rate and screen sleep, creates
// every persistent service this run (its GameSession, made by the runner) does not have yet and
// the settings' persistent objects, then leaves the first scene for build index 1. In a later
// scene it only fills in.
class Loader : public Engine::Component {
public:
    // Templates of the services, set on the scene's object.
    Engine::Prefab backgroundMusic;
    Engine::Prefab localizationManager;
    Engine::Prefab moreGamesManager;
    Engine::Prefab screenLoader;
    Engine::Prefab settingsManager;
    Engine::Prefab soundManager;
    Engine::Prefab windowManager;
    Engine::Prefab fileManager;

    void Awake() override;
    void Start() override;

private:
    void CreateMissingServices() const;
};

}  // namespace TuvoCore
