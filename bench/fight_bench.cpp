// The busiest frame of a fight, headless: a wave of basic enemies and a
// blob_boss_2 (each with face, weapon and heart), 60 blobs with their stat
// displays and swords, the turret firing, 100 coin flights in the air and the
// chest open. Nobody dies (everyone has hp to spare) and the coin flights are
// topped up, so every timed frame is the same scene. The argument is the
// number of basic enemies: 50 is wave 50; 300 is wave 300 as it would come
// without the game's bound on a wave's size (kMaxWaveEnemies). The files are
// written by the save writer's own thread, as in the desktop game; the time
// is wall-clock time per frame, also given as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "bench_support.h"
#include "engine/world.h"
#include "game/blobs/blob.h"
#include "game/fight/fight.h"
#include "game/game.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kBlobs = 60;
constexpr int kCoinFlights = 100;
constexpr double kPlenty = 1e12;  // hp nobody gets through in a benchmark

void tap(bt::Game& game, const bt::Entity& e) {
    bt::Rect r;
    if (!e.area(r)) return;
    bt::World& w = game.world();
    game.pointer_down((r.left + r.right) / 2 - w.view_x(), (r.top + r.bottom) / 2 - w.view_y());
    game.step_frame();
    game.pointer_up();
}

class FightScene {
public:
    explicit FightScene(int enemies)
        : dir_(bt::bench::temp_folder("fight")), plat_(dir_, 11), platform_(plat_.platform()), game_(platform_) {
        game_.saves().start_thread();
        bt::World& w = game_.world();
        while (w.room() != bt::kRoomTank) game_.step_frame();
        game_.step_frame();
        auto store = [&](double bt::GameState::*field, double v) {
            game_.progress().load();
            game_.state().*field = v;
            game_.progress().save();
        };
        store(&bt::GameState::turret, 1);
        store(&bt::GameState::turret_ammo, 1e9);
        store(&bt::GameState::fight_difficulty, 49);  // the tap starts wave 50: its boss is a blob_boss_2
        for (const char* kind : {"turret_base", "turret_gun"}) w.for_each(kind, [](bt::Entity& e) { e.alpha = 1; });

        std::mt19937 rng(5);
        std::uniform_real_distribution<double> bx(150, 1400), by(150, 1100), ey(100, 800);
        while (w.count("blob_blue") < kBlobs) w.create("blob_blue", bx(rng), by(rng), -100);
        game_.step_frame();
        tap(game_, *w.first("btn_fight"));
        while (w.count("blob_enemy_1") < enemies) w.create("blob_enemy_1", w.view_x() - 150, ey(rng), -101);
        w.for_each_as<bt::Blob>("blob_blue", [](bt::Blob& b) { b.hp = kPlenty; });
        for (const bt::EnemyKind& k : bt::kEnemyKinds)
            w.for_each_as<bt::Enemy>(k.kind, [](bt::Enemy& e) { e.hp = kPlenty; });
        tap(game_, *w.first("btn_chest"));
        for (int i = 0; i < 240; ++i) frame();  // the wave comes in and meets the blobs
    }
    ~FightScene() {
        game_.saves().flush();
        std::filesystem::remove_all(dir_);
    }

    void frame() {
        bt::World& w = game_.world();
        std::uniform_real_distribution<double> cx(100, 3900), cy(100, 1100);
        for (int n = w.count("coin_move_25"); n < kCoinFlights; ++n) w.create("coin_move_25", cx(coin_rng_), cy(coin_rng_), -300);
        game_.step_frame();
    }
    bt::World& world() { return game_.world(); }

private:
    std::string dir_;
    bt::headless::HeadlessPlatform plat_;
    bt::Platform platform_;
    bt::Game game_;
    std::mt19937 coin_rng_{9};
};

void BM_FightFrame(benchmark::State& st) {
    FightScene scene(static_cast<int>(st.range(0)));
    bt::World& w = scene.world();
    std::vector<double> us;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        scene.frame();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    bt::bench::report_frames(st, us);  // sorts them
    st.counters["enemies"] = w.count("blob_enemy_1");
    st.counters["boss"] = w.count("blob_boss_2");
    st.counters["blobs"] = w.count("blob_blue");
    st.counters["swords"] = w.count("blue_sword");
    st.counters["coins"] = w.count("coin_move_25");
    st.counters["bullets"] = w.count("turret_bullet");
    st.counters["entities"] = static_cast<double>(w.entities().size());
    double mean_us = 0;
    for (double u : us) mean_us += u / static_cast<double>(us.size());
    st.counters["share_of_16_7ms_pct"] = mean_us / 16700 * 100;
}
BENCHMARK(BM_FightFrame)
    ->ArgName("enemies")
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
