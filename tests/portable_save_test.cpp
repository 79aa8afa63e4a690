// The portable save file: a game carried out and back in whole, a damaged one
// refused without touching anything, the replaced game kept, a failed write
// undone, and the desktop program's options for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/portable_save.h"
#include "platform/files/file_storage.h"
#include "test_support.h"

namespace bt {
namespace {

// A game that has been played: coins, a restart, and two blobs in the roster.
void play_a_game(const test::TempDir& dir, int coins) {
    test::SimRun r = test::run_sim(dir, "wait 121\nset coins " + std::to_string(coins) + "\nwait 40\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(dir.has("morvel.sav") && dir.has("morvel2.save"));
}

std::string exported(const test::TempDir& dir) {
    FileStorage st(dir.str());
    std::string error;
    auto bytes = export_portable_save(st, error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// Every file in the folder and its bytes.
std::map<std::string, std::string> folder(const test::TempDir& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename() != "script.txt" && e.path().filename() != "stderr.txt")
            out[e.path().filename().string()] = dir.read(e.path().filename().string());
    return out;
}

TEST(PortableSave, AGameGoesOutAndComesBackByteForByte) {
    test::TempDir here, there;
    play_a_game(here, 1234);
    play_a_game(there, 7);
    std::string carried = exported(here);
    auto doc = nlohmann::json::parse(carried);
    EXPECT_EQ(doc["blobtank_save"], 1);
    EXPECT_EQ(doc["morvel.sav"], here.read("morvel.sav"));
    EXPECT_EQ(doc["morvel2.save"], here.read("morvel2.save"));  // the zero byte included

    std::string theirs_progress = there.read("morvel.sav"), theirs_roster = there.read("morvel2.save");
    FileStorage st(there.str());
    ImportResult r = import_portable_save(st, carried);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(there.read("morvel.sav"), here.read("morvel.sav"));
    EXPECT_EQ(there.read("morvel2.save"), here.read("morvel2.save"));
    EXPECT_EQ(there.read("morvel.sav.replaced.1"), theirs_progress);
    EXPECT_EQ(there.read("morvel2.save.replaced.1"), theirs_roster);

    // The game there now plays on from the carried game, and carries back the same.
    test::SimRun run = test::run_sim(there, "wait 122\ndump -\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto snap = test::snapshots(run.out).back();
    EXPECT_EQ(snap["state"]["coins"], 1234);
    EXPECT_EQ(snap["state"]["pop"], 2);
    test::TempDir back;
    FileStorage home(back.str());
    ASSERT_TRUE(import_portable_save(home, exported(there)).ok);
    EXPECT_EQ(back.read("morvel.sav"), there.read("morvel.sav"));
}

TEST(PortableSave, ADamagedFileIsRefusedWithAReasonAndChangesNothing) {
    test::TempDir here;
    play_a_game(here, 50);
    const auto good = nlohmann::json::parse(exported(here));
    auto with = [&](const char* key, nlohmann::json value) {
        auto d = good;
        d[key] = std::move(value);
        return d.dump();
    };
    auto without = [&](const char* key) {
        auto d = good;
        d.erase(key);
        return d.dump();
    };
    const std::string roster = good["morvel2.save"];
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // a part of the message
    } cases[] = {
        {"empty", "", "not a Blob Tank save file"},
        {"not JSON", "coins=1000000", "not a Blob Tank save file"},
        {"a JSON array", "[1, 2]", "not a Blob Tank save file"},
        {"no version", without("blobtank_save"), "not a Blob Tank save file"},
        {"another version", with("blobtank_save", 2), "another version"},
        {"version as text", with("blobtank_save", "1"), "not a Blob Tank save file"},
        {"an unknown entry", with("cheats.ini", "x"), "unknown entry 'cheats.ini'"},
        {"no progress entry", without("morvel.sav"), "no entry for morvel.sav"},
        {"no progress file", with("morvel.sav", nullptr), "no progress file"},
        {"progress as a number", with("morvel.sav", 5), "morvel.sav is not text"},
        {"progress value not a number", with("morvel.sav", "[stats]\ncoins=lots\n"), "progress file is damaged"},
        {"progress without its section", with("morvel.sav", "coins=5\n"), "progress file is damaged"},
        {"progress far too large", with("morvel.sav", "[stats]\n" + std::string(2 << 20, ';')), "too large"},
        {"roster without its zero byte", with("morvel2.save", roster.substr(0, roster.size() - 1)),
         "blob file is damaged"},
        {"roster naming another kind", with("morvel2.save", std::string("[{\"obj\":\"rock_coins\",\"x\":1,"
                                                                        "\"y\":1}]") + '\0'),
         "blob file is damaged"},
        {"roster not JSON", with("morvel2.save", std::string("[{") + '\0'), "blob file is damaged"},
        {"roster record missing a member", with("morvel2.save", std::string("[{\"obj\":\"blob_blue\"}]") + '\0'),
         "blob file is damaged"},
        {"far too large", std::string(kMaxPortableSaveBytes + 1, ' '), "far too large"},
    };
    const auto before = folder(here);
    for (const auto& c : cases) {
        FileStorage st(here.str());
        ImportResult r = import_portable_save(st, c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(folder(here), before) << c.name;
    }
}

TEST(PortableSave, ANewGameWithoutBlobsTravelsAndNothingIsNoGame) {
    test::TempDir empty, fresh;
    FileStorage none(empty.str());
    std::string error;
    EXPECT_FALSE(export_portable_save(none, error));
    EXPECT_EQ(error, "there is no game to save yet");

    FileStorage st(fresh.str());
    ASSERT_TRUE(st.replace("morvel.sav", "[stats]\ncoins=3\n"));
    auto bytes = export_portable_save(st, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_TRUE(nlohmann::json::parse(*bytes)["morvel2.save"].is_null());
    test::TempDir there;
    play_a_game(there, 9);
    FileStorage dest(there.str());
    ASSERT_TRUE(import_portable_save(dest, *bytes).ok);
    EXPECT_FALSE(there.has("morvel2.save"));  // the carried game had no roster
    EXPECT_TRUE(there.has("morvel2.save.replaced.1"));
}

TEST(PortableSave, EachImportKeepsTheGameBeforeItAndTheOldestCopyGoes) {
    test::TempDir dir;
    FileStorage st(dir.str());
    for (int i = 0; i <= kReplacedCopies + 1; ++i) {
        std::string text = "[stats]\ncoins=" + std::to_string(i) + "\n";
        ASSERT_TRUE(import_portable_save(st, nlohmann::json{{"blobtank_save", 1}, {"morvel.sav", text},
                                                            {"morvel2.save", nullptr}}
                                                 .dump())
                        .ok);
    }
    EXPECT_EQ(dir.read("morvel.sav"), "[stats]\ncoins=" + std::to_string(kReplacedCopies + 1) + "\n");
    for (int n = 1; n <= kReplacedCopies; ++n)
        EXPECT_EQ(dir.read(replaced_copy_name("morvel.sav", n)),
                  "[stats]\ncoins=" + std::to_string(kReplacedCopies + 1 - n) + "\n");
    EXPECT_FALSE(dir.has(replaced_copy_name("morvel.sav", kReplacedCopies + 1)));
}

TEST(PortableSave, AWriteThatFailsPutsTheGameBack) {
    test::TempDir here, there;
    play_a_game(here, 500);
    play_a_game(there, 5);
    std::string carried = exported(here);
    const auto before = folder(there);
    for (int failing_open : {1, 2}) {
        SCOPED_TRACE(failing_open);
        FileStorage st(there.str());
        int opens = 0;
        st.set_fault_hook([&](FileStorage::Step s) { return s != FileStorage::Step::open || ++opens != failing_open; });
        ImportResult r = import_portable_save(st, carried);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("nothing was changed"), std::string::npos) << r.error;
        EXPECT_EQ(folder(there), before);
    }
}

TEST(PortableSave, TheDesktopProgramExportsAndImports) {
    test::TempDir here, there, files;
    play_a_game(here, 321);
    play_a_game(there, 1);
    auto run = [](const std::string& args) {
        return std::system((std::string(BT_BLOBTANK_EXE) + " " + args + " >/dev/null 2>&1").c_str());
    };
    std::string file = files.file("game" + std::string(kPortableSaveSuffix));
    ASSERT_EQ(run("--save-dir '" + here.str() + "' --export-save '" + file + "'"), 0);
    EXPECT_EQ(files.read("game" + std::string(kPortableSaveSuffix)), exported(here));
    ASSERT_EQ(run("--save-dir '" + there.str() + "' --import-save '" + file + "'"), 0);
    EXPECT_EQ(there.read("morvel.sav"), here.read("morvel.sav"));

    files.write("bad.json", "{\"blobtank_save\": 1}");
    const auto before = folder(there);
    EXPECT_NE(run("--save-dir '" + there.str() + "' --import-save '" + files.file("bad.json") + "'"), 0);
    EXPECT_NE(run("--save-dir '" + there.str() + "' --import-save '" + files.file("missing.json") + "'"), 0);
    EXPECT_EQ(folder(there), before);
    test::TempDir empty;
    EXPECT_NE(run("--save-dir '" + empty.str() + "' --export-save '" + files.file("none.json") + "'"), 0);
    EXPECT_FALSE(files.has("none.json"));

    // Not while a game plays in that folder.
    FileStorage playing(there.str());
    std::string busy;
    ASSERT_TRUE(playing.claim(busy)) << busy;
    EXPECT_NE(run("--save-dir '" + there.str() + "' --import-save '" + file + "'"), 0);
    EXPECT_EQ(folder(there), before);
}

}  // namespace
}  // namespace bt
