/*
 * Draws sprites, text, a health bar and star bursts through an SDL renderer, in logical
 * coordinates that begin_frame() fits to the current output. Sprites are SVG files rasterised at
 * the output's scale and cached, so an upright picture can be copied pixel for pixel; turned ones
 * use a cached turned copy or textured triangles. Text is cached per string, style and scale.
 * begin_frame() has to come before any drawing, because it sets scale_, the viewport and the
 * pending clear; end_frame() settles that clear and evicts old text.
 */
#include "platform/sdl/sdl_canvas.h"

#include "platform/common/letterbox.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bt::sdl {

#ifndef BT_ASSET_DIR
#define BT_ASSET_DIR "assets"
#endif

const char* default_asset_dir() { return BT_ASSET_DIR; }

namespace {

SDL_Color colour_of(Colour c) {
    switch (c) {
        case Colour::white: return {255, 255, 255, 255};
        case Colour::black: return {0, 0, 0, 255};
        case Colour::red: return {236, 52, 46, 255};
        case Colour::yellow: return {255, 214, 10, 255};
    }
    return {255, 255, 255, 255};
}

// Clamps first, because a value outside 0 to 1 would wrap in a Uint8: 0.5 gives 128 and 1.2 gives
// 255.
Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// The modulation stays on the texture after the draw, and cached textures are shared, so it is set
// again before use. The tint is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
void set_mods(SDL_Texture* t, double alpha, Tint tint) {
    SDL_SetTextureAlphaMod(t, byte(alpha));
    SDL_SetTextureColorMod(t, static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                           static_cast<Uint8>(tint));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Lays `fill` over `under` (drawn at an offset of `at` pixels), both 32-bit
// ARGB with straight alpha, into a new surface of under's size. SDL's own
// blend darkens half-covered pixels over a transparent target; this does not.
Surface over(SDL_Surface* fill, SDL_Surface* under, int at) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, under->w, under->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_LockSurface(under);
    SDL_LockSurface(fill);
    for (int y = 0; y < out->h; ++y) {
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        auto* lo = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(under->pixels) + y * under->pitch);
        int fy = y - at;
        const Uint32* hi = fy >= 0 && fy < fill->h
                               ? reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(fill->pixels) +
                                                                 fy * fill->pitch)
                               : nullptr;
        for (int x = 0; x < out->w; ++x) {
            int fx = x - at;
            Uint32 b = lo[x];
            Uint32 f = hi && fx >= 0 && fx < fill->w ? hi[fx] : 0;
            double fa = (f >> 24) / 255.0, ba = (b >> 24) / 255.0;
            // Coverage of the two layers together. White at alpha 128 over black at alpha 128
            // gives 0.752, stored as 192, and a colour of 255 * 0.502 / 0.752 = 170.
            double a = fa + ba * (1 - fa);
            if (a <= 0) {
                dst[x] = 0;
                continue;
            }
            auto mix = [&](int shift) {
                double fc = ((f >> shift) & 0xFF), bc = ((b >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((fc * fa + bc * ba * (1 - fa)) / a)) << shift;
            };
            dst[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(fill);
    SDL_UnlockSurface(under);
    return out;
}

// A white five-pointed star with soft edges, tinted per burst.
Surface make_star(int size) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    // Ten corners, 36 degrees apart, alternating between the outer radius and 0.42 of it, starting
    // at the top because y grows downwards. A size of 64 gives radii of 32 and 13.44.
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        double r = (i % 2 ? 0.42 : 1.0) * size / 2;
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        px[i] = size / 2.0 + r * std::cos(a);
        py[i] = size / 2.0 + r * std::sin(a);
    }
    // Even-odd test: a ray to the right flips the answer at every edge it crosses. The first half
    // of the condition also rules out horizontal edges, so the divisor is not zero.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++)
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                in = !in;
        return in;
    };
    SDL_LockSurface(s.get());
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Sixteen sample points per pixel become its alpha, which softens the edge: 8 hits
            // give 127.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            // The colour stays white even where alpha is zero, so linear filtering does not pull a
            // dark fringe into the edge.
            row[x] = (static_cast<Uint32>(hits * 255 / 16) << 24) | 0xFFFFFF;
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

// A xorshift step: the same starting state gives the same sequence. The state must not be zero,
// which would stay zero for good.
std::uint32_t next_random(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SpriteManifest& sprites, std::string asset_dir, Log* log,
                     std::string font_file)
    : renderer_(renderer),
      sprites_(sprites),
      asset_dir_(std::move(asset_dir)),
      font_file_(std::move(font_file)),
      log_(log) {
    if (TTF_Init() != 0) warn_once(std::string("text is off: ") + TTF_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        max_texture_w_ = info.max_texture_width;
        max_texture_h_ = info.max_texture_height;
        turn_in_cache_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    Surface white(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (white) {
        SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
        white_.reset(SDL_CreateTextureFromSurface(renderer_, white.get()));
    }
    if (Surface star = make_star(64)) {
        star_.reset(SDL_CreateTextureFromSurface(renderer_, star.get()));
        if (star_) {
            SDL_SetTextureBlendMode(star_.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(star_.get(), SDL_ScaleModeLinear);
        }
    }
}

// The textures belong to the renderer, so the canvas must be destroyed before it is. Fonts have to
// be closed before TTF_Quit() shuts the library down.
SdlCanvas::~SdlCanvas() {
    pictures_.clear();
    texts_.clear();
    for (TTF_Font*& f : fonts_)
        if (f) TTF_CloseFont(f), f = nullptr;
    TTF_Quit();
}

// The message itself is the key: a problem met in every frame is reported once, while a different
// message still gets through.
void SdlCanvas::warn_once(const std::string& what) {
    if (!warned_.insert(what).second) return;
    if (log_)
        log_->write(LogLevel::warning, what);
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", what.c_str());
}

std::uint64_t SdlCanvas::now_ms() const { return clock_ ? clock_() : SDL_GetTicks64(); }

void SdlCanvas::begin_frame() {
    // The logical screen, fitted into whatever the output is now (a window
    // may have been resized or moved to another display since last frame).
    // Input is mapped back through the same letterbox.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Letterbox box = fit_letterbox(ow, oh);
    scale_ = box.scale > 0 ? box.scale : 1;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, static_cast<float>(scale_), static_cast<float>(scale_));
    // SDL_RenderClear() uses the draw colour, also when clear_before_drawing() calls it later, so
    // nothing may change this black before that call. health_bar() therefore clears before it sets
    // its own colours.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // With bars the whole output is cleared now; without, only if the frame's
    // first picture does not cover the screen with solid pixels.
    bool bars = std::lround(box.offset_x) > 0 || std::lround(box.offset_y) > 0;
    if (bars) SDL_RenderClear(renderer_);
    needs_clear_ = !bars;
    ++frame_count_;
    new_sizes_this_frame_ = 0;
    // The viewport is given in scaled units and clips everything drawn.
    SDL_Rect view{static_cast<int>(std::lround(box.offset_x / scale_)),
                  static_cast<int>(std::lround(box.offset_y / scale_)), static_cast<int>(kLogicalWidth),
                  static_cast<int>(kLogicalHeight)};
    SDL_RenderSetViewport(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::end_frame() {
    clear_before_drawing();  // a frame that drew nothing
    std::uint64_t now = now_ms();
    if (now - last_eviction_ >= 1000) {
        last_eviction_ = now;
        // text_texture() renews last_used at each use, so only strings not drawn for longer than
        // kTextKeepMs go.
        std::erase_if(texts_, [now](const auto& kv) { return now - kv.second.last_used > kTextKeepMs; });
    }
}

// ---------------------------------------------------------------- pictures

const SpriteInfo* SdlCanvas::info(std::string_view sprite) {
    const SpriteInfo* s = sprites_.find(sprite);
    if (!s) warn_once("no sprite named '" + std::string(sprite) + "' in the manifest");
    return s;
}

// Settles the clear that begin_frame() put off. The first draw of a frame decides: if it covers
// the screen with solid pixels the clear is saved, otherwise it happens now. Later calls return at
// once, so a drawing method must call this ahead of its first SDL draw.
void SdlCanvas::clear_before_drawing(bool covered) {
    if (!needs_clear_) return;
    needs_clear_ = false;
    if (!covered) SDL_RenderClear(renderer_);
}

SdlCanvas::Picture& SdlCanvas::picture(const SpriteInfo& s, int frame) {
    auto& frames = pictures_[s.name];
    if (frames.empty()) frames.resize(s.frames.size());
    int n = static_cast<int>(frames.size());
    // Frame numbers wrap both ways: with 4 frames, 5 becomes 1 and -1 becomes 3. The manifest
    // entry needs at least one frame, because the count is the divisor.
    return frames[static_cast<std::size_t>(((frame % n) + n) % n)];
}

// Loads the SVG at this size, measures its visible part, solid rows and reach, and uploads it. On
// failure the size stays recorded with failed set, so asking for it again does not reload the
// file.
void SdlCanvas::rasterise(const SpriteInfo& s, int frame, Raster& r, int w, int h, bool mirrored) {
    r = Raster{};
    r.w = w;
    r.h = h;
    r.mirrored = mirrored;
    int n = static_cast<int>(s.frames.size());
    const std::string& file = s.frames[static_cast<std::size_t>(((frame % n) + n) % n)];
    std::string path = asset_dir_ + "/sprites/" + file;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Surface loaded(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (surface && (surface->w != w || surface->h != h)) {
        // An SVG whose shape is not the manifest's comes out in its own shape:
        // stretch it to the size asked for, as drawing it would.
        Surface sized(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (sized) {
            // Copies alpha as it is; blending onto the empty surface would alter the pixels.
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_BlitScaled(surface.get(), nullptr, sized.get(), nullptr);
        }
        surface = std::move(sized);
    }
    if (!surface) {
        warn_once("cannot draw sprite '" + s.name + "' from " + path + ": " + SDL_GetError());
        r.failed = true;
        return;
    }
    // Mirroring the pixels once lets sprite() copy the picture unscaled like an upright one, with
    // no flip at draw time.
    if (mirrored) {
        SDL_LockSurface(surface.get());
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            std::reverse(row, row + surface->w);
        }
        SDL_UnlockSurface(surface.get());
    }
    // Where the visible pixels are, which rows of them are solid, and how far
    // the farthest lies from the origin.
    double ox = (mirrored ? s.width - s.origin_x : s.origin_x) * surface->w / std::max(1, s.width);
    double oy = s.origin_y * surface->h / std::max(1, s.height);
    int left = surface->w, right = 0, top = surface->h, bottom = 0;
    double reach2 = 0;
    // Only large pictures on the software renderer keep their pixels, which turn() reads; for the
    // rest pixels stays empty and draw_turned() declines.
    bool big = turn_in_cache_ && static_cast<long long>(surface->w) * surface->h >= kTurnCacheArea;
    if (big) r.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    std::vector<bool> solid_row(static_cast<std::size_t>(surface->h), true);
    SDL_LockSurface(surface.get());
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint32 p = row[x];
            Uint32 a = p >> 24;
            if (a != 255) solid_row[static_cast<std::size_t>(y)] = false;
            if (big) r.pixels[static_cast<std::size_t>(y) * surface->w + x] = p;
            if (a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
            // Measured to the far side of the pixel: with the origin at 5, pixel 10 reaches 6. A
            // texture sized by this reach has room for the whole pixel.
            double dx = std::max(std::fabs(x - ox), std::fabs(x + 1 - ox));
            double dy = std::max(std::fabs(y - oy), std::fabs(y + 1 - oy));
            reach2 = std::max(reach2, dx * dx + dy * dy);
        }
    }
    SDL_UnlockSurface(surface.get());
    if (right <= left) left = right = top = bottom = 0;  // nothing visible
    r.content = {left, top, right - left, bottom - top};
    r.reach = std::sqrt(reach2);
    // The longest run of rows solid across the whole picture (a row solid
    // across the picture is solid across its visible part too).
    int best = 0;
    // Finds the longest run by jumping from one run to the next. Solid rows 3 to 9 and 20 to 59
    // leave solid_top at 20 and solid_bottom at 60, one past the end.
    for (int y = top; y < bottom;) {
        if (!solid_row[static_cast<std::size_t>(y)]) {
            ++y;
            continue;
        }
        int end = y;
        while (end < bottom && solid_row[static_cast<std::size_t>(end)]) ++end;
        if (end - y > best) best = end - y, r.solid_top = y, r.solid_bottom = end;
        y = end;
    }
    if (right - left < surface->w) r.solid_top = r.solid_bottom = 0;  // solid rows span the picture
    r.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!r.texture) {
        warn_once("cannot make a texture for sprite '" + s.name + "': " + SDL_GetError());
        r.failed = true;
        return;
    }
    SDL_SetTextureBlendMode(r.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(r.texture.get(), SDL_ScaleModeLinear);
}

// Slot 0 of a picture holds its raster for scale 1. It is made on first use and again when scale_
// changes its size, so a window resize redoes pictures as they are drawn.
SdlCanvas::Raster* SdlCanvas::base_raster(const SpriteInfo& s, int frame) {
    Picture& p = picture(s, frame);
    if (p.rasters.empty()) p.rasters.resize(1);
    Raster& r = p.rasters[0];
    // At most what the renderer can hold; drawing then scales it up.
    double fit = scale_;
    if (max_texture_w_ > 0) fit = std::min(fit, static_cast<double>(max_texture_w_) / s.width);
    if (max_texture_h_ > 0) fit = std::min(fit, static_cast<double>(max_texture_h_) / s.height);
    // Rounded up so that no part pixel is lost, with a small allowance for floating-point noise:
    // 150.0000001 stays 150 instead of becoming 151.
    int w = std::max(1, static_cast<int>(std::ceil(s.width * fit - 1e-6)));
    int h = std::max(1, static_cast<int>(std::ceil(s.height * fit - 1e-6)));
    if (r.w != w || r.h != h) rasterise(s, frame, r, w, h);
    r.used = frame_count_;
    return r.failed ? nullptr : &r;
}

// Looks in slots 1 and up for a raster of exactly this size and mirroring, and makes one if the
// limits allow. Null means the caller needs another way to draw.
SdlCanvas::Raster* SdlCanvas::sized_raster(const SpriteInfo& s, int frame, int w, int h, bool mirrored) {
    Picture& p = picture(s, frame);
    for (std::size_t i = 1; i < p.rasters.size(); ++i) {
        Raster& r = p.rasters[i];
        if (r.w != w || r.h != h || r.mirrored != mirrored) continue;
        r.used = frame_count_;
        return r.failed ? nullptr : &r;
    }
    bool too_big = (max_texture_w_ > 0 && w > max_texture_w_) || (max_texture_h_ > 0 && h > max_texture_h_);
    // A sprite that grows or shrinks can ask for a new size in every frame. kNewSizesPerFrame
    // bounds the loading done in one frame; upright sprites beyond it are scaled from the base
    // raster meanwhile.
    if (new_sizes_this_frame_ >= kNewSizesPerFrame || too_big || w < 1 || h < 1) return nullptr;
    ++new_sizes_this_frame_;
    if (p.rasters.empty()) p.rasters.resize(1);
    Raster* slot = nullptr;
    if (p.rasters.size() < kSizesKept + 1) {
        slot = &p.rasters.emplace_back();
    } else {
        // All sizes are taken, so the one drawn longest ago gives way. The search starts after
        // slot 0, which keeps the base raster.
        slot = &*std::min_element(p.rasters.begin() + 1, p.rasters.end(),
                                  [](const Raster& a, const Raster& b) { return a.used < b.used; });
    }
    rasterise(s, frame, *slot, w, h, mirrored);
    slot->used = frame_count_;
    return slot->failed ? nullptr : slot;
}

SdlCanvas::Raster* SdlCanvas::unturned_raster(const SpriteInfo& s, int frame, double want_w, double want_h,
                                              bool unit_scale, bool mirrored) {
    // The base raster at scale 1, one made for this size (or mirrored)
    // otherwise; the base raster, to be scaled, while none is made yet.
    Raster* r = unit_scale && !mirrored ? base_raster(s, frame) : nullptr;
    // The base raster misses the wanted size when a texture limit has cut it down. Less than one
    // pixel off counts as a match, since rasters are whole pixels and want_w need not be.
    if (!r || std::fabs(r->w - want_w) >= 1 || std::fabs(r->h - want_h) >= 1)
        if (Raster* sized = sized_raster(s, frame, static_cast<int>(std::lround(want_w)),
                                         static_cast<int>(std::lround(want_h)), mirrored))
            r = sized;
    // Mirrored pictures get no such fallback, as the base raster faces the other way; null sends
    // sprite() on to its triangles.
    if (!r && !mirrored) r = base_raster(s, frame);
    return r;
}

// Copies the visible part of a raster, one raster pixel to one output pixel. Solid rows go without
// blending, which saves the software renderer work, and the rows above and below go with it.
void SdlCanvas::copy_unscaled(SDL_Texture* t, const SDL_Rect& part, int solid_top, int solid_bottom, double x,
                              double y, bool modulated) {
    // The raster's top-left on whole output pixels. Every place and size is
    // given a quarter pixel over a whole one: the renderer cuts them down to
    // whole pixels, and only a part copied at its exact size is not scaled.
    double px = std::round(x * scale_), py = std::round(y * scale_);
    auto copy = [&](int top, int bottom) {
        if (bottom <= top) return;
        SDL_Rect src{part.x, top, part.w, bottom - top};
        // At scale 1.5, x = 10.4 lands on 15.6 and rounds to 16; the rectangle starts at 16.25 /
        // 1.5, which the renderer scales back to 16.25 and cuts to 16.
        SDL_FRect dst{static_cast<float>((px + part.x + 0.25) / scale_), static_cast<float>((py + top + 0.25) / scale_),
                      static_cast<float>((part.w + 0.25) / scale_), static_cast<float>((bottom - top + 0.25) / scale_)};
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    };
    int top = part.y, bottom = part.y + part.h;
    solid_top = std::clamp(solid_top, top, bottom);
    solid_bottom = std::clamp(solid_bottom, top, bottom);
    if (modulated || solid_bottom <= solid_top) {
        copy(top, bottom);
        return;
    }
    copy(top, solid_top);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    copy(solid_top, solid_bottom);
    // The texture is cached and shared, so blending has to be back on before the next copy.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    copy(solid_bottom, bottom);
}

namespace {

// The shorter way round the circle: 359 and 1 are 2 degrees apart, not 358.
double degrees_apart(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

}  // namespace

// Draws a large picture from a texture holding it already turned, which costs a plain copy while
// the angle barely changes. False means nothing was drawn and the caller must turn it another way,
// for one when no pixels were kept or a texture limit cut the base raster down.
bool SdlCanvas::draw_turned(const SpriteInfo& s, const SpriteDraw& d) {
    Raster* r = base_raster(s, d.frame);
    if (!r || r->pixels.empty() || std::fabs(r->w - s.width * scale_) >= 1) return false;
    Turned& t = picture(s, d.frame).turned;
    // Room for the reach in every direction, so the size does not depend on the angle: a reach of
    // 100.3 gives 204.
    int side = 2 * static_cast<int>(std::ceil(r->reach)) + 2;
    if (!t.texture || t.side != side) {
        t.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, side, side));
        if (!t.texture) return false;
        SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
        t.side = side;
        t.raster_w = 0;
    }
    // Turned again once its rim would move a whole pixel.
    double step = 180 / std::numbers::pi / std::max(1.0, r->reach);
    // A reach of 100 gives a step of 0.57 degrees. Smaller changes reuse the texture, and since
    // t.angle keeps the angle last turned to, slow turning adds up until it counts.
    if (t.raster_w != r->w || t.raster_h != r->h || degrees_apart(t.angle, d.angle) >= step) {
        turn(*r, t, s.origin_x * r->w / s.width, s.origin_y * r->h / s.height, d.angle);
        t.raster_w = r->w;
        t.raster_h = r->h;
        t.angle = d.angle;
        ++turned_updates_;
    }
    set_mods(t.texture.get(), d.alpha, d.tint);
    copy_unscaled(t.texture.get(), {0, 0, side, side}, 0, 0, d.x - side / 2.0 / scale_, d.y - side / 2.0 / scale_,
                  true);
    return true;
}

// The raster turned counterclockwise by `angle` about its origin into the
// square texture (whose centre is the origin). Each pixel takes the raster's
// pixel under its centre: cheap, and even for pictures with soft edges.
void SdlCanvas::turn(const Raster& r, Turned& t, double origin_x, double origin_y, double angle) {
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.texture.get(), nullptr, &out, &pitch) != 0) return;
    const Uint32* src = r.pixels.data();
    const int side = t.side;
    double rad = angle * std::numbers::pi / 180, c = std::cos(rad), sn = std::sin(rad);
    double centre = side / 2.0, rim = r.reach + 1.5;
    // Raster positions in 16.16 fixed point; one unsigned test per pixel keeps
    // it inside the raster.
    auto fixed = [](double v) { return static_cast<std::int32_t>(std::lround(v * 65536)); };
    // Going one pixel right in the output moves (cos, sin) through the raster, the inverse of the
    // turn. At 90 degrees that is straight down: the raster's lower part appears on the right,
    // which is counterclockwise.
    const std::int32_t du = fixed(c), dv = fixed(sn);
    const auto width = static_cast<std::uint32_t>(r.w) << 16, height = static_cast<std::uint32_t>(r.h) << 16;
    for (int j = 0; j < side; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(j) * pitch);
        double dy = j + 0.5 - centre;
        // Only the pixels within the picture's reach of the origin can show.
        double half = std::sqrt(std::max(0.0, rim * rim - dy * dy));
        int i0 = std::clamp(static_cast<int>(std::floor(centre - half)), 0, side);
        int i1 = std::clamp(static_cast<int>(std::ceil(centre + half)), i0, side);
        std::fill(row, row + i0, 0u);
        std::fill(row + i1, row + side, 0u);
        double dx = i0 + 0.5 - centre;
        std::int32_t u = fixed(origin_x + dx * c - dy * sn), v = fixed(origin_y + dx * sn + dy * c);
        for (int i = i0; i < i1; ++i, u += du, v += dv) {
            auto uu = static_cast<std::uint32_t>(u), vv = static_cast<std::uint32_t>(v);
            // A negative position becomes a huge unsigned number, so a single comparison rejects
            // both sides: -1 pixel is 0xFFFF0000. The upper 16 bits are the column and the row.
            row[i] = uu < width && vv < height ? src[static_cast<std::size_t>(vv >> 16) * r.w + (uu >> 16)] : 0;
        }
    }
    SDL_UnlockTexture(t.texture.get());
}

// A magenta box where a picture is missing, so the gap shows and drawing goes on. The pivot is
// relative to the box's corner, and the angle is negated because SDL turns clockwise while angles
// here run counterclockwise.
void SdlCanvas::placeholder(double x, double y, double w, double h, double angle, double cx, double cy,
                            double alpha) {
    if (!white_) return;
    set_mods(white_.get(), alpha, 0xFF00FF);
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_FPoint centre{static_cast<float>(cx), static_cast<float>(cy)};
    SDL_RenderCopyExF(renderer_, white_.get(), nullptr, &dst, -angle, &centre, SDL_FLIP_NONE);
}

// Tries the cheaper ways first: an unscaled copy for an upright sprite with a raster of its size,
// a scaled copy of the base raster, the cached turned copy, and triangles for the rest. A sprite
// that cannot show returns before clear_before_drawing(), so it does not use up the decision about
// the clear.
void SdlCanvas::sprite(const SpriteDraw& d) {
    if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
    const SpriteInfo* s = info(d.sprite);
    if (!s) {
        clear_before_drawing();
        placeholder(d.x - 50, d.y - 50, 100, 100, d.angle, 50, 50, d.alpha);
        return;
    }
    double ax = std::fabs(d.xscale), ay = std::fabs(d.yscale);
    bool flip_x = d.xscale < 0, flip_y = d.yscale < 0;
    // Where the origin sits inside the (possibly mirrored) scaled picture.
    double ox = (flip_x ? s->width - s->origin_x : s->origin_x) * ax;
    // Mirroring moves the origin to the other side: at 30 of a height of 100 it becomes 70, before
    // scaling.
    double oy = (flip_y ? s->height - s->origin_y : s->origin_y) * ay;
    double pw = s->width * ax, ph = s->height * ay;
    // Pictures wholly off the screen cost nothing (the tank is wider than it).
    double reach = d.angle == 0 ? 0 : std::hypot(std::max(ox, pw - ox), std::max(oy, ph - oy));
    // An upright picture has exact edges; a turned one is bounded by a circle round the origin
    // through its farthest corner, which may let a picture just off screen through but drops no
    // visible one.
    double left = d.angle == 0 ? d.x - ox : d.x - reach, right = d.angle == 0 ? d.x - ox + pw : d.x + reach;
    double top = d.angle == 0 ? d.y - oy : d.y - reach, bottom = d.angle == 0 ? d.y - oy + ph : d.y + reach;
    if (right <= 0 || left >= kLogicalWidth || bottom <= 0 || top >= kLogicalHeight) return;
    bool modulated = d.alpha < 1 || d.tint != kNoTint;

    if (d.angle == 0 && !flip_y) {
        double want_w = pw * scale_, want_h = ph * scale_;
        if (Raster* r = unturned_raster(*s, d.frame, want_w, want_h, ax == 1 && ay == 1, flip_x)) {
            if (r->content.w == 0) return;  // nothing visible
            SDL_Texture* t = r->texture.get();
            set_mods(t, d.alpha, d.tint);
            if (std::fabs(r->w - want_w) < 1 && std::fabs(r->h - want_h) < 1) {
                bool whole =
                    r->content.w == r->w && r->content.h == r->h && r->solid_top == 0 && r->solid_bottom == r->h;
                // The clear can be skipped only if every raster pixel is solid, nothing modulates
                // it and the picture spans the logical screen, as an opaque background does.
                clear_before_drawing(whole && !modulated && left <= 0 && top <= 0 && right >= kLogicalWidth &&
                                     bottom >= kLogicalHeight);
                copy_unscaled(t, r->content, r->solid_top, r->solid_bottom, left, top, modulated);
                return;
            }
            clear_before_drawing();
            // Logical units per raster pixel. A picture 200 wide drawn at half size from a raster
            // of 300 gives 100 / 300, so content starting at pixel 30 is placed 10 units in.
            double kx = pw / r->w, ky = ph / r->h;
            SDL_Rect src = r->content;
            SDL_FRect dst{static_cast<float>(left + src.x * kx), static_cast<float>(top + src.y * ky),
                          static_cast<float>(src.w * kx), static_cast<float>(src.h * ky)};
            SDL_RenderCopyF(renderer_, t, &src, &dst);
            return;
        }
        if (!flip_x) {
            clear_before_drawing();
            placeholder(d.x - ox, d.y - oy, pw, ph, d.angle, ox, oy, d.alpha);
            return;
        }
        // mirrored, and no raster made for it yet: drawn as triangles below
    }
    clear_before_drawing();
    if (turn_in_cache_ && ax == 1 && ay == 1 && !flip_x && !flip_y && draw_turned(*s, d)) return;

    Raster* raster = base_raster(*s, d.frame);
    SDL_Texture* t = raster ? raster->texture.get() : nullptr;
    if (!t) {
        placeholder(d.x - ox, d.y - oy, pw, ph, d.angle, ox, oy, d.alpha);
        return;
    }
    // Turned or mirrored: textured triangles with the corners placed here.
    // (SDL_RenderCopyEx would do on a GPU, but the software renderer turns the
    // whole picture through a temporary surface on every call.)
    int tw = 1, th = 1;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // The software rasteriser multiplies a texel coordinate by four times the
    // triangle's area in output pixels in 32 bits, so large pictures are cut
    // into tiles small enough to stay well inside that range.
    double max_tile_area = static_cast<double>(1 << 27) / std::max(tw, th);
    // With a texture of 2048, a tile covers at most 65536 output pixels and is 256 on a side. Its
    // triangles then reach 2048 * 4 * 32768 = 268435456, well under 2^31.
    double tile_side = std::sqrt(max_tile_area);
    int nx = std::max(1, static_cast<int>(std::ceil(pw * scale_ / tile_side)));
    int ny = std::max(1, static_cast<int>(std::ceil(ph * scale_ / tile_side)));
    double rad = d.angle * std::numbers::pi / 180;
    double c = std::cos(rad), sn = std::sin(rad);
    SDL_Color colour{static_cast<Uint8>(d.tint >> 16), static_cast<Uint8>(d.tint >> 8), static_cast<Uint8>(d.tint),
                     byte(d.alpha)};
    vertices_.clear();
    indices_.clear();
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            double u = static_cast<double>(i) / nx, v = static_cast<double>(j) / ny;
            // The point relative to the origin, scaled (a negative scale
            // mirrors), then turned counterclockwise on a y-down screen.
            double px = (u * s->width - s->origin_x) * d.xscale;
            double py = (v * s->height - s->origin_y) * d.yscale;
            // At 90 degrees a point 10 to the right of the origin goes 10 up.
            SDL_FPoint at{static_cast<float>(d.x + px * c + py * sn), static_cast<float>(d.y - px * sn + py * c)};
            vertices_.push_back({at, colour, {static_cast<float>(u), static_cast<float>(v)}});
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // Corners are numbered row by row, nx + 1 to a row. With nx = 2 the second tile of the
            // first row has a = 1, b = 2, e = 4 and f = 5.
            int a = j * (nx + 1) + i, b = a + 1, e = a + nx + 1, f = e + 1;
            const SDL_FPoint* q[4] = {&vertices_[a].position, &vertices_[b].position, &vertices_[f].position,
                                      &vertices_[e].position};
            float l = q[0]->x, r = l, tp = q[0]->y, bt = tp;
            for (const SDL_FPoint* p : q)
                l = std::min(l, p->x), r = std::max(r, p->x), tp = std::min(tp, p->y), bt = std::max(bt, p->y);
            // Tiles wholly off the screen are left out, which keeps a picture far larger than the
            // screen affordable.
            if (r <= 0 || l >= kLogicalWidth || bt <= 0 || tp >= kLogicalHeight) continue;
            indices_.insert(indices_.end(), {a, b, f, a, f, e});
        }
    if (indices_.empty()) return;
    set_mods(t, 1, kNoTint);  // the vertices carry opacity and tint
    if (SDL_RenderGeometry(renderer_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0)
        warn_once(std::string("cannot draw a turned sprite: ") + SDL_GetError());
}

// Fits a whole picture into a given box, ignoring its origin and proportions. It scales the base
// raster and asks for none of the box's size.
void SdlCanvas::sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h,
                                 double alpha, Tint tint) {
    if (alpha <= 0 || w == 0 || h == 0) return;
    clear_before_drawing();
    int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    // A negative size means mirrored and measured back from x: x = 100 with w = -40 becomes x = 60
    // with w = 40.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    const SpriteInfo* s = info(sprite);
    Raster* r = s ? base_raster(*s, frame) : nullptr;
    SDL_Texture* t = r ? r->texture.get() : nullptr;
    if (!t) {
        placeholder(x, y, w, h, 0, 0, 0, alpha);
        return;
    }
    set_mods(t, alpha, tint);
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    if (flip == 0)
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// ------------------------------------------------------------------- text

TTF_Font* SdlCanvas::font(Font f, bool outline) {
    std::size_t fi = static_cast<std::size_t>(f);
    // Two font objects per font, the even slot plain and the odd one outlined, because an outline
    // is a setting of the font object: font 1 with an outline is slot 3.
    std::size_t slot = fi * 2 + (outline ? 1 : 0);
    if (font_failed_[slot]) return nullptr;
    const FontSpec& font = kFonts[fi];
    int px = std::max(1, static_cast<int>(std::lround(font.size * scale_)));
    if (!fonts_[slot]) {
        fonts_[slot] = font_file_.empty() ? nullptr : TTF_OpenFont(font_file_.c_str(), px);
        if (!fonts_[slot]) {
            font_failed_[slot] = true;
            warn_once(font_file_.empty() ? std::string("text is off: no font")
                                         : "cannot open the font " + font_file_ + ": " + TTF_GetError());
            return nullptr;
        }
        font_px_[slot] = px;
        TTF_SetFontHinting(fonts_[slot], TTF_HINTING_LIGHT);
    } else if (font_px_[slot] != px) {
        TTF_SetFontSize(fonts_[slot], px);
        font_px_[slot] = px;
    }
    // The outline pass: about 6% of the text height, at least one pixel.
    if (outline) TTF_SetFontOutline(fonts_[slot], std::max(1, static_cast<int>(std::lround(px * 0.06))));
    return fonts_[slot];
}

// Returns the finished texture of a text, fill and edge in one, making it on first use.
// end_frame() may evict the entry later, so the pointer is for drawing at once, not for keeping.
SdlCanvas::CachedText* SdlCanvas::text_texture(std::string_view text, Font f, Colour colour, Align align) {
    const std::string str(text);
    // Everything that changes the pixels goes into the key. A new scale gives a new key, so text
    // is rendered afresh after a resize and the old texture ages out.
    std::string key = str;
    key += '\x1f';
    key += align == Align::centre ? 'c' : 'l';
    key += static_cast<char>('0' + static_cast<int>(f));
    key += static_cast<char>('0' + static_cast<int>(colour));
    key += std::to_string(std::lround(scale_ * 1000));
    std::uint64_t now = now_ms();
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.last_used = now;
        return &it->second;
    }
    TTF_Font* fill_font = font(f, false);
    TTF_Font* edge_font = font(f, true);
    if (!fill_font) return nullptr;
    bool multiline = text.find('\n') != std::string_view::npos;
    SDL_Color fg = colour_of(colour);
    // Light text gets a soft dark edge and dark text a light one, so both read
    // over busy art.
    SDL_Color edge = colour == Colour::black ? SDL_Color{255, 255, 255, 150} : SDL_Color{10, 16, 40, 170};
    auto render = [&](TTF_Font* font, SDL_Color c) {
        if (multiline) {
            TTF_SetFontWrappedAlign(font, align == Align::centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
            return Surface(TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), c, 0));
        }
        return Surface(TTF_RenderUTF8_Blended(font, str.c_str(), c));
    };
    Surface fill = render(fill_font, fg);
    if (!fill) {
        warn_once("cannot render text: " + std::string(TTF_GetError()));
        return nullptr;
    }
    Surface result;
    if (edge_font) {
        // Rendered opaque first; the strength is multiplied in below. With the dark edge, a
        // half-covered pixel of 128 becomes 128 * 170 / 255 = 85.
        Surface under = render(edge_font, {edge.r, edge.g, edge.b, 255});
        if (under) {
            // Fold the edge's strength into its pixels so over() sees it.
            SDL_LockSurface(under.get());
            for (int y = 0; y < under->h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(under->pixels) + y * under->pitch);
                for (int x = 0; x < under->w; ++x) {
                    Uint32 a = (row[x] >> 24) * edge.a / 255;
                    row[x] = (a << 24) | (row[x] & 0xFFFFFF);
                }
            }
            SDL_UnlockSurface(under.get());
            // The outline grows the edge surface on all sides, so the fill is shifted by the same
            // width to sit in its middle.
            result = over(fill.get(), under.get(), TTF_GetFontOutline(edge_font));
        }
    }
    if (!result) result = std::move(fill);
    Texture tex(SDL_CreateTextureFromSurface(renderer_, result.get()));
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    CachedText& c = texts_[key];
    c.texture = std::move(tex);
    c.w = result->w;
    c.h = result->h;
    c.last_used = now;
    return &c;
}

