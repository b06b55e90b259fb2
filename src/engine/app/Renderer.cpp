/*
 * Draws the UI's items through an SDL renderer and offers the result to the window or to a screen
 * capture. DrawFrame collects the items, compares the frame's fingerprint with the last one's and
 * may stop there; otherwise DrawItems takes what it can of the back from the layer cache and
 * DrawRange draws the rest. Each item goes to the image, text or particle path, and these share
 * the quad helpers. Everything works on g_state, so Attach comes first, then DrawFrame, then
 * Present.
 */
#include "engine/app/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/app/FrameFingerprint.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/render/LayerCache.h"
#include "engine/render/SoftwareStretch.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {
namespace {
// `presentedSinceDraw` and `skipped` tell CaptureScreen whether the back buffer still holds the
// frame. `invalid` makes the next fingerprint comparison count as a change. `clip` has a meaning
// only while `clipOn` is set.
struct RendererState {
    SDL_Renderer* renderer = nullptr;
    bool hooked = false;
    bool toWindow = false;
    bool presentedSinceDraw = false;
    bool skipsUnchanged = false;
    bool invalid = true;
    bool skipped = false;
    FrameFingerprint shown, next;  // the last drawn frame's, and this frame's
    size_t stable = 0;             // items at the back that are as in the last frame
    LayerCache layers;
    int64_t frames = 0;
    int drawCalls = 0;
    int width = 0, height = 0;
    bool clipOn = false;
    SDL_Rect clip{0, 0, 0, 0};
    std::vector<UiDrawItem> items;     // reused every frame
    std::vector<SDL_Vertex> vertices;  // reused for fills and plain rectangles
    std::vector<int> indices;
};
RendererState g_state;

constexpr float kRadToDeg = 180.f / Mathf::PI;

// Clamping first keeps a value outside 0 to 1 from wrapping round in the byte; 0.5 gives 127.5,
// which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// Uses the height that DrawFrame read for this frame, so it is right only once that has run.
SDL_FPoint ToScreen(Vector2 world) { return {world.x, static_cast<float>(g_state.height) - world.y}; }

// On a renderer that draws by triangles, a big copy of a mostly clear picture draws as the
// quads of its tiles that hold something: llvmpipe's cost is the pixels it shades, and a
// magnified layer's clear margins are most of them. False: draw the whole rectangle instead.
constexpr float kCoverFromPixels = 256.f * 256.f;
// From this share of covered pixels upward, leaving out the clear tiles saves too little, and the
// whole rectangle is drawn.
constexpr long long kCoverBelowPercent = 85;
bool DrawCovered(const Texture& pixels, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst,
                 SDL_Color colour) {
    // The size limit counts destination pixels, the ones that get shaded. A picture without four
    // channels has no alpha that could mark a tile as clear.
    if (dst.w * dst.h < kCoverFromPixels || pixels.bitmap().channels != 4 ||
        SoftwareStretch::IsSoftware(g_state.renderer))
        return false;
    const SDL_Rect whole{0, 0, pixels.width(), pixels.height()};
    SDL_Rect src{};
    // A source wholly outside the texture leaves nothing to draw, which counts as done.
    if (!SDL_IntersectRect(&source, &whole, &src)) return true;
    static std::vector<AlphaCoverage::Area> areas;
    const long long covered = pixels.coverage().Cover({src.x, src.y, src.x + src.w, src.y + src.h}, areas);
    // A percentage test without division, in long long so that large areas do not overflow. For a
    // 100 by 100 source, 8500 covered pixels make both sides 850000, and the function declines.
    if (covered * 100 >= static_cast<long long>(src.w) * src.h * kCoverBelowPercent) return false;
    auto& v = g_state.vertices;
    auto& idx = g_state.indices;
    v.clear();
    idx.clear();
    // The whole quad's mapping at the tile edges. Texels that lie within rounding of a pixel
    // centre may come out as their neighbour, as they do when the sprite moves by a hair.
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    const float tw = static_cast<float>(pixels.width()), th = static_cast<float>(pixels.height());
    for (const AlphaCoverage::Area& a : areas) {
        // Each tile is placed by its offset within the source: with dst.x 100, src.x 10 and a
        // scale of 2, a tile from 20 to 30 lands on 120 to 140.
        const float x0 = dst.x + static_cast<float>(a.x0 - src.x) * sx, x1 = dst.x + static_cast<float>(a.x1 - src.x) * sx;
        const float y0 = dst.y + static_cast<float>(a.y0 - src.y) * sy, y1 = dst.y + static_cast<float>(a.y1 - src.y) * sy;
        const float u0 = static_cast<float>(a.x0) / tw, u1 = static_cast<float>(a.x1) / tw;
        const float v0 = static_cast<float>(a.y0) / th, v1 = static_cast<float>(a.y1) / th;
        const int first = static_cast<int>(v.size());
        v.push_back({{x0, y0}, colour, {u0, v0}});
        v.push_back({{x1, y0}, colour, {u1, v0}});
        v.push_back({{x0, y1}, colour, {u0, v1}});
        v.push_back({{x1, y1}, colour, {u1, v1}});
        // The corners went in as top left, top right, bottom left, bottom right, so the two
        // triangles share the diagonal from top right to bottom left.
        idx.insert(idx.end(), {first, first + 1, first + 2, first + 1, first + 2, first + 3});
    }
    if (!v.empty())
        SDL_RenderGeometry(g_state.renderer, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    return true;
}

// A grey copy of a texture for materials that desaturate, made once per texture.
TexturePtr GreyVersion(const TexturePtr& source) {
    // The key is an address, which a new texture may get after an old one has gone. The weak
    // pointer tells them apart: it no longer locks to the given source, and the grey copy is made
    // again.
    static std::unordered_map<const Texture*, std::pair<std::weak_ptr<Texture>, TexturePtr>> cache;
    auto it = cache.find(source.get());
    if (it != cache.end() && it->second.first.lock() == source) return it->second.second;
    // Copies of textures that are gone would otherwise pile up as art is dropped and reloaded.
    std::erase_if(cache, [](const auto& entry) { return entry.second.first.expired(); });
    // A bound for when many sources are still alive. Clearing costs only making the copies again,
    // and a caller's own pointer keeps its copy alive.
    if (cache.size() > 256) cache.clear();
    Bitmap grey = source->bitmap();
    for (size_t i = 0; i + 3 < grey.pixels.size(); i += 4) {
        // The weights add up to 256, so the shift by 8 divides them out again and white stays 255.
        // The fourth byte of each group is left as it is.
        auto l = static_cast<uint8_t>((grey.pixels[i] * 77 + grey.pixels[i + 1] * 150 + grey.pixels[i + 2] * 29) >> 8);
        grey.pixels[i] = grey.pixels[i + 1] = grey.pixels[i + 2] = l;
    }
    TexturePtr t = Texture::FromBitmap(std::move(grey));
    cache[source.get()] = {source, t};
    return t;
}

// The ray from `c` at `angle` (radians, counter-clockwise) to where it leaves `r`.
Vector2 RayToEdge(Vector2 c, float angle, const Rect& r) {
    // Each axis gives the distance to the side the ray heads for, and the nearer one is the exit.
    // A ray almost parallel to an axis gets a huge distance on the other, so it never decides.
    // From the middle of a 100 by 100 rectangle at angle 0, the distances are 50 and 1e30, and the
    // ray leaves at the middle of the right side.
    float dx = std::cos(angle), dy = std::sin(angle);
    float tx = dx > 1e-6f ? (r.x + r.width - c.x) / dx : dx < -1e-6f ? (r.x - c.x) / dx : 1e30f;
    float ty = dy > 1e-6f ? (r.y + r.height - c.y) / dy : dy < -1e-6f ? (r.y - c.y) / dy : 1e30f;
    float t = std::max(0.f, std::min(tx, ty));
    return {c.x + dx * t, c.y + dy * t};
}

// Centre and angular range (degrees, counter-clockwise) that a radial fill sweeps.
void RadialFrame(const Image& image, const Rect& r, Vector2& centre, float& start, float& span) {
    // Keeps the index within the four-entry tables below, whatever number the image holds.
    int o = image.fillOrigin & 3;
    switch (image.fillMethod) {
        case Image::FillMethod::Radial90: {
            // The corners go bottom left, top left, top right, bottom right, and each start turns
            // the quarter into the rectangle. From the top left, 270 to 360 sweeps from straight
            // down to the right.
            const Vector2 corners[] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height},
                                       {r.x + r.width, r.y}};
            const float starts[] = {0, 270, 180, 90};
            centre = corners[o], start = starts[o], span = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            // The sides go bottom, left, top, right. The left one sweeps from 270 (down) through
            // 360 (right) to 450 (up), so angles past 360 are normal here and DrawRadial has to
            // allow for them.
            const Vector2 mids[] = {{r.x + r.width / 2, r.y}, {r.x, r.y + r.height / 2},
                                    {r.x + r.width / 2, r.y + r.height}, {r.x + r.width, r.y + r.height / 2}};
            const float starts[] = {0, 270, 180, 90};
            centre = mids[o], start = starts[o], span = 180;
            break;
        }
        default: {
            // The centre is fixed, so the origin picks only where the turn begins: down, right, up
            // or left.
            const float starts[] = {270, 0, 90, 180};
            centre = r.center(), start = starts[o], span = 360;
            break;
        }
    }
}
}  // namespace

