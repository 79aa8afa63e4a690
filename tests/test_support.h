// Shared test fixtures: a temporary save folder, the game on the headless
// platform with a fixed seed, helpers to step it, tap it and reach its
// progress file, and a runner for `blobtank sim`.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/blobs/blob.h"
#include "game/game.h"
#include "game/mining/mining.h"
#include "game/state/progress_file.h"
#include "platform/headless/headless.h"

namespace bt::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("blobtank-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path path_;
};

// The whole game on the headless platform, in its own save folder. A fault in
// the game's code that the world reports (a kind name that is no kind, a
// sprite the manifest lacks) fails the test.
class GameHarness {
public:
    explicit GameHarness(std::string dir, std::uint64_t seed = 7) : dir_(std::move(dir)), seed_(seed) { boot(); }
    ~GameHarness() { expect_no_faults(); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Start the program again, as after a kill: nothing more is written.
    void boot() {
        expect_no_faults();
        game.reset();
        plat = std::make_unique<headless::HeadlessPlatform>(dir_, seed_++);
        platform = plat->platform();
        game = std::make_unique<Game>(platform);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step_frame();
    }
    // Runs until the tank has been entered (its entities created, none updated yet).
    void arrive_tank() {
        while (game->world().room() != kRoomTank) game->step_frame();
    }
    // Runs until the tank's first frame has run.
    void enter_tank() {
        while (game->world().room() != kRoomTank) game->step_frame();
        game->step_frame();
    }
    World& world() { return game->world(); }
    GameState& state() { return game->state(); }

    // Set by a test that provokes faults on purpose.
    bool faults_expected = false;
    void expect_no_faults() {
        if (!game || faults_expected) return;
        for (const std::string& f : game->world().faults()) ADD_FAILURE() << "fault in the game's code: " << f;
    }

    std::unique_ptr<headless::HeadlessPlatform> plat;
    Platform platform;
    std::unique_ptr<Game> game;

private:
    std::string dir_;
    std::uint64_t seed_;
};

// The value of a persisted key in the progress file as it is on disk.
inline double stored_value(const TempDir& dir, std::string_view key) {
    ProgressParse p = parse_progress(dir.read("morvel.sav"));
    for (std::size_t i = 0; i < kPersistedCount; ++i)
        if (progress_keys()[i]->name == key) return p.values[i];
    ADD_FAILURE() << "no key " << key;
    return NAN;
}

// A test that starts in the tank of a new game: the game in a save folder of
// its own, run until the tank's first frame has run.
class TankTest : public ::testing::Test {
protected:
    TankTest() { h.enter_tank(); }
    TempDir dir;
    GameHarness h{dir.str()};
};

// Sets a persisted field the way the game does: load, change, save.
inline void store_field(GameHarness& h, std::string_view key, double v) {
    h.game->progress().load();
    find_field(key)->set(h.state(), v);
    h.game->progress().save();
}
inline void store_field(GameHarness& h, double GameState::*field, double v) {
    h.game->progress().load();
    h.state().*field = v;
    h.game->progress().save();
}

// A number or true/false field an entity reports about itself (NaN if none).
inline double field(const Entity& e, std::string_view name) {
    struct Reader : FieldSink {
        std::string_view want;
        double v = NAN;
        void number(std::string_view n, double x) override {
            if (n == want) v = x;
        }
        void boolean(std::string_view n, bool x) override {
            if (n == want) v = x;
        }
        void text(std::string_view, std::string_view) override {}
        void entity(std::string_view, const Entity*) override {}
    } r;
    r.want = name;
    e.describe(r);
    return r.v;
}

// A text field an entity reports about itself ("" if none).
inline std::string text_field(const Entity& e, std::string_view name) {
    struct Reader : FieldSink {
        std::string_view want;
        std::string v;
        void number(std::string_view, double) override {}
        void boolean(std::string_view, bool) override {}
        void text(std::string_view n, std::string_view x) override {
            if (n == want) v = std::string(x);
        }
        void entity(std::string_view, const Entity*) override {}
    } r;
    r.want = name;
    e.describe(r);
    return r.v;
}

// The coin flights in the tank: how many, and the coins they will bank.
struct CoinsInFlight {
    int flights = 0;
    double total = 0;
};
inline CoinsInFlight coins_in_flight(World& w) {
    CoinsInFlight out;
    for (const auto& k : kCoinFlights)
        w.for_each(k.kind, [&](Entity& e) {
            ++out.flights;
            out.total += field(e, "amount");
        });
    return out;
}

// A finger down at (x, y) on screen for one frame, then lifted.
inline void tap_screen(GameHarness& h, double x, double y) {
    h.game->pointer_down(x, y);
    h.frames(1);
    h.game->pointer_up();
}

// A tap in the middle of the entity's collision area, as a finger would.
inline void tap_entity(GameHarness& h, const Entity& e) {
    Rect r;
    ASSERT_TRUE(e.area(r));
    tap_screen(h, (r.left + r.right) / 2 - h.world().view_x(), (r.top + r.bottom) / 2 - h.world().view_y());
}

// Seeds the world's random generator so that its next choice among `values`
// is `want` (which must be one of them).
template <class T>
inline void rig_next_choice(GameHarness& h, std::initializer_list<T> values, T want) {
    for (std::uint64_t s = 1;; ++s) {
        Random r(s);
        if (r.choose(values) == want) {
            h.world().random().seed(s);
            return;
        }
    }
}

// A tap on the first entity of `kind`.
inline void tap_kind(GameHarness& h, std::string_view kind) {
    Entity* e = h.world().first(kind);
    ASSERT_NE(e, nullptr) << kind;
    tap_entity(h, *e);
}

// The starter blobs moved far off screen, so taps on panels reach only what is meant.
inline void park_blobs(GameHarness& h) {
    h.world().for_each_as<Blob>("blob_blue", [](Blob& b) {
        b.x = 3000;
        b.y = 600;
    });
}

// Takes the starter blobs out of the tank (each leaves pop as it goes), so a
// test can put in just the blobs it needs.
inline void empty_the_tank(GameHarness& h) {
    for (Entity* b : h.world().list("blob_blue")) b->remove();
    h.frames(1);
}

// A blob that stands still until its timer 0 gives it new speeds (100 frames).
inline Blob* still_blob(GameHarness& h, double x, double y, bool hungry = false, bool sick = false) {
    auto* b = h.world().create_as<Blob>("blob_blue", x, y, -100);
    b->hspeed = b->vspeed = 0;
    b->hungry = hungry;
    b->sick = sick;
    return b;
}

// The texts drawn in the last frame that read `text`.
inline std::vector<DrawnText> drawn_texts(GameHarness& h, std::string_view text) {
    std::vector<DrawnText> out;
    for (const auto& t : h.plat->canvas.texts)
        if (t.text == text) out.push_back(t);
    return out;
}

// The text of the last frame written at screen point (x, y) in `font`, or
// nullptr when there is none.
inline const DrawnText* text_at(const GameHarness& h, double x, double y, Font font) {
    for (const auto& t : h.plat->canvas.texts)
        if (std::fabs(t.x - x) < 1e-6 && std::fabs(t.y - y) < 1e-6 && t.font == font) return &t;
    return nullptr;
}

struct SimRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out, err;
};

