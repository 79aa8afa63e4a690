// How often a gift wins: 10,000 rolls, each from its own seed, on a tank
// emptied of everything but the camera and the fight button, so only the
// strip and its pointer run. Reports the share of rolls won (counter
// win_share) and the mean length of a roll in frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/game.h"
#include "game/rewards/rewards.h"
#include "platform/headless/headless.h"

namespace {

void BM_GiftRollWinShare(benchmark::State& st) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("blobtank-bench-gifts-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        bt::headless::HeadlessPlatform plat(dir.string(), 1);
        bt::Platform platform = plat.platform();
        bt::Game game(platform);
        bt::World& w = game.world();
        while (w.room() != bt::kRoomTank) game.step_frame();
        game.step_frame();
        for (const auto& e : w.entities())
            if (e->kind() != "camera_move" && e->kind() != "btn_fight") e->remove();
        game.step_frame();
        constexpr int kRolls = 10000;
        int won = 0;
        long long frames = 0;
        for (auto _ : st) {
            for (int roll = 0; roll < kRolls; ++roll) {
                game.state().presents = 1;
                w.random().seed(static_cast<std::uint64_t>(roll) + 1);
                bt::open_gift(w);
                while (w.exists("gift_triangle")) {
                    game.step_frame();
                    ++frames;
                }
                if (w.exists("coin_move_250")) ++won;
                for (const auto& e : w.entities())
                    if (e->kind() != "camera_move" && e->kind() != "btn_fight") e->remove();
                game.step_frame();
            }
        }
        st.counters["win_share"] = static_cast<double>(won) / kRolls;
        st.counters["frames_per_roll"] = static_cast<double>(frames) / kRolls;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GiftRollWinShare)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
