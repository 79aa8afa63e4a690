// The blob roster: restore, store, starter blobs, and damaged roster files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/blobs/blob.h"
#include "game/mining/mining.h"
#include "game/state/roster.h"
#include "test_support.h"

namespace bt {
namespace {

// Appends the zero byte that ends a roster file. The explicit count is needed: a literal "\0"
// taken as a C string has length zero, so adding it would leave the JSON without its end mark.
std::string roster(const std::string& json) { return json + std::string(1, '\0'); }

// Collects the blobs in the order in which the world walks them, and several tests rely on that
// order. The pointers belong to the world, so a list taken before a restart must not be used after
// it.
std::vector<Blob*> blobs(World& w) {
    std::vector<Blob*> out;
    w.for_each_as<Blob>("blob_blue", [&](Blob& b) { out.push_back(&b); });
    return out;
}

// The JSON of a written roster, checked to end in exactly one zero byte.
nlohmann::json written(const test::TempDir& dir) {
    // The checks are EXPECT, since ASSERT can't be used in a function that returns a value.
    std::string bytes = dir.read("morvel2.save");
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\0');
    // The first zero byte found must be the last byte of the file, which rules out a second one
    // anywhere before it.
    EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);
    // The parser throws on malformed text, so a roster that is broken in any other way fails the
    // test here.
    return nlohmann::json::parse(bytes.substr(0, bytes.size() - 1));
}

TEST(Roster, ANewGameGetsTwoStarterBlobsAndWritesBothFiles) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    // Stops one frame short of the room change, so that the next check still sees the state before
    // the tank exists.
    h.frames(119);
    EXPECT_FALSE(dir.has("morvel.sav"));  // nothing is read or written in Room_init
    h.frames(1);
    EXPECT_EQ(h.world().room(), "Room_tank");  // entered at the end of frame 120
    ASSERT_TRUE(dir.has("morvel.sav"));
    // The newline in the searched text pins the whole value: a line such as
    // first_time_playing=0.25 would not match.
    EXPECT_NE(dir.read("morvel.sav").find("first_time_playing=0\n"), std::string::npos);
    auto bs = blobs(h.world());
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_EQ(h.state().pop, 2);
    // The starter blobs have no fixed place, so their positions are checked against a box: x from
    // 100 to 500 and y from 300 to 800.
    for (Blob* b : bs) {
        EXPECT_GE(b->x, 100);
        EXPECT_LE(b->x, 500);
        EXPECT_GE(b->y, 300);
        EXPECT_LE(b->y, 800);
        EXPECT_EQ(b->depth, -100);
    }
    // Entering the tank writes the progress file at once, but the roster has to wait for its first
    // timed store, which the next 30 frames bring.
    EXPECT_FALSE(dir.has("morvel2.save"));
    h.frames(30);
    auto j = written(dir);
    ASSERT_EQ(j.size(), 2u);
    // The first record stands for the first blob in the world's order. Restoring creates the
    // records from last to first, so a store followed by a restart turns the order round.
    EXPECT_EQ(j[0]["obj"], "blob_blue");
    // written in the timers phase of this frame, before the blob moved on
    EXPECT_NEAR(j[0]["x"].get<double>(), bs[0]->x, 5);
    EXPECT_NEAR(j[0]["y"].get<double>(), bs[0]->y, 5);
    EXPECT_EQ(j[0]["sick"], false);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // line begins with the given text.
    EXPECT_EQ(h.plat->log.lines.back().rfind("Game has saved! [", 0), 0u);
}

TEST(Roster, RestoreCreatesTheRecordsInReverseFileOrderWithTheirValues) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\ncoins=9\n");
    // The third record lists its members in another order, so the values checked below show that
    // members are found by name and not by place.
    dir.write("morvel2.save",
              roster(R"([{"obj":"blob_blue","x":10,"y":20,"attack":3,"defence":2,"hp":150,"sick":false},
                         {"obj":"blob_blue","x":11,"y":21,"attack":1,"defence":1,"hp":100,"sick":true},
                         {"y":22,"sick":false,"hp":60,"defence":5,"attack":4,"x":12,"obj":"blob_blue"}])"));
    test::GameHarness h(dir.str());
    h.arrive_tank();
    auto bs = blobs(h.world());
    ASSERT_EQ(bs.size(), 3u);  // no starter blobs
    EXPECT_EQ(h.state().pop, 3);
    EXPECT_EQ(h.state().coins, 9);  // the restored blobs loaded the progress file
    // The file holds x as 10, 11, 12 and the blobs come out as 12, 11, 10, so the first blob
    // carries the values of the third record.
    EXPECT_EQ(bs[0]->x, 12);
    EXPECT_EQ(bs[1]->x, 11);
    EXPECT_EQ(bs[2]->x, 10);
    EXPECT_EQ(bs[0]->attack, 4);
    EXPECT_EQ(bs[0]->defence, 5);
    EXPECT_EQ(bs[0]->hp, 60);
    EXPECT_TRUE(bs[1]->sick);
    EXPECT_EQ(h.plat->log.lines.front().rfind("Game has loaded [", 0), 0u);
    EXPECT_TRUE(h.plat->log.warnings.empty());
}