void SdlCanvas::text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                     double alpha) {
    if (text.empty() || alpha <= 0) return;
    clear_before_drawing();
    CachedText* t = text_texture(text, font, colour, align);
    if (!t) return;
    // The texture is in output pixels; dividing by scale_ gives logical units that the renderer
    // scales back to the same size: 300 pixels at scale 1.5 are 200 units.
    double w = t->w / scale_, h = t->h / scale_;
    double left = align == Align::centre ? x - w / 2 : x;
    SDL_SetTextureAlphaMod(t->texture.get(), byte(alpha));
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(y - h / 2), static_cast<float>(w),
                  static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
}

// ------------------------------------------------------------- health bar

void SdlCanvas::health_bar(double x1, double y1, double x2, double y2, double percent) {
    clear_before_drawing();
    double left = std::min(x1, x2), right = std::max(x1, x2);
    double top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Written as a negation so that NaN coordinates are turned away along with an empty box.
    if (!(right > left && bottom > top)) return;
    // A capsule: a light rim, a deep well and the fill lit from above, each a
    // row of strips whose ends follow the round ends (rows of one logical
    // pixel, so the ends stay smooth at any scale).
    constexpr double rim = 3;
    const double radius = (bottom - top) / 2;
    auto strip = [&](double y, double h, double inset, double from, double to, SDL_Color c) {
        // the span of this row inside a capsule `inset` px inside the bar
        double r = radius - inset, cy = (top + bottom) / 2, dy = std::fabs(y + h / 2 - cy);
        if (r <= 0 || dy >= r) return;
        // How far the round end cuts into this row: with r = 10 and a row 6 from the middle, 10 -
        // sqrt(100 - 36) = 2.
        double reach = r - std::sqrt(r * r - dy * dy);
        double l = std::max(from, left + inset + reach), rr = std::min(to, right - inset - reach);
        if (rr <= l) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect rect{static_cast<float>(l), static_cast<float>(y), static_cast<float>(rr - l), static_cast<float>(h)};
        SDL_RenderFillRectF(renderer_, &rect);
    };
    // A percent that is not finite counts as empty. A quarter full gives the colour 230, 115, 30
    // below.
    double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100 : 0;
    // Red at empty, yellow at half, green at full.
    SDL_Color c = p < 0.5 ? SDL_Color{230, static_cast<Uint8>(std::lround(230 * p * 2)), 30, 255}
                          : SDL_Color{static_cast<Uint8>(std::lround(230 * (1 - p) * 2)), 210, 40, 255};
    // Moves a colour towards white or black by the share k: 230 with k = 0.3 towards 0 becomes
    // 161.
    auto shade = [](SDL_Color col, double k, Uint8 to) {
        auto mix = [&](Uint8 v) { return static_cast<Uint8>(std::lround(v + (to - v) * k)); };
        return SDL_Color{mix(col.r), mix(col.g), mix(col.b), 255};
    };
    // The fill runs between the insides of the rims: a bar 200 wide at half ends 3 + 194 * 0.5 =
    // 100 from its left.
    const double fill_right = left + rim + (right - left - 2 * rim) * p;
    const double inner_top = top + rim, inner_h = bottom - top - 2 * rim;
    const SDL_Color rim_colour{191, 230, 255, 255}, well{6, 16, 28, 255};
    for (double y = top; y < bottom; y += 1) {
        double h = std::min(1.0, bottom - y);
        // Painted from the back: the rim over the full capsule, the well inside it, then the fill
        // with the same inset, cut off at fill_right.
        strip(y, h, 0, left, right, rim_colour);
        strip(y, h, rim, left, right, well);
        double k = (y - inner_top) / inner_h;  // 0 at the well's top, 1 at its bottom
        // The gloss starts 45 percent towards white at the well's top and fades out at 0.38 of its
        // height; past 0.78 the fill is 30 percent darker.
        SDL_Color row = k < 0.38 ? shade(c, 0.45 * (1 - k / 0.38), 255) : k > 0.78 ? shade(c, 0.3, 0) : c;
        strip(y, h, rim, left, fill_right, row);
    }
    // a soft shadow under it
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 90);
    SDL_FRect shadow{static_cast<float>(left + radius), static_cast<float>(bottom), static_cast<float>(right - left - 2 * radius), 3};
    if (shadow.w > 0) SDL_RenderFillRectF(renderer_, &shadow);
}

