// The shop: opening and closing, paging one page per tap, the chest and the
// shop shutting each other out, the two-tap purchase of every offer, the
// one-time items, and the facilities a purchase shows at once and after a
// restart.
#include <gtest/gtest.h>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/holds.h"
#include "game/shop/shop.h"
#include "test_support.h"

namespace bt {
namespace {

struct Line {
    std::string text;
    Colour colour = Colour::white;
    bool operator==(const Line&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << '"' << l.text << "\" in colour " << static_cast<int>(l.colour);
}

// A game in the tank with the blobs out of the panels' way, and what a test of
// the shop needs to tap and read it.
class ShopScene {
public:
    ShopScene() : h(dir.str()) {
        h.enter_tank();
        park_blobs();
    }

    // Blobs out of the panels' way, so taps reach only what is meant.
    void park_blobs() {
        h.world().for_each_as<Blob>("blob_blue", [](Blob& b) {
            b.x = 3000;
            b.y = 600;
        });
    }
    ShopButton& shop() { return *h.world().first_as<ShopButton>("btn_shop"); }
    ChestButton& chest() { return *h.world().first_as<ChestButton>("btn_chest"); }
    void tap(std::string_view kind) {
        Entity* e = h.world().first(kind);
        ASSERT_NE(e, nullptr) << kind;
        test::tap_entity(h, *e);
    }
    ShopOffer& offer(std::string_view kind) {
        auto* o = h.world().first_as<ShopOffer>(kind);
        EXPECT_NE(o, nullptr) << kind;
        return *o;
    }
    // The page shown, 0 when the shop is closed; fails if more than one is.
    int page() {
        int shown = 0;
        for (int p = 1; p <= 4; ++p) {
            if (!page_shown(h.world(), p)) continue;
            EXPECT_EQ(shown, 0) << "pages " << shown << " and " << p;
            shown = p;
        }
        return shown;
    }
    void go_to_page(int p) {
        if (page() == 0) tap("btn_shop");
        while (page() < p) tap("arrow_right");
        ASSERT_EQ(page(), p);
    }
    // The line drawn where the offer's status line goes, in the last frame.
    Line status(const ShopOffer& o) {
        std::vector<Line> found;
        for (const auto& t : h.plat->canvas.texts)
            if (t.font == Font::small && t.x == o.x - h.world().view_x() - 250 && t.y == o.y + o.row().line_dy)
                found.push_back({t.text, t.colour});
        EXPECT_EQ(found.size(), 1u) << o.kind();
        return found.empty() ? Line{} : found.front();
    }
    // The lit rim the offer's card wore in the last frame (0 selected, 1
    // short, 2 bought), or -1 for none.
    int rim(const ShopOffer& o) {
        Rect card;
        EXPECT_TRUE(o.area(card));
        int found = -1;
        for (const auto& sp : h.plat->canvas.sprites)
            if (sp.sprite == "shop_card_rim" && sp.draw.x == card.left - h.world().view_x() &&
                sp.draw.y == card.top - h.world().view_y())
                found = sp.draw.frame;
        return found;
    }
    // Whether a text was drawn in the last frame (anywhere).
    bool drew(std::string_view text) {
        for (const auto& t : h.plat->canvas.texts)
            if (t.text == text) return true;
        return false;
    }
    bool drew_sprite(std::string_view sprite) {
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == sprite) return true;
        return false;
    }

