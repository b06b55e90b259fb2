#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The scene graph as JSON, for scripted runs and tests:
//   { "frame": N, "screen": {"width", "height"}, "loadableScenes": [names], "objects": [ ... ] }
// ("loadableScenes": every scene registered to load, the build list first) and one entry in
// "objects" per object of every loaded scene (the persistent set last), parents before children:
//   { "path": "Canvas/Panel/Button", "scene": "Home", "active": true (in the hierarchy),
//     "activeSelf": true, "rect": {"x","y","width","height"} (world: pixels, origin bottom
//     left), "screenRect": {...} (the same with the origin top left, as screenshots and
//     scripts count), "image": {"sprite": name or null, "color": [r,g,b,a], "enabled"},
//     "text": {"text", "fontSize", "enabled"} }
// "image" and "text" appear only on objects that carry one.
class SceneDump {
public:
    static nlohmann::ordered_json Capture();
    // Writes the dump to `path`; false (and logged) when the file could not be written.
    static bool WriteFile(const std::string& path);
};

}  // namespace Engine
