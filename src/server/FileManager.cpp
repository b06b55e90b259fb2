/*
 * Caches images as PNG files in the data folder, with a stored list of their names and the decoded
 * textures in memory. For a download, QueueImage() creates a job, Update() runs the queue one job
 * at a time on the worker, and AdoptImage() takes over a finished result. Loading tries the
 * decoded textures first, then the encoded images held in memory, then the disk. Once the folder
 * refuses an image, storageFailed_ keeps later ones in memory only. Start() reads the list, so it
 * has to run before the list can be relied on.
 */
#include "server/FileManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/GameSession.h"
#include "core/PersistentService.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Json.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"
#include "engine/os/DeviceInfo.h"
#include "engine/scene/SceneManager.h"
#include "server/TextureDownloads.h"

namespace TuvoCore {

using Engine::Log;
using Engine::TexturePtr;

Engine::Ref<FileManager>& FileManager::instance() { return GameSession::Get<Engine::Ref<FileManager>>(); }

void FileManager::Awake() {
    // An object that does not hold the shared instance leaves before it subscribes, so only one
    // manager reacts to the events. Start() makes the same check before it touches the files.
    if (!PersistentService::Claim(instance(), this) || instance().get() != this) return;
    persistentDataPath_ = Engine::DeviceInfo::PersistentDataPath();
    lowMemoryToken_ = Engine::DeviceInfo::OnLowMemory().Add([this] { OnLowMemory(); });
    sceneUnloadedToken_ = Engine::SceneManager::sceneUnloaded().Add([this](Engine::Scene*) { OnSceneUnloaded(); });
}

void FileManager::Start() {
    if (instance().get() != this) return;
    Engine::DataFiles::RemoveStaleTemporaries();
    LoadNameList();
    isReady_ = true;
}

// Moves the queue on by at most one job per frame. The worker must report done before the job is
// marked delivered, because from then on the main thread may read its result.
void FileManager::Update() {
    if (runningJob_) {
        if (!imageWorker_.IsDone()) return;
        runningJob_->MarkDelivered();
        runningJob_.reset();
    }
    if (queuedJobs_.empty()) return;
    std::shared_ptr<CacheImageJob> job = queuedJobs_.front();
    // The lambda owns a share of the job, so it lives as long as the worker needs it. If the
    // worker does not start, the job stays at the front and is tried again on the next frame.
    if (!imageWorker_.Start([job](const Engine::WorkerThread::StopFlag& stop) { job->Run(stop); })) return;
    queuedJobs_.pop_front();
    runningJob_ = std::move(job);
}

// Returns null for a refused name. Otherwise the caller keeps the job, waits for IsDone() and
// passes it to AdoptImage() under the same name.
std::shared_ptr<CacheImageJob> FileManager::QueueImage(const std::string& name, std::vector<uint8_t> body) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return nullptr;
    }
    // An empty file name makes the job encode without writing, which spares a write that the
    // folder has already refused once.
    auto job = std::make_shared<CacheImageJob>(std::move(body), storageFailed_ ? std::string() : FileNameOf(name),
                                               kMaxImageSide);
    queuedJobs_.push_back(job);
    return job;
}

// Moves the PNG and the bitmap out of the job, so call it once per job, and only after IsDone().
bool FileManager::AdoptImage(const std::string& name, CacheImageJob& job) {
    CacheImageJob::Result& result = job.result();
    if (!result.ok) {
        Log::Error("Could not store texture " + name + ": " + result.error, this);
        return false;
    }
    // The texture enters the memory cache only when its encoded form is on disk or held in memory,
    // so that it can be loaded again after ClearCachedTextures().
    if (!KeepEncoded(name, std::move(result.png), result.written, result.writeError)) return false;
    cachedTextures_[name] = Engine::Texture::FromBitmap(std::move(result.bitmap));
    return true;
}

