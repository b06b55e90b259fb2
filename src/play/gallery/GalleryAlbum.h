#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TuvoCore {

// One picture this game saved: the file and the moment in its name (100-nanosecond ticks).
struct GalleryPicture {
    std::string path;
    std::string fileName;
    int64_t ticks = 0;
};

// The game's own album in the pictures folder. Its pictures are named by the moment they
// were taken ("<ticks>.png"); anything else in the folder is not ours and is left alone.
class GalleryAlbum {
public:
    // A file larger than this is no picture of this game: the screen is at most a few MB.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t(48) << 20;

    // The album folder; empty without a pictures folder or an identity.
    static std::string Folder();
    // The game's pictures, newest first. Files of other names, and files too large, are
    // skipped with a warning.
    static std::vector<GalleryPicture> List();
    // "<digits>.png": a picture of this game; `ticks` gets the number.
    static bool IsGamePictureName(const std::string& fileName, int64_t& ticks);
    // Clears what saves cut off by a kill left in the album ("<ticks>.png.tmp-<pid>-<n>" of an
    // ended process); other files of the folder are not the game's and stay.
    static void RemoveStaleTemporaries();
    // Removes the picture's file; false (logged) when it could not be removed. Only a game
    // picture inside the album folder is ever removed.
    static bool Delete(const GalleryPicture& picture);
};

}  // namespace TuvoCore
