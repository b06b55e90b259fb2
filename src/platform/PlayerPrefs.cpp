/*
 * Keeps typed key-value settings in memory and stores them as one JSON file with a section per
 * type. Getters and setters go through Loaded(), which reads the file on first use once the app
 * identity is set; before that, values live only in memory. Changes just raise a dirty flag, and
 * nothing reaches the disk until Save or SaveIfDirty runs. A file that can't be read or decoded is
 * moved aside as a whole, never loaded in part.
 */
#include "platform/PlayerPrefs.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <variant>

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// A key holds one value of one type, whichever was set last. loaded means that reading the file
// was attempted, not that it succeeded.
struct State {
    bool loaded = false;
    bool dirty = false;
    bool warnedNoIdentity = false;
    std::string path;
    Values values;
};

// Built on first use, so static initializers in other files can call in here too.
State& S() {
    static State state;
    return state;
}

// Section names in the file; the type of each value is the section it sits in.
constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kStrings = "string";

// Fills text only on success; otherwise error holds the reason that LoadFrom logs.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "read error";
        return false;
    }
    text = buffer.str();
    return true;
}

// Runs first on an empty map, so unlike the other two sections it needs no check for a key already
// taken.
bool AddInts(const nlohmann::ordered_json& section, Values& out, std::string& error) {
    for (const auto& [key, v] : section.items()) {
        // The unsigned case is tested as uint64_t, because a value such as 18446744073709551615
        // would turn into -1 as int64_t and pass the range check.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT32_MAX) ||
            (!v.is_number_unsigned() && (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX))) {
            error = "int \"" + key + "\" is not a 32-bit integer";
            return false;
        }
        out[key] = static_cast<int>(v.get<int64_t>());
    }
    return true;
}

bool AddFloats(const nlohmann::ordered_json& section, Values& out, std::string& error) {
    for (const auto& [key, v] : section.items()) {
        // Anything that isn't a number becomes NaN, so the one finiteness test below refuses it as
        // well.
        double d = v.is_number() ? v.get<double>() : std::nan("");
        // The range is checked while the value is still a double: 1e39 fits a double but not a
        // float, and must be refused before the cast.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            error = "float \"" + key + "\" is not a finite 32-bit number";
            return false;
        }
        // The map has one slot per key, so a key that is also an int would silently overwrite that
        // value.
        if (out.count(key)) {
            error = "key \"" + key + "\" appears with two types";
            return false;
        }
        out[key] = static_cast<float>(d);
    }
    return true;
}

bool AddStrings(const nlohmann::ordered_json& section, Values& out, std::string& error) {
    for (const auto& [key, v] : section.items()) {
        if (!v.is_string()) {
            error = "string \"" + key + "\" is not a string";
            return false;
        }
        if (out.count(key)) {
            error = "key \"" + key + "\" appears with two types";
            return false;
        }
        out[key] = v.get<std::string>();
    }
    return true;
}

// All or nothing: one bad entry fails the whole document. out may be partly filled by then, so the
// caller must drop it on false.
bool Decode(const std::string& text, Values& out, std::string& error) {
    // A valid file nests two levels deep, the document and its sections; the limit stops deeper
    // input early.
    JsonResult doc = Json::Parse(text, 4);
    if (!doc.ok) {
        error = doc.error;
        return false;
    }
    if (!doc.value.is_object()) {
        error = "the document is not an object";
        return false;
    }
    // Unknown sections are refused rather than skipped, since the next Save would write the file
    // without them.
    for (const auto& [name, section] : doc.value.items()) {
        if (name != kInts && name != kFloats && name != kStrings) {
            error = "unknown section \"" + name + "\"";
            return false;
        }
        if (!section.is_object()) {
            error = "section \"" + name + "\" is not an object";
            return false;
        }
    }
    // A missing section counts as empty, so a file holding only "int" still loads.
    auto section = [&](const char* name) {
        return doc.value.contains(name) ? doc.value[name] : nlohmann::ordered_json::object();
    };
    return AddInts(section(kInts), out, error) && AddFloats(section(kFloats), out, error) &&
           AddStrings(section(kStrings), out, error);
}