Color Renderer::clearColor = Color::Black();

// Forgets what belonged to the previous renderer, its cached layers included, and forces a full
// first frame. The hook is added once and reads g_state.renderer when it runs, so a later Attach
// needs no second one. After a null, DrawFrame and Present return early.
void Renderer::Attach(SDL_Renderer* renderer) {
    g_state.renderer = renderer;
    g_state.frames = 0;
    g_state.presentedSinceDraw = false;
    g_state.clipOn = false;
    g_state.invalid = true;
    g_state.layers.Drop();
    if (!g_state.hooked) {
        g_state.hooked = true;
        Runtime::AddHook(FramePhase::Render, [] { DrawFrame(); });
    }
}

SDL_Renderer* Renderer::sdlRenderer() { return g_state.renderer; }
void Renderer::SetPresentsToWindow(bool window) { g_state.toWindow = window; }
int64_t Renderer::framesDrawn() { return g_state.frames; }
int Renderer::drawCalls() { return g_state.drawCalls; }
bool Renderer::skippedLastFrame() { return g_state.skipped; }
void Renderer::Invalidate() { g_state.invalid = true; }

// The kept fingerprint may be old, because FrameUnchanged takes none on a software renderer while
// skipping is off. Marking it invalid makes sure the next frame is drawn.
void Renderer::SetSkipsUnchangedFrames(bool skip) {
    g_state.skipsUnchanged = skip;
    g_state.invalid = true;
}

