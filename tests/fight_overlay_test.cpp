// The combat stat overlay: the blobs' three displays and the enemies' hearts,
// their numbers, the hide/show toggle, and how they leave.
#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.h"

namespace bt {
namespace {

constexpr const char* kBlobDisplays[] = {"stat_attack", "stat_def", "stat_heart"};

Entity* display_of(test::FightTank& t, std::string_view kind, const Entity* owner) {
    return t.follower_of(kind, owner);
}
Entity* display_of(test::FightTank& t, std::string_view kind, EntityId owner) { return t.follower_of(kind, owner); }

// The fighters of a fight standing still, apart: the blobs low in the tank on
// the first screen, the enemies in a row off it to the right.
void place_quietly(test::FightTank& t) {
    double x = 250;
    for (Blob* b : t.blobs()) {
        b->spd = 0;
        b->x = x;
        b->y = 1100;
        x += 300;
    }
    x = 3000;
    for (const EnemyKind& k : kEnemyKinds)
        for (Enemy* e : t.enemies(k.kind)) {
            e->spd = 0;
            e->x = x;
            e->y = 400;
            x += 150;
        }
    t.h.frames(1);
}

void quiet_wave(test::FightTank& t, double number = 1) {
    t.start_wave(number);
    place_quietly(t);
}

std::string number_drawn(test::FightTank& t, const Entity& display, double dx, double dy) {
    auto* text = test::text_at(t.h, display.x + dx - t.w().view_x(), display.y + dy - t.w().view_y(), Font::small);
    return text ? text->text : "";
}

TEST(StatOverlay, EveryBlobAtTheStartGetsThreeDisplaysThatFadeInBesideIt) {
    test::FightTank t;
    t.blobs_up_to(3);
    t.start_wave(1);
    for (Blob* b : t.blobs()) {
        for (const char* kind : kBlobDisplays) {
            Entity* d = display_of(t, kind, b);
            ASSERT_NE(d, nullptr) << kind;
            EXPECT_NEAR(d->alpha, 0.21, 1e-9) << kind;  // 0.11, and its first update
            EXPECT_EQ(d->depth, -104);  // over the fighters (-99 to -103), under the icons
        }
        EXPECT_NE(display_of(t, "blue_sword", b), nullptr);
    }
    place_quietly(t);
    Blob* b = t.blobs().at(0);
    b->attack = 3;
    b->defence = 2;
    b->hp = 99.1;
    t.h.frames(1);
    struct Place {
        const char* kind;
        double dx, dy, scale;
        double number_dx;
        std::string number;
        Colour colour;
    };
    for (const Place& p : {Place{"stat_attack", 170, 35, 1, 35, "3", Colour::white},
                           Place{"stat_def", 170, -35, 1, 35, "2", Colour::white},
                           Place{"stat_heart", -25, -100, 0.5, 70, "100", Colour::black}}) {
        SCOPED_TRACE(p.kind);
        Entity* d = display_of(t, p.kind, b);
        EXPECT_EQ(d->x, b->x + p.dx);
        EXPECT_EQ(d->y, b->y + p.dy);
        EXPECT_EQ(d->xscale, p.scale);
        EXPECT_EQ(d->yscale, p.scale);
        EXPECT_EQ(number_drawn(t, *d, p.number_dx, -22), p.number);
        auto* text = test::text_at(t.h, d->x + p.number_dx - t.w().view_x(), d->y - 22 - t.w().view_y(), Font::small);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->colour, p.colour);
    }
    t.h.frames(6);
    for (const char* kind : kBlobDisplays) EXPECT_EQ(display_of(t, kind, b)->alpha, 1) << kind;

