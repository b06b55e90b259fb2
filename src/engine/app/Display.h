#pragma once
#include <string>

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
};

// Where frames are drawn: a resizable, high-DPI aware window with an accelerated renderer
// (software when none is available), or, headless, SDL's software renderer drawing into a
// memory surface, which needs no display at all. Keeps Screen's size in step with it.
// Closing parks the renderer for reuse instead of destroying it (see Display.cpp).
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

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    bool accelerated_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace Engine
