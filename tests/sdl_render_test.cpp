// The SDL canvas drawing into memory with the software renderer: how sprites
// are placed, turned, mirrored, faded and tinted; text alignment and caching;
// health bars; star bursts; the letterbox; and whole game frames.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "app/screenshot.h"
#include "platform/fonts/font_lookup.h"
#include "platform/sdl/offscreen.h"
#include "platform/common/replay.h"
#include "platform/sdl/sdl_canvas.h"
#include "test_support.h"

namespace bt {
namespace {

// Channels run from 0 to 255. Alpha is left out, since the tests judge only the finished, opaque
// picture.
struct Rgb {
    int r, g, b;
};

// Steps down by the surface's pitch, which counts bytes and may exceed width times four, then
// across at four bytes a pixel. It therefore needs a 32-bit surface and a point inside it, as
// nothing is bounds-checked. SDL_GetRGB takes the channel order from the surface's format.
Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Near-black counts too. The empty well of a health bar, about (6, 16, 28), passes with only 2 to
// spare in blue, and the health bar test relies on that.
bool dark(Rgb c) { return c.r < 30 && c.g < 30 && c.b < 30; }
// Strict enough to tell solid red from red blended half and half over mid grey, whose red channel
// is only about 191. Magenta placeholders fail on blue.
bool red(Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; }

// A tiny set of pictures with known shapes, so a misplaced pixel shows.
constexpr const char* kManifest = R"({
  "bar":   {"size": [100, 20], "origin": [0, 10], "mask": [0, 0, 100, 20], "frames": ["bar.svg"]},
  "top":   {"size": [100, 20], "origin": [0, 0],  "mask": [0, 0, 100, 20], "frames": ["bar.svg"]},
  "white": {"size": [40, 40],  "origin": [20, 20], "mask": [0, 0, 40, 40], "frames": ["white.svg"]},
  "two":   {"size": [40, 40],  "origin": [20, 20], "mask": [0, 0, 40, 40], "frames": ["white.svg", "bar.svg"]},
  "gone":  {"size": [60, 30],  "origin": [0, 0],   "mask": [0, 0, 60, 30], "frames": ["gone.svg"]},
  "big":   {"size": [1400, 1400], "origin": [700, 700], "mask": [0, 0, 1400, 1400], "frames": ["white.svg"]},
  "screen": {"size": [1080, 2340], "origin": [0, 0], "mask": [0, 0, 1080, 2340], "frames": ["white.svg"]},
  "framed": {"size": [40, 40], "origin": [20, 20], "mask": [0, 0, 40, 40], "frames": ["framed.svg"]},
  "half":  {"size": [40, 40], "origin": [20, 20], "mask": [0, 0, 40, 40], "frames": ["half.svg"]}
})";

