// The progress file: its effect, its exact form, its cheap load and damaged files.
#include <gtest/gtest.h>

#include <sstream>

#include "game/state/progress_file.h"
#include "platform/files/file_storage.h"
#include "platform/headless/headless.h"
#include "test_support.h"

namespace bt {
namespace {

const char* kKeysInOrder[] = {"coins",       "defence_packs",   "attack_packs",   "health_packs",
                              "spin_tokens", "presents",        "spin_timer",     "spin_available",
                              "breed_available", "breed_timer", "first_time_playing", "fight_mode",
                              "fight_available", "fight_timer", "fight_difficulty", "pickaxe",
                              "emeralds",    "rubies",          "gem",            "food",
                              "food_bush",   "medicine",        "hospital",       "turret",
                              "turret_ammo", "poop_cleaner",    "challenge",      "rocks_mined"};

// Reads an INI file the plain way: section header, then key=value lines.
std::vector<std::pair<std::string, std::string>> ini_pairs(const std::string& text, std::string* section) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            *section = line;
            continue;
        }
        auto eq = line.find('=');
        out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return out;
}

class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() : storage(dir.str()), file(storage, log, state) {}
    test::TempDir dir;
    FileStorage storage;
    headless::MemoryLog log;
    GameState state;
    ProgressFile file;
};

TEST(GameStateTable, HasAllFieldsWithTheirDefaultsAndPersistence) {
    EXPECT_EQ(state_fields().size(), 37u);
    int persisted = 0;
    for (const auto& f : state_fields()) persisted += f.persisted ? 1 : 0;
    EXPECT_EQ(persisted, 28);
    for (const char* transient : {"pop", "sell_mode", "roll_speed", "breed_mode", "enemy_count", "upgrade_attack",
                                  "upgrade_defence", "upgrade_health", "upgrade_mode"})
        EXPECT_FALSE(find_field(transient)->persisted) << transient;
    GameState s;
    s.coins = 5;
    s.first_time_playing = false;
    s.upgrade_mode = true;
    reset_to_defaults(s);
    for (const auto& f : state_fields()) {
        double want = (f.name == "pickaxe" || f.name == "first_time_playing") ? 1 : 0;
        EXPECT_EQ(f.get(s), want) << f.name;
    }
}

TEST_F(ProgressTest, SaveWritesExactlyTheKeysInOrderWhateverTheFileHeldBefore) {
    dir.write("morvel.sav", "[other]\nx=1\n[stats]\nzzz=4\ncoins=3\n");
    state.coins = 12;
    state.roll_speed = 2.5;  // transient: never written
    state.first_time_playing = true;
    state.fight_difficulty = 0.25;
    file.save();
    std::string section;
    auto pairs = ini_pairs(dir.read("morvel.sav"), &section);
    EXPECT_EQ(section, "[stats]");
    ASSERT_EQ(pairs.size(), 28u);
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].first, kKeysInOrder[i]);
    EXPECT_EQ(pairs[0].second, "12");
    EXPECT_EQ(pairs[10].second, "1");      // true is written as 1
    EXPECT_EQ(pairs[14].second, "0.25");   // fractions read back as written
    EXPECT_FALSE(dir.has("morvel.sav.tmp"));
}

TEST_F(ProgressTest, LoadBringsBackEveryPersistedFieldAndLeavesTransientOnesAlone) {
    for (const FieldDef* f : progress_keys()) f->set(state, f->is_bool() ? 1 : 3);
    state.pop = 4;
    file.save();
    for (const FieldDef* f : progress_keys()) f->set(state, f->is_bool() ? 0 : 99);
    state.pop = 9;
    state.upgrade_attack = true;
    file.load();
    for (const FieldDef* f : progress_keys()) EXPECT_EQ(f->get(state), f->is_bool() ? 1 : 3) << f->name;
    EXPECT_EQ(state.pop, 9);
    EXPECT_TRUE(state.upgrade_attack);
    EXPECT_TRUE(state.first_time_playing);
}

