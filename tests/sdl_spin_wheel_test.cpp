// The wheel's picture as the real renderer draws it: at rest, the sector under
// the pointer is the prize that was paid.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "game/rewards/rewards.h"
#include "platform/common/replay.h"
#include "platform/fonts/font_lookup.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "test_support.h"

namespace bt {
namespace {

// The picture agrees with the prize table: rendered at rest for each start
// angle, the sector just under the pointer's tip has the colour of the prize
// that was paid, and so has the sector's middle along the pointer's line.
TEST(SpinWheel, AtRestThePointerShowsTheSectorOfThePrizePaid) {
    sdl::OffscreenRenderer target(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    ASSERT_TRUE(target.ok()) << target.error();
    headless::MemoryLog log;
    sdl::SdlCanvas canvas(target.renderer(), game_sprites(), sdl::default_asset_dir(), &log, find_game_font({}, &log));
    auto pixel = [&](int px, int py) {
        SDL_Surface* surf = target.surface();
        Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + py * surf->pitch + px * 4);
        Uint8 r, g, b;
        SDL_GetRGB(v, surf->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    for (const SpinPrize& p : kSpinPrizes) {
        SCOPED_TRACE(p.start_angle);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        test::park_blobs(h);
        test::tap_kind(h, "btn_spin");
        test::rig_next_choice(h, {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}, p.start_angle);
        test::tap_kind(h, "spin");
        h.frames(510);  // at rest in frame 511, barely faded
        Entity* wheel = h.world().first("spin");
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(test::field(*wheel, "spin_end"));
        EXPECT_EQ(test::field(*wheel, "prize_number"), p.start_angle);
        canvas.begin_frame();
        replay_frame(h.plat->canvas, canvas);
        canvas.end_frame();
        target.finish();
        int wx = static_cast<int>(wheel->x - h.world().view_x()), wy = static_cast<int>(wheel->y);
        // below the pointer's tip, clear of the icons and amounts drawn on the sector
        for (int dy : {-390, -370, -240}) {
            auto c = pixel(wx, wy + dy);
            int r = static_cast<int>(p.colour >> 16), g = static_cast<int>((p.colour >> 8) & 0xFF),
                b = static_cast<int>(p.colour & 0xFF);
            // the sector is shaded lighter towards the hub: near its colour, nearer than any other
            auto dist = [&](std::uint32_t col) {
                int cr = static_cast<int>(col >> 16), cg = static_cast<int>((col >> 8) & 0xFF),
                    cb = static_cast<int>(col & 0xFF);
                return std::abs(c[0] - cr) + std::abs(c[1] - cg) + std::abs(c[2] - cb);
            };
            EXPECT_LT(dist(p.colour), 150) << "at " << dy << ": " << c[0] << "," << c[1] << "," << c[2] << " want "
                                           << r << "," << g << "," << b;
            for (const SpinPrize& other : kSpinPrizes) {
                if (&other != &p) {
                    EXPECT_LT(dist(p.colour), dist(other.colour)) << "at " << dy;
                }
            }
        }
    }
    for (const auto& w : log.warnings) ADD_FAILURE() << w;
}

}  // namespace
}  // namespace bt
