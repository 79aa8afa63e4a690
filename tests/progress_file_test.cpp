// The progress file: its effect, its exact form, its cheap load and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <tuple>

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

// A progress file in a folder of its own, with its writer and log.
template <class Storage>
struct BasicProgressRig {
    test::TempDir dir;
    Storage storage{dir.str()};
    headless::MemoryLog log;
    SaveWriter writer{storage, &log};
    GameState state;
    ProgressFile file{storage, writer, log, state};
};
using ProgressRig = BasicProgressRig<FileStorage>;

class ProgressTest : public ::testing::Test, protected ProgressRig {};

// Files in the folder other than the save files and their kept copies.
std::vector<std::string> litter(const test::TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        std::string n = e.path().filename().string();
        if (n != "morvel.sav" && n != "morvel2.save" && n.find(".corrupt.") == std::string::npos) out.push_back(n);
    }
    return out;
}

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
    writer.flush();
    std::string section;
    auto pairs = ini_pairs(dir.read("morvel.sav"), &section);
    EXPECT_EQ(section, "[stats]");
    ASSERT_EQ(pairs.size(), 28u);
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].first, kKeysInOrder[i]);
    EXPECT_EQ(pairs[0].second, "12");
    EXPECT_EQ(pairs[10].second, "1");      // true is written as 1
    EXPECT_EQ(pairs[14].second, "0.25");   // fractions read back as written
    EXPECT_TRUE(litter(dir).empty());      // no temporary file left beside it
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

TEST_F(ProgressTest, RepeatedLoadsOfAnUnchangedFileParseItOnceButSeeOutsideEditsAtTheNextWatch) {
    state.coins = 10;
    file.save();
    writer.end_frame();
    for (int i = 0; i < 100; ++i) {
        state.coins = -1;
        file.load();
        ASSERT_EQ(state.coins, 10);
        file.watch();
    }
    EXPECT_EQ(file.parses(), 0);  // what this program wrote is known without reading it
    dir.write("morvel.sav", "[stats]\ncoins=77\n");  // someone else wrote the file
    file.load();
    EXPECT_EQ(state.coins, 10);  // loads between two watches make no system call
    file.watch();
    file.load();
    EXPECT_EQ(state.coins, 77);
    EXPECT_EQ(file.parses(), 1);
    file.watch();
    file.load();
    EXPECT_EQ(file.parses(), 1);
}

// A folder nobody else can change, as a browser page's: counts every look at
// its files.
class PrivateStorage : public FileStorage {
public:
    using FileStorage::FileStorage;
    bool shared() const override { return false; }
    FileVersion version(std::string_view name) override { return ++looks, FileStorage::version(name); }
    bool exists(std::string_view name) override { return ++looks, FileStorage::exists(name); }
    std::optional<std::uint64_t> size(std::string_view name) override { return ++looks, FileStorage::size(name); }
    int looks = 0;
};

TEST(ProgressWatch, OnAStorageNobodyElseCanChangeFramesWithoutASaveLookAtNoFile) {
    BasicProgressRig<PrivateStorage> rig;
    auto [storage, writer, state, file] = std::tie(rig.storage, rig.writer, rig.state, rig.file);
    state.coins = 10;
    file.save();
    writer.end_frame();
    int looks = storage.looks;
    for (int i = 0; i < 100; ++i) {
        file.watch();
        state.coins = -1;
        file.load();
        writer.end_frame();
    }
    EXPECT_EQ(storage.looks, looks);
    EXPECT_EQ(state.coins, 10);
}

