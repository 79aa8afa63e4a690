// The headless driver as a program: scenario runs of the whole game through
// `blobtank sim`, the way scenario tests and bug reports use it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/screenshot.h"
#include "test_support.h"

namespace bt {
namespace {

// The last snapshot on stdout; throws when there is none.
nlohmann::json last_snapshot(const std::string& out) {
    // With no snapshots the unsigned size() - 1 wraps round to a huge index, so it is at(), not
    // [], that turns an empty output into an exception.
    auto snaps = test::snapshots(out);
    return snaps.at(snaps.size() - 1);
}

// The snapshot is const, so "entities" and each "kind" must be there: [] on a const json cannot
// add a missing key.
int count_kind(const nlohmann::json& snap, const std::string& kind) {
    int n = 0;
    for (const auto& e : snap["entities"]) n += e["kind"] == kind ? 1 : 0;
    return n;
}

TEST(Sim, ANewGameSavesBothFilesAndSurvivesARestart) {
    test::TempDir dir;
    // The dump is taken at frame 121 and 30 more frames run before the program ends, so the files
    // read below are later than the snapshot.
    test::SimRun r = test::run_sim(dir, "wait 121\ndump -\nwait 30\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snap = last_snapshot(r.out);
    EXPECT_EQ(snap["frame"], 121);
    EXPECT_EQ(snap["room"], "Room_tank");
    EXPECT_EQ(snap["state"]["pop"], 2);
    EXPECT_EQ(snap["state"]["first_time_playing"], false);
    // An exact count: a field added to or taken from the snapshot's state must change this number
    // too.
    EXPECT_EQ(snap["state"].size(), 37u);
    EXPECT_EQ(count_kind(snap, "blob_blue"), 2);

    std::string ini = dir.read("morvel.sav");
    // rfind from position 0 can match only at the start, so this checks how the file begins.
    EXPECT_EQ(ini.rfind("[stats]\ncoins=0\ndefence_packs=0\n", 0), 0u);
    // One '=' stands in each key=value line, so this counts the saved keys; a newly saved field
    // moves it.
    EXPECT_EQ(std::count(ini.begin(), ini.end(), '='), 28);
    EXPECT_NE(ini.find("\nfirst_time_playing=0\n"), std::string::npos);

    std::string roster = dir.read("morvel2.save");
    // The roster ends in a NUL byte, which is cut off so that only the JSON text is parsed. Its
    // two elements match the population of 2.
    ASSERT_EQ(roster.back(), '\0');
    EXPECT_EQ(nlohmann::json::parse(roster.substr(0, roster.size() - 1)).size(), 2u);

    // The same folder is used again, so this run starts from the saved game. Had frames gone on
    // counting, the dump would say 150 + 121 = 271; had a start added new blobs to the saved ones,
    // there would be more than 2.
    r = test::run_sim(dir, "wait 150\nrestart\nwait 121\ndump -\n");  // a new program, then a kill and start
    ASSERT_EQ(r.status, 0) << r.err;
    snap = last_snapshot(r.out);
    EXPECT_EQ(snap["frame"], 121);  // frames count from the restart
    EXPECT_EQ(count_kind(snap, "blob_blue"), 2);
    EXPECT_EQ(snap["state"]["pop"], 2);
}

// Given no save folder, a run plays in a new temporary one that it names, and
// the folder it was started from stays as it was (a checkout stays clean).
TEST(Sim, WithoutASaveFolderARunPlaysInAFreshTemporaryOneItNames) {
    // One folder is where the program is started, the other stands in for the system's temporary
    // folder, so what lands in each can be told apart.
    test::TempDir here, tmp;
    here.write("script.txt", "wait 200\n");
    auto run = [&] {
        // The cd comes first, so a relative program path would be looked up from the new folder.
        // popen reads only stdout; 2>&1 puts stderr into the same pipe, and so r.err holds both.
        std::string cmd = "cd '" + here.str() + "' && TMPDIR='" + tmp.str() + "' " + BT_BLOBTANK_EXE +
                          " sim --script script.txt 2>&1";
        test::SimRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        char buf[4096];
        // Bytes are appended by the count read, as buf has no terminator. If popen failed, p is
        // null, the loop is skipped and the status below becomes -1.
        for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.err.append(buf, n);
        int st = p ? ::pclose(p) : -1;
        // pclose gives a wait status, not an exit code; a program ended by a signal has no exit
        // code and counts as -1.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    };
    test::SimRun first = run(), second = run();
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;

    std::vector<std::string> named;
    for (const auto* r : {&first, &second}) {
        const std::string lead = "blobtank sim: saving in ";
        ASSERT_EQ(r->err.rfind(lead, 0), 0u) << r->err;
        // The folder's name runs from the end of the lead to the next space. The search starts
        // after the lead, which has spaces itself; a temporary path with a space would be cut
        // short.
        std::string dir = r->err.substr(lead.size(), r->err.find(' ', lead.size()) - lead.size());
        // The new folder must lie directly in the TMPDIR given above.
        EXPECT_EQ(std::filesystem::path(dir).parent_path(), tmp.path()) << dir;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "morvel.sav")) << dir;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "morvel2.save")) << dir;
        named.push_back(dir);
    }
    EXPECT_NE(named[0], named[1]);  // a new game each time
    // The whole listing is compared, so any extra file left in the starting folder fails the test.
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(here.path())) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"script.txt"});
}

