// What drawing a busy tank costs with the software renderer (no GPU): two
// seconds of a tank with 100 blobs, recorded frame by frame and replayed in
// turn into the SDL canvas on a surface of half the logical screen's size
// (540 x 1170), the screen scaled down to it. Successive frames, so what moves
// (the turning sun rays, the blobs) costs what it costs in play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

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
        std::vector<bt::DrawList> frames;
        for (int i = 0; i < 120; ++i) {
            game.step_frame();
            frames.push_back(plat.canvas);
        }

        bt::sdl::OffscreenRenderer target(static_cast<int>(bt::kScreenWidth / 2),
                                          static_cast<int>(bt::kScreenHeight / 2));
        if (!target.ok()) {
            st.SkipWithError(target.error().c_str());
            return;
        }
        bt::sdl::SdlCanvas canvas(target.renderer(), bt::game_sprites(), bt::sdl::default_asset_dir(), &plat.log,
                                  bt::find_game_font({}, &plat.log));
        std::size_t next = 0;
        auto draw = [&] {
            canvas.begin_frame();
            bt::replay_frame(frames[next], canvas);
            canvas.end_frame();
            target.finish();
            next = (next + 1) % frames.size();
        };
        // rasterise the pictures, at every size drawn, outside the timing
        for (std::size_t i = 0; i < 2 * frames.size(); ++i) draw();
        for (auto _ : st) draw();
        st.counters["blobs"] = game.world().count("blob_blue");
        st.counters["ops"] = static_cast<double>(frames.front().ops.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderTankWith100Blobs)->Unit(benchmark::kMillisecond);

}  // namespace
