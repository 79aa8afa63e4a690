// The sixteen shop offers (shop_attack_pack ... shop_poop_cleaner): one
// behaviour reading its catalogue row. The two-tap purchase: the first tap
// selects (`click` 1, "TAP AGAIN TO BUY"), the next one with enough of the
// currency buys (`click` 2, "PURCHASED" for 60 frames, timer 0, then idle
// again). A tap that finds too little of the currency sets `not_enough_coins`,
// which stays until the page is rebuilt; the price test itself looks only at
// `click` and the currency. A one-time item is bought only while its field is
// 0. The purchase changes both fields between one load and one save. The card
// shows its state: a gold rim while selected, a red one and a red line when
// short of the currency, a green one for "PURCHASED"; an owned one-time item
// shows that it is owned whatever was tapped, never that it is short.
#include <algorithm>

#include "game/shop/shop.h"

namespace bt {

namespace {

constexpr double kXScale = 1.1;
constexpr int kPurchasedFrames = 60;
constexpr double kFadeAbove = 320;  // a panel this high up on the room fades
constexpr double kFlightDepth = -999;

}  // namespace

void ShopOffer::on_create() {
    PartOf::on_create();
    set_sprite(row_.panel);
    xscale = kXScale;
    yscale = row_.yscale;
    depth = kShopDepth;
}

void ShopOffer::on_timer(TimerSlot slot) {
    if (slot == Timer::purchased) click = 0;
}

bool ShopOffer::owned() const { return state().*row_.goods.field != 0; }

void ShopOffer::on_tap() {
    double held = state().*row_.pays->field;
    bool affordable = at_or_above(held, row_.price);
    bool obtainable = row_.effect != Effect::once || !owned();
    if (click == 0 && affordable && obtainable) play_sound(sound::tap);  // chosen
    if (click == 1 && affordable && obtainable)
        buy();
    else if (!affordable)
        not_enough_coins = true;
    if (click == 0) click = 1;
}

void ShopOffer::buy() {
    click = 2;
    if (!row_.goods.flight.empty()) world().create(row_.goods.flight, x, y, kFlightDepth);
    change_progress([this](GameState& s) {
        double& item = s.*row_.goods.field;
        switch (row_.effect) {
            case Effect::add: item += row_.amount; break;
            case Effect::set: item = row_.amount; break;
            case Effect::once: item = 1; break;
        }
        s.*row_.pays->field -= row_.price;
    });
    for (std::string_view kind : row_.reveals)
        if (!kind.empty()) world().for_each(kind, [](Entity& e) { e.alpha = 1; });
    set_timer(Timer::purchased, kPurchasedFrames);
    play_sound(sound::purchase);
}

void ShopOffer::on_update() {
    if (at_or_below(y, kFadeAbove)) alpha = std::max(0.0, alpha - 0.1);
    PartOf::on_update();
}

// Which box shows: an owned one-time item shows its owned box, but for
// "PURCHASED" in the frames right after it was bought (a food bush not even
// that). Otherwise the short-of-money box covers whatever else would show.
void ShopOffer::on_draw(DrawContext& dc) {
    GameEntity::on_draw(dc);
    bool is_owned = row_.owned != OwnedDisplay::none && owned();
    std::string_view busy = row_.busy_title.empty() ? row_.title : row_.busy_title;
    if (is_owned && (row_.owned == OwnedDisplay::alone || click != 2))
        draw_box(dc, row_.title, row_.owned_line, row_.owned_colour, false, -1);
    else if (not_enough_coins)
        draw_box(dc, busy, row_.not_enough, Colour::red, true, 1);
    else if (click == 1)
        draw_box(dc, busy, "TAP AGAIN TO BUY", Colour::black, true, 0);
    else if (click == 2)
        draw_box(dc, busy, "PURCHASED", Colour::yellow, true, 2);
    else
        draw_box(dc, row_.title, row_.idle_line, Colour::black, true, -1);
}

// Icons and texts keep full opacity while the panel under them fades. The
// title keeps to its column, short of the price; the status line runs the
// card's width under both.
void ShopOffer::draw_box(DrawContext& dc, std::string_view title, std::string_view line, Colour colour,
                         bool with_price, int rim) const {
    Rect card;
    if (rim >= 0 && area(card))
        dc.sprite_stretched("shop_card_rim", rim, card.left, card.top, card.right - card.left, card.bottom - card.top);
    for (const OfferIcon* icon : {&row_.icon, &row_.icon2})
        if (!icon->sprite.empty())
            dc.sprite(icon->sprite, 0, x + icon->dx, y + icon->dy, icon->scale, icon->scale);
    double title_room = (with_price ? kTitleRight : kCardRight) - kTextDx;
    dc.text(title, x + kTextDx, y + row_.title_dy, fitting_font(title, title_room), Colour::white, Align::left);
    dc.text(line, x + kTextDx, y + row_.line_dy, Font::small, colour, Align::left);
    if (!row_.third_line.empty())
        dc.text(row_.third_line, x + kTextDx, y + kThirdLineDy, Font::small, Colour::yellow, Align::left);
    if (!with_price) return;
    dc.sprite(row_.pays->icon, 0, x + kCurrencyDx, y + row_.title_dy, kCurrencyScale, kCurrencyScale);
    dc.text(count_text(row_.price), x + kPriceDx, y + row_.title_dy, Font::medium, Colour::black, Align::left);
}

void ShopOffer::describe(FieldSink& out) const {
    out.number("click", click);
    out.boolean("not_enough_coins", not_enough_coins);
}

void register_shop_offers(World& w) { register_family<ShopOffer>(w, kCatalogue); }

}  // namespace bt
