// The chest: opening and shutting, the greyed items and count badges, and food
// and medicine acting on every blob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/chest/chest_slots.h"
#include "game/shop/shop.h"
#include "game/tank/widgets.h"
#include "test_support.h"

namespace bt {
namespace {

// Drives the chest by taps in a running tank and checks three things together: the state of the
// button, the entities of the panel, and the counts kept in the store. Tests on this fixture use
// one game each, while the ChestCases tests build a new game for every case so that no count, open
// panel or blocker carries over. Counts are mostly stored before the chest is opened, because the
// greying of an item is settled at that moment, while its badge follows the count afterwards.
class Chest : public test::TankTest {};

// Looks the button up anew on each call and dereferences it unchecked, so the tank must have been
// entered first.
ChestButton& chest(test::GameHarness& h) { return *h.world().first_as<ChestButton>("btn_chest"); }

// A failed assertion leaves only this helper, not the test that called it; the void return type is
// what allows ASSERT_NE here.
void tap_item(test::GameHarness& h, std::string_view item) {
    Entity* e = h.world().first(item);
    ASSERT_NE(e, nullptr) << item;
    test::tap_entity(h, *e);
}

// The numbers the badges drew in the last frame, by the slot they belong to
// (badge text sits 77 px right of and 97 px above its slot, on screen).
std::vector<std::string> badge_numbers(test::GameHarness& h) {
    std::vector<std::string> out;
    for (const ChestSlot& s : kChestSlots) {
        // Stays in the result when a slot drew no number, so a missing badge shows up at its own
        // position instead of shifting those after it.
        std::string found = "(none)";
        for (const auto& t : h.plat->canvas.texts)
            if (t.colour == Colour::black && t.font == Font::small && t.x == s.x + kBadgeDx &&
                t.y == s.y + kBadgeDy - 20)
                found = t.text;
        out.push_back(found);
    }
    return out;
}

TEST_F(Chest, AFirstOpeningOnANewGameShowsEveryItemGreyedAndEveryBadgeAtZero) {
    test::park_blobs(h);
    ChestButton& c = chest(h);
    EXPECT_FALSE(c.inv_open);
    EXPECT_EQ(c.depth, -500);
    test::tap_entity(h, c);
    EXPECT_TRUE(c.inv_open);
    EXPECT_EQ(c.xscale, 0.9);  // press feedback
    EXPECT_EQ(h.world().count("inv_slot"), 10);
    EXPECT_EQ(h.world().count("inv_count"), 10);
    for (const ChestSlot& s : kChestSlots) {
        SCOPED_TRACE(s.kind);
        Entity* item = h.world().first(s.kind);
        ASSERT_NE(item, nullptr);
        // Slots are given in screen coordinates, so the view's x is added. The y is compared
        // directly, which holds while the view's top is at 0.
        EXPECT_EQ(item->x, h.world().view_x() + s.x);
        EXPECT_EQ(item->y, s.y);
        EXPECT_EQ(item->depth, -910);
        EXPECT_DOUBLE_EQ(item->alpha, 0.33);
    }
    for (Entity* s : h.world().list("inv_slot")) EXPECT_EQ(s->depth, -900);
    for (Entity* b : h.world().list("inv_count")) EXPECT_EQ(b->depth, -910);
    EXPECT_EQ(badge_numbers(h), std::vector<std::string>(10, "0"));

    h.frames(15);
    EXPECT_EQ(c.xscale, 1);
    bool label = false;
    for (const auto& t : h.plat->canvas.texts)
        label = label || (t.text == "Chest" && t.x == c.x - h.world().view_x() && t.y == c.y - 115 &&
                          t.font == Font::small && t.colour == Colour::white);
    EXPECT_TRUE(label);

    test::tap_entity(h, c);  // shut: the panel goes at the next update
    EXPECT_FALSE(c.inv_open);
    h.frames(1);
    // Counts cannot be negative, so a sum of 0 proves that each of the three is 0.
    EXPECT_EQ(h.world().count("inv_slot") + h.world().count("inv_count") + h.world().count("inv_food"), 0);
}

TEST_F(Chest, EachBadgeOverlapsOnlyTheItemOfItsOwnSlot) {
    test::tap_entity(h, chest(h));
    auto badges = h.world().list("inv_count");
    ASSERT_EQ(badges.size(), kChestSlots.size());
    for (const ChestSlot& own : kChestSlots) {
        SCOPED_TRACE(own.kind);
        const Entity* badge = nullptr;
        // Finds the badge by taking its offset back off its position. World places are compared
        // with screen places here, so the view must not have scrolled.
        for (Entity* b : badges)
            if (b->x - kBadgeDx == own.x && b->y - kBadgeDy == own.y) badge = b;
        ASSERT_NE(badge, nullptr);
        // Slots are told apart by address, so both loops must go by reference: a copy would never
        // equal its original and every overlap would be expected to be false.
        for (const ChestSlot& other : kChestSlots)
            EXPECT_EQ(badge->overlaps(*h.world().first(other.kind)), &other == &own) << other.kind;
    }
}

// Counts of one to many digits, shortened as the HUD shortens them, each on a
// pill as wide as its number that stays on its own slot's corner, short of
// the next slot.
TEST_F(Chest, EveryCountFitsOnItsPillInItsSlotsCorner) {
    test::park_blobs(h);
    struct Case {
        double count;
        std::string shown;
    };
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{12345, "12K"}, Case{4e9, "4B"}}) {
        SCOPED_TRACE(c.shown);
        for (const ChestSlot& slot : kChestSlots) test::store_field(h, slot.count(), c.count);
        // Opened in the first case only. The later cases change the counts under an open chest, so
        // they also check that the pills grow with their numbers.
        if (!chest(h).inv_open) test::tap_entity(h, chest(h));
        h.frames(1);
        for (const ChestSlot& slot : kChestSlots) {
            SCOPED_TRACE(slot.kind);
            // Starts inside out, so the first piece found sets both edges. With no piece found, no
            // text can lie between them and the assertion on the text fails.
            double left = 1e9, right = -1e9;
            for (const DrawnSprite& sp : h.plat->canvas.sprites) {
                // Gathers the pieces of this slot's pill: those whose top is within 1 px of 45 px
                // above the badge's place, and whose left edge is within 105 px of the slot.
                if (sp.sprite != "inv_count_pill" || std::abs(sp.draw.y - (slot.y + kBadgeDy - 45)) > 1 ||
                    sp.draw.x < slot.x - 105 || sp.draw.x > slot.x + 105)
                    continue;
                left = std::min(left, sp.draw.x);
                right = std::max(right, sp.draw.x + sp.w);
            }
            std::optional<DrawnText> text;
            for (const DrawnText& t : test::drawn_texts(h, c.shown))
                if (t.y == slot.y + kBadgeDy - 20 && t.x > left && t.x < right) text = t;
            ASSERT_TRUE(text);
            // The text's x is its middle, so half its width must fit on either side.
            double half = text_width(c.shown, Font::small) / 2;
            EXPECT_LE(left, text->x - half);   // the number lies on its pill
            EXPECT_GE(right, text->x + half);
            EXPECT_GE(left, slot.x - 90);      // within its slot's width, short of the next
            EXPECT_LE(right, slot.x + 105);
        }
    }
}