    test::TempDir dir;
    test::GameHarness h;
};

class ShopTest : public ::testing::Test, public ShopScene {};

int page_of(std::string_view kind) {
    for (int p = 1; p <= 4; ++p)
        for (const OfferPlace& o : kShopPages[static_cast<std::size_t>(p - 1)].offers)
            if (o.kind == kind) return p;
    return 0;
}

std::string_view field_name(double GameState::*field) {
    for (const FieldDef& f : state_fields())
        if (auto* m = std::get_if<double GameState::*>(&f.member); m && *m == field) return f.name;
    return "?";
}

TEST_F(ShopTest, TheButtonOpensOnPageOneAndClosesFromAnyPage) {
    ShopButton& s = shop();
    EXPECT_FALSE(s.shop_mode);
    EXPECT_EQ(s.depth, -500);
    tap("btn_shop");
    EXPECT_EQ(s.xscale, 0.9);
    EXPECT_TRUE(s.shop_mode);
    ASSERT_EQ(page(), 1);
    for (const OfferPlace& o : kPage1) {
        SCOPED_TRACE(o.kind);
        Entity& e = offer(o.kind);
        EXPECT_EQ(e.x - h.world().view_x(), o.x);
        EXPECT_EQ(e.y, o.y);
        EXPECT_EQ(e.depth, -998);
        EXPECT_DOUBLE_EQ(e.xscale, 1.1);
        EXPECT_DOUBLE_EQ(e.yscale, 0.85);
    }
    for (const ArrowRow& a : kShopArrows) {
        Entity* e = h.world().first(a.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x - h.world().view_x(), a.x);
        EXPECT_EQ(e->y, a.y);
        EXPECT_DOUBLE_EQ(e->xscale, 0.54);
        EXPECT_DOUBLE_EQ(e->yscale, 0.85);
    }
    h.frames(15);
    EXPECT_EQ(s.xscale, 1);
    EXPECT_TRUE(drew("Shop"));

    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        go_to_page(p);
        tap("btn_shop");
        EXPECT_FALSE(s.shop_mode);
        EXPECT_EQ(page(), 0);
        for (const OfferRow& row : kCatalogue) EXPECT_FALSE(h.world().exists(row.kind)) << row.kind;
        EXPECT_FALSE(h.world().exists("arrow_left") || h.world().exists("arrow_right"));
    }
}

TEST_F(ShopTest, EachArrowTapMovesExactlyOnePageAndTheArrowsDimAtTheEnds) {
    auto alphas = [&] {
        h.frames(1);
        return std::pair{h.world().first("arrow_left")->alpha, h.world().first("arrow_right")->alpha};
    };
    tap("btn_shop");
    EXPECT_EQ(alphas(), std::pair(0.33, 1.0));
    for (int p = 2; p <= 4; ++p) {
        tap("arrow_right");
        EXPECT_EQ(page(), p);
        EXPECT_EQ(h.world().count(kShopPages[static_cast<std::size_t>(p - 1)].offers.front().kind), 1);
        EXPECT_EQ(alphas(), p == 4 ? std::pair(1.0, 0.33) : std::pair(1.0, 1.0)) << p;
    }
    tap("arrow_right");  // nothing past page 4, and no feedback
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(h.world().first("arrow_right")->tint, kNoTint);
    for (int p = 3; p >= 1; --p) {
        tap("arrow_left");
        EXPECT_EQ(page(), p);
    }
    EXPECT_EQ(alphas(), std::pair(0.33, 1.0));
    Entity* left = h.world().first("arrow_left");
    tap("arrow_left");  // refused on page 1: a red flash of 10 frames
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(left->tint, 0xFF0000u);
    h.frames(9);
    EXPECT_EQ(left->tint, 0xFF0000u);
    h.frames(1);
    EXPECT_EQ(left->tint, kNoTint);
    EXPECT_TRUE(shop().shop_mode);
}

TEST_F(ShopTest, OffersMadeAgainStartIdleAndReopeningShowsPageOne) {
    test::store_field(h, "coins", 1000);
    tap("btn_shop");
    tap("shop_health_pack");
    tap("shop_food");
    EXPECT_EQ(offer("shop_health_pack").click, 1);
    EXPECT_EQ(status(offer("shop_health_pack")), (Line{"TAP AGAIN TO BUY", Colour::black}));
    tap("arrow_right");
    tap("arrow_left");
    for (std::string_view kind : {"shop_health_pack", "shop_food"}) {
        EXPECT_EQ(offer(kind).click, 0);
        EXPECT_FALSE(offer(kind).not_enough_coins);
    }
    h.frames(1);
    EXPECT_EQ(status(offer("shop_health_pack")), (Line{"Upgrade a blobs health", Colour::black}));

    go_to_page(3);
    tap("btn_shop");
    tap("btn_shop");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(offer("shop_food").click, 0);
    EXPECT_EQ(test::stored_value(dir, "coins"), 1000);  // selecting never buys
}

TEST_F(ShopTest, AnOpenChestKeepsTheShopShutAndAnOpenShopKeepsTheChestShut) {
    tap("btn_chest");
    ASSERT_TRUE(chest().inv_open);
    tap("btn_shop");
    EXPECT_EQ(shop().xscale, 0.9);  // only the press feedback
    EXPECT_FALSE(shop().shop_mode);
    EXPECT_EQ(page(), 0);
    h.frames(15);
    EXPECT_EQ(shop().xscale, 1);
    tap("btn_chest");
    ASSERT_FALSE(chest().inv_open);

    for (int p = 1; p <= 4; ++p) {
        go_to_page(p);
        tap("btn_chest");
        EXPECT_FALSE(chest().inv_open) << p;
        EXPECT_EQ(h.world().count("inv_slot"), 0);
    }
    EXPECT_FALSE(chest_open(h.world()));
    EXPECT_TRUE(shop_open(h.world()));
}

// Every offer bought with exactly its price: the first tap selects, the second
// buys; the currency falls to 0, the item field changes as the catalogue says,
// "PURCHASED" shows (a food bush shows it is owned straight away) and the item
// flies off where it has a flight. One below the price the first tap shows the
// not-enough text.
TEST(ShopPurchase, EveryOfferSellsForExactlyItsPriceAndRefusesOneBelow) {
    for (const OfferRow& row : kCatalogue) {
        SCOPED_TRACE(row.kind);
        ShopScene t;
        test::GameHarness& h = t.h;
        std::string_view currency = field_name(row.pays->field);
        std::string_view item = field_name(row.goods.field);
        test::store_field(h, currency, row.price - 1);
        t.go_to_page(page_of(row.kind));
        t.tap(row.kind);
        ShopOffer& o = t.offer(row.kind);
        EXPECT_TRUE(o.not_enough_coins);
        EXPECT_EQ(o.click, 1);
        EXPECT_EQ(t.status(o), (Line{std::string(row.not_enough), Colour::red}));
        EXPECT_EQ(t.rim(o), 1);
        EXPECT_TRUE(t.drew(std::to_string(static_cast<int>(row.price))));
        EXPECT_EQ(test::stored_value(t.dir, currency), row.price - 1);

        // rebuilt with exactly the price
        test::store_field(h, currency, row.price);
        double before = test::stored_value(t.dir, item);
        t.tap("arrow_right");
        t.tap("arrow_left");
        if (t.page() != page_of(row.kind)) t.go_to_page(page_of(row.kind));  // page 4 has no right-hand page
        ShopOffer& fresh = t.offer(row.kind);
        ASSERT_FALSE(fresh.not_enough_coins);
        int flights_before = row.goods.flight.empty() ? 0 : h.world().count(row.goods.flight);
        t.tap(row.kind);
        EXPECT_EQ(fresh.click, 1);
        EXPECT_EQ(t.status(fresh), (Line{"TAP AGAIN TO BUY", Colour::black}));
        EXPECT_EQ(t.rim(fresh), 0);
        EXPECT_EQ(test::stored_value(t.dir, currency), row.price);
        t.tap(row.kind);
        EXPECT_EQ(fresh.click, 2);
        EXPECT_EQ(test::stored_value(t.dir, currency), 0);
        double want = row.effect == Effect::add ? before + row.amount : row.effect == Effect::set ? row.amount : 1;
        EXPECT_EQ(test::stored_value(t.dir, item), want);
        if (!row.goods.flight.empty()) {
            EXPECT_EQ(h.world().count(row.goods.flight), flights_before + 1);
            Entity* f = h.world().list(row.goods.flight).back();
            EXPECT_EQ(f->depth, row.goods.flight == "move_bullet" ? -998 : -999);
        }
        Line bought = row.owned == OwnedDisplay::alone ? Line{std::string(row.owned_line), row.owned_colour}
                                                       : Line{"PURCHASED", Colour::yellow};
        EXPECT_EQ(t.status(fresh), bought);
        EXPECT_EQ(t.rim(fresh), row.owned == OwnedDisplay::alone ? -1 : 2);
        h.frames(59);
        EXPECT_EQ(fresh.click, 2);
        h.frames(1);
        EXPECT_EQ(fresh.click, 0);
        h.frames(1);
        Line idle = row.owned == OwnedDisplay::none ? Line{std::string(row.idle_line), Colour::black}
                                                    : Line{std::string(row.owned_line), row.owned_colour};
        EXPECT_EQ(t.status(fresh), idle);
        EXPECT_EQ(t.rim(fresh), -1);
        EXPECT_EQ(t.drew(std::to_string(static_cast<int>(row.price))), row.owned == OwnedDisplay::none);
    }
}

TEST_F(ShopTest, CoinsArrivingWhileShortLetTheNextTapBuyAndTheShortTextStays) {
    test::store_field(h, "coins", 149);
    tap("btn_shop");
    tap("shop_health_pack");
    ShopOffer& o = offer("shop_health_pack");
    EXPECT_EQ(status(o), (Line{"NOT ENOUGH COINS", Colour::red}));
    h.world().create("coin_move_5", 700, 1500, -401);
    for (int f = 0; f < 400 && h.world().exists("coin_move_5"); ++f) h.frames(1);
    ASSERT_EQ(test::stored_value(dir, "coins"), 154);
    EXPECT_EQ(status(o), (Line{"NOT ENOUGH COINS", Colour::red}));
    tap("shop_health_pack");
    EXPECT_EQ(o.click, 2);
    EXPECT_EQ(test::stored_value(dir, "coins"), 4);
    EXPECT_EQ(test::stored_value(dir, "health_packs"), 1);
    EXPECT_EQ(status(o), (Line{"NOT ENOUGH COINS", Colour::red}));
    EXPECT_TRUE(drew("Health Upgrade"));
}

TEST_F(ShopTest, TapsDuringPurchasedNeitherBuyNorSelectThenTwoMoreTapsBuyAgain) {
    test::store_field(h, "coins", 1000);
    tap("btn_shop");
    tap("shop_food");
    tap("shop_food");
    ShopOffer& o = offer("shop_food");
    ASSERT_EQ(o.click, 2);
    for (int i = 0; i < 3; ++i) tap("shop_food");
    EXPECT_EQ(o.click, 2);
    EXPECT_EQ(test::stored_value(dir, "coins"), 995);
    h.frames(60);
    tap("shop_food");
    EXPECT_EQ(o.click, 1);
    tap("shop_food");
    EXPECT_EQ(test::stored_value(dir, "coins"), 990);
    EXPECT_EQ(test::stored_value(dir, "food"), 2);
}

TEST_F(ShopTest, OneTimeItemsAreBoughtOnceAndShowThatTheyAreOwned) {
    test::store_field(h, "coins", 10000);
    go_to_page(3);
    tap("shop_food_bush");
    tap("shop_food_bush");
    EXPECT_EQ(test::stored_value(dir, "food_bush"), 1);
    EXPECT_EQ(status(offer("shop_food_bush")), (Line{"You already own this item", Colour::black}));

    ShopOffer& hospital = offer("shop_hospital");
    tap("shop_hospital");
    tap("shop_hospital");
    EXPECT_EQ(status(hospital), (Line{"PURCHASED", Colour::yellow}));
    h.frames(60);
    EXPECT_EQ(status(hospital), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));
    EXPECT_FALSE(drew("2555"));  // no price on the owned box
    double coins = 10000 - 1750 - 2555;
    EXPECT_EQ(test::stored_value(dir, "coins"), coins);

