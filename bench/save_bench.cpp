// What the save files and a busy frame cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "bench_support.h"
#include "game/game.h"
#include "game/state/progress_file.h"
#include "platform/files/file_storage.h"
#include "platform/headless/headless.h"

namespace {

using bt::bench::report_frames;
using bt::bench::temp_folder;

struct ProgressSetup {
    explicit ProgressSetup(const char* tag)
        : dir(temp_folder(tag)), storage(dir), writer(storage, &log), file(storage, writer, log, state) {
        state.coins = 12345;
        state.rocks_mined = 77;
        file.save();
        writer.flush();
    }
    ~ProgressSetup() { std::filesystem::remove_all(dir); }
    std::string dir;
    bt::FileStorage storage;
    bt::headless::MemoryLog log;
    bt::SaveWriter writer;
    bt::GameState state;
    bt::ProgressFile file;
};

// load() in the steady state: the file is unchanged since this program saved it.
void BM_LoadUnchangedFile(benchmark::State& st) {
    ProgressSetup s("load");
    for (auto _ : st) {
        s.file.load();
        benchmark::DoNotOptimize(s.state.coins);
    }
}
BENCHMARK(BM_LoadUnchangedFile);

// The plain way: read the whole file and parse it at every load.
void BM_NaiveReadAndParse(benchmark::State& st) {
    ProgressSetup s("naive");
    for (auto _ : st) {
        auto text = s.storage.read(bt::kProgressFile);
        auto parsed = bt::parse_progress(*text);
        const auto& keys = bt::progress_keys();
        for (std::size_t i = 0; i < bt::kPersistedCount; ++i) keys[i]->set(s.state, parsed.values[i]);
        benchmark::DoNotOptimize(s.state.coins);
    }
}
BENCHMARK(BM_NaiveReadAndParse);

// save() as a handler calls it: the image changes, nothing is written yet.
void BM_Save(benchmark::State& st) {
    ProgressSetup s("save");
    for (auto _ : st) {
        s.state.coins += 1;
        s.file.save();
    }
}
BENCHMARK(BM_Save);

// One power-safe write of the file (temp file, fsync, rename), as the writer
// does it at most once a frame; the folder's fsync is batched to once a second.
void BM_WriteProgressFile(benchmark::State& st) {
    ProgressSetup s("write");
    for (auto _ : st) {
        s.state.coins += 1;
        s.file.save();
        s.writer.end_frame();
    }
    s.writer.flush();
}
BENCHMARK(BM_WriteProgressFile)->Unit(benchmark::kMicrosecond);

// A tank frame with many blobs. Fighters do not exist yet; blobs are their
// stand-in (they move, touch, are drawn), so this sizes how many enemies a
// wave may bring before a frame leaves its budget.
void BM_TankFrameWithBlobs(benchmark::State& st) {
    std::string dir = temp_folder("frame");
    {
        bt::headless::HeadlessPlatform plat(dir, 5);
        bt::Platform p = plat.platform();
        bt::Game game(p);
        while (game.world().room() != bt::kRoomTank) game.step_frame();
        game.step_frame();
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> bx(100, 3900), by(50, 1150);
        while (game.world().count("blob_blue") < st.range(0))
            game.world().create("blob_blue", bx(rng), by(rng), -100);
        for (int i = 0; i < 60; ++i) game.step_frame();
        for (auto _ : st) game.step_frame();
        st.counters["entities"] = static_cast<double>(game.world().entities().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TankFrameWithBlobs)->ArgName("blobs")->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The game in the tank, stepped the way the programs step it.
// With `threaded`, the files are written by the writer's own thread.
struct TankRun {
    TankRun(const std::string& dir, bool threaded) : plat(dir, 5), p(plat.platform()), game(p) {
        if (threaded) game.saves().start_thread();
        while (game.world().room() != bt::kRoomTank) frame();
        frame();
    }
    void frame() { game.step_frame(); }
    bt::headless::HeadlessPlatform plat;
    bt::Platform p;
    bt::Game game;
};

// A crowded tank: 60 blobs, the chest open (ten badges that read the progress
// file as they draw) and a hundred coin flights sent to the counter every 40
// frames, so several land and bank in most frames.
void BM_CrowdedTank(benchmark::State& st) {
    bool ram = st.range(0) != 0;
    std::string dir = temp_folder("crowd", ram);
    {
        TankRun run(dir, st.range(1) != 0);
        bt::World& w = run.game.world();
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> bx(100, 3900), by(50, 1150);
        while (w.count("blob_blue") < 60) w.create("blob_blue", bx(rng), by(rng), -100);
        w.first("btn_chest")->on_tap();
        for (int i = 0; i < 60; ++i) run.frame();
        std::vector<double> us;
        us.reserve(static_cast<std::size_t>(st.max_iterations));
        long long frame = 0;
        for (auto _ : st) {
            if (frame++ % 40 == 0) {
                bt::Entity* counter = w.first("info_coins");
                for (int i = 0; i < 100; ++i) w.create("coin_move_10", counter->x, counter->y + 300, -500);
            }
            auto t0 = std::chrono::steady_clock::now();
            run.frame();
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        report_frames(st, us);
        st.counters["coins"] = run.game.state().coins;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CrowdedTank)
    ->ArgNames({"ramdisk", "thread"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);

// The tank as a new game leaves it (two blobs, the rock spawns, the roster
// written every 30 frames), on the real disk and on a RAM disk.
void BM_NormalTank(benchmark::State& st) {
    bool ram = st.range(0) != 0;
    std::string dir = temp_folder("normal", ram);
    {
        TankRun run(dir, st.range(1) != 0);
        for (auto _ : st) run.frame();
        st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NormalTank)
    ->ArgNames({"ramdisk", "thread"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
