// Shared test fixtures: a temporary save folder, the game on the headless
// platform with a fixed seed, and helpers to step it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "game/game.h"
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

// The whole game on the headless platform, in its own save folder.
class GameHarness {
public:
    explicit GameHarness(std::string dir, std::uint64_t seed = 7) : dir_(std::move(dir)), seed_(seed) { boot(); }

    // Start the program again, as after a kill: nothing more is written.
    void boot() {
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

    std::unique_ptr<headless::HeadlessPlatform> plat;
    Platform platform;
    std::unique_ptr<Game> game;

private:
    std::string dir_;
    std::uint64_t seed_;
};

}  // namespace bt::test