    // owned: a tap still selects, but the card goes on saying it is owned, and
    // buying charges nothing
    tap("shop_hospital");
    EXPECT_EQ(hospital.click, 1);
    EXPECT_EQ(status(hospital), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));
    tap("shop_hospital");
    tap("shop_food_bush");
    tap("shop_food_bush");
    EXPECT_EQ(hospital.click, 1);
    EXPECT_EQ(test::stored_value(dir, "coins"), coins);
    EXPECT_EQ(test::stored_value(dir, "hospital"), 1);
    EXPECT_EQ(status(offer("shop_food_bush")), (Line{"You already own this item", Colour::black}));

    // an owned poop cleaner says so too, and is not sold twice
    test::store_field(h, "rubies", 100);
    go_to_page(4);
    tap("shop_poop_cleaner");
    tap("shop_poop_cleaner");
    h.frames(60);
    tap("shop_poop_cleaner");
    tap("shop_poop_cleaner");
    EXPECT_EQ(test::stored_value(dir, "rubies"), 85);
    EXPECT_EQ(status(offer("shop_poop_cleaner")), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));
}

// Short of money, an unowned turret says so in red under the use it names; an
// owned one says it is owned, whatever is tapped, never that it is short.
TEST_F(ShopTest, AnOwnedItemShortOfMoneyShowsThatItIsOwnedAndTheTurretNamesItsUse) {
    go_to_page(4);
    test::store_field(h, "emeralds", 19);
    tap("shop_turret");
    EXPECT_EQ(status(offer("shop_turret")), (Line{"NOT ENOUGH EMERALD", Colour::red}));
    EXPECT_TRUE(drew("Shoots red enemy blobs"));
    EXPECT_FALSE(drew("Turret"));
    EXPECT_FALSE(drew("YOU ALREADY OWN THIS ITEM"));

    test::store_field(h, "turret", 1);
    tap("btn_shop");
    go_to_page(4);
    h.frames(1);
    EXPECT_EQ(status(offer("shop_turret")), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));
    EXPECT_TRUE(drew("Turret"));
    test::store_field(h, "emeralds", 0);
    tap("shop_turret");
    EXPECT_TRUE(offer("shop_turret").not_enough_coins);
    EXPECT_EQ(status(offer("shop_turret")), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));
    EXPECT_FALSE(drew("NOT ENOUGH EMERALD"));
}

