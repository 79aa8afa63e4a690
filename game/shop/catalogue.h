// The shop's catalogue: the sixteen offers, one row each, in page order. A row
// says what the offer sells and for how much, how a purchase changes the game
// state, which flight carries the item away, and where each piece of the offer
// is drawn. Every offer kind is the one behaviour of offer.cpp reading its row.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/platform.h"
#include "game/items.h"
#include "game/state/game_state.h"

namespace bt {

// A currency: the field it is paid from and its picture beside the price. The
// coin and the three gems are drawn at one size, so a price reads the same in
// every currency.
struct Currency {
    double GameState::*field;
    std::string_view icon;
};
inline constexpr Currency kPayCoins{.field = &GameState::coins, .icon = "coin"};
inline constexpr Currency kPayRubies{.field = &GameState::rubies, .icon = "ruby"};
inline constexpr Currency kPayEmeralds{.field = &GameState::emeralds, .icon = "emerald"};
inline constexpr Currency kPayGems{.field = &GameState::gem, .icon = "gem"};

// What a purchase does to the item field.
enum class Effect {
    add,   // adds `amount`: a stack of items
    set,   // sets it to `amount`, whatever it was: a pickaxe tier
    once,  // sets it to 1, and only while it is 0: a one-time item
};

// How a one-time item shows that it is owned.
enum class OwnedDisplay {
    none,        // not a one-time item
    alone,       // the owned box replaces every other box
    fourth_box,  // the owned box replaces every box but "PURCHASED" in the 60
                 // frames after the purchase
};

struct OfferIcon {
    std::string_view sprite;  // empty: none
    double dx = 0, dy = 0;    // from the offer's position
    double scale = 1;
};

// What an offer sells: the field a purchase changes, and the flight that takes
// the bought thing away (none: it stays where it is bought).
struct Goods {
    double GameState::*field;
    std::string_view flight = {};
};
// An item of the chest, counted and flown as the item table says.
constexpr Goods goods_of(Item i) { return {.field = item_row(i).count, .flight = item_row(i).flight}; }

struct OfferRow {
    std::string_view kind;
    std::string_view title;
    std::string_view idle_line;
    double price;
    const Currency* pays;
    Goods goods;
    Effect effect = Effect::add;
    double amount = 1;
    std::string_view not_enough;

    OfferIcon icon;
    OfferIcon icon2 = {};         // a second picture (the turret's gun)

    OwnedDisplay owned = OwnedDisplay::none;
    std::string_view owned_line = {};
    Colour owned_colour = Colour::black;
    std::string_view busy_title = {};  // the title while selected, purchased or short of money

    // The two tall offers show three lines instead of two, on a taller panel.
    std::string_view panel = "shop_offer";
    double yscale = 0.85;
    double title_dy = -55;
    double line_dy = 5;
    std::string_view third_line = {};  // small, yellow, 25 px below the offer

