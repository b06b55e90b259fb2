#pragma once
#include <string>
#include <vector>

#include "engine/raster/Font.h"

namespace Engine {

// The fonts of the game by family name, found with fontconfig and kept for the whole run.
// Andika is the default (Latin, Cyrillic); the Noto families cover Hebrew, Arabic, Thai and
// CJK and serve every font as fallbacks for glyphs it lacks. Main thread only.
class FontLibrary {
public:
    static constexpr const char* kDefaultFamily = "Andika";

    // The family, or the default font (with a warning, once) when it is not installed.
    static FontPtr Get(const std::string& family);
    static FontPtr Default();
    // Whether fontconfig knows the family.
    static bool IsInstalled(const std::string& family);
    // The families asked in turn for a glyph a font does not have.
    static const std::vector<std::string>& FallbackFamilies();
};

}  // namespace Engine
