#pragma once
#include <cstddef>
#include <string>

namespace Engine {

// Stored preferences: ints, floats and strings by key, kept in one JSON file in the game's
// config folder (AppPaths::ConfigDir()). Loaded on first use once the identity is set. Every
// write replaces the file atomically, so a crash leaves the old or the new set, never a mix.
// Main thread only.
//
// The file is at most kMaxFileBytes: a larger one counts as damaged (moved aside, fresh start),
// and a value that would make the set larger, or a string longer than
// PrefsCodec::kMaxStringBytes, is refused with a log line while the old value stays.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // NaN and infinite values are refused (logged); the old value stays.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file now. False (and logged) when it could not be written.
    static bool Save();
    // Called at the end of every frame: writes only when something changed since the last write.
    static bool SaveIfDirty();
    static bool IsDirty();

    // Forgets what is in memory and reads the file again (tests, and after the identity changes).
    static void Reload();
    // The file in use; empty while no identity is set.
    static std::string FilePath();
};

}  // namespace Engine