TEST_F(ShopTest, TurretAmmoComesInThirtiesForOneEmeraldWhetherOrNotATurretIsOwned) {
    test::store_field(h, "emeralds", 1);
    go_to_page(4);
    tap("shop_turret_ammo");
    tap("shop_turret_ammo");
    EXPECT_EQ(test::stored_value(dir, "turret_ammo"), 30);
    EXPECT_EQ(test::stored_value(dir, "emeralds"), 0);
    tap("shop_turret_ammo");
    EXPECT_EQ(status(offer("shop_turret_ammo")), (Line{"NOT ENOUGH EMERALD", Colour::red}));
    EXPECT_EQ(test::stored_value(dir, "turret_ammo"), 30);
}

TEST_F(ShopTest, PickaxesSetTheirTierWhateverWasHeld) {
    test::store_field(h, "pickaxe", 5);
    test::store_field(h, "coins", 3550);
    go_to_page(2);
    tap("shop_pick_1");
    tap("shop_pick_1");
    EXPECT_EQ(test::stored_value(dir, "pickaxe"), 2);
    EXPECT_EQ(test::stored_value(dir, "coins"), 0);
    EXPECT_DOUBLE_EQ(offer("shop_pick_4").yscale, 1.74);
    h.frames(1);
    EXPECT_TRUE(drew("2x Rewards from rocks!"));
}

