// The Canvas on an SDL_Renderer. Every frame it fits the logical
// screen into the renderer's output, letterboxed (see letterbox.h), by setting
// the renderer's scale and viewport; nothing else should change those.
//
// Pictures are rasterised from their SVGs at the size they take on the output
// (manifest size x output pixels per logical pixel), so they stay sharp on large
// and high-DPI windows; a new output scale rasterises them again. Texts are rendered
// at output resolution too and kept for a few seconds after their last use, so
// text that does not change is not rendered again every frame.
//
// Drawing is kept cheap for a renderer without a GPU, where every pixel copied
// costs: a raster is trimmed to its visible part, its wholly opaque rows are
// copied without blending, a picture drawn at another scale again and again (a
// blob's squash) gets a raster of that size so it is copied unscaled, a large
// turned picture is turned into a kept texture (nearest pixel: such pictures
// are drawn with soft edges) only when its angle has moved a pixel at its rim,
// and the screen is not cleared under an opaque backdrop.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "engine/sprites.h"

namespace bt::sdl {

// Text sizes in logical pixels, the ones the game is told (engine/platform.h),
// chosen to read well on a phone-sized screen. All three are set in the one
// typeface file the canvas is given.
struct FontSpec {
    double size;
};
inline constexpr std::array<FontSpec, 3> kFonts = {{
    {font_size(Font::small)},
    {font_size(Font::medium)},  // the longest tip fits its board
    {font_size(Font::main)},
}};

// The folder the build was made from, holding sprites/ and sounds/.
const char* default_asset_dir();

class SdlCanvas : public Canvas {
public:
    // `font_file` is the typeface of every text (empty: no text). `log` (may
    // be null) hears once about each missing picture or font.
    SdlCanvas(SDL_Renderer* renderer, const SpriteManifest& sprites, std::string asset_dir, Log* log,
              std::string font_file);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears the output and fits the logical screen into its current size.
    void begin_frame() override;
    // Lets go of texts unused for a while.
    void end_frame() override;

    void sprite(const SpriteDraw& d) override;
    void sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h,
                          double alpha, Tint tint) override;
    void text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
              double alpha) override;
    void health_bar(double x1, double y1, double x2, double y2, double percent) override;
    void star_burst(double x, double y, double size, Colour colour, double progress) override;

    // Output pixels per logical pixel, as of the last begin_frame().
    double raster_scale() const { return scale_; }
    std::size_t cached_texts() const { return texts_.size(); }
    // How many times a large picture has been turned into its kept texture.
    int turned_updates() const { return turned_updates_; }
    // Texts unused for this long are let go.
    static constexpr std::uint64_t kTextKeepMs = 3000;
    // Where time comes from, in milliseconds (SDL's clock unless replaced).
    void set_clock(std::function<std::uint64_t()> ms) { clock_ = std::move(ms); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

    // One rasterisation of a picture's frame at one size, with what drawing it
    // fast needs: where its visible pixels are and which of their rows are solid.
    struct Raster {
        Texture texture;  // null when the file could not be rasterised
        int w = 0, h = 0;
        SDL_Rect content{};                  // the part holding every visible pixel
        int solid_top = 0, solid_bottom = 0;  // rows of content wholly opaque (top <= y < bottom)
        double reach = 0;                     // farthest visible pixel from the origin, raster px
        std::vector<Uint32> pixels;           // ARGB, kept for pictures big enough to turn in a cache
        std::uint64_t used = 0;               // the frame it was last drawn in
        bool mirrored = false;                // left and right swapped
        bool failed = false;
    };
    // A large picture turned once and kept while its angle holds.
    struct Turned {
        Texture texture;
        int side = 0;            // a square about the picture's origin
        int raster_w = 0, raster_h = 0;
        double angle = 0;
    };
    struct Picture {
        std::vector<Raster> rasters;  // [0]: at the output scale; then other sizes drawn often
        Turned turned;
    };
    struct CachedText {
        Texture texture;
        int w = 0, h = 0;  // output pixels
        std::uint64_t last_used = 0;
    };

    const SpriteInfo* info(std::string_view sprite);
    Picture& picture(const SpriteInfo& s, int frame);
    // The frame's raster at the output scale.
    Raster* base_raster(const SpriteInfo& s, int frame);
    // A raster of exactly w x h output pixels (mirrored if asked), if one is
    // kept or may be made this frame; otherwise null (draw the base raster scaled).
    Raster* sized_raster(const SpriteInfo& s, int frame, int w, int h, bool mirrored = false);
    void rasterise(const SpriteInfo& s, int frame, Raster& r, int w, int h, bool mirrored = false);
    // The raster an unturned draw of want_w x want_h output pixels copies from
    // (null: none yet for a mirrored draw).
    Raster* unturned_raster(const SpriteInfo& s, int frame, double want_w, double want_h, bool unit_scale,
                            bool mirrored);
    // Copies part of a raster unscaled with its top-left at logical (x, y),
    // solid rows without blending when nothing modulates them.
    void copy_unscaled(SDL_Texture* t, const SDL_Rect& part, int solid_top, int solid_bottom, double x, double y,
                       bool modulated);
    // Draws a large picture turned, through the kept turned texture.
    bool draw_turned(const SpriteInfo& s, const SpriteDraw& d);
    void turn(const Raster& r, Turned& t, double origin_x, double origin_y, double angle);
    // Clears the screen before the first thing of the frame is drawn, unless
    // that thing covers it with solid pixels.
    void clear_before_drawing(bool covered = false);
    void placeholder(double x, double y, double w, double h, double angle, double cx, double cy, double alpha);
    TTF_Font* font(Font f, bool outline);
    CachedText* text_texture(std::string_view text, Font font, Colour colour, Align align);
    void warn_once(const std::string& what);
    std::uint64_t now_ms() const;

    SDL_Renderer* renderer_;
    const SpriteManifest& sprites_;
    std::string asset_dir_;
    std::string font_file_;
    Log* log_;
    double scale_ = 1;
    int max_texture_w_ = 0, max_texture_h_ = 0;  // 0: no limit

    // Keyed by sprite name, then frame.
    std::unordered_map<std::string, std::vector<Picture>> pictures_;
    // Pictures of at least this many output pixels are turned through a kept
    // texture, on a renderer without a GPU.
    static constexpr long long kTurnCacheArea = 256 * 256;
    // Raster sizes other than the output scale's, kept per picture frame, and
    // how many may be made in one frame (the rest are drawn scaled meanwhile).
    static constexpr std::size_t kSizesKept = 12;
    static constexpr int kNewSizesPerFrame = 2;
    bool turn_in_cache_ = false;
    std::uint64_t frame_count_ = 0;
    int new_sizes_this_frame_ = 0;
    bool needs_clear_ = false;
    int turned_updates_ = 0;
    std::unordered_map<std::string, CachedText> texts_;
    std::uint64_t last_eviction_ = 0;
    std::uint64_t frame_ms_ = 0;  // the clock, read once as the frame begins
    std::function<std::uint64_t()> clock_;

    std::array<TTF_Font*, 6> fonts_{};  // per Font: fill, outline
    std::array<int, 6> font_px_{};
    std::array<int, 6> font_outline_{};  // the edge set on each: setting it again empties its glyph cache
    std::array<bool, 6> font_failed_{};
    Texture white_;  // 1 x 1, for placeholders
    Texture star_;
    std::vector<SDL_Vertex> vertices_;  // scratch for turned sprites
    std::vector<int> indices_;
    std::set<std::string> warned_;
};

}  // namespace bt::sdl
