// The camera and the scroll arrows. camera_move is the view's anchor: the view
// is centred on its x, which the arrows move and its own update keeps within
// 540 to 3460 (it is the first entity of the tank, so the clamp runs before
// every screen-fixed entity anchors itself). btn_arrow_left / btn_arrow_right
// are screen-fixed; while pressed they move the camera by 20 px a frame and the
// far background sand_bg2 by 19, and are drawn at 0.9.
#include <cmath>

#include "game/tank/widgets.h"
#include "game/tank/camera.h"

namespace bt {

namespace {

class CameraMove : public GameEntity {
public:
    void on_update() override {
        if (x >= kCameraMax + 1) x = kCameraMax;
        if (x <= kCameraMin - 1) x = kCameraMin;
    }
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
        world().for_each("camera_move", [&](Entity& e) { e.x += row_.camera_step; });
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

void register_camera_kinds(World& w) {
    w.register_kind<CameraMove>("camera_move");
    register_family<ScrollArrow>(w, kArrows);
}

}  // namespace bt
