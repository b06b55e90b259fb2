/*
 * Holds looks and studio choices in one State per game session, turns them into JSON and back, and
 * writes them on the calling thread or on a worker. Gets and puts go through Loaded(), which reads
 * the file on first use and again when the data path changes; puts mark the state dirty and the
 * saves clear that mark. The worker receives finished text, so the maps stay with the main thread.
 * Reading is strict for looks, where one bad entry refuses the file, and lenient for studios,
 * where a bad entry is dropped alone.
 */
#include "play/looks/LookStore.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/GameSession.h"
#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Json.h"
#include "engine/os/WorkerThread.h"

namespace TuvoCore {

namespace {

using Json = nlohmann::ordered_json;

struct State {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    LookStore::Looks looks;
    LookStore::Studios studios;
    // Set from the start of a background write until ReportFinishedWrite has taken its result;
    // while it is set, no second write starts.
    std::unique_ptr<Engine::WorkerThread> writer;
    State() = default;
    // The destructor below suppresses the implicit moves, and `s = State{}` needs them. Assigning
    // replaces `writer` without the Join in the destructor, so Loaded and Reload end a running
    // write first.
    State(State&&) = default;
    State& operator=(State&&) = default;
    // A run ends with its looks on disk.
    ~State() {
        if (writer) writer->Join();
    }
};

// The kept looks of this run: a new run reads the file again.
State& S() { return TuvoCore::GameSession::Get<State>(); }

constexpr int kMaxCharacter = 99;
constexpr int kMaxItem = 9999;
constexpr float kMaxCoordinate = 100000.f;
constexpr float kMaxPivot = 10.f;

// Names of parts in the scene must keep to 1 to 32 ASCII letters: Encode writes a name as it is,
// but one that fails here makes Decode refuse the whole file.
bool ValidPartName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// A number of the file, or none when it is missing, not a number or beyond `limit`.
std::optional<float> Number(const Json& part, const char* key, float fallback, float low, float high) {
    // A missing key gives the fallback, which is what lets EncodePart leave out default values;
    // none means the key is there but its value cannot be used.
    if (!part.contains(key)) return fallback;
    const Json& v = part[key];
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < low || d > high) return std::nullopt;
    return static_cast<float>(d);
}

bool DecodePart(const Json& value, Look::Part& part, std::string& error) {
    if (!value.is_object() || !value.contains("item") || !value["item"].is_number_integer()) {
        error = "a part has no item number";
        return false;
    }
    // Read as 64 bits and checked before narrowing: 4294967297 is refused here, where a plain cast
    // to int would turn it into item 1.
    const int64_t item = value["item"].get<int64_t>();
    if (item < 1 || item > kMaxItem) {
        error = "item number " + std::to_string(item) + " is out of range";
        return false;
    }
    part.item = static_cast<int>(item);
    const auto alpha = Number(value, "alpha", 1.f, 0.f, 1.f);
    const auto x = Number(value, "x", 0.f, -kMaxCoordinate, kMaxCoordinate);
    const auto y = Number(value, "y", 0.f, -kMaxCoordinate, kMaxCoordinate);
    const auto px = Number(value, "pivotX", 0.5f, -kMaxPivot, kMaxPivot);
    const auto py = Number(value, "pivotY", 0.5f, -kMaxPivot, kMaxPivot);
    if (!alpha || !x || !y || !px || !py) {
        error = "a part has a number out of range";
        return false;
    }
    part.alpha = *alpha;
    part.position = {*x, *y};
    part.pivot = {*px, *py};
    return true;
}

bool DecodeLook(const Json& value, Look& look, std::string& error) {
    if (!value.is_object()) {
        error = "a look is not an object";
        return false;
    }
    for (const auto& [name, partValue] : value.items()) {
        if (!ValidPartName(name)) {
            error = "bad part name";
            return false;
        }
        if (!DecodePart(partValue, look.parts[name], error)) return false;
    }
    return true;
}

bool DecodeCharacter(const std::string& key, int& character) {
    // One or two digits keep stoi from overflowing. "0" and "00" fail the range test below, and
    // "07" names the same girl as "7".
    if (key.empty() || key.size() > 2) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    character = std::stoi(key);
    return character >= 1 && character <= kMaxCharacter;
}

Json EncodePart(const Look::Part& part) {
    Json out = {{"item", part.item}};
    // What is left out here must equal the fallbacks in DecodePart: alpha 1, position 0, pivot
    // 0.5. Position and pivot are written together as soon as either differs.
    if (part.alpha != 1.f) out["alpha"] = part.alpha;
    if (part.position != Engine::Vector2{0, 0} || part.pivot != Engine::Vector2{0.5f, 0.5f}) {
        out["x"] = part.position.x;
        out["y"] = part.position.y;
        out["pivotX"] = part.pivot.x;
        out["pivotY"] = part.pivot.y;
    }
    return out;
}

constexpr int kMaxStudioChoice = 99;

// One girl's studio choices, or none when an entry is not a small whole number.
std::optional<Studio> DecodeStudio(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Studio studio;
    for (auto [key, field] : {std::pair{"backdrop", &studio.backdrop}, std::pair{"frame", &studio.frame}}) {
        if (!value.contains(key)) continue;
        const Json& v = value[key];
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kMaxStudioChoice) return std::nullopt;
        *field = static_cast<int>(v.get<int64_t>());
    }
    if (!value.contains("stickers")) return studio;
    const Json& stickers = value["stickers"];
    // Too many stickers refuse this girl's whole studio entry; the list is not cut to fit.
    if (!stickers.is_array() || stickers.size() > Studio::kMaxStickers) return std::nullopt;
    for (const Json& sticker : stickers) {
        if (!sticker.is_object() || !sticker.contains("sticker") || !sticker["sticker"].is_number_integer())
            return std::nullopt;
        const int64_t kind = sticker["sticker"].get<int64_t>();
        const auto x = Number(sticker, "x", 0.f, -kMaxCoordinate, kMaxCoordinate);
        const auto y = Number(sticker, "y", 0.f, -kMaxCoordinate, kMaxCoordinate);
        const auto scale = Number(sticker, "scale", 1.f, 0.01f, 100.f);
        const auto angle = Number(sticker, "angle", 0.f, -kMaxCoordinate, kMaxCoordinate);
        if (kind < 1 || kind > kMaxStudioChoice || !x || !y || !scale || !angle) return std::nullopt;
        studio.stickers.push_back({static_cast<int>(kind), *x, *y, *scale, *angle});
    }
    return studio;
}