// The hospital, the poop machine and the turret show the moment they are bought,
// and after the game starts again.
TEST_F(ShopTest, BoughtFacilitiesShowAtOnceAndAfterARestart) {
    const char* shown[] = {"blob_hospital", "poop_machine", "turret_base", "turret_gun"};
    for (const char* k : shown) EXPECT_EQ(h.world().first(k)->alpha, 0) << k;
    test::store_field(h, "coins", 2555);
    test::store_field(h, "rubies", 15);
    test::store_field(h, "emeralds", 20);
    go_to_page(3);
    tap("shop_hospital");
    tap("shop_hospital");
    go_to_page(4);
    for (const char* k : {"shop_poop_cleaner", "shop_poop_cleaner", "shop_turret", "shop_turret"}) tap(k);
    for (const char* k : shown) EXPECT_EQ(h.world().first(k)->alpha, 1) << k;

    h.boot();
    h.arrive_tank();
    for (const char* k : shown) EXPECT_EQ(h.world().first(k)->alpha, 1) << k;
    EXPECT_FALSE(h.world().first_as<ShopButton>("btn_shop")->shop_mode);
}

// Values a damaged or edited progress file may hold, as the game reads them
// back after a restart: nothing is sold twice and nothing is given away.
TEST_F(ShopTest, AbsurdStoredValuesSellNothingTwiceAndGiveNothingAway) {
    test::store_field(h, "coins", 1e300);
    test::store_field(h, "food_bush", 5);
    test::store_field(h, "hospital", -1);
    test::store_field(h, "emeralds", -20);
    test::store_field(h, "turret_ammo", 1e300);
    h.boot();
    h.enter_tank();
    park_blobs();
    double coins = h.state().coins;
    ASSERT_GE(coins, 1e15);
    go_to_page(3);
    for (int i = 0; i < 2; ++i) {
        tap("shop_food_bush");
        tap("shop_hospital");
        tap("shop_hospital");
        h.frames(60);
    }
    EXPECT_EQ(status(offer("shop_food_bush")), (Line{"You already own this item", Colour::black}));
    EXPECT_EQ(status(offer("shop_hospital")), (Line{"YOU ALREADY OWN THIS ITEM", Colour::yellow}));  // refused
    EXPECT_EQ(test::stored_value(dir, "hospital"), 1);
    EXPECT_EQ(test::stored_value(dir, "coins"), coins - 2555);  // the hospital, once
    go_to_page(4);
    tap("shop_turret_ammo");
    tap("shop_turret_ammo");
    EXPECT_EQ(status(offer("shop_turret_ammo")), (Line{"NOT ENOUGH EMERALD", Colour::red}));
    EXPECT_EQ(test::stored_value(dir, "turret_ammo"), h.state().turret_ammo);
    EXPECT_LE(test::stored_value(dir, "emeralds"), 0);
}