    // Kinds made visible at once by the purchase.
    std::array<std::string_view, 2> reveals = {};
};

inline constexpr double kThirdLineDy = 25;
inline constexpr double kTextDx = -250;
// The card's right-hand column, on the title's row: the currency's picture,
// then the price, room for six digits before the card's edge.
inline constexpr double kCurrencyDx = 205, kCurrencyScale = 0.8;
inline constexpr double kPriceDx = 245;
// Where the title's column ends, short of the price (or the card's edge when
// no price shows); a title too wide for it in the medium font is drawn small.
inline constexpr double kTitleRight = 170, kCardRight = 400;

inline constexpr OfferIcon icon_at(std::string_view sprite) { return {.sprite = sprite, .dx = -325}; }
// The pictures of the half-size icons stand a little lower than the others.
inline constexpr OfferIcon half_icon_at(std::string_view sprite, double dy) {
    return {.sprite = sprite, .dx = -325, .dy = dy, .scale = 0.5};
}

inline constexpr std::array<OfferRow, 16> kCatalogue = {{
    // page 1
    {.kind = "shop_attack_pack",
     .title = "Attack Upgrade",
     .idle_line = "Upgrade a blobs attack",
     .price = 150,
     .pays = &kPayCoins,
     .goods = goods_of(Item::attack_pack),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_attack_pack")},
    {.kind = "shop_health_pack",
     .title = "Health Upgrade",
     .idle_line = "Upgrade a blobs health",
     .price = 150,
     .pays = &kPayCoins,
     .goods = goods_of(Item::health_pack),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_health_pack")},
    {.kind = "shop_defence_pack",
     .title = "Defence Upgrade",
     .idle_line = "Upgrade a blobs def...",
     .price = 150,
     .pays = &kPayCoins,
     .goods = goods_of(Item::defence_pack),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_defence_pack")},
    {.kind = "shop_medicine",
     .title = "Medicine",
     .idle_line = "Heals all sick blobs",
     .price = 15,
     .pays = &kPayCoins,
     .goods = goods_of(Item::medicine),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_medicine")},
    {.kind = "shop_food",
     .title = "Food",
     .idle_line = "Feed your hungry blobs",
     .price = 5,
     .pays = &kPayCoins,
     .goods = goods_of(Item::food),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_food")},
    // page 2
    {.kind = "shop_pick_1",
     .title = "Gold Pickaxe",
     .idle_line = "Tier 2 Pickaxe",
     .price = 3550,
     .pays = &kPayCoins,
     .goods = {.field = &GameState::pickaxe},
     .effect = Effect::set,
     .amount = 2,
     .not_enough = "NOT ENOUGH COINS",
     .icon = half_icon_at("shop_icon_pick_2", 15)},
    {.kind = "shop_pick_2",
     .title = "Ruby Pickaxe",
     .idle_line = "Tier 3 Pickaxe",
     .price = 115,
     .pays = &kPayRubies,
     .goods = {.field = &GameState::pickaxe},
     .effect = Effect::set,
     .amount = 3,
     .not_enough = "NOT ENOUGH RUBIES",
     .icon = half_icon_at("shop_icon_pick_3", 15)},
    {.kind = "shop_pick_3",
     .title = "Emerald Pickaxe",
     .idle_line = "Tier 4 Pickaxe",
     .price = 115,
     .pays = &kPayEmeralds,
     .goods = {.field = &GameState::pickaxe},
     .effect = Effect::set,
     .amount = 4,
     .not_enough = "NOT ENOUGH EMERALD",
     .icon = half_icon_at("shop_icon_pick_4", 15)},
    {.kind = "shop_pick_4",
     .title = "Hero Pickaxe",
     .idle_line = "Tier 5 Pickaxe",
     .price = 100,
     .pays = &kPayGems,
     .goods = {.field = &GameState::pickaxe},
     .effect = Effect::set,
     .amount = 5,
     .not_enough = "NOT ENOUGH CRYSTAL",
     .icon = half_icon_at("shop_icon_pick_5", 15),
     .panel = "shop_offer_tall",
     .yscale = 1.74,
     .title_dy = -80,
     .line_dy = -25,
     .third_line = "2x Rewards from rocks!"},
    // page 3
    {.kind = "shop_pick_5",
     .title = "God Pickaxe",
     .idle_line = "Tier 6 Pickaxe",
     .price = 333,
     .pays = &kPayGems,
     .goods = {.field = &GameState::pickaxe},
     .effect = Effect::set,
     .amount = 6,
     .not_enough = "NOT ENOUGH CRYSTAL",
     .icon = half_icon_at("shop_icon_pick_6", 15),
     .panel = "shop_offer_tall",
     .yscale = 1.71,
     .title_dy = -80,
     .line_dy = -25,
     .third_line = "3x Rewards from rocks!"},
    {.kind = "shop_food_bush",
     .title = "Food bushes",
     .idle_line = "Auto-feeds your blobs",
     .price = 1750,
     .pays = &kPayCoins,
     .goods = {.field = &GameState::food_bush},
     .effect = Effect::once,
     .not_enough = "NOT ENOUGH COINS",
     .icon = half_icon_at("shop_icon_food_bush", 15),
     .owned = OwnedDisplay::alone,
     .owned_line = "You already own this item",
     .owned_colour = Colour::black},
    {.kind = "shop_gift",
     .title = "Gift",
     .idle_line = "What could be inside?",
     .price = 550,
     .pays = &kPayCoins,
     .goods = goods_of(Item::gift),
     .not_enough = "NOT ENOUGH COINS",
     .icon = icon_at("icon_gift")},
    {.kind = "shop_hospital",
     .title = "Hospital",
     .idle_line = "Auto-heals sick blobs",
     .price = 2555,
     .pays = &kPayCoins,
     .goods = {.field = &GameState::hospital},
     .effect = Effect::once,
     .not_enough = "NOT ENOUGH COINS",
     .icon = half_icon_at("shop_icon_hospital", 61),
     .owned = OwnedDisplay::fourth_box,
     .owned_line = "YOU ALREADY OWN THIS ITEM",
     .owned_colour = Colour::yellow,
     .reveals = {"blob_hospital"}},
    // page 4
    {.kind = "shop_turret",
     .title = "Turret",
     .idle_line = "Shoots red enemy blobs",
     .price = 20,
     .pays = &kPayEmeralds,
     .goods = {.field = &GameState::turret},
     .effect = Effect::once,
     .not_enough = "NOT ENOUGH EMERALD",
     .icon = half_icon_at("shop_icon_turret_base", 61),
     .icon2 = half_icon_at("shop_icon_turret_gun", -65),
     .owned = OwnedDisplay::fourth_box,
     .owned_line = "YOU ALREADY OWN THIS ITEM",
     .owned_colour = Colour::yellow,
     .busy_title = "Shoots red enemy blobs",
     .reveals = {"turret_base", "turret_gun"}},
    {.kind = "shop_turret_ammo",
     .title = "Turret Ammo",
     .idle_line = "30x Turret Bullets",
     .price = 1,
     .pays = &kPayEmeralds,
     .goods = {.field = &GameState::turret_ammo, .flight = "move_bullet"},
     .amount = 30,
     .not_enough = "NOT ENOUGH EMERALD",
     .icon = icon_at("icon_bullet")},
    {.kind = "shop_poop_cleaner",
     .title = "Poop cleaner",
     .idle_line = "Auto-cleans up poop",
     .price = 15,
     .pays = &kPayRubies,
     .goods = {.field = &GameState::poop_cleaner},
     .effect = Effect::once,
     .not_enough = "NOT ENOUGH RUBY",
     .icon = half_icon_at("shop_icon_poop_machine", 45),
     .owned = OwnedDisplay::fourth_box,
     .owned_line = "YOU ALREADY OWN THIS ITEM",
     .owned_colour = Colour::yellow,
     .reveals = {"poop_machine"}},
}};

// The four pages. A page is shown while its marker kind exists; its offers are
// created top to bottom at these offsets from the view's corner, centred
// across the screen in the shop's window.
struct OfferPlace {
    std::string_view kind;
    double x, y;
};
struct ShopPage {
    std::string_view marker;
    std::span<const OfferPlace> offers;
};

inline constexpr OfferPlace kPage1[] = {{"shop_attack_pack", 540, 400},
                                        {"shop_health_pack", 540, 550},
                                        {"shop_defence_pack", 540, 700},
                                        {"shop_medicine", 540, 850},
                                        {"shop_food", 540, 1000}};
inline constexpr OfferPlace kPage2[] = {
    {"shop_pick_1", 540, 400}, {"shop_pick_2", 540, 550}, {"shop_pick_3", 540, 700}, {"shop_pick_4", 540, 925}};
inline constexpr OfferPlace kPage3[] = {{"shop_pick_5", 540, 475},
                                        {"shop_food_bush", 540, 700},
                                        {"shop_gift", 540, 850},
                                        {"shop_hospital", 540, 1000}};
inline constexpr OfferPlace kPage4[] = {
    {"shop_turret", 540, 400}, {"shop_turret_ammo", 540, 550}, {"shop_poop_cleaner", 540, 700}};

inline constexpr std::array<ShopPage, 4> kShopPages = {{
    {.marker = "shop_attack_pack", .offers = kPage1},
    {.marker = "shop_pick_1", .offers = kPage2},
    {.marker = "shop_pick_5", .offers = kPage3},
    {.marker = "shop_turret", .offers = kPage4},
}};

// The page arrows, below the offers, the page's dots between them.
struct ArrowRow {
    std::string_view kind;  // also its sprite
    double x, y;
    int step;  // -1: back a page, +1: on a page
};
inline constexpr std::array<ArrowRow, 2> kShopArrows = {{
    {.kind = "arrow_left", .x = 332, .y = 1155, .step = -1},
    {.kind = "arrow_right", .x = 747, .y = 1155, .step = +1},
}};
inline constexpr double kPageDotsY = 1155, kPageDotGap = 40;

inline constexpr double kShopDepth = -998;
// The shop's window, behind the offers: its centre as a view offset.
inline constexpr double kShopWindowX = 540, kShopWindowY = 730, kShopWindowDepth = -997;

}  // namespace bt