// The progress file says this is no new game, yet a tank with no blobs in its roster still gets
// the two starters, and the flag stays 0.
TEST(Roster, AnEmptyRosterAtStartGivesTheStarterBlobsWhateverTheProgressFileSays) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
    dir.write("morvel2.save", roster("[]"));
    test::GameHarness h(dir.str());
    h.enter_tank();
    EXPECT_EQ(blobs(h.world()).size(), 2u);
    EXPECT_NE(dir.read("morvel.sav").find("first_time_playing=0"), std::string::npos);
}

TEST(Roster, RestartBringsTheBlobsBackWithoutNewStarterBlobs) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    // Gives the first timed store time to happen; without it there would be no roster for the next
    // start to restore.
    h.frames(30);
    h.boot();
    h.enter_tank();
    EXPECT_EQ(blobs(h.world()).size(), 2u);
    // The population must be counted afresh from the restored blobs: keeping the old count and
    // adding to it would give 4.
    EXPECT_EQ(h.state().pop, 2);
}

TEST(Roster, ClosingTheGameWritesTheRosterOnceMore) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    h.frames(40);  // the last store was ten frames ago
    Blob* b = blobs(h.world()).front();
    // A starter blob is placed no further right than 500, so finding 3333 in the file proves that
    // closing the game wrote it, and not the earlier timed store.
    b->x = 3333;
    EXPECT_TRUE(h.game->before_exit());
    auto j = written(dir);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["x"].get<double>(), 3333);
}

TEST(Roster, GoingToRoom3AndBackKeepsTheTankAsItWas) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    auto before = blobs(h.world());
    h.world().first("info_message")->on_tap();
    // A tap asks for the room change and the frame carries it out, so one frame has to run before
    // the room is checked. The way back works alike.
    h.frames(1);
    EXPECT_EQ(h.world().room(), "Room3");
    h.frames(100);  // long enough for several roster writes, had the tank been running
    h.world().first("message_room_back")->on_tap();
    h.frames(1);
    EXPECT_EQ(h.world().room(), "Room_tank");
    EXPECT_EQ(blobs(h.world()), before);  // the very same blobs, not restored copies
    EXPECT_EQ(h.state().pop, 2);
}

TEST(Roster, DamagedRostersAreKeptAsideAndRestoreWhatTheyCan) {
    // The one sound record, which most cases place beside some damage. Where it is used, exactly
    // one blob must come back, whatever the damage around it.
    const std::string good = R"({"obj":"blob_blue","x":10,"y":20,"attack":3,"defence":2,"hp":150,"sick":true})";
    struct Case {
        const char* name;
        std::string bytes;
        int restored;  // blobs restored from the file (none: the two starter blobs come instead)
    };
    // Damage to the text as a whole, such as broken JSON or an object in place of the array,
    // restores nothing. Damage around or inside a record costs no more than that record or member:
    // a missing zero byte, or bytes after it, still leaves the sound blob usable.
    const Case cases[] = {
        {"not JSON", roster("[{\"obj\":\"blob_blue\","), 0},
        {"not an array", roster(R"({"obj":"blob_blue"})"), 0},
        {"no zero byte", "[" + good + "]", 1},
        {"bytes after the zero byte", roster("[" + good + "]") + "junk", 1},
        {"a record that is not an object", roster("[" + good + ",7]"), 1},
        {"a record with no kind", roster("[" + good + R"(,{"x":1,"y":2}])"), 1},
        {"a kind that is not a blob", roster("[" + good + R"(,{"obj":"SaveLoad","x":1,"y":2}])"), 1},
        {"an unknown kind", roster("[" + good + R"(,{"obj":"rm -rf","x":1,"y":2}])"), 1},
        {"mistyped members take defaults", roster(R"([{"obj":"blob_blue","x":"a","y":20,"hp":null,"sick":1}])"), 1},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
        dir.write("morvel2.save", c.bytes);
        test::GameHarness h(dir.str());
        h.enter_tank();
        // One warning for the whole file, however many faults it has: the mistyped record has an
        // x, an hp and a sick of the wrong type, besides lacking attack and defence.
        EXPECT_EQ(h.plat->log.warnings.size(), 1u);
        ASSERT_TRUE(dir.has("morvel2.save.corrupt.1"));
        EXPECT_EQ(dir.read("morvel2.save.corrupt.1"), c.bytes);
        // SaveLoad is a kind the world knows but not a blob. A count of 1 shows that the record
        // naming it did not create a second one.
        EXPECT_EQ(h.world().count("SaveLoad"), 1);
        // When nothing could be restored the tank counts as empty, so the two starter blobs take
        // the place of the missing ones.
        EXPECT_EQ(h.world().count("blob_blue"), c.restored == 0 ? 2 : c.restored);
        EXPECT_EQ(h.state().pop, h.world().count("blob_blue"));
        // Runs on to the next timed store, which writes a sound roster under the original name
        // while the kept copy must stay as it was.
        h.frames(30);
        EXPECT_EQ(dir.read("morvel2.save.corrupt.1"), c.bytes);  // the store did not touch the kept copy
        EXPECT_EQ(written(dir).size(), static_cast<std::size_t>(h.world().count("blob_blue")));
    }
}

