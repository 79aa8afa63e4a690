// Gifts. The chest's gift item takes one gift (saved at once) and starts a
// roll along the fight button's row: a strip of ten tiles, win and lose in
// turn, slides left under a fixed pointer (gift_triangle, screen-fixed) at the
// shared speed `roll_speed`. Each win tile still in play slows the strip by
// 0.01 px a frame, and the speed is set to exactly 0 once it has risen to
// 0.01; the pointer then decides once (four coin_move_250 when it overlaps a
// win tile), puts the scroll arrows back at their places in the tank's layout
// and goes; the tiles fade over 90 frames. A card above the strip says what the
// roll gave, "+1000 coins" until the coins have arrived or "No prize this time"
// for a while (drawing only). The arrows are away for the roll,
// and a second gift is refused while one runs, so there is never more than one
// strip or one pair of arrows; a new roll clears what still fades of the last.
// The strip is a window titled "GIFT" across the screen above the dock, drawn
// and held by its oldest tile (the frame fades with the tiles); the pointer
// and the tiles belong to it.
#include <algorithm>
#include <string>

#include "game/chest/chest.h"
#include "game/game.h"
#include "game/mining/mining.h"
#include "game/rewards/prize_card.h"
#include "game/rewards/rewards.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

namespace {

struct GiftTileRow {
    std::string_view kind;
    bool wins;
};
constexpr GiftTileRow kGiftTiles[] = {
    {.kind = "gift_ui_win", .wins = true},
    {.kind = "gift_ui_lose", .wins = false},
};

// The strip, as offsets from the fight button.
struct StripPlace {
    double dx;
    std::string_view kind;
};
constexpr StripPlace kStrip[] = {
    {.dx = 244, .kind = "gift_ui_win"},   {.dx = 475, .kind = "gift_ui_lose"},
    {.dx = 715, .kind = "gift_ui_win"},   {.dx = 940, .kind = "gift_ui_lose"},
    {.dx = 1180, .kind = "gift_ui_win"},  {.dx = 1410, .kind = "gift_ui_lose"},
    {.dx = 1647, .kind = "gift_ui_win"},  {.dx = 1880, .kind = "gift_ui_lose"},
    {.dx = 2120, .kind = "gift_ui_win"},  {.dx = 2355, .kind = "gift_ui_lose"},
};

constexpr double kPointerDx = -450;
constexpr double kCreateDepth = -250, kPointerDepth = -992, kTileDepth = -991, kPrizeDepth = -900;
constexpr double kLeftLimit = -1300;  // from the fight button
constexpr double kSlowing = 0.01;
constexpr double kTileFade = 0.01;
constexpr double kPointerStartAlpha = 0.2, kPointerFadeIn = 0.1;
constexpr double kWinFlights = 4;
constexpr std::string_view kArrows[] = {"btn_arrow_left", "btn_arrow_right"};


// The strip runs along the fight button's row.
const Entity* fight_button(const World& w) { return w.first("btn_fight"); }

// Puts back the scroll arrows the roll took away, where the tank's layout
// places them on screen.
void restore_arrows(World& w) {
    const Room* tank = w.find_room(kRoomTank);
    if (!tank) return;
    for (std::string_view arrow : kArrows) {
        if (w.exists(arrow)) continue;
        for (const Placement& p : tank->layout)
            if (p.kind == arrow) w.create(arrow, w.view_x() + p.x, w.view_y() + p.y, -900);
    }
}

GameState& game_state(const World& w) { return w.context<Game>().state(); }

// The strip's window, across the screen over the rock band's foot, its title
// band just above the tiles; a view offset, as the strip cannot scroll.
constexpr WindowFrame kStripFrame{.width = 1040, .height = 310, .title = "GIFT"};
constexpr double kStripX = 540, kStripY = 1755;
// The card that tells the outcome: just above the strip's window, over the
// tiles and the pointer, under the coins it waits for.
constexpr double kCardX = 540, kCardY = kStripY - kStripFrame.height / 2 - 170, kCardDepth = -993;

// The tile that stands for the strip's window: the oldest still in play.
const Entity* strip_window(const World& w) {
    const Entity* oldest = nullptr;
    for (const GiftTileRow& t : kGiftTiles)
        if (const Entity* e = w.first(t.kind); e && (!oldest || e->id() < oldest->id())) oldest = e;
    return oldest;
}

class GiftPointer : public PartOf<ScreenFixed> {
public:
    bool fade_in = true;
    bool prize_given = false;