// Lists an encoded image that is on disk, or writes it; when the data folder refuses it the
// image stays in memory for the run and no later image is written.
bool FileManager::KeepEncoded(const std::string& name, std::vector<uint8_t> png, bool written,
                              const std::string& writeError) {
    std::string error = writeError;
    // Tells a failed write from one never attempted. A job that failed brings an error text, so
    // the write is not repeated; WritePng() passes false and an empty error, so the file is
    // written here.
    const bool tried = written || !error.empty();
    if (!tried && !storageFailed_ && !png.empty())
        written = Engine::DataFiles::WriteAllBytes(FileNameOf(name), png, &error);
    if (!written && png.empty()) return false;
    if (written) {
        // Lookups prefer the copy in memory, so an old one left here would hide the file just
        // written.
        unsavedImages_.erase(name);
        List(name);
        return true;
    }
    // The flag is set right after this, so the warning appears once and not for each further
    // image.
    if (!storageFailed_)
        Log::Warning("The data folder does not take the cached image " + name + " (" + error +
                         "); images are kept in memory until the next start",
                     this);
    storageFailed_ = true;
    unsavedImages_[name] = std::move(png);
    return true;
}

// Does nothing for a listed name, which avoids duplicates and a needless write of the list when an
// image is replaced.
void FileManager::List(const std::string& name) {
    if (IsListed(name)) return;
    nameList_.list.push_back(name);
    SaveNameList();
}

// Both handlers capture `this`, so they must be removed before the object goes; zeroed tokens make
// a second call harmless.
void FileManager::OnDestroy() {
    if (lowMemoryToken_) Engine::DeviceInfo::OnLowMemory().Remove(lowMemoryToken_);
    if (sceneUnloadedToken_) Engine::SceneManager::sceneUnloaded().Remove(sceneUnloadedToken_);
    lowMemoryToken_ = sceneUnloadedToken_ = 0;
}

// The stored list is ours, but preferences are a file on disk: anything but an object with a
// "list" of strings is a damaged value, and a name that is not a plain file name is left out.
bool FileManager::ParseNameList(const std::string& text, NameList& out, std::string& error, std::string* dropped) {
    Engine::JsonResult parsed = Engine::Json::Parse(text, 4);
    if (!parsed.ok) return error = parsed.error, false;
    const auto& value = parsed.value;
    if (!value.is_object() || !value.contains("list") || !value["list"].is_array())
        return error = "the value is not an object with a \"list\" array", false;
    // Filled apart from `out`, so a damaged entry halfway through leaves the caller's list as it
    // was.
    NameList list;
    for (const auto& entry : value["list"]) {
        if (!entry.is_string()) return error = "the list holds a value that is not a string", false;
        const std::string& name = entry.get_ref<const std::string&>();
        if (IsValidCacheName(name))
            list.list.push_back(name);
        else if (dropped)
            *dropped += (dropped->empty() ? "\"" : ", \"") + name + "\"";
    }
    out = std::move(list);
    return true;
}

// The name becomes part of a file name, so separators are not in the allowed set and a leading dot
// is refused: "cat_01" passes, "a/b" and "..x" do not.
bool FileManager::IsValidCacheName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::string FileManager::CreateTexturePathFromName(const std::string& name) const {
    return persistentDataPath_ + "/" + FileNameOf(name);
}

bool FileManager::IsListed(const std::string& name) const {
    return std::find(nameList_.list.begin(), nameList_.list.end(), name) != nameList_.list.end();
}

// The list's own file decides; a list still in the preferences is an older version's and is
// moved into the file (the key goes only once the file holds it).
void FileManager::LoadNameList() {
    const bool inPreferences = Engine::PlayerPrefs::HasKey(kPreferencesKey);
    if (Engine::DataFiles::Exists(kNameListFile)) {
        std::string error;
        auto bytes = Engine::DataFiles::ReadAllBytes(kNameListFile, &error);
        if (bytes)
            ReadNameList(std::string(bytes->begin(), bytes->end()), kNameListFile);
        else
            Log::Error(std::string("The stored ") + kNameListFile + " could not be read: " + error, this);
        if (inPreferences) Engine::PlayerPrefs::DeleteKey(kPreferencesKey);
        return;
    }
    if (!inPreferences) return;
    // The key is deleted only after the new file is written; if that fails, the list is found in
    // the preferences again at the next start.
    ReadNameList(Engine::PlayerPrefs::GetString(kPreferencesKey, ""), kPreferencesKey);
    if (SaveNameList()) Engine::PlayerPrefs::DeleteKey(kPreferencesKey);
}

