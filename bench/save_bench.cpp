// What the save files and a busy frame cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/game.h"
#include "game/state/progress_file.h"
#include "platform/files/file_storage.h"
#include "platform/headless/headless.h"

namespace {

std::string temp_folder(const char* tag) {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / (std::string("blobtank-bench-") + tag + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p.string();
}

struct ProgressSetup {
    explicit ProgressSetup(const char* tag) : dir(temp_folder(tag)), storage(dir), file(storage, log, state) {
        state.coins = 12345;
        state.rocks_mined = 77;
        file.save();
        storage.sync();
    }
    ~ProgressSetup() { std::filesystem::remove_all(dir); }
    std::string dir;
    bt::FileStorage storage;
    bt::headless::MemoryLog log;
    bt::GameState state;
    bt::ProgressFile file;
};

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

void BM_Save(benchmark::State& st) {
    ProgressSetup s("save");
    for (auto _ : st) {
        s.state.coins += 1;
        s.file.save();
    }
    s.storage.sync();
}
BENCHMARK(BM_Save);

// Durable at every write (fsync of file and folder), for comparison with the
// deferred sync the game uses.
void BM_SaveWithFlush(benchmark::State& st) {
    ProgressSetup s("flush");
    s.storage.set_sync_every_write(true);
    for (auto _ : st) {
        s.state.coins += 1;
        s.file.save();
    }
}
BENCHMARK(BM_SaveWithFlush)->Iterations(200);

void BM_TankFrame100Blobs(benchmark::State& st) {
    std::string dir = temp_folder("frame");
    {
        bt::headless::HeadlessPlatform plat(dir, 5);
        bt::Platform p = plat.platform();
        bt::Game game(p);
        while (game.world().room() != bt::kRoomTank) game.step_frame();
        game.step_frame();
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> bx(100, 3900), by(50, 1150);
        while (game.world().count("blob_blue") < 100) game.world().create("blob_blue", bx(rng), by(rng), -100);
        for (int i = 0; i < 60; ++i) game.step_frame();
        for (auto _ : st) game.step_frame();
        st.counters["entities"] = static_cast<double>(game.world().entities().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TankFrame100Blobs)->Unit(benchmark::kMicrosecond);

}  // namespace
