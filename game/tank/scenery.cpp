// The tank's backdrop, far to near. Most of it stands still; a few pieces move:
// - cloud: screen-fixed; it goes away once it is past the tank's right edge;
// - bg_sun_shine: sun rays turning 0.15 degrees a frame, 80 px left of sand_bg2;
// - red_sandbg2: held within x 561 to 3333;
// - sand_bg: moves with the view (its x is the camera's);
// - bush_3: sways with its field `move` and timer 0 (111 frames each way);
// - sand_bg2: moved only by the scroll arrows; it keeps within the stretch the
//   arrows give it over the camera's range, so holding an arrow at the end of
//   the tank does not slide it off the screen.
#include "game/tank/widgets.h"
#include "game/tank/camera.h"

namespace bt {

namespace {

constexpr double kTankWidth = 4000;

// Depth of each piece of still scenery. A picture only is drawn without
// being the entity's sprite, so it has no area and lies under no tap.
struct StillRow {
    std::string_view kind;
    double depth;
    bool picture_only = false;
};

constexpr StillRow kStill[] = {
    {.kind = "swirl", .depth = -1},
    {.kind = "sand", .depth = -26},
    {.kind = "bush_1", .depth = -27},
    {.kind = "tank_end", .depth = -27},  // stones and weed at the foot of each end of the tank
    // the glass of each end, over the blobs that swim up to it
    {.kind = "tank_glass", .depth = -105, .picture_only = true},
};

class StillScenery : public GameEntity {
public:
    explicit StillScenery(const StillRow& row) : row_(row) {}
    void on_create() override {
        if (!row_.picture_only) set_sprite(row_.kind);
        depth = row_.depth;
    }
    void on_draw(DrawContext& dc) override {
        if (row_.picture_only)
            dc.sprite(row_.kind, 0, x, y);
        else
            GameEntity::on_draw(dc);
    }

private:
    const StillRow& row_;
};

class Cloud : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("cloud");
        depth = -1;
    }
    void on_update() override {
        if (x >= kTankWidth + 233) {
            remove();
            return;
        }
        ScreenFixed::on_update();
    }
};

class SunShine : public GameEntity {
public:
    void on_create() override {
        set_sprite("bg_sun_shine");
        depth = -1;
    }
    void on_update() override {
        angle += 0.15;
        if (Entity* far = world().first("sand_bg2")) {
            x = far->x - 80;
            y = far->y;
        }
    }
};

class RedSandBg2 : public GameEntity {
public:
    void on_create() override {
        set_sprite("red_sandbg2");
        depth = -24;
    }
    void on_update() override {
        if (x >= 3334) x = 3333;
        if (x <= 560) x = 561;
    }
};

class SandBg : public GameEntity {
public:
    void on_create() override {
        set_sprite("sand_bg");
        depth = -25;
    }
    void on_update() override {
        if (Entity* cam = world().first("camera_move")) x = cam->x;
    }
};

class Bush3 : public GameEntity {
public:
    int move = 1;

    enum class Timer { sway };

    void on_create() override {
        set_sprite("bush_3");
        depth = -27;
        set_timer(Timer::sway, kSwayFrames);
    }
    void on_timer(TimerSlot slot) override {
        if (slot != Timer::sway) return;
        move = move == 1 ? 0 : 1;
        set_timer(Timer::sway, kSwayFrames);
    }
    void on_update() override { angle += move == 1 ? -0.05 : 0.05; }
    void describe(FieldSink& out) const override { out.number("move", move); }

private:
    static constexpr int kSwayFrames = 111;
};

// The arrows move it 19 px for every 20 px of the camera; the camera's clamp
// takes back its own step at the ends, so the far layer is held to the same
// stretch here.
class SandBg2 : public GameEntity {
public:
    void on_create() override {
        set_sprite("sand_bg2");
        depth = -2;  // behind the sun and the clouds
        if (Entity* cam = world().first("camera_move")) {
            constexpr double kShare = 19.0 / 20.0;
            low_ = x - (cam->x - kCameraMin) * kShare;
            high_ = x + (kCameraMax - cam->x) * kShare;
            limited_ = true;
        }
    }
    void on_update() override {
        if (!limited_) return;
        if (x > high_) x = high_;
        if (x < low_) x = low_;
    }

private:
    double low_ = 0, high_ = 0;
    bool limited_ = false;
};

}  // namespace

void register_scenery_kinds(World& w) {
    register_family<StillScenery>(w, kStill);
    w.register_kind<Cloud>("cloud");
    w.register_kind<SunShine>("bg_sun_shine");
    w.register_kind<RedSandBg2>("red_sandbg2");
    w.register_kind<SandBg>("sand_bg");
    w.register_kind<Bush3>("bush_3");
    w.register_kind<SandBg2>("sand_bg2");
}

}  // namespace bt
