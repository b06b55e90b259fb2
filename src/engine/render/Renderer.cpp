#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/raster/LayerCache.h"
#include "engine/raster/OcclusionGrid.h"
#include "engine/raster/SoftwareStretch.h"
#include "engine/raster/Texture.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {
namespace {
struct RendererState {
    SDL_Renderer* renderer = nullptr;
    bool toWindow = false;
    bool presentedSinceDraw = false;
    bool skipsUnchanged = false;
    bool invalid = true;
    bool skipped = false;
    FrameFingerprint shown, next;  // the last drawn frame's, and this frame's
    size_t stable = 0;             // items at the back that are as in the last frame
    LayerCache layers;
    OcclusionGrid hidden;          // what the opaque items of the range being drawn hide
    int item = 0;                  // index of the item being drawn
    bool likeAccelerated = false;  // tests: the accelerated ways on the software renderer
    int64_t frames = 0;
    int drawCalls = 0;
    int unblended = 0;
    int64_t cleared = 0;
    int width = 0, height = 0;
    bool clipOn = false;
    SDL_Rect clip{0, 0, 0, 0};  // the renderer's clip: the mask's, cut to the damage
    bool maskOn = false;
    SDL_Rect mask{0, 0, 0, 0};  // the clip of the item's masks alone
    bool keepsPixels = false;
    bool limited = false;         // this frame draws only `damage`
    SDL_Rect damage{0, 0, 0, 0};  // what the last frame drew
    FrameDamage frameDamage;
    std::vector<FrameDamage::Bounds> bounds;  // of this frame's items, while it is drawn
    std::vector<UiDrawItem> items;            // reused every frame
    std::vector<SDL_Vertex> vertices;         // reused for fills and plain rectangles
    std::vector<int> indices;
};
RendererState gState;

constexpr float kRadToDeg = 180.f / Mathf::kPi;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
SDL_FPoint ToScreen(Vector2 world) { return {world.x, static_cast<float>(gState.height) - world.y}; }

// Whether the renderer pays for every pixel it shades and blends (a GPU or llvmpipe), so that
// drawing by tiles, drawing opaque pixels without blending and leaving out hidden ones pay off.
// The software renderer draws every layer as it always has: its pictures stay exactly the same.
bool Accelerated() { return gState.likeAccelerated || !SoftwareStretch::IsSoftware(gState.renderer); }

// Where a quad of `local` under `m` lands on the screen: SDL's destination rectangle and the
// turn and mirror about its centre. False when it is too thin to see or off the screen.
struct Placement {
    SDL_FRect dst{};
    float angle = 0;
    bool mirrored = false;
    bool plain() const { return !mirrored && std::fabs(angle) < 0.01f; }
};
bool Place(const Affine2& m, const Rect& local, Placement& out) {
    Vector2 p0 = m.Apply(local.min());
    Vector2 u = m.ApplyVector({local.width, 0});
    Vector2 v = m.ApplyVector({0, local.height});
    float w = u.Length(), h = v.Length();
    if (w < 0.01f || h < 0.01f) return false;
    SDL_FPoint c = ToScreen(p0 + (u + v) * 0.5f);
    float reach = (w + h) * 0.5f;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > gState.width || c.y - reach > gState.height) return false;
    out.dst = {c.x - w / 2, c.y - h / 2, w, h};
    // A negative determinant is a mirror; SDL mirrors before it rotates about the centre.
    out.mirrored = u.x * v.y - u.y * v.x < 0;
    out.angle = std::remainder(-(std::atan2(v.y, v.x) * kRadToDeg - 90.f), 360.f);
    return true;
}

SDL_Rect SourceRect(const Rect& source) {
    return {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
            std::max(1, static_cast<int>(std::lround(source.width))),
            std::max(1, static_cast<int>(std::lround(source.height)))};
}

// The screen rectangle of a mask's world clip, whole pixels outwards.
SDL_Rect ScreenClip(const Rect& worldClip) {
    int x0 = static_cast<int>(std::floor(worldClip.x));
    int x1 = static_cast<int>(std::ceil(worldClip.x + worldClip.width));
    int top = static_cast<int>(std::floor(gState.height - (worldClip.y + worldClip.height)));
    int bottom = static_cast<int>(std::ceil(gState.height - worldClip.y));
    return {x0, top, x1 - x0, bottom - top};
}

// Where texels [a.x0, a.x1) x [a.y0, a.y1) of `src` drawn to `dst` land on the screen.
SDL_FRect TexelArea(const AlphaCoverage::Area& a, const SDL_Rect& src, const SDL_FRect& dst) {
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    return {dst.x + static_cast<float>(a.x0 - src.x) * sx, dst.y + static_cast<float>(a.y0 - src.y) * sy,
            static_cast<float>(a.width()) * sx, static_cast<float>(a.height()) * sy};
}

// The pixels a screen area may touch, a pixel out on every side.
SDL_Rect Outside(const SDL_FRect& r) {
    const int left = static_cast<int>(std::floor(r.x)) - 1, top = static_cast<int>(std::floor(r.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(r.x + r.w)) + 1 - left,
            static_cast<int>(std::ceil(r.y + r.h)) + 1 - top};
}

