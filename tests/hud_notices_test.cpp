// The HUD numbers, the notice boxes and the advice board.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "test_support.h"

namespace bt {
namespace {

class Notices : public test::TankTest {};

class Hud : public test::TankTest {};

std::vector<DrawnText> texts(test::GameHarness& h, const std::string& text) { return test::drawn_texts(h, text); }

bool drawn_at(test::GameHarness& h, const std::string& text, double x, double y) {
    for (const auto& t : texts(h, text))
        if (std::fabs(t.x - x) < 1e-9 && std::fabs(t.y - y) < 1e-9 && t.font == Font::medium &&
            t.colour == Colour::white && t.align == Align::centre)
            return true;
    return false;
}

TEST_F(Hud, ShowsCoinsAndPopFromTheProgressFileAsItDraws) {
    EXPECT_TRUE(drawn_at(h, "0", 690, 57));
    EXPECT_TRUE(drawn_at(h, "2", 280, 57));

    // Banked (load, change, save) in the middle of a frame's work: the drawn
    // number starts counting up that frame and reaches it in 24 frames.
    test::store_field(h, &GameState::coins, 1234);
    h.state().pop = 7;  // pop lives only in memory
    h.frames(1);
    EXPECT_TRUE(drawn_at(h, "100", 690, 57));  // quickly at first
    EXPECT_TRUE(drawn_at(h, "7", 280, 57));
    double last = 100;
    for (int f = 1; f < 24; ++f) {
        h.frames(1);
        bool shown = false;
        for (const auto& t : h.plat->canvas.texts) {
            if (t.x != 690 || t.y != 57) continue;
            double v = std::stod(t.text);
            EXPECT_GE(v, last);
            EXPECT_LE(v, 1234);
            last = v;
            shown = true;
        }
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(drawn_at(h, "1234", 690, 57));
    EXPECT_EQ(h.state().coins, 1234);  // the game state was exact all along

    // A change that was not saved is undone by the load before drawing.
    h.state().coins = 99;
    h.frames(1);
    EXPECT_TRUE(drawn_at(h, "1234", 690, 57));
    EXPECT_TRUE(texts(h, "99").empty());

    // Spending shows at once.
    test::store_field(h, &GameState::coins, 1000);
    h.frames(1);
    EXPECT_TRUE(drawn_at(h, "1000", 690, 57));

    // The numbers keep their screen place while the tank scrolls.
    h.world().first("camera_move")->x = 2000;
    h.frames(1);
    EXPECT_TRUE(drawn_at(h, "1000", 690, 57));
}

TEST_F(Hud, PopShowsZeroInAnEmptyTank) {
    for (Entity* b : h.world().list("blob_blue")) b->remove();
    h.state().pop = 0;
    h.frames(1);
    EXPECT_TRUE(drawn_at(h, "0", 280, 57));
}

// A sick blob swimming near the surface carries its icon up into the HUD's
// band: the icon passes under the counters and their numbers, never over them.
TEST_F(Hud, TheCountersLieOverTheIconsOfBlobsNearTheSurface) {
    for (double x : {280.0, 690.0}) test::still_blob(h, x, 200, false, true);
    h.frames(2);
    auto first_drawn = [&](std::string_view sprite) {
        const auto& sprites = h.plat->canvas.sprites;
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i].sprite == sprite) return static_cast<long>(i);
        return -1L;
    };
    long icon = first_drawn("blob_sickness_icon");
    ASSERT_GE(icon, 0);
    EXPECT_LT(h.world().first("blob_sickness_icon")->y, 112);  // inside the counters' band
    for (const char* panel : {"info_coins", "info_population"}) EXPECT_GT(first_drawn(panel), icon) << panel;
}

TEST(NoticesCases, EachShowsItsTextForItsLifetimeThenFadesOutInNineFrames) {
    struct Line {
        const char* text;
        double dx, dy;  // from the notice's screen place
    };
    struct Case {
        const char* kind;
        int lifetime;
        bool pinned;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"info_timer", 80, true, {{"You can't do this yet.", 0, -30}}},
        {"food_info_box", 140, true, {{"Every blob is now fed.", 0, -30}}},
        {"info_box_healed", 80, true, {{"All sick blobs have healed", 0, -30}}},
        {"breed_mode_new_blob", 130, true, {{"A new blob was born!", 0, -30}}},
        {"info_cant_breed", 80, true, {{"This blob is sick or hungry", 0, -30}}},
        {"upgrade_complete", 90, true, {{"BLOB UPGRADED!", 0, -25}}},
        {"sell_mode_pop_problem", 90, false,
         {{"You need more than 3 blobs", 0, -60}, {"to enable sell mode.", 0, 10}}},
        {"fight_mode_pop_problem", 90, false,
         {{"You need more than 2 blobs", 0, -60}, {"to enable fight mode.", 0, 10}}},
    };
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    w.first("camera_move")->x = 1500;  // notices are placed by view offset, not in the room
    h.frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const double sx = 300, sy = 700;  // created here on screen
        Entity* n = w.create(c.kind, w.view_x() + sx, w.view_y() + sy, -123);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->depth, -400);
        EXPECT_EQ(n->sprite_name(), "info_box");
        EXPECT_EQ(n->timer(TimerSlot::at(0)), c.lifetime);  // its lifetime
        const double px = c.pinned ? 540 : sx, py = c.pinned ? 288 : sy;
        h.frames(c.lifetime - 1);
        EXPECT_EQ(n->alpha, 1);
        EXPECT_EQ(n->x - w.view_x(), px);
        EXPECT_EQ(n->y - w.view_y(), py);
        for (const auto& l : c.lines) EXPECT_TRUE(drawn_at(h, l.text, px + l.dx, py + l.dy)) << l.text;
        h.frames(8);  // timer 0 ran out: 0.9, 0.8, ... 0.2
        ASSERT_TRUE(w.exists(c.kind));
        EXPECT_NEAR(n->alpha, 0.2, 1e-9);
        h.frames(1);
        EXPECT_FALSE(w.exists(c.kind));
    }
}

