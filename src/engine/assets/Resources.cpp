/*
 * Finds packaged assets under one root folder and loads them as sprites, atlases, sound clips and
 * texts. A caller's path has no suffix; a reader adds the suffixes it knows and takes the first
 * file that exists. Sprites, atlases and clips go through Cached, which checks the path, looks in
 * the map and calls the reader only on a miss, while texts are read anew on each call. PNG
 * pictures are mostly opened only as far as their size and decoded later through a deferred
 * texture. The root is found once and then kept, so SetRoot or SetAppId belongs before the first
 * load.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/assets/AssetStates.h"
#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/data/ImageFile.h"
#include "engine/data/Json.h"
#include "engine/data/PngCodec.h"
#include "engine/raster/DecodeAhead.h"
#include "engine/raster/Texture.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// Limit for text assets and atlas index files, checked before memory is set aside for them.
constexpr size_t kMaxTextBytes = 64u * 1024u * 1024u;

// Holds one strong reference to each loaded asset, which is why DropUnused reads a use count of 1
// as unused. The maps are separate, so a sprite and an atlas may share a path.
struct Cache {
    // What only the departed scenes used goes when they go, not at the end of the program.
    Cache() {
        // The hook captures nothing and goes through the static method, so it works on whatever
        // cache the slot yields when the hook runs.
        SceneManager::AddReleaseHook([] { Resources::UnloadUnused(); });
    }
    std::string root;   // empty until asked: the default needs /proc
    std::string appId;  // names the installed data folder
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, SpriteAtlasPtr> atlases;
    std::map<std::string, AudioClipPtr> clips;
};

// Clips may be freed only while the mixer still exists: an engine context destroys this cache
// before the audio state, and the cache outside any context is never destroyed.
StateSlot<Cache> slot{"Resources"};

Cache& C() { return slot.Get(); }

std::string DefaultRoot() { return Resources::FindRoot(C().appId); }

// The suffix is joined to the text first: "ui/star" and ".png" become "ui/star.png" under the
// root. An absolute path on the right of the slash operator would replace the root, so callers
// must have passed the path through IsValidPath.
fs::path Full(const std::string& path, const std::string& suffix) {
    return fs::path(Resources::Root()) / (path + suffix);
}

// The error_code overload makes a missing or unreachable file a plain false instead of an
// exception.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The whole file, or false (with `error`) when it cannot be read or is larger than `limit`.
bool ReadFile(const fs::path& p, size_t limit, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // Tested before the resize, so an oversized file costs no memory.
    if (size > limit) {
        error = "file of " + std::to_string(size) + " bytes is over the limit";
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    // Also fails when the file could not be opened or has become shorter since it was measured. An
    // empty file succeeds with no bytes, and the decoders have to deal with that.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "read failed";
        return false;
    }
    return true;
}

// "ui/icons/star" gives "star", which becomes the name of the loaded asset.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path of slashes alone becomes empty, which Refused then turns away.
std::string TrimSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

bool Refused(const std::string& path) {
    if (Resources::IsValidPath(path)) return false;
    // Going through c_str() ends the logged text at the first NUL, one of the characters that make
    // a path invalid.
    Log::Warning("Resources: refused the path [" + std::string(path.c_str()) + "]");
    return true;
}

// The defaults stay in force for whatever a sidecar or atlas entry leaves out or gets wrong: a
// centred pivot, 100 pixels per unit and no border.
struct SpriteOptions {
    float pixelsPerUnit = 100.f;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

bool IsNumber(const nlohmann::ordered_json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Reads pixelsPerUnit and pivot from `object`; wrong values keep the defaults with a warning.
SpriteOptions ReadOptions(const nlohmann::ordered_json& object, const std::string& where) {
    // Each key is judged alone, so a bad pivot does not cost a good border. Sidecars and atlas
    // entries share this reader and so accept the same keys.
    SpriteOptions o;
    if (!object.is_object()) return o;
    if (auto it = object.find("pixelsPerUnit"); it != object.end()) {
        if (IsNumber(*it) && it->get<double>() > 0)
            o.pixelsPerUnit = it->get<float>();
        else
            Log::Warning("Resources: " + where + " has a bad pixelsPerUnit; using 100");
    }
    if (auto it = object.find("pivot"); it != object.end()) {
        if (it->is_array() && it->size() == 2 && IsNumber((*it)[0]) && IsNumber((*it)[1]))
            o.pivot = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
        else
            Log::Warning("Resources: " + where + " has a bad pivot; using the centre");
    }
    // "border": [left, bottom, right, top] in pixels, for sliced drawing.
    if (auto it = object.find("border"); it != object.end()) {
        // All four must be numbers of zero or more; one bad value drops the whole border, since a
        // partly read one would slice the picture wrongly.
        const bool ok = it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const auto& v) {
                            return IsNumber(v) && v.template get<double>() >= 0;
                        });
        if (ok)
            o.border = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        else
            Log::Warning("Resources: " + where + " has a bad border; drawing it unsliced");
    }
    return o;
}

// Looks for "ui/star.sprite.json" next to "ui/star.png". The file is optional, so its absence is
// silent. An unreadable, damaged or over 1 MiB sidecar logs a warning and gives the defaults, and
// the sprite still loads.
SpriteOptions ReadSidecar(const std::string& path) {
    const fs::path sidecar = Full(path, ".sprite.json");
    if (!IsFile(sidecar)) return {};
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(sidecar, 1u << 20, bytes, error)) {
        Log::Warning("Resources: sidecar of [" + path + "] unreadable: " + error);
        return {};
    }
    auto parsed = Json::Parse(std::string(bytes.begin(), bytes.end()));
    if (!parsed.ok) {
        Log::Warning("Resources: sidecar of [" + path + "] is damaged: " + parsed.error);
        return {};
    }
    return ReadOptions(parsed.value, "sidecar of [" + path + "]");
}

// 65536 pixels, compared with the area and not the sides: 256x256 reaches it, 255x257 with 65535
// does not.
constexpr long long kDropPixelsFrom = 256 * 256;

// The whole picture decoded from its file; an empty bitmap with `error` set when it is not.
Bitmap DecodeFile(const fs::path& file, const std::string& label, std::string& error) {
    std::vector<uint8_t> bytes;
    ImageFileResult image;
    // A failed read leaves its reason in image.error, so the single test of image.ok below reports
    // read and decode failures alike. This depends on ok being false until a decoder sets it.
    if (ReadFile(file, ImageFile::kMaxFileBytes, bytes, image.error))
        image = file.extension() == ".svg" ? ImageFile::DecodeSvg(bytes) : ImageFile::DecodePng(bytes);
    if (!image.ok) error = "the picture [" + label + "] cannot be decoded: " + image.error;
    return std::move(image.bitmap);
}

// The size PNG bytes declare, when it is one of a size the decoder accepts.
bool ReadPngSize(const void* header, size_t size, int& width, int& height) {
    // The order matters: width and height mean something only after the header was read. One
    // factor is widened to long long before the product, so a large declared size cannot overflow
    // an int.
    return PngCodec::ReadHeaderSize(header, size, width, height) && width > 0 && height > 0 &&
           width <= ImageFile::kMaxSide && height <= ImageFile::kMaxSide &&
           static_cast<long long>(width) * height <= PngLimits{}.maxPixels;
}

bool ReadPngSize(const fs::path& file, int& width, int& height) {
    // 24 bytes reach to the end of the width and height in a PNG: 8 of signature, 8 of chunk
    // length and type, 4 for each side. A shorter file fails the read and falls back to being
    // decoded at once.
    char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (file.extension() != ".png" || !in.read(header, sizeof header)) return false;
    return ReadPngSize(header, sizeof header, width, height);
}

// A PNG is read now only as far as its size, and decoded when first needed or ahead of that
// by the background decoder; an SVG, or a file that does not start like a PNG, is decoded now.
TexturePtr TextureFromFile(const fs::path& file, const std::string& label) {
    int width = 0, height = 0;
    if (ReadPngSize(file, width, height)) {
        // The lambda owns copies of file and label because it runs after this function has
        // returned. A damaged body behind a good header therefore shows up only at decoding, when
        // the caller already holds a texture.
        auto texture = Texture::Deferred(width, height,
                                         [file, label](std::string& error) { return DecodeFile(file, label, error); });
        DecodeAhead::Queue(texture->pendingPixels());
        return texture;
    }
    std::string error;
    Bitmap bitmap = DecodeFile(file, label, error);
    if (!error.empty()) {
        Log::Error("Resources: " + error);
        return nullptr;
    }
    return Texture::FromBitmap(std::move(bitmap));
}

// A PNG of an atlas's pack: bytes [offset, offset + size) of `pack`, which the atlas's pictures
// share, so the whole atlas is one read; each is decoded when first needed, as a file's is.
TexturePtr TextureFromPack(const std::shared_ptr<const std::vector<uint8_t>>& pack, size_t offset, size_t size,
                           const std::string& label) {
    int width = 0, height = 0;
    // The offset and size must already have passed PackRange, as nothing here checks them against
    // the pack again. Unlike a lone file, a picture with an unusable header is refused, with no
    // attempt to decode it now.
    if (!ReadPngSize(pack->data() + offset, size, width, height)) {
        Log::Error("Resources: the picture [" + label + "] in its atlas's pack is not a PNG of a usable size");
        return nullptr;
    }
    // Holding the shared pointer keeps the pack's bytes alive for as long as a picture may still
    // need decoding, even after the atlas reader has gone.
    auto texture = Texture::Deferred(width, height, [pack, offset, size, label](std::string& error) {
        // Copies just this picture's range, since the decoder takes a whole vector.
        const std::vector<uint8_t> bytes(pack->begin() + static_cast<std::ptrdiff_t>(offset),
                                         pack->begin() + static_cast<std::ptrdiff_t>(offset + size));
        ImageFileResult image = ImageFile::DecodePng(bytes);
        if (!image.ok) error = "the picture [" + label + "] cannot be decoded: " + image.error;
        return std::move(image.bitmap);
    });
    DecodeAhead::Queue(texture->pendingPixels());
    return texture;
}

SpritePtr SpriteFromTexture(TexturePtr texture, const std::string& name, const SpriteOptions& options) {
    // Passes on a failed load, which the texture makers have already logged.
    if (!texture) return nullptr;
    // Big packaged pictures are read back by nothing; small ones may be (greyed flags).
    if (static_cast<long long>(texture->width()) * texture->height() >= kDropPixelsFrom)
        texture->DropPixelsOnceUploaded();
    return Sprite::FromTexture(std::move(texture), name, options.pixelsPerUnit, options.pivot, options.border);
}

// A sprite covering the whole picture of a PNG or SVG file; none with an error.
SpritePtr SpriteFromFile(const fs::path& file, const std::string& name, const SpriteOptions& options,
                         const std::string& label) {
    return SpriteFromTexture(TextureFromFile(file, label), name, options);
}

// A file name of the atlas's own folder: no separators, no parent steps.
bool IsPlainFileName(const std::string& file) {
    // IsValidPath brings the refusal of "..", and "." is excluded because it names the folder
    // itself. Together with the separator tests this keeps an index from naming files outside its
    // atlas folder.
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           Resources::IsValidPath(file) && file != ".";
}

// The pictures of an atlas: files of its folder, or one pack file they all lie in.
struct AtlasSource {
    fs::path folder;
    std::shared_ptr<const std::vector<uint8_t>> pack;  // none: each entry names its own file
};

// An entry's bytes in the pack: "offset" and "size", inside the pack.
bool PackRange(const nlohmann::ordered_json& entry, size_t packSize, size_t& offset, size_t& size) {
    const auto at = entry.find("offset"), length = entry.find("size");
    // Asking for unsigned numbers refuses negatives and fractions before they are converted to
    // size_t.
    if (at == entry.end() || length == entry.end() || !at->is_number_unsigned() || !length->is_number_unsigned())
        return false;
    offset = at->get<size_t>();
    size = length->get<size_t>();
    // Written as a subtraction because offset + size could wrap round. With a pack of 1000 bytes
    // and offset 900, size 100 passes and 101 fails. The test of offset comes first so that the
    // subtraction cannot go below zero.
    return size > 0 && offset <= packSize && size <= packSize - offset;
}

void AddAtlasEntry(SpriteAtlas& atlas, const AtlasSource& source, const nlohmann::ordered_json& entry,
                   const std::string& path) {
    // An entry that is not an object yields end() for both lookups, so it falls into the unusable
    // case below without a find on the wrong type.
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    const auto file = entry.is_object() ? entry.find("file") : entry.end();
    size_t offset = 0, size = 0;
    // With a pack only the byte range counts and "file" is not looked at; without one the entry
    // must name a plain file. PackRange fills offset and size here for use further down.
    const bool usable =
        name != entry.end() && name->is_string() && !name->get<std::string>().empty() &&
        (source.pack ? PackRange(entry, source.pack->size(), offset, size)
                     : file != entry.end() && file->is_string() && IsPlainFileName(file->get<std::string>()));
    if (!usable) {
        Log::Error("Resources: atlas [" + path + "] has an entry without a usable name and " +
                   (source.pack ? "place in its pack" : "file"));
        return;
    }
    const std::string spriteName = name->get<std::string>();
    const std::string label = path + "/" + spriteName;
    // Tested before any picture is opened, so a repeated name costs no read or queued decode.
    if (atlas.GetSprite(spriteName)) {
        Log::Warning("Resources: atlas [" + path + "] names [" + spriteName + "] twice; the first is kept");
        return;
    }
    const SpriteOptions options = ReadOptions(entry, label);
    auto sprite = source.pack
                      ? SpriteFromTexture(TextureFromPack(source.pack, offset, size, label), spriteName, options)
                      : SpriteFromFile(source.folder / file->get<std::string>(), spriteName, options, label);
    // A picture that failed is left out and the rest of the atlas still loads, so callers may find
    // a listed name missing.
    if (sprite) atlas.Add(std::move(sprite));
}

// The pack an index names ("pack": a file of the atlas's folder), read whole; none when the
// index names none, with `failed` set when it names one that cannot be read.
std::shared_ptr<const std::vector<uint8_t>> ReadPack(const nlohmann::ordered_json& index, const fs::path& folder,
                                                     const std::string& path, bool& failed) {
    // A null result has two meanings, and failed tells them apart: no pack named is normal, a
    // named but unreadable pack is an error.
    failed = false;
    const auto name = index.find("pack");
    if (name == index.end()) return nullptr;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    std::string error;
    // The chain stops at the first failure, so the name is known to be a plain file name before it
    // is joined to the folder. If the name is at fault, error stays empty and the log line omits
    // the reason.
    failed = !name->is_string() || !IsPlainFileName(name->get<std::string>()) ||
             !ReadFile(folder / name->get<std::string>(), ImageFile::kMaxFileBytes, *bytes, error);
    if (failed) Log::Error("Resources: atlas [" + path + "] pack unreadable" + (error.empty() ? "" : ": " + error));
    return failed ? nullptr : bytes;
}

// Loads "<path>.atlas/index.json" and the pictures it lists. A missing index returns null
// silently, as for other absent assets; a damaged index or pack logs an error and gives no atlas.
SpriteAtlasPtr ReadAtlas(const std::string& path) {
    const fs::path folder = Full(path, ".atlas");
    const fs::path index = folder / "index.json";
    if (!IsFile(index)) return nullptr;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(index, kMaxTextBytes, bytes, error)) {
        Log::Error("Resources: atlas [" + path + "] index unreadable: " + error);
        return nullptr;
    }
    auto parsed = Json::Parse(std::string(bytes.begin(), bytes.end()));
    // Falls back to end() of the same value, so a failed parse, a non-object and a missing key all
    // meet the one comparison below.
    const auto sprites = parsed.ok && parsed.value.is_object() ? parsed.value.find("sprites") : parsed.value.end();
    if (!parsed.ok || sprites == parsed.value.end() || !sprites->is_array()) {
        Log::Error("Resources: atlas [" + path +
                   "] index is damaged: " + (parsed.ok ? std::string("no sprites list") : parsed.error));
        return nullptr;
    }
    bool packFailed = false;
    // The pack has to be read before the entries, because its presence and length decide how
    // AddAtlasEntry judges each of them.
    const AtlasSource source{folder, ReadPack(parsed.value, folder, path, packFailed)};
    if (packFailed) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>(BaseName(path));
    for (const auto& entry : *sprites) AddAtlasEntry(*atlas, source, entry, path);
    return atlas;
}

// A PNG wins over an SVG of the same name. Both use the same sidecar, as its name is built from
// the path without suffix.
SpritePtr ReadSprite(const std::string& path) {
    fs::path file = Full(path, ".png");
    if (!IsFile(file)) file = Full(path, ".svg");
    if (!IsFile(file)) return nullptr;
    return SpriteFromFile(file, BaseName(path), ReadSidecar(path), path);
}

AudioClipPtr ReadClip(const std::string& path) {
    const fs::path file = Full(path, ".wav");
    if (!IsFile(file)) return nullptr;
    // Music and other long sounds play from their file; only effects are decoded whole.
    if (WavInfo info; WavStream::ReadHeader(file.string(), info) && info.seconds() >= AudioClip::kStreamFromSeconds)
        return AudioClip::Streamed(file.string(), info, BaseName(path));
    // Reached by short sounds and by files whose header was not accepted; FromWav has the last
    // word on those.
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(file, AudioClip::kMaxFileBytes, bytes, error)) {
        Log::Error("Resources: audio [" + path + "] unreadable: " + error);
        return nullptr;
    }
    return AudioClip::FromWav(bytes, BaseName(path));
}

// Looks up, loads and remembers one kind of asset. The reader is called only with a path that
// passed Refused, which the readers rely on when they build file names.
template <typename T, typename Reader>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& path, Reader read) {
    if (Refused(path)) return nullptr;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto loaded = read(path);
    // Failures are not remembered, so each further request for a missing asset goes to the disk
    // again and finds it if it has since appeared.
    if (loaded) cache.emplace(path, loaded);
    return loaded;
}

// Drops entries whose only owner is the map. erase returns the next iterator, which replaces the
// increment; advancing the erased one would be undefined.
template <typename Map>
int DropUnused(Map& cache) {
    int dropped = 0;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace

std::unique_ptr<OwnedState> AssetStates::NewResources() { return slot.Fill(); }

// The cache goes first because its keys are relative paths: "ui/star" would otherwise still return
// the picture of the old folder. An empty directory makes Root search for the default again.
void Resources::SetRoot(const std::string& directory) {
    ClearCache();
    C().root = directory;
}

// Has no effect on a root already found or set, since Root consults the id only while the root is
// empty.
void Resources::SetAppId(const std::string& appId) { C().appId = appId; }

// Tries the environment variable, then "assets" beside the program, then the installed share
// folder. It neither reads nor changes the cache.
std::string Resources::FindRoot(const std::string& appId) {
    if (const char* env = std::getenv("TUVO_ASSET_DIR"); env && *env) {
        if (!IsDirectory(env)) Log::Warning(std::string("TUVO_ASSET_DIR is not a folder: ") + env);
        // A set variable wins even if it is not a folder: the warning explains the failed loads
        // that follow, and no other folder is used in silence.
        return env;
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the folder is taken relative to the working directory.
    if (ec) return "assets";
    const fs::path beside = exe.parent_path() / "assets";
    if (IsDirectory(beside) || appId.empty()) return beside.string();
    // For /usr/bin/game this gives /usr/share/<appId>. When neither folder exists, the one beside
    // the program is returned, so the result is never empty.
    const fs::path installed = exe.parent_path().parent_path() / "share" / appId;
    return (IsDirectory(installed) ? installed : beside).string();
}

std::string Resources::Root() {
    if (C().root.empty()) C().root = DefaultRoot();
    return C().root;
}

// Refuses ".." anywhere in the text, not just as a whole step, so "a..b" is turned away too. A NUL
// is refused because system calls would end the name there.
bool Resources::IsValidPath(const std::string& path) {
    return !path.empty() && path.front() != '/' && path.find('\0') == std::string::npos &&
           path.find("..") == std::string::npos;
}

// Answers for any kind of asset, and for plain folders too. The suffixes repeat those the readers
// try, so a new file type must be added in both places. Unlike the loaders, it logs nothing for an
// invalid path.
bool Resources::Exists(const std::string& path) {
    if (!IsValidPath(path)) return false;
    for (const char* suffix : {".png", ".svg", ".json", ".txt", ".wav", ".atlas/index.json"})
        if (IsFile(Full(path, suffix))) return true;
    return IsDirectory(Full(path, ""));
}

SpritePtr Resources::LoadSprite(const std::string& path) { return Cached(C().sprites, path, ReadSprite); }

SpriteAtlasPtr Resources::LoadAtlas(const std::string& path) { return Cached(C().atlases, path, ReadAtlas); }

AudioClipPtr Resources::LoadAudio(const std::string& path) { return Cached(C().clips, path, ReadClip); }

// Prefers .json to .txt. Every call returns a new object, so UnloadUnused and cachedCount know
// nothing of texts.
TextAssetPtr Resources::LoadText(const std::string& path) {
    if (Refused(path)) return nullptr;
    fs::path file = Full(path, ".json");
    if (!IsFile(file)) file = Full(path, ".txt");
    if (!IsFile(file)) return nullptr;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(file, kMaxTextBytes, bytes, error)) {
        Log::Error("Resources: text [" + path + "] unreadable: " + error);
        return nullptr;
    }
    return std::make_shared<TextAsset>(BaseName(path), std::move(bytes));
}

// Lists the folder itself without its subfolders, as paths that LoadAudio accepts: "sfx/" holding
// click.wav gives "sfx/click". Trimming comes first so that the join below adds just one slash.
std::vector<std::string> Resources::ListAudio(const std::string& folder) {
    const std::string trimmed = TrimSlashes(folder);
    std::vector<std::string> paths;
    if (Refused(trimmed)) return paths;
    const fs::path dir = Full(trimmed, "");
    if (!IsDirectory(dir)) return paths;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".wav" && IsFile(entry.path())) names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the list the same on each machine and run.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) paths.push_back(trimmed + "/" + name);
    return paths;
}

// Clips that fail to load are skipped, so positions here need not match those of ListAudio. The
// clips also stay in the cache.
std::vector<AudioClipPtr> Resources::LoadAllAudio(const std::string& folder) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& path : ListAudio(folder))
        if (auto clip = LoadAudio(path)) clips.push_back(std::move(clip));
    return clips;
}

// Returns how many entries were dropped. An asset someone still holds stays cached, so a later
// load returns the same object.
int Resources::UnloadUnused() { return DropUnused(C().sprites) + DropUnused(C().atlases) + DropUnused(C().clips); }

// Forgets entries even while they are in use: holders keep their objects, and the next load of the
// same path makes a second one. The root and app id stay as they are.
void Resources::ClearCache() {
    C().sprites.clear();
    C().atlases.clear();
    C().clips.clear();
}

int Resources::cachedCount() { return static_cast<int>(C().sprites.size() + C().atlases.size() + C().clips.size()); }

}  // namespace Engine
