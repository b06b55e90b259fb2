#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

// Building blocks the home, selection and play scene builders share.
namespace SceneParts {

// Wider than high: the landscape layouts apply.
bool IsLandscape();
// The root "Canvas" (a screen-space canvas with a scaler whose reference resolution and match
// follow the orientation) and its first child, the full-size panel the screen loader slides.
// Returns the panel.
Engine::GameObject* MakeScreen(const std::string& panelName);
// A rectangle with point anchors.
Engine::GameObject* MakeNode(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size, Engine::Vector2 pivot = {0.5f, 0.5f});
// An image of the packaged sprite at `spritePath`; at its native size unless `size` is given.
Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                         Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size = {0, 0});
// A button with its picture (and, unless its handler plays its own, the tap sound on press).
Engine::Button* MakeButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                           Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size = {0, 0},
                           bool tapSound = true);
// The speaker button that mutes and unmutes the music.
Engine::Button* MakeMusicButton(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                Engine::Vector2 size = {0, 0});
// The scene's full-screen background, cropped by the screen.
Engine::Image* MakeBackground(Engine::GameObject* parent, const std::string& spritePath);

}  // namespace SceneParts

}  // namespace TuvoCore
