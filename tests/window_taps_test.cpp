// Windows hold their taps: with a window open, a tap inside its frame reaches
// the window's own buttons and none of the tank's things beneath it; outside
// every window every thing under the finger gets the tap as before. One table:
// which window is open, where the finger goes down, what of the tank lies
// there, and whether that thing gets the tap. Every tap goes the way the
// desktop sends it (the message box over the tank first).
#include <gtest/gtest.h>

#include "platform/common/simulated_ads.h"
#include "test_support.h"

namespace bt {
namespace {

enum class Win { none, shop, chest, challenge, ad_panel, ad_offer, rescue_offer, wheel, gift, message };
enum class Thing { blob, rock, poop, turret };

const char* name(Win w) {
    constexpr const char* kNames[] = {"no window", "shop",  "chest",         "challenge panel", "ad panel",
                                      "ad offer",  "rescue offer", "spin wheel", "gift strip",      "message box"};
    return kNames[static_cast<int>(w)];
}
const char* name(Thing t) {
    constexpr const char* kNames[] = {"a blob in sell mode", "a rock", "poop", "the turret"};
    return kNames[static_cast<int>(t)];
}

struct Row {
    Win window;
    double x, y;  // on screen, where the finger goes down
    Thing beneath;
    bool reaches;                  // the thing gets the tap
    const char* own = nullptr;     // a thing of the window there, which does get it
};

// Inside a window's frame but on none of its buttons, unless `own` is named.
const Row kRows[] = {
    {Win::none, 540, 700, Thing::blob, true},
    {Win::none, 540, 1500, Thing::rock, true},
    {Win::none, 540, 1000, Thing::poop, true},
    {Win::none, 540, 1000, Thing::turret, true},

    {Win::shop, 540, 1215, Thing::blob, false},  // by the page dots
    {Win::shop, 540, 1215, Thing::rock, false},
    {Win::shop, 540, 550, Thing::poop, false, "shop_health_pack"},  // on a card: the card is selected
    {Win::shop, 540, 550, Thing::blob, false, "shop_health_pack"},
    {Win::shop, 900, 700, Thing::turret, false},
    {Win::shop, 540, 1500, Thing::rock, true},  // below the window

    {Win::chest, 855, 985, Thing::blob, false},  // where row three has no slot
    {Win::chest, 855, 985, Thing::rock, false},
    {Win::chest, 855, 985, Thing::poop, false},
    {Win::chest, 300, 1150, Thing::blob, true},  // below the window

    {Win::challenge, 540, 620, Thing::blob, false},
    {Win::challenge, 160, 1100, Thing::poop, false},  // on the frame beside the claim button
    {Win::challenge, 540, 620, Thing::turret, false},

    {Win::ad_panel, 540, 650, Thing::blob, false},
    {Win::ad_panel, 540, 650, Thing::rock, false},
    {Win::ad_panel, 540, 1280, Thing::blob, true},  // below it

    {Win::ad_offer, 540, 250, Thing::blob, false},
    {Win::ad_offer, 540, 250, Thing::poop, false},
    {Win::ad_offer, 540, 700, Thing::blob, true},  // the tank, dimmed behind it, still answers

    {Win::rescue_offer, 540, 240, Thing::blob, false},
    {Win::rescue_offer, 540, 240, Thing::rock, false},

    {Win::wheel, 540, 855, Thing::blob, false, "spin"},  // on the wheel: it starts turning
    {Win::wheel, 540, 855, Thing::rock, false, "spin"},
    {Win::wheel, 110, 270, Thing::poop, false},  // the frame's corner
    {Win::wheel, 540, 1500, Thing::rock, true},

    {Win::gift, 540, 1660, Thing::rock, false},
    {Win::gift, 540, 1660, Thing::poop, false},
    {Win::gift, 540, 1400, Thing::rock, true},  // above the strip

    {Win::message, 540, 1170, Thing::blob, false},  // on the box
    {Win::message, 540, 1700, Thing::rock, false},  // anywhere: it holds every tap while it shows
};

class Scene {
public:
    Scene() {
        h.enter_tank();
        test::park_blobs(h);
    }
    World& w() { return h.world(); }

