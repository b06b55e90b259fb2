#include "server/FileManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/PersistentService.h"
#include "core/Utils.h"
#include "platform/AppPaths.h"
#include "platform/DataFiles.h"
#include "platform/DeviceInfo.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PngCodec.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

namespace TuvoCore {

using Engine::Log;
using Engine::TexturePtr;

Engine::Ref<FileManager> FileManager::instance;

namespace {
// The stored list is ours, but preferences are a file on disk: anything but an object with a
// "list" of strings is a damaged value.
bool ParseNameList(const std::string& text, FileManager::NameList& out, std::string& error) {
    Engine::JsonResult parsed = Engine::Json::Parse(text, 4);
    if (!parsed.ok) return error = parsed.error, false;
    const auto& value = parsed.value;
    if (!value.is_object() || !value.contains("list") || !value["list"].is_array())
        return error = "the value is not an object with a \"list\" array", false;
    FileManager::NameList list;
    for (const auto& entry : value["list"]) {
        if (!entry.is_string()) return error = "the list holds a value that is not a string", false;
        list.list.push_back(entry.get<std::string>());
    }
    out = std::move(list);
    return true;
}
}  // namespace

void FileManager::Awake() {
    if (!PersistentService::Claim(instance, this) || instance.get() != this) return;
    _persistentDataPath = Engine::DeviceInfo::PersistentDataPath();
    _lowMemoryToken = Engine::DeviceInfo::OnLowMemory.Add([this] { OnLowMemory(); });
    _sceneUnloadedToken = Engine::SceneManager::sceneUnloaded().Add([this](Engine::Scene*) { OnSceneUnloaded(); });
}

void FileManager::Start() {
    if (instance.get() != this) return;
    LoadNameList();
    _isReady = true;
}

void FileManager::OnDestroy() {
    if (_lowMemoryToken) Engine::DeviceInfo::OnLowMemory.Remove(_lowMemoryToken);
    if (_sceneUnloadedToken) Engine::SceneManager::sceneUnloaded().Remove(_sceneUnloadedToken);
    _lowMemoryToken = _sceneUnloadedToken = 0;
}

bool FileManager::IsValidCacheName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::string FileManager::CreateTexturePathFromName(const std::string& name) const {
    return _persistentDataPath + "/" + FileNameOf(name);
}

bool FileManager::IsListed(const std::string& name) const {
    return std::find(_nameList.list.begin(), _nameList.list.end(), name) != _nameList.list.end();
}

void FileManager::LoadNameList() {
    const std::string stored = Engine::PlayerPrefs::GetString(PREFERENCES_KEY, "");
    if (stored.empty()) return;
    std::string error;
    if (!ParseNameList(stored, _nameList, error))
        Log::Error(std::string("The stored ") + PREFERENCES_KEY + " could not be read: " + error, this);
}

void FileManager::SaveNameList() const {
    nlohmann::ordered_json value = {{"list", _nameList.list}};
    Engine::PlayerPrefs::SetString(PREFERENCES_KEY, Engine::Json::Dump(value));
}

void FileManager::Unlist(const std::string& name) {
    _nameList.list.erase(std::remove(_nameList.list.begin(), _nameList.list.end(), name), _nameList.list.end());
    SaveNameList();
}

bool FileManager::TextureExists(const std::string& name) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return false;
    }
    const bool listed = IsListed(name);
    const bool present = Engine::DataFiles::Exists(FileNameOf(name));
    if (!listed && !present) return false;
    if (present && !listed) {
        Log::Error("Name " + name + " is NOT in the list but actually exists!", this);
        _nameList.list.push_back(name);
        SaveNameList();
        return true;
    }
    if (listed && !present) {
        Log::Error("Name " + name + " is in the list but not actually exists!", this);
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
    std::string error = png.error;
    if (!png.ok || !Engine::DataFiles::WriteAllBytes(FileNameOf(name), png.bytes, &error)) {
        Log::Error("Could not store texture " + name + ": " + error, this);
        return false;
    }
    return true;
}