// Every card's texts keep their places at any price up to six digits: the
// price stands clear of its currency's picture and on the card, the title
// short of the price (drawn small if the medium font is too wide), and the
// status and third lines within the card, as the font's widths are reckoned.
TEST(ShopArt, EveryCardsTextsFitTheirPlacesOnTheCard) {
    const SpriteManifest& m = game_sprites();
    for (const OfferRow& row : kCatalogue) {
        SCOPED_TRACE(row.kind);
        const SpriteInfo* card = m.find(row.panel);
        const SpriteInfo* coin = m.find(row.pays->icon);
        ASSERT_TRUE(card && coin);
        double card_right = (card->mask.right - card->origin_x) * 1.1;
        double icon_right = kCurrencyDx + (coin->mask.right - coin->origin_x) * kCurrencyScale;
        EXPECT_LT(icon_right, kPriceDx);
        EXPECT_LE(kPriceDx + text_width("999999", Font::medium), card_right);
        EXPECT_LE(kCardRight, card_right);
        // the coin and the gems at one size
        const SpriteInfo* coin_icon = m.find("coin");
        EXPECT_EQ(coin->width, coin_icon->width);
        for (std::string_view title : {row.title, row.busy_title}) {
            if (title.empty()) continue;
            EXPECT_LE(text_width(title, fitting_font(title, kTitleRight - kTextDx)), kTitleRight - kTextDx) << title;
        }
        for (std::string_view line : {row.idle_line, row.not_enough, row.owned_line, row.third_line,
                                      std::string_view("TAP AGAIN TO BUY"), std::string_view("PURCHASED")})
            EXPECT_LE(text_width(line, Font::small), kCardRight - kTextDx) << line;
    }
}

// Offers draw their pictures by name, which no set_sprite checks.
TEST(ShopArt, EveryPictureAnOfferOrFlightDrawsIsInTheManifest) {
    const SpriteManifest& m = game_sprites();
    for (const OfferRow& row : kCatalogue) {
        SCOPED_TRACE(row.kind);
        for (std::string_view name : {row.panel, row.icon.sprite, row.icon2.sprite, row.pays->icon})
            if (!name.empty()) {
                EXPECT_NE(m.find(name), nullptr) << name;
            }
    }
    for (const FlightRow& f : kItemFlights) EXPECT_NE(m.find(f.sprite), nullptr) << f.sprite;
    for (const ArrowRow& a : kShopArrows) {
        ASSERT_NE(m.find(a.kind), nullptr);
        EXPECT_EQ(m.find(a.kind)->frames.size(), 2u);  // the button and its arrow
    }
}

}  // namespace
}  // namespace bt