TEST_F(ProgressTest, MissingFileLeavesTheStateAsItIs) {
    state.coins = 42;
    state.pickaxe = 3;
    file.load();
    EXPECT_EQ(state.coins, 42);
    EXPECT_EQ(state.pickaxe, 3);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(ProgressTest, MissingKeysTakeTheirReadDefaults) {
    dir.write("morvel.sav", "[stats]\ncoins=\"250\"\n");
    state.pickaxe = 5;
    state.first_time_playing = false;
    state.rubies = 8;
    file.load();
    EXPECT_EQ(state.coins, 250);
    EXPECT_EQ(state.pickaxe, 1);
    EXPECT_TRUE(state.first_time_playing);
    EXPECT_EQ(state.rubies, 0);
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_FALSE(dir.has("morvel.sav.corrupt"));
}

TEST_F(ProgressTest, RepeatedLoadsOfAnUnchangedFileParseItOnceButSeeOutsideEdits) {
    state.coins = 10;
    file.save();
    for (int i = 0; i < 100; ++i) {
        state.coins = -1;
        file.load();
        ASSERT_EQ(state.coins, 10);
    }
    EXPECT_EQ(file.parses(), 0);  // what this program wrote is known without reading it
    dir.write("morvel.sav", "[stats]\ncoins=77\n");  // someone else wrote the file
    file.load();
    EXPECT_EQ(state.coins, 77);
    EXPECT_EQ(file.parses(), 1);
    file.load();
    EXPECT_EQ(file.parses(), 1);
}

TEST_F(ProgressTest, DamagedFilesAreKeptAsideWithOneWarningAndUnusableKeysTakeDefaults) {
    struct Case {
        const char* name;
        std::string text;
        double coins_after;  // what load leaves in coins (state had 5)
        double rubies_after;
    };
    const Case cases[] = {
        {"value not a number", "[stats]\ncoins=lots\nrubies=2\n", 0, 2},
        {"infinite value", "[stats]\ncoins=inf\nrubies=2\n", 0, 2},
        {"not INI at all", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18), 0, 0},
        {"no stats section", "coins=4\n", 0, 0},
        {"empty file", "", 0, 0},
        {"broken header", "[stats\ncoins=9\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir d;
        FileStorage st(d.str());
        headless::MemoryLog lg;
        GameState gs;
        gs.coins = 5;
        ProgressFile pf(st, lg, gs);
        d.write("morvel.sav", c.text);
        pf.load();
        EXPECT_EQ(gs.coins, c.coins_after);
        EXPECT_EQ(gs.rubies, c.rubies_after);
        EXPECT_EQ(lg.warnings.size(), 1u);
        ASSERT_TRUE(d.has("morvel.sav.corrupt"));
        EXPECT_EQ(d.read("morvel.sav.corrupt"), c.text);  // the player's file, byte for byte
        pf.load();
        pf.save();
        EXPECT_EQ(lg.warnings.size(), 1u);
        EXPECT_EQ(d.read("morvel.sav.corrupt"), c.text);  // the next save did not touch it
    }
}

TEST_F(ProgressTest, ADamagedFileIsKeptAsideEvenWhenTheFirstTouchIsASave) {
    dir.write("morvel.sav", "[stats]\ncoins=??\n");
    state.coins = 3;
    file.save();
    EXPECT_EQ(dir.read("morvel.sav.corrupt"), "[stats]\ncoins=??\n");
    EXPECT_EQ(state.coins, 3);  // saving never changes the state
    file.load();
    EXPECT_EQ(state.coins, 3);
}

TEST_F(ProgressTest, AFailedWriteKeepsTheOldFileAndIsLoggedOnce) {
    state.coins = 1;
    file.save();
    storage.set_fault_hook([](FileStorage::Step s) { return s != FileStorage::Step::rename; });
    state.coins = 2;
    file.save();
    file.save();
    EXPECT_EQ(log.warnings.size(), 1u);
    state.coins = 0;
    file.load();
    EXPECT_EQ(state.coins, 1);
}

}  // namespace
}  // namespace bt