Json EncodeStudio(const Studio& studio) {
    Json out = {{"backdrop", studio.backdrop}, {"frame", studio.frame}};
    if (studio.stickers.empty()) return out;
    Json stickers = Json::array();
    for (const Studio::Sticker& s : studio.stickers)
        stickers.push_back({{"sticker", s.kind}, {"x", s.x}, {"y", s.y}, {"scale", s.scale}, {"angle", s.angle}});
    out["stickers"] = std::move(stickers);
    return out;
}

void DecodeStudios(const Json& doc, LookStore::Studios& studios) {
    if (!doc.contains("studios")) return;
    const Json& all = doc["studios"];
    if (!all.is_object()) {
        Engine::Log::Warning("Kept looks: the studio choices are not readable; the photos start plain");
        return;
    }
    for (const auto& [key, value] : all.items()) {
        int character = 0;
        const std::optional<Studio> studio = DecodeCharacter(key, character) ? DecodeStudio(value) : std::nullopt;
        if (studio)
            studios[character] = *studio;
        else
            Engine::Log::Warning("Kept looks: the studio choices of girl \"" + key + "\" are not readable");
    }
}

void LoadFrom(State& s) {
    Engine::AtomicFile::RemoveStaleTemporaries(s.path);
    std::error_code ec;
    // Asks about the link itself, so a link to a missing target counts as present; file_size then
    // fails on it and the link is moved aside.
    if (!std::filesystem::exists(std::filesystem::symlink_status(s.path, ec))) return;
    std::string error;
    const auto size = std::filesystem::file_size(s.path, ec);
    std::optional<std::vector<uint8_t>> bytes;
    if (ec || size > LookStore::kMaxFileBytes)
        error = ec ? ec.message() : "larger than " + std::to_string(LookStore::kMaxFileBytes) + " bytes";
    else
        bytes = Engine::DataFiles::ReadAllBytes(LookStore::kFileName, &error);
    // Decode may fill these halfway before it fails, so they reach the state only on success.
    LookStore::Looks looks;
    LookStore::Studios studios;
    if (bytes && LookStore::Decode(std::string(bytes->begin(), bytes->end()), looks, studios, error)) {
        s.looks = std::move(looks);
        s.studios = std::move(studios);
        return;
    }
    // Moved away because the next save writes to this same path and would replace the file, such
    // as one made by a newer version.
    const std::string aside = Engine::AtomicFile::MoveAside(s.path);
    Engine::Log::Warning("Kept looks " + s.path + " cannot be used (" + error + "); " +
                         (aside.empty() ? std::string("could not move the file aside") : "moved to " + aside) +
                         ", the girls start fresh");
}