void Renderer::SetClip(bool clipped, const Rect& worldClip) {
    if (!clipped) {
        if (g_state.clipOn) SDL_RenderSetClipRect(g_state.renderer, nullptr);
        g_state.clipOn = false;
        return;
    }
    // Rounds outward, so pixels that the clip covers in part stay visible. With a screen height of
    // 100, a clip at y 10.5 and 20 high has its top at floor(69.5) = 69 and its bottom at
    // ceil(89.5) = 90.
    int x0 = static_cast<int>(std::floor(worldClip.x));
    int x1 = static_cast<int>(std::ceil(worldClip.x + worldClip.width));
    int top = static_cast<int>(std::floor(g_state.height - (worldClip.y + worldClip.height)));
    int bottom = static_cast<int>(std::ceil(g_state.height - worldClip.y));
    SDL_Rect r{x0, top, x1 - x0, bottom - top};
    // Neighbouring items often share a clip, and then the SDL call is saved. This holds only as
    // long as whoever resets SDL's clip also clears `clipOn`, as DrawRange does.
    if (g_state.clipOn && SDL_RectEquals(&r, &g_state.clip)) return;
    SDL_RenderSetClipRect(g_state.renderer, &r);
    g_state.clip = r;
    g_state.clipOn = true;
}

void Renderer::DrawFrame() {
    g_state.skipped = false;
    if (!g_state.renderer) return;
    // Read again each frame, before any item is placed, because the clip and the flip of y both
    // depend on the height. If it fails, nothing is drawn, and the frame does not count as
    // skipped.
    if (SDL_GetRendererOutputSize(g_state.renderer, &g_state.width, &g_state.height) != 0) return;
    UiDrawOrder::CollectInto(g_state.items);
    if (FrameUnchanged()) {
        g_state.skipped = true;
        return;
    }
    DrawItems();
}