// The screen pixels a quad may touch, a pixel out on every side.
SDL_Rect OuterPixels(const Affine2& m, const Rect& local) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p : {local.min(), Vector2{local.x + local.width, local.y}, local.max(),
                      Vector2{local.x, local.y + local.height}}) {
        const SDL_FPoint s = ToScreen(m.Apply(p));
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return Outside({x0, y0, x1 - x0, y1 - y0});
}

// The screen pixels a drawn quad may touch. SDL turns a copy into a picture a couple of pixels
// larger than the turned rectangle and places it by whole pixels: turned quads get a margin.
constexpr int kTurnedMargin = 3;
SDL_Rect QuadPixels(const Affine2& m, const Rect& local) {
    SDL_Rect r = OuterPixels(m, local);
    Placement at;
    if (Place(m, local, at) && !at.plain())
        r = {r.x - kTurnedMargin, r.y - kTurnedMargin, r.w + 2 * kTurnedMargin, r.h + 2 * kTurnedMargin};
    return r;
}

// The texels of `src` that are not clear, as one rectangle (empty: all clear); remembered per
// texture and rectangle, as pictures never change.
AlphaCoverage::Area UsedTexels(const Texture& texture, const SDL_Rect& src) {
    struct Key {
        uint64_t texture;
        int x, y, w, h;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            uint64_t h = k.texture;
            for (int v : {k.x, k.y, k.w, k.h}) h = h * 1000003u + static_cast<uint32_t>(v);
            return std::hash<uint64_t>{}(h);
        }
    };
    static std::unordered_map<Key, AlphaCoverage::Area, Hash> used;
    const Key key{texture.id(), src.x, src.y, src.w, src.h};
    if (auto it = used.find(key); it != used.end()) return it->second;
    if (used.size() > 4096) used.clear();
    static std::vector<AlphaCoverage::Area> areas;
    texture.coverage().Cover({src.x, src.y, src.x + src.w, src.y + src.h}, areas);
    AlphaCoverage::Area box{0, 0, 0, 0};
    for (const AlphaCoverage::Area& a : areas) {
        if (a.width() <= 0 || a.height() <= 0) continue;
        if (box.width() <= 0)
            box = a;
        else
            box = {std::min(box.x0, a.x0), std::min(box.y0, a.y0), std::max(box.x1, a.x1), std::max(box.y1, a.y1)};
    }
    return used[key] = box;
}

// How far past the proportional place of its texels a scaled copy may land: its corner and its
// size each truncated to whole pixels, and half a step of SDL's sampling.
constexpr int kStepMargin = 3;

// The pixels of `image` this frame draws: all it may touch, or of that only what lies in the
// damage while only the damage is drawn.
SDL_Rect DrawnPart(const Image& image) {
    SDL_Rect r = OuterPixels(image.transform()->LocalToWorld(), image.DrawRect());
    if (gState.limited && !SDL_IntersectRect(&r, &gState.damage, &r)) return {0, 0, 0, 0};
    return r;
}

// On a renderer that draws by triangles, a big copy of a mostly clear picture draws as the
// quads of its tiles that hold something: llvmpipe's cost is the pixels it shades, and a
// magnified layer's clear margins are most of them. False: draw the whole rectangle instead.
constexpr float kCoverFromPixels = 256.f * 256.f;
constexpr float kHidesFromPixels = 256.f * 256.f;
constexpr long long kCoverBelowPercent = 85;

// The quads of one copy drawn by tiles: those that blend and those that are opaque.
struct TileQuads {
    std::vector<SDL_Vertex> vertices[2];
    std::vector<int> indices[2];
    void Clear() {
        for (int k = 0; k < 2; ++k) vertices[k].clear(), indices[k].clear();
    }
};

// Adds texels `a` of `src` drawn to `dst` as one quad, with the whole quad's mapping at its
// edges. Texels that lie within rounding of a pixel centre may come out as their neighbour, as
// they do when the sprite moves by a hair.
void AddQuad(TileQuads& quads, bool opaque, const AlphaCoverage::Area& a, const SDL_Rect& src, const SDL_FRect& dst,
             float tw, float th, SDL_Color colour) {
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    const float x0 = dst.x + static_cast<float>(a.x0 - src.x) * sx, x1 = dst.x + static_cast<float>(a.x1 - src.x) * sx;
    const float y0 = dst.y + static_cast<float>(a.y0 - src.y) * sy, y1 = dst.y + static_cast<float>(a.y1 - src.y) * sy;
    const float u0 = static_cast<float>(a.x0) / tw, u1 = static_cast<float>(a.x1) / tw;
    const float v0 = static_cast<float>(a.y0) / th, v1 = static_cast<float>(a.y1) / th;
    auto& v = quads.vertices[opaque];
    const int first = static_cast<int>(v.size());
    v.push_back({{x0, y0}, colour, {u0, v0}});
    v.push_back({{x1, y0}, colour, {u1, v0}});
    v.push_back({{x0, y1}, colour, {u0, v1}});
    v.push_back({{x1, y1}, colour, {u1, v1}});
    quads.indices[opaque].insert(quads.indices[opaque].end(),
                                 {first, first + 1, first + 2, first + 1, first + 2, first + 3});
}

