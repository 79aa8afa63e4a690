// The rooms' layouts against the kinds and sprites that exist (a misspelt kind
// or sprite name would otherwise just be missing from the screen), and the
// tank's screen against the one rule of its layout: a tap hits one thing. A tap
// reaches every entity under the point, so nothing the layout places may lie
// over another thing a player taps, wherever the game puts that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/chest/chest_slots.h"

#include "game/items.h"
#include "game/tank/widgets.h"
#include "test_support.h"

namespace bt {
namespace {

class Layout : public test::TankTest {};

TEST_F(Layout, EveryPlacedKindIsAKind) {
    for (std::string_view room : {kRoomInit, kRoomTank, kRoom3}) {
        const Room* r = h.world().find_room(room);
        ASSERT_NE(r, nullptr) << room;
        for (const Placement& p : r->layout) EXPECT_NE(h.world().kind_info(p.kind), nullptr) << room << ": " << p.kind;
    }
}

// The item table names pictures the manifest has and flights the game knows.
TEST_F(Layout, EveryItemHasItsPictureAndAKnownFlight) {
    for (const ItemRow& item : kItems) {
        SCOPED_TRACE(item.icon);
        EXPECT_NE(h.world().sprites().find(item.icon), nullptr);
        EXPECT_NE(h.world().kind_info(item.flight), nullptr) << item.flight;
    }
}

// A misspelt kind is no kind: it is reported once, in the log and in the
// world's faults, wherever it is named.
TEST_F(Layout, AKindNameThatIsNoKindIsReportedOnce) {
    World& w = h.world();
    EXPECT_EQ(w.create("blob_bleu", 0, 0), nullptr);
    EXPECT_FALSE(w.exists("blob_bleu"));
    EXPECT_EQ(w.count("rock_coinz"), 0);
    ASSERT_EQ(w.faults().size(), 2u);
    EXPECT_EQ(w.faults()[0], "no kind named 'blob_bleu'");
    EXPECT_EQ(w.faults()[1], "no kind named 'rock_coinz'");
    EXPECT_EQ(std::count(h.plat->log.warnings.begin(), h.plat->log.warnings.end(), "no kind named 'blob_bleu'"), 1);

    // a room whose layout names no kind
    w.add_room({.name = "typo_room", .layout = {{.kind = "gui"}, {.kind = "giu"}}});
    w.goto_room("typo_room");
    h.frames(1);
    EXPECT_EQ(w.faults().back(), "no kind named 'giu'");
    EXPECT_EQ(w.count("gui"), 1);
    h.faults_expected = true;
}

TEST_F(Layout, EveryKindAsksOnlyForSpritesTheManifestHas) {
    World& w = h.world();
    // a little of everything: rocks, coins, gems and bought items in flight,
    // poop, food, notices, upgrade bursts, every shop page, the chest open and a
    // pack's upgrade started, the facilities owned, Room3 and back
    for (const char* k : {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem", "coin_move_5", "coin_move_250",
                          "ruby", "emerald", "gem", "blob_poop", "food", "info_timer", "sell_mode_pop_problem",
                          "blob_orange", "blob_ring", "breed_icon", "move_attack_pack", "move_heart_pack",
                          "move_def_pack", "move_food_pack", "move_medicine", "move_present", "move_spin_token",
                          "move_bullet", "upgrade_attack_animation", "upgrade_health_animation",
                          "upgrade_defence_animation", "upgrade_defence_info_box", "upgrade_complete"})
        ASSERT_NE(w.create(k, 800, 1250, -300), nullptr) << k;
    for (auto field : {&GameState::food_bush, &GameState::hospital, &GameState::poop_cleaner, &GameState::turret,
                       &GameState::attack_packs})
        test::store_field(h, field, 1);
    w.first("btn_shop")->on_tap();
    for (int page = 2; page <= 4; ++page) {
        h.frames(1);
        w.first("arrow_right")->on_tap();
    }
    h.frames(1);
    w.first("btn_shop")->on_tap();
    w.first("btn_chest")->on_tap();
    w.first("inv_attack_pack")->on_tap();
    w.first("btn_chest")->on_tap();
    w.for_each_as<Entity>("rock_coins", [](Entity& r) { r.on_tap(); });
    h.frames(400);
    w.first("info_message")->on_tap();
    h.frames(2);
    EXPECT_TRUE(h.plat->log.warnings.empty()) << h.plat->log.warnings.front();
}

// ------------------------------------------------------------------ one tap

// The collision area of a manifest picture placed at (x, y), as the engine
// computes it (the mask scaled about the origin).
std::optional<Rect> picture_area(std::string_view sprite, double x, double y, double xscale = 1, double yscale = 1) {
    const SpriteInfo* s = game_sprites().find(sprite);
    if (!s) return std::nullopt;
    double l = x + (s->mask.left - s->origin_x) * xscale, r = x + (s->mask.right - s->origin_x) * xscale;
    double t = y + (s->mask.top - s->origin_y) * yscale, b = y + (s->mask.bottom - s->origin_y) * yscale;
    return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// The bottom of a picture placed at y.
double picture_bottom(std::string_view sprite, double y) {
    const SpriteInfo* s = game_sprites().find(sprite);
    return s ? y + s->height - s->origin_y : NAN;
}

// What the layout places that answers a tap, with the picture it taps by and
// the largest scale it is drawn at (the chest button grows when a gem lands).
struct DockTarget {
    std::string_view kind;
    std::string_view sprite;
    double scale = 1;
};
constexpr DockTarget kDockTargets[] = {
    {.kind = "btn_arrow_left", .sprite = "btn_arrow"},
    {.kind = "btn_arrow_right", .sprite = "btn_arrow"},
    {.kind = "btn_sell", .sprite = "btn_sell"},
    {.kind = "btn_breed", .sprite = "btn_breed"},
    {.kind = "btn_fight", .sprite = "btn_fight"},
    {.kind = "btn_spin", .sprite = "btn_spin"},
    {.kind = "btn_shop", .sprite = "btn_shop"},
    {.kind = "btn_chest", .sprite = "btn_chest", .scale = 1.1},
    {.kind = "btn_challenge", .sprite = "btn_challenge"},
    {.kind = "btn_ad", .sprite = "btn_ad"},
    {.kind = "info_message", .sprite = "info_message"},
};

// Everywhere else the game puts a thing a player taps, on screen, with the area
// it takes there.
struct TapArea {
    std::string what;
    Rect area;
};

bool inside(const Rect& a, const Rect& frame) {
    return a.left >= frame.left && a.right <= frame.right && a.top >= frame.top && a.bottom <= frame.bottom;
}

// Reads the areas of every living entity whose kind `pick` accepts, and the
// frames of the open windows (a window holds every tap inside its frame), on
// screen. What belongs to a window lies inside its frame, so all of it answers
// taps.
template <class Pick>
void take_areas(World& w, std::string_view what, std::vector<TapArea>& out, Pick pick) {
    double cx = w.view_x(), cy = w.view_y();
    for (const auto& e : w.entities()) {
        Rect r, frame;
        if (e->removed()) continue;
        auto on_screen = [&](const Rect& a) { return Rect{a.left - cx, a.top - cy, a.right - cx, a.bottom - cy}; };
        if (e->window_area(frame))
            out.push_back({std::string(what) + " the window of " + e->kind(), on_screen(frame)});
        if (!pick(e->kind()) || !e->area(r)) continue;
        out.push_back({std::string(what) + " " + e->kind(), on_screen(r)});
        const Entity* win = e->window();
        Rect holder;
        if (win && win->window_area(holder)) {
            EXPECT_TRUE(inside(r, holder)) << e->kind() << " sticks out of its window, the " << win->kind();
        }
    }
}

// Needs the tank with its view at the left end (screen and room agree).
std::vector<TapArea> tap_areas(test::GameHarness& h) {
    World& w = h.world();
    std::vector<TapArea> out;
    // the tank: blobs anywhere in the water, poop on the floor, the rock band
    struct Band {
        const char* what;
        const char* sprite;
        double top, bottom;
    };
    for (const Band& b : {Band{"a blob in the water", "blob_blue_n", 10, 1180},
                          Band{"poop on the floor", "blob_poop_2", 1222, 1222},
                          Band{"a rock", "rock_coins", 1300, 1800}})
        out.push_back({b.what, {0, picture_area(b.sprite, 0, b.top)->top, kScreenWidth,
                                picture_area(b.sprite, 0, b.bottom)->bottom}});
    // Every window and offer, opened the way the game opens it, as it lays them out.
    auto starts = [](std::initializer_list<std::string_view> prefixes) {
        return [prefixes](std::string_view k) {
            for (std::string_view p : prefixes)
                if (k.starts_with(p)) return true;
            return false;
        };
    };
    // the shop, page by page, with its close button
    Entity* shop = w.first("btn_shop");
    shop->on_tap();
    h.frames(1);
    for (int page = 0; page < 4; ++page) {
        take_areas(w, "shop:", out, starts({"shop_", "arrow_left", "arrow_right", "btn_close"}));
        if (Entity* next = w.first("arrow_right")) next->on_tap();
        h.frames(1);
    }
    shop->on_tap();
    h.frames(1);
    // the chest
    Entity* chest = w.first("btn_chest");
    chest->on_tap();
    h.frames(1);
    EXPECT_TRUE(w.exists("inv_food"));
    take_areas(w, "chest:", out, starts({"inv_", "btn_close"}));
    chest->on_tap();
    h.frames(1);
    // the ad panel behind the side button, and the challenge panel
    for (const char* button : {"btn_ad", "btn_challenge"}) {
        w.first(button)->on_tap();
        h.frames(1);
        take_areas(w, std::string(button) + "'s panel:", out, starts({"btn_ad_", "btn_dev_", "btn_close"}));
        w.first(button)->on_tap();
        h.frames(1);
    }
    EXPECT_FALSE(w.exists("btn_ad_bg") || w.exists("btn_dev_bg"));
    // the video offer and the rescue offer, raised by the content director's
    // offer timer and its population check (with the tank emptied)
    Entity* director = w.first("ads_and_content_manager");
    director->on_timer(TimerSlot::at(4));
    test::empty_the_tank(h);
    director->on_timer(TimerSlot::at(1));
    h.frames(1);
    EXPECT_TRUE(w.exists("info_ad") && w.exists("info_pop_too_low"));
    take_areas(w, "offer:", out, starts({"info_ad", "info_pop_"}));
    for (const char* no : {"info_ad_no", "info_pop_low_no"}) w.first(no)->on_tap();
    h.frames(1);
    // the spin wheel, opened with the free spin
    test::store_field(h, &GameState::spin_available, 1);
    test::store_field(h, &GameState::spin_timer, 100000);
    w.first("btn_spin")->on_tap();
    h.frames(1);
    EXPECT_TRUE(w.exists("spin"));
    take_areas(w, "wheel:", out, [](std::string_view k) { return k == "spin" || k == "spin_triangle"; });
    w.for_each("spin", [](Entity& e) { e.remove(); });
    w.for_each("spin_triangle", [](Entity& e) { e.remove(); });
    h.frames(1);
    // the gift strip, rolling
    test::store_field(h, &GameState::presents, 1);
    chest->on_tap();
    h.frames(1);
    w.first("inv_gift")->on_tap();
    h.frames(1);
    EXPECT_TRUE(w.exists("gift_triangle"));
    take_areas(w, "gift strip:", out, [](std::string_view k) { return k == "gift_triangle"; });
    // a fight's combat-stats toggle: a wave started by the fight button
    for (int i = 0; i < 3; ++i) test::still_blob(h, 2000 + 100 * i, 600);
    test::store_field(h, &GameState::fight_available, 1);
    w.first("btn_fight")->on_tap();
    h.frames(1);
    EXPECT_TRUE(w.exists("fight_mode_hide_stats"));
    take_areas(w, "fight:", out, [](std::string_view k) { return k == "fight_mode_hide_stats"; });
    w.first("btn_fight")->on_tap();  // ends the fight
    // the view, which went to where the wave came in, back at the tank's left end
    h.frames(60);
    w.first("camera_move")->x = 540;
    h.frames(1);
    return out;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Where each dock target is on screen: its layout row and its area from its
// picture; the entity stands there with that picture.
struct PlacedTarget {
    const DockTarget* target;
    Rect area;
    double x, y;
};

std::vector<PlacedTarget> placed_dock_targets(test::GameHarness& h) {
    std::vector<PlacedTarget> out;
    const Room* tank = h.world().find_room(kRoomTank);
    for (const DockTarget& t : kDockTargets) {
        const Placement* row = nullptr;
        for (const Placement& p : tank->layout)
            if (p.kind == t.kind) row = &p;
        if (!row) {
            ADD_FAILURE() << t.kind << " is not placed in the tank";
            continue;
        }
        std::optional<Rect> area = picture_area(t.sprite, row->x, row->y, t.scale, t.scale);
        if (!area) {
            ADD_FAILURE() << "no picture " << t.sprite;
            continue;
        }
        if (Entity* e = h.world().first(t.kind)) {
            EXPECT_EQ(e->sprite_name(), t.sprite) << t.kind;
            EXPECT_NEAR(e->x, row->x, 1e-9) << t.kind;
            EXPECT_NEAR(e->y, row->y, 1e-9) << t.kind;
        } else {
            ADD_FAILURE() << t.kind << " is not in the tank";
        }
        out.push_back({&t, *area, row->x, row->y});
    }
    return out;
}

TEST_F(Layout, NothingTheLayoutPlacesLiesOverAnotherThingAPlayerTaps) {
    ASSERT_EQ(h.world().view_x(), 0);
    std::vector<PlacedTarget> targets = placed_dock_targets(h);
    ASSERT_EQ(targets.size(), std::size(kDockTargets));
    std::vector<TapArea> places = tap_areas(h);
    ASSERT_EQ(h.world().view_x(), 0);
    EXPECT_GE(places.size(), 3u + 30u + 16u);  // the bands, the chest's pieces, the shop's offers

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Rect& a = targets[i].area;
        std::string_view kind = targets[i].target->kind;
        EXPECT_TRUE(a.left >= 0 && a.right <= kScreenWidth && a.top >= 0 && a.bottom <= kScreenHeight)
            << kind << " reaches off the screen: " << describe(a);
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(a.overlaps(targets[j].area)) << kind << " overlaps " << targets[j].target->kind;
        for (const TapArea& p : places)
            EXPECT_FALSE(a.overlaps(p.area))
                << kind << " at " << describe(a) << " overlaps " << p.what << " at " << describe(p.area);
    }
}

// The combat-stats toggle a wave brings takes a place of its own in the dock,
// below the rock band (a tap on it mines nothing), its two lines within it.
TEST_F(Layout, TheCombatStatsToggleTakesAFreePlaceInTheDock) {
    World& w = h.world();
    std::vector<PlacedTarget> targets = placed_dock_targets(h);
    for (int i = 0; i < 3; ++i) test::still_blob(h, 2000 + 100 * i, 600);
    test::store_field(h, &GameState::fight_available, 1);
    w.first("btn_fight")->on_tap();
    h.frames(1);
    Entity* toggle = w.first("fight_mode_hide_stats");
    ASSERT_NE(toggle, nullptr);
    Rect r;
    ASSERT_TRUE(toggle->area(r));
    r = {r.left - w.view_x(), r.top - w.view_y(), r.right - w.view_x(), r.bottom - w.view_y()};
    Entity* dock = w.first("dock");
    double dock_top = dock->y - w.view_y() - dock->sprite()->origin_y;
    EXPECT_GE(r.top, dock_top);
    EXPECT_GE(r.top, picture_bottom("rock_coins", 1800));
    EXPECT_LE(r.bottom, kScreenHeight);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, kScreenWidth);
    for (const PlacedTarget& t : targets)
        EXPECT_FALSE(r.overlaps(t.area)) << t.target->kind << " at " << describe(t.area) << ", toggle at " << describe(r);
    // its words fit inside it
    for (auto [text, font] : {std::pair{"Hide", Font::medium}, std::pair{"combat stats", Font::small},
                              std::pair{"Show", Font::medium}})
        EXPECT_LT(text_width(text, font), r.right - r.left - 30) << text;
}

TEST_F(Layout, TheDockLiesUnderTheRockBandAndTheGiftPointerOnScreen) {
    World& w = h.world();
    // The lowest rock is drawn wholly above the dock: no button hides a rock.
    Entity* dock = w.first("dock");
    ASSERT_NE(dock, nullptr);
    double dock_top = dock->y - dock->sprite()->origin_y;
    EXPECT_GE(dock_top, picture_bottom("rock_coins", 1800));
    EXPECT_EQ(dock_top + dock->sprite()->height, kScreenHeight);
    for (const PlacedTarget& t : placed_dock_targets(h)) EXPECT_GE(t.area.top, dock_top) << t.target->kind;

    // The gift roll's pointer stands 450 px left of the fight button, at its height.
    for (const PlacedTarget& t : placed_dock_targets(h)) {
        if (t.target->kind != "btn_fight") continue;
        EXPECT_GE(t.x - 450, 60);
        EXPECT_LE(t.y, kScreenHeight - 60);
    }
}

// The seabed's dressing, the water's life and the glass at the tank's ends are
// pictures only: no area, so no tap lands on them, and the dressing and the
// life are drawn behind everything a player taps (blobs, poop, rocks).
TEST_F(Layout, TheTanksDressingTakesNoTapAndLiesBehindWhatIsTapped) {
    World& w = h.world();
    for (const char* kind : {"seabed_dressing", "water_life", "tank_glass"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(w.exists(kind));
        for (Entity* e : w.list(kind)) {
            Rect r;
            EXPECT_FALSE(e->area(r));
        }
    }
    for (const char* kind : {"seabed_dressing", "water_life"}) EXPECT_GT(w.first(kind)->depth, -100) << kind;
    // and there is something to see on the first screen
    int dressing = 0, life = 0;
    for (const auto& s : h.plat->canvas.sprites) {
        dressing += s.sprite.starts_with("dress_");
        life += s.sprite == "ambient_bubble" || s.sprite == "water_shimmer";
    }
    EXPECT_GE(dressing, 6);
    EXPECT_GE(life, 4);

    // A blob at the end of the tank is behind the glass, not over the wall.
    Blob* at_end = test::still_blob(h, 20, 600);
    h.frames(1);
    long blob = -1, glass = -1;
    const auto& sprites = h.plat->canvas.sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i].sprite.starts_with("blob_blue") && sprites[i].draw.x == at_end->x && blob < 0)
            blob = static_cast<long>(i);
        if (sprites[i].sprite == "tank_glass" && sprites[i].draw.x == 0) glass = static_cast<long>(i);
    }
    ASSERT_GE(blob, 0);
    EXPECT_GT(glass, blob);
}

