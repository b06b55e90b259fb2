#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace TuvoCore {

// The persistent texture file cache: images from the content server kept as PNG files in the
// persistent data folder, a stored list of their names, and the decoded textures of the
// current scene. Names are chosen by callers (MD5 digests or plain keys); a name that is not a
// plain file name is refused, so nothing is ever written outside the data folder.
class FileManager : public Engine::Component {
public:
    struct NameList {
        std::vector<std::string> list;
    };

    static constexpr const char* PREFERENCES_KEY = "TuvoCore_FilesList";
    // A cached file larger than this is not an icon or banner of ours: it counts as damaged.
    static constexpr size_t kMaxImageFileBytes = size_t(8) << 20;
    static constexpr size_t kMaxNameLength = 128;

    static Engine::Ref<FileManager> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsReady() const { return _isReady; }

    bool TextureExists(const std::string& name);
    void SaveTexture(const std::string& name, const Engine::TexturePtr& texture);
    // Writes over a stored file that no longer decodes, so a fresh download can take its place.
    bool ReplaceTexture(const std::string& name, const Engine::TexturePtr& texture);
    bool TryLoadTexture(const std::string& name, Engine::TexturePtr& texture);
    Engine::SpritePtr GetSprite(const std::string& name);
    const std::vector<std::string>& GetFilesList() const { return _nameList.list; }
    std::string CreateTexturePathFromName(const std::string& name) const;
    void ClearCachedTextures();
    // Bytes on disk of the stored images: the listed ones and any image file of a cache name
    // left in the folder without being listed.
    uintmax_t StoredImagesBytes() const;
    int StoredImagesCount() const;
    // Deletes every stored image file and empties the name list (a parent's "clear cached
    // images"); other files of the data folder stay. Returns how many files went.
    int DeleteStoredImages();
    size_t CachedTextureCount() const { return _cachedTextures.size(); }

    // Letters, digits, '.', '_' and '-', not starting with '.', at most kMaxNameLength long.
    static bool IsValidCacheName(const std::string& name);

private:
    static std::string FileNameOf(const std::string& name) { return name + ".png"; }
    // Plain file names of the stored images now in the data folder.
    std::vector<std::string> StoredImageFiles() const;
    bool IsListed(const std::string& name) const;
    void LoadNameList();
    void SaveNameList() const;
    void Unlist(const std::string& name);
    bool WritePng(const std::string& name, const Engine::TexturePtr& texture);
    bool ReadAndDecode(const std::string& name, Engine::TexturePtr& texture);
    void FailedToLoad(const std::string& name);
    void OnLowMemory();
    void OnSceneUnloaded();

    NameList _nameList;
    std::string _persistentDataPath;
    bool _isReady = false;
    std::map<std::string, Engine::TexturePtr> _cachedTextures;
    Engine::EventToken _lowMemoryToken = 0;
    Engine::EventToken _sceneUnloadedToken = 0;
};

}  // namespace TuvoCore
