#include "engine/raster/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>
#include <set>

// g++ announces AddressSanitizer with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TUVO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUVO_LEAK_CHECKED 1
#endif
#endif
#if defined(TUVO_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/Log.h"

namespace Engine {
namespace {
struct Library {
    std::map<std::string, FontPtr> fonts;  // by requested family; a missing one maps to the default
    std::set<std::string> warned;
    bool fallbacksWired = false;
};

// Deliberately never destroyed: fonts must not close after the font engine shut down at exit.
Library& L() {
    static auto* lib = new Library;
    return *lib;
}

bool FamilyMatches(FcPattern* match, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) return true;
    return false;
}

// Debian's fontconfig 2.14 loses a few bytes while parsing its own configuration files; that
// one-time loss is kept out of the leak checker so real leaks stay visible.
bool InitFontconfig() {
#if defined(TUVO_LEAK_CHECKED)
    __lsan_disable();
#endif
    bool ok = FcInit();
#if defined(TUVO_LEAK_CHECKED)
    __lsan_enable();
#endif
    if (!ok) Log::Error("fontconfig could not start; texts will not show");
    return ok;
}

// The best face of `family` for a weight and slant; none when the family is not installed.
std::optional<Font::Face> MatchFace(const std::string& family, bool bold, bool italic) {
    static const bool ready = InitFontconfig();
    if (!ready) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<Font::Face> face;
    FcChar8* file = nullptr;
    if (FamilyMatches(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face = Font::Face{};
        face->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        face->synthBold = bold && weight < FC_WEIGHT_DEMIBOLD;
        face->synthItalic = italic && slant == FC_SLANT_ROMAN;
    }
    FcPatternDestroy(match);
    return face;
}

FontPtr Resolve(const std::string& family) {
    std::vector<Font::Face> faces;
    for (int style = 0; style < 4; ++style) {
        auto face = MatchFace(family, (style & 1) != 0, (style & 2) != 0);
        if (!face) return nullptr;
        faces.push_back(*face);
    }
    return std::make_shared<Font>(family, std::move(faces));
}

FontPtr Lookup(const std::string& family) {
    auto& lib = L();
    if (auto it = lib.fonts.find(family); it != lib.fonts.end()) return it->second;
    FontPtr font = Resolve(family);
    lib.fonts[family] = font;
    return font;
}

// Every font gets the fallback families, minus itself, once the first font is asked for.
void WireFallbacks(const FontPtr& font) {
    std::vector<FontPtr> chain;
    for (const auto& name : FontLibrary::FallbackFamilies()) {
        FontPtr fb = Lookup(name);
        if (fb && fb != font) chain.push_back(fb);
    }
    font->SetFallbacks(std::move(chain));
}

FontPtr Wired(const std::string& family) {
    auto& lib = L();
    bool known = lib.fonts.count(family) != 0;
    FontPtr font = Lookup(family);
    if (font && !known) WireFallbacks(font);
    if (!lib.fallbacksWired) {
        lib.fallbacksWired = true;
        for (const auto& name : FontLibrary::FallbackFamilies())
            if (FontPtr fb = Lookup(name); fb && fb != font) WireFallbacks(fb);
    }
    return font;
}
}  // namespace

const std::vector<std::string>& FontLibrary::FallbackFamilies() {
    static const std::vector<std::string> families{"Andika",           "Noto Sans",      "Noto Sans Hebrew",
                                                   "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans CJK JP",
                                                   "Noto Sans Symbols"};
    return families;
}

bool FontLibrary::IsInstalled(const std::string& family) { return Lookup(family) != nullptr; }

FontPtr FontLibrary::Default() {
    FontPtr font = Wired(kDefaultFamily);
    if (font) return font;
    // No Andika: any installed fallback family still draws text.
    for (const auto& name : FallbackFamilies())
        if (FontPtr fb = Wired(name)) return fb;
    static FontPtr none = std::make_shared<Font>("none", std::vector<Font::Face>{});
    return none;
}

FontPtr FontLibrary::Get(const std::string& family) {
    if (FontPtr font = Wired(family)) return font;
    if (L().warned.insert(family).second)
        Log::Warning("Font family \"" + family + "\" is not installed; using " + kDefaultFamily);
    return Default();
}

}  // namespace Engine