// ------------------------------------------------------------------ scenarios

nlohmann::json entity_of(const nlohmann::json& snap, std::string_view kind) {
    for (const auto& e : snap["entities"])
        if (e["kind"] == kind) return e;
    return nullptr;
}

TEST(LayoutSim, TheOpenChestAndTheScrollArrowsAnswerOnlyTheirOwnTaps) {
    test::TempDir dir;
    std::string script =
        "wait 121\nset food 2\n"
        "tap_kind btn_chest\nwait 2\n"
        // scrolling both ways with the chest open spends no food
        "hold_kind btn_arrow_right 10\nhold_kind btn_arrow_left 5\nwait 1\ndump -\n"
        // the food feeds and shuts the chest, and the tank does not scroll
        "tap_kind inv_food\nwait 2\ndump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 2u);

    EXPECT_EQ(snaps[0]["view"]["cx"], 100);  // 10 frames right, 5 left, 20 px each
    EXPECT_EQ(snaps[0]["state"]["food"], 2);
    EXPECT_EQ(entity_of(snaps[0], "btn_chest")["fields"]["inv_open"], true);
    EXPECT_FALSE(entity_of(snaps[0], "inv_food").is_null());

    EXPECT_EQ(snaps[1]["view"]["cx"], 100);
    EXPECT_EQ(snaps[1]["state"]["food"], 1);
    EXPECT_EQ(entity_of(snaps[1], "btn_chest")["fields"]["inv_open"], false);
    EXPECT_EQ(test::stored_value(dir, "food"), 1);
}