// ------------------------------------------------------------ star bursts

void SdlCanvas::star_burst(double x, double y, double size, Colour colour, double progress) {
    if (!star_ || !(progress >= 0 && progress < 1)) return;
    clear_before_drawing();
    // size: 0 small, 1 medium, 2 large (fractions in between).
    double s = std::isfinite(size) ? std::clamp(size, 0.0, 4.0) : 1;
    double radius = 80 + 70 * s;
    constexpr int kStars = 12;
    double t = progress;
    // Halfway through, the stars are already at 0.15 + 0.85 * 0.75 = 0.79 of their distance.
    double reach = 0.15 + 0.85 * (1 - (1 - t) * (1 - t));  // fast out, slowing down
    double fade = 1 - t;
    // The same scatter in every frame of a burst, so each star flies straight out.
    std::uint32_t rng = 0x9E3779B9u;
    SDL_Color main = colour_of(colour);
    SDL_Color accent = colour == Colour::yellow ? colour_of(Colour::white) : colour_of(Colour::yellow);
    for (int i = 0; i < kStars; ++i) {
        // Two numbers are drawn per star in a fixed order; another draw in between would change
        // the scatter of the stars after it.
        double jitter = (next_random(rng) % 1000) / 1000.0;
        double speed = 0.55 + 0.45 * ((next_random(rng) % 1000) / 1000.0);
        // Twelve sectors of 30 degrees, each star moved by less than 18 within its own, so the
        // burst stays evenly spread.
        double a = 2 * std::numbers::pi * (i + jitter * 0.6) / kStars;
        double dist = radius * speed * reach;
        double star = radius * (0.22 + 0.12 * jitter) * (1 - 0.4 * t);
        double spin = (i % 2 ? 1 : -1) * 240 * t;
        SDL_Color c = i % 3 == 2 ? accent : main;
        // One texture serves the whole burst, so colour and opacity are set anew for each star.
        SDL_SetTextureColorMod(star_.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(star_.get(), byte(fade));
        SDL_FRect dst{static_cast<float>(x + dist * std::cos(a) - star / 2),
                      static_cast<float>(y + dist * std::sin(a) - star / 2), static_cast<float>(star),
                      static_cast<float>(star)};
        SDL_RenderCopyExF(renderer_, star_.get(), nullptr, &dst, spin, nullptr, SDL_FLIP_NONE);
    }
}

}  // namespace bt::sdl
