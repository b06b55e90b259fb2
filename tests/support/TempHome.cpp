/*
 * Makes a uniquely named folder and points the home variables into it through SetEnv, which notes
 * what each variable held before. The destructor plays those notes back and then deletes the
 * folder. The environment belongs to the whole process, so code running elsewhere in it sees the
 * changes as well.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace TestSupport {

TempHome::TempHome() {
    const char* tmp = std::getenv("TMPDIR");
    // A relative or empty TMPDIR is passed over for /tmp, which keeps the root an absolute path.
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tuvo-home-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    root_ = buffer.data();
    SetEnv("HOME", root_);
    SetEnv("XDG_CONFIG_HOME", root_ + "/.config");
    SetEnv("XDG_DATA_HOME", root_ + "/.local/share");
    SetEnv("XDG_CACHE_HOME", root_ + "/.cache");
    SetEnv("XDG_DATA_DIRS", root_ + "/usr/share");
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // With an error code, remove_all reports a failed delete without throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempHome::SetEnv(const std::string& name, const std::optional<std::string>& value) {
    // Only the first change is noted: after A, B, C the destructor restores A, not B. A nullopt
    // note means the variable was unset and gets unset again.
    if (!saved_.count(name)) {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

void TempHome::WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A file that cannot be opened reads as an empty string.
std::string TempHome::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace TestSupport
