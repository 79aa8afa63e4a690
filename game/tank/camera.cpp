// The camera and the scroll arrows. camera_move is the view's anchor: the view
// is centred on its x, which the arrows move and its own update keeps within
// 540 to 3460 (it is the first entity of the tank, so the clamp runs before
// every screen-fixed entity anchors itself). btn_arrow_left / btn_arrow_right
// are screen-fixed; while pressed they move the camera by 20 px a frame and the
// far background sand_bg2 by 19, and are drawn at 0.9. The view can also glide
// to a place by itself (glide_view_to: the fight button sends it to where a
// wave comes in), moving the far background as the arrows do, until it gets
// there or an arrow is held.
#include <algorithm>
#include <cmath>

#include "game/tank/widgets.h"
#include "game/tank/camera.h"

namespace bt {

namespace {

// A glide covers this share of the way left in each frame, at most so many px
// (about a second for the width of a screen) and at least a few.
constexpr double kGlideShare = 0.12;
constexpr double kGlideFastest = 36;
constexpr double kGlideSlowest = 4;
// The far background drifts 19 px for the view's 20, as under the arrows.
constexpr double kFarDrift = 19.0 / 20.0;

class CameraMove : public GameEntity {
public:
    void on_update() override {
        if (gliding_) glide();
        if (x >= kCameraMax + 1) x = kCameraMax;
        if (x <= kCameraMin - 1) x = kCameraMin;
    }
    void glide_to(double target) {
        glide_target_ = std::clamp(target, kCameraMin, kCameraMax);
        gliding_ = std::isfinite(glide_target_) && glide_target_ != x;
    }
    void stop_gliding() { gliding_ = false; }

private:
    void glide() {
        double way = glide_target_ - x;
        double step = std::clamp(std::fabs(way) * kGlideShare, kGlideSlowest, kGlideFastest);
        if (std::fabs(way) <= step) {
            step = std::fabs(way);
            gliding_ = false;
        }
        step = std::copysign(step, way);
        x += step;
        world().for_each("sand_bg2", [&](Entity& e) { e.x += step * kFarDrift; });
    }

    bool gliding_ = false;
    double glide_target_ = 0;
};

struct ArrowRow {
    std::string_view kind;
    double camera_step;      // px per frame of pressing
    double background_step;  // sand_bg2, px per frame of pressing
    double angle;            // the picture points left; the right arrow is turned
};

constexpr ArrowRow kArrows[] = {
    {.kind = "btn_arrow_left", .camera_step = -20, .background_step = -19, .angle = 0},
    {.kind = "btn_arrow_right", .camera_step = 20, .background_step = 19, .angle = 180},
};

class ScrollArrow : public ScreenFixed {
public:
    explicit ScrollArrow(const ArrowRow& row) : row_(row) {}
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_arrow");
        depth = -500;
        angle = row_.angle;
    }
    void on_press() override {
        world().for_each_as<CameraMove>("camera_move", [&](CameraMove& c) {
            c.stop_gliding();
            c.x += row_.camera_step;
        });
        world().for_each("sand_bg2", [&](Entity& e) { e.x += row_.background_step; });
        xscale = 0.9;
        yscale = 0.9;
    }
    void on_release() override {
        xscale = 1;
        yscale = 1;
    }
    // The picture is a button lit from above pointing left; turned by 180
    // degrees it would be lit from below, so the right arrow is drawn mirrored.
    void on_draw(DrawContext& dc) override {
        bool turned = std::fabs(angle - 180) < 1e-9;
        dc.sprite(sprite_name(), frame, x, y, turned ? -xscale : xscale, yscale, turned ? 0 : angle, alpha, tint);
    }

private:
    const ArrowRow& row_;
};

}  // namespace

void glide_view_to(World& w, double camera_x) {
    w.for_each_as<CameraMove>("camera_move", [&](CameraMove& c) { c.glide_to(camera_x); });
}

void register_camera_kinds(World& w) {
    w.register_kind<CameraMove>("camera_move");
    register_family<ScrollArrow>(w, kArrows);
}

}  // namespace bt
