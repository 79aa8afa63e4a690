// What drawing a busy tank costs with the software renderer (no GPU): one
// recorded frame of a tank with 100 blobs replayed into the SDL canvas on a
// 540 x 960 surface, the logical 1080 x 1920 screen scaled down to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/game.h"
#include "platform/common/replay.h"
#include "platform/fonts/font_lookup.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace {

void BM_RenderTankWith100Blobs(benchmark::State& st) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("blobtank-bench-render-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        bt::headless::HeadlessPlatform plat(dir.string(), 1);
        bt::Platform platform = plat.platform();
        bt::Game game(platform);
        while (game.world().room() != bt::kRoomTank) game.step_frame();
        game.step_frame();
        for (int i = 0; game.world().count("blob_blue") < 100 && i < 1000; ++i)
            game.world().create("blob_blue", 100 + (i * 97) % 880, 300 + (i * 53) % 1200, -100);
        for (int i = 0; i < 10; ++i) game.step_frame();

        bt::sdl::OffscreenRenderer target(540, 960);
        if (!target.ok()) {
            st.SkipWithError(target.error().c_str());
            return;
        }
        bt::sdl::SdlCanvas canvas(target.renderer(), bt::game_sprites(), bt::sdl::default_asset_dir(), &plat.log,
                                  bt::find_game_font({}, &plat.log));
        auto draw = [&] {
            canvas.begin_frame();
            bt::replay_frame(plat.canvas, canvas);
            canvas.end_frame();
            target.finish();
        };
        draw();  // rasterise the pictures outside the timing
        for (auto _ : st) draw();
        st.counters["blobs"] = game.world().count("blob_blue");
        st.counters["ops"] = static_cast<double>(plat.canvas.ops.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderTankWith100Blobs)->Unit(benchmark::kMillisecond);

}  // namespace
