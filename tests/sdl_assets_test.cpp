// The art against the sprite manifest: every frame the manifest names is an
// SVG under assets/sprites/ whose size is the manifest's, and it renders.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "game/game.h"
#include "test_support.h"

namespace bt {
namespace {

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The value of a width= or height= attribute of the <svg> tag, in pixels.
std::optional<double> svg_size(const std::string& svg, const std::string& attr) {
    auto open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::string tag = svg.substr(open, svg.find('>', open) - open);
    std::smatch m;
    if (!std::regex_search(tag, m, std::regex("\\s" + attr + R"(\s*=\s*["']\s*([0-9.]+)\s*(px)?\s*["'])")))
        return std::nullopt;
    return std::stod(m[1]);
}

TEST(SdlAssets, SvgSizesAreReadFromTheSvgTagOnly) {
    const std::string svg = R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )"
                            R"(stroke-width="9" width="220px" height='280'><rect width="5" height="6"/></svg>)";
    EXPECT_EQ(svg_size(svg, "width"), 220);
    EXPECT_EQ(svg_size(svg, "height"), 280);
    EXPECT_EQ(svg_size("<svg viewBox=\"0 0 1 1\"><rect width=\"5\"/></svg>", "width"), std::nullopt);
}

TEST(SdlAssets, EveryManifestFrameIsAnSvgOfTheManifestSizeThatRenders) {
    const std::filesystem::path dir = std::filesystem::path(BT_ASSET_DIR) / "sprites";
    ASSERT_FALSE(game_sprites().all().empty());
    for (const SpriteInfo* s : game_sprites().all()) {
        for (const std::string& frame : s->frames) {
            SCOPED_TRACE(s->name + ": " + frame);
            const auto path = dir / frame;
            ASSERT_TRUE(std::filesystem::exists(path));
            const std::string svg = read_file(path);
            EXPECT_EQ(svg_size(svg, "width"), s->width);
            EXPECT_EQ(svg_size(svg, "height"), s->height);
            // Rendered small, to keep the test quick: it must not come out empty.
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, std::max(1, s->width / 4), std::max(1, s->height / 4));
            SDL_RWclose(rw);
            ASSERT_NE(img, nullptr) << IMG_GetError();
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
            bool visible = false;
            for (int y = 0; y < argb->h && !visible; ++y) {
                auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w && !visible; ++x) visible = (row[x] >> 24) > 0;
            }
            EXPECT_TRUE(visible);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(img);
        }
    }
}

// A sprite's frame rendered at its own size (ARGB), or null.
SDL_Surface* render_frame(const SpriteInfo& s, int frame) {
    const std::string svg = read_file(std::filesystem::path(BT_ASSET_DIR) / "sprites" / s.frames.at(frame));
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, s.width, s.height);
    SDL_RWclose(rw);
    if (!img) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
    return argb;
}

// The scroll arrows are whole buttons on screen: the picture's art keeps off
// its own edges (nothing is cut off by the picture, so nothing runs past it),
// and both arrows stand wholly on the screen, clear of its sides.
TEST(SdlAssets, TheScrollArrowsAreWholeButtonsClearOfTheScreensEdges) {
    const SpriteInfo* arrow = game_sprites().find("btn_arrow");
    ASSERT_NE(arrow, nullptr);
    SDL_Surface* img = render_frame(*arrow, 0);
    ASSERT_NE(img, nullptr) << IMG_GetError();
    auto alpha = [&](int x, int y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(img->pixels) + y * img->pitch);
        return static_cast<int>(row[x] >> 24);
    };
    int lit_on_edge = 0;
    for (int y = 0; y < img->h; ++y) lit_on_edge += (alpha(0, y) > 8) + (alpha(img->w - 1, y) > 8);
    for (int x = 0; x < img->w; ++x) lit_on_edge += (alpha(x, 0) > 8) + (alpha(x, img->h - 1) > 8);
    EXPECT_EQ(lit_on_edge, 0);
    EXPECT_GT(alpha(img->w / 2, img->h / 2), 200);
    SDL_FreeSurface(img);

    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    constexpr double kMargin = 8;
    for (const char* kind : {"btn_arrow_left", "btn_arrow_right"}) {
        SCOPED_TRACE(kind);
        Entity* e = h.world().first(kind);
        ASSERT_NE(e, nullptr);
        double left = e->x - h.world().view_x() - arrow->origin_x, top = e->y - h.world().view_y() - arrow->origin_y;
        EXPECT_GE(left, kMargin);
        EXPECT_LE(left + arrow->width, kScreenWidth - kMargin);
        EXPECT_GE(top, 0);
        EXPECT_LE(top + arrow->height, kScreenHeight - kMargin);
    }
}

}  // namespace
}  // namespace bt
