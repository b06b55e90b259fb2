/*
 * Builds a JSON picture of the loaded scenes and can save it to a file. Capture goes through the
 * scenes and their root objects, and Walk appends one flat entry per object to a shared array,
 * parents first. It only reads live state, so the result shows the moment of the call.
 */
#include "engine/app/SceneDump.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/data/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
using Doc = nlohmann::ordered_json;

Doc RectJson(const Rect& r) { return Doc{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// The ordered JSON type keeps keys as inserted, so the order of these assignments is the order in
// the file.
Doc ObjectJson(const GameObject& g, const std::string& path, const std::string& scene) {
    Doc o;
    o["path"] = path;
    o["scene"] = scene;
    o["active"] = g.activeInHierarchy();
    o["activeSelf"] = g.activeSelf();
    Rect world = g.transform()->WorldRect();
    o["rect"] = RectJson(world);
    // Flips the y axis: on a screen 1280 high, a rect with y 100 and height 50 gets 1280 - 100 -
    // 50 = 1130 as its top.
    o["screenRect"] = RectJson(Rect(world.x, Screen::height() - world.y - world.height, world.width, world.height));
    if (auto* image = g.GetComponent<Image>()) {
        Color c = image->color;
        o["image"] = Doc{{"sprite", image->sprite ? Doc(image->sprite->name()) : Doc(nullptr)},
                         {"color", Doc::array({c.r, c.g, c.b, c.a})},
                         {"enabled", image->enabled()}};
    }
    if (auto* text = g.GetComponent<Text>())
        o["text"] = Doc{{"text", text->text}, {"fontSize", text->fontSize}, {"enabled", text->enabled()}};
    return o;
}

// Siblings with equal names get equal paths, so a path need not be unique.
void Walk(const GameObject& g, const std::string& parentPath, const std::string& scene, Doc& out) {
    std::string path = parentPath.empty() ? g.name : parentPath + "/" + g.name;
    out.push_back(ObjectJson(g, path, scene));
    for (const auto& child : g.children()) Walk(*child, path, scene, out);
}
}  // namespace

nlohmann::ordered_json SceneDump::Capture() {
    // Made an array up front so that no objects gives [] and not null.
    Doc objects = Doc::array();
    for (Scene* s : SceneManager::AllScenes())
        for (const auto& root : s->rootStorage()) Walk(*root, "", s->name(), objects);
    Doc doc;
    doc["frame"] = Time::frameCount();
    doc["screen"] = Doc{{"width", Screen::width()}, {"height", Screen::height()}};
    doc["loadableScenes"] = SceneManager::LoadableSceneNames();
    doc["objects"] = std::move(objects);
    return doc;
}

bool SceneDump::WriteFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Nothing is captured when the file did not open.
    if (out) out << Json::Dump(Capture(), 1) << '\n';
    if (!out) {
        Log::Error("Scene dump could not be written to " + path);
        return false;
    }
    return true;
}

}  // namespace Engine