// Empty text leaves the list as it is. Bad names do not fail the read: the valid ones are taken
// and the others are logged together.
void FileManager::ReadNameList(const std::string& text, const std::string& from) {
    if (text.empty()) return;
    std::string error, dropped;
    if (!ParseNameList(text, nameList_, error, &dropped))
        Log::Error("The stored " + from + " could not be read: " + error, this);
    if (!dropped.empty())
        Log::Error("The stored " + from + " held names that are not plain file names: " + dropped, this);
}

bool FileManager::SaveNameList() const {
    if (storageFailed_) return false;  // the folder refused an image already; the next start relists
    const std::string text = Engine::Json::Dump(nlohmann::ordered_json{{"list", nameList_.list}});
    std::string error;
    if (Engine::DataFiles::WriteAllBytes(kNameListFile, text.data(), text.size(), &error)) return true;
    Log::Warning(std::string("The list of cached images could not be written to ") + kNameListFile + ": " + error,
                 this);
    return false;
}

// Removes every entry of that name, and rewrites the stored list even if there was none.
void FileManager::Unlist(const std::string& name) {
    nameList_.list.erase(std::remove(nameList_.list.begin(), nameList_.list.end(), name), nameList_.list.end());
    SaveNameList();
}

// More than a query: it can change and save the list, so it is not const.
bool FileManager::TextureExists(const std::string& name) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return false;
    }
    // Images held only in memory may be in neither the list nor the folder, so they must be
    // recognised before the two are compared.
    if (unsavedImages_.count(name)) return true;
    const bool listed = IsListed(name);
    const bool present = Engine::DataFiles::Exists(FileNameOf(name));
    if (!listed && !present) return false;
    // Both mismatches are what a kill between writing a file and the list leaves: mended here.
    if (present && !listed) {
        Log::Warning("Name " + name + " is NOT in the list but actually exists!", this);
        nameList_.list.push_back(name);
        SaveNameList();
        return true;
    }
    if (listed && !present) {
        Log::Warning("Name " + name + " is in the list but not actually exists!", this);
        Unlist(name);
        return false;
    }
    return true;
}

bool FileManager::WritePng(const std::string& name, const TexturePtr& texture) {
    if (!texture) {
        Log::Error("No texture to store for name " + name, this);
        return false;
    }
    Engine::PngEncodeResult png = Engine::PngCodec::Encode(texture->bitmap());
    if (!png.ok) {
        Log::Error("Could not store texture " + name + ": " + png.error, this);
        return false;
    }
    return KeepEncoded(name, std::move(png.bytes), false, std::string());
}

// Stores new names only and leaves an existing image alone; ReplaceTexture() is the one that
// overwrites.
void FileManager::SaveTexture(const std::string& name, const TexturePtr& texture) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return;
    }
    if (TextureExists(name)) {
        Log::Error("Texture " + name + " already exists!", this);
        return;
    }
    WritePng(name, texture);
}

bool FileManager::ReplaceTexture(const std::string& name, const TexturePtr& texture) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return false;
    }
    if (!WritePng(name, texture)) return false;
    // Drops the decoded old picture, so the next load decodes the new one. It comes after the
    // write, so a failed replacement leaves the cached texture in use.
    cachedTextures_.erase(name);
    return true;
}

void FileManager::FailedToLoad(const std::string& name) { Unlist(name); }