void FileManager::SaveTexture(const std::string& name, const TexturePtr& texture) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return;
    }
    if (TextureExists(name)) {
        Log::Error("Texture " + name + " already exists!", this);
        return;
    }
    if (!WritePng(name, texture)) return;
    _nameList.list.push_back(name);
    SaveNameList();
}

bool FileManager::ReplaceTexture(const std::string& name, const TexturePtr& texture) {
    if (!IsValidCacheName(name)) {
        Log::Error("Refused cache name \"" + name + "\": not a plain file name", this);
        return false;
    }
    if (!WritePng(name, texture)) return false;
    _cachedTextures.erase(name);
    if (!IsListed(name)) {
        _nameList.list.push_back(name);
        SaveNameList();
    }
    return true;
}

void FileManager::FailedToLoad(const std::string& name) { Unlist(name); }

bool FileManager::ReadAndDecode(const std::string& name, TexturePtr& texture) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(Engine::DataFiles::PathFor(FileNameOf(name)), ec);
    if (!ec && size > kMaxImageFileBytes) {
        Log::Error("Cached file of " + name + " is " + std::to_string(size) + " bytes, too large for an image", this);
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
        Log::Info("Failed to load image " + CreateTexturePathFromName(name), this);
        FailedToLoad(name);
        return false;
    }
    texture = Engine::Texture::FromBitmap(std::move(decoded.bitmap));
    return true;
}

bool FileManager::TryLoadTexture(const std::string& name, TexturePtr& texture) {
    texture = nullptr;
    if (name.empty()) {
        Log::Error("name is null or empty", this);
        return false;
    }
    if (auto it = _cachedTextures.find(name); it != _cachedTextures.end()) {
        texture = it->second;
        return true;
    }
    if (!TextureExists(name)) return false;
    TexturePtr loaded;
    if (!ReadAndDecode(name, loaded)) return false;
    _cachedTextures[name] = loaded;
    texture = std::move(loaded);
    return true;
}

Engine::SpritePtr FileManager::GetSprite(const std::string& name) {
    TexturePtr texture;
    if (TryLoadTexture(name, texture)) return Utils::CreateSprite(texture);
    Log::Error("No texture found with name " + name, this);
    return nullptr;
}

void FileManager::ClearCachedTextures() { _cachedTextures = {}; }

std::vector<std::string> FileManager::StoredImageFiles() const {
    std::vector<std::string> files;
    for (const std::string& name : _nameList.list)
        if (IsValidCacheName(name)) files.push_back(FileNameOf(name));
    std::error_code ec;
    const std::string folder = Engine::AppPaths::DataDir();
    if (folder.empty()) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string file = entry.path().filename().string();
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
        if (!ec) total += size;
    }
    return total;
}

int FileManager::StoredImagesCount() const {
    int count = 0;
    for (const std::string& file : StoredImageFiles()) count += Engine::DataFiles::Exists(file) ? 1 : 0;
    return count;
}

int FileManager::DeleteStoredImages() {
    int deleted = 0;
    for (const std::string& file : StoredImageFiles()) {
        const bool present = Engine::DataFiles::Exists(file);
        std::string error;
        if (!Engine::DataFiles::Delete(file, &error))
            Log::Warning("Cannot delete the cached image " + file + ": " + error, this);
        else if (present)
            ++deleted;
    }
    _nameList.list.clear();
    SaveNameList();
    ClearCachedTextures();
    Log::Info("Cached images cleared: " + std::to_string(deleted) + " files", this);
    return deleted;
}

void FileManager::OnLowMemory() {
    Log::Info("OnLowMemory", this);
    ClearCachedTextures();
    Engine::Resources::UnloadUnused();
}

void FileManager::OnSceneUnloaded() { ClearCachedTextures(); }

}  // namespace TuvoCore
