#pragma once
#include <string>

#include "engine/app/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

struct DisplayOptions {
    int width = 720;  // drawable pixels
    int height = 1280;
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Game";
    // A window's renderer; auto: accelerated on a GPU, software where GL would run on the CPU.
    RendererMode renderer = RendererMode::Auto;
};

// Where frames are drawn: a resizable, high-DPI aware window, or, headless, SDL's software
// renderer drawing into a memory surface, which needs no display at all. A window draws with
// an accelerated renderer where the platform has a GPU (software when none can be made), else
// with the software renderer into the window's own surface (see RendererChoice). Keeps
// Screen's size in step with it. Closing parks the renderer for reuse instead of destroying it
// (see Display.cpp).
class Display {
public:
    Display() = default;
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // False (and logged) when nothing could be opened.
    bool Open(const DisplayOptions& options);
    void Close();

    bool isOpen() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }
    bool accelerated() const { return accelerated_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the drawable size again after the window changed (and tells Screen).
    void RefreshSize();
    // The renderer's name ("software", "opengl", ...).
    std::string rendererName() const;

private:
    bool OpenHeadless(const DisplayOptions& options);
    bool OpenWindow(const DisplayOptions& options);
    bool MakeWindow(const DisplayOptions& options);
    bool MakeRenderer(const DisplayOptions& options, const RendererDecision& decision);
    void FitHighDensity(const DisplayOptions& options);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    bool accelerated_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace Engine
