// The fight button: what a tap starts or refuses, the waves and their bosses,
// the cooldown with its badge, the banner, and a fight across a restart.
#include <gtest/gtest.h>

#include "fight_fixture.h"
#include "game/tank/widgets.h"

namespace bt {
namespace {

TEST(FightWaves, EachWaveBringsItsEnemiesAndTheBossOfTheSchedule) {
    struct Case {
        double wave;
        long long enemies;
        const char* boss;  // "" for none
    };
    const Case cases[] = {
        {1, 1, ""},         {4, 4, ""},          {5, 5, "blob_boss_1"},  {25, 25, "blob_boss_1"},
        {30, 30, "blob_boss_2"}, {50, 50, "blob_boss_2"}, {51, 51, ""}, {55, 55, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        test::FightTank t;
        t.start_wave(c.wave);
        EXPECT_EQ(t.count("blob_enemy_1"), c.enemies);
        for (const EnemyKind& k : kEnemyKinds) {
            if (k.kind == kBasicEnemy) continue;
            EXPECT_EQ(t.count(k.kind), k.kind == c.boss ? 1 : 0) << k.kind;
        }
        bool boss = std::string_view(c.boss) != "";
        EXPECT_EQ(t.s().enemy_count, static_cast<double>(c.enemies) + (boss ? 1 : 0));
        EXPECT_EQ(test::stored_value(t.dir, "fight_difficulty"), c.wave);
        EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 1);
        EXPECT_EQ(test::stored_value(t.dir, "fight_available"), 0);
        EXPECT_EQ(test::stored_value(t.dir, "fight_timer"), 100000);
        // every enemy came with its face, weapon and heart
        for (const EnemyKind& k : kEnemyKinds) {
            int n = t.count(k.kind);
            EXPECT_EQ(t.count(k.face), n);
            EXPECT_EQ(t.count(k.weapon), n);
            EXPECT_EQ(t.count(k.heart), n);
        }
        EXPECT_EQ(t.count("fight_mode_hide_stats"), 1);
    }
}

TEST(FightWaves, AWaveLargerThanTheBoundBringsTheBoundWhileTheNumberCountsOn) {
    test::FightTank t;
    t.start_wave(1000);
    EXPECT_EQ(t.count("blob_enemy_1"), kMaxWaveEnemies);
    EXPECT_EQ(t.s().enemy_count, static_cast<double>(kMaxWaveEnemies));
    EXPECT_EQ(test::stored_value(t.dir, "fight_difficulty"), 1000);

    // Wave numbers from a damaged file: far too large, or a fraction.
    EXPECT_EQ(wave_of(1e300).enemies, kMaxWaveEnemies);
    EXPECT_EQ(wave_of(1e300).boss, "");
    EXPECT_EQ(wave_of(5.5).enemies, 5);
    EXPECT_EQ(wave_of(5.5).boss, "");
    EXPECT_EQ(wave_of(-3).enemies, 0);
}

TEST(FightWaves, EnemiesComeInLeftOfTheViewAtTheirOwnHeights) {
    test::FightTank t;
    t.w().first("camera_move")->x = 2000;
    t.h.frames(1);
    double cx = t.w().view_x(), cy = t.w().view_y();
    t.blobs_up_to(3);
    for (Blob* b : t.blobs()) b->x = cx + 900;  // far from where they come in
    t.start_wave(5);
    // Created in the tap's frame, they have made one move since: 3 px towards the blobs.
    std::vector<double> heights;
    for (Enemy* e : t.enemies()) {
        EXPECT_NEAR(e->x, cx - 150, 3.01);
        EXPECT_GE(e->y, cy + 100 - 3.01);
        EXPECT_LE(e->y, cy + 800 + 3.01);
        heights.push_back(e->y);
    }
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(std::unique(heights.begin(), heights.end()), heights.end());
    Enemy* boss = t.enemies("blob_boss_1").at(0);
    EXPECT_NEAR(boss->x, cx - 250, 3.01);
}

TEST(FightButton, ATapThatStartsNoWaveSaysWhyAndEndsFightMode) {
    struct Case {
        const char* what;
        int blobs;
        double breed_mode;
        double fight_timer;  // -1: a wave is available
        const char* notice;  // nullptr: the wave starts
    };
    const Case cases[] = {
        {"three blobs and a wave available", 3, 0, -1, nullptr},
        {"two blobs", 2, 0, -1, "fight_mode_pop_problem"},
        {"breeding under way, three blobs", 3, 3, -1, "fight_mode_pop_problem"},
        {"breeding under way, four blobs", 4, 3, -1, "info_timer"},
        {"cooling down, four blobs", 4, 0, 20, "info_timer"},
        {"cooling down, three blobs", 3, 0, 20, "info_timer"},
        {"the first step of a cooldown, three blobs", 3, 0, 45, "fight_mode_pop_problem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FightTank t;
        t.blobs_up_to(c.blobs);
        if (c.fight_timer >= 0) {
            t.set("fight_available", 0);
            t.set("fight_timer", c.fight_timer);
        }
        t.s().breed_mode = c.breed_mode;
        t.h.frames(1);
        t.tap_fight();
        if (!c.notice) {
            EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 1);
            EXPECT_EQ(t.count("blob_enemy_1"), 1);
            EXPECT_FALSE(t.w().exists("fight_mode_pop_problem") || t.w().exists("info_timer"));
            continue;
        }
        EXPECT_EQ(t.count(c.notice), 1);
        EXPECT_EQ(t.count("fight_mode_pop_problem") + t.count("info_timer"), 1);
        bool too_few = std::string_view(c.notice) == "fight_mode_pop_problem";
        // at the notices' place (a red badge's tip may repeat the words above the button)
        auto noticed = [&](std::string_view text) {
            std::size_t n = 0;
            for (const DrawnText& d : test::drawn_texts(t.h, text)) n += d.y < 600;
            return n;
        };
        EXPECT_EQ(noticed("You need more than 2 blobs"), too_few ? 1u : 0u);
        EXPECT_EQ(noticed("to enable fight mode."), too_few ? 1u : 0u);
        EXPECT_EQ(noticed("You can't do this yet."), too_few ? 0u : 1u);
        Entity* notice = t.w().first(c.notice);
        EXPECT_EQ(notice->x - t.w().view_x(), 540);
        EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
        EXPECT_EQ(t.s().enemy_count, 0);
        EXPECT_EQ(t.count("blob_enemy_1"), 0);
        EXPECT_EQ(test::stored_value(t.dir, "fight_difficulty"), 0);
    }
}

TEST(FightButton, AWonWaveSetsTheBadgeTo45AtOnceAndItTurnsRed45StepsLater) {
    test::FightTank t;
    t.h.frames(1);
    EXPECT_EQ(t.badge_text(), "!");
    EXPECT_TRUE(t.badge_red());
    t.start_wave(1);
    EXPECT_EQ(t.badge_text(), "!");
    EXPECT_FALSE(t.badge_red());

    t.enemies().at(0)->hp = 0;
    t.h.frames(1);
    EXPECT_EQ(t.count("blob_enemy_1"), 0);
    EXPECT_EQ(t.count("coin_move_25"), 1);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
    EXPECT_EQ(t.s().enemy_count, 0);
    EXPECT_EQ(t.badge_text(), "45s");
    EXPECT_FALSE(t.badge_red());

    // Down by one a step, every number shown in turn, then "!" on red.
    std::vector<std::string> shown = {"45s"};
    int frames = 0;
    while (!t.badge_red() && frames < 50 * 60) {
        t.h.frames(1);
        ++frames;
        if (t.badge_text() != shown.back()) shown.push_back(t.badge_text());
    }
    ASSERT_EQ(shown.size(), 46u);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(45 - i) + "s");
    EXPECT_EQ(shown.back(), "!");
    EXPECT_GT(frames, 44 * 60);
    EXPECT_LE(frames, 45 * 60);
    EXPECT_EQ(test::stored_value(t.dir, "fight_available"), 1);
}

TEST(FightButton, ATapDuringAFightEndsItWithTheTimerNoticeAndTheEnemiesFadeUnpaid) {
    test::FightTank t;
    t.start_wave(3);
    t.h.frames(5);
    ASSERT_FALSE(test::drawn_texts(t.h, "FIGHT MODE ACTIVATED").empty());
    t.tap_fight();
    EXPECT_EQ(t.count("info_timer"), 1);
    EXPECT_EQ(t.count("fight_mode_pop_problem"), 0);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
    EXPECT_EQ(t.s().enemy_count, 0);
    EXPECT_TRUE(test::drawn_texts(t.h, "FIGHT MODE ACTIVATED").empty());
    // the update after the tap starts the cooldown at 45
    EXPECT_EQ(t.badge_text(), "45s");
    for (int i = 0; i < 9; ++i) {
        t.h.frames(1);
        EXPECT_EQ(t.count("coin_move_25"), 0);
    }
    for (const EnemyKind& k : kEnemyKinds)
        for (std::string_view kind : {k.kind, k.face, k.weapon, k.heart}) EXPECT_EQ(t.count(kind), 0) << kind;
    for (const char* kind : {"stat_attack", "stat_def", "stat_heart", "blue_sword", "fight_mode_hide_stats"})
        EXPECT_EQ(t.count(kind), 0) << kind;
    EXPECT_EQ(t.s().enemy_count, 0);

    // The next wave is numbered one higher than the one ended.
    t.set("fight_timer", 0);
    t.h.frames(1);
    t.tap_fight();
    EXPECT_EQ(test::stored_value(t.dir, "fight_difficulty"), 4);
    EXPECT_EQ(t.count("blob_enemy_1"), 4);
}

// Banners of modes that are on together (a fight, breeding started during it,
// an upgrade waiting for its blob) stack upwards from the foot of the rock
// band instead of covering each other.
TEST(FightButton, BannersOfModesOnTogetherStackInsteadOfCoveringEachOther) {
    test::FightTank t;
    t.start_wave(7);
    test::tap_kind(t.h, "btn_breed");
    t.h.state().upgrade_attack = true;
    t.w().create("upgrade_attack_info_box", 540, 288, -400);
    t.h.frames(2);
    std::vector<double> heights;
    for (std::string_view heading : {"FIGHT MODE ACTIVATED", "BREED MODE ACTIVATED", "ATTACK UPGRADE"}) {
        auto drawn = test::drawn_texts(t.h, heading);
        ASSERT_EQ(drawn.size(), 1u) << heading;
        heights.push_back(drawn[0].y);
    }
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights.back(), kBannerTop + kBannerHeading);  // the lowest at the foot
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], kBannerHeight);
}

