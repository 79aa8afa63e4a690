// Crash safety of the save files: whatever step of a write fails, and whenever
// the program is killed while it saves, each file is the old one or the new one
// in full, never missing, empty or partial. One copy of the game per folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "game/state/roster.h"
#include "game/state/save_load.h"
#include "platform/files/file_storage.h"
#include "test_support.h"

namespace bt {
namespace {

std::vector<std::string> names_in(const test::TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FileStorage, AFailureAtAnyStepLeavesTheOldFileWhole) {
    using Step = FileStorage::Step;
    for (Step fail : {Step::open, Step::write, Step::sync, Step::close, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(fail));
        test::TempDir dir;
        FileStorage st(dir.str());
        ASSERT_TRUE(st.replace("f", "old contents"));
        st.set_fault_hook([fail](Step s) { return s != fail; });
        EXPECT_FALSE(st.replace("f", "new contents, longer than before"));
        EXPECT_EQ(dir.read("f"), "old contents");
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"f"});  // no litter left beside it
        st.set_fault_hook(nullptr);
        EXPECT_TRUE(st.replace("f", "new"));
        EXPECT_EQ(dir.read("f"), "new");
    }
}

TEST(FileStorage, RefusesNamesThatAreNotPlainFileNames) {
    test::TempDir dir;
    FileStorage st(dir.file("saves"));
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "/etc/passwd"}) {
        EXPECT_FALSE(st.replace(bad, "x")) << bad;
        EXPECT_FALSE(st.read(bad).has_value()) << bad;
        EXPECT_FALSE(st.exists(bad)) << bad;
    }
    EXPECT_FALSE(dir.has("escape"));
}

TEST(FileStorage, VersionChangesWithEveryWrite) {
    test::TempDir dir;
    FileStorage st(dir.str());
    EXPECT_FALSE(st.version("f").exists());
    st.replace("f", "a");
    FileVersion v1 = st.version("f");
    EXPECT_TRUE(v1.exists());
    EXPECT_EQ(st.version("f"), v1);
    st.replace("f", "a");
    EXPECT_NE(st.version("f"), v1);  // same bytes, new file
    EXPECT_EQ(st.size("f"), 1u);
}

// Two copies of the game on one folder would tear each other's files: the
// second is refused, in the same process or in another, and the folder is
// free again once the first lets go.
TEST(FileStorage, OneCopyOfTheGamePerSaveFolder) {
    test::TempDir dir;
    auto first = std::make_unique<FileStorage>(dir.str());
    std::string why;
    ASSERT_TRUE(first->claim(why)) << why;
    FileStorage second(dir.str());
    EXPECT_FALSE(second.claim(why));
    EXPECT_NE(why.find("already running"), std::string::npos) << why;

    test::SimRun sim = test::run_sim(dir, "wait 5\n");
    EXPECT_EQ(sim.status, 2);
    EXPECT_NE(sim.err.find("the game is already running on the save folder"), std::string::npos) << sim.err;
    EXPECT_FALSE(dir.has("morvel.sav"));

    first.reset();
    EXPECT_TRUE(second.claim(why)) << why;
}

TEST(FileStorage, TemporaryFilesOfAKilledRunAreRemovedWhenTheFolderIsClaimed) {
    test::TempDir dir;
    dir.write("morvel.sav.tmp-4242-17", "half a fi");
    dir.write("morvel2.save.tmp-1-0", "[");
    dir.write("notes.tmp", "the player's own");
    dir.write("morvel.sav", "[stats]\n");
    FileStorage st(dir.str());
    std::string why;
    ASSERT_TRUE(st.claim(why)) << why;
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"blobtank.lock", "morvel.sav", "notes.tmp"}));
}

// A save file that is a link (to keep the game on another disk, say) is read
// and written through it: the link stays and the file it leads to is the
// save. A damaged file behind a link is copied aside and repaired in place.
TEST(FileStorage, ASaveFileThatIsALinkIsWrittenThroughAndTheLinkStays) {
    test::TempDir dir, elsewhere;
    elsewhere.write("progress", "[stats]\ncoins=7\nfirst_time_playing=0\n");
    elsewhere.write("roster", std::string(R"([{"obj":"blob_blue","x":10,"y":20,"attack":3,"defence":2,"hp":150,"sick":false}])") + '\0');
    elsewhere.write("settings", "{\"sound\": true,");  // damaged: left alone until the next change
    std::filesystem::create_symlink(elsewhere.file("progress"), dir.file("morvel.sav"));
    std::filesystem::create_symlink(elsewhere.file("roster"), dir.file("morvel2.save"));
    std::filesystem::create_symlink(elsewhere.file("settings"), dir.file("settings.json"));
    {
        test::GameHarness h(dir.str());
        h.enter_tank();
        EXPECT_EQ(h.state().coins, 7);
        EXPECT_EQ(h.world().count("blob_blue"), 1);
        test::store_field(h, "coins", 8);
        h.game->settings().set(AudioPart::music, false);
        h.frames(31);
        EXPECT_TRUE(h.game->before_exit());
    }
    for (const char* name : {"morvel.sav", "morvel2.save", "settings.json"})
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file(name))) << name;
    EXPECT_EQ(parse_progress(elsewhere.read("progress")).values[0], 8);
    RosterParse r = parse_roster(elsewhere.read("roster"), [](std::string_view, const void*) { return true; }, nullptr);
    EXPECT_EQ(r.problems, 0) << r.first_problem;
    EXPECT_EQ(r.records.size(), 1u);
    EXPECT_NE(elsewhere.read("settings").find("\"music\": false"), std::string::npos);

    elsewhere.write("progress", "[stats]\ncoins=lots\n");
    {
        test::GameHarness h(dir.str());
        h.enter_tank();
        EXPECT_TRUE(h.game->before_exit());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("morvel.sav")));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("morvel.sav.corrupt.1")));
    EXPECT_EQ(dir.read("morvel.sav.corrupt.1"), "[stats]\ncoins=lots\n");
    EXPECT_EQ(parse_progress(elsewhere.read("progress")).problems, 0);
}