// Adds `area` of `src` drawn to `dst` as one quad; with the opaque ones when its texels are all
// opaque and it is drawn at full opacity (`opaqueTint`).
void AddArea(TileQuads& quads, const Texture& pixels, const AlphaCoverage::Area& area, const SDL_Rect& src,
             const SDL_FRect& dst, bool opaqueTint, SDL_Color colour) {
    AddQuad(quads, opaqueTint && pixels.coverage().Opaque(area), area, src, dst, static_cast<float>(pixels.width()),
            static_cast<float>(pixels.height()), colour);
}

// Sets how `texture` mixes with what is under it; counts the draws made without blending.
void SetBlend(SDL_Texture* texture, bool opaque) {
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    gState.unblended += opaque;
}

// On an accelerated renderer, a big copy of a mostly clear picture draws as the quads of its
// tiles that hold something, opaque ones without blending: llvmpipe's cost is the pixels it
// shades, and a magnified layer's clear margins are most of them. False: draw the whole
// rectangle instead.
bool DrawCovered(const Texture& pixels, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst,
                 SDL_Color colour) {
    if (dst.w * dst.h < kCoverFromPixels || pixels.bitmap().channels != 4 || !Accelerated()) return false;
    const SDL_Rect whole{0, 0, pixels.width(), pixels.height()};
    SDL_Rect src{};
    if (!SDL_IntersectRect(&source, &whole, &src)) return true;
    static std::vector<AlphaCoverage::Area> areas;
    const long long covered = pixels.coverage().Cover({src.x, src.y, src.x + src.w, src.y + src.h}, areas);
    if (covered * 100 >= static_cast<long long>(src.w) * src.h * kCoverBelowPercent) return false;
    static TileQuads quads;
    quads.Clear();
    for (const AlphaCoverage::Area& a : areas) AddArea(quads, pixels, a, src, dst, colour.a == 255, colour);
    for (int opaque = 0; opaque < 2; ++opaque) {
        if (quads.vertices[opaque].empty()) continue;
        SetBlend(texture, opaque == 1);
        SoftwareStretch::DrawQueued();
        SDL_RenderGeometry(gState.renderer, texture, quads.vertices[opaque].data(),
                           static_cast<int>(quads.vertices[opaque].size()), quads.indices[opaque].data(),
                           static_cast<int>(quads.indices[opaque].size()));
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

// A grey copy of a texture for materials that desaturate, made once per texture.
TexturePtr GreyVersion(const TexturePtr& source) {
    static std::unordered_map<const Texture*, std::pair<std::weak_ptr<Texture>, TexturePtr>> cache;
    auto it = cache.find(source.get());
    if (it != cache.end() && it->second.first.lock() == source) return it->second.second;
    // Copies of textures that are gone would otherwise pile up as art is dropped and reloaded.
    std::erase_if(cache, [](const auto& entry) { return entry.second.first.expired(); });
    if (cache.size() > 256) cache.clear();
    Bitmap grey = source->bitmap();
    for (size_t i = 0; i + 3 < grey.pixels.size(); i += 4) {
        auto l = static_cast<uint8_t>((grey.pixels[i] * 77 + grey.pixels[i + 1] * 150 + grey.pixels[i + 2] * 29) >> 8);
        grey.pixels[i] = grey.pixels[i + 1] = grey.pixels[i + 2] = l;
    }
    TexturePtr t = Texture::FromBitmap(std::move(grey));
    cache[source.get()] = {source, t};
    return t;
}

// The ray from `c` at `angle` (radians, counter-clockwise) to where it leaves `r`.
Vector2 RayToEdge(Vector2 c, float angle, const Rect& r) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float tx = dx > 1e-6f ? (r.x + r.width - c.x) / dx : dx < -1e-6f ? (r.x - c.x) / dx : 1e30f;
    float ty = dy > 1e-6f ? (r.y + r.height - c.y) / dy : dy < -1e-6f ? (r.y - c.y) / dy : 1e30f;
    float t = std::max(0.f, std::min(tx, ty));
    return {c.x + dx * t, c.y + dy * t};
}

// Centre and angular range (degrees, counter-clockwise) that a radial fill sweeps.
void RadialFrame(const Image& image, const Rect& r, Vector2& centre, float& start, float& span) {
    int o = image.fillOrigin & 3;
    switch (image.fillMethod) {
        case Image::FillMethod::Radial90: {
            const Vector2 corners[] = {
                {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
            const float starts[] = {0, 270, 180, 90};
            centre = corners[o], start = starts[o], span = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            const Vector2 mids[] = {{r.x + r.width / 2, r.y},
                                    {r.x, r.y + r.height / 2},
                                    {r.x + r.width / 2, r.y + r.height},
                                    {r.x + r.width, r.y + r.height / 2}};
            const float starts[] = {0, 270, 180, 90};
            centre = mids[o], start = starts[o], span = 180;
            break;
        }
        default: {
            const float starts[] = {270, 0, 90, 180};
            centre = r.center(), start = starts[o], span = 360;
            break;
        }
    }
}
}  // namespace

Color Renderer::clearColor = Color::Black();

void Renderer::Attach(SDL_Renderer* renderer) {
    gState.renderer = renderer;
    gState.frames = 0;
    gState.presentedSinceDraw = false;
    gState.clipOn = false;
    gState.invalid = true;
    gState.layers.Drop();
}

SDL_Renderer* Renderer::sdlRenderer() { return gState.renderer; }
void Renderer::SetPresentsToWindow(bool window) { gState.toWindow = window; }
int64_t Renderer::framesDrawn() { return gState.frames; }
int Renderer::drawCalls() { return gState.drawCalls; }
int Renderer::unblendedDrawCalls() { return gState.unblended; }
int64_t Renderer::clearedPixels() { return gState.cleared; }
void Renderer::SetDrawsLikeAccelerated(bool like) {
    gState.likeAccelerated = like;
    gState.invalid = true;
}
bool Renderer::skippedLastFrame() { return gState.skipped; }
void Renderer::Invalidate() { gState.invalid = true; }
SDL_Rect Renderer::damage() { return gState.damage; }

void Renderer::SetTargetKeepsPixels(bool keeps) {
    if (keeps != gState.keepsPixels) gState.invalid = true;
    gState.keepsPixels = keeps;
}

// Drawing only the damage needs a target that keeps its pixels and the engine's own scaled
// copies, which stay exact when the damage cuts them.
bool Renderer::DrawsDamage() {
    return gState.keepsPixels && !gState.likeAccelerated && SoftwareStretch::DrawsDirectly(gState.renderer);
}

void Renderer::SetSkipsUnchangedFrames(bool skip) {
    gState.skipsUnchanged = skip;
    gState.invalid = true;
}

// Clips to the item's masks and, while only the damage is drawn, to the damage; false when that
// leaves nothing (SDL would read an empty clip as none).
bool Renderer::SetClip(bool clipped, const Rect& worldClip) {
    gState.maskOn = clipped;
    SDL_Rect r{0, 0, 0, 0};
    if (clipped) r = gState.mask = ScreenClip(worldClip);
    if (gState.limited) {
        if (!clipped)
            r = gState.damage;
        else if (!SDL_IntersectRect(&gState.mask, &gState.damage, &r))
            return false;
    } else if (!clipped) {
        if (gState.clipOn) SDL_RenderSetClipRect(gState.renderer, nullptr);
        gState.clipOn = false;
        return true;
    }
    if (gState.clipOn && SDL_RectEquals(&r, &gState.clip)) return true;
    SDL_RenderSetClipRect(gState.renderer, &r);
    gState.clip = r;
    gState.clipOn = true;
    return true;
}

void Renderer::DrawFrame() {
    gState.skipped = false;
    gState.limited = false;
    gState.damage = {0, 0, 0, 0};
    if (!gState.renderer) return;
    if (SDL_GetRendererOutputSize(gState.renderer, &gState.width, &gState.height) != 0) return;
    UiDrawOrder::CollectInto(gState.items);
    if (FrameUnchanged()) {
        gState.skipped = true;
        return;
    }
    DrawItems();
}

// Takes this frame's fingerprint (when frames may be skipped or layers cached), notes how many
// items at the back are as they were and keeps it as the shown one; true when the frame may be
// skipped.
bool Renderer::FrameUnchanged() {
    gState.stable = 0;
    const SDL_Rect screen{0, 0, gState.width, gState.height};
    gState.damage = screen;
    const bool damageOnly = DrawsDamage();
    if (!gState.skipsUnchanged && !damageOnly && SoftwareStretch::IsSoftware(gState.renderer)) return false;
    gState.next.Take(gState.items, gState.width, gState.height, clearColor);
    const bool same = !gState.invalid && gState.next == gState.shown;
    gState.stable = gState.next.SharedItems(gState.shown);
    if (damageOnly) {
        TakeBounds();
        gState.damage = gState.frameDamage.Take(gState.shown, gState.next, gState.bounds, screen, gState.invalid);
        gState.limited = !SDL_RectEquals(&gState.damage, &screen);
    }
    gState.shown.swap(gState.next);
    gState.invalid = false;
    if (same && gState.skipsUnchanged) gState.damage = {0, 0, 0, 0};
    return same && gState.skipsUnchanged;
}

// The pixels every item of this frame may touch (taken after the frame's fingerprint: a text
// lays itself out here as it would to draw).
void Renderer::TakeBounds() {
    auto& bounds = gState.bounds;
    bounds.resize(gState.items.size());
    for (size_t i = 0; i < gState.items.size(); ++i) {
        bool whole = false;
        bounds[i].rect = ItemPixels(gState.items[i], whole);
        bounds[i].whole = whole;
    }
}

// What an item may touch on the screen, cut to its masks and the screen; nothing when it does not
// show. `whole` where a clip could move its pixels: pictures without alpha are scaled by SDL
// itself, and SDL may take a radial fill's triangles that make a rectangle for one scaled copy
// (not seen in the tests, kept whole to be safe).
SDL_Rect Renderer::ItemPixels(const UiDrawItem& item, bool& whole) {
    SDL_Rect r{0, 0, 0, 0};
    if (VisibleAlpha(item) <= 0.f) return r;
    if (auto* image = dynamic_cast<Image*>(item.component)) {
        r = ImagePixels(*image);
        const bool radial = image->type == Image::Type::Filled && image->fillMethod != Image::FillMethod::Horizontal &&
                            image->fillMethod != Image::FillMethod::Vertical;
        const bool plainPixels =
            !image->sprite || !image->sprite->texture() || image->sprite->texture()->bitmap().channels == 4;
        whole = radial || !plainPixels;
    } else if (auto* text = dynamic_cast<Text*>(item.component)) {
        r = TextPixels(*text);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(item.component)) {
        r = ParticlePixels(*particles);
    }
    const SDL_Rect screen{0, 0, gState.width, gState.height};
    SDL_Rect cut{0, 0, 0, 0};
    if (item.clipped) {
        const SDL_Rect mask = ScreenClip(item.clip);
        if (!SDL_IntersectRect(&r, &mask, &r)) return cut;
    }
    if (!SDL_IntersectRect(&r, &screen, &cut)) cut = {0, 0, 0, 0};
    return cut;
}

// A plain picture touches only the screen image of its texels that are not clear (clear texels
// blend to nothing); others, their whole rectangle.
SDL_Rect Renderer::ImagePixels(const Image& image) {
    const Affine2 m = image.transform()->LocalToWorld();
    const Rect local = image.DrawRect();
    const TexturePtr texture = image.sprite ? image.sprite->texture() : nullptr;
    if (!texture || image.type != Image::Type::Simple || !image.SlicedBorder(local).empty() ||
        texture->bitmap().channels != 4 || local.width <= 0 || local.height <= 0)
        return QuadPixels(m, local);
    const SDL_Rect whole{0, 0, texture->width(), texture->height()}, wanted = SourceRect(image.sprite->rect());
    SDL_Rect src{};
    if (!SDL_IntersectRect(&wanted, &whole, &src) || !SDL_RectEquals(&src, &wanted)) return QuadPixels(m, local);
    const AlphaCoverage::Area used = UsedTexels(*texture, src);
    if (used.width() <= 0 || used.height() <= 0) return SDL_Rect{0, 0, 0, 0};
    const float sx = local.width / static_cast<float>(src.w), sy = local.height / static_cast<float>(src.h);
    // Texture rows run top down, local y bottom up.
    const Rect part(local.x + static_cast<float>(used.x0 - src.x) * sx,
                    local.y + local.height - static_cast<float>(used.y1 - src.y) * sy,
                    static_cast<float>(used.width()) * sx, static_cast<float>(used.height()) * sy);
    const SDL_Rect r = QuadPixels(m, part);
    return {r.x - kStepMargin, r.y - kStepMargin, r.w + 2 * kStepMargin, r.h + 2 * kStepMargin};
}

SDL_Rect Renderer::TextPixels(Text& text) {
    SDL_Rect r{0, 0, 0, 0};
    const Affine2 m = text.transform()->LocalToWorld();
    const float pixelsPerUnit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (pixelsPerUnit < 1e-4f) return r;
    for (const auto& line : text.PrepareForDrawing(pixelsPerUnit))
        if (line.texture) FrameDamage::Join(r, QuadPixels(m, line.localRect));
    return r;
}

SDL_Rect Renderer::ParticlePixels(const ParticleSystem& system) {
    SDL_Rect r{0, 0, 0, 0};
    const Rect unitSquare(-0.5f, -0.5f, 1, 1);
    for (const Particle& p : system.particles()) {
        if (p.size <= 0) continue;
        const float a = p.rotation / kRadToDeg;
        const float c = std::cos(a) * p.size, s = std::sin(a) * p.size;
        FrameDamage::Join(r, QuadPixels({c, s, -s, c, p.position.x, p.position.y}, unitSquare));
    }
    return r;
}

void Renderer::DrawItems() {
    gState.drawCalls = 0;
    gState.unblended = 0;
    if (gState.limited) {
        if (SDL_RectEmpty(&gState.damage)) return;  // nothing changed: the target shows it all
        DrawRange(0, gState.items.size(), false);
        ++gState.frames;
        gState.presentedSinceDraw = false;
        return;
    }
    const size_t cached = gState.layers.Prepare(gState.renderer, gState.width, gState.height, gState.stable,
                                                [](size_t count) { DrawRange(0, count, false); });
    DrawRange(cached, gState.items.size(), cached > 0);
    ++gState.frames;
    gState.presentedSinceDraw = false;
}

// Clears the target (or, `onCache`, copies the cached back of the frame over it) and draws items
// [begin, end).
void Renderer::DrawRange(size_t begin, size_t end, bool onCache) {
    SDL_Renderer* r = gState.renderer;
    SDL_RenderSetClipRect(r, nullptr);
    gState.clipOn = false;
    MarkOpaque(begin, end);
    gState.cleared = 0;
    const SDL_Rect area = gState.limited ? gState.damage : SDL_Rect{0, 0, gState.width, gState.height};
    if (onCache) {
        gState.layers.CopyToScreen();
    } else if (!ClearIsCovered(area)) {
        SDL_Color c = ToSdl(clearColor);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        gState.cleared = static_cast<int64_t>(area.w) * area.h;
        if (gState.limited) {
            // The clear of the damage only: SDL fills unblended with the colour it clears with.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &gState.damage);
        } else {
            SDL_RenderClear(r);
        }
    }
    for (size_t i = begin; i < end; ++i) {
        const UiDrawItem& item = gState.items[i];
        const float alpha = VisibleAlpha(item);
        if (alpha <= 0.f) continue;
        if (gState.limited && !SDL_HasIntersection(&gState.bounds[i].rect, &gState.damage)) continue;
        auto* image = dynamic_cast<Image*>(item.component);
        gState.item = static_cast<int>(i);
        if (image && !gState.hidden.empty() && gState.hidden.Hides(DrawnPart(*image), gState.item))
            continue;  // wholly under opaque images in front
        if (!SetClip(item.clipped, item.clip)) continue;
        if (image)
            DrawImage(*image, alpha);
        else if (auto* text = dynamic_cast<Text*>(item.component))
            DrawText(*text, alpha);
        else if (auto* particles = dynamic_cast<ParticleSystem*>(item.component))
            DrawParticles(*particles, alpha);
    }
    SoftwareStretch::DrawQueued();
    SDL_RenderSetClipRect(r, nullptr);
    gState.clipOn = false;
}

// Whether opaque pictures cover every pixel of `area`, the part of the screen the frame draws,
// so that no clear shows: a software target then skips it (their pixels do not depend on what is
// under them). An accelerated one always clears, as GPUs take a clear as a hint.
bool Renderer::ClearIsCovered(const SDL_Rect& area) {
    return DrawsDamage() && !gState.hidden.empty() && gState.hidden.Hides(area, -1);
}

float Renderer::VisibleAlpha(const UiDrawItem& item) {
    // A mask that closed to nothing hides what it holds (SDL reads an empty clip as "none").
    if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) return 0.f;
    return item.Alpha();
}

// Notes what the big opaque images among items [begin, end) hide: images drawn plainly (not
// turned, mirrored, filled, sliced or with a material) at full opacity, over the tiles of their
// sprite that are opaque. Small ones hide too little to pay for the looking.
// While only the damage is drawn, only what hides parts of it matters: covers are noted within a
// margin of two cells round it, so that the grid's eroded edge falls outside the damage.
void Renderer::MarkOpaque(size_t begin, size_t end) {
    gState.hidden.Reset(gState.width, gState.height);
    constexpr int kMargin = 2 * OcclusionGrid::kCell;
    const SDL_Rect& d = gState.damage;
    const SDL_Rect coverWithin{d.x - kMargin, d.y - kMargin, d.w + 2 * kMargin, d.h + 2 * kMargin};
    static std::vector<AlphaCoverage::Area> areas;
    for (size_t i = begin; i < end; ++i) {
        const UiDrawItem& item = gState.items[i];
        auto* image = dynamic_cast<Image*>(item.component);
        if (!image || image->type != Image::Type::Simple || image->material || !image->sprite ||
            !image->sprite->texture() || ToByte(VisibleAlpha(item)) != 255)
            continue;
        Placement at;
        if (!Place(image->transform()->LocalToWorld(), image->DrawRect(), at) || !at.plain() ||
            at.dst.w * at.dst.h < kHidesFromPixels)
            continue;
        const Texture& texture = *image->sprite->texture();
        const SDL_Rect whole{0, 0, texture.width(), texture.height()}, wanted = SourceRect(image->sprite->rect());
        SDL_Rect src{};
        if (!SDL_IntersectRect(&wanted, &whole, &src)) continue;
        SDL_Rect c = item.clipped ? ScreenClip(item.clip) : SDL_Rect{0, 0, gState.width, gState.height};
        if (gState.limited && !SDL_IntersectRect(&c, &coverWithin, &c)) continue;
        const SDL_FRect clip{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                             static_cast<float>(c.h)};
        texture.coverage().CoverOpaque({src.x, src.y, src.x + src.w, src.y + src.h}, areas);
        for (const AlphaCoverage::Area& a : areas) {
            const SDL_FRect part = TexelArea(a, src, at.dst);
            SDL_FRect shown{};
            if (SDL_IntersectFRect(&part, &clip, &shown)) gState.hidden.AddOpaque(shown);
        }
        gState.hidden.EndItem(static_cast<int>(i));
    }
}

void Renderer::Present() {
    if (!gState.renderer || gState.skipped) return;
    SDL_Window* window = gState.toWindow ? SDL_RenderGetWindow(gState.renderer) : nullptr;
    if (window && SoftwareStretch::IsSoftware(gState.renderer)) {
        // The software renderer draws into the window's own surface, which keeps its pixels:
        // only the damage goes to the screen (SDL_RenderPresent would send all of it).
        SoftwareStretch::DrawQueued();
        SDL_RenderFlush(gState.renderer);
        if (!SDL_RectEmpty(&gState.damage)) SDL_UpdateWindowSurfaceRects(window, &gState.damage, 1);
    } else if (gState.toWindow) {
        SDL_RenderPresent(gState.renderer);
    }
    gState.presentedSinceDraw = true;
}

Bitmap Renderer::CaptureScreen() {
    Bitmap out;
    SDL_Renderer* r = gState.renderer;
    if (!r) {
        Log::Error("Screen capture: nothing is being drawn");
        return out;
    }
    // A window's back buffer is undefined after presenting (or skipping): draw the frame again.
    // A target that keeps its pixels holds the whole last frame.
    if (gState.toWindow && (gState.presentedSinceDraw || gState.skipped) && !DrawsDamage()) {
        UiDrawOrder::CollectInto(gState.items);
        DrawItems();
        gState.skipped = false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(std::string("Screen capture: no output size: ") + SDL_GetError());
        return out;
    }
    out.width = w;
    out.height = h;
    out.channels = 3;
    out.pixels.resize(out.stride() * h);
    SoftwareStretch::DrawQueued();
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(), static_cast<int>(out.stride())) !=
        0) {
        Log::Error(std::string("Screen capture failed: ") + SDL_GetError());
        return Bitmap{};
    }
    return out;
}

