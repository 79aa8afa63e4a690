// The camera, the scroll arrows, view anchoring and the moving scenery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_support.h"

namespace bt {
namespace {

class Camera : public test::TankTest {};
class Scenery : public test::TankTest {};

// Where an arrow is on screen.
struct ScreenPoint {
    double x, y;
};
ScreenPoint arrow(test::GameHarness& h, std::string_view kind) {
    Entity* e = h.world().first(kind);
    return {e->x - h.world().view_x(), e->y - h.world().view_y()};
}

double camera_x(test::GameHarness& h) { return h.world().first("camera_move")->x; }

TEST_F(Camera, AHeldArrowScrollsTwentyAFrameAndStopsAtEitherEnd) {
    ASSERT_EQ(camera_x(h), 540);
    Entity* far = h.world().first("sand_bg2");
    Entity* right = h.world().first("btn_arrow_right");
    const double far_start = far->x;

    // Left from the start, which is the left end: 540 - 20 is clamped back in the
    // same frame, and every frame of pressing is taken back. The view's left edge
    // is the tank's, x 0: nothing beyond the tank shows.
    ScreenPoint left_arrow = arrow(h, "btn_arrow_left"), right_arrow = arrow(h, "btn_arrow_right");
    h.game->pointer_down(left_arrow.x, left_arrow.y);
    for (int i = 0; i < 5; ++i) {
        h.frames(1);
        EXPECT_EQ(camera_x(h), 540);
        EXPECT_EQ(h.world().view_x(), 0);
    }
    h.game->pointer_up();
    h.frames(1);

    // Right to the far end: 20 px a frame, the arrow drawn small while held, and
    // never a frame with the anchor beyond 3460.
    h.game->pointer_down(right_arrow.x, right_arrow.y);
    double last = camera_x(h);
    int frames = 0;
    while (camera_x(h) < 3460 && frames < 400) {
        h.frames(1);
        ++frames;
        EXPECT_LE(camera_x(h), 3460);
        if (camera_x(h) < 3460) {
            EXPECT_EQ(camera_x(h) - last, 20);
        }
        EXPECT_EQ(right->xscale, 0.9);
        EXPECT_EQ(right->yscale, 0.9);
        last = camera_x(h);
    }
    EXPECT_EQ(frames, 146);  // 540 + 145 * 20 = 3440, then 3460
    EXPECT_EQ(camera_x(h), 3460);
    EXPECT_DOUBLE_EQ(far->x, far_start + (3460 - 540) * 19.0 / 20.0);  // 19 px for each 20 of the view
    h.frames(10);  // held on at the end: neither the view nor the far layer runs on
    EXPECT_EQ(camera_x(h), 3460);
    EXPECT_EQ(h.world().view_x(), 2920);  // its right edge is the tank's, x 4000
    EXPECT_DOUBLE_EQ(far->x, far_start + (3460 - 540) * 19.0 / 20.0);
    h.game->pointer_up();
    h.frames(1);
    EXPECT_EQ(right->xscale, 1);
    EXPECT_EQ(right->yscale, 1);
    EXPECT_EQ(right->angle, 180);
    EXPECT_EQ(h.world().first("btn_arrow_left")->angle, 0);
}

// Screen position of an entity, and where its sprite was last drawn on screen.
struct OnScreen {
    double x, y;
};
OnScreen on_screen(World& w, const Entity& e) { return {e.x - w.view_x(), e.y - w.view_y()}; }

TEST_F(Camera, ScreenFixedThingsAndNoticesStayPutWhileTheTankScrolls) {
    World& w = h.world();
    // A pinned notice made at a blob far to the right, and an anchored one made at
    // view offset (540, 283).
    Entity* pinned = w.create("info_timer", 3300, 900, -200);
    Entity* anchored = w.create("sell_mode_pop_problem", w.view_x() + 540, w.view_y() + 283, -300);
    ASSERT_NE(pinned, nullptr);
    ASSERT_NE(anchored, nullptr);
    EXPECT_EQ(pinned->depth, -400);
    EXPECT_EQ(anchored->depth, -400);

    struct Fixed {
        const char* kind;
        OnScreen at;  // where the layout put it on screen
    };
    std::vector<Fixed> fixed;
    for (const char* kind : {"btn_arrow_left", "btn_arrow_right", "info_population", "info_message", "cloud"}) {
        Entity* e = w.first(kind);
        ASSERT_NE(e, nullptr) << kind;
        fixed.push_back({kind, on_screen(w, *e)});
    }
    ScreenPoint right_arrow = arrow(h, "btn_arrow_right");
    h.game->pointer_down(right_arrow.x, right_arrow.y);
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        ASSERT_GT(w.view_x(), 0);
        for (const auto& f : fixed) {
            SCOPED_TRACE(f.kind);
            Entity* e = w.first(f.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_DOUBLE_EQ(on_screen(w, *e).x, f.at.x);
            EXPECT_DOUBLE_EQ(on_screen(w, *e).y, f.at.y);
        }
        EXPECT_DOUBLE_EQ(on_screen(w, *pinned).x, 540);
        EXPECT_DOUBLE_EQ(on_screen(w, *pinned).y, 288);
        EXPECT_DOUBLE_EQ(on_screen(w, *anchored).x, 540);
        EXPECT_DOUBLE_EQ(on_screen(w, *anchored).y, 283);
    }
    // What was drawn agrees: both boxes centred across the screen, the older
    // (pinned, its line 30 px above 288) at its place, the newer (anchored, its
    // two lines about 283 - 25), which would cover it, drawn just below it.
    std::vector<const DrawnSprite*> boxes;
    for (const auto& s : h.plat->canvas.sprites)
        if (s.sprite.starts_with("text_box") && s.draw.frame == 1) boxes.push_back(&s);
    ASSERT_EQ(boxes.size(), 2u);
    for (const DrawnSprite* b : boxes) EXPECT_DOUBLE_EQ(b->draw.x + b->w / 2, 540);
    EXPECT_EQ(boxes[0]->sprite, "text_box_1");
    EXPECT_DOUBLE_EQ(boxes[0]->draw.y + boxes[0]->h / 2, 258);
    EXPECT_EQ(boxes[1]->sprite, "text_box_2");
    EXPECT_DOUBLE_EQ(boxes[1]->draw.y, boxes[0]->draw.y + boxes[0]->h + 8);
}

TEST_F(Scenery, MovingPiecesFollowTheirRules) {
    World& w = h.world();
    Entity* sun = w.first("bg_sun_shine");
    Entity* far = w.first("sand_bg2");
    Entity* near = w.first("sand_bg");
    Entity* red = w.first("red_sandbg2");
    Entity* cam = w.first("camera_move");
    ASSERT_TRUE(sun && far && near && red && cam);

    // The sun rays turn and sit 80 px left of the far layer; the near dune keeps
    // to the camera.
    const double angle = sun->angle;
    cam->x = 1700;
    far->x = 2500;
    h.frames(1);
    EXPECT_NEAR(sun->angle - angle, 0.15, 1e-9);
    EXPECT_EQ(sun->x, 2420);
    EXPECT_EQ(sun->y, far->y);
    EXPECT_EQ(near->x, 1700);

    // The red dunes are held within 561 to 3333.
    struct Case {
        double x, after;
    };
    for (const Case c : {Case{3334, 3333}, Case{9000, 3333}, Case{560, 561}, Case{-50, 561}, Case{2000, 2000}}) {
        red->x = c.x;
        h.frames(1);
        EXPECT_EQ(red->x, c.after) << c.x;
    }

    // The cloud goes once it is past the tank's right edge.
    Entity* cloud = w.first("cloud");
    cloud->x = 4232;
    h.frames(1);
    EXPECT_TRUE(w.exists("cloud"));
    cloud->x = 4233;
    h.frames(1);
    EXPECT_FALSE(w.exists("cloud"));
}

TEST_F(Scenery, TheTallBushSwaysClockwiseAndBackEvery111Frames) {
    auto* bush = h.world().create("bush_3", 500, 1240, -27);
    ASSERT_NE(bush, nullptr);
    double low = 0, high = 0;
    for (int i = 1; i <= 444; ++i) {
        h.frames(1);
        low = std::min(low, bush->angle);
        high = std::max(high, bush->angle);
        if (i % 222 == 0) {
            EXPECT_NEAR(bush->angle, 0, 1e-9) << i;  // a whole sway
        }
    }
    // 110 steps of 0.05 clockwise before timer 0 turns it in its 111th frame
    EXPECT_NEAR(low, -5.5, 1e-9);
    EXPECT_NEAR(high, 0.05, 1e-9);
}

}  // namespace
}  // namespace bt
