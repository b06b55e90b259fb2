/*
 * Works out per-game and user folders as strings, without creating any. A game folder is an XDG
 * base folder followed by the two names given to SetIdentity, each cleaned by FolderName, so
 * SetIdentity has to run before ConfigDir, DataDir or CacheDir can give a path. HomeDir supplies
 * the base when a variable is unset or relative, and PicturesDir also reads the user's
 * user-dirs.dirs file.
 */
#include "engine/os/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

std::string gCompany;
std::string gProduct;

// A folder name must stay one path element.
std::string FolderName(const std::string& name) {
    std::string out;
    for (char c : name) out.push_back(c == '/' || c == '\0' ? '_' : c);
    // These two names are made of allowed characters but would point at the folder itself or its
    // parent.
    if (out == "." || out == "..") out = "_";
    return out;
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string GameDir(const std::string& base) {
    if (!AppPaths::HasIdentity()) return std::string();
    return base + "/" + FolderName(gCompany) + "/" + FolderName(gProduct);
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// The value of XDG_PICTURES_DIR: "$HOME/..." or an absolute path; anything else is ignored.
std::string PicturesFromUserDirs(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::string found;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = Unquote(line.substr(start + key.size()));
        // substr(5) cuts off "$HOME": "$HOME/Pics" leaves "/Pics" to follow the home folder, and
        // "$HOME" alone leaves nothing. A later valid line replaces an earlier one.
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0)
            found = AppPaths::HomeDir() + value.substr(5);
        else if (!value.empty() && value.front() == '/')
            found = value;
    }
    return StripTrailingSlashes(found);
}

}  // namespace

void AppPaths::SetIdentity(const std::string& company, const std::string& product) {
    gCompany = company;
    gProduct = product;
}

bool AppPaths::HasIdentity() { return !gCompany.empty() && !gProduct.empty(); }
const std::string& AppPaths::Company() { return gCompany; }
const std::string& AppPaths::Product() { return gProduct; }

std::string AppPaths::HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return StripTrailingSlashes(home);
    struct passwd entry {};
    struct passwd* result = nullptr;
    // Holds the strings that the entry points to, so it must live until pw_dir is copied.
    std::vector<char> buffer(16384);
    // A zero return with a null result means that the user has no entry.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return StripTrailingSlashes(result->pw_dir);
    return "/tmp";
}

// The fallback is appended as it is, so it must start with a slash.
std::string AppPaths::BaseDir(const char* variable, const char* homeFallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return StripTrailingSlashes(value);
    return HomeDir() + homeFallback;
}

std::string AppPaths::ConfigDir() { return GameDir(BaseDir("XDG_CONFIG_HOME", "/.config")); }
std::string AppPaths::DataDir() { return GameDir(BaseDir("XDG_DATA_HOME", "/.local/share")); }
std::string AppPaths::CacheDir() { return GameDir(BaseDir("XDG_CACHE_HOME", "/.cache")); }

std::string AppPaths::PicturesDir() {
    std::string fromFile = PicturesFromUserDirs(BaseDir("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    return fromFile.empty() ? HomeDir() + "/Pictures" : fromFile;
}

}  // namespace Engine
