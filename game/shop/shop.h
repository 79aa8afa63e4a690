// The shop: the shop button and its `shop_mode`, which the chest, breeding,
// the spin wheel and the content director test (through game/holds.h); the
// offers with their purchase state; the flights of bought items, which the
// spin wheel sends too; and the page helpers the button and the arrows share.
#pragma once

#include "game/shop/catalogue.h"
#include "game/tank/flight.h"
#include "game/tank/widgets.h"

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

// One offer of the catalogue on its page; see offer.cpp.
class ShopOffer : public ScreenFixed {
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

private:
    bool owned() const;
    void buy();
    void draw_box(DrawContext& dc, std::string_view title, std::string_view line, Colour colour,
                  bool with_price) const;

    const OfferRow& row_;
};

// Pages are numbered 1 to 4.
bool page_shown(const World& w, int page);
// Creates the offers of a page at their places on screen.
void show_page(World& w, int page);
// Removes the offers of a page.
void drop_page(const World& w, int page);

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
