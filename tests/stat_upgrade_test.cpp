// Stat upgrades: a pack tapped in the chest starts its upgrade (the chest
// shuts, the instruction box and every blob's stats show), the next blob
// tapped takes every waiting upgrade and uses one pack of each, and what was
// shown fades out.
#include <gtest/gtest.h>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/chest/stat_upgrade.h"
#include "game/tank/widgets.h"
#include "test_support.h"

namespace bt {
namespace {

class StatUpgradeTest : public ::testing::Test {
protected:
    StatUpgradeTest() : h(dir.str()) {
        h.enter_tank();
        // the two starter blobs, above the chest's panel
        double x = 250;
        h.world().for_each_as<Blob>("blob_blue", [&](Blob& b) {
            b.x = x;
            b.y = 300;
            b.hspeed = b.vspeed = 0;
            blobs.push_back(&b);
            x += 500;
        });
    }
    void tap(std::string_view kind) {
        Entity* e = h.world().first(kind);
        ASSERT_NE(e, nullptr) << kind;
        test::tap_entity(h, *e);
    }
    // Opens the chest and taps a pack in it.
    void use_pack(std::string_view pack) {
        tap("btn_chest");
        ASSERT_TRUE(h.world().first_as<ChestButton>("btn_chest")->inv_open);
        tap(pack);
    }
    int overlays() {
        return h.world().count("stat_attack_upgrade") + h.world().count("stat_defence_upgrade") +
               h.world().count("stat_health_upgrade");
    }
    // Where a text was drawn in the last frame, on screen; nothing if it was not.
    std::optional<std::pair<double, double>> drawn_at(std::string_view text, Colour colour) {
        for (const auto& t : h.plat->canvas.texts)
            if (t.text == text && t.colour == colour) return std::pair{t.x, t.y};
        return std::nullopt;
    }

