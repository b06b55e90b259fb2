#pragma once
#include <string>

namespace Engine {

// Where the game keeps its files, after the XDG base directory rules. Every call reads the
// environment afresh, so tests point HOME and XDG_* at temporary folders.
class AppPaths {
public:
    // Company and product name the per-game folders; both are needed before any folder exists.
    static void SetIdentity(const std::string& company, const std::string& product);
    static bool HasIdentity();
    static const std::string& Company();
    static const std::string& Product();

    // $XDG_CONFIG_HOME/<company>/<product> (default ~/.config); empty without an identity.
    static std::string ConfigDir();
    // $XDG_DATA_HOME/<company>/<product> (default ~/.local/share); empty without an identity.
    static std::string DataDir();
    // $XDG_CACHE_HOME/<company>/<product> (default ~/.cache); empty without an identity.
    static std::string CacheDir();
    // The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures.
    static std::string PicturesDir();

    static std::string HomeDir();
    // An absolute XDG variable, else HomeDir() + fallback (relative values are invalid).
    static std::string BaseDir(const char* variable, const char* homeFallback);
};

}  // namespace Engine
