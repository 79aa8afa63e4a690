// A tap on a blob: selling, refusing or choosing for breeding, and pending stat
// upgrades, in that order, each whatever the earlier ones did.
#include <gtest/gtest.h>

#include "game/blobs/blob.h"
#include "game/blobs/breeding.h"
#include "test_support.h"

namespace bt {
namespace {

// Each row puts one blob and the mode flags in a known state, sends a single tap and then compares
// every outcome. A check that wrongly stopped the ones after it would show up in the rows that set
// off two at once.
TEST(BlobTap, RunsEveryCheckInOrder) {
    struct Case {
        // The defaults describe a tap that changes nothing, so a row names only what it sets and
        // what it expects to differ.
        const char* what;
        // before
        double sell_mode = 0, pop = 2, breed_mode = 0;
        bool sick = false, hungry = false;
        double attack = 1;
        bool up_attack = false, up_health = false, up_defence = false;
        // after
        int tens = 0, twenty_fives = 0;
        bool sold = false, refused = false, chosen = false;
        double breed_mode_after = 0;
        double attack_after = 1, hp_after = 100, defence_after = 1;
        int upgrades = 0;
    };
    // The two prices follow from the coins made: attack 1 gives 2 x 10 + 1 x 25 = 45, attack 3
    // gives 2 x 10 + 3 x 25 = 95. With pop 2 the same tap sells nothing.
    const Case cases[] = {
        {.what = "a sale with pop 3", .sell_mode = 1, .pop = 3, .tens = 2, .twenty_fives = 1, .sold = true},
        {.what = "attack 3 is worth 95 coins",
         .sell_mode = 1, .pop = 3, .attack = 3,
         .tens = 2, .twenty_fives = 3, .sold = true, .attack_after = 3},
        {.what = "no sale with pop 2", .sell_mode = 1, .pop = 2},
        {.what = "a sick blob in no mode", .sick = true, .refused = true},
        {.what = "a hungry blob while choosing the first",
         .breed_mode = 1, .hungry = true, .refused = true},
        {.what = "a healthy blob while choosing the first", .breed_mode = 1, .chosen = true, .breed_mode_after = 2},
        {.what = "a healthy blob while choosing the second",
         .breed_mode = 2, .chosen = true, .breed_mode_after = 3},
        {.what = "a hungry blob while choosing the second", .breed_mode = 2, .hungry = true, .breed_mode_after = 2},
        {.what = "a sick blob while breeding", .breed_mode = 3, .sick = true, .refused = true},
        {.what = "sold and chosen at once",
         .sell_mode = 1, .pop = 3, .breed_mode = 1,
         .tens = 2, .twenty_fives = 1, .sold = true, .chosen = true, .breed_mode_after = 2},
        {.what = "attack and defence pending",
         .up_attack = true, .up_defence = true,
         .attack_after = 2, .defence_after = 2, .upgrades = 2},
        {.what = "health pending in sell mode",
         .sell_mode = 1, .pop = 3, .up_health = true,
         .tens = 2, .twenty_fives = 1, .sold = true, .hp_after = 150, .upgrades = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        World& w = h.world();
        // The blob stands at x 2500, so the camera has to be there too for a tap on the screen to
        // reach it. The frame run below lets the view catch up before the tap is worked out from
        // it.
        w.first("camera_move")->x = 2500;
        if (!w.exists("btn_breed")) w.create("btn_breed", 288, 1800);
        auto* button = w.first_as<BreedButton>("btn_breed");
        ASSERT_NE(button, nullptr);
        // It starts true because a refusal clears it; if it started false, the check after the tap
        // could not tell a refusal from an ignored tap.
        button->mode_set = true;  // as while breeding is on
        auto* b = w.create_as<Blob>("blob_blue", 2500, 600, -100);
        b->hspeed = b->vspeed = 0;
        b->sick = c.sick;
        b->hungry = c.hungry;
        b->attack = c.attack;
        for (auto packs : {&GameState::attack_packs, &GameState::health_packs, &GameState::defence_packs})
            test::store_field(h, packs, 5);
        // The modes are written after this frame, so the tap is what first meets them. The pop set
        // below also replaces the real count, which lets a row try the sale limit without removing
        // the starter blobs.
        h.frames(1);
        GameState& s = h.state();
        s.sell_mode = c.sell_mode;
        s.pop = c.pop;
        s.breed_mode = c.breed_mode;
        s.upgrade_attack = c.up_attack;
        s.upgrade_health = c.up_health;
        s.upgrade_defence = c.up_defence;
        s.upgrade_mode = c.up_attack || c.up_health || c.up_defence;

        // on the blob's own position, through the world's touch handling
        test::tap_screen(h, b->x - w.view_x(), b->y - w.view_y());

        EXPECT_EQ(h.world().count("coin_move_10"), c.tens);
        EXPECT_EQ(h.world().count("coin_move_25"), c.twenty_fives);
        // A sale only marks the blob as fading. It is still in the world here, which is why its
        // fields can be read.
        EXPECT_EQ(b->fade, c.sold);
        EXPECT_EQ(w.count("info_cant_breed"), c.refused ? 1 : 0);
        EXPECT_EQ(button->mode_set, !c.refused);
        EXPECT_EQ(b->chosen_for_breeding, c.chosen);
        // Refusals leave 0, whether the tap found 1 or 3. A hungry blob as second choice is
        // neither refused nor chosen, so that row stays at 2.
        EXPECT_EQ(s.breed_mode, c.breed_mode_after);
        EXPECT_EQ(b->attack, c.attack_after);
        EXPECT_EQ(b->hp, c.hp_after);
        EXPECT_EQ(b->defence, c.defence_after);
        EXPECT_EQ(w.count("upgrade_complete"), c.upgrades);
        // s refers to the live state, so after loading it holds the numbers from the file: a spent
        // pack reads 4, an untouched one 5.
        h.game->progress().load();  // the packs were spent through the file
        EXPECT_EQ(s.attack_packs, c.up_attack ? 4 : 5);
        EXPECT_EQ(s.health_packs, c.up_health ? 4 : 5);
        EXPECT_EQ(s.defence_packs, c.up_defence ? 4 : 5);
        EXPECT_FALSE(s.upgrade_attack || s.upgrade_health || s.upgrade_defence);
        // With nothing pending, upgrade_mode was already false before the tap and the check would
        // say nothing.
        if (c.upgrades > 0) {
            EXPECT_FALSE(s.upgrade_mode);
        }
    }
}

// Unlike a blue blob, this one pays straight into coins without any flying coin, and it is sold
// while pop is 3 including itself.
TEST(BlobTap, TheOrangeBlobSellsForTenCoinsAtOnceWhateverThePopulation) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    Entity* orange = w.create("blob_orange", 700, 600, -100);
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(h.state().pop, 3);
    orange->hspeed = orange->vspeed = 0;
    h.state().sell_mode = 1;
    h.state().breed_mode = 1;
    test::tap_screen(h, 700, 600);
    EXPECT_EQ(h.state().coins, 10);
    h.game->progress().load();
    EXPECT_EQ(h.state().coins, 10);  // saved
    EXPECT_EQ(h.state().breed_mode, 2);  // and chosen: no hunger or sickness to stop it
    EXPECT_EQ(w.count("coin_move_10"), 0);
    // Removal waits for the fade, and pop drops from 3 to 2 with it, not at the tap.
    h.frames(8);
    EXPECT_EQ(w.count("blob_orange"), 0);
    EXPECT_EQ(h.state().pop, 2);
}

}  // namespace
}  // namespace bt