    void open(Win win) {
        switch (win) {
            case Win::none: break;
            case Win::shop: tap_kind("btn_shop"); break;
            case Win::chest: tap_kind("btn_chest"); break;
            case Win::challenge: tap_kind("btn_challenge"); break;
            case Win::ad_panel: tap_kind("btn_ad"); break;
            case Win::ad_offer: w().first("ads_and_content_manager")->on_timer(TimerSlot::at(4)); break;
            case Win::rescue_offer: w().create("info_pop_too_low", w().view_x() + 540, w().view_y() + 285, -200); break;
            case Win::wheel:
                test::store_field(h, &GameState::spin_available, 1);
                test::store_field(h, &GameState::spin_timer, 100000);
                tap_kind("btn_spin");
                break;
            case Win::gift:
                test::store_field(h, &GameState::presents, 1);
                tap_kind("btn_chest");
                tap_kind("inv_gift");
                h.frames(20);  // the strip rolls on under the pointer
                break;
            case Win::message: messages.show("You've received 250 coins!"); break;
        }
        h.frames(1);
    }

    // Puts the thing with the middle of its area under the point; false
    // until it shows that it was tapped.
    void place(Thing t, double x, double y) {
        Entity* e = nullptr;
        switch (t) {
            case Thing::blob: e = test::still_blob(h, x, y); break;
            case Thing::rock: e = w().create("rock_coins", x, y, -350); break;
            case Thing::poop:
                // a poop made may go at once (two in three do): make one that stays
                while (!(e = w().create("blob_poop", x, y, -300)) || e->removed()) {}
                e->vspeed = 0;
                break;
            case Thing::turret:
                test::store_field(h, &GameState::turret, 1);
                e = w().first("turret_base");
                break;
        }
        ASSERT_NE(e, nullptr);
        Rect r;
        ASSERT_TRUE(e->area(r));
        e->x += w().view_x() + x - (r.left + r.right) / 2;
        e->y += w().view_y() + y - (r.top + r.bottom) / 2;
        thing = Ref<>(*e);
        bursts_before = w().count("poop_star_burst");
    }
    bool was_tapped(Thing t) {
        switch (t) {
            case Thing::blob: return thing.get() && test::field(*thing.get(), "fade") == 1;
            case Thing::rock: return thing.get() && test::field(*thing.get(), "rock_health") < 100;
            case Thing::poop: return w().count("poop_star_burst") > bursts_before;
            case Thing::turret: return w().exists("turret_ammo_icon");
        }
        return false;
    }

    // A finger down and up at a screen point, as the desktop sends it.
    void tap(double x, double y) {
        route_pointer({PointerKind::down, x, y}, messages, ads, w());
        h.frames(1);
        route_pointer({PointerKind::up, x, y}, messages, ads, w());
        h.frames(1);
    }
    void tap_kind(std::string_view kind) {
        Entity* e = w().first(kind);
        ASSERT_NE(e, nullptr) << kind;
        Rect r;
        ASSERT_TRUE(e->area(r));
        tap((r.left + r.right) / 2 - w().view_x(), (r.top + r.bottom) / 2 - w().view_y());
    }

    test::TempDir dir;
    test::GameHarness h{dir.str()};
    OverlayMessageBox messages;
    SimulatedAds ads;
    Ref<> thing;
    int bursts_before = 0;
};

bool got_tap(Entity& own) {
    if (own.kind() == "spin") return test::field(own, "spin") == 1;
    return test::field(own, "click") == 1;  // a shop card selected
}

TEST(WindowTaps, AWindowTakesTheTapsInsideItsFrameAndNothingBeneathGetsThem) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(name(row.window)) + " at (" + std::to_string(static_cast<int>(row.x)) + ", " +
                     std::to_string(static_cast<int>(row.y)) + ") over " + name(row.beneath));
        Scene s;
        s.open(row.window);
        s.place(row.beneath, row.x, row.y);
        s.h.state().sell_mode = 1;  // after the chest or spin button, which end it
        s.tap(row.x, row.y);
        EXPECT_EQ(s.was_tapped(row.beneath), row.reaches);
        if (row.own) {
            Entity* own = s.w().first(row.own);
            ASSERT_NE(own, nullptr);
            EXPECT_TRUE(got_tap(*own)) << row.own;
        }
        EXPECT_EQ(s.w().window_at(s.w().view_x() + row.x, s.w().view_y() + row.y) != nullptr,
                  row.window != Win::none && row.window != Win::message && !row.reaches);
    }
}

// A drag that starts on a blob under a window moves nothing: the blob was
// never pressed.
TEST(WindowTaps, ABlobUnderAWindowIsNotDraggedEither) {
    Scene s;
    s.open(Win::challenge);
    Blob* b = test::still_blob(s.h, 540, 650);
    double x = b->x, y = b->y;
    s.h.game->pointer_down(540, 600);
    s.h.frames(1);
    s.h.game->pointer_move(300, 900);
    s.h.frames(2);
    s.h.game->pointer_up();
    s.h.frames(1);
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
}

}  // namespace
}  // namespace bt
