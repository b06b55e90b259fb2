/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. Accessors go through
 * Loaded, which reads the file on first use once an identity exists; setters end in Put, which
 * checks the size limits, updates the running byte count and marks the set dirty. Save encodes the
 * whole set and hands it to AtomicFile, while SaveIfDirty does so only after a change. All of this
 * shares a single State, whose byte count has to change together with its values.
 */
#include "engine/data/PlayerPrefs.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <variant>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/DataStates.h"
#include "engine/data/Json.h"
#include "engine/data/PrefsCodec.h"
#include "engine/os/AppPaths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Value = PrefsCodec::Value;
using Values = PrefsCodec::Values;
// Room for the section braces the per-entry count leaves out.
constexpr size_t kSectionMargin = 64;

struct State {
    // Means that a load was attempted, not that a file was found: it is also true after a missing
    // or damaged file.
    bool loaded = false;
    bool dirty = false;
    bool warnedNoIdentity = false;
    std::string path;
    Values values;
    size_t bytes = PrefsCodec::EmptyBytes();  // the encoded size of `values`, kept below the file limit
};

StateSlot<State> slot{"PlayerPrefs"};

State& S() { return slot.Get(); }

// A file beyond the limit is not one the game wrote: it counts as damaged rather than being
// held in memory and rewritten whole on every save.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // The one extra byte reveals an oversized file without reading it all: 1048576 bytes pass,
    // while a longer file fills all 1048577 and is refused.
    text.resize(PlayerPrefs::kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets eof and fail but not bad, so a file shorter than the buffer is
    // no error here.
    if (in.bad()) {
        error = "read error";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > PlayerPrefs::kMaxFileBytes) {
        error = "larger than " + std::to_string(PlayerPrefs::kMaxFileBytes >> 20) + " MB";
        return false;
    }
    return true;
}

// Full count after a load. Put and DeleteKey then adjust it entry by entry, so they must measure
// with the same EntryBytes.
size_t CountBytes(const Values& values) {
    size_t bytes = PrefsCodec::EmptyBytes();
    for (const auto& [key, value] : values) bytes += PrefsCodec::EntryBytes(key, value);
    return bytes;
}

void LoadFrom(const std::string& path) {
    State& s = S();
    AtomicFile::RemoveStaleTemporaries(path);
    std::error_code ec;
    // Looks at the link itself, so a dangling symlink is not taken for a missing file but goes on
    // to the damaged path. A missing file is a normal first start and logs nothing.
    if (!fs::exists(fs::symlink_status(path, ec))) return;
    std::string text;
    std::string error;
    // Decoded into a local, so a failure halfway leaves the state's own values as they were.
    // Success does not set dirty: a file with dropped strings stays as it is on disk until the
    // next change is saved.
    Values values;
    std::string dropped;
    if (ReadFile(path, text, error) && PrefsCodec::Decode(text, values, error, &dropped)) {
        if (!dropped.empty())
            Log::Warning("Stored preferences " + path + ": left out the over-long strings " + dropped);
        s.values = std::move(values);
        s.bytes = CountBytes(s.values);
        return;
    }
    std::string aside = AtomicFile::MoveAside(path);
    Log::Error("Stored preferences " + path + " are damaged (" + error + "); " +
               (aside.empty() ? std::string("could not move the file aside") : "moved to " + aside) +
               ", starting with empty preferences");
}

State& Loaded() {
    State& s = S();
    if (s.loaded) return s;
    // Without an identity the same State serves from memory and loaded stays false, so each later
    // access checks again. A file decoded once the identity is set replaces the values held until
    // then; if there is no file, they stay.
    if (!AppPaths::HasIdentity()) {
        if (!s.warnedNoIdentity) Log::Warning("PlayerPrefs used before AppPaths::SetIdentity; values stay in memory");
        s.warnedNoIdentity = true;
        return s;
    }
    // Set before reading, so a damaged file is handled once and not again on every access.
    s.loaded = true;
    s.path = AppPaths::ConfigDir() + "/" + PlayerPrefs::kFileName;
    LoadFrom(s.path);
    return s;
}