// A save file's name taken by a link that leads nowhere (its disk is gone) or
// by a folder: said in the log, kept aside like a damaged file, and the game
// writes a file of its own there.
TEST(FileStorage, ALinkThatLeadsNowhereIsLoggedAndKeptAside) {
    struct Case {
        const char* name;
        bool folder;  // a folder instead of a link
    };
    for (const Case& c : {Case{"morvel.sav", false}, Case{"morvel2.save", false}, Case{"morvel2.save", true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.folder ? " (a folder)" : ""));
        test::TempDir dir;
        if (c.folder)
            std::filesystem::create_directories(dir.path() / c.name / "inside");
        else
            std::filesystem::create_symlink(dir.file("gone/away"), dir.file(c.name));
        test::GameHarness h(dir.str());
        h.enter_tank();
        h.frames(31);
        EXPECT_TRUE(h.game->before_exit());
        ASSERT_EQ(h.plat->log.warnings.size(), 1u);
        EXPECT_NE(h.plat->log.warnings.front().find(c.name), std::string::npos) << h.plat->log.warnings.front();
        std::string kept = std::string(c.name) + ".corrupt.1";
        EXPECT_TRUE(c.folder ? std::filesystem::is_directory(dir.file(kept)) : std::filesystem::is_symlink(dir.file(kept)));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(c.name))));
    }
}

// A game that closes on a disk that takes nothing more (full, or read-only)
// says so: the close reports it, a later try that succeeds clears it, and
// `blobtank sim` ends with a non-zero status and the message saying where.
TEST(FileStorage, AGameThatCannotSaveAsItClosesSaysSo) {
    test::TempDir dir;
    {
        test::GameHarness h(dir.str());
        h.enter_tank();
        bool full = true;
        h.plat->storage.set_fault_hook([&](FileStorage::Step s) { return !(full && s == FileStorage::Step::write); });
        test::store_field(h, "coins", 40);
        EXPECT_FALSE(h.game->before_exit());
        full = false;
        EXPECT_TRUE(h.game->saves().flush());
        EXPECT_EQ(test::stored_value(dir, "coins"), 40);
    }
    // No file may grow past 0 bytes (as root, a read-only folder would not stop it).
    test::TempDir full;
    std::string cmd = "sh -c \"ulimit -f 0; trap '' XFSZ; exec '" + std::string(BT_BLOBTANK_EXE) + "' sim --save-dir '" +
                      full.str() + "' --frames 200 2>&1\"";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int status = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("Your last changes could not be saved: they could not be written to " + full.str()),
              std::string::npos)
        << out;
}

// Each trial, a child process plays the real game (saving the progress file
// every frame and the roster every few) and is killed at a random moment; the
// files it leaves must be whole. Odd trials write from the writer's thread.
// BT_KILL_TRIALS sets the number of trials (1000 for a long run by hand).
TEST(FileStorage, KillingTheGameWhileItSavesNeverLeavesABrokenFile) {
    int trials = 30;
    if (const char* env = std::getenv("BT_KILL_TRIALS")) trials = std::max(1, std::atoi(env));
    test::TempDir dir;
    std::mt19937 rng(12345);
    bool seen[2] = {false, false};
    const char* names[2] = {"morvel.sav", "morvel2.save"};
    for (int trial = 0; trial < trials; ++trial) {
        // The child says once when both files have been written, so that the
        // kill lands while it saves, however slowly a loaded machine starts it.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            headless::HeadlessPlatform plat(dir.str(), static_cast<std::uint64_t>(trial));
            std::string why;
            if (!plat.storage.claim(why)) ::_exit(3);
            Platform p = plat.platform();
            Game game(p);
            if (trial % 2 == 1) game.saves().start_thread();
            for (long i = 0;; ++i) {
                game.step_frame();
                game.progress().load();
                game.state().coins += 1;
                game.progress().save();
                if (i % 3 == 0)
                    if (auto* s = game.world().first_as<SaveLoad>("SaveLoad")) s->store();
                if (ready[1] >= 0 && plat.storage.exists(names[0]) && plat.storage.exists(names[1])) {
                    char c = 1;
                    (void)!::write(ready[1], &c, 1);
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        ::close(ready[1]);
        char c = 0;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + rng() % 30000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(std::string(names[f]) + ", trial " + std::to_string(trial));
            if (!dir.has(names[f])) {
                EXPECT_FALSE(seen[f]) << "a file that was there is gone";
                continue;
            }
            seen[f] = true;
            std::string bytes = dir.read(names[f]);
            ASSERT_FALSE(bytes.empty());
            if (f == 0) {
                ASSERT_TRUE(bytes.ends_with("rocks_mined=0\n")) << "partial progress file";
                EXPECT_EQ(parse_progress(bytes).problems, 0);
            } else {
                RosterParse r = parse_roster(bytes, [](std::string_view, const void*) { return true; }, nullptr);
                EXPECT_EQ(r.problems, 0) << r.first_problem;
            }
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
}  // namespace bt
