/*
 * Draws the same copy twice, once with a plain SDL software renderer and once through the engine,
 * and counts the pixels that differ; the tests expect none. The first group goes through a whole
 * scene and a captured frame, while the later ones call SoftwareStretch directly on two long-lived
 * renderers. There the order matters: Draw or DrawTurned may only queue a copy, so DrawQueued and
 * then SDL_RenderFlush must run before the surface is read. The thread count and the vector switch
 * are shared by the whole process, so tests that change them set them back at their end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

#include "engine/os/ParallelSplit.h"
#include "engine/raster/SoftwareStretch.h"
#include "engine/raster/Sprite.h"
#include "engine/raster/VectorBlend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/HeadlessApp.h"
#include "support/NoiseBitmap.h"

using namespace Engine;
using TestSupport::HeadlessApp;

// Scaled sprites on the software renderer (the face close-up, the zoom on its way) are drawn by
// the engine's own clipped copy; it has to give exactly the pixels SDL itself gives.
namespace {
constexpr int kW = 400, kH = 300;
// Not black, so the blend's share of what was there shows in every pixel.
const SDL_Color kBackdrop{90, 161, 203, 255};

// Every pixel different, alpha from clear through half to opaque; with `holes`, some whole
// tiles of the coverage grid (and a whole row of them) are clear, as round the character art.
Bitmap Noise(int width, int height, bool holes) {
    Bitmap b = TestSupport::NoiseBitmap(width, height, 12345);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The index moves by one per column and by two per row, so direct neighbours differ in
            // alpha both ways. Pixel (3, 1) has index 5 and gets alpha 1.
            const uint8_t alphas[] = {0, 255, 128, 254, 37, 1, 200};
            b.at(x, y)[3] = alphas[(x + 2 * y) % 7];
            // Tiles are 16 by 16 pixels. With holes, rows 16 to 31 are clear across the whole
            // width, and so is each tile whose tx + ty divides by three: (50, 5) lies in tile (3,
            // 0) and is cleared, (40, 5) in tile (2, 0) keeps its alpha.
            const int tx = x / 16, ty = y / 16;
            if (holes && (ty == 1 || (tx + ty) % 3 == 0)) b.at(x, y)[3] = 0;
        }
    return b;
}

struct StretchCase {
    const char* name;
    SDL_Rect source;    // pixel rectangle of the sprite in its texture
    SDL_FPoint centre;  // world position, origin bottom left
    SDL_FPoint size;    // on screen
    SDL_Color tint;
    bool masked;         // a mask over (50, 40) .. (250, 240) in world pixels
    bool holes = false;  // the picture has clear tiles
};

// gtest finds this by its name and prints the case's name in messages instead of the bytes of the
// struct.
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class SoftwareStretchTest : public ::testing::TestWithParam<StretchCase> {};

// The same copy straight through SDL on a renderer of its own.
Bitmap DrawWithSdl(const StretchCase& c, const Bitmap& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
    SDL_RenderClear(r);
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), static_cast<int>(pixels.stride()));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(t, c.tint.a);
    // The mask is given in world pixels with y upwards, SDL counts y downwards. World y 40 to 240
    // becomes screen y 60 to 260, so the top edge is 300 - 240 = 60.
    const SDL_Rect clip{50, kH - 240, 200, 200};
    if (c.masked) SDL_RenderSetClipRect(r, &clip);
    // From a centre with y upwards to a top left corner with y downwards.
    // PastTheTopLeftAtAFraction, centred on (60.25, 250.75) and 333.5 by 211.25 large, starts at x
    // -106.5 and y -56.375. The fractions are kept, because the rounding of partly covered pixels
    // is part of what is compared.
    const SDL_FRect dst{c.centre.x - c.size.x / 2, (kH - c.centre.y) - c.size.y / 2, c.size.x, c.size.y};
    SDL_RenderCopyF(r, t, &c.source, &dst);
    Bitmap out;
    out.width = kW;
    out.height = kH;
    out.channels = 3;
    out.pixels.resize(out.stride() * kH);
    // Reading back makes SDL carry out the drawing it has batched, so no separate flush is needed.
    // Three channels are enough here, as the comparison in Differing looks at three bytes a pixel.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(), static_cast<int>(out.stride()));
    // The texture belongs to the renderer and the renderer draws into the surface, so they are
    // released in this order.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return out;
}

Bitmap DrawWithEngine(const StretchCase& c, const Bitmap& pixels) {
    HeadlessApp app;
    // clearColor is static and would leak into later tests, so the old value is kept and put back
    // after the frame. It has to be set before the frame is drawn, so that both pictures blend
    // over the same backdrop.
    const Color before = Renderer::clearColor;
    Renderer::clearColor = Color(kBackdrop.r / 255.f, kBackdrop.g / 255.f, kBackdrop.b / 255.f);
    TexturePtr texture = Texture::FromBitmap(pixels);
    EXPECT_TRUE(
        app.Boot({{"Scene",
                   [&](Scene&) {
                       auto* canvas = GameObject::Create("Canvas");
                       canvas->AddComponent<Canvas>();
                       GameObject* parent = canvas;
                       if (c.masked) {
                           parent = GameObject::Create("mask", canvas);
                           parent->transform()->Place({0, 0}, {0, 0}, {50, 40}, {200, 200});
                           parent->AddComponent<RectMask2D>();
                       }
                       auto* g = GameObject::Create("image", parent);
                       // Under a mask the image is placed from the mask's lower left corner, not
                       // the screen's. A centre of (150, 140) then becomes (100, 100), which is
                       // the same spot on screen as without the mask.
                       const Vector2 origin = c.masked ? Vector2{50, 40} : Vector2{0, 0};
                       g->transform()->Place({0, 0}, {0.5f, 0.5f}, {c.centre.x - origin.x, c.centre.y - origin.y},
                                             {c.size.x, c.size.y});
                       auto* image = g->AddComponent<Image>();
                       const SDL_Rect& s = c.source;
                       image->sprite = Sprite::Create(texture, Rect(float(s.x), float(s.y), float(s.w), float(s.h)));
                       image->color = Color(c.tint.r / 255.f, c.tint.g / 255.f, c.tint.b / 255.f, c.tint.a / 255.f);
                   }}},
                 kW, kH));
    app.Step();
    Renderer::clearColor = before;
    return app.Capture();
}

// How many pixels of the engine's copy differ from SDL's; `first` is where the first one is.
int Differing(const StretchCase& c, SDL_Point& first) {
    // The source rectangle of a case must fit the picture chosen here: 70 by 50 with holes, 37 by
    // 23 without.
    const Bitmap pixels = c.holes ? Noise(70, 50, true) : Noise(37, 23, false);
    const Bitmap expected = DrawWithSdl(c, pixels);
    const Bitmap shot = DrawWithEngine(c, pixels);
    EXPECT_EQ(shot.width, kW);
    EXPECT_EQ(shot.height, kH);
    // Returning -1 fails the caller's check for 0 and keeps the loop from reading outside a
    // picture of another size.
    if (shot.width != kW || shot.height != kH) return -1;
    // Only the first difference finds the counter at zero, so `first` holds the topmost one, and
    // the leftmost within that row. If nothing differs it is left untouched.
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (std::memcmp(shot.at(x, y), expected.at(x, y), 3) != 0 && differing++ == 0) first = {x, y};
    return differing;
}

TEST_P(SoftwareStretchTest, GivesTheSamePixelsAsSdl) {
    // The message is put together after the comparison, so it already sees the point that
    // Differing filled in.
    SDL_Point first{-1, -1};
    EXPECT_EQ(Differing(GetParam(), first), 0) << "first at " << first.x << "," << first.y;
}

// Tints are exact in bytes (n / 255), so engine and SDL agree on the modulation.
const SDL_Color kWhite{255, 255, 255, 255}, kTinted{255, 102, 51, 128};
// Sizes are on screen, so the scale is size over source. PastEveryEdge is 1480.375 wide around x
// 200 and runs from about -540 to 940 on a screen 400 wide. FarPastTheRightEdge covers x 350 to
// 850, of which 50 columns show. CutByAMaskStaysWithSdl covers x 25 to 275, so the mask from 50 to
// 250 cuts both sides. A case with holes must say so in its last field, since that also selects
// the larger picture.
const StretchCase kCopies[] = {
    StretchCase{"PastEveryEdge", {0, 0, 37, 23}, {200, 150}, {1480.375f, 920.625f}, kWhite, false},
    StretchCase{"PastTheTopLeftAtAFraction", {0, 0, 37, 23}, {60.25f, 250.75f}, {333.5f, 211.25f}, kWhite, false},
    StretchCase{"NarrowerButTallerPastTheBottom", {0, 0, 37, 23}, {200, 20}, {30.5f, 700.25f}, kWhite, false},
    StretchCase{
        "HalfSeeThroughPastEveryEdge", {0, 0, 37, 23}, {200, 150}, {1480.375f, 920.625f}, {255, 255, 255, 128}, false},
    StretchCase{"TintedPastEveryEdge", {0, 0, 37, 23}, {200, 150}, {1480.375f, 920.625f}, {255, 102, 51, 255}, false},
    StretchCase{"TintedAndHalfSeeThrough", {0, 0, 37, 23}, {180, 160}, {900, 700}, {255, 102, 51, 128}, false},
    StretchCase{"InsideAMask", {0, 0, 37, 23}, {150, 140}, {1100.5f, 800.5f}, kWhite, true},
    StretchCase{"PartOfAnAtlas", {5, 3, 20, 17}, {230, 120}, {777.75f, 655.5f}, kWhite, false},
    StretchCase{"FarPastTheRightEdge", {0, 0, 37, 23}, {600, 150}, {500, 400}, kWhite, false},
    StretchCase{"ClearTilesPastEveryEdge", {0, 0, 70, 50}, {200, 150}, {1300.5f, 950.25f}, kWhite, false, true},
    StretchCase{"ClearTilesOfAnAtlasPartInAMask",
                {9, 7, 55, 40},
                {170, 130},
                {901.25f, 733.5f},
                {200, 255, 120, 230},
                true,
                true},
    StretchCase{"MagnifiedInside", {0, 0, 37, 23}, {200, 150}, {333.25f, 201.5f}, kWhite, false},
    StretchCase{"MagnifiedInsideTinted", {0, 0, 37, 23}, {200, 150}, {333.25f, 201.5f}, {255, 102, 51, 128}, false},
    StretchCase{"MagnifiedInsideHalfSeeThrough",
                {0, 0, 70, 50},
                {190, 140},
                {301.5f, 250.75f},
                {255, 255, 255, 77},
                false,
                true},
    StretchCase{"MinifiedInsideWithClearTiles", {0, 0, 70, 50}, {200, 150}, {33.25f, 21.5f}, kWhite, false, true},
    StretchCase{"StretchedOneWayInside", {0, 0, 70, 50}, {200, 150}, {70, 260.5f}, kWhite, false, true},
    StretchCase{"WhollyInsideAMask", {0, 0, 70, 50}, {150, 140}, {150.5f, 120.25f}, kWhite, true, true},
    StretchCase{"CutByAMaskStaysWithSdl", {0, 0, 37, 23}, {150, 140}, {250, 150}, kWhite, true},
    StretchCase{"Unscaled", {0, 0, 37, 23}, {200, 150}, {37, 23}, kWhite, false},
    StretchCase{"UnscaledTintedCutByAMask", {0, 0, 70, 50}, {60.5f, 50.25f}, {70, 50}, kTinted, true, true},
    StretchCase{"UnscaledPastTheEdge", {0, 0, 70, 50}, {10.5f, 290.75f}, {70, 50}, kWhite, false, true}};
// gtest makes the last part of the test name from this text, so each case name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Copies, SoftwareStretchTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the processor's eight-pixel instructions, and on one thread, every copy is SDL's too.
template <typename Case, size_t N, typename Count>
void ExpectNoneDifferOnOnePixelPath(const Case (&cases)[N], Count differing) {
    // SetEnabled hands back the former setting, which is restored below. The checks in the loop
    // are EXPECT, not ASSERT, so a failing case does not leave the function before the restoring
    // lines. `Case` needs a `name`, and `differing` must fill the point it is given, as Differing
    // and LimitDiffering do.
    const bool vector = VectorBlend::SetEnabled(false);
    ParallelSplit::SetThreads(1);
    for (const Case& c : cases) {
        SDL_Point first{-1, -1};
        EXPECT_EQ(differing(c, first), 0) << c.name << ": first at " << first.x << "," << first.y;
    }
    ParallelSplit::SetThreads(0);
    VectorBlend::SetEnabled(vector);
}

TEST(SoftwareStretchOnePixel, EveryCopyGivesTheSamePixelsAsSdlOnOneThread) {
    ExpectNoneDifferOnOnePixelPath(kCopies, Differing);
}

}  // namespace

namespace {
// The blend divides products of two bytes by 255 without a divide: the same answer for each.
TEST(SoftwareStretchDivide, GivesTheQuotientOfEveryProductOfTwoBytes) {
    int wrong = 0;
    // 255 * 255 = 65025 is the largest product of two bytes. The loop tries each number up to it,
    // products or not, and wants the quotient rounded down: 254 gives 0, 255 gives 1 and 65025
    // gives 255.
    for (uint32_t x = 0; x <= 255u * 255u; ++x)
        if (SoftwareStretch::DivideBy255(x) != x / 255u) ++wrong;
    EXPECT_EQ(wrong, 0);
}
}  // namespace

namespace {
// A frame that draws only its damage clips every copy to it as well as to its mask. Inside the
// damage the copy must give the very bytes SDL gives with the mask alone, on the memory
// surfaces (ARGB8888) and on window surfaces (XRGB8888) alike; outside it, nothing changes.
struct LimitCase {
    const char* name;
    Uint32 format;
    SDL_Rect source;
    SDL_FRect dst;  // screen, origin top left
    SDL_Color tint;
    bool masked;     // the mask (50, 60) .. (250, 260)
    SDL_Rect limit;  // empty: none
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// The same area as the mask of StretchCase, but already in screen coordinates with y downwards.
const SDL_Rect kMask{50, 60, 200, 200};

// What a surface holds, every byte of every pixel.
std::vector<uint32_t> Pixels(SDL_Surface* s) {
    // Rows are copied one at a time because a surface's pitch may be larger than its width times
    // four. The surface must have four bytes a pixel, as both formats used here have. The top
    // byte, alpha or padding, comes along and is compared like the colours.
    std::vector<uint32_t> out(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, s->w * 4u);
    return out;
}

// A renderer of each target kind for the engine's copies, kept for the whole run: the engine
// remembers renderers by address, as the displays that park theirs do.
struct EngineTarget {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
// Makes the target on first use and returns the same one from then on, so SetTarget runs once for
// each renderer. What one test leaves on it, such as a clip or old pixels, is still there for the
// next, and every user has to reset what it relies on. Any format but ARGB8888 shares the second
// slot, whose surface keeps the format it was first made with.
EngineTarget& EngineTargetFor(Uint32 format) {
    static EngineTarget argb{nullptr, nullptr}, xrgb{nullptr, nullptr};
    EngineTarget& t = format == SDL_PIXELFORMAT_ARGB8888 ? argb : xrgb;
    if (!t.renderer) {
        t.surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        t.renderer = SDL_CreateSoftwareRenderer(t.surface);
        SoftwareStretch::SetTarget(t.renderer, t.surface);
    }
    return t;
}

// Brings both renderers to the same start: no clip, a plain backdrop over the whole surface, and
// the case's tint on the texture. The clip for the copy itself must be set after this call, since
// it is removed here.
void Prepare(SDL_Renderer* r, SDL_Texture* t, const LimitCase& c) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(t, c.tint.a);
}

class SoftwareStretchLimit : public ::testing::TestWithParam<LimitCase> {};

// How many pixels differ from what SDL gives inside the limit and from the backdrop outside it.
int LimitDiffering(const LimitCase& c, SDL_Point& first) {
    const Bitmap pixels = Noise(70, 50, true);
    // An empty limit means that the whole screen is compared with SDL's drawing.
    const bool limited = !SDL_RectEmpty(&c.limit);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.format);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 70, 50);
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), static_cast<int>(pixels.stride()));
    Prepare(sdl, t, c);
    // SDL batches its commands, so without the flush the surface would be read before the clear
    // had reached it.
    SDL_RenderFlush(sdl);
    // Taken from the surface rather than worked out from kBackdrop, so that it also has the top
    // byte SDL writes for this format.
    const uint32_t backdrop = Pixels(surface)[0];
    // SDL's copy is cut by the mask alone, not by the limit. The engine's limited copy must then
    // match a part of the larger one, so it may not shift its sampling to suit the smaller area.
    if (c.masked) SDL_RenderSetClipRect(sdl, &kMask);
    SDL_RenderCopyF(sdl, t, &c.source, &c.dst);
    SDL_RenderFlush(sdl);
    const std::vector<uint32_t> expected = Pixels(surface);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);

    EngineTarget& target = EngineTargetFor(c.format);
    TexturePtr texture = Texture::FromBitmap(pixels);
    SDL_Texture* uploaded = texture->GetSdlTexture(target.renderer);
    EXPECT_NE(uploaded, nullptr);
    // As in Differing, -1 can never pass for a match.
    if (!uploaded) return -1;
    Prepare(target.renderer, uploaded, c);
    // The renderer's clip is the mask cut down to the limit. kLimit covers x 93 to 194 and y 71 to
    // 158, wholly within kMask, so with both set the clip equals kLimit.
    SDL_Rect clip = c.masked ? kMask : SDL_Rect{0, 0, kW, kH};
    if (limited) SDL_IntersectRect(&clip, &c.limit, &clip);
    SDL_RenderSetClipRect(target.renderer, &clip);
    // Mask and limit are also passed on their own, null when the case has none. When Draw returns
    // false the copy is left to SDL, under the clip set above, and the result has to meet the same
    // bytes.
    if (!SoftwareStretch::Draw(target.renderer, *texture, uploaded, c.source, c.dst, c.masked ? &kMask : nullptr,
                               limited ? &c.limit : nullptr))
        SDL_RenderCopyF(target.renderer, uploaded, &c.source, &c.dst);
    // Draw may only have queued the copy, so the queue is drawn and SDL's own batch flushed before
    // the surface is read.
    SoftwareStretch::DrawQueued();
    SDL_RenderFlush(target.renderer);
    const std::vector<uint32_t> drawn = Pixels(target.surface);

    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SDL_Point p{x, y};
            // Inside the limit a pixel must be SDL's, outside it must still be the backdrop.
            // SDL_PointInRect leaves out the right and bottom edges: with kLimit, column 193 is
            // compared with SDL's copy and column 194 with the backdrop.
            const uint32_t want = !limited || SDL_PointInRect(&p, &c.limit) ? expected[y * kW + x] : backdrop;
            if (drawn[y * kW + x] != want && differing++ == 0) first = {x, y};
        }
    return differing;
}

TEST_P(SoftwareStretchLimit, GivesSdlsBytesInsideTheLimitAndLeavesTheRest) {
    SDL_Point first{-1, -1};
    EXPECT_EQ(LimitDiffering(GetParam(), first), 0) << "first at " << first.x << "," << first.y;
}

// SDL's RGB888 is the four-byte format with an unused top byte, the same as XRGB8888. The
// three-byte one is RGB24.
constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888, kXrgb = SDL_PIXELFORMAT_RGB888;
const SDL_Color kPlain = kWhite;
const SDL_Rect kNoLimit{0, 0, 0, 0}, kLimit{93, 71, 101, 87};
// Destinations are top left corner and size here, not centre and size as in kCopies. PastEveryEdge
// runs from x -500.5 to 900.5 and y -300.25 to 601.25, beyond all four sides. WindowUnscaledTinted
// has no limit, but starts at (360.5, 260.25) and so passes the right and bottom edges of the
// screen.
const LimitCase kLimitCopies[] = {
    LimitCase{"MagnifiedInside", kArgb, {0, 0, 70, 50}, {20.5f, 10.25f, 333.25f, 251.5f}, kPlain, false, kLimit},
    LimitCase{"MagnifiedInsideTinted", kArgb, {0, 0, 70, 50}, {20.5f, 10.25f, 333.25f, 251.5f}, kTinted, false, kLimit},
    LimitCase{"CutByTheMask", kArgb, {9, 7, 55, 40}, {30.5f, 20.75f, 301.25f, 255.5f}, kPlain, true, kLimit},
    LimitCase{"CutByTheMaskTinted", kArgb, {9, 7, 55, 40}, {30.5f, 20.75f, 301.25f, 255.5f}, kTinted, true, kLimit},
    LimitCase{"PastEveryEdge", kArgb, {0, 0, 70, 50}, {-500.5f, -300.25f, 1401.f, 901.5f}, kPlain, false, kLimit},
    LimitCase{"PastEveryEdgeTintedInTheMask",
              kArgb,
              {0, 0, 70, 50},
              {-500.5f, -300.25f, 1401.f, 901.5f},
              kTinted,
              true,
              kLimit},
    LimitCase{
        "WindowMagnifiedInside", kXrgb, {0, 0, 70, 50}, {20.5f, 10.25f, 333.25f, 251.5f}, kPlain, false, kNoLimit},
    LimitCase{
        "WindowMagnifiedInsideCut", kXrgb, {0, 0, 70, 50}, {20.5f, 10.25f, 333.25f, 251.5f}, kTinted, false, kLimit},
    LimitCase{"WindowCutByTheMask", kXrgb, {9, 7, 55, 40}, {30.5f, 20.75f, 301.25f, 255.5f}, kPlain, true, kLimit},
    LimitCase{
        "WindowPastEveryEdge", kXrgb, {0, 0, 70, 50}, {-500.5f, -300.25f, 1401.f, 901.5f}, kPlain, false, kNoLimit},
    LimitCase{
        "WindowPastEveryEdgeCut", kXrgb, {0, 0, 70, 50}, {-500.5f, -300.25f, 1401.f, 901.5f}, kPlain, false, kLimit},
    LimitCase{"Unscaled", kArgb, {0, 0, 70, 50}, {120.5f, 60.25f, 70, 50}, kPlain, false, kLimit},
    LimitCase{"UnscaledTintedInTheMask", kArgb, {0, 0, 70, 50}, {20.5f, 40.75f, 70, 50}, kTinted, true, kNoLimit},
    LimitCase{"WindowUnscaled", kXrgb, {0, 0, 70, 50}, {120.5f, 60.25f, 70, 50}, kPlain, false, kLimit},
    LimitCase{"WindowUnscaledTinted", kXrgb, {0, 0, 70, 50}, {360.5f, 260.25f, 70, 50}, kTinted, false, kNoLimit},
    LimitCase{"WindowPastEveryEdgeTinted",
              kXrgb,
              {0, 0, 70, 50},
              {-500.5f, -300.25f, 1401.f, 901.5f},
              kTinted,
              true,
              kLimit}};
INSTANTIATE_TEST_SUITE_P(Copies, SoftwareStretchLimit, ::testing::ValuesIn(kLimitCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareStretchOnePixel, EveryLimitedCopyGivesSdlsBytesOnOneThread) {
    ExpectNoneDifferOnOnePixelPath(kLimitCopies, LimitDiffering);
}

// Copies wait to be drawn together, band by band, shared among threads: a stack of overlapping
// ones, with SDL drawing between them, must still land in order, each over what came before.
// Where a later one is opaque (plain or only tinted), what is under it is left out.
TEST(SoftwareStretchQueue, AStackOfCopiesWithSdlDrawingBetweenGivesSdlsBytes) {
    Bitmap pixels = Noise(70, 50, true);
    // Noise clears rows 16 to 31. Setting rows 30 to 49 opaque over columns 0 to 65 gives full
    // tiles of solid pixels in rows 32 to 47, up to column 63, next to tiles that stay clear or
    // mixed.
    for (int y = 30; y < 50; ++y)
        for (int x = 0; x < 66; ++x) pixels.at(x, y)[3] = 255;  // whole opaque tiles
    struct Copy {
        SDL_Rect source;
        SDL_FRect dst;
        SDL_Color tint;
    };
    const SDL_Color tintedOpaque{255, 102, 51, 255};
    // The order of the list is the order of the stack. The third and fourth copies read mostly the
    // opaque rows and can hide what lies below, but their first source rows, 20 to 29 and 28 to
    // 29, are clear and must let it through. The last one has alpha 128 and lies over the others,
    // so what is under it must still be right.
    const Copy before[] = {{{0, 0, 70, 50}, {-40.5f, -20.25f, 480.5f, 341.f}, kPlain},
                           {{0, 0, 70, 50}, {120.5f, 60.25f, 70, 50}, kPlain},
                           {{0, 20, 70, 30}, {10.5f, 140.25f, 350.f, 150.5f}, tintedOpaque},
                           {{5, 28, 60, 22}, {-30.75f, 20.5f, 420.25f, 190.f}, kPlain},
                           {{0, 0, 70, 50}, {30.5f, 20.75f, 301.25f, 255.5f}, kTinted}};
    const Copy after{{3, 2, 40, 30}, {100.25f, 90.5f, 250.f, 180.75f}, kPlain};
    const SDL_Rect fill{60, 50, 200, 150};
    // Runs the same steps for both sides, so the only difference is who makes the copies. A null
    // `engine` sends each copy to SDL.
    auto draw = [&](SDL_Renderer* r, SDL_Texture* t, const Texture* engine) {
        auto copy = [&](const Copy& c) {
            // Draw has no tint argument, so the tint must be on the texture before the call. The
            // next copy changes it while this one may still be waiting, so a queued copy has to
            // keep the tint it was given with.
            SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(t, c.tint.a);
            if (!engine || !SoftwareStretch::Draw(r, *engine, t, c.source, c.dst, nullptr))
                SDL_RenderCopyF(r, t, &c.source, &c.dst);
        };
        SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
        SDL_RenderClear(r);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        for (const Copy& c : before) copy(c);
        // The waiting copies must be on the surface before SDL fills over them. Left in the queue,
        // they would land on top of the rectangle instead of under it.
        SoftwareStretch::DrawQueued();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // The fill has alpha 140, so the copies under it show through and a missing or late one
        // changes the result.
        SDL_SetRenderDrawColor(r, 250, 20, 90, 140);
        SDL_RenderFillRect(r, &fill);
        copy(after);
        SoftwareStretch::DrawQueued();
        SDL_RenderFlush(r);
    };
    // With one thread the bands are drawn without sharing; three and four split the 300 rows
    // differently. Each count must give the same bytes as SDL.
    for (const int threads : {1, 3, 4}) {
        SCOPED_TRACE(threads);
        ParallelSplit::SetThreads(threads);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, kArgb);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 70, 50);
        SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), static_cast<int>(pixels.stride()));
        draw(sdl, t, nullptr);
        const std::vector<uint32_t> expected = Pixels(surface);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);

        EngineTarget& target = EngineTargetFor(kArgb);
        TexturePtr texture = Texture::FromBitmap(pixels);
        // The target is shared with the limit and turn tests, whose clip may still be set on it.
        SDL_RenderSetClipRect(target.renderer, nullptr);
        draw(target.renderer, texture->GetSdlTexture(target.renderer), texture.get());
        const std::vector<uint32_t> drawn = Pixels(target.surface);
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i];
        EXPECT_EQ(differing, 0);
    }
    ParallelSplit::SetThreads(0);
}
}  // namespace

namespace {
// Turned copies (the brush held at a slant, the glitter) are drawn by the engine as SDL's software
// renderer turns them: seeded copies of every kind, each against SDL's own bytes.
struct TurnCase {
    // Each case carries its own picture. `clip` and `limit` are filled in every case, but count
    // only when `clipped` and `limited` are set.
    Bitmap pixels;
    Uint32 format;
    SDL_Rect source;
    SDL_FRect dst;
    double angle;
    bool mirrored;
    SDL_Color tint;
    bool clipped, limited;
    SDL_Rect clip, limit;
};

// Builds case `n` from the running generator. Each choice uses up numbers, so adding, removing or
// moving one changes the rest of this case and all that follow under the same seed. The format
// comes from `n` alone: even cases are ARGB8888, odd ones XRGB8888.
TurnCase RandomTurn(std::mt19937& random, int n) {
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    TurnCase c;
    c.pixels = TestSupport::NoiseBitmap(pick(1, 90), pick(1, 90), static_cast<uint32_t>(random()));
    // Steps through the alpha bytes. Kind 0 clears the pixel, kind 1 makes it opaque, and kinds 2
    // and 3 keep the noise, so about half the pixels have an alpha of their own.
    for (size_t i = 3; i < c.pixels.pixels.size(); i += 4) {
        const int kind = pick(0, 3);  // clear, opaque, or as the noise has it
        if (kind < 2) c.pixels.pixels[i] = kind == 0 ? 0 : 255;
    }
    c.format = n % 2 ? kXrgb : kArgb;
    const int w = c.pixels.width, h = c.pixels.height;
    // The start lies inside the picture and the size is at least one pixel and at most what
    // remains. In a picture 90 wide, a start at 89 leaves a width of 1. A third of the cases then
    // take the whole picture instead.
    c.source = {pick(0, w - 1), pick(0, h - 1), 0, 0};
    c.source.w = pick(1, w - c.source.x), c.source.h = pick(1, h - c.source.y);
    if (pick(0, 2) == 0) c.source = {0, 0, w, h};
    const float side = pick(0, 5) == 0 ? 700.f : 200.f;
    // A copy may start up to 80 pixels left of or above the screen, or close to its far edges, so
    // many are cut by the screen and some miss it.
    c.dst = {static_cast<float>(real(-80, kW)), static_cast<float>(real(-80, kH)), static_cast<float>(real(1, side)),
             static_cast<float>(real(1, side))};
    if (pick(0, 7) == 0) c.dst.w = static_cast<float>(w), c.dst.h = static_cast<float>(h);  // at its own size
    c.angle = real(-360, 360);
    // Later lines override earlier ones. A quarter of the cases first move to within a hundredth
    // of a degree of a right angle, and then a tenth of all cases become an exact one, where the
    // engine is expected to leave the copy to SDL.
    if (pick(0, 3) == 0) c.angle = 90.0 * pick(-4, 4) + real(-0.01, 0.01);  // a right angle, or nearly
    if (pick(0, 9) == 0) c.angle = 90.0 * pick(-4, 4);
    c.mirrored = pick(0, 2) == 0;
    c.tint = kPlain;
    if (pick(0, 2) == 0)
        c.tint = {static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)),
                  255};
    // Alpha is chosen apart from the colour, so a copy may be tinted, half see-through, both or
    // neither.
    if (pick(0, 2) == 0) c.tint.a = static_cast<Uint8>(pick(0, 255));
    c.clipped = pick(0, 2) == 0, c.limited = pick(0, 2) == 0;
    // Both rectangles may reach past the screen: a clip at 150 that is 300 wide ends at 450,
    // beyond the width of 400.
    c.clip = {pick(0, 150), pick(0, 150), pick(1, 300), pick(1, 200)};
    c.limit = {pick(0, 200), pick(0, 150), pick(1, 250), pick(1, 200)};
    return c;
}

// Draws `c` over `backdrop` on `r` (whose surface is `s`): with SDL, or through the engine when
// `engine` is given; returns whether the engine drew it.
bool DrawTurnCase(const TurnCase& c, SDL_Renderer* r, SDL_Surface* s, const std::vector<uint32_t>& backdrop,
                  const Texture* engine, SDL_Texture* t) {
    // Writes the start picture straight into the surface's memory, one row at a time because of
    // the pitch. This is sound only while the renderer has no drawing pending, which the flush at
    // the end of the previous call ensures.
    for (int y = 0; y < kH; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &backdrop[static_cast<size_t>(y) * kW], kW * 4u);
    SDL_Rect cut = c.clipped ? c.clip : SDL_Rect{0, 0, kW, kH};
    // When clip and limit do not meet, `cut` is set to an empty rectangle, and the tests for empty
    // below then skip both ways of drawing. The backdrop must come out unchanged.
    if (c.limited && !SDL_IntersectRect(&cut, &c.limit, &cut)) cut = {0, 0, 0, 0};
    SDL_RenderSetClipRect(r, &cut);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(t, c.tint.a);
    // The engine gets clip and limit separately, whereas the renderer's own clip already holds
    // what they share, for the case that SDL draws. Without `engine` this is false and the copy
    // goes to SDL, which is how the expected picture is made.
    const bool drawn = engine && !SDL_RectEmpty(&cut) &&
                       SoftwareStretch::DrawTurned(r, *engine, t, c.source, c.dst, c.angle, c.mirrored,
                                                   c.clipped ? &c.clip : nullptr, c.limited ? &c.limit : nullptr);
    // The null centre makes SDL turn the copy around the middle of its destination, so DrawTurned,
    // which takes no centre, has to do the same.
    if (!drawn && !SDL_RectEmpty(&cut))
        SDL_RenderCopyExF(r, t, &c.source, &c.dst, c.angle, nullptr, c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SoftwareStretch::DrawQueued();
    SDL_RenderFlush(r);
    return drawn;
}

// How many pixels of `c` drawn by the engine differ from SDL's; `engineDrew` counts the cases the
// engine took (the rest it leaves to SDL).
int TurnDiffering(const TurnCase& c, const std::vector<uint32_t>& backdrop, int& engineDrew) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.format);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* t =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, c.pixels.width, c.pixels.height);
    SDL_UpdateTexture(t, nullptr, c.pixels.pixels.data(), static_cast<int>(c.pixels.stride()));
    DrawTurnCase(c, sdl, surface, backdrop, nullptr, t);
    const std::vector<uint32_t> expected = Pixels(surface);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);

    EngineTarget& target = EngineTargetFor(c.format);
    TexturePtr texture = Texture::FromBitmap(c.pixels);
    // The returned bool adds one for each case that DrawTurned accepted.
    engineDrew += DrawTurnCase(c, target.renderer, target.surface, backdrop, texture.get(),
                               texture->GetSdlTexture(target.renderer));
    const std::vector<uint32_t> drawn = Pixels(target.surface);
    int differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i];
    return differing;
}

TEST(SoftwareStretchTurned, SeededTurnedCopiesGiveSdlsBytes) {
    constexpr int kCases = 240;
    const Bitmap noise = TestSupport::NoiseBitmap(kW, kH, 99);
    std::vector<uint32_t> backdrop(static_cast<size_t>(kW) * kH);
    // The backdrop is noise in all four bytes, so a wrong blend shows whatever the colour beneath,
    // and on ARGB8888 the alpha already on the surface takes part as well.
    for (size_t i = 0; i < backdrop.size(); ++i) std::memcpy(&backdrop[i], &noise.pixels[i * 4], 4);
    std::vector<uint32_t> padded = backdrop;  // an XRGB8888 surface as SDL fills it: the pad byte 0
    for (uint32_t& p : padded) p &= 0x00ffffffu;
    struct Way {
        bool vector;
        int threads;
    };
    // Runs once with vector code on three threads and once with it off on one thread. The seeds
    // differ, so the second round tries other cases instead of repeating the first.
    for (const Way way : {Way{true, 3}, Way{false, 1}}) {
        const bool vector = VectorBlend::SetEnabled(way.vector);
        ParallelSplit::SetThreads(way.threads);
        const uint32_t seed = way.vector ? 2026 : 1225;
        std::mt19937 random(seed);
        // Counted because a DrawTurned that declined everything would compare SDL with SDL and
        // pass. More than 240 * 6 / 10 = 144 cases of each round must be the engine's own work.
        int engineDrew = 0;
        for (int n = 0; n < kCases; ++n) {
            const TurnCase c = RandomTurn(random, n);
            EXPECT_EQ(TurnDiffering(c, c.format == kArgb ? backdrop : padded, engineDrew), 0)
                << "seed " << seed << ", case " << n << ": angle " << c.angle << ", mirrored " << c.mirrored
                << ", source " << c.source.x << "," << c.source.y << " " << c.source.w << "x" << c.source.h << ", to "
                << c.dst.x << "," << c.dst.y << " " << c.dst.w << "x" << c.dst.h << ", tint " << int(c.tint.r) << ","
                << int(c.tint.g) << "," << int(c.tint.b) << "," << int(c.tint.a) << (way.vector ? "" : ", one pixel");
        }
        // Right angles, copies at their own size and empty cuts are SDL's; the rest the engine's.
        EXPECT_GT(engineDrew, kCases * 6 / 10);
        ParallelSplit::SetThreads(0);
        VectorBlend::SetEnabled(vector);
    }
}
}  // namespace