TEST(Roster, AMistypedMemberTakesTheNewBlobsDefault) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
    // x, attack and sick have the wrong type, while defence and hp are missing. Both kinds of
    // fault lead to the same defaults, and y keeps its 20. A text such as "yes" does not count as
    // true.
    dir.write("morvel2.save", roster(R"([{"obj":"blob_blue","x":"left","y":20,"attack":true,"sick":"yes"}])"));
    test::GameHarness h(dir.str());
    h.arrive_tank();
    auto bs = blobs(h.world());
    ASSERT_EQ(bs.size(), 1u);
    EXPECT_EQ(bs[0]->x, 0);
    EXPECT_EQ(bs[0]->y, 20);
    EXPECT_EQ(bs[0]->attack, 1);
    EXPECT_EQ(bs[0]->defence, 1);
    EXPECT_EQ(bs[0]->hp, 100);
    EXPECT_FALSE(bs[0]->sick);
}

TEST(Roster, AnOversizedRosterIsKeptAsideUnread) {
    test::TempDir dir;
    // One byte over the bound, the smallest size that is refused.
    std::string big(kMaxRosterBytes + 1, ' ');
    big[0] = '[';
    dir.write("morvel2.save", big);
    test::GameHarness h(dir.str());
    h.enter_tank();
    EXPECT_EQ(h.plat->log.warnings.size(), 1u);
    // Comparing sizes is enough to show that the whole file was kept, without reading it back.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "morvel2.save.corrupt.1"), big.size());
    EXPECT_EQ(h.world().count("blob_blue"), 2);  // starter blobs
}


// A damaged progress file reads as a new game (first_time_playing takes its
// default, 1), but blobs that came back from the roster are no new game.
TEST(Roster, ADamagedProgressFileDoesNotAddStarterBlobsToARestoredTank) {
    const std::string two = roster(R"([{"obj":"blob_blue","x":10,"y":20,"attack":3,"defence":2,"hp":150,"sick":false},
                                        {"obj":"blob_blue","x":11,"y":21,"attack":1,"defence":1,"hp":100,"sick":false}])");
    struct Case {
        const char* name;
        std::string progress;
    };
    // None of these yields a usable first_time_playing. The truncated one breaks off inside the
    // key, and the one over 1 MiB does contain the value 0 but is too large to be read.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", "[stats]\ncoins=12\nfirst_time_pla"},
        {"over 1 MiB", "[stats]\nfirst_time_playing=0\n" + std::string(kMaxProgressBytes, ' ')},
        {"garbage", "\x89PNG\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("morvel.sav", c.progress);
        dir.write("morvel2.save", two);
        test::GameHarness h(dir.str());
        h.enter_tank();
        // Two, not four: the restored blobs alone, with no starters added to them.
        EXPECT_EQ(h.world().count("blob_blue"), 2);
        EXPECT_EQ(h.state().pop, 2);
        EXPECT_EQ(dir.read("morvel.sav.corrupt.1"), c.progress);
    }
}