// Sets `texture` only on success. Failures on the disk path also take the name off the list, while
// an image held in memory is left where it is.
bool FileManager::ReadAndDecode(const std::string& name, TexturePtr& texture) {
    if (auto kept = unsavedImages_.find(name); kept != unsavedImages_.end()) {
        Engine::PngDecodeResult decoded = Engine::PngCodec::Decode(kept->second);
        if (decoded.ok) texture = Engine::Texture::FromBitmap(std::move(decoded.bitmap));
        return decoded.ok;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(Engine::DataFiles::PathFor(FileNameOf(name)), ec);
    // Checked before reading, so an oversized file is never loaded into memory. If the size can't
    // be found out, the read below goes ahead and reports its own error.
    if (!ec && size > kMaxImageFileBytes) {
        Log::Warning("Cached file of " + name + " is " + std::to_string(size) + " bytes, too large for an image", this);
        FailedToLoad(name);
        return false;
    }
    std::string error;
    auto bytes = Engine::DataFiles::ReadAllBytes(FileNameOf(name), &error);
    if (!bytes) {
        Log::Error("Could not read the cached file of " + name + ": " + error, this);
        FailedToLoad(name);
        return false;
    }
    if (bytes->empty()) {
        Log::Info("byteArray is null for name " + name, this);
        FailedToLoad(name);
        return false;
    }
    Engine::PngDecodeResult decoded = Engine::PngCodec::Decode(*bytes);
    if (!decoded.ok) {
        Log::Warning("Failed to load image " + CreateTexturePathFromName(name) + ": " + decoded.error, this);
        FailedToLoad(name);
        return false;
    }
    texture = Engine::Texture::FromBitmap(std::move(decoded.bitmap));
    return true;
}

// `texture` is null after every failure. A texture decoded here is remembered, so later calls for
// the name skip the disk until the cache is cleared.
bool FileManager::TryLoadTexture(const std::string& name, TexturePtr& texture) {
    texture = nullptr;
    if (name.empty()) {
        Log::Error("name is null or empty", this);
        return false;
    }
    if (auto it = cachedTextures_.find(name); it != cachedTextures_.end()) {
        texture = it->second;
        return true;
    }
    if (!TextureExists(name)) return false;
    TexturePtr loaded;
    if (!ReadAndDecode(name, loaded)) return false;
    cachedTextures_[name] = loaded;
    texture = std::move(loaded);
    return true;
}

Engine::SpritePtr FileManager::GetSprite(const std::string& name) {
    TexturePtr texture;
    if (TryLoadTexture(name, texture)) return TextureDownloads::CreateSprite(texture);
    Log::Error("No texture found with name " + name, this);
    return nullptr;
}

// Lets go of the decoded textures only. unsavedImages_ must stay, since it holds the encoded
// images that the folder did not take.
void FileManager::ClearCachedTextures() { cachedTextures_ = {}; }

// Joins the listed names with the PNG files found in the folder, each file once for the second
// part. It covers images that a lost list no longer names, but a listed file may be missing from
// disk, so callers check for that.
std::vector<std::string> FileManager::StoredImageFiles() const {
    std::vector<std::string> files;
    for (const std::string& name : nameList_.list)
        if (IsValidCacheName(name)) files.push_back(FileNameOf(name));
    std::error_code ec;
    const std::string folder = Engine::AppPaths::DataDir();
    if (folder.empty()) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string file = entry.path().filename().string();
        // Passes over files whose stem could not be a cache name, so that other files in the data
        // folder are not counted or deleted as images.
        if (entry.path().extension() != ".png" || !IsValidCacheName(entry.path().stem().string())) continue;
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    return files;
}

uintmax_t FileManager::StoredImagesBytes() const {
    uintmax_t total = 0;
    for (const std::string& file : StoredImageFiles()) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(Engine::DataFiles::PathFor(file), ec);
        // A listed file that is missing adds nothing, where adding the error value of file_size
        // would spoil the total.
        if (!ec) total += size;
    }
    return total;
}

int FileManager::StoredImagesCount() const {
    int count = 0;
    for (const std::string& file : StoredImageFiles()) count += Engine::DataFiles::Exists(file) ? 1 : 0;
    return count;
}

// The files are gathered while the list is still filled, because StoredImageFiles() reads it;
// clearing the list first would lose the names known only from there.
int FileManager::DeleteStoredImages() {
    int deleted = 0;
    for (const std::string& file : StoredImageFiles()) {
        // Asked before the delete, so the count covers files that were really there and not stale
        // list entries.
        const bool present = Engine::DataFiles::Exists(file);
        std::string error;
        if (!Engine::DataFiles::Delete(file, &error))
            Log::Warning("Cannot delete the cached image " + file + ": " + error, this);
        else if (present)
            ++deleted;
    }
    nameList_.list.clear();
    SaveNameList();
    ClearCachedTextures();
    unsavedImages_.clear();  // those kept in memory while the folder refused them go too
    Log::Info("Cached images cleared: " + std::to_string(deleted) + " files", this);
    // Raised last, so handlers that query the manager see the emptied list and caches.
    storedImagesDeleted_.Raise();
    return deleted;
}

void FileManager::OnLowMemory() {
    Log::Info("OnLowMemory", this);
    // The cache gives up its textures before unused resources are unloaded, so it no longer holds
    // on to them at that point.
    ClearCachedTextures();
    Engine::Resources::UnloadUnused();
}

void FileManager::OnSceneUnloaded() { ClearCachedTextures(); }

}  // namespace TuvoCore
