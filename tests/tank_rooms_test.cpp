// The message room and back: the tank, its blobs and the modes are as they were.
#include <gtest/gtest.h>

#include "game/blobs/blob.h"
#include "test_support.h"

namespace bt {
namespace {

TEST(Rooms, Room3AndBackKeepsPopTheModesAndTheVeryBlobs) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    h.state().sell_mode = 1;
    h.state().breed_mode = 2;
    h.state().upgrade_attack = true;
    h.state().upgrade_mode = true;
    auto* blob = w.first_as<Blob>("blob_blue");
    ASSERT_NE(blob, nullptr);
    blob->hungry = true;
    const std::vector<Entity*> blobs = w.list("blob_blue");

    test::tap_entity(h, *w.first("info_message"));
    ASSERT_EQ(w.room(), "Room3");
    const double bx = blob->x, by = blob->y;
    EXPECT_EQ(w.view_x(), 0);
    Entity* advice = w.first("init_advice");
    ASSERT_NE(advice, nullptr);
    for (const Placement& p : w.find_room(kRoom3)->layout) {
        if (p.kind == "init_advice") {
            EXPECT_EQ(advice->y, p.y);  // where the room's layout puts it
        }
    }
    Entity* back = w.first("message_room_back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->xscale, 0.54);
    EXPECT_EQ(back->yscale, 0.85);
    h.frames(200);

    test::tap_entity(h, *w.first("message_room_back"));
    ASSERT_EQ(w.room(), "Room_tank");
    EXPECT_EQ(w.list("blob_blue"), blobs);
    EXPECT_EQ(h.state().pop, 2);
    EXPECT_EQ(h.state().sell_mode, 1);
    EXPECT_EQ(h.state().breed_mode, 2);
    EXPECT_TRUE(h.state().upgrade_attack);
    EXPECT_TRUE(h.state().upgrade_mode);
    EXPECT_TRUE(blob->hungry);
    EXPECT_EQ(blob->x, bx);  // it stood still while the tank was away
    EXPECT_EQ(blob->y, by);
}

// pop is the number of blobs there are, however a blob leaves: a blob made in
// a room that is not kept goes with that room, and leaves pop as it goes.
TEST(Rooms, PopCountsTheBlobsThereAreHoweverTheyLeave) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    World& w = h.world();
    h.frames(1);
    w.create("blob_blue", 300, 300, -100);  // in the start room
    EXPECT_EQ(h.state().pop, 1);
    h.enter_tank();
    EXPECT_EQ(h.state().pop, w.count("blob_blue"));
    test::tap_entity(h, *w.first("info_message"));
    ASSERT_EQ(w.room(), "Room3");
    w.create("blob_blue", 300, 300, -100);
    w.create("blob_orange", 400, 300, -100);
    EXPECT_EQ(h.state().pop, 4);
    test::tap_entity(h, *w.first("message_room_back"));
    ASSERT_EQ(w.room(), "Room_tank");
    EXPECT_EQ(h.state().pop, w.count("blob_blue"));
    w.first("blob_blue")->remove();
    h.frames(1);
    EXPECT_EQ(h.state().pop, w.count("blob_blue"));
    EXPECT_EQ(h.state().pop, 1);
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// The loading screen's bar fills over the start room's 120 frames.
TEST(Rooms, TheLoadingBarFillsOverTheStartRoomsFrames) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    auto fill = [&]() -> double {
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == "loading_bar" && s.draw.frame == 1) return s.w;
        return 0;
    };
    double last = 0;
    for (int f = 1; f <= 119; ++f) {
        h.frames(1);
        ASSERT_EQ(h.world().room(), kRoomInit) << f;
        EXPECT_GE(fill(), last) << f;
        last = fill();
        if (f == 30) {
            EXPECT_NEAR(fill(), 582 * 30 / 120.0, 6);
        }
    }
    EXPECT_NEAR(last, 582, 6);  // the well of the 600 px bar, nearly full
}

}  // namespace
}  // namespace bt