// A value that would take the file over its limit is refused, so a save never writes a file
// the next start would have to throw away.
bool Fits(const State& s, const std::string& key, const Value& value, size_t oldBytes) {
    // Null for ints and floats, which skip the string limit and face only the total.
    const std::string* text = std::get_if<std::string>(&value);
    if (text && text->size() > PrefsCodec::kMaxStringBytes) {
        Log::Error("PlayerPrefs.SetString(\"" + key + "\") refused " + std::to_string(text->size()) +
                   " bytes (at most " + std::to_string(PrefsCodec::kMaxStringBytes) + "); the old value stays");
        return false;
    }
    // The old entry is already inside s.bytes, so it comes off first: in a set of 1000 bytes,
    // replacing a 40-byte entry with one of 55 gives 1015. With the margin, the largest total
    // accepted is 1048512.
    const size_t bytes = s.bytes - oldBytes + PrefsCodec::EntryBytes(key, value);
    if (bytes + kSectionMargin > PlayerPrefs::kMaxFileBytes) {
        Log::Error("PlayerPrefs: \"" + key + "\" would take the stored preferences over " +
                   std::to_string(PlayerPrefs::kMaxFileBytes >> 20) + " MB; the old value stays");
        return false;
    }
    return true;
}

void Put(const std::string& key, Value value) {
    State& s = Loaded();
    auto it = s.values.find(key);
    // An equal value leaves dirty alone and so causes no disk write. Variants compare the type
    // too, so int 1 over float 1.0 counts as a change.
    if (it != s.values.end() && it->second == value) return;
    const size_t oldBytes = it != s.values.end() ? PrefsCodec::EntryBytes(key, it->second) : 0;
    if (!Fits(s, key, value, oldBytes)) return;
    // Measured before the move below, which may empty the value.
    s.bytes = s.bytes - oldBytes + PrefsCodec::EntryBytes(key, value);
    s.values[key] = std::move(value);
    s.dirty = true;
}

template <typename T>
T Read(const std::string& key, const T& fallback) {
    const State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    // Types are not converted: a key stored as int 3 gives GetFloat its default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

std::unique_ptr<OwnedState> DataStates::NewPlayerPrefs() { return slot.Fill(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity. NaN also differs from itself, so Put would see a
    // change on every call.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs.SetFloat(\"" + key + "\") refused a value that is not finite; the old value stays");
        return;
    }
    Put(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

// True whatever the stored type, even where a getter of another type would return its default.
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    // Must come before the erase, which invalidates the iterator.
    s.bytes -= PrefsCodec::EntryBytes(key, it->second);
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    State& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.bytes = PrefsCodec::EmptyBytes();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    State& s = Loaded();
    // Returns before dirty is cleared, so changes made without an identity stay pending.
    if (!s.loaded) return false;
    // A failed write is not retried every frame; the next change writes the whole set again.
    s.dirty = false;
    std::error_code ec;
    // The error is ignored here: if the folder is still missing, the write below fails and reports
    // it.
    fs::create_directories(fs::path(s.path).parent_path(), ec);
    const std::string text = PrefsCodec::Encode(s.values);
    std::string error;
    if (!AtomicFile::Write(s.path, text.data(), text.size(), &error)) {
        Log::Error("Could not save the stored preferences: " + error);
        return false;
    }
    return true;
}

// Uses S() rather than Loaded(), so a frame without changes does not trigger the first load.
bool PlayerPrefs::SaveIfDirty() { return S().dirty ? Save() : true; }

bool PlayerPrefs::IsDirty() { return S().dirty; }

void PlayerPrefs::Reload() {
    // Unsaved changes are dropped, not written. Without an identity the load waits for the next
    // access.
    S() = State{};
    if (AppPaths::HasIdentity()) Loaded();
}

std::string PlayerPrefs::FilePath() { return Loaded().path; }

}  // namespace Engine