TEST(Sim, TheSameSeedGivesTheSameRun) {
    // Two folders, so that the second run does not load what the first one saved.
    test::TempDir a, b;
    const std::string script = "wait 200\nset coins 40\ntap 540 960\nwait 5\n";
    test::SimRun ra = test::run_sim(a, script, "--seed 99 --dump -");
    test::SimRun rb = test::run_sim(b, script, "--seed 99 --dump -");
    ASSERT_EQ(ra.status, 0) << ra.err;
    // All of stdout is compared, so nothing that differs between the runs, such as the save
    // folder's path, may be printed there.
    EXPECT_EQ(ra.out, rb.out);
    EXPECT_EQ(last_snapshot(ra.out)["state"]["coins"], 40);
}

TEST(Sim, ScriptErrorsStopTheRunWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly 3\n", "line 2: unknown command 'fly'"},
        {"# comment\n\nwait x\n", "line 3: bad count 'x'"},
        {"tap 5\n", "line 1: 'tap' takes 2 arguments"},
        {"set gold 4\n", "line 1: unknown game-state field 'gold'"},
        {"ad jackpot\n", "line 1: unknown advertising event 'jackpot'"},
        {"wait 2\ntap_kind blob_blue\n", "line 2: no entity 0 of kind 'blob_blue'"},
        {"spawn dragon 1 2\n", "line 1: unknown kind 'dragon'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        test::TempDir dir;
        test::SimRun r = test::run_sim(dir, c.script);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(Sim, SetChangesPersistedFieldsByLoadSetSaveAndTransientOnesInMemory) {
    test::TempDir dir;
    // fight_mode is given as the word true, shows as a JSON boolean and is saved as 1.
    test::SimRun r = test::run_sim(dir, "wait 121\nset rocks_mined 7\nset sell_mode 1\nset fight_mode true\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snap = last_snapshot(r.out);
    EXPECT_EQ(snap["state"]["rocks_mined"], 7);
    EXPECT_EQ(snap["state"]["sell_mode"], 1);
    EXPECT_EQ(snap["state"]["fight_mode"], true);
    std::string ini = dir.read("morvel.sav");
    EXPECT_NE(ini.find("\nrocks_mined=7\n"), std::string::npos);
    EXPECT_NE(ini.find("\nfight_mode=1\n"), std::string::npos);
}

TEST(Sim, TapKindReachesTheMessageBoardAndTheBackButton) {
    test::TempDir dir;
    // No wait stands between the first tap and its dump, so the room must have changed by the time
    // the tap command is done.
    test::SimRun r =
        test::run_sim(dir, "wait 121\ntap_kind info_message\ndump -\ntap_kind message_room_back\nwait 1\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto first = test::snapshots(r.out).at(0);
    EXPECT_EQ(first["room"], "Room3");
    auto back = last_snapshot(r.out);
    EXPECT_EQ(back["room"], "Room_tank");
    // Going to the board and back must neither lose the blobs nor add a second pair.
    EXPECT_EQ(back["state"]["pop"], 2);
    EXPECT_EQ(count_kind(back, "blob_blue"), 2);
}

TEST(Sim, SnapshotsShowWhereThePointerIsInTheRoom) {
    test::TempDir dir;
    test::SimRun r = test::run_sim(dir, "wait 121\ndown 300 1500\nwait 1\ndump -\nmove 320 1510\nup\nwait 1\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto held = test::snapshots(r.out).at(0);
    double cx = held["view"]["cx"], cy = held["view"]["cy"];
    // Script points are on the screen and snapshot points in the room, so the view's corner is
    // added: x is 300 + cx.
    EXPECT_EQ(held["touch"]["down"], true);
    EXPECT_EQ(held["touch"]["x"], 300 + cx);
    EXPECT_EQ(held["touch"]["y"], 1500 + cy);
    auto released = last_snapshot(r.out);
    EXPECT_EQ(released["touch"]["down"], false);
    // The corner is read again from this snapshot, as the view may have moved since the first.
    EXPECT_EQ(released["touch"]["x"], 320 + double(released["view"]["cx"]));  // the last known point
}

// Built without the SDL platform the driver runs every script but those that
// ask for a picture, and says why before anything runs.
TEST(Sim, AScreenshotIsAPngOrARefusalNamingTheMissingPlatform) {
    test::TempDir dir;
    // The dump comes before the screenshot on purpose: had anything run before the refusal, its
    // snapshot would be on stdout.
    test::SimRun r = test::run_sim(dir, "wait 2\ndump -\nscreenshot " + dir.file("shot.png") + "\n");
    if (screenshots_available()) {
        ASSERT_EQ(r.status, 0) << r.err;
        // A PNG file's first byte is not a letter; the three after it spell PNG.
        EXPECT_EQ(dir.read("shot.png").substr(1, 3), "PNG");
    } else {
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("line 3: screenshots need the SDL platform"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());  // refused before the run
        EXPECT_FALSE(dir.has("shot.png"));
    }
}

}  // namespace
}  // namespace bt