    void on_create() override {
        PartOf::on_create();
        set_sprite("gift_triangle");
        depth = kPointerDepth;
        alpha = kPointerStartAlpha;
    }
    void on_update() override {
        PartOf::on_update();
        if (fade_in) {
            alpha = std::min(1.0, alpha + kPointerFadeIn);
            if (alpha >= 1) fade_in = false;
        }
        if (state().roll_speed != 0 || prize_given) return;
        prize_given = true;
        World& w = world();
        if (w.overlapping(*this, "gift_ui_win")) {
            PrizeCard* card = make_prize_card(w, kCardX, kCardY, kCardDepth, "+1000 coins", "coin", PrizeCard::Look::won);
            pay_coin_flights(w, "coin_move_250", kWinFlights, x, y, kPrizeDepth);
            pulse(Haptic::prize);
            if (card) card->wait_for_newer("coin_move_250");
            if (card) card->reveal();
        } else if (PrizeCard* card = make_prize_card(w, kCardX, kCardY, kCardDepth, "No prize this time", "icon_gift",
                                                     PrizeCard::Look::lost)) {
            card->reveal();
        }
        restore_arrows(w);
        remove();
    }
    void describe(FieldSink& out) const override {
        out.boolean("fade_in", fade_in);
        out.boolean("prize_given", prize_given);
    }

protected:
    const Entity* owner() const override { return strip_window(world()); }
};

class GiftTile : public PartOf<GameEntity> {
public:
    explicit GiftTile(const GiftTileRow& row) : row_(row) {}

    void on_create() override {
        set_sprite(row_.kind);
        depth = kTileDepth;
    }
    void on_update() override {
        double& speed = state().roll_speed;
        hspeed = speed;
        if (row_.wins) {
            speed += kSlowing;
            if (at_or_above(speed, kSlowing)) speed = 0;
        }
        const Entity* fight = fight_button(world());
        if (fight && x <= fight->x + kLeftLimit) {
            remove();
            return;
        }
        if (speed == 0) alpha -= kTileFade;
        if (faded_out()) remove();
    }
    bool window_area(Rect& out) const override {
        if (owner() != this) return false;
        out = frame_area(kStripFrame, world().view_x() + kStripX, world().view_y() + kStripY);
        return true;
    }
    void on_draw(DrawContext& dc) override {
        if (owner() == this)
            draw_frame(dc, kStripFrame, world().view_x() + kStripX, world().view_y() + kStripY, alpha);
        if (!sprite()) return;
        dc.sprite(sprite()->name, frame, x, y, xscale, yscale, angle, alpha * inside_strip(), tint);
    }

protected:
    const Entity* owner() const override { return strip_window(world()); }

private:
    // How much of the tile the strip shows, 1 well inside its window: a tile
    // fades out as it rolls across the window's rim, so none spills past it.
    double inside_strip() const {
        Rect strip = frame_area(kStripFrame, world().view_x() + kStripX, world().view_y() + kStripY), tile;
        if (!area(tile)) return 1;
        double half = (tile.right - tile.left) / 2;
        if (half <= 0) return 1;
        double inner_left = strip.left + kWindowInset, inner_right = strip.right - kWindowInset;
        double room = std::min(x - half - inner_left, inner_right - (x + half));  // < 0: over the rim
        return std::clamp(1 + room / half, 0.0, 1.0);
    }

private:
    const GiftTileRow& row_;
};

}  // namespace

bool gift_roll_running(const World& w) { return w.exists("gift_triangle") || game_state(w).roll_speed != 0; }

void open_gift(World& w) {
    Game& game = w.context<Game>();
    const Entity* f = fight_button(w);
    if (!f || gift_roll_running(w) || game.state().presents < 1) return;
    change_progress(game, [](GameState& s) { s.presents -= 1; });
    set_chest_open(w, false);
    play_sound(w, sound::tap);
    game.state().roll_speed = w.random().real(-15, -10);
    // what still fades of the last strip would join the new one
    for (const GiftTileRow& t : kGiftTiles) w.for_each(t.kind, [](Entity& e) { e.remove(); });
    double fx = f->x, fy = f->y;
    w.create("gift_triangle", fx + kPointerDx, fy, kCreateDepth);
    for (const StripPlace& t : kStrip) w.create(t.kind, fx + t.dx, fy, kCreateDepth);
    for (std::string_view arrow : kArrows) w.for_each(arrow, [](Entity& e) { e.remove(); });
}

void register_gift_kinds(World& w) {
    w.register_kind<GiftPointer>("gift_triangle");
    register_family<GiftTile>(w, kGiftTiles);
}

}  // namespace bt
