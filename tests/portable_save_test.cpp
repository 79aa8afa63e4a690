// The portable save file: a game carried out and back in whole, a damaged one
// refused without touching anything, the replaced game kept, a failed write
// undone, and the desktop program's options for it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <tuple>

#include "game/state/portable_save.h"
#include "game/state/roster.h"
#include "platform/files/file_storage.h"
#include "test_support.h"

namespace bt {
namespace {

// A game that has been played: coins, a restart, and two blobs in the roster.
void play_a_game(const test::TempDir& dir, int coins) {
    // The coins are set between two waits so the game has time to write the new count before the
    // script ends; later checks read that count back from the progress file.
    test::SimRun r = test::run_sim(dir, "wait 121\nset coins " + std::to_string(coins) + "\nwait 40\n");
    // ASSERT leaves this helper, not the test that called it, so a failed setup is reported here
    // while the calling test still carries on.
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(dir.has("morvel.sav") && dir.has("morvel2.save"));
}

// A sound roster of n blobs.
std::string many_blobs(std::size_t n) {
    // Default records are enough, because the roster made from them should be refused for its
    // count and not for a bad record. The closing zero byte is part of the roster format and is
    // built by length, since appending the literal "\0" would add nothing.
    std::vector<RosterRecord> records(n);
    return roster_json(records) + std::string(1, '\0');
}

std::string exported(const test::TempDir& dir) {
    // Opens its own storage on the folder, so each call reflects the files as they are at that
    // moment. A failed export is recorded with its message and yields an empty string, which is
    // why EXPECT is used: ASSERT can't return from a function that has a result.
    FileStorage st(dir.str());
    std::string error;
    auto bytes = export_portable_save(st, error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// Every file in the folder and its bytes.
std::map<std::string, std::string> folder(const test::TempDir& dir) {
    // The map sorts by name, so two snapshots compare equal with == whatever order the directory
    // is walked in. Only the top level is listed: a folder appears by its name, but what lies
    // inside it does not.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename() != "script.txt" && e.path().filename() != "stderr.txt")
            out[e.path().filename().string()] = dir.read(e.path().filename().string());
    return out;
}

// Follows one game through two trips: from `here` over the different game in `there`, then, after
// it has been played on, into the empty folder `back`.
TEST(PortableSave, AGameGoesOutAndComesBackByteForByte) {
    test::TempDir here, there;
    play_a_game(here, 1234);
    play_a_game(there, 7);
    std::string carried = exported(here);
    auto doc = nlohmann::json::parse(carried);
    EXPECT_EQ(doc["blobtank_save"], 1);
    EXPECT_EQ(doc["morvel.sav"], here.read("morvel.sav"));
    // The comparison covers the full length of both strings, so a zero byte lost or cut at in the
    // JSON would show up here.
    EXPECT_EQ(doc["morvel2.save"], here.read("morvel2.save"));  // the zero byte included

    // Read before the import, because afterwards these bytes exist only in the kept copies.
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
    // The run must load what was imported: 1234 coins, where `there` had 7 before, and the two
    // blobs of the carried roster.
    ASSERT_EQ(run.status, 0) << run.err;
    auto snap = test::snapshots(run.out).back();
    EXPECT_EQ(snap["state"]["coins"], 1234);
    EXPECT_EQ(snap["state"]["pop"], 2);
    test::TempDir back;
    FileStorage home(back.str());
    // Exports again after the run, so this trip carries what the game itself last wrote and not
    // the bytes that were imported.
    ASSERT_TRUE(import_portable_save(home, exported(there)).ok);
    EXPECT_EQ(back.read("morvel.sav"), there.read("morvel.sav"));
}

// Each case spoils one thing in an otherwise good export, or replaces the whole file, so the
// reason given can be tied to that one fault.
TEST(PortableSave, ADamagedFileIsRefusedWithAReasonAndChangesNothing) {
    test::TempDir here;
    play_a_game(here, 50);
    const auto good = nlohmann::json::parse(exported(here));
    // Works on a copy of `good`. Assigning to a key that isn't there adds it, which is how the
    // unknown entry case is made; a null value keeps the key present, unlike `without`, and the
    // two are refused with different messages.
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
    // Bytes holding a zero are built with an added '\0' character or an explicit length. The key
    // with a zero inside passes 17: 8 for "[stats]" and its newline, 2 for "co", 1 for the zero, 6
    // for "ins=5" and its newline. Without the length the string would end after "co" and test
    // something else.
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
        {"progress cut in its last line", with("morvel.sav", "[stats]\ncoins=12"), "progress file is damaged"},
        {"progress with a zero byte in a key", with("morvel.sav", std::string("[stats]\nco\0ins=5\n", 17)),
         "progress file is damaged"},
        {"roster of more blobs than a start restores", with("morvel2.save", many_blobs(kMaxRosterBlobs + 1)),
         "more than"},
        {"roster nested too deep", with("morvel2.save", std::string(kMaxJsonDepth + 1, '[') + '\0'), "nested deeper"},
        {"an entry nested in the file", with("morvel.sav", nlohmann::json::array({"[stats]\n"})),
         "not a Blob Tank save file"},
        {"nested far too deep", std::string(1 << 20, '['), "not a Blob Tank save file"},
        {"far too large", std::string(kMaxPortableSaveBytes + 1, ' '), "far too large"},
    };
    // One snapshot serves every case, since no refused import may change the folder; a change made
    // by one case would also fail the ones after it.
    const auto before = folder(here);
    for (const auto& c : cases) {
        FileStorage st(here.str());
        ImportResult r = import_portable_save(st, c.bytes);
        // EXPECT keeps the loop going, so one run reports every case that goes wrong, each by its
        // name.
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(folder(here), before) << c.name;
    }
}

// A missing roster is a valid state and travels as null, while a missing progress file means there
// is no game to export.
TEST(PortableSave, ANewGameWithoutBlobsTravelsAndNothingIsNoGame) {
    test::TempDir empty, fresh;
    FileStorage none(empty.str());
    std::string error;
    EXPECT_FALSE(export_portable_save(none, error));
    EXPECT_EQ(error, "there is no game to save yet");

    FileStorage st(fresh.str());
    // Only the progress file is written, which gives a game without a roster.
    ASSERT_TRUE(st.replace("morvel.sav", "[stats]\ncoins=3\n"));
    auto bytes = export_portable_save(st, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_TRUE(nlohmann::json::parse(*bytes)["morvel2.save"].is_null());
    test::TempDir there;
    play_a_game(there, 9);
    FileStorage dest(there.str());
    ASSERT_TRUE(import_portable_save(dest, *bytes).ok);
    // A null roster has to remove the one already there; otherwise the carried progress would be
    // paired with the blobs of the replaced game.
    EXPECT_FALSE(there.has("morvel2.save"));  // the carried game had no roster
    EXPECT_TRUE(there.has("morvel2.save.replaced.1"));
}

TEST(PortableSave, EachImportKeepsTheGameBeforeItAndTheOldestCopyGoes) {
    test::TempDir dir;
    FileStorage st(dir.str());
    // Makes kReplacedCopies + 2 imports. The first finds an empty folder and has nothing to keep,
    // so the rest produce one copy more than may stay. With a limit of 3, games 0 to 4 are
    // imported, game 4 is live, and copies 1, 2 and 3 hold games 3, 2 and 1; game 0 is gone.
    for (int i = 0; i <= kReplacedCopies + 1; ++i) {
        std::string text = "[stats]\ncoins=" + std::to_string(i) + "\n";
        ASSERT_TRUE(import_portable_save(st, nlohmann::json{{"blobtank_save", 1}, {"morvel.sav", text},
                                                            {"morvel2.save", nullptr}}
                                                 .dump())
                        .ok);
    }
    EXPECT_EQ(dir.read("morvel.sav"), "[stats]\ncoins=" + std::to_string(kReplacedCopies + 1) + "\n");
    // Copy 1 is the newest, so the coin count falls as the copy number rises.
    for (int n = 1; n <= kReplacedCopies; ++n)
        EXPECT_EQ(dir.read(replaced_copy_name("morvel.sav", n)),
                  "[stats]\ncoins=" + std::to_string(kReplacedCopies + 1 - n) + "\n");
    EXPECT_FALSE(dir.has(replaced_copy_name("morvel.sav", kReplacedCopies + 1)));
}

// An import is one step after another (older copies move up, the game there
// is copied aside, the new files are written); whichever step fails, every
// file and every kept copy is exactly as it was, and the message says so.
TEST(PortableSave, AnImportThatFailsAtAnyStepChangesNoFileAndNoKeptCopy) {
    test::TempDir here, there;
    play_a_game(here, 500);
    play_a_game(there, 5);
    std::string carried = exported(here);
    // Fills every copy slot of both files, so the import has to move copies up and drop the
    // oldest, and each of those steps can then be made to fail.
    for (int n = 1; n <= kReplacedCopies; ++n) {
        there.write(replaced_copy_name("morvel.sav", n), "[stats]\ncoins=" + std::to_string(n) + "\n");
        there.write(replaced_copy_name("morvel2.save", n), "copy " + std::to_string(n));
    }
    const auto before = folder(there);
    int failing = 1;
    // Has no fixed end: each round fails one later step, until the number lies beyond the last
    // step and the import succeeds.
    for (;; ++failing) {
        SCOPED_TRACE("step " + std::to_string(failing) + " fails");
        FileStorage st(there.str());
        int steps = 0;
        // Returning false makes a step fail. The count starts at 1 and only the step equal to
        // `failing` is refused, so steps taken afterwards to undo the import are let through.
        st.set_fault_hook([&](FileStorage::Step) { return ++steps != failing; });
        ImportResult r = import_portable_save(st, carried);
        if (r.ok) break;  // the failing step came after the last one
        EXPECT_NE(r.error.find("so nothing was changed"), std::string::npos) << r.error;
        // Stops at the first difference, because every round must start from the same folder for
        // its step numbers to mean the same thing.
        ASSERT_EQ(folder(there), before);
    }
    // The loop leaves with the first number that did not fail, so a value above 12 proves that at
    // least 12 separate steps were failed and undone.
    EXPECT_GT(failing, 12);  // every move, copy and write was made to fail once
    EXPECT_EQ(there.read("morvel.sav"), here.read("morvel.sav"));
    EXPECT_EQ(there.read("morvel2.save"), here.read("morvel2.save"));
    EXPECT_EQ(there.read("morvel.sav.replaced.1"), before.at("morvel.sav"));
    EXPECT_EQ(there.read("morvel2.save.replaced.1"), before.at("morvel2.save"));
    // What was copy 2 has moved up to 3, and the former copy 3 was dropped.
    EXPECT_EQ(there.read("morvel2.save.replaced.3"), "copy 2");
    EXPECT_FALSE(there.has("morvel2.save.replaced.4"));
    // The number of files is unchanged: each of the two files gained one new copy and lost its
    // oldest.
    EXPECT_EQ(folder(there).size(), before.size());
}

// Something in the way of a kept copy (a folder where a copy would go) makes
// the import fail before it has changed anything; no file is lost.
TEST(PortableSave, AnImportThatCannotKeepTheGameThereChangesNothing) {
    // The second name matters as much as the first: there the progress file's copy could be made,
    // so an import that didn't look ahead or undo its work would leave a trace.
    for (const char* blocked : {"morvel.sav.replaced.1", "morvel2.save.replaced.1"}) {
        SCOPED_TRACE(blocked);
        test::TempDir here, there;
        play_a_game(here, 500);
        play_a_game(there, 5);
        // An older copy gives the import something it might move before it meets the obstacle; the
        // snapshot would show that move.
        there.write("morvel2.save.replaced.2", "[]");
        // The inner folder "x" keeps the obstacle from being empty, so it can't simply be removed
        // or renamed over as an empty folder could.
        std::filesystem::create_directories(there.path() / blocked / "x");
        const auto before = folder(there);
        FileStorage st(there.str());
        ImportResult r = import_portable_save(st, exported(here));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(blocked), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("nothing was changed"), std::string::npos) << r.error;
        EXPECT_EQ(folder(there), before);
        // Checked separately because the snapshot does not look inside folders.
        EXPECT_TRUE(std::filesystem::is_directory(there.path() / blocked / "x"));
    }
}

TEST(PortableSave, AnImportSaysWhichCopiesItKeptAndNoneInAnEmptyFolder) {
    test::TempDir here, empty, played;
    play_a_game(here, 500);
    play_a_game(played, 5);
    std::string carried = exported(here);
    FileStorage none(empty.str());
    ImportResult r = import_portable_save(none, carried);
    ASSERT_TRUE(r.ok) << r.error;
    // With no game there before, nothing was set aside, so the list is empty even though the
    // import succeeded.
    EXPECT_TRUE(r.kept.empty());
    FileStorage st(played.str());
    r = import_portable_save(st, carried);
    ASSERT_TRUE(r.ok) << r.error;
    // The names come without the folder's path, the progress file's copy first.
    EXPECT_EQ(r.kept, (std::vector<std::string>{"morvel.sav.replaced.1", "morvel2.save.replaced.1"}));
}

// Runs the built program as a separate process and checks its exit status and the files it leaves,
// with the library's own export as the measure.
TEST(PortableSave, TheDesktopProgramExportsAndImports) {
    test::TempDir here, there, files;
    play_a_game(here, 321);
    play_a_game(there, 1);
    auto run = [](const std::string& args) {
        // The shell splits the command line, hence the single quotes around each path in `args`.
        // The result is a raw wait status, so the tests compare it only with 0, which means a
        // normal exit with success.
        return std::system((std::string(BT_BLOBTANK_EXE) + " " + args + " >/dev/null 2>&1").c_str());
    };
    std::string file = files.file("game" + std::string(kPortableSaveSuffix));
    ASSERT_EQ(run("--save-dir '" + here.str() + "' --export-save '" + file + "'"), 0);
    EXPECT_EQ(files.read("game" + std::string(kPortableSaveSuffix)), exported(here));
    ASSERT_EQ(run("--save-dir '" + there.str() + "' --import-save '" + file + "'"), 0);
    EXPECT_EQ(there.read("morvel.sav"), here.read("morvel.sav"));

    // The version is right but both entries are missing, so the file is valid JSON and still must
    // be refused.
    files.write("bad.json", "{\"blobtank_save\": 1}");
    // Taken after the successful import above; all the later refusals are measured against it.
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
    // This process holds the claim while the program runs as another one, so the refusal has to
    // work between processes. `playing` stays in scope until the last check.
    ASSERT_TRUE(playing.claim(busy)) << busy;
    EXPECT_NE(run("--save-dir '" + there.str() + "' --import-save '" + file + "'"), 0);
    EXPECT_EQ(folder(there), before);
}

// What the program prints, standard error included, and its exit status.
std::pair<int, std::string> program(const std::string& args) {
    // Output is read to its end before pclose, which waits for the program to finish; a program
    // blocked on a full pipe would otherwise never exit.
    std::string out;
    FILE* p = ::popen((std::string(BT_BLOBTANK_EXE) + " " + args + " 2>&1").c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = ::pclose(p);
    // A program ended by a signal has no exit status and is given as -1, which no check here
    // accepts.
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

// The messages say what happened and only that; an export makes nothing
// where there is no game, and writes its file the way a save is written.
TEST(PortableSave, TheProgramSaysWhatItDidAndAnExportMakesNothingWhereThereIsNoGame) {
    test::TempDir here, there, files;
    play_a_game(here, 321);
    play_a_game(there, 1);
    std::string file = files.file("game.blobtank.json");
    // Something planted beside the export's name is left alone.
    files.write("victim", "the player's own");
    // The link sits at the export's name plus ".tmp". A writer that simply opened that name would
    // follow the link and overwrite "victim".
    std::filesystem::create_symlink(files.file("victim"), files.file("game.blobtank.json.tmp"));
    auto [status, out] = program("--save-dir '" + here.str() + "' --export-save '" + file + "'");
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(files.read("victim"), "the player's own");
    EXPECT_EQ(files.read("game.blobtank.json"), exported(here));

    test::TempDir empty_parent;
    // This folder does not exist yet, so the import must also work where the save folder has still
    // to be made.
    std::string fresh = empty_parent.file("new");
    std::tie(status, out) = program("--save-dir '" + fresh + "' --import-save '" + file + "'");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("there was no game there before"), std::string::npos) << out;
    // Nothing was set aside, so the message must not speak of replaced files.
    EXPECT_EQ(out.find("replaced"), std::string::npos) << out;
    std::tie(status, out) = program("--save-dir '" + there.str() + "' --import-save '" + file + "'");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("kept as morvel.sav.replaced.1 and morvel2.save.replaced.1"), std::string::npos) << out;

    // The output must mention this folder, whose own name is the text searched for.
    std::string nowhere = empty_parent.file("no such folder");
    std::tie(status, out) = program("--save-dir '" + nowhere + "' --export-save '" + files.file("none.json") + "'");
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("no such folder"), std::string::npos) << out;
    // Merely opening the save folder for an export must not create it.
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_FALSE(files.has("none.json"));

    // An export onto a link writes the file it leads to, and the link stays.
    test::TempDir elsewhere;
    elsewhere.write("real.json", "old");
    std::filesystem::create_symlink(elsewhere.file("real.json"), files.file("link.json"));
    std::tie(status, out) = program("--save-dir '" + here.str() + "' --export-save '" + files.file("link.json") + "'");
    ASSERT_EQ(status, 0) << out;
    // Both checks are needed: renaming a new file onto the link would give the right content under
    // that name but would destroy the link and leave "real.json" old.
    EXPECT_TRUE(std::filesystem::is_symlink(files.file("link.json")));
    EXPECT_EQ(elsewhere.read("real.json"), exported(here));
}

}  // namespace
}  // namespace bt