// Takes this frame's fingerprint (when frames may be skipped or layers cached), notes how many
// items at the back are as they were and keeps it as the shown one; true when the frame may be
// skipped.
bool Renderer::FrameUnchanged() {
    g_state.stable = 0;
    // With neither skipping nor layers to serve, no fingerprint is taken. `shown` and `invalid`
    // stay as they were, and `stable` stays 0, so no item counts as unchanged.
    if (!g_state.skipsUnchanged && SoftwareStretch::IsSoftware(g_state.renderer)) return false;
    g_state.next.Take(g_state.items, g_state.width, g_state.height, clearColor);
    const bool same = !g_state.invalid && g_state.next == g_state.shown;
    // Has to come before the swap, while `shown` is still the previous frame. After the swap
    // `next` holds that old fingerprint, to be taken anew next time.
    g_state.stable = g_state.next.SharedItems(g_state.shown);
    g_state.shown.swap(g_state.next);
    g_state.invalid = false;
    return same && g_state.skipsUnchanged;
}

void Renderer::DrawItems() {
    g_state.drawCalls = 0;
    // The callback draws the first `count` items on a cleared target, and the number returned is
    // where drawing goes on. With 40 items and 25 of them cached, the call below copies the cache
    // and draws items 25 to 39.
    const size_t cached = g_state.layers.Prepare(g_state.renderer, g_state.width, g_state.height, g_state.stable,
                                                 [](size_t count) { DrawRange(0, count, false); });
    DrawRange(cached, g_state.items.size(), cached > 0);
    ++g_state.frames;
    g_state.presentedSinceDraw = false;
}

// Clears the target (or, `onCache`, copies the cached back of the frame over it) and draws items
// [begin, end).
void Renderer::DrawRange(size_t begin, size_t end, bool onCache) {
    SDL_Renderer* r = g_state.renderer;
    // A clip left over from earlier would cut the copy of the cached layers. The flag goes with
    // it, or SetClip could take an old rectangle for the one in force.
    SDL_RenderSetClipRect(r, nullptr);
    g_state.clipOn = false;
    if (onCache) {
        g_state.layers.CopyToScreen();
    } else {
        SDL_Color c = ToSdl(clearColor);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderClear(r);
    }
    for (size_t i = begin; i < end; ++i) {
        const UiDrawItem& item = g_state.items[i];
        // A mask that closed to nothing hides what it holds (SDL reads an empty clip as "none").
        if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) continue;
        // Images and text put this value in place of their colour's alpha, while particles
        // multiply it into the alpha of each particle.
        float alpha = item.graphic ? item.graphic->InheritedAlpha()
                                   : CanvasGroup::AlphaAt(item.component->gameObject());
        if (alpha <= 0.f) continue;
        SetClip(item.clipped, item.clip);
        if (auto* image = dynamic_cast<Image*>(item.component)) DrawImage(*image, alpha);
        else if (auto* text = dynamic_cast<Text*>(item.component)) DrawText(*text, alpha);
        else if (auto* particles = dynamic_cast<ParticleSystem*>(item.component)) DrawParticles(*particles, alpha);
    }
    SDL_RenderSetClipRect(r, nullptr);
    g_state.clipOn = false;
}

// After a skipped frame the window simply keeps the picture it shows. Without a window only the
// flag is set, and the pixels stay where CaptureScreen reads them.
void Renderer::Present() {
    if (!g_state.renderer || g_state.skipped) return;
    if (g_state.toWindow) SDL_RenderPresent(g_state.renderer);
    g_state.presentedSinceDraw = true;
}