    test::TempDir dir;
    test::GameHarness h;
    std::vector<Blob*> blobs;
};

TEST_F(StatUpgradeTest, OneAttackPackUpgradesTheBlobTappedNextAndEverythingShownFades) {
    ASSERT_EQ(blobs.size(), 2u);
    test::store_field(h, "attack_packs", 1);
    use_pack("inv_attack_pack");
    EXPECT_FALSE(h.world().first_as<ChestButton>("btn_chest")->inv_open);
    EXPECT_TRUE(h.state().upgrade_attack);
    EXPECT_TRUE(h.state().upgrade_mode);
    EXPECT_EQ(test::stored_value(dir, "attack_packs"), 1);  // used only on a blob
    Entity* box = h.world().first("upgrade_attack_info_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->depth, -400);
    EXPECT_EQ(overlays(), 6);

    h.frames(1);
    EXPECT_EQ(h.world().count("inv_slot"), 0);
    EXPECT_EQ(box->x - h.world().view_x(), 540);
    EXPECT_EQ(box->y, 288);
    // shown as a mode's banner at the foot of the rock band, clear of the
    // blobs near the surface and their displays
    EXPECT_EQ(drawn_at("ATTACK UPGRADE", Colour::white), std::pair(540.0, kBannerTop + kBannerHeading));
    EXPECT_EQ(drawn_at("Choose a blob to upgrade.", Colour::black), std::pair(540.0, kBannerTop + kBannerLine));
    // each blob's three, beside it, with its numbers
    for (Blob* b : blobs) {
        struct Want {
            const char* kind;
            double dx, dy;
        };
        for (Want want : {Want{"stat_attack_upgrade", 170, 35}, Want{"stat_defence_upgrade", 170, -35},
                          Want{"stat_health_upgrade", -25, -100}}) {
            SCOPED_TRACE(want.kind);
            int beside = 0;
            for (Entity* o : h.world().list(want.kind)) {
                if (dynamic_cast<Follower<Blob>*>(o)->creator.get() != b) continue;
                ++beside;
                EXPECT_EQ(o->x, b->x + want.dx);
                EXPECT_EQ(o->y, b->y + want.dy);
                EXPECT_EQ(o->depth, -99);
            }
            EXPECT_EQ(beside, 1);
        }
    }
    double vx = h.world().view_x();
    EXPECT_EQ(drawn_at("100", Colour::black), std::pair(blobs[0]->x - 25 + 75 - vx, blobs[0]->y - 100 - 22));

    Blob& chosen = *blobs[0];
    test::tap_entity(h, chosen);
    EXPECT_EQ(chosen.attack, 2);
    EXPECT_EQ(blobs[1]->attack, 1);
    EXPECT_EQ(test::stored_value(dir, "attack_packs"), 0);
    EXPECT_FALSE(h.state().upgrade_attack);
    EXPECT_FALSE(h.state().upgrade_mode);
    EXPECT_EQ(h.world().count("upgrade_attack_animation"), 3);
    for (Entity* a : h.world().list("upgrade_attack_animation")) EXPECT_EQ(a->depth, -222);
    EXPECT_TRUE(drawn_at("BLOB UPGRADED!", Colour::white));
    EXPECT_TRUE(drawn_at("2", Colour::white));  // the new value, on the fading overlay

    h.frames(9);
    EXPECT_EQ(overlays(), 0);
    EXPECT_FALSE(h.world().exists("upgrade_attack_info_box"));
    h.frames(80);
    EXPECT_TRUE(drawn_at("BLOB UPGRADED!", Colour::white));
    h.frames(10);
    EXPECT_FALSE(h.world().exists("upgrade_complete"));
    EXPECT_FALSE(h.world().exists("upgrade_attack_animation"));
}

TEST_F(StatUpgradeTest, AttackAndHealthWaitingTogetherGoToOneBlobWithOnePackEach) {
    test::store_field(h, "attack_packs", 2);
    test::store_field(h, "health_packs", 2);
    use_pack("inv_attack_pack");
    use_pack("inv_health_pack");  // the overlays already show: no second set
    EXPECT_EQ(overlays(), 6);
    EXPECT_EQ(h.world().count("upgrade_attack_info_box") + h.world().count("upgrade_health_info_box"), 2);
    h.frames(1);
    EXPECT_TRUE(drawn_at("HEALTH UPGRADE", Colour::white));
    EXPECT_TRUE(drawn_at("Tap a blob to upgrade or heal", Colour::black));

    const double head = blobs[1]->y - 180 - h.world().view_y();  // where it was tapped
    test::tap_entity(h, *blobs[1]);
    EXPECT_EQ(blobs[1]->attack, 2);
    EXPECT_EQ(blobs[1]->hp, 150);
    EXPECT_EQ(blobs[1]->defence, 1);
    EXPECT_EQ(test::stored_value(dir, "attack_packs"), 1);
    EXPECT_EQ(test::stored_value(dir, "health_packs"), 1);
    EXPECT_EQ(h.world().count("upgrade_complete"), 2);
    EXPECT_EQ(h.world().count("upgrade_attack_animation"), 3);
    EXPECT_EQ(h.world().count("upgrade_health_animation"), 3);
    EXPECT_FALSE(h.state().upgrade_attack || h.state().upgrade_health || h.state().upgrade_mode);
    // the blob shows what it gained, each with its picture, over its head
    h.frames(1);
    for (auto [text, picture] : {std::pair{"+1", "upgrade_attack_animation"}, {"+50", "upgrade_health_animation"}}) {
        SCOPED_TRACE(text);
        auto at = drawn_at(text, Colour::white);
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->first, blobs[1]->x - h.world().view_x(), 60);
        EXPECT_LT(at->second, head);  // above the blob's head
        bool pictured = false;
        for (Entity* n : h.world().list("reward_number"))
            pictured |= test::field(*n, "amount") == std::stod(text + 1) && test::text_field(*n, "icon") == picture;
        EXPECT_TRUE(pictured);
    }

    // the next tap upgrades nothing
    test::tap_entity(h, *blobs[0]);
    EXPECT_EQ(blobs[0]->attack, 1);
    EXPECT_EQ(blobs[0]->hp, 100);
}

TEST_F(StatUpgradeTest, ABlobThatGoesTakesItsOverlaysAndALateBlobStillTakesTheUpgrade) {
    test::store_field(h, "defence_packs", 1);
    use_pack("inv_defence_pack");
    ASSERT_EQ(overlays(), 6);
    blobs[0]->fade = true;  // sold
    h.frames(10);
    ASSERT_EQ(h.world().count("blob_blue"), 1);
    EXPECT_EQ(overlays(), 3);
    for (Entity* o : h.world().list("stat_defence_upgrade")) EXPECT_EQ(o->alpha, 1);

    Blob* late = h.world().create_as<Blob>("blob_blue", 500, 700, -100);
    late->hspeed = late->vspeed = 0;
    h.frames(1);
    EXPECT_EQ(overlays(), 3);
    test::tap_entity(h, *late);
    EXPECT_EQ(late->defence, 2);
    EXPECT_EQ(test::stored_value(dir, "defence_packs"), 0);
}

TEST_F(StatUpgradeTest, APackWithNoneLeftDoesNothingAndDuringAFightOnlyHealthShowsStats) {
    use_pack("inv_health_pack");
    EXPECT_TRUE(h.world().first_as<ChestButton>("btn_chest")->inv_open);
    EXPECT_FALSE(h.state().upgrade_health || h.state().upgrade_mode);
    EXPECT_FALSE(h.world().exists("upgrade_health_info_box"));
    EXPECT_EQ(overlays(), 0);
    tap("btn_chest");

    // in a fight the blobs wear the fight's stat displays instead
    test::store_field(h, "fight_mode", 1);
    create_follower(h.world(), "stat_attack", blobs[0]->x, blobs[0]->y, -101, *blobs[0]);
    for (const char* field : {"attack_packs", "defence_packs", "health_packs"}) test::store_field(h, field, 1);
    use_pack("inv_attack_pack");
    use_pack("inv_defence_pack");
    EXPECT_TRUE(h.world().exists("upgrade_attack_info_box") && h.world().exists("upgrade_defence_info_box"));
    EXPECT_EQ(overlays(), 0);
    use_pack("inv_health_pack");
    EXPECT_EQ(overlays(), 6);
}

// An upgrade left waiting with no pack to spend (set from outside: play cannot
// start one without a pack) gives the blob nothing and takes no pack below 0.
TEST_F(StatUpgradeTest, AWaitingUpgradeWithNoPackLeftGivesNothing) {
    h.state().upgrade_attack = true;
    h.state().upgrade_mode = true;
    test::tap_entity(h, *blobs[0]);
    EXPECT_EQ(blobs[0]->attack, 1);
    EXPECT_EQ(h.state().attack_packs, 0);
    EXPECT_EQ(test::stored_value(dir, "attack_packs"), 0);
    EXPECT_FALSE(h.world().exists("upgrade_complete"));
    EXPECT_FALSE(h.state().upgrade_attack || h.state().upgrade_mode);
}

TEST_F(StatUpgradeTest, StatsFarBeyondPlayStillPrint) {
    blobs[0]->hp = 1e300;
    blobs[0]->attack = 2.6;
    test::store_field(h, "health_packs", 1);
    use_pack("inv_health_pack");
    h.frames(1);
    EXPECT_TRUE(drawn_at("1Q", Colour::black));  // the largest count, shortened
    EXPECT_TRUE(drawn_at("3", Colour::white));
}

TEST(UpgradeBursts, EachBurstFliesAndFadesAwayOnItsOwn) {
    for (const StatUpgrade& up : kStatUpgrades) {
        SCOPED_TRACE(up.animation);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Entity* b = h.world().create(up.animation, 540, 600, -222);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->depth, -222);
        int life = 0;
        while (h.world().exists(up.animation) && life < 200) {
            h.frames(1);
            ++life;
        }
        EXPECT_GE(life, 20);
        EXPECT_LE(life, 60);
        if (up.animation == "upgrade_defence_animation") {
            EXPECT_EQ(life, 45);
        }
    }
    // the shield's drift and turn
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Entity* d = h.world().create("upgrade_defence_animation", 540, 600, -222);
    EXPECT_LE(std::fabs(d->hspeed), 3);
    EXPECT_LE(std::fabs(d->vspeed), 3);
    h.frames(10);
    EXPECT_NEAR(d->alpha, 0.8, 1e-9);
    EXPECT_NEAR(d->angle, 20, 1e-9);
}

}  // namespace
}  // namespace bt