TEST_F(ProgressTest, OurOwnUnwrittenSaveWinsOverAnOutsideEdit) {
    state.coins = 10;
    file.save();
    writer.end_frame();
    state.coins = 11;
    file.save();  // not yet handed over
    dir.write("morvel.sav", "[stats]\ncoins=77\n");
    file.watch();
    file.load();
    EXPECT_EQ(state.coins, 11);
    writer.end_frame();
    EXPECT_EQ(test::stored_value(dir, "coins"), 11);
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
        {"truncated in a line", "[stats]\nrubies=2\ncoins", 0, 2},
        {"larger than 1 MiB", "[stats]\nrubies=2\n" + std::string(kMaxProgressBytes, '\n'), 0, 0},
        {"cut in its last line", "[stats]\nrubies=2\ncoins=12", 0, 2},  // coins=12345 cut short
        {"a zero byte in a key", std::string("[stats]\nrubies=2\nco\0ins=9\n", 26), 0, 2},
        {"a control byte in a key", "[stats]\nrubies=2\ncoins\x1b=9\n", 0, 2},
        {"a zero byte in a value", std::string("[stats]\nrubies=2\ncoins=9\0\n", 26), 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressRig r;
        auto& [d, st, lg, wr, gs, pf] = r;
        gs.coins = 5;
        d.write("morvel.sav", c.text);
        pf.load();
        EXPECT_EQ(gs.coins, c.coins_after);
        EXPECT_EQ(gs.rubies, c.rubies_after);
        EXPECT_EQ(lg.warnings.size(), 1u);
        ASSERT_TRUE(d.has("morvel.sav.corrupt.1"));
        EXPECT_EQ(d.read("morvel.sav.corrupt.1"), c.text);  // the player's file, byte for byte
        pf.load();
        pf.save();
        wr.flush();
        EXPECT_EQ(lg.warnings.size(), 1u);
        EXPECT_EQ(d.read("morvel.sav.corrupt.1"), c.text);  // the next save did not touch it
        EXPECT_EQ(test::stored_value(d, "rubies"), c.rubies_after);  // what could be used was kept
    }
}

// A count pushed past its largest value in play (a coin landing on the full
// counter, a wave started at the last wave number) is saved at that largest
// value: the game never writes a file that its next start calls damaged.
TEST_F(ProgressTest, CountsPushedPastTheirRangeAreSavedInsideIt) {
    state.coins = kMaxCount + 10;
    state.fight_difficulty = kMaxCount + 1;
    state.challenge = 13;
    file.save();
    writer.flush();
    ProgressParse p = parse_progress(dir.read("morvel.sav"));
    EXPECT_EQ(p.problems, 0) << p.first_problem;
    EXPECT_EQ(p.values[0], kMaxCount);
    EXPECT_EQ(state.coins, kMaxCount + 10);  // saving never changes the state
    GameState fresh;
    ProgressFile again{storage, writer, log, fresh};
    again.load();
    EXPECT_EQ(fresh.fight_difficulty, kMaxCount);
    EXPECT_EQ(fresh.challenge, 12);
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_FALSE(dir.has("morvel.sav.corrupt.1"));
}

TEST_F(ProgressTest, ADamagedFileIsKeptAsideEvenWhenTheFirstTouchIsASave) {
    dir.write("morvel.sav", "[stats]\ncoins=??\n");
    state.coins = 3;
    file.save();
    EXPECT_EQ(dir.read("morvel.sav.corrupt.1"), "[stats]\ncoins=??\n");
    EXPECT_EQ(state.coins, 3);  // saving never changes the state
    file.load();
    EXPECT_EQ(state.coins, 3);
}

// A disk that is full or read-only: the running game keeps its change, the
// old file stays whole, the warning comes once, and the write goes through
// once the disk takes it again.
TEST_F(ProgressTest, AFailedWriteKeepsTheChangeInTheGameAndIsRetriedAndLoggedOnce) {
    for (FileStorage::Step fail : {FileStorage::Step::write, FileStorage::Step::open}) {
        SCOPED_TRACE(static_cast<int>(fail));
        ProgressRig r;
        auto& [d, st, lg, wr, gs, pf] = r;
        gs.coins = 1;
        pf.save();
        wr.end_frame();
        bool full = true;
        st.set_fault_hook([&](FileStorage::Step s) { return !(full && s == fail); });
        for (int frame = 0; frame < 100; ++frame) {
            pf.watch();
            pf.load();
            gs.coins += 1;
            pf.save();
            wr.end_frame();
        }
        EXPECT_EQ(lg.warnings.size(), 1u);
        gs.coins = 0;
        pf.load();
        EXPECT_EQ(gs.coins, 101);  // the change was not undone by a load
        EXPECT_EQ(test::stored_value(d, "coins"), 1);
        EXPECT_TRUE(litter(d).empty());
        full = false;
        EXPECT_TRUE(wr.flush());
        EXPECT_EQ(test::stored_value(d, "coins"), 101);
        EXPECT_EQ(lg.warnings.size(), 1u);
        EXPECT_EQ(lg.lines.back(), "morvel.sav is written again");
    }
}