// Runs `blobtank sim` on a script in the save folder `dir`, with any further
// arguments; keeps its standard output and standard error.
inline SimRun run_sim(const TempDir& dir, const std::string& script, const std::string& extra_args = "") {
    auto quote = [](const std::string& s) { return "'" + s + "'"; };
    dir.write("script.txt", script);
    std::string cmd = std::string(BT_BLOBTANK_EXE) + " sim --save-dir " + quote(dir.str()) + " --script " +
                      quote(dir.file("script.txt")) + " " + extra_args + " 2>" + quote(dir.file("stderr.txt"));
    SimRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) {
        ADD_FAILURE() << "cannot run " << cmd;
        return r;
    }
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = dir.read("stderr.txt");
    return r;
}

// The snapshots in what `blobtank sim` wrote to standard output: pretty-printed
// objects one after another, each closed by a "}" line of its own. Anything
// after the last of them must parse too, so a torn snapshot throws.
inline std::vector<nlohmann::json> snapshots(const std::string& out) {
    std::vector<nlohmann::json> snaps;
    std::size_t at = 0;
    for (std::size_t end; (end = out.find("\n}\n", at)) != std::string::npos; at = end + 3)
        snaps.push_back(nlohmann::json::parse(out.substr(at, end + 2 - at)));
    if (out.find_first_not_of(" \n", at) != std::string::npos) snaps.push_back(nlohmann::json::parse(out.substr(at)));
    return snaps;
}

}  // namespace bt::test