    // A fraction of hp left shows as 1, never as 0; a dying blob shows 0.
    b->hp = 0.3;
    t.h.frames(1);
    EXPECT_EQ(number_drawn(t, *display_of(t, "stat_heart", b), 70, -22), "1");
    b->hp = -171;
    t.h.frames(1);
    EXPECT_EQ(number_drawn(t, *display_of(t, "stat_heart", b), 70, -22), "0");
}

// Whole and rounded up, but a value a rounding away from a whole number is
// that number: hp 1000 after ten blows of 0.9 shows 991, not 992.
TEST(StatOverlay, FighterNumbersRoundUpWithinTheTolerance) {
    double after_ten_blows = 1000;
    for (int i = 0; i < 10; ++i) after_ten_blows -= 0.9;
    ASSERT_GT(after_ten_blows, 991);  // what the blows leave is a rounding above 991
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {after_ten_blows, "991"}, {1000 - 10 * 0.9, "991"}, {990.2, "991"}, {991, "991"},
        {0.3, "1"},              {1e-12, "0"},             {0, "0"},        {-171, "0"},
        {0.1 * 3 * 1e4, "3000"}, {99999.99, "100K"},
    };
    for (const Case& c : cases) EXPECT_EQ(fighter_number(c.value), c.shown) << c.value;

    // as a blob's heart shows it under an enemy
    test::FightTank t;
    quiet_wave(t);
    Blob* b = t.blobs().at(0);
    b->hp = after_ten_blows;
    t.h.frames(1);
    EXPECT_EQ(number_drawn(t, *display_of(t, "stat_heart", b), 70, -22), "991");
}

TEST(StatOverlay, EnemyHeartsShowTheirFightersHpAboveThem) {
    for (double wave : {5.0, 30.0}) {
        test::FightTank t;
        quiet_wave(t, wave);
        for (const EnemyKind& k : kEnemyKinds) {
            for (Enemy* e : t.enemies(k.kind)) {
                SCOPED_TRACE(k.kind);
                e->hp = 41.5;
                double away = e->x;
                e->x = 600;  // on screen, its heart wholly in the water
                t.h.frames(1);
                Entity* heart = display_of(t, k.heart, e);
                ASSERT_NE(heart, nullptr);
                EXPECT_EQ(heart->x, e->x + k.heart_at.dx);
                EXPECT_EQ(heart->y, e->y + k.heart_at.dy);
                EXPECT_EQ(heart->xscale, 0.5);
                EXPECT_EQ(number_drawn(t, *heart, k.heart_number_at.dx, k.heart_number_at.dy), "42");
                e->x = away;
            }
        }
    }
}

TEST(StatOverlay, TheToggleHidesAndShowsTheStats) {
    test::FightTank t;
    quiet_wave(t, 5);
    t.h.frames(10);  // all faded in
    Entity* toggle = t.w().first("fight_mode_hide_stats");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->x - t.w().view_x(), kToggleAt.dx);  // in the dock (the layout test checks its place)
    EXPECT_EQ(toggle->y - t.w().view_y(), kToggleAt.dy);
    EXPECT_EQ(toggle->yscale, 0.5);
    EXPECT_EQ(toggle->depth, -400);
    auto says = [&](const char* verb) {
        return !test::drawn_texts(t.h, verb).empty() && !test::drawn_texts(t.h, "combat stats").empty();
    };
    EXPECT_TRUE(says("Hide"));
    auto heart_pictures = [&] {
        int n = 0;
        for (const auto& d : t.h.plat->canvas.sprites) n += d.sprite == "stat_heart_boss";
        return n;
    };
    EXPECT_EQ(heart_pictures(), 1);
    Blob* b = t.blobs().at(0);
    Enemy* boss = t.enemies("blob_boss_1").at(0);
    Entity* boss_heart = display_of(t, "stat_heart_boss", boss);
    boss_heart->alpha = 0.6;  // as if still fading in

    test::tap_entity(t.h, *toggle);
    EXPECT_TRUE(says("Show"));
    for (const char* kind : kBlobDisplays) {
        EXPECT_EQ(display_of(t, kind, b)->alpha, 0.01) << kind;
    }
    EXPECT_EQ(boss_heart->alpha, 0.6);  // the enemies' hearts keep theirs
    EXPECT_EQ(number_drawn(t, *display_of(t, "stat_attack", b), 35, -22), "");
    EXPECT_EQ(number_drawn(t, *boss_heart, 70, -25), "");
    EXPECT_EQ(heart_pictures(), 0);  // a heart is its number's frame: not drawn empty
    // a heart that comes while the stats are hidden stays faint, without its number
    Enemy* late = t.add_enemy(kBasicEnemy, 3000, 300);
    late->spd = 0;
    t.h.frames(5);
    Entity* late_heart = display_of(t, "stat_heart_enemy", late);
    EXPECT_EQ(late_heart->alpha, 0.11);
    EXPECT_EQ(display_of(t, "stat_def", b)->alpha, 0.01);

    test::tap_entity(t.h, *toggle);  // straight back to full opacity
    for (const char* kind : kBlobDisplays) EXPECT_EQ(display_of(t, kind, b)->alpha, 1) << kind;
    EXPECT_EQ(number_drawn(t, *display_of(t, "stat_attack", b), 35, -22), "1");
    EXPECT_NEAR(late_heart->alpha, 0.21, 1e-9);  // and the hearts fade in again
    EXPECT_EQ(heart_pictures(), 1);
}