void ReportFinishedWrite(State& s);

// Loaded from the data folder in use now: another home (a test's, another player's) is
// another set of looks.
State& Loaded() {
    State& s = S();
    const std::string path = Engine::DataFiles::PathFor(LookStore::kFileName);
    // With an empty path `loaded` stays false, yet the state is kept as it is: looks put before
    // there is an identity last until a path appears.
    if (path == s.path && (s.loaded || path.empty())) return s;
    if (s.writer) {
        s.writer->Join();
        ReportFinishedWrite(s);
    }
    // Everything in memory goes, looks put under an empty path included, so that one home's looks
    // do not end up in another's file.
    s = State{};
    s.path = path;
    if (s.path.empty()) return s;  // no identity yet: looks stay in memory
    s.loaded = true;
    LoadFrom(s);
    return s;
}

// Does not wait: a write still running is left for a later call. Clearing `writer` is what allows
// the next background write.
void ReportFinishedWrite(State& s) {
    if (!s.writer || !s.writer->IsDone()) return;
    if (!s.writer->Error().empty()) Engine::Log::Error("Could not save the kept looks: " + s.writer->Error());
    s.writer.reset();
}

}  // namespace

std::optional<Look> LookStore::Get(int character) {
    const State& s = Loaded();
    auto it = s.looks.find(character);
    if (it == s.looks.end()) return std::nullopt;
    return it->second;
}

std::optional<Studio> LookStore::GetStudio(int character) {
    const State& s = Loaded();
    auto it = s.studios.find(character);
    if (it == s.studios.end()) return std::nullopt;
    return it->second;
}

void LookStore::PutStudio(int character, const Studio& studio) {
    State& s = Loaded();
    auto it = s.studios.find(character);
    // For a girl with an entry, equal choices change nothing; for one without, default choices are
    // what she has already, so neither case causes a write.
    if (it != s.studios.end() ? it->second == studio : studio == Studio{}) return;
    s.studios[character] = studio;
    s.dirty = true;
}

void LookStore::Put(int character, const Look& look) {
    State& s = Loaded();
    auto it = s.looks.find(character);
    if (it != s.looks.end() && it->second == look) return;
    // A bare look makes no entry for a girl who has none. For a girl with an entry it is stored,
    // or her old clothes would come back on the next visit.
    if (it == s.looks.end() && look.parts.empty()) return;
    s.looks[character] = look;
    s.dirty = true;
}

std::string LookStore::Encode(const Looks& looks, const Studios& studios) {
    Json girls = Json::object();
    for (const auto& [character, look] : looks) {
        Json parts = Json::object();
        for (const auto& [name, part] : look.parts) parts[name] = EncodePart(part);
        // A girl numbered 1 with item 12 on a part "Top" becomes "1": {"Top": {"item": 12}}; a
        // girl stripped bare becomes an empty object.
        girls[std::to_string(character)] = std::move(parts);
    }
    Json doc = {{"format", kFormat}, {"version", kFormatVersion}, {"girls", std::move(girls)}};
    if (!studios.empty()) {
        Json all = Json::object();
        for (const auto& [character, studio] : studios) all[std::to_string(character)] = EncodeStudio(studio);
        doc["studios"] = std::move(all);
    }
    return Engine::Json::Dump(doc, 1) + "\n";
}

