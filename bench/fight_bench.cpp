// The busiest frame of a fight, headless, against the same tank's quiet frame.
// The tank holds 60 blobs; the fight adds a wave of basic enemies and a
// blob_boss_2 (each with face, weapon and heart), the blobs' stat displays and
// swords, the turret firing at the wave from a little way off (so that its
// bullets are seen in flight), 100 coin flights in the air and the chest open.
// Nobody dies (everyone's hp is topped up every 100 frames, to five digits
// as in a real fight) and the coin flights are topped up, both outside the time,
// so every timed frame is the same scene. The argument is the number of basic
// enemies: 50 is wave 50, 150 the largest wave (kMaxWaveEnemies); 300 and 1000
// are waves as they would come without that bound. Before the fight the same
// tank's quiet frame is timed too, and both are given per entity (from the
// median frames): the counters fight_us_per_entity, quiet_us_per_entity and
// their ratio per_entity_vs_quiet. The files are written by the save writer's
// own thread, as in the desktop game; the time is wall-clock time per frame,
// also given as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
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
// The hp everyone is given back every 100 frames: more than any fighter loses
// meanwhile, and written as in a real fight (five digits at most).
constexpr double kPlenty = 90000;
constexpr int kQuietFrames = 600;
// The blobs swim in the left part of the tank; the turret stands to their
// right, the wave it fires at within its range of 1100 px but far enough off
// for each bullet to fly for a while.
constexpr double kBlobsLeft = 150, kBlobsRight = 1400;
constexpr double kTurretX = 900;

void tap(bt::Game& game, const bt::Entity& e) {
    bt::Rect r;
    if (!e.area(r)) return;
    bt::World& w = game.world();
    game.pointer_down((r.left + r.right) / 2 - w.view_x(), (r.top + r.bottom) / 2 - w.view_y());
    game.step_frame();
    game.pointer_up();
}

double median_of(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[us.size() / 2];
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
        w.for_each("turret_base", [](bt::Entity& e) { e.x = kTurretX; });

        std::mt19937 rng(5);
        std::uniform_real_distribution<double> bx(kBlobsLeft, kBlobsRight), by(150, 1100), ey(100, 800);
        while (w.count("blob_blue") < kBlobs) w.create("blob_blue", bx(rng), by(rng), -100);
        w.for_each_as<bt::Blob>("blob_blue", [](bt::Blob& b) { b.hp = kPlenty; });

        // The same tank before the fight: its quiet frame.
        for (int i = 0; i < 120; ++i) game_.step_frame();
        std::vector<double> quiet;
        for (int i = 0; i < kQuietFrames; ++i) quiet.push_back(timed([&] { game_.step_frame(); }));
        quiet_us_ = median_of(quiet);
        quiet_entities_ = static_cast<double>(w.entities().size());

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

    template <class Fn>
    static double timed(Fn&& fn) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    // One frame of the scene, timed: the coin flights and, now and then, the
    // fighters' hp are topped up first, outside the time.
    double frame() {
        bt::World& w = game_.world();
        std::uniform_real_distribution<double> cx(100, 3900), cy(100, 1100);
        for (int n = w.count("coin_move_25"); n < kCoinFlights; ++n) w.create("coin_move_25", cx(coin_rng_), cy(coin_rng_), -300);
        if (++frames_ % 100 == 0) {
            w.for_each_as<bt::Blob>("blob_blue", [](bt::Blob& b) { b.hp = kPlenty; });
            for (const bt::EnemyKind& k : bt::kEnemyKinds)
                w.for_each_as<bt::Enemy>(k.kind, [](bt::Enemy& e) { e.hp = kPlenty; });
        }
        return timed([&] { game_.step_frame(); });
    }
    bt::World& world() { return game_.world(); }
    double ammo() { return game_.state().turret_ammo; }
    double quiet_us() const { return quiet_us_; }
    double quiet_entities() const { return quiet_entities_; }

private:
    std::string dir_;
    bt::headless::HeadlessPlatform plat_;
    bt::Platform platform_;
    bt::Game game_;
    std::mt19937 coin_rng_{9};
    long long frames_ = 0;
    double quiet_us_ = 0, quiet_entities_ = 0;
};

void BM_FightFrame(benchmark::State& st) {
    FightScene scene(static_cast<int>(st.range(0)));
    bt::World& w = scene.world();
    std::vector<double> us;
    double ammo_before = scene.ammo();
    for (auto _ : st) us.push_back(scene.frame());
    double mean_us = 0;
    for (double u : us) mean_us += u / static_cast<double>(us.size());
    double fight_us = median_of(us);
    double entities = static_cast<double>(w.entities().size());
    st.counters["enemies"] = w.count("blob_enemy_1");
    st.counters["boss"] = w.count("blob_boss_2");
    st.counters["blobs"] = w.count("blob_blue");
    st.counters["swords"] = w.count("blue_sword");
    st.counters["coins"] = w.count("coin_move_25");
    st.counters["bullets"] = w.count("turret_bullet");  // in flight at the end
    st.counters["shots"] = ammo_before - scene.ammo();  // fired while timed
    st.counters["entities"] = entities;

    st.counters["share_of_16_7ms_pct"] = mean_us / 16700 * 100;
    st.counters["quiet_us"] = scene.quiet_us();
    st.counters["quiet_entities"] = scene.quiet_entities();
    bt::bench::report_frames(st, us);
    // Per entity, the median frames of both: a roster write or another
    // program's moment on the processor counts in neither.
    double fight_per = fight_us / entities, quiet_per = scene.quiet_us() / scene.quiet_entities();
    st.counters["fight_us_per_entity"] = fight_per;
    st.counters["quiet_us_per_entity"] = quiet_per;
    st.counters["per_entity_vs_quiet"] = fight_per / quiet_per;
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