TEST(Roster, AByteOrderMarkBeforeTheArrayIsAccepted) {
    test::TempDir dir;
    dir.write("morvel.sav", "\xEF\xBB\xBF[stats]\nfirst_time_playing=0\ncoins=4\n");
    // The hex escape ends at the bracket because that is no hex digit. A digit or a letter from a
    // to f in that place would be taken into the escape.
    dir.write("morvel2.save", roster("\xEF\xBB\xBF[" R"({"obj":"blob_blue","x":10,"y":20,"attack":3,"defence":2,"hp":150,"sick":false}])"));
    test::GameHarness h(dir.str());
    h.arrive_tank();
    EXPECT_EQ(h.world().count("blob_blue"), 1);
    EXPECT_EQ(h.state().coins, 4);
    // The streamed text is evaluated only when the check fails, so front() is not called on the
    // empty list.
    EXPECT_TRUE(h.plat->log.warnings.empty()) << h.plat->log.warnings.front();
}

// Numbers outside their range come back inside it: a blob lands in the tank,
// its stats finite and bounded; the file is kept aside as a damaged one.
TEST(Roster, ValuesOutsideTheirRangeAreBroughtIntoIt) {
    struct Case {
        const char* member;
        const char* value;
        // A pointer to member lets one loop check whichever field the case damages.
        double Blob::*field;
        double restored;
    };
    // The results give the bounds: x from 0 to 4000, y from 0 to 1300, attack from 0 to 1e6,
    // defence up to 1e6 and hp up to 1e9.
    const Case cases[] = {
        {"x", "1e300", &Blob::x, 4000},   {"x", "-3e9", &Blob::x, 0},          {"y", "5000", &Blob::y, 1300},
        {"y", "-1", &Blob::y, 0},         {"attack", "2e6", &Blob::attack, 1e6}, {"attack", "-4", &Blob::attack, 0},
        {"defence", "3e7", &Blob::defence, 1e6}, {"hp", "1e300", &Blob::hp, 1e9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + "=" + c.value);
        test::TempDir dir;
        dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
        // Everything here is in range, so the one value replaced below is the sole cause of the
        // warning.
        nlohmann::json rec = {{"obj", "blob_blue"}, {"x", 100}, {"y", 200}, {"attack", 1},
                              {"defence", 1},       {"hp", 100},  {"sick", false}};
        std::string text = rec.dump();
        std::string key = std::string("\"") + c.member + "\":";
        auto at = text.find(key) + key.size();
        // Swaps the number in the text itself, so the file holds exactly the spelling in the case.
        // The old value ends at a comma or, for the last member, at the brace: the keys are dumped
        // in alphabetical order, so x has 100 before a comma and y has 200 before the brace.
        text.replace(at, text.find_first_of(",}", at) - at, c.value);
        dir.write("morvel2.save", roster("[" + text + "]"));
        test::GameHarness h(dir.str());
        h.arrive_tank();
        auto bs = blobs(h.world());
        ASSERT_EQ(bs.size(), 1u);
        EXPECT_EQ(bs[0]->*c.field, c.restored);
        EXPECT_EQ(h.plat->log.warnings.size(), 1u);
        EXPECT_TRUE(dir.has("morvel2.save.corrupt.1"));
    }
}