// Every value read is brought into its field's range; the file is then kept
// aside as a damaged one, with one warning.
TEST(ProgressValues, ValuesOutsideTheirRangeAreBroughtIntoItAndTheFileIsKeptAside) {
    struct Case {
        const char* line;
        const char* key;
        double read_as;
    };
    const Case cases[] = {
        {"food=1e19", "food", kMaxCount},
        {"coins=1e300", "coins", kMaxCount},
        {"coins=-5", "coins", 0},
        {"rocks_mined=-0.5", "rocks_mined", 0},
        {"pickaxe=9", "pickaxe", 6},
        {"pickaxe=0", "pickaxe", 1},
        {"challenge=13", "challenge", 12},
        {"challenge=-1", "challenge", 0},
        {"hospital=2", "hospital", 1},
        {"turret=-3", "turret", 0},
        {"first_time_playing=0.25", "first_time_playing", 0},
        {"fight_mode=7", "fight_mode", 1},
        {"spin_timer=-60", "spin_timer", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ProgressRig r;
        auto& [d, st, lg, wr, gs, pf] = r;
        std::string text = std::string("[stats]\nrubies=3\n") + c.line + "\n";
        d.write("morvel.sav", text);
        pf.load();
        EXPECT_EQ(find_field(c.key)->get(gs), c.read_as);
        EXPECT_EQ(gs.rubies, 3);
        EXPECT_EQ(lg.warnings.size(), 1u);
        EXPECT_EQ(d.read("morvel.sav.corrupt.1"), text);
    }
    // In range, a byte-order mark in front and fractions: no damage.
    test::TempDir d;
    d.write("morvel.sav", "\xEF\xBB\xBF[stats]\ncoins=1000000000000000\npickaxe=6\nchallenge=12\nturret=1\n");
    ProgressParse p = parse_progress(d.read("morvel.sav"));
    EXPECT_EQ(p.problems, 0) << p.first_problem;
    EXPECT_EQ(p.values[0], kMaxCount);
}

TEST(ProgressValues, CountsShowAsTheirWholeNumberWhateverTheyHold) {
    EXPECT_EQ(count_text(12.4), "12");
    EXPECT_EQ(count_text(1e300), "1Q");
    EXPECT_EQ(count_text(-1e300), "-1Q");
    EXPECT_EQ(count_text(std::nan("")), "0");
    EXPECT_EQ(whole_count(1e19), 1000000000000000);
}

// A count too long for its place shows in the unit that leaves one to three
// whole digits, with as many further digits as fit (three figures at most),
// cut down, never rounded up; shorter counts show in full.
TEST(ProgressValues, LongCountsShortenToFitTheirPlace) {
    struct Case {
        double value;
        std::size_t digits;
        const char* shown;
    };
    const Case cases[] = {
        {9999999, 7, "9999999"}, {10000000, 7, "10M"},    {123456789, 7, "123M"},
        {12345678, 7, "12.3M"},  {1234567890, 7, "1.23B"}, {1200000000, 7, "1.2B"},
        {1999999999, 7, "1.99B"}, {1999999, 4, "1.9M"},    {1000500000, 7, "1B"},
        {9999, 4, "9999"},       {12345, 4, "12K"},       {999999, 4, "999K"},
        {1234567, 4, "1.2M"},    {1e15, 4, "1Q"},         {1e15, 5, "1Q"},
        {-12345, 4, "-12K"},     {-1234567890, 7, "-1.23B"}, {49999, 5, "49999"},
        {123456, 5, "123K"},     {123, 2, "123"},  // below a thousand there is no unit
        {999999999999999, 3, "999T"},  // as short as it gets, never "0Q"
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_text(c.value, c.digits), c.shown) << c.value << " in " << c.digits;
}

// A second damage never destroys the copy kept of the first; the oldest copies
// beyond the last few go.
TEST(ProgressValues, KeptCopiesAreNumberedNewestFirst) {
    test::TempDir d;
    for (int i = 1; i <= kKeptCopies + 2; ++i) {
        FileStorage st(d.str());
        headless::MemoryLog lg;
        SaveWriter wr(st, &lg);
        GameState gs;
        ProgressFile pf(st, wr, lg, gs);  // a new run on the same folder
        d.write("morvel.sav", "damage " + std::to_string(i));
        pf.load();
        pf.save();
    }
    EXPECT_EQ(d.read("morvel.sav.corrupt.1"), "damage " + std::to_string(kKeptCopies + 2));
    EXPECT_EQ(d.read("morvel.sav.corrupt.2"), "damage " + std::to_string(kKeptCopies + 1));
    EXPECT_EQ(d.read("morvel.sav.corrupt." + std::to_string(kKeptCopies)), "damage 3");
    EXPECT_FALSE(d.has("morvel.sav.corrupt." + std::to_string(kKeptCopies + 1)));
}

}  // namespace
}  // namespace bt