// The banner: the mode banner at the foot of the rock band, "Wave 7" read as
// one line, far below the heights where a wave comes in.
TEST(FightButton, TheBannerShowsTheWaveNumberWhileTheFightTheButtonStartedRuns) {
    test::FightTank t;
    t.start_wave(7);
    t.w().first("camera_move")->x = 2500;  // screen-fixed: the same place on screen
    t.h.frames(2);
    auto heading = test::drawn_texts(t.h, "FIGHT MODE ACTIVATED");
    auto wave = test::drawn_texts(t.h, "Wave 7");
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(wave.size(), 1u);
    EXPECT_EQ(heading[0].colour, Colour::white);
    EXPECT_EQ(wave[0].colour, Colour::black);
    EXPECT_TRUE(test::drawn_texts(t.h, "Wave").empty());  // no longer apart from its number
    EXPECT_EQ(heading[0].x, 540);
    EXPECT_EQ(wave[0].x, 540);
    EXPECT_EQ(heading[0].y, kBannerTop + kBannerHeading);
    EXPECT_EQ(wave[0].y, kBannerTop + kBannerLine);
    EXPECT_GT(kBannerTop, 800 + 90 + 100);  // below every enemy that comes in, heart and all
    int pieces = 0;
    for (const auto& d : t.h.plat->canvas.sprites)
        if (d.sprite == "mode_banner" && d.stretched) ++pieces;
    EXPECT_EQ(pieces, 3);
    EXPECT_FALSE(test::drawn_texts(t.h, "Fight").empty());
}