TEST_F(Chest, ABadgeShowsACountBankedWhileOpenAtOnceAndTheGreyStays) {
    test::park_blobs(h);
    // Held before the opening, so medicine is drawn in full, while the ruby item, with none held,
    // starts grey.
    test::store_field(h, "medicine", 2);
    test::tap_entity(h, chest(h));
    Entity* ruby_item = h.world().first("inv_ruby");
    ASSERT_NE(ruby_item, nullptr);
    EXPECT_EQ(h.world().first("inv_medicine")->alpha, 1);

    Entity* ruby = h.world().create("ruby", 700, 1500, -401);
    ASSERT_NE(ruby, nullptr);
    // Gives the ruby at most 400 frames to be banked; the assertion after the loop tells a banked
    // ruby from a timeout. The loop stops on the very frame that banked it, so the badges read
    // next are those of that frame.
    int f = 0;
    while (test::stored_value(dir, "rubies") == 0 && f++ < 400) h.frames(1);
    ASSERT_EQ(test::stored_value(dir, "rubies"), 1);
    // the frame that banked the ruby drew its badge with the new count
    std::vector<std::string> want(10, "0");
    want[5] = "1";  // inv_ruby's slot
    want[9] = "2";  // inv_medicine's
    EXPECT_EQ(badge_numbers(h), want);
    // Still grey although one ruby is now held: only the badge is refreshed while the chest stays
    // open.
    EXPECT_DOUBLE_EQ(ruby_item->alpha, 0.33);
    EXPECT_TRUE(chest(h).inv_open);
}

// The chest button bounces when an item's flight reaches it, for the items the
// item table says, and for no other.
TEST(ChestCases, TheButtonBouncesForTheFlightsTheItemTableNames) {
    for (const ItemRow& item : kItems) {
        SCOPED_TRACE(item.flight);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        ChestButton& c = chest(h);
        // flown in from beside the button (a flight born on it may land before
        // it is ever seen touching)
        Entity* f = h.world().create(item.flight, c.x - 300, c.y - 300, -999);
        ASSERT_NE(f, nullptr);
        bool bounced = false, grew = false;
        // The bounce is brief, so it is noted whenever seen instead of being looked for at the
        // end. The loop ends when the flight is gone, or after 400 frames.
        for (int i = 0; i < 400 && h.world().exists(item.flight); ++i) {
            h.frames(1);
            bounced = bounced || c.sprite_name() == "btn_chest_animate";
            grew = grew || c.xscale == 1.1;
        }
        EXPECT_EQ(bounced, item.bounces_chest);
        EXPECT_EQ(grew, item.bounces_chest);
    }
}