// A blob with an absurd attack, sold: the coins it is worth, in a bounded
// number of flights.
TEST(Roster, SellingABlobOfHugeAttackPaysItsWorthInABoundedNumberOfFlights) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
    std::string rec = R"({"obj":"blob_blue","x":300,"y":600,"attack":ATTACK,"defence":1,"hp":100,"sick":false})";
    // Puts the given number in place of the six letters of ATTACK, keeping its spelling.
    auto with = [&](const char* attack) { return rec.substr(0, rec.find("ATTACK")) + attack + rec.substr(rec.find("ATTACK") + 6); };
    dir.write("morvel2.save", roster("[" + with("1") + "," + with("1") + "," + with("2e6") + "]"));
    test::GameHarness h(dir.str());
    h.enter_tank();
    Blob* rich = nullptr;
    // Restoring changes the order, so the blob is found by its attack and not by its place in the
    // file.
    for (Blob* b : blobs(h.world()))
        if (b->attack > 1) rich = b;
    ASSERT_NE(rich, nullptr);
    h.state().sell_mode = 1;
    rich->on_tap();
    // Counted straight after the tap, before a frame can move or land any coin.
    test::CoinsInFlight paid = test::coins_in_flight(h.world());
    EXPECT_LE(paid.flights, 2 + kMaxFlightsPerEvent);
    // The attack of 2e6 was brought down to 1e6 on loading, so the sale pays 20 + 25 * 1000000 =
    // 25000020.
    EXPECT_EQ(paid.total, 20 + 25 * 1e6);
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// A roster of more blobs than a start can run brings back the first ones in
// the file, up to the bound; the whole file is kept aside.
TEST(Roster, AHugeRosterRestoresTheFirstBlobsUpToTheBoundAndIsKeptAside) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\n");
    std::vector<RosterRecord> records(kMaxRosterBlobs + 25);
    // The remainder keeps x between 0 and 3999, inside the tank. A value out of range would be a
    // problem of its own and could take the place of the message checked below.
    for (std::size_t i = 0; i < records.size(); ++i) records[i].x = static_cast<double>(i % 4000);
    std::string bytes = roster(roster_json(records));
    dir.write("morvel2.save", bytes);
    test::GameHarness h(dir.str());
    h.arrive_tank();
    ASSERT_EQ(h.world().count("blob_blue"), static_cast<int>(kMaxRosterBlobs));
    EXPECT_EQ(h.state().pop, static_cast<double>(kMaxRosterBlobs));
    // The last record kept is created first, so it is at the front. Had the reader kept the end of
    // the file instead, this x would come from a record 25 places further on.
    EXPECT_EQ(blobs(h.world()).front()->x, static_cast<double>((kMaxRosterBlobs - 1) % 4000));  // the last one kept
    ASSERT_EQ(h.plat->log.warnings.size(), 1u);
    EXPECT_NE(h.plat->log.warnings.front().find("more than " + std::to_string(kMaxRosterBlobs)), std::string::npos);
    EXPECT_EQ(dir.read("morvel2.save.corrupt.1"), bytes);
}

// Nesting costs the reader nothing: deeper than the bound is not read at all
// (nothing restored, the file kept aside), and anything within it that is no
// part of a record is passed over.
TEST(Roster, NestingDeeperThanTheBoundIsRefusedUnreadAndShallowerExtrasArePassedOver) {
    // Stands in for the world's own test of kinds, so the parser runs without a game. It ignores
    // the context pointer, which is why null can be passed.
    auto any_kind = [](std::string_view k, const void*) { return k == "blob_blue"; };
    struct Case {
        const char* name;
        std::string text;
        bool readable;
        std::size_t records;
        const char* problem;  // part of the first problem, or "" for none
    };
    const std::string deep(kMaxJsonDepth, '['), shut(kMaxJsonDepth, ']');
    // Left without its closing brace so that a case can add one more member before closing it.
    const std::string rec = R"({"obj":"blob_blue","x":1,"y":2,"attack":1,"defence":1,"hp":100,"sick":false)";
    // With N as the bound, the first case opens N + 1 levels and is refused. The deep member sits
    // inside the array and the record, 2 + (N - 3) = N - 1 levels. The deep element gives 1 + (N -
    // 1) = N, so exactly the bound is still read, and the record after it survives.
    const Case cases[] = {
        {"one level too deep", "[" + deep + shut + "]", false, 0, "nested deeper than"},
        {"16 MiB of brackets", std::string(kMaxRosterBytes, '['), false, 0, "nested deeper than"},
        {"a record with a deep extra member", "[" + rec + ",\"notes\":" + deep.substr(3) + shut.substr(3) + "}]", true, 1, ""},
        {"deep elements beside a record", "[" + deep.substr(1) + shut.substr(1) + "," + rec + "}]", true, 1,
         "record 0 is not an object"},
        {"a member that is an object", R"([{"obj":"blob_blue","x":{"a":1},"y":2,"attack":1,"defence":1,"hp":100,"sick":false}])",
         true, 1, "'x' missing or not a number"},
        {"the last of two members counts", "[" + rec + ",\"x\":\"left\"}]", true, 1, "'x' missing or not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zero byte is added here so that a missing end mark does not show up as a problem in
        // these cases.
        RosterParse p = parse_roster(c.text + std::string(1, '\0'), any_kind, nullptr);
        EXPECT_EQ(p.readable, c.readable);
        EXPECT_EQ(p.records.size(), c.records);
        // An empty expectation means no problem at all; otherwise the first problem reported must
        // contain the given words.
        if (*c.problem == 0)
            EXPECT_EQ(p.problems, 0) << p.first_problem;
        else
            EXPECT_NE(p.first_problem.find(c.problem), std::string::npos) << p.first_problem;
    }
}

}  // namespace
}  // namespace bt
