// btn_close, and the frame every window draws.
#include "game/tank/window.h"

namespace bt {

namespace {

// Each update, tap and draw asks owner() afresh, so nothing has to tell the button that its window
// has gone.
class CloseButton : public PartOf<ScreenFixed> {
public:
    enum class Timer { press };

    void on_create() override {
        PartOf::on_create();
        set_sprite("btn_close");
    }
    void on_update() override {
        PartOf::on_update();
        if (!owner()) remove();
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
    }
    void on_tap() override {
        press_feedback(*this, Timer::press);
        play_sound(sound::tap);
        // close_ is null until create_close_button sets it, and the window may have gone since the
        // last update.
        if (close_ && owner()) close_(world());
    }
    void on_draw(DrawContext& dc) override {
        // Keeps the button from showing between its window's removal and its own next update.
        if (owner()) PartOf::on_draw(dc);
    }

    Ref<> window_;
    void (*close_)(World&) = nullptr;

protected:
    const Entity* owner() const override { return window_.get(); }
};

}  // namespace

// A 900 by 600 frame about (540, 960) with no offset gives left 90, top 660, right 990, bottom
// 1260.
Rect frame_area(const WindowFrame& f, double x, double y) {
    double cx = x + f.dx, cy = y + f.dy;
    return {cx - f.width / 2, cy - f.height / 2, cx + f.width / 2, cy + f.height / 2};
}

void draw_frame(DrawContext& dc, const WindowFrame& f, double x, double y, double alpha) {
    Rect r = frame_area(f, x, y);
    dc.window(r.left, r.top, f.width, f.height, f.title, f.modal, alpha);
}

void create_close_button(Entity& window, const WindowFrame& f, void (*close)(World&)) {
    Rect r = frame_area(f, window.x, window.y);
    // The smaller depth puts the button in front of its window.
    auto* b = window.world().create_as<CloseButton>("btn_close", r.right + kWindowCloseDx, r.top + kWindowCloseDy,
                                                    window.depth - 1);
    if (!b) return;
    // Set only once create_as has returned, so on_create must not rely on owner().
    b->window_ = Ref<>(window);
    b->close_ = close;
}

void register_window_kinds(World& w) { w.register_kind<CloseButton>("btn_close"); }

}  // namespace bt