void Renderer::DrawTexturedQuad(const Texture& pixels, SDL_Texture* texture, const Rect& source, const Affine2& m,
                                const Rect& local, Color tint) {
    Placement at;
    if (!Place(m, local, at)) return;
    SDL_Color col = ToSdl(tint);
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    const SDL_Rect src = SourceRect(source);
    ++gState.drawCalls;
    if (at.plain() && DrawCovered(pixels, texture, src, at.dst, col)) return;
    // Opaque texels at full opacity replace what is under them: no need to blend them.
    const bool opaque =
        col.a == 255 && Accelerated() && pixels.coverage().Opaque({src.x, src.y, src.x + src.w, src.y + src.h});
    if (opaque) SetBlend(texture, true);
    if (!at.plain()) {
        if (!SoftwareStretch::DrawTurned(gState.renderer, pixels, texture, src, at.dst, at.angle, at.mirrored,
                                         gState.maskOn ? &gState.mask : nullptr,
                                         gState.limited ? &gState.damage : nullptr)) {
            SoftwareStretch::DrawQueued();
            SDL_RenderCopyExF(gState.renderer, texture, &src, &at.dst, at.angle, nullptr,
                              at.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    } else if (!SoftwareStretch::Draw(gState.renderer, pixels, texture, src, at.dst,
                                      gState.maskOn ? &gState.mask : nullptr,
                                      gState.limited ? &gState.damage : nullptr)) {
        SoftwareStretch::DrawQueued();
        SDL_RenderCopyF(gState.renderer, texture, &src, &at.dst);
    }
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawSolidQuad(const Affine2& m, const Rect& local, Color tint) {
    SDL_Color col = ToSdl(tint);
    auto& v = gState.vertices;
    v.clear();
    for (Vector2 p :
         {local.min(), Vector2{local.x + local.width, local.y}, local.max(), Vector2{local.x, local.y + local.height}})
        v.push_back({ToScreen(m.Apply(p)), col, {0, 0}});
    static const int kQuad[] = {0, 1, 2, 0, 2, 3};
    ++gState.drawCalls;
    const bool opaque = col.a == 255 && Accelerated();
    SDL_SetRenderDrawBlendMode(gState.renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    gState.unblended += opaque;
    SoftwareStretch::DrawQueued();
    SDL_RenderGeometry(gState.renderer, nullptr, v.data(), 4, kQuad, 6);
}

void Renderer::DrawImage(Image& image, float alpha) {
    Affine2 m = image.transform()->LocalToWorld();
    Rect local = image.DrawRect();
    Color tint = image.color;
    tint.a = alpha;
    if (image.material) {
        tint.r *= image.material->tint.r, tint.g *= image.material->tint.g, tint.b *= image.material->tint.b;
        tint.a *= image.material->tint.a;
    }
    if (!image.sprite || !image.sprite->texture()) {
        DrawSolidQuad(m, local, tint);
        return;
    }
    const Sprite& sprite = *image.sprite;
    TexturePtr texture = sprite.texture();
    float desaturate = image.material ? Mathf::Clamp01(image.material->desaturate) : 0.f;
    if (desaturate >= 0.99f) texture = GreyVersion(texture);
    SDL_Texture* sdl = texture->GetSdlTexture(gState.renderer);
    if (!sdl) return;
    Rect src = sprite.rect();
    bool radial = image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Horizontal &&
                  image.fillMethod != Image::FillMethod::Vertical;
    if (image.type == Image::Type::Filled && !radial) {
        float f = Mathf::Clamp01(image.fillAmount());
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            float cut = local.width * (1 - f), srcCut = src.width * (1 - f);
            if (image.fillOrigin == 1) local.x += cut, src.x += srcCut;
            local.width -= cut, src.width -= srcCut;
        } else {
            float cut = local.height * (1 - f), srcCut = src.height * (1 - f);
            // Texture rows run top down, local y runs bottom up.
            if (image.fillOrigin == 1)
                local.y += cut;
            else
                src.y += srcCut;
            local.height -= cut, src.height -= srcCut;
        }
        if (f <= 0) return;
    }
    if (radial) {
        DrawRadial(image, sdl, m, local, src, tint);
        return;
    }
    if (const SpriteBorder border = image.SlicedBorder(local); !border.empty()) {
        DrawSliced(*texture, sdl, src, sprite.border(), m, local, border, tint);
        return;
    }
    DrawTexturedQuad(*texture, sdl, src, m, local, tint);
    if (desaturate > 0.f && desaturate < 0.99f) {
        TexturePtr greyTexture = GreyVersion(texture);
        SDL_Texture* grey = greyTexture->GetSdlTexture(gState.renderer);
        Color over = tint;
        over.a *= desaturate;
        if (grey) DrawTexturedQuad(*greyTexture, grey, src, m, local, over);
    }
}

// Nine pieces: corners at their own size, edges stretched along, the centre both ways. Texture
// rows run top down, local y bottom up, so the texture's top row is the local top.
void Renderer::DrawSliced(const Texture& pixels, SDL_Texture* texture, const Rect& src, const SpriteBorder& px,
                          const Affine2& m, const Rect& local, const SpriteBorder& border, Color tint) {
    const float srcX[] = {src.x, src.x + px.left, src.x + src.width - px.right, src.x + src.width};
    const float srcY[] = {src.y + src.height, src.y + src.height - px.bottom, src.y + px.top, src.y};
    const float dstX[] = {local.x, local.x + border.left, local.x + local.width - border.right, local.x + local.width};
    const float dstY[] = {local.y, local.y + border.bottom, local.y + local.height - border.top,
                          local.y + local.height};
    // A copy lands on whole pixels, its corner and its size each rounded down, so two slices
    // meeting between pixels could leave a line of what lies beneath. Each slice reaches one
    // screen pixel over every edge it shares; the outer edges stay.
    const float reachX = 1.f / std::max(1e-4f, m.ApplyVector({1, 0}).Length());
    const float reachY = 1.f / std::max(1e-4f, m.ApplyVector({0, 1}).Length());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const float left = column > 0 ? reachX : 0, right = column < 2 ? reachX : 0;
            const float below = row > 0 ? reachY : 0, above = row < 2 ? reachY : 0;
            const Rect piece{dstX[column] - left, dstY[row] - below, dstX[column + 1] - dstX[column] + left + right,
                             dstY[row + 1] - dstY[row] + below + above};
            const Rect from{srcX[column], srcY[row + 1], srcX[column + 1] - srcX[column], srcY[row] - srcY[row + 1]};
            if (piece.width <= 0 || piece.height <= 0 || from.width <= 0 || from.height <= 0) continue;
            DrawTexturedQuad(pixels, texture, from, m, piece, tint);
        }
}

void Renderer::DrawRadial(const Image& image, SDL_Texture* texture, const Affine2& m, const Rect& local,
                          const Rect& src, Color tint) {
    float f = Mathf::Clamp01(image.fillAmount());
    if (f <= 0 || local.width <= 0 || local.height <= 0) return;
    Vector2 centre;
    float start = 0, span = 360;
    RadialFrame(image, local, centre, start, span);
    float from = image.fillClockwise ? start + span : start;
    float to = image.fillClockwise ? from - span * f : from + span * f;
    float lo = std::min(from, to), hi = std::max(from, to);
    // The sector's outline: its two edges and every rectangle corner between them.
    static std::vector<float> angles;
    angles.clear();
    angles.push_back(lo);
    for (Vector2 corner : {local.min(), Vector2{local.x + local.width, local.y}, local.max(),
                           Vector2{local.x, local.y + local.height}}) {
        Vector2 d = corner - centre;
        if (d.Length() < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * kRadToDeg;
        for (float k = -720; k <= 720; k += 360)
            if (a + k > lo && a + k < hi) angles.push_back(a + k);
    }
    angles.push_back(hi);
    std::sort(angles.begin(), angles.end());
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Color col = ToSdl(tint);
    auto vertex = [&](Vector2 p) {
        float s = (p.x - local.x) / local.width, t = (p.y - local.y) / local.height;
        SDL_FPoint uv{(src.x + s * src.width) / tw, (src.y + (1 - t) * src.height) / th};
        return SDL_Vertex{ToScreen(m.Apply(p)), col, uv};
    };
    auto& v = gState.vertices;
    auto& idx = gState.indices;
    v.clear();
    idx.clear();
    v.push_back(vertex(centre));
    for (float a : angles) v.push_back(vertex(RayToEdge(centre, a / kRadToDeg, local)));
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ++gState.drawCalls;
    SoftwareStretch::DrawQueued();
    SDL_RenderGeometry(gState.renderer, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Renderer::DrawParticles(const ParticleSystem& system, float alpha) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    SDL_Texture* texture = nullptr;
    Rect src;
    if (system.sprite && system.sprite->texture()) {
        texture = system.sprite->texture()->GetSdlTexture(gState.renderer);
        src = system.sprite->rect();
    }
    const Rect unitSquare(-0.5f, -0.5f, 1, 1);
    for (const Particle& p : particles) {
        // The emitter keeps positions and sizes in world pixels.
        float side = p.size;
        float a = p.rotation / kRadToDeg;
        float c = std::cos(a) * side, s = std::sin(a) * side;
        Affine2 m{c, s, -s, c, p.position.x, p.position.y};
        Color tint = p.color;
        tint.a *= alpha;
        if (tint.a <= 0 || side <= 0) continue;
        if (texture)
            DrawTexturedQuad(*system.sprite->texture(), texture, src, m, unitSquare, tint);
        else
            DrawSolidQuad(m, unitSquare, tint);
    }
}

void Renderer::DrawText(Text& text, float alpha) {
    Affine2 m = text.transform()->LocalToWorld();
    float pixelsPerUnit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (pixelsPerUnit < 1e-4f) return;
    Color tint = text.color;
    tint.a = alpha;
    for (const auto& line : text.PrepareForDrawing(pixelsPerUnit)) {
        if (!line.texture) continue;
        SDL_Texture* sdl = line.texture->GetSdlTexture(gState.renderer);
        if (!sdl) continue;
        Rect src(0, 0, static_cast<float>(line.texture->width()), static_cast<float>(line.texture->height()));
        DrawTexturedQuad(*line.texture, sdl, src, m, line.localRect, tint);
    }
}

}  // namespace Engine
