#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/TextAsset.h"
#include "engine/raster/Sprite.h"
#include "engine/raster/SpriteAtlas.h"

namespace Engine {

// Packaged assets by path: a path relative to the asset root, without extension, compared
// case-sensitively ("TuvoCore/Art/flags/he"). On disk:
//   sprite   P.png or P.svg, with an optional sidecar P.sprite.json
//            {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
//   atlas    P.atlas/index.json {"sprites": [{"name", "file", "pixelsPerUnit", "pivot"}, ...]}
//            and the picture files beside it
//   text     P.json, else P.txt
//   audio    P.wav; a sound folder F is the directory F with its .wav files
// A missing asset gives none without a log line (callers name what they missed); a damaged
// one gives none with an error; a path that could leave the root is refused with a warning.
// Sprites, atlases and clips stay cached until UnloadUnused finds nobody else holding them.
class Resources {
public:
    // The default root is the "assets" folder beside the executable; empty restores it.
    static void SetRoot(const std::string& directory);
    static std::string Root();
    // Where the packaged assets are: $TUVO_ASSET_DIR when set, else "assets" beside the
    // executable, else <exe>/../share/<appId> of an installed program.
    static std::string FindRoot(const std::string& appId);
    // The id the default root looks for when the program is installed.
    static void SetAppId(const std::string& appId);

    // Relative, without "..", without NUL and not empty.
    static bool IsValidPath(const std::string& path);
    // Whether any kind of asset exists at the path.
    static bool Exists(const std::string& path);

    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path);

    static SpritePtr LoadSprite(const std::string& path);
    static SpriteAtlasPtr LoadAtlas(const std::string& path);
    static TextAssetPtr LoadText(const std::string& path);
    static AudioClipPtr LoadAudio(const std::string& path);
    // Every clip of the folder, sorted by clip name; empty when the folder is missing.
    static std::vector<AudioClipPtr> LoadAllAudio(const std::string& folder);
    // The paths of those clips (for LoadAudio), in the same order, without reading a file.
    static std::vector<std::string> ListAudio(const std::string& folder);

    // Drops cached assets that nobody else holds; returns how many went.
    static int UnloadUnused();
    static void ClearCache();
    static int cachedCount();
};

template <>
inline std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) {
    return LoadSprite(path);
}
template <>
inline std::shared_ptr<SpriteAtlas> Resources::Load<SpriteAtlas>(const std::string& path) {
    return LoadAtlas(path);
}
template <>
inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path) {
    return LoadText(path);
}
template <>
inline std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    return LoadAudio(path);
}

}  // namespace Engine
