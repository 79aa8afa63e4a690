// btn_shop and the page arrows arrow_left / arrow_right. The shop keeps no page
// number: a page is shown while its marker offer exists, and a page change
// removes one page's offers and creates the next. The shop does not open while
// the chest is open. The arrows live while the shop is open; each tests the
// pages against its direction of travel, so the page it has just made is never
// met again in the same tap and a tap moves exactly one page. An arrow is dimmed
// at its end of the shop, and the left one flashes red (timer 0) when tapped on
// page 1. The window, shop_window, frames the page with its title, a dot for
// each page (the shown one lit) between the arrows, and a close button.
#include "game/holds.h"
#include "game/shop/shop.h"

namespace bt {

namespace {

constexpr double kDimmed = 0.33;
constexpr int kRefusedFlash = 10;
constexpr Tint kRefusedTint = 0xFF0000;
constexpr double kArrowXScale = 0.54, kArrowYScale = 0.85;

const ShopPage& page_row(int page) { return kShopPages[static_cast<std::size_t>(page - 1)]; }

void create_arrows(World& w) {
    for (const ArrowRow& a : kShopArrows) w.create(a.kind, w.view_x() + a.x, w.view_y() + a.y, kShopDepth);
}

void drop_window(const World& w) {
    for (const ArrowRow& a : kShopArrows) w.for_each(a.kind, [](Entity& e) { e.remove(); });
    w.for_each(kShopWindowKind, [](Entity& e) { e.remove(); });
}

// Holds the offers, arrows and dots: 920 wide, from just under the mode
// banner to below the arrows.
constexpr WindowFrame kShopFrame{.width = 920, .height = 1050, .title = "SHOP"};

class ShopWindow : public WindowOf<ScreenFixed> {
public:
    void on_create() override {
        WindowOf::on_create();
        depth = kShopWindowDepth;
        create_close_button(*this, kShopFrame, close_shop);
    }
    void on_draw(DrawContext& dc) override {
        draw_frame(dc);
        World& w = world();
        for (int p = 1; p <= 4; ++p)
            dc.sprite("page_dot", page_shown(w, p) ? 1 : 0, anchor_.cx() + kShopWindowX + (p - 2.5) * kPageDotGap,
                      anchor_.cy() + kPageDotsY);
    }

protected:
    const WindowFrame& window_frame() const override { return kShopFrame; }
};

class ShopArrow : public PartOf<ScreenFixed> {
public:
    enum class Timer { refused };

    explicit ShopArrow(const ArrowRow& row) : row_(row) {}

    void on_create() override {
        PartOf::on_create();
        set_sprite(row_.kind);
        depth = kShopDepth;
        xscale = kArrowXScale;
        yscale = kArrowYScale;
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::refused) tint = kNoTint;
    }
    void on_tap() override {
        World& w = world();
        if (!page_shown(w, row_.step < 0 ? 1 : 4)) play_sound(sound::tap);  // the page turns
        if (row_.step < 0) {
            if (page_shown(w, 1)) {
                tint = kRefusedTint;
                set_timer(Timer::refused, kRefusedFlash);
            }
            for (int p = 2; p <= 4; ++p) turn(w, p, p - 1);
        } else {
            for (int p = 3; p >= 1; --p) turn(w, p, p + 1);
        }
    }
    void on_update() override {
        PartOf::on_update();
        alpha = page_shown(world(), row_.step < 0 ? 1 : 4) ? kDimmed : 1;
    }
    void on_draw(DrawContext& dc) override {
        dc.sprite(sprite_name(), 0, x, y, xscale, yscale, angle, alpha, tint);
        dc.sprite(sprite_name(), 1, x, y, xscale, yscale, angle, alpha, tint);
    }

protected:
    const Entity* owner() const override { return world().first(kShopWindowKind); }

private:
    static void turn(World& w, int from, int to) {
        if (!page_shown(w, from)) return;
        drop_page(w, from);
        show_page(w, to);
    }
    const ArrowRow& row_;
};

}  // namespace

bool page_shown(const World& w, int page) { return w.exists(page_row(page).marker); }

void show_page(World& w, int page) {
    for (const OfferPlace& o : page_row(page).offers) w.create(o.kind, w.view_x() + o.x, w.view_y() + o.y, kShopDepth);
}

void drop_page(const World& w, int page) {
    for (const OfferPlace& o : page_row(page).offers) w.for_each(o.kind, [](Entity& e) { e.remove(); });
}

void close_shop(World& w) {
    for (int p = 1; p <= 4; ++p) {
        if (!page_shown(w, p)) continue;
        w.for_each_as<ShopButton>("btn_shop", [](ShopButton& b) { b.shop_mode = false; });
        drop_page(w, p);
        drop_window(w);
    }
}

void ShopButton::on_create() {
    ScreenFixed::on_create();
    set_sprite("btn_shop");
    depth = -500;
}

void ShopButton::on_timer(TimerSlot slot) {
    if (slot == Timer::press) end_press_feedback(*this);
}

void ShopButton::on_tap() {
    press_feedback(*this, Timer::press);
    World& w = world();
    bool any_shown = false;
    for (int p = 1; p <= 4; ++p) any_shown = any_shown || page_shown(w, p);
    if (!any_shown) {
        if (!may_open_shop(w)) return;
        w.create(kShopWindowKind, w.view_x() + kShopWindowX, w.view_y() + kShopWindowY, kShopWindowDepth);
        show_page(w, 1);
        create_arrows(w);
        shop_mode = true;
        play_sound(sound::tap);
        return;
    }
    close_shop(w);
    play_sound(sound::tap);
}

void ShopButton::on_draw(DrawContext& dc) {
    ScreenFixed::on_draw(dc);
    draw_label(dc, *this, "Shop");
}

void ShopButton::describe(FieldSink& out) const { out.boolean("shop_mode", shop_mode); }

void register_shop_button(World& w) {
    w.register_kind<ShopButton>("btn_shop");
    w.register_kind<ShopWindow>(kShopWindowKind);
    register_family<ShopArrow>(w, kShopArrows);
}

}  // namespace bt
