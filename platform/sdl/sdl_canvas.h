// The Canvas on an SDL_Renderer. Every frame it fits the logical 1080 x 1920
// screen into the renderer's output, letterboxed (see letterbox.h), by setting
// the renderer's scale and viewport; nothing else should change those.
//
// Pictures are rasterised from their SVGs at the size they take on the output
// (manifest size x output pixels per logical pixel), so they stay sharp on large
// and high-DPI windows; a new output scale rasterises them again. Texts are rendered
// at output resolution too and kept for a few seconds after their last use, so
// text that does not change is not rendered again every frame.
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

// Text sizes in logical pixels, chosen to read well on a phone-sized screen.
// All three are set in the one typeface file the canvas is given.
struct FontSpec {
    int size;
};
inline constexpr std::array<FontSpec, 3> kFonts = {{
    {36},  // small
    {44},  // medium: the longest tip fits its board
    {96},  // main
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
    // Texts unused for this long are let go.
    static constexpr std::uint64_t kTextKeepMs = 3000;
    // Where time comes from, in milliseconds (SDL's clock unless replaced).
    void set_clock(std::function<std::uint64_t()> ms) { clock_ = std::move(ms); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

    struct Picture {
        Texture texture;  // null when the file could not be rasterised
        int raster_w = 0, raster_h = 0;
    };
    struct CachedText {
        Texture texture;
        int w = 0, h = 0;  // output pixels
        std::uint64_t last_used = 0;
    };

    const SpriteInfo* info(std::string_view sprite);
    SDL_Texture* picture(const SpriteInfo& s, int frame);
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

    // Keyed by sprite name, then frame; holds one raster size at a time.
    std::unordered_map<std::string, std::vector<Picture>> pictures_;
    std::unordered_map<std::string, CachedText> texts_;
    std::uint64_t last_eviction_ = 0;
    std::function<std::uint64_t()> clock_;

    std::array<TTF_Font*, 6> fonts_{};  // per Font: fill, outline
    std::array<int, 6> font_px_{};
    std::array<bool, 6> font_failed_{};
    Texture white_;  // 1 x 1, for placeholders
    Texture star_;
    std::vector<SDL_Vertex> vertices_;  // scratch for turned sprites
    std::vector<int> indices_;
    std::set<std::string> warned_;
};

}  // namespace bt::sdl