// One canvas lasts for a whole test, drawing through a renderer that keeps its pixels in memory.
// Tests call frame() to draw and at() to read back; whatever the canvas remembers between frames,
// such as kept texts or names already reported, carries over from one frame() to the next.
class SdlCanvasTest : public ::testing::Test {
protected:
    // The default size maps one logical unit to one pixel, so tests can use the same numbers for
    // drawing and reading. A subclass passes another size to get a scaled, letterboxed picture.
    explicit SdlCanvasTest(int w = static_cast<int>(kScreenWidth), int h = static_cast<int>(kScreenHeight))
        : target(w, h) {
        // The pictures go to disk before the canvas is made with this folder. "gone.svg" is named
        // in the manifest but deliberately never written, which gives the missing-picture test its
        // case.
        std::filesystem::create_directories(dir.path() / "sprites");
        dir.write("sprites/bar.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20" viewBox="0 0 100 20">)"
                  R"(<rect width="100" height="20" fill="#ff0000"/></svg>)");
        // a red square in a clear margin; a half-clear top over a solid bottom
        dir.write("sprites/framed.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
                  R"(<rect x="10" y="10" width="20" height="20" fill="#ff0000"/></svg>)");
        dir.write("sprites/half.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
                  R"(<rect y="0" width="40" height="20" fill="#ff0000" fill-opacity="0.5"/>)"
                  R"(<rect y="20" width="40" height="20" fill="#ff0000"/></svg>)");
        dir.write("sprites/white.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
                  R"(<rect width="40" height="40" fill="#ffffff"/></svg>)");
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(target.ok()) << target.error();
        canvas = std::make_unique<sdl::SdlCanvas>(target.renderer(), manifest, dir.str(), &log,
                                                  find_game_font({}, &log));
    }
    // Takes output pixels, not logical units. The two agree only at the default target size.
    Rgb at(int x, int y) { return pixel(target.surface(), x, y); }
    // Draws one frame with `draw` and finishes it so the pixels can be read.
    template <class Fn>
    void frame(Fn draw) {
        canvas->begin_frame();
        draw(*canvas);
        canvas->end_frame();
        target.finish();
    }
    // Looks at every second pixel of every second row, so the result is about a quarter of the
    // true count and a lone lit pixel can be missed. Compare it with rough limits or with zero.
    int lit_pixels() {
        int n = 0;
        for (int y = 0; y < target.surface()->h; y += 2)
            for (int x = 0; x < target.surface()->w; x += 2) n += !dark(at(x, y));
        return n;
    }

    // Members are destroyed in reverse order: the canvas goes first, while the renderer and the
    // log it was given pointers to still exist, and the folder goes last. Keep that order when
    // adding members.
    test::TempDir dir;
    SpriteManifest manifest = SpriteManifest::parse(kManifest);
    headless::MemoryLog log;
    sdl::OffscreenRenderer target;
    std::unique_ptr<sdl::SdlCanvas> canvas;
};

// Each case lists points that must be red and points that must stay dark, so a picture that is too
// large or turned the wrong way fails as surely as an absent one.
TEST_F(SdlCanvasTest, SpritesAreScaledMirroredAndTurnedCounterclockwiseAboutTheirOrigin) {
    struct Case {
        const char* name;
        const char* sprite;
        double xscale, yscale, angle;
        // For "doubled", the 100 x 20 bar with origin (0, 10) covers x 540 to 740 and y 940 to
        // 980: (730, 960) and (600, 975) are red, (760, 960) and (600, 990) dark. "Mirrored and
        // turned 90" fixes the order too: mirrored first, the bar points left, and a
        // counterclockwise quarter turn then takes it down. Turning first would leave it pointing
        // up.
        std::vector<SDL_Point> red, dark;
    };
    // Drawn at (540, 960): "bar" runs 100 px to the right of its origin,
    // which sits at the middle of its left end; "top"'s origin is its top-left.
    const Case cases[] = {
        {"plain", "bar", 1, 1, 0, {{590, 960}, {541, 951}}, {{490, 960}, {590, 940}, {645, 960}}},
        {"turned 90 points up", "bar", 1, 1, 90, {{540, 910}}, {{540, 1010}, {590, 960}}},
        {"turned -90 points down", "bar", 1, 1, -90, {{540, 1010}}, {{540, 910}, {590, 960}}},
        {"turned 180 points left", "bar", 1, 1, 180, {{490, 960}}, {{590, 960}}},
        {"mirrored points left", "bar", -1, 1, 0, {{490, 960}}, {{590, 960}}},
        {"mirrored and turned 90 points down", "bar", -1, 1, 90, {{540, 1010}}, {{540, 910}, {490, 960}}},
        {"flipped hangs above", "top", 1, -1, 0, {{550, 950}}, {{550, 970}}},
        {"doubled", "bar", 2, 2, 0, {{730, 960}, {600, 975}}, {{760, 960}, {600, 990}}},
    };
    for (const Case& c : cases) {
        frame([&](Canvas& cv) {
            cv.sprite({.sprite = c.sprite, .x = 540, .y = 960, .xscale = c.xscale, .yscale = c.yscale,
                       .angle = c.angle});
        });
        for (SDL_Point p : c.red) EXPECT_TRUE(red(at(p.x, p.y))) << c.name << " at " << p.x << "," << p.y;
        for (SDL_Point p : c.dark) EXPECT_TRUE(dark(at(p.x, p.y))) << c.name << " at " << p.x << "," << p.y;
    }
    // A picture that could not be loaded would be logged as a warning.
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SdlCanvasTest, ALargeTurnedPictureHangingOffTheScreenIsDrawnWhole) {
    // Large enough to overflow the software rasteriser if drawn in one piece.
    frame([](Canvas& cv) { cv.sprite({.sprite = "big", .x = 540, .y = 960, .angle = 45, .tint = 0xFF0000}); });
    // A diamond reaching 990 px from its centre along each axis.
    for (SDL_Point p : {SDL_Point{540, 960}, SDL_Point{540, 60}, SDL_Point{20, 960}, SDL_Point{1000, 1300},
                        SDL_Point{540, 1900}, SDL_Point{300, 500}})
        EXPECT_TRUE(red(at(p.x, p.y))) << p.x << "," << p.y;
    // At 45 degrees a point is inside the diamond when its horizontal and vertical distances from
    // (540, 960) add up to less than 990. (40, 460) gives 500 + 500 = 1000, just outside a
    // slanting edge, though well within the square that encloses the diamond.
    for (SDL_Point p : {SDL_Point{40, 460}, SDL_Point{1070, 100}, SDL_Point{1040, 1460}})
        EXPECT_TRUE(dark(at(p.x, p.y))) << p.x << "," << p.y;
}

TEST_F(SdlCanvasTest, ALargeTurnedPictureIsTurnedAgainOnlyOnceItsRimMovesAPixel) {
    // "big" reaches 990 px from its origin, so a pixel there is 0.058 degrees.
    auto draw_at = [&](double angle) {
        frame([&](Canvas& cv) { cv.sprite({.sprite = "big", .x = 540, .y = 960, .angle = angle, .tint = 0xFF0000}); });
    };
    // The first draw has to turn the picture. Later angles are compared with the one it was last
    // turned at: 0.04 degrees moves the rim about 0.7 px and the kept picture is used again, while
    // 0.1 degrees moves it about 1.7 px and forces a new one.
    draw_at(45);
    EXPECT_EQ(canvas->turned_updates(), 1);
    draw_at(45.04);
    EXPECT_EQ(canvas->turned_updates(), 1);
    EXPECT_TRUE(red(at(540, 60)));  // still drawn, as it was
    EXPECT_TRUE(dark(at(40, 460)));
    // Dark at 45 degrees but red at 30, so the same point checked further down shows that the new
    // turn really reached the screen, and not just the counter.
    EXPECT_TRUE(dark(at(780, 40)));
    draw_at(45.1);
    EXPECT_EQ(canvas->turned_updates(), 2);
    draw_at(30);  // a corner now near the top, right of the middle
    EXPECT_EQ(canvas->turned_updates(), 3);
    EXPECT_TRUE(red(at(540, 960)));
    EXPECT_TRUE(red(at(780, 40)));
    EXPECT_TRUE(dark(at(900, 40)));
}

// The canvas may skip clearing only when the first picture hides everything. The test alternates
// full and nearly empty frames so that leftovers of the previous one would show.
TEST_F(SdlCanvasTest, EachFrameStartsBlackUnlessItsFirstPictureCoversTheScreen) {
    frame([](Canvas& cv) { cv.sprite({.sprite = "screen", .x = 0, .y = 0}); });
    EXPECT_EQ(at(10, 10).r, 255);
    // Nothing of the last frame is left where this one draws nothing.
    frame([](Canvas& cv) { cv.sprite({.sprite = "bar", .x = 540, .y = 960}); });
    EXPECT_TRUE(dark(at(10, 10)));
    EXPECT_TRUE(red(at(590, 960)));
    // Fills the screen with white again, so that the empty frame after it has something to clear.
    frame([](Canvas& cv) { cv.sprite({.sprite = "screen", .x = 0, .y = 0}); });
    frame([](Canvas&) {});
    EXPECT_TRUE(dark(at(10, 10)));
    // A backdrop that covers the screen: the picture over it lands on it.
    frame([](Canvas& cv) {
        // Tinted green, a colour no earlier frame used, so it cannot be mistaken for old pixels.
        cv.sprite({.sprite = "screen", .x = 0, .y = 0, .tint = 0x00FF00});
        cv.sprite({.sprite = "bar", .x = 540, .y = 960});
    });
    EXPECT_EQ(at(10, 10).g, 255);
    EXPECT_EQ(at(10, 10).r, 0);
    EXPECT_TRUE(red(at(590, 960)));
}

TEST_F(SdlCanvasTest, ClearMarginsAndSolidRowsDrawTheSamePixelsAsAPlainCopy) {
    auto over_grey = [&](const SpriteDraw& d) {
        frame([&](Canvas& cv) {
            // White multiplied by the tint 0x808080 gives exactly 128 in each channel. Any pixel
            // the sprite should leave alone must still read 128.
            cv.sprite_stretched("white", 0, 0, 0, 1080, 2340, 1, 0x808080);
            cv.sprite(d);
        });
    };
    // The square sits 10 px in from each side of the picture, at any scale.
    for (double scale : {1.0, 2.0, 0.5}) {
        over_grey({.sprite = "framed", .x = 540, .y = 960, .xscale = scale, .yscale = scale});
        // The red square reaches 10 px from the origin at scale 1, so 9 is just inside and 11 just
        // outside. At scale 0.5 these become 4.5 and 5.5: x 544 must be red and x 545 grey, which
        // leaves no room for a rim one pixel too wide.
        double in = 9 * scale, out = 11 * scale;
        EXPECT_TRUE(red(at(540, 960))) << scale;
        EXPECT_TRUE(red(at(static_cast<int>(540 + in), static_cast<int>(960 - in)))) << scale;
        EXPECT_EQ(at(static_cast<int>(540 + out), 960).r, 128) << scale;
        EXPECT_EQ(at(540, static_cast<int>(960 - out)).g, 128) << scale;
    }
    // Half-clear rows blend, solid rows cover, rows around keep the grey.
    over_grey({.sprite = "half", .x = 540, .y = 960});
    // The picture spans y 940 to 980 and turns solid at 960, so these rows lie in the half-clear
    // part, in the solid part, and 5 px beyond either end.
    Rgb blended = at(540, 950), solid = at(540, 970), above = at(540, 935), below = at(540, 985);
    // Half of 255 plus half of 128 is about 191 in red; green gets only half the grey, 64.
    EXPECT_NEAR(blended.r, 191, 3);
    EXPECT_NEAR(blended.g, 64, 3);
    EXPECT_TRUE(red(solid));
    EXPECT_EQ(above.g, 128);
    EXPECT_EQ(below.g, 128);
    // Faded, the solid rows blend too.
    over_grey({.sprite = "half", .x = 540, .y = 960, .alpha = 0.5});
    // If solid rows were still copied without blending here, green would be 0 instead of half the
    // grey.
    EXPECT_NEAR(at(540, 970).g, 64, 3);
}

TEST_F(SdlCanvasTest, OpacityTintAndFrameChooseTheColour) {
    struct Case {
        const char* name;
        int frame;
        double alpha;
        Tint tint;
        Rgb want;
        // Defaults let most rows leave the turn and the mirroring out.
        double angle = 0, xscale = 1;
    };
    // The first frame is white, so a tint shows as itself, and fading over black scales it: 0.5
    // times 255 is about 128. The sprite has two frames, so frame 2 wraps to frame 0 and is white
    // again, while frame 1 is the red bar.
    const Case cases[] = {
        {"untouched", 0, 1, kNoTint, {255, 255, 255}},
        {"half faded over black", 0, 0.5, kNoTint, {128, 128, 128}},
        {"tinted green", 0, 1, 0x00FF00, {0, 255, 0}},
        {"tinted red and faded", 0, 0.5, 0xFF0000, {128, 0, 0}},
        {"turned, tinted red and faded", 0, 0.5, 0xFF0000, {128, 0, 0}, 30},
        {"mirrored and tinted blue", 0, 1, 0x0000FF, {0, 0, 255}, 0, -1},
        {"second frame", 1, 1, kNoTint, {255, 0, 0}},
        {"frames wrap around", 2, 1, kNoTint, {255, 255, 255}},
        {"invisible", 0, 0, kNoTint, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        frame([&](Canvas& cv) {
            cv.sprite({.sprite = "two", .frame = c.frame, .x = 540, .y = 960, .xscale = c.xscale, .angle = c.angle,
                       .alpha = c.alpha, .tint = c.tint});
        });
        // The origin is the picture's centre, so turning and mirroring leave this point covered.
        Rgb got = at(540, 960);
        EXPECT_NEAR(got.r, c.want.r, 3) << c.name;
        EXPECT_NEAR(got.g, c.want.g, 3) << c.name;
        EXPECT_NEAR(got.b, c.want.b, 3) << c.name;
    }
}

TEST_F(SdlCanvasTest, AStretchedSpriteFillsItsBoxFromTheTopLeft) {
    // The box covers x 100 to 400 and y 200 to 250. The sprite's own origin (20, 20) must not
    // shift it, unlike in sprite(). The points below lie about 2 px inside or outside its edges.
    frame([](Canvas& cv) { cv.sprite_stretched("white", 0, 100, 200, 300, 50, 1, kNoTint); });
    EXPECT_FALSE(dark(at(101, 201)));
    EXPECT_FALSE(dark(at(398, 248)));
    EXPECT_TRUE(dark(at(98, 225)));
    EXPECT_TRUE(dark(at(402, 225)));
    EXPECT_TRUE(dark(at(250, 198)));
    EXPECT_TRUE(dark(at(250, 252)));
}

TEST_F(SdlCanvasTest, AMissingPictureDrawsAMagentaBoxAndIsReportedOnce) {
    frame([](Canvas& cv) {
        cv.sprite({.sprite = "gone", .x = 540, .y = 960});
        cv.sprite({.sprite = "gone", .x = 100, .y = 100});
        cv.sprite({.sprite = "no_such_sprite", .x = 800, .y = 1500});
    });
    // The placeholder takes the size from the manifest: 60 x 30 from (540, 960), so its middle is
    // (570, 975), and (610, 975) and (570, 995) lie just beyond it.
    Rgb c = at(570, 975);
    EXPECT_TRUE(c.r > 200 && c.g < 50 && c.b > 200);
    EXPECT_TRUE(dark(at(610, 975)));
    EXPECT_TRUE(dark(at(570, 995)));
    Rgb unknown = at(800, 1500);
    EXPECT_TRUE(unknown.r > 200 && unknown.g < 50 && unknown.b > 200);
    // Drawn again in a new frame, to show that the report is not repeated for each frame either.
    frame([](Canvas& cv) { cv.sprite({.sprite = "gone", .x = 540, .y = 960}); });
    EXPECT_EQ(log.warnings.size(), 2u);  // one for the missing file, one for the unknown name
}

// The box around the light pixels of the frame (the fill of white text).
SDL_Rect bright_box(SDL_Surface* s) {
    // Starts inside out, so the first light pixel sets all four edges. With no light pixel the
    // width and height come out negative, which the tests' lower limits on the width catch.
    int l = s->w, t = s->h, r = -1, b = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgb c = pixel(s, x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y),
                                                     b = std::max(b, y);
        }
    return {l, t, r - l + 1, b - t + 1};
}

TEST_F(SdlCanvasTest, TextIsPlacedByItsAlignmentAndCentredOnItsLine) {
    frame([](Canvas& cv) { cv.text("Hello", 540, 700, Font::medium, Colour::white, Align::centre, 1); });
    SDL_Rect centred = bright_box(target.surface());
    // Stops here if no text was drawn, as the box would then mean nothing.
    ASSERT_GT(centred.w, 60);
    EXPECT_NEAR(centred.x + centred.w / 2.0, 540, 6);
    EXPECT_NEAR(centred.y + centred.h / 2.0, 700, 20);

    frame([](Canvas& cv) { cv.text("Hello", 100, 1200, Font::medium, Colour::white, Align::left, 1); });
    SDL_Rect left = bright_box(target.surface());
    EXPECT_GE(left.x, 100);
    EXPECT_LE(left.x, 115);
    // Alignment may move the text but not change its size.
    EXPECT_EQ(left.w, centred.w);
    EXPECT_NEAR(left.y + left.h / 2.0, 1200, 20);

    // The fonts grow from small to main.
    int widths[3];
    for (Font f : {Font::small, Font::medium, Font::main}) {
        frame([&](Canvas& cv) { cv.text("Hello", 540, 960, f, Colour::white, Align::centre, 1); });
        // Indexed by the enumerator's value, so the three fonts must stay numbered 0 to 2, with
        // small first and main last for the comparisons below.
        widths[static_cast<int>(f)] = bright_box(target.surface()).w;
    }
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
}

TEST_F(SdlCanvasTest, TextColoursReadOverALightAndADarkBackground) {
    struct Case {
        Colour colour;
        Rgb want;
    };
    const Case cases[] = {{Colour::red, {236, 52, 46}}, {Colour::yellow, {255, 214, 10}}, {Colour::black, {0, 0, 0}}};
    for (const Case& c : cases) {
        frame([&](Canvas& cv) {
            cv.sprite_stretched("white", 0, 0, 0, 1080, 2340, 1, 0x808080);  // mid grey
            // Upright strokes cross the row y = 960 wherever they stand, so scanning that single
            // row is enough.
            cv.text("IIIIII", 540, 960, Font::main, c.colour, Align::centre, 1);
        });
        // The middle of a stroke of the I's has the text's colour.
        bool found = false;
        for (int x = 400; x < 680 && !found; ++x) {
            Rgb p = at(x, 960);
            // The grey backdrop, 128 in each channel, is far from all three wanted colours, so it
            // cannot match by itself.
            found = std::abs(p.r - c.want.r) < 8 && std::abs(p.g - c.want.g) < 8 && std::abs(p.b - c.want.b) < 8;
        }
        EXPECT_TRUE(found) << static_cast<int>(c.colour);
    }
}

TEST_F(SdlCanvasTest, UnchangedTextIsRenderedOnceAndKept) {
    for (int i = 0; i < 3; ++i)
        frame([](Canvas& cv) { cv.text("42", 540, 960, Font::small, Colour::black, Align::centre, 1); });
    EXPECT_EQ(canvas->cached_texts(), 1u);
    frame([](Canvas& cv) {
        // The first is the text already kept. A different colour and a different string each need
        // an entry of their own, which makes three.
        cv.text("42", 540, 960, Font::small, Colour::black, Align::centre, 1);
        cv.text("42", 540, 960, Font::small, Colour::white, Align::centre, 1);
        cv.text("43", 540, 960, Font::small, Colour::black, Align::centre, 1);
    });
    EXPECT_EQ(canvas->cached_texts(), 3u);
}

TEST_F(SdlCanvasTest, TextUnusedForAFewSecondsIsLetGo) {
    std::uint64_t now = 100000;
    // The canvas reads the time through this reference, so adding to now ages its texts without
    // any waiting.
    canvas->set_clock([&] { return now; });
    auto draw = [](const char* t) {
        return [t](Canvas& cv) { cv.text(t, 540, 960, Font::small, Colour::white, Align::centre, 1); };
    };
    frame(draw("kept"));
    frame(draw("dropped"));
    // Two seconds on, only "kept" is still in use...
    for (int i = 0; i < 4; ++i) {
        now += 500;
        frame(draw("kept"));
    }
    // "dropped" was last used 2000 ms ago, which is still within the limit.
    EXPECT_EQ(canvas->cached_texts(), 2u);
    // ...and past the limit the other one goes.
    now += sdl::SdlCanvas::kTextKeepMs - 1500;
    // The clock now stands 500 ms past the limit counted from the last use of "dropped", but 1500
    // ms short of it for "kept", which was drawn in the loop's last frame. Only one may go.
    frame(draw("kept"));
    EXPECT_EQ(canvas->cached_texts(), 1u);
    // Asked for again, it is simply rendered anew.
    frame(draw("dropped"));
    EXPECT_EQ(canvas->cached_texts(), 2u);
    EXPECT_GT(bright_box(target.surface()).w, 60);
}

TEST_F(SdlCanvasTest, AHealthBarFillsItsRoundWellFromTheLeftFromRedThroughYellowToGreen) {
    struct Case {
        double percent;
        Rgb fill;          // colour just inside the left border
        bool right_black;  // whether the far right of the inside is still empty
    };
    // Percentages outside 0 to 100 are held to the nearest end: 150 looks like 100, and -20 like
    // an empty bar showing only its well.
    const Case cases[] = {
        {0, {6, 16, 28}, true},     {10, {230, 46, 30}, true},  {50, {230, 210, 40}, true},
        {100, {0, 210, 40}, false}, {150, {0, 210, 40}, false}, {-20, {6, 16, 28}, true},
    };
    for (const Case& c : cases) {
        // The top and bottom may come in either order.
        frame([&](Canvas& cv) { cv.health_bar(100, 240, 300, 200, c.percent); });
        // 6 px from the left end is past the border yet still inside the fill at 10 percent, which
        // is about 20 px of the 200 px bar.
        Rgb f = at(106, 220);
        EXPECT_NEAR(f.r, c.fill.r, 6) << c.percent;
        EXPECT_NEAR(f.g, c.fill.g, 6) << c.percent;
        EXPECT_NEAR(f.b, c.fill.b, 6) << c.percent;
        EXPECT_EQ(dark(at(294, 220)), c.right_black) << c.percent;
        Rgb border = at(101, 220);
        EXPECT_GT(border.r + border.g + border.b, 600) << c.percent;
        EXPECT_TRUE(dark(at(305, 220))) << c.percent;  // nothing outside the bar
        EXPECT_TRUE(dark(at(200, 245))) << c.percent;
        // Both points lie inside the bar's rectangle, in opposite corners, so square ends would
        // light them.
        EXPECT_TRUE(dark(at(101, 201)) && dark(at(298, 238))) << c.percent;  // its ends are round
    }
}

TEST_F(SdlCanvasTest, AStarBurstSpreadsAndFadesOverItsCourse) {
    // The brightest pixel of the stars, which are drawn over black.
    auto peak = [&] {
        // Searches a 720 px square centred on the burst. Red alone is enough, because the stars
        // are white.
        int most = 0;
        for (int y = 600; y < 1320; ++y)
            for (int x = 180; x < 900; ++x) most = std::max(most, at(x, y).r);
        return most;
    };
    frame([](Canvas& cv) { cv.star_burst(540, 960, 2, Colour::white, 0); });
    EXPECT_GT(lit_pixels(), 100);
    EXPECT_GT(peak(), 240);
    frame([](Canvas& cv) { cv.star_burst(540, 960, 2, Colour::white, 0.75); });
    EXPECT_GT(lit_pixels(), 0);
    EXPECT_LT(peak(), 128);
    // A finished burst, one before its start and a progress that is not a number must all draw
    // nothing. NaN fails every ordered comparison, so a check that only rejects values below 0 or
    // from 1 upwards would let it through.
    for (double done : {1.0, -0.5, std::nan("")}) {
        frame([&](Canvas& cv) { cv.star_burst(540, 960, 2, Colour::white, done); });
        EXPECT_EQ(lit_pixels(), 0) << done;
    }
    // Nothing is kept between frames: a canvas only draws what it is asked.
    frame([](Canvas&) {});
    EXPECT_EQ(lit_pixels(), 0);
}

// A window of another shape: the screen is fitted in, centred, with bars.
class SdlCanvasSquareTest : public SdlCanvasTest {
protected:
    // The height decides the fit: 1080 / 2340 is about 0.46, so the picture is about 498 px wide
    // with a bar of about 291 px on either side.
    SdlCanvasSquareTest() : SdlCanvasTest(1080, 1080) {}
};

TEST_F(SdlCanvasSquareTest, TheScreenIsLetterboxedAndPicturesAreRasterisedAtTheOutputSize) {
    frame([](Canvas& cv) {
        cv.sprite_stretched("white", 0, -500, 0, 1000, 2340, 1, kNoTint);  // hangs off the left edge
        cv.sprite({.sprite = "bar", .x = 540, .y = 1170});
    });
    EXPECT_NEAR(canvas->raster_scale(), 1080.0 / 2340, 1e-6);
    // Logical x 0 is at about 291 px; drawing stops there.
    EXPECT_TRUE(dark(at(260, 540)));
    // (320, 540) is about 63 logical units into the screen and lit. The point at 260 px is also
    // within the stretched box, which begins at logical -500, so only clipping at the screen's
    // edge keeps it dark.
    EXPECT_FALSE(dark(at(320, 540)));
    // The bar is 100 x 20 logical, 46 x 9 px, from the screen's centre.
    EXPECT_TRUE(red(at(540 + 40, 540)));
    // The bar ends about 46 px right of the centre and reaches less than 5 px below it, so 52 and
    // 7 are just outside. Drawn unscaled, it would cover both points.
    EXPECT_TRUE(dark(at(540 + 52, 540)));
    EXPECT_TRUE(dark(at(540 + 20, 540 + 7)));
}

// Records one call of each kind with distinctive values, replays them into a second list and
// compares the two, so an argument lost or swapped on the way shows up.
TEST(Replay, AFrameIsReplayedOpForOp) {
    DrawList rec;
    rec.begin_frame();
    rec.sprite({.sprite = "a", .frame = 2, .x = 1, .y = 2, .xscale = -1, .yscale = 3, .angle = 45, .alpha = 0.5,
                .tint = 0x123456});
    rec.star_burst(9, 8, 2, Colour::yellow, 0.4);
    rec.text("hi", 3, 4, Font::small, Colour::red, Align::left, 0.25);
    rec.sprite_stretched("b", 1, 5, 6, 70, 80, 0.75, 0xFF0000);
    rec.health_bar(1, 2, 3, 4, 55);

    DrawList copy;
    replay_frame(rec, copy);
    ASSERT_EQ(copy.ops.size(), rec.ops.size());
    // The order has to survive as well, since later drawing covers earlier drawing.
    for (std::size_t i = 0; i < rec.ops.size(); ++i) EXPECT_EQ(copy.ops[i].type, rec.ops[i].type);
    const auto& s = copy.sprites[0];
    EXPECT_EQ(s.sprite, "a");
    EXPECT_EQ(s.draw.frame, 2);
    EXPECT_EQ(s.draw.xscale, -1);
    EXPECT_EQ(s.draw.yscale, 3);
    EXPECT_EQ(s.draw.angle, 45);
    EXPECT_EQ(s.draw.alpha, 0.5);
    EXPECT_EQ(s.draw.tint, 0x123456u);
    // Plain and stretched sprites share one list in the order drawn, told apart by the flag; the
    // stretched one is second although other kinds of call came between.
    const auto& st = copy.sprites[1];
    EXPECT_TRUE(st.stretched);
    EXPECT_EQ(st.w, 70);
    EXPECT_EQ(st.h, 80);
    EXPECT_EQ(st.draw.tint, 0xFF0000u);
    EXPECT_EQ(copy.texts[0].align, Align::left);
    EXPECT_EQ(copy.texts[0].colour, Colour::red);
    EXPECT_EQ(copy.texts[0].alpha, 0.25);
    EXPECT_EQ(copy.bars[0].percent, 55);
    EXPECT_EQ(copy.bursts[0].colour, Colour::yellow);
    // Exact comparison of fractions is right here, because replaying passes values on without
    // arithmetic.
    EXPECT_EQ(copy.bursts[0].progress, 0.4);
}

// Samples one pixel in nine and packs each colour into 24 bits, so the set counts different
// colours only. A blank frame gives 1 and flat placeholder boxes add very few, whereas real
// artwork gives hundreds.
int distinct_colours(SDL_Surface* s) {
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) {
            Rgb c = pixel(s, x, y);
            seen.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
        }
    return static_cast<int>(seen.size());
}

// Real frames of the game: every picture they draw exists and renders.
TEST(SdlGameFrame, TheLoadingScreenAndTheTankRenderWithAllTheirPictures) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    sdl::OffscreenRenderer target(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    ASSERT_TRUE(target.ok()) << target.error();
    headless::MemoryLog log;
    sdl::SdlCanvas canvas(target.renderer(), game_sprites(), sdl::default_asset_dir(), &log, find_game_font({}, &log));

    h.frames(30);
    // Makes sure the frame about to be replayed is the loading screen and not a later room.
    ASSERT_EQ(h.world().room(), kRoomInit);
    canvas.begin_frame();
    // The game draws into a recorded list, not to a renderer. Replaying that list is what puts its
    // latest frame through the SDL canvas.
    replay_frame(h.plat->canvas, canvas);
    canvas.end_frame();
    target.finish();
    EXPECT_GT(distinct_colours(target.surface()), 500);

    h.enter_tank();
    h.frames(10);
    // An empty recording would replay without complaint and test nothing.
    ASSERT_FALSE(h.plat->canvas.ops.empty());
    canvas.begin_frame();
    replay_frame(h.plat->canvas, canvas);
    canvas.end_frame();
    target.finish();
    EXPECT_GT(distinct_colours(target.surface()), 500);
    // Turns each warning into a failure with its own text, so a missing picture is named even when
    // the frame has plenty of colours.
    for (const auto& w : log.warnings) ADD_FAILURE() << w;
}

TEST(SdlGameFrame, AScreenshotIsAFullSizePngOfTheFrame) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    h.frames(5);
    std::string err;
    for (const char* name : {"a.png", "b.png"}) {  // the renderer is reused
        ASSERT_TRUE(save_screenshot(h.plat->canvas, dir.file(name), err)) << err;
        SDL_Surface* png = IMG_Load(dir.file(name).c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        // The loaded file may have another pixel layout, and pixel() needs four bytes a pixel.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB888, 0);
        EXPECT_EQ(rgb->w, kScreenWidth);
        EXPECT_EQ(rgb->h, kScreenHeight);
        EXPECT_GT(distinct_colours(rgb), 500);
        // Conversion makes a new surface, so both have to be freed.
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
    }
    // A path whose folders do not exist must be reported through the result and the message.
    EXPECT_FALSE(save_screenshot(h.plat->canvas, dir.file("no/such/folder/c.png"), err));
    EXPECT_FALSE(err.empty());
}

}  // namespace
}  // namespace bt
