/*
 * Pairs an SDL software renderer with the memory surface it draws into, stopping at the first
 * failure and keeping its message, which leaves ok() false.
 */
#include "platform/sdl/offscreen.h"

namespace bt::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        error_ = std::string("cannot make a surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::finish() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

}  // namespace bt::sdl
