#include "engine/raster/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {
// Open faces are kept per size and style. Best fit and scale animations walk many sizes, and
// every language's fonts add their own, so each family keeps only the sizes used last: an
// open face costs 50 to 200 KB, and a long session would otherwise keep hundreds.
constexpr size_t kMaxOpenSizes = 12;
constexpr int kProbeSize = 16;
constexpr int kMaxSize = 1000;

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Font engine could not start: ") + TTF_GetError());
    return false;
}

bool IsSpacing(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }
}  // namespace

Font::Font(std::string family, std::vector<Face> faces) : family_(std::move(family)), faces_(std::move(faces)) {}

Font::~Font() {
    // Fonts outlive nothing but the font engine; closing after TTF_Quit would crash.
    if (!TTF_WasInit()) return;
    for (auto& [key, open] : open_) TTF_CloseFont(open.font);
}

void Font::CloseLeastRecentlyUsed() const {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest == open_.end()) return;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
}

TTF_Font* Font::Open(int size, FontStyle style) const {
    if (faces_.empty() || !EnsureTtf()) return nullptr;
    size = std::clamp(size, 1, kMaxSize);
    int s = static_cast<int>(style) & 3;
    auto key = std::make_pair(s, size);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    if (open_.size() >= kMaxOpenSizes) CloseLeastRecentlyUsed();
    const Face& face = faces_[std::min<size_t>(s, faces_.size() - 1)];
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    if (!f) {
        Log::Error("Font \"" + family_ + "\" could not be opened from " + face.file + ": " + TTF_GetError());
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if (face.synthBold) ttfStyle |= TTF_STYLE_BOLD;
    if (face.synthItalic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    // The game lays right-to-left text out itself; the shaper must keep the given order.
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    open_[key] = OpenFace{f, ++uses_};
    return f;
}

bool Font::HasGlyph(char32_t c) const {
    TTF_Font* f = Open(kProbeSize, FontStyle::Normal);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

const Font* Font::FontFor(char32_t c) const {
    if (HasGlyph(c)) return this;
    for (const auto& fb : fallbacks_)
        if (fb && fb->HasGlyph(c)) return fb.get();
    return nullptr;
}

std::optional<int> Font::GlyphAdvance(char32_t c, int size, FontStyle style) const {
    const Font* owner = FontFor(c);
    if (!owner) return std::nullopt;
    TTF_Font* f = owner->Open(size, style);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return std::nullopt;
    return advance;
}

int Font::LineHeight(int size, FontStyle style) const {
    TTF_Font* f = Open(size, style);
    return f ? TTF_FontLineSkip(f) : size;
}

int Font::MeasureAdvance(std::u32string_view line, int size, FontStyle style) const {
    int width = 0;
    for (char32_t c : line) width += GlyphAdvance(c, size, style).value_or(0);
    return width;
}

void Font::SplitRuns(std::u32string_view line, std::vector<Run>& runs) const {
    runs.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        const Font* owner = FontFor(line[i]);
        if (!owner) owner = this;  // drawn as the font's missing-glyph box
        // Spaces join the run they are in, so a fallback word does not split at every gap.
        if (!runs.empty() && (runs.back().font == owner || IsSpacing(line[i]))) {
            runs.back().end = i + 1;
            continue;
        }
        runs.push_back({owner, i, i + 1});
    }
}

Bitmap Font::RenderLine(std::u32string_view line, int size, FontStyle style) const {
    Bitmap out;
    TTF_Font* primary = Open(size, style);
    if (!primary || line.empty()) return out;
    std::vector<Run> runs;
    SplitRuns(line, runs);
    std::vector<SDL_Surface*> surfaces;
    std::vector<int> offsetsY;
    int width = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (const Run& r : runs) {
        TTF_Font* f = r.font->Open(size, style);
        std::string utf8 = Utf8::Encode(line.substr(r.begin, r.end - r.begin));
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, utf8.c_str(), white) : nullptr;
        SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!argb) continue;  // an empty run (zero width) renders nothing
        surfaces.push_back(argb);
        offsetsY.push_back(TTF_FontAscent(primary) - TTF_FontAscent(f));
        width += argb->w;
    }
    out.width = width;
    out.height = TTF_FontHeight(primary);
    out.channels = 4;
    if (width <= 0 || out.height <= 0) {
        for (auto* s : surfaces) SDL_FreeSurface(s);
        return Bitmap{};
    }
    out.pixels.assign(out.stride() * out.height, 0);
    int x0 = 0;
    for (size_t k = 0; k < surfaces.size(); ++k) {
        SDL_Surface* s = surfaces[k];
        for (int y = 0; y < s->h; ++y) {
            int ty = y + offsetsY[k];
            if (ty < 0 || ty >= out.height) continue;
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                uint8_t a = static_cast<uint8_t>(row[x] >> 24);
                uint8_t* p = out.at(x0 + x, ty);
                // The text is white: only coverage differs, and overlapping runs keep the larger.
                p[0] = p[1] = p[2] = 255;
                p[3] = std::max(p[3], a);
            }
        }
        x0 += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace Engine
