#pragma once
#include <vector>

#include "engine/scene/SceneManager.h"

namespace TuvoCore {

// The game's scenes. Each builder makes one scene's objects; the build list orders them.
namespace SceneBuilders {

void BuildStart(Engine::Scene& scene);
void BuildCompanySplash(Engine::Scene& scene);
void BuildHome(Engine::Scene& scene);
void BuildCharacterSelect(Engine::Scene& scene);
void BuildPlay(Engine::Scene& scene);
void BuildSnapshot(Engine::Scene& scene);
void BuildGallery(Engine::Scene& scene);
void BuildLanguages(Engine::Scene& scene);

// Build indices 0 to 6: Start, CompanySplash, Home, CharacterSelect, Play, Snapshot, Gallery.
std::vector<Engine::SceneEntry> BuildList();
// The build list and the scenes loaded by name only ("Languages"): what the runner registers
// inside its engine context.
Engine::SceneTable Scenes();
// Registers Scenes() in the current engine context (tests that boot the game themselves).
void RegisterScenes();

}  // namespace SceneBuilders

}  // namespace TuvoCore
