// The shop: the shop button and its `shop_mode`, which the chest, breeding,
// the spin wheel and the content director test (through game/holds.h); the
// offers with their purchase state; the flights of bought items, which the
// spin wheel sends too; and the page helpers the button and the arrows share.
#pragma once

#include "game/shop/catalogue.h"
#include "game/tank/flight.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

// btn_shop: the screen-fixed shop button in the dock. A tap opens the shop on
// page 1, or closes whichever page is shown. Timer 0 ends the press feedback.
class ShopButton : public ScreenFixed {
public:
    bool shop_mode = false;  // a shop page is shown

    enum class Timer { press };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_tap() override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
};

// The shop's window, shop_window: the frame titled "SHOP" round the page's
// offers, its arrows and the page's dots, with a close button. It comes and
// goes with the arrows.
inline constexpr std::string_view kShopWindowKind = "shop_window";

// One offer of the catalogue on its page; see offer.cpp.
class ShopOffer : public PartOf<ScreenFixed> {
public:
    int click = 0;  // 0 idle, 1 selected, 2 purchased
    bool not_enough_coins = false;

    enum class Timer { purchased };

    explicit ShopOffer(const OfferRow& row) : row_(row) {}
    const OfferRow& row() const { return row_; }

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_tap() override;
    void on_update() override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;

protected:
    const Entity* owner() const override { return world().first(kShopWindowKind); }

private:
    bool owned() const;
    void buy();
    // The card's lit rim: 0 selected, 1 refused, 2 bought; -1 none.
    void draw_box(DrawContext& dc, std::string_view title, std::string_view line, Colour colour, bool with_price,
                  int rim) const;

    const OfferRow& row_;
};

// Pages are numbered 1 to 4.
bool page_shown(const World& w, int page);
// Creates the offers of a page at their places on screen.
void show_page(World& w, int page);
// Removes the offers of a page.
void drop_page(const World& w, int page);
// Closes the shop from whichever page it shows: what a tap on the shop button
// does while the shop is open, and what the window's close button does.
void close_shop(World& w);

// Flights of bought items (move_attack_pack ... move_bullet); see flights.cpp.
struct FlightRow {
    std::string_view kind;
    std::string_view sprite;
    std::string_view target;
    bool own_depth = false;     // sets `depth` itself rather than keeping its creator's
    double depth = 0;
    bool lands_only_moving = false;  // reaches its target only once it heads for it
};

inline constexpr std::array<FlightRow, 8> kItemFlights = {{
    {.kind = "move_attack_pack", .sprite = "icon_attack_pack", .target = "btn_chest"},
    {.kind = "move_heart_pack", .sprite = "icon_health_pack", .target = "btn_chest"},
    {.kind = "move_def_pack", .sprite = "icon_defence_pack", .target = "btn_chest"},
    {.kind = "move_food_pack", .sprite = "icon_food", .target = "btn_chest"},
    {.kind = "move_medicine", .sprite = "icon_medicine", .target = "btn_chest", .own_depth = true, .depth = -999},
    {.kind = "move_present", .sprite = "icon_gift", .target = "btn_chest"},
    {.kind = "move_spin_token", .sprite = "icon_spin_token", .target = "btn_chest"},
    {.kind = "move_bullet",
     .sprite = "icon_bullet",
     .target = "turret_base",
     .own_depth = true,
     .depth = -998,
     .lands_only_moving = true},
}};

class ItemFlight : public Flight {
public:
    explicit ItemFlight(const FlightRow& row) : row_(row) {}
    const FlightRow& row() const { return row_; }

    void on_create() override;
    void on_update() override;

private:
    const FlightRow& row_;
};

}  // namespace bt