TEST(StatOverlay, HiddenDisplaysGoTheFrameAfterTheFightEndsAndTheToggleFadesOverNine) {
    test::FightTank t;
    quiet_wave(t);
    Entity* toggle = t.w().first("fight_mode_hide_stats");
    test::tap_entity(t.h, *toggle);
    t.tap_fight();
    for (const char* kind : kBlobDisplays) EXPECT_EQ(t.count(kind), 0) << kind;
    for (int i = 0; i < 7; ++i) t.h.frames(1);
    EXPECT_EQ(t.count("fight_mode_hide_stats"), 1);
    EXPECT_NEAR(toggle->alpha, 0.2, 1e-9);
    t.h.frames(1);
    EXPECT_EQ(t.count("fight_mode_hide_stats"), 0);
}

TEST(StatOverlay, ShownDisplaysFadeOutWithTheFightAndLeaveWithTheirBlob) {
    test::FightTank t;
    quiet_wave(t);
    t.h.frames(10);
    Blob* gone = t.blobs().at(0);
    EntityId gone_id = gone->id();
    gone->hp = 0;  // fades out of the tank, its displays with it
    t.h.frames(9);
    EXPECT_EQ(t.w().find(gone_id), nullptr);
    for (const char* kind : kBlobDisplays) EXPECT_EQ(display_of(t, kind, gone_id), nullptr) << kind;
    EXPECT_EQ(t.count("stat_attack"), 2);

    Blob* late = t.add_blob(2000, 900);  // joins the fight: no displays
    t.h.frames(1);
    EXPECT_EQ(display_of(t, "stat_attack", late), nullptr);

    t.tap_fight();
    EXPECT_NEAR(t.w().first("stat_def")->alpha, 0.9, 1e-9);
    t.h.frames(7);
    EXPECT_EQ(t.count("stat_def"), 2);
    t.h.frames(1);
    for (const char* kind : kBlobDisplays) EXPECT_EQ(t.count(kind), 0) << kind;
}

TEST(StatOverlay, AWaveStartingWhileDisplaysStillExistMakesNoSecondSet) {
    test::FightTank t;
    t.blobs_up_to(3);
    t.h.frames(1);
    Blob* b = t.blobs().at(0);
    create_follower(t.w(), "stat_attack", b->x, b->y, -101, *b);  // there when the tap comes
    t.tap_fight();
    EXPECT_EQ(t.count("blob_enemy_1"), 1);
    EXPECT_EQ(t.count("stat_attack"), 1);
    EXPECT_EQ(t.count("stat_def"), 0);
    EXPECT_EQ(t.count("blue_sword"), 0);
}

}  // namespace
}  // namespace bt
