#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/data/Bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct SpriteBorder;

class Image;
class ParticleSystem;
class Text;
class Texture;
struct UiDrawItem;

// Draws the UI of every loaded scene (the persistent set included) once a frame, in the
// Render phase: canvases by sorting order, then hierarchy order, masks clipping, images
// stretched and tinted, texts, particles. World space (pixels, origin bottom left, y up) is
// turned into SDL's top-left space here and nowhere else. Main thread only.
class Renderer {
public:
    // Draws into `renderer` from now on (none: stop drawing). Adds the Render hook once.
    static void Attach(SDL_Renderer* renderer);
    static SDL_Renderer* sdlRenderer();
    // Whether presenting shows the frame on a window (false: drawing into a memory surface).
    static void SetPresentsToWindow(bool window);

    // Whether a frame that would show exactly what the last drawn one shows is skipped, drawing
    // and presenting nothing (windows: a still screen costs nothing; surfaces draw every frame).
    static void SetSkipsUnchangedFrames(bool skip);
    // The window lost what it showed (exposed, resized): the next frame draws whatever it holds.
    static void Invalidate();
    // Whether the target keeps its pixels from one frame to the next (a memory surface, a
    // window's own surface). On SDL's software renderer drawing straight into its surface, a
    // frame then draws only its damage, the screen area where it can differ from the last drawn
    // one, and leaves the rest as the target holds it; the pixels come out exactly as a whole
    // redraw's. Other renderers draw whole frames.
    static void SetTargetKeepsPixels(bool keeps);
    // The screen rectangle the last DrawFrame drew: {0, 0, 0, 0} when it drew nothing or
    // skipped; the whole screen for a whole frame.
    static SDL_Rect damage();

    static Color clearColor;

    // Clears and draws the whole frame now (the Render hook calls this), unless unchanged
    // frames are skipped and this one is unchanged.
    static void DrawFrame();
    // Whether the last DrawFrame skipped an unchanged frame.
    static bool skippedLastFrame();
    // Shows the drawn frame (a no-op when drawing into a surface or after a skipped frame). A
    // software renderer on a window sends the window only the damage.
    static void Present();

    // The last fully drawn frame as 24-bit RGB, rows top to bottom; empty when nothing is
    // attached or reading failed (logged). Call it from an end-of-frame wait, or between frames.
    static Bitmap CaptureScreen();

    // Frames drawn since the renderer was attached, and draw calls of the last frame.
    static int64_t framesDrawn();
    static int drawCalls();
    // Of those, the ones drawn without blending (opaque pixels at full opacity).
    static int unblendedDrawCalls();
    // Pixels the last frame filled with the clear colour before drawing: none on a software
    // target drawing its damage where opaque pictures cover all of it.
    static int64_t clearedPixels();
    // Tests: the software renderer takes the ways of accelerated ones too (big copies by tiles,
    // opaque pixels without blending), so that those can be checked headless.
    static void SetDrawsLikeAccelerated(bool like);

private:
    static bool FrameUnchanged();
    static bool ClearIsCovered(const SDL_Rect& area);
    static bool DrawsDamage();
    static void TakeBounds();
    static SDL_Rect ItemPixels(const UiDrawItem& item, bool& whole);
    static SDL_Rect ImagePixels(const Image& image);
    static SDL_Rect TextPixels(Text& text);
    static SDL_Rect ParticlePixels(const ParticleSystem& system);
    static void DrawItems();
    static void DrawRange(size_t begin, size_t end, bool onCache);
    static float VisibleAlpha(const UiDrawItem& item);
    static void MarkOpaque(size_t begin, size_t end);
    static void DrawImage(Image& image, float alpha);
    static void DrawText(Text& text, float alpha);
    static void DrawParticles(const ParticleSystem& system, float alpha);
    static void DrawTexturedQuad(const Texture& pixels, SDL_Texture* texture, const Rect& source, const Affine2& world,
                                 const Rect& local, Color tint);
    static void DrawRadial(const Image& image, SDL_Texture* texture, const Affine2& world, const Rect& local,
                           const Rect& source, Color tint);
    static void DrawSliced(const Texture& pixels, SDL_Texture* texture, const Rect& source,
                           const SpriteBorder& pixelBorder, const Affine2& world, const Rect& local,
                           const SpriteBorder& border, Color tint);
    static void DrawSolidQuad(const Affine2& world, const Rect& local, Color tint);
    static bool SetClip(bool clipped, const Rect& worldClip);
};

}  // namespace Engine