// Gives an RGB bitmap of the output size, or, after logging the reason, an empty one.
Bitmap Renderer::CaptureScreen() {
    Bitmap out;
    SDL_Renderer* r = g_state.renderer;
    if (!r) {
        Log::Error("Screen capture: nothing is being drawn");
        return out;
    }
    // A window's back buffer is undefined after presenting (or skipping): draw the frame again.
    if (g_state.toWindow && (g_state.presentedSinceDraw || g_state.skipped)) {
        // Calls DrawItems directly, because DrawFrame could find the frame unchanged and skip it
        // again.
        UiDrawOrder::CollectInto(g_state.items);
        DrawItems();
        // The back buffer now holds a fresh frame, so a Present after the capture may show it.
        g_state.skipped = false;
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
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(), static_cast<int>(out.stride())) !=
        0) {
        Log::Error(std::string("Screen capture failed: ") + SDL_GetError());
        return Bitmap{};
    }
    return out;
}

// Breaks the transform down into what SDL's copy takes: a centre, two side lengths, an angle and a
// flip. The side vectors alone decide the shape, so a sheared quad comes out as a rectangle with
// the same side lengths, turned to follow `v`.
void Renderer::DrawTexturedQuad(const Texture& pixels, SDL_Texture* texture, const Rect& source, const Affine2& m,
                                const Rect& local, Color tint) {
    Vector2 p0 = m.Apply(local.min());
    Vector2 u = m.ApplyVector({local.width, 0});
    Vector2 v = m.ApplyVector({0, local.height});
    float w = u.Length(), h = v.Length();
    if (w < 0.01f || h < 0.01f) return;
    Vector2 centre = p0 + (u + v) * 0.5f;
    SDL_FPoint c = ToScreen(centre);
    // Half the sum of the sides is never less than half the diagonal, so the test below holds at
    // every angle. Sides of 30 and 40 give 35, against a half diagonal of 25.
    float reach = (w + h) * 0.5f;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > g_state.width || c.y - reach > g_state.height) return;
    SDL_Color col = ToSdl(tint);
    // SDL keeps these on the texture, which other items may share, so they are set for each draw,
    // plain white included.
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    // At least one texel each way, so that a thin strip of a sprite does not round to an empty
    // source.
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 std::max(1, static_cast<int>(std::lround(source.width))),
                 std::max(1, static_cast<int>(std::lround(source.height)))};
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    // A negative determinant is a mirror; SDL mirrors before it rotates about the centre.
    bool mirrored = u.x * v.y - u.y * v.x < 0;
    // The tilt of the local up axis, negated because SDL turns clockwise. An upright `v` of (0, 1)
    // gives 90 - 90 = 0; a quarter turn to the left, (-1, 0), gives -(180 - 90) = -90. Using `v`
    // also suits mirrored quads, since a horizontal flip leaves it alone. The remainder then folds
    // the angle into -180 to 180.
    float angle = -(std::atan2(v.y, v.x) * kRadToDeg - 90.f);
    angle = std::remainder(angle, 360.f);
    ++g_state.drawCalls;
    // Upright quads have cheaper ways, tried in turn: the covered tiles, the software stretch,
    // then SDL's plain copy. The first two return false to pass the quad on.
    if (!mirrored && std::fabs(angle) < 0.01f) {
        if (DrawCovered(pixels, texture, src, dst, col)) return;
        if (!SoftwareStretch::Draw(g_state.renderer, pixels, texture, src, dst, g_state.clipOn ? &g_state.clip : nullptr))
            SDL_RenderCopyF(g_state.renderer, texture, &src, &dst);
        return;
    }
    SDL_RenderCopyExF(g_state.renderer, texture, &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Moves all four corners through the transform, so a shear is kept here. Geometry without a
// texture blends by the renderer's draw mode, which is why that is set first; otherwise a
// half-clear colour could come out solid.
void Renderer::DrawSolidQuad(const Affine2& m, const Rect& local, Color tint) {
    SDL_Color col = ToSdl(tint);
    auto& v = g_state.vertices;
    v.clear();
    for (Vector2 p : {local.min(), Vector2{local.x + local.width, local.y}, local.max(),
                      Vector2{local.x, local.y + local.height}})
        v.push_back({ToScreen(m.Apply(p)), col, {0, 0}});
    static const int kQuad[] = {0, 1, 2, 0, 2, 3};
    ++g_state.drawCalls;
    SDL_SetRenderDrawBlendMode(g_state.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(g_state.renderer, nullptr, v.data(), 4, kQuad, 6);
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
    // Without a picture the whole rectangle is filled with the tint, whatever the fill settings
    // say.
    if (!image.sprite || !image.sprite->texture()) {
        DrawSolidQuad(m, local, tint);
        return;
    }
    const Sprite& sprite = *image.sprite;
    TexturePtr texture = sprite.texture();
    float desaturate = image.material ? Mathf::Clamp01(image.material->desaturate) : 0.f;
    // Almost full desaturation simply swaps the texture. Values in between are mixed further down
    // from two draws.
    if (desaturate >= 0.99f) texture = GreyVersion(texture);
    SDL_Texture* sdl = texture->GetSdlTexture(g_state.renderer);
    if (!sdl) return;
    Rect src = sprite.rect();
    bool radial = image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Horizontal &&
                  image.fillMethod != Image::FillMethod::Vertical;
    if (image.type == Image::Type::Filled && !radial) {
        float f = Mathf::Clamp01(image.fillAmount());
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            // The source shrinks in the same proportion as the rectangle, so the picture is cut
            // and not squeezed. A fill of 0.25 on a width of 200 cuts 150; with origin 1 the left
            // edge moves by those 150 too, which leaves the right-hand quarter.
            float cut = local.width * (1 - f), srcCut = src.width * (1 - f);
            if (image.fillOrigin == 1) local.x += cut, src.x += srcCut;
            local.width -= cut, src.width -= srcCut;
        } else {
            // Origin 1 keeps the upper part: the rectangle's bottom rises and the source keeps its
            // first rows. Otherwise the lower part stays, and the source starts further down.
            float cut = local.height * (1 - f), srcCut = src.height * (1 - f);
            // Texture rows run top down, local y runs bottom up.
            if (image.fillOrigin == 1) local.y += cut; else src.y += srcCut;
            local.height -= cut, src.height -= srcCut;
        }
        if (f <= 0) return;
    }
    if (radial) {
        DrawRadial(image, sdl, m, local, src, tint);
        return;
    }
    // Two borders go in: the sprite's own cuts the texture, and the one worked out for this
    // rectangle cuts the target.
    if (const SpriteBorder border = image.SlicedBorder(local); !border.empty()) {
        DrawSliced(*texture, sdl, src, sprite.border(), m, local, border, tint);
        return;
    }
    DrawTexturedQuad(*texture, sdl, src, m, local, tint);
    // The coloured picture is already drawn; the grey one goes over it at part of its alpha, so
    // 0.3 lays grey on at 30 percent of the tint's alpha.
    if (desaturate > 0.f && desaturate < 0.99f) {
        TexturePtr greyTexture = GreyVersion(texture);
        SDL_Texture* grey = greyTexture->GetSdlTexture(g_state.renderer);
        Color over = tint;
        over.a *= desaturate;
        if (grey) DrawTexturedQuad(*greyTexture, grey, src, m, local, over);
    }
}

// Nine pieces: corners at their own size, edges stretched along, the centre both ways. Texture
// rows run top down, local y bottom up, so the texture's top row is the local top.
void Renderer::DrawSliced(const Texture& pixels, SDL_Texture* texture, const Rect& src, const SpriteBorder& px,
                          const Affine2& m, const Rect& local, const SpriteBorder& border, Color tint) {
    // Four cut lines per axis bound the three columns and rows. A source from 0 to 90 with borders
    // of 30 is cut at 0, 30, 60 and 90.
    const float srcX[] = {src.x, src.x + px.left, src.x + src.width - px.right, src.x + src.width};
    // Listed from the bottom row up, so that row 0 is the lowest piece here and in `dstY`. The
    // values therefore fall, and `from` starts at the next entry.
    const float srcY[] = {src.y + src.height, src.y + src.height - px.bottom, src.y + px.top, src.y};
    const float dstX[] = {local.x, local.x + border.left, local.x + local.width - border.right, local.x + local.width};
    const float dstY[] = {local.y, local.y + border.bottom, local.y + local.height - border.top, local.y + local.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect piece{dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
            const Rect from{srcX[column], srcY[row + 1], srcX[column + 1] - srcX[column], srcY[row] - srcY[row + 1]};
            // A border of zero, or borders that meet, leave pieces without area. They must stop
            // here, since DrawTexturedQuad would widen an empty source to one texel.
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
    // A clockwise fill begins at the far end and runs back. For a quarter starting at 0 and half
    // filled, that is 90 down to 45, against 0 up to 45 the other way.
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
        // A corner that is itself the centre of the sweep has no direction.
        if (d.Length() < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * kRadToDeg;
        // atan2 stays within -180 to 180 while a sweep can reach 540, so each corner is tried at
        // whole turns. A corner at -45 is found as 315 in a sweep from 270 to 360. The ends are
        // left out because `lo` and `hi` are added on their own.
        for (float k = -720; k <= 720; k += 360)
            if (a + k > lo && a + k < hi) angles.push_back(a + k);
    }
    angles.push_back(hi);
    // The corners were added in rectangle order, and the fan needs its outline in order of angle.
    std::sort(angles.begin(), angles.end());
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Color col = ToSdl(tint);
    auto vertex = [&](Vector2 p) {
        // The position within the rectangle becomes a texture coordinate from 0 to 1; `t` is
        // turned over because texture rows run downward.
        float s = (p.x - local.x) / local.width, t = (p.y - local.y) / local.height;
        SDL_FPoint uv{(src.x + s * src.width) / tw, (src.y + (1 - t) * src.height) / th};
        return SDL_Vertex{ToScreen(m.Apply(p)), col, uv};
    };
    auto& v = g_state.vertices;
    auto& idx = g_state.indices;
    v.clear();
    idx.clear();
    v.push_back(vertex(centre));
    for (float a : angles) v.push_back(vertex(RayToEdge(centre, a / kRadToDeg, local)));
    // A fan round vertex 0, the centre: four outline points make five vertices and three
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ++g_state.drawCalls;
    SDL_RenderGeometry(g_state.renderer, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Renderer::DrawParticles(const ParticleSystem& system, float alpha) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    SDL_Texture* texture = nullptr;
    Rect src;
    // Without a sprite, or when its texture cannot be had, `texture` stays null and the particles
    // are drawn as plain squares.
    if (system.sprite && system.sprite->texture()) {
        texture = system.sprite->texture()->GetSdlTexture(g_state.renderer);
        src = system.sprite->rect();
    }
    // Centred on the origin, so the matrix below scales it to the particle's size and turns it
    // about its own middle.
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
        if (texture) DrawTexturedQuad(*system.sprite->texture(), texture, src, m, unitSquare, tint);
        else DrawSolidQuad(m, unitSquare, tint);
    }
}

void Renderer::DrawText(Text& text, float alpha) {
    Affine2 m = text.transform()->LocalToWorld();
    // The root of the area scale gives one density for both axes: 3 by 3 gives 3, and 2 by 8 gives
    // 4. The lines are prepared for that density, and a transform flattened to nothing draws no
    // text.
    float pixelsPerUnit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (pixelsPerUnit < 1e-4f) return;
    Color tint = text.color;
    tint.a = alpha;
    for (const auto& line : text.PrepareForDrawing(pixelsPerUnit)) {
        if (!line.texture) continue;
        SDL_Texture* sdl = line.texture->GetSdlTexture(g_state.renderer);
        if (!sdl) continue;
        Rect src(0, 0, static_cast<float>(line.texture->width()), static_cast<float>(line.texture->height()));
        DrawTexturedQuad(*line.texture, sdl, src, m, line.localRect, tint);
    }
}

}  // namespace Engine
