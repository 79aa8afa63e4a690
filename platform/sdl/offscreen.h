// A software renderer drawing into a memory surface: pictures with no window,
// no display and no GPU (screenshots, tests, benchmarks). An SdlCanvas on it
// fits the logical screen into the surface's size.
#pragma once

#include <SDL.h>

#include <string>

namespace bt::sdl {

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawn pixels, 32-bit XRGB; call finish() first.
    SDL_Surface* surface() const { return surface_; }
    // Carries out every queued drawing command.
    void finish();

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace bt::sdl
