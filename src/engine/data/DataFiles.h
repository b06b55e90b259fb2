#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Files in the game's persistent data folder (AppPaths::DataDir()). Names are plain file
// names inside that folder; a name that could reach anywhere else is refused with a log line.
// Failures come back as false / nullopt with the reason in `error`.
class DataFiles {
public:
    static constexpr size_t kMaxReadBytes = size_t(256) << 20;

    static bool IsValidName(const std::string& name, std::string* reason = nullptr);
    // Full path of a valid name; empty for an invalid one or without an identity.
    static std::string PathFor(const std::string& name);

    static bool Exists(const std::string& name);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& name, std::string* error = nullptr);
    // Replaces the file atomically, creating the data folder when needed.
    static bool WriteAllBytes(const std::string& name, const void* data, size_t size, std::string* error = nullptr);
    static bool WriteAllBytes(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Removes half-written files that a killed process left in the data folder.
    static void RemoveStaleTemporaries();
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& name, std::string* error = nullptr);
};

}  // namespace Engine
