#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/os/WorkerThread.h"
#include "engine/raster/Sprite.h"
#include "engine/raster/Texture.h"
#include "engine/scene/Component.h"
#include "server/CacheImageJob.h"

namespace TuvoCore {

// The persistent texture file cache: images from the content server kept as PNG files in the
// persistent data folder, the list of their names (a file of its own beside them, written
// whole and atomically, so it is kept whatever its size), and the decoded textures of the
// current scene. Names are chosen by callers (MD5 digests or plain keys); a name that is not a
// plain file name is refused, so nothing is ever written outside the data folder.
// Downloaded images are decoded, shrunk and written on the cache's worker thread, one at a
// time (so big images never pile up in memory). When the data folder refuses a write, the
// cache stops writing for the run and keeps the encoded images in memory instead.
class FileManager : public Engine::Component {
public:
    struct NameList {
        std::vector<std::string> list;
    };

    // Where older versions kept the name list; read once and moved into kNameListFile.
    static constexpr const char* kPreferencesKey = "TuvoCore_FilesList";
    static constexpr const char* kNameListFile = "cached_images.json";
    // A cached file larger than this is not an icon or banner of ours: it counts as damaged.
    static constexpr size_t kMaxImageFileBytes = size_t(8) << 20;
    static constexpr size_t kMaxNameLength = 128;
    // Icons and banners are shown far smaller than this; larger images are shrunk once.
    static constexpr int kMaxImageSide = 1024;

    static Engine::Ref<FileManager>& instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsReady() const { return isReady_; }

    bool TextureExists(const std::string& name);
    void SaveTexture(const std::string& name, const Engine::TexturePtr& texture);
    // Writes over a stored file that no longer decodes, so a fresh download can take its place.
    bool ReplaceTexture(const std::string& name, const Engine::TexturePtr& texture);
    bool TryLoadTexture(const std::string& name, Engine::TexturePtr& texture);
    Engine::SpritePtr GetSprite(const std::string& name);
    const std::vector<std::string>& GetFilesList() const { return nameList_.list; }
    std::string CreateTexturePathFromName(const std::string& name) const;
    void ClearCachedTextures();
    // Bytes on disk of the stored images: the listed ones and any image file of a cache name
    // left in the folder without being listed.
    uintmax_t StoredImagesBytes() const;
    int StoredImagesCount() const;
    // Deletes every stored image file and empties the name list (a parent's "clear cached
    // images"); other files of the data folder stay. Returns how many files went.
    int DeleteStoredImages();
    // Raised once DeleteStoredImages has cleared the cache, for those that show its pictures.
    Engine::Event<>& storedImagesDeleted() { return storedImagesDeleted_; }
    size_t CachedTextureCount() const { return cachedTextures_.size(); }

    // Queues downloaded bytes for the worker; none for an invalid name. Once the job is done,
    // AdoptImage takes its picture in (stored, listed and decoded for this scene).
    std::shared_ptr<CacheImageJob> QueueImage(const std::string& name, std::vector<uint8_t> body);
    bool AdoptImage(const std::string& name, CacheImageJob& job);
    // A write to the data folder failed in this run: no more writes until the next start.
    bool StorageFailed() const { return storageFailed_; }

    // Letters, digits, '.', '_' and '-', not starting with '.', at most kMaxNameLength long.
    static bool IsValidCacheName(const std::string& name);
    // Reads the stored name list; false with `error` when it is damaged. Names that fail
    // IsValidCacheName are left out and, quoted, appended to `dropped`.
    static bool ParseNameList(const std::string& text, NameList& out, std::string& error,
                              std::string* dropped = nullptr);
    // The file a cached name is kept in, inside the data folder.
    static std::string FileNameOf(const std::string& name) { return name + ".png"; }

private:
    // Plain file names of the stored images now in the data folder.
    std::vector<std::string> StoredImageFiles() const;
    bool IsListed(const std::string& name) const;
    void LoadNameList();
    void ReadNameList(const std::string& text, const std::string& from);
    bool SaveNameList() const;
    void Unlist(const std::string& name);
    bool WritePng(const std::string& name, const Engine::TexturePtr& texture);
    bool ReadAndDecode(const std::string& name, Engine::TexturePtr& texture);
    void FailedToLoad(const std::string& name);
    bool KeepEncoded(const std::string& name, std::vector<uint8_t> png, bool written, const std::string& writeError);
    void List(const std::string& name);
    void OnLowMemory();
    void OnSceneUnloaded();

    NameList nameList_;
    std::string persistentDataPath_;
    bool isReady_ = false;
    std::map<std::string, Engine::TexturePtr> cachedTextures_;
    Engine::EventToken lowMemoryToken_ = 0;
    Engine::EventToken sceneUnloadedToken_ = 0;
    bool storageFailed_ = false;
    std::map<std::string, std::vector<uint8_t>> unsavedImages_;  // encoded, while storage fails
    std::deque<std::shared_ptr<CacheImageJob>> queuedJobs_;
    Engine::Event<> storedImagesDeleted_;
    std::shared_ptr<CacheImageJob> runningJob_;  // on imageWorker_ until it reports done
    Engine::WorkerThread imageWorker_;
};

}  // namespace TuvoCore