TEST(FightButton, ARestartDuringAFightLeavesFightModeOnWithNoEnemiesUntilTheTap) {
    test::FightTank t;
    t.start_wave(3);
    t.h.frames(40);  // the roster is written every 30 frames
    t.h.boot();
    t.h.enter_tank();
    t.h.frames(1);
    EXPECT_TRUE(t.s().fight_mode);
    EXPECT_EQ(t.s().enemy_count, 0);
    EXPECT_EQ(t.count("blob_enemy_1"), 0);
    EXPECT_TRUE(test::drawn_texts(t.h, "FIGHT MODE ACTIVATED").empty());
    EXPECT_EQ(t.badge_text(), "!");
    t.h.frames(120);
    EXPECT_TRUE(t.s().fight_mode);

    t.tap_fight();
    EXPECT_EQ(t.count("info_timer"), 1);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
    EXPECT_EQ(t.badge_text(), "45s");
}

TEST(FightButton, ACountdownFromADamagedFileStillRunsOut) {
    struct Case {
        double fight_timer;
        bool available_at_once;
    };
    for (Case c : {Case{0.5, true}, Case{-7, true}, Case{1e300, false}, Case{46.5, false}}) {
        SCOPED_TRACE(c.fight_timer);
        test::FightTank t;
        t.set("fight_available", 0);
        t.set("fight_timer", c.fight_timer);
        t.h.frames(1);
        EXPECT_EQ(test::stored_value(t.dir, "fight_available"), c.available_at_once ? 1 : 0);
        // a huge or fractional count is capped to the plain cooldown
        if (!c.available_at_once) {
            EXPECT_EQ(test::stored_value(t.dir, "fight_timer"), 45);
        }
    }
}

}  // namespace
}  // namespace bt