bool LookStore::Decode(const std::string& text, Looks& looks, std::string& error) {
    Studios studios;
    return Decode(text, looks, studios, error);
}

// On false, `looks` may already hold the girls read before the bad entry, so callers must discard
// it. The studios come last and cannot change the result.
bool LookStore::Decode(const std::string& text, Looks& looks, Studios& studios, std::string& error) {
    Engine::JsonResult doc = Engine::Json::Parse(text, 5);
    if (!doc.ok) {
        error = doc.error;
        return false;
    }
    const Json& v = doc.value;
    if (!v.is_object() || !v.contains("format") || v["format"] != kFormat) {
        error = "not a looks file";
        return false;
    }
    if (!v.contains("version") || !v["version"].is_number_integer() || v["version"].get<int64_t>() < 1) {
        error = "no format version";
        return false;
    }
    if (v["version"].get<int64_t>() > kFormatVersion) {
        error = "made by a newer version of the game (format " + std::to_string(v["version"].get<int64_t>()) + ")";
        return false;
    }
    if (!v.contains("girls") || !v["girls"].is_object()) {
        error = "no girls";
        return false;
    }
    for (const auto& [key, value] : v["girls"].items()) {
        int character = 0;
        if (!DecodeCharacter(key, character)) {
            error = "bad girl number \"" + key + "\"";
            return false;
        }
        if (!DecodeLook(value, looks[character], error)) return false;
    }
    DecodeStudios(v, studios);
    return true;
}

void LookStore::SaveNowIfChanged() {
    // Not dirty can still mean that a write is under way with the latest looks in it, hence the
    // wait in the other branch.
    if (IsDirty())
        Save();
    else
        FinishWriting();
}

bool LookStore::Save() {
    // An older background write must end first, or it could land after this one and put the
    // earlier looks back.
    FinishWriting();
    State& s = Loaded();
    if (!s.loaded) return false;
    // A failed write is not retried every frame; the next change writes all looks again.
    s.dirty = false;
    const std::string text = Encode(s.looks, s.studios);
    std::string error;
    if (!Engine::DataFiles::WriteAllBytes(kFileName, text.data(), text.size(), &error)) {
        Engine::Log::Error("Could not save the kept looks: " + error);
        return false;
    }
    return true;
}

void LookStore::SaveInBackground() {
    // Uses S() and not Loaded(), so the call made each frame neither resolves the path nor reads
    // the file.
    State& s = S();
    ReportFinishedWrite(s);
    if (!s.dirty || !s.loaded || s.writer) return;
    // A put during the write sets this again, and the first call after the writer is cleared sends
    // the newer looks.
    s.dirty = false;
    auto text = std::make_shared<std::string>(Encode(s.looks, s.studios));
    s.writer = std::make_unique<Engine::WorkerThread>();
    s.writer->Start([text] {
        std::string error;
        // Nothing is logged on the worker; the reason is thrown here and logged by
        // ReportFinishedWrite on the main thread.
        if (!Engine::DataFiles::WriteAllBytes(kFileName, text->data(), text->size(), &error))
            throw std::runtime_error(error);
    });
}

void LookStore::FinishWriting() {
    State& s = S();
    if (!s.writer) return;
    s.writer->Join();
    ReportFinishedWrite(s);
}

bool LookStore::IsDirty() { return S().dirty; }

void LookStore::Reload() {
    // Ends the running write before its State is replaced. Changes not yet handed to a write are
    // dropped with the rest.
    FinishWriting();
    S() = State{};
}

std::string LookStore::FilePath() { return Loaded().path; }

}  // namespace TuvoCore