TEST(ChestCases, EveryTapEndsSellModeAndOpensOnlyWhenNoShopOrWheelHoldsTheScreen) {
    struct Case {
        const char* blocker;  // what holds the screen while the chest is tapped
        bool opens;
    };
    const Case cases[] = {{"", true}, {"spin", false}, {"btn_shop", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocker);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        std::string blocker = c.blocker;
        h.enter_tank();
        test::park_blobs(h);
        if (blocker == "spin") {
            ASSERT_NE(h.world().create(blocker, 540, 300, -1000), nullptr);
        }
        if (blocker == "btn_shop") {
            auto* shop = h.world().first_as<ShopButton>("btn_shop");
            ASSERT_NE(shop, nullptr);
            // Called directly, so the shop opens without a pointer event that other entities could
            // also receive.
            shop->on_tap();
            ASSERT_TRUE(shop->shop_mode);
        }
        h.state().sell_mode = 1;
        test::tap_entity(h, chest(h));
        EXPECT_EQ(h.state().sell_mode, 0);
        EXPECT_EQ(chest(h).inv_open, c.opens);
        EXPECT_EQ(h.world().count("inv_slot"), c.opens ? 10 : 0);
        // Set again, so the second tap has to end sell mode by itself, whether it shuts the chest
        // or is refused.
        h.state().sell_mode = 1;
        h.frames(20);
        test::tap_entity(h, chest(h));  // shuts an open chest; a refused one stays shut
        EXPECT_EQ(h.state().sell_mode, 0);
        EXPECT_FALSE(chest(h).inv_open);
    }
}

TEST(ChestCases, FoodAndMedicineActOnEveryBlobOnlyWhileOneIsLeft) {
    // Each item is tried with one held and with none, the two sides of the limit at which it may
    // be used.
    struct Case {
        const char* item;
        const char* field;
        double held;
        const char* notice;
    };
    const Case cases[] = {
        {"inv_medicine", "medicine", 1, "info_box_healed"},
        {"inv_medicine", "medicine", 0, "info_box_healed"},
        {"inv_food", "food", 1, "food_info_box"},
        {"inv_food", "food", 0, "food_info_box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(static_cast<int>(c.held)));
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        h.world().create("blob_blue", 3000, 600);
        test::park_blobs(h);
        std::vector<Blob*> blobs;
        // Each blob gets both troubles, so the checks can tell that medicine leaves hunger alone
        // and food leaves sickness alone.
        h.world().for_each_as<Blob>("blob_blue", [&](Blob& b) {
            b.sick = true;
            b.hungry = true;
            b.fed = false;
            blobs.push_back(&b);
        });
        ASSERT_EQ(blobs.size(), 3u);
        test::store_field(h, c.field, c.held);
        test::tap_entity(h, chest(h));
        EXPECT_DOUBLE_EQ(h.world().first(c.item)->alpha, c.held == 0 ? 0.33 : 1);
        // Counted before the tap, so only a notice added by it makes a difference.
        int notices = h.world().count(c.notice);
        tap_item(h, c.item);

        bool used = c.held >= 1;
        bool medicine = std::string(c.field) == "medicine";
        // A use takes exactly one; with none held the count must stay at 0 and not drop to -1.
        EXPECT_EQ(test::stored_value(dir, c.field), used ? c.held - 1 : c.held);
        // A use shuts the chest, while a tap on an item with none left leaves it open.
        EXPECT_EQ(chest(h).inv_open, !used);
        for (Blob* b : blobs) {
            EXPECT_EQ(b->sick, !(used && medicine));
            EXPECT_EQ(b->hungry, !(used && !medicine));
            EXPECT_EQ(b->fed, used && !medicine);
        }
        EXPECT_EQ(h.world().count(c.notice), notices + (used ? 1 : 0));
        // The flag changes with the tap, but the panel's entities go at the next update, so they
        // are counted a frame later.
        h.frames(1);
        EXPECT_EQ(h.world().count("inv_slot"), used ? 0 : 10);
        EXPECT_EQ(h.world().count(c.item), used ? 0 : 1);
    }
}

TEST_F(Chest, GemItemsAreOnlyShownAndLeaveTheChestOpen) {
    test::park_blobs(h);
    // Some rubies are held, so the tap cannot be ignored merely because the count is 0.
    test::store_field(h, "rubies", 3);
    test::tap_entity(h, chest(h));
    tap_item(h, "inv_ruby");
    h.frames(1);
    EXPECT_TRUE(chest(h).inv_open);
    EXPECT_EQ(test::stored_value(dir, "rubies"), 3);
    EXPECT_EQ(h.world().count("inv_ruby"), 1);
}

}  // namespace
}  // namespace bt