TEST(LayoutSim, ARockAtTheBottomOfItsBandIsMinedApartFromTheButtonUnderIt) {
    test::TempDir dir;
    // The rock as low as it comes, right above the chest button.
    std::string script =
        "wait 121\nspawn rock_coins 900 1800 -350\n"
        "tap_kind btn_chest\nwait 1\ndump -\n"
        "tap_kind rock_coins\nwait 1\ndump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 2u);

    // The button opened the chest and left the rock whole.
    EXPECT_EQ(entity_of(snaps[0], "btn_chest")["fields"]["inv_open"], true);
    EXPECT_EQ(entity_of(snaps[0], "rock_coins")["fields"]["rock_health"], 100);
    EXPECT_TRUE(entity_of(snaps[0], "pickaxe").is_null());

    // The rock took the tap; the button did not (the chest stays open).
    EXPECT_EQ(entity_of(snaps[1], "rock_coins")["fields"]["rock_health"], 90);
    EXPECT_FALSE(entity_of(snaps[1], "pickaxe").is_null());
    EXPECT_EQ(entity_of(snaps[1], "btn_chest")["fields"]["inv_open"], true);
    // its press feedback ran on from the first tap, not started again
    int press_left = entity_of(snaps[0], "btn_chest")["timers"]["0"];
    EXPECT_EQ(entity_of(snaps[1], "btn_chest")["timers"]["0"], press_left - 2);
}

}  // namespace
}  // namespace bt
