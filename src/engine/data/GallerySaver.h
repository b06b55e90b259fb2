#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"

namespace Engine {

struct GallerySaveResult {
    bool ok = false;
    std::string path;  // where the picture went
    std::string error;
};

// Saves pictures into the user's pictures folder, one sub-folder per album. Album and file
// names are cleaned so the picture always lands in PicturesDir()/album/, whatever they hold.
class GallerySaver {
public:
    static GallerySaveResult SaveImage(const Bitmap& bitmap, const std::string& album, const std::string& fileName);
    static GallerySaveResult SavePng(const std::vector<uint8_t>& png, const std::string& album,
                                     const std::string& fileName);

    // One safe path element: no separators or control characters, no leading dots.
    static std::string CleanAlbumName(const std::string& album);
    // As above, ending in ".png".
    static std::string CleanFileName(const std::string& fileName);
};

}  // namespace Engine