// Writes all three sections, even empty ones, with the keys sorted because the map is.
std::string Encode(const Values& values) {
    nlohmann::ordered_json doc = {{kInts, nlohmann::ordered_json::object()},
                                  {kFloats, nlohmann::ordered_json::object()},
                                  {kStrings, nlohmann::ordered_json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) doc[kInts][key] = *i;
        else if (const float* f = std::get_if<float>(&value)) doc[kFloats][key] = static_cast<double>(*f);
        else doc[kStrings][key] = std::get<std::string>(value);
    }
    return Json::Dump(doc, 1) + "\n";
}

void LoadFrom(const std::string& path) {
    State& s = S();
    AtomicFile::RemoveStaleTemporaries(path);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and goes
    // through the damaged-file path below. No file at all is the normal first start and logs
    // nothing.
    if (!fs::exists(fs::symlink_status(path, ec))) return;
    std::string text;
    std::string error;
    // Decoded into a local map first, so a failure halfway leaves the state untouched.
    Values values;
    if (ReadFile(path, text, error) && Decode(text, values, error)) {
        s.values = std::move(values);
        return;
    }
    // Moving the file away keeps its content from being overwritten by the next Save.
    std::string aside = AtomicFile::MoveAside(path);
    Log::Error("Stored preferences " + path + " are damaged (" + error + "); " +
               (aside.empty() ? std::string("could not move the file aside") : "moved to " + aside) +
               ", starting with empty preferences");
}

// Entry point to the state for reads and writes. Without an identity there is no path yet, so
// loaded stays false and each later call checks again.
State& Loaded() {
    State& s = S();
    if (s.loaded) return s;
    if (!AppPaths::HasIdentity()) {
        if (!s.warnedNoIdentity) Log::Warning("PlayerPrefs used before AppPaths::SetIdentity; values stay in memory");
        s.warnedNoIdentity = true;
        return s;
    }
    // Set before reading, so a damaged file is handled once and not on every access.
    s.loaded = true;
    s.path = AppPaths::ConfigDir() + "/" + PlayerPrefs::kFileName;
    LoadFrom(s.path);
    return s;
}

void Put(const std::string& key, Value value) {
    State& s = Loaded();
    auto it = s.values.find(key);
    // The comparison covers type and value: setting int 1 over int 1 changes nothing, while float
    // 1 over int 1 replaces the entry and marks it dirty.
    if (it != s.values.end() && it->second == value) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

// A key stored under another type reads as the fallback; nothing is converted, so GetFloat on an
// int key returns the default.
template <typename T>
T Read(const std::string& key, const T& fallback) {
    const State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity. The library would write null, which AddFloats refuses, and the
    // next load would then reject the whole file.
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

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

// Removing an unknown key leaves the dirty flag alone, so it causes no write.
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    State& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    State& s = Loaded();
    // Without an identity there is nowhere to write; the dirty flag stays set, so a later save can
    // still store the values.
    if (!s.loaded) return false;
    // A failed write is not retried every frame; the next change writes the whole set again.
    s.dirty = false;
    std::error_code ec;
    // The error code is not looked at here: if the folder is missing, the write below fails and
    // reports it.
    fs::create_directories(fs::path(s.path).parent_path(), ec);
    const std::string text = Encode(s.values);
    std::string error;
    if (!AtomicFile::Write(s.path, text.data(), text.size(), &error)) {
        Log::Error("Could not save the stored preferences: " + error);
        return false;
    }
    return true;
}

// Reads the flag without loading, so calling it often costs nothing while nothing has changed. A
// clean state counts as success.
bool PlayerPrefs::SaveIfDirty() { return S().dirty ? Save() : true; }

bool PlayerPrefs::IsDirty() { return S().dirty; }

// Throws away unsaved changes along with the rest of the state, then reads the file again at once
// if the identity is known, or on a later access if not.
void PlayerPrefs::Reload() {
    S() = State{};
    if (AppPaths::HasIdentity()) Loaded();
}

// Empty until an identity is set.
std::string PlayerPrefs::FilePath() { return Loaded().path; }

}  // namespace Engine