TEST_F(Notices, TheCantBreedNoticeEndsBreedingAndTwoNoticesStack) {
    h.state().breed_mode = 2;
    h.world().create("info_cant_breed", 100, 100, -200);
    EXPECT_EQ(h.state().breed_mode, 0);
    h.world().create("info_timer", 10, 10, -200);
    h.frames(20);
    h.world().create("info_timer", 3000, 10, -200);
    h.frames(1);
    EXPECT_EQ(h.world().count("info_timer"), 2);
    // The same place: the later one hides the earlier ones whole, texts and all.
    EXPECT_EQ(texts(h, "You can't do this yet.").size(), 1u);
    EXPECT_TRUE(texts(h, "This blob is sick or hungry").empty());
    int boxes = 0;
    for (const auto& s : h.plat->canvas.sprites) boxes += s.sprite == "text_box_1" && s.draw.frame == 1;
    EXPECT_EQ(boxes, 1);
    for (Entity* n : h.world().list("info_timer")) n->remove();
    h.frames(1);
    EXPECT_EQ(texts(h, "This blob is sick or hungry").size(), 1u);  // shows again once alone
}

// A notice's box is solid and wide enough for its text, however long.
TEST_F(Notices, TheBoxIsSizedToItsText) {
    auto box_width = [&] {
        double left = 1e9, right = -1e9;
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == "text_box_1" || s.sprite == "text_box_2")
                left = std::min(left, s.draw.x), right = std::max(right, s.draw.x + s.w);
        return right - left;
    };
    h.world().create("upgrade_complete", 0, 0, -200);  // "BLOB UPGRADED!"
    h.frames(1);
    double short_box = box_width();
    h.world().first("upgrade_complete")->remove();
    h.world().create("info_cant_breed", 0, 0, -200);  // "This blob is sick or hungry"
    h.frames(1);
    double long_box = box_width();
    // measured with the game's font: 373 and 544 px
    EXPECT_GE(short_box, 373 + 40);
    EXPECT_GE(long_box, 544 + 40);
    EXPECT_LT(short_box, long_box - 100);
    for (const auto& s : h.plat->canvas.sprites) {
        if (s.sprite.starts_with("text_box")) {
            EXPECT_EQ(s.draw.alpha, 1);
        }
    }
}

TEST(Advice, ShowsOneOfTheFiveTipsAboveItsMiddle) {
    const std::set<std::string> tips = {
        "Clean up Blob poop, it causes sickness", "Mine rocks for coins and resources",
        "Attack upgrades are the most powerful",  "Hungry blobs can't breed!",
        "Pickaxe upgrades speed up mining",
    };
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        test::TempDir dir;
        test::GameHarness h(dir.str(), seed);
        h.frames(1);  // the loading screen
        Entity* board = h.world().first("init_advice");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->depth, -400);
        EXPECT_EQ(board->xscale, 1.4);
        std::string shown;
        for (const auto& t : h.plat->canvas.texts)
            if (tips.count(t.text) && t.x == board->x && t.y == board->y - 25) shown = t.text;
        ASSERT_FALSE(shown.empty()) << seed;
        seen.insert(shown);
    }
    EXPECT_EQ(seen, tips);
}

TEST(Advice, ReseedsTheGeneratorFromTheSeedSource) {
    // Two runs alike but for draws made before the board is created: after it,
    // both generators give the same numbers.
    test::TempDir a_dir, b_dir;
    test::GameHarness a(a_dir.str(), 5), b(b_dir.str(), 5);
    a.frames(1);
    b.frames(1);
    for (int i = 0; i < 17; ++i) a.world().random().real(0, 1);
    a.world().create("init_advice", 540, 900, -400);
    b.world().create("init_advice", 540, 900, -400);
    EXPECT_EQ(a.world().random().real(0, 1), b.world().random().real(0, 1));
}

}  // namespace
}  // namespace bt
