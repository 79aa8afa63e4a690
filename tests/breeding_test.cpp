// Breeding: the Breed button with its cooldown badge, choosing two parents,
// the machine and its checkpoint, the birth and the end of a breeding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/blobs/breeding.h"
#include "game/holds.h"
#include "game/shop/shop.h"
#include "test_support.h"

namespace bt {
namespace {

// A shop button for a game that has not built the shop yet: only its
// `shop_mode`, which the Breed button looks at.

// The tank of a new game on its first screen, emptied of its starter blobs.
class BreedingTank {
public:
    // The starter blobs exist only once the tank has been entered, so emptying comes second. From
    // then on the counts of blobs and pop cover just those a test makes.
    BreedingTank() {
        h.enter_tank();
        test::empty_the_tank(h);
    }
    World& w() { return h.world(); }
    GameState& s() { return h.state(); }
    Entity& button() { return *w().first("btn_breed"); }
    // The same entity as button(), typed to reach clicked and mode_set. Both helpers dereference
    // what they find, so they need the tank's button to exist.
    BreedButton& request() { return *w().first_as<BreedButton>("btn_breed"); }
    Entity& badge() { return *w().first("breed_count"); }
    void tap(const Entity& e) { test::tap_entity(h, e); }
    // Breed, then the two parents.
    void breed(const Blob& a, const Blob& b) {
        // Nothing is checked here: breeding must be available, and both blobs must be healthy and
        // on the screen, or breed_mode ends up somewhere other than 3.
        tap(button());
        tap(a);
        tap(b);
    }
    // Reads the save file, not the state in memory, so it also proves that a change was written.
    double stored(std::string_view key) { return test::stored_value(dir, key); }
    void open_shop() {
        w().first("btn_shop")->on_tap();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(shop_open(w()));
    }
    // What the badge wrote in the last frame ("" when nothing).
    std::string badge_text() {
        // Other badges write the same texts, so the match is by place: the badge's position less
        // the view's, 20 px higher, in small black type. The canvas holds the last frame, so a
        // change needs a frame before it can be read here.
        for (const auto& t : h.plat->canvas.texts)
            if (std::fabs(t.x - badge().x + w().view_x()) < 1e-9 &&
                std::fabs(t.y - badge().y + 20 + w().view_y()) < 1e-9 && t.font == Font::small &&
                t.colour == Colour::black)
                return t.text;
        return "";
    }
    bool badge_red() { return badge().tint == kRedTint; }
    // Both the title and the given line must have been drawn in the last frame.
    bool banner(std::string_view line) {
        return !test::drawn_texts(h, "BREED MODE ACTIVATED").empty() && !test::drawn_texts(h, line).empty();
    }
    int chosen() {
        int n = 0;
        // Adding the flag counts it as 0 or 1. A sold blob still counts until its fade has removed
        // it from the list.
        for (Entity* e : w().list("blob_blue")) n += dynamic_cast<Blob*>(e)->chosen_for_breeding;
        return n;
    }
    // Runs until breed_mode falls to 0 (a birth or an end); false if it never does.
    bool run_until_breeding_ends(int most = 2000) {
        // It stops in the very frame breed_mode reaches 0, when a parent updated earlier in that
        // frame may still be marked as chosen. Callers that look at the parents run one more frame
        // first.
        for (int i = 0; i < most; ++i) {
            h.frames(1);
            if (s().breed_mode == 0) return true;
        }
        return false;
    }

    // dir has to stay declared before h: h is built from its path, and members are destroyed in
    // reverse order, so the folder outlives the game that uses it.
    test::TempDir dir;
    test::GameHarness h{dir.str()};
};

// Every row counts all of these, so a notice that should not be there fails the row as well as a
// missing one.
constexpr std::string_view kNotices[] = {"info_timer", "info_cant_breed", "breed_mode_new_blob"};

// A table of transitions: each row reaches its starting breed_mode, causes one event and checks
// state, file, notices, icons and tint together. The cost is the main rule: cancelling at 1 keeps
// breeding available, while ending it from 2 or 3 stores breed_available 0 and breed_timer 30.
TEST(BreedingStates, EveryWayBetweenTheStatesOfBreedMode) {
    enum class Event { tap_breed, tap_healthy, tap_hungry, tap_sick, tap_chosen, parent_done };
    enum class Cooldown {
        parked,   // breed_timer far above 30: breeding waits
        started,  // breed_timer 30: the cooldown has begun
        running,  // still the 20 the row began with (or one step less)
    };
    struct Row {
        const char* what;
        double from;  // breed_mode, reached by real taps: Breed, then parents
        // All events are single taps except parent_done, which runs frames until the breeding
        // completes by itself.
        Event event;
        bool available = true;  // breeding available before the event
        bool shop = false;      // the shop open
        // after the event's frame
        double to;
        bool available_after = true;
        Cooldown cooldown = Cooldown::parked;
        std::string_view notice = {};
        int chosen = 0;  // blobs chosen (each with its breed icon)
        // This means the Breed button turned red. A refused blob gives the info_cant_breed notice
        // instead and leaves the button untinted.
        bool refused = false;
        int born = 0;
    };
    const Row rows[] = {
        {.what = "0, Breed tapped, available, shop closed", .from = 0, .event = Event::tap_breed, .to = 1},
        {.what = "0, Breed tapped, not available",
         .from = 0, .event = Event::tap_breed, .available = false,
         .to = 0, .available_after = false, .cooldown = Cooldown::running, .notice = "info_timer", .refused = true},
        {.what = "0, Breed tapped, shop open",
         .from = 0, .event = Event::tap_breed, .shop = true, .to = 0, .notice = "info_timer", .refused = true},
        {.what = "0, a sick blob tapped", .from = 0, .event = Event::tap_sick, .to = 0, .notice = "info_cant_breed"},
        {.what = "1, a blob neither hungry nor sick tapped",
         .from = 1, .event = Event::tap_healthy, .to = 2, .chosen = 1},
        {.what = "1, a hungry blob tapped: back to 1 at the drawing",
         .from = 1, .event = Event::tap_hungry, .to = 1, .notice = "info_cant_breed"},
        {.what = "1, a sick blob tapped: back to 1 at the drawing",
         .from = 1, .event = Event::tap_sick, .to = 1, .notice = "info_cant_breed"},
        {.what = "2, another blob, neither hungry nor sick, tapped",
         .from = 2, .event = Event::tap_healthy, .to = 3, .chosen = 2},
        {.what = "2, a sick blob tapped",
         .from = 2, .event = Event::tap_sick,
         .to = 0, .available_after = false, .cooldown = Cooldown::started, .notice = "info_cant_breed"},
        {.what = "2, a hungry blob tapped", .from = 2, .event = Event::tap_hungry, .to = 2, .chosen = 1},
        {.what = "2, the chosen blob tapped", .from = 2, .event = Event::tap_chosen, .to = 2, .chosen = 1},
        {.what = "1, Breed tapped: none chosen, availability stays", .from = 1, .event = Event::tap_breed, .to = 0},
        {.what = "2, Breed tapped",
         .from = 2, .event = Event::tap_breed, .to = 0, .available_after = false, .cooldown = Cooldown::started},
        {.what = "3, Breed tapped",
         .from = 3, .event = Event::tap_breed, .to = 0, .available_after = false, .cooldown = Cooldown::started},
        {.what = "3, a sick blob tapped: aborted without a birth",
         .from = 3, .event = Event::tap_sick,
         .to = 0, .available_after = false, .cooldown = Cooldown::started, .notice = "info_cant_breed"},
        {.what = "3, another healthy blob tapped", .from = 3, .event = Event::tap_healthy, .to = 3, .chosen = 2},
        {.what = "3, a hungry blob tapped", .from = 3, .event = Event::tap_hungry, .to = 3, .chosen = 2},
        {.what = "3, a parent's own breed_timer reaches 100",
         .from = 3, .event = Event::parent_done,
         .to = 0, .available_after = false, .cooldown = Cooldown::started, .notice = "breed_mode_new_blob",
         .born = 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh tank and save folder for each row, so no cooldown or chosen blob carries over
        // from the row before.
        BreedingTank t;
        // three healthy blobs, a hungry one and a sick one, apart on the first screen
        Blob* a = test::still_blob(t.h, 120, 700);
        Blob* b = test::still_blob(t.h, 330, 700);
        Blob* c = test::still_blob(t.h, 540, 700);
        // The last two arguments are hungry and then sick. The blobs stand 210 px apart, so a tap
        // on the middle of one does not land on its neighbour.
        Blob* hungry = test::still_blob(t.h, 750, 700, true);
        Blob* sick = test::still_blob(t.h, 960, 700, false, true);
        if (!r.available) {
            test::store_field(t.h, &GameState::breed_available, 0);
            test::store_field(t.h, &GameState::breed_timer, 20);
        }
        t.h.frames(1);
        // The steps add up: from 3 runs all three taps, from 1 only the first, and from 0 none.
        if (r.from >= 1) t.tap(t.button());
        if (r.from >= 2) t.tap(*a);
        if (r.from >= 3) t.tap(*b);
        // A row that did not reach its starting state would give misleading results below, so the
        // whole test stops here.
        ASSERT_EQ(t.s().breed_mode, r.from);
        // Opened only after the taps above, because the Breed button refuses while the shop is
        // open.
        if (r.shop) t.open_shop();
        const int blobs = t.w().count("blob_blue");

        switch (r.event) {
            case Event::tap_breed: t.tap(t.button()); break;
            // Picks a healthy blob that is not yet chosen: a is taken from 2 on and b from 3 on,
            // which leaves c as the outsider.
            case Event::tap_healthy: t.tap(r.from <= 1 ? *a : r.from == 2 ? *b : *c); break;
            case Event::tap_hungry: t.tap(*hungry); break;
            case Event::tap_sick: t.tap(*sick); break;
            case Event::tap_chosen: t.tap(*a); break;
            case Event::parent_done:
                ASSERT_TRUE(t.run_until_breeding_ends());
                t.h.frames(1);  // a parent updated before the birth ends its breeding in the next frame
                break;
        }

        EXPECT_EQ(t.s().breed_mode, r.to);
        // The button's two flags go with breed_mode: both set in 1, 2 and 3, both clear in 0. That
        // holds after a refused first choice too, where the mode has returned to 1.
        EXPECT_EQ(t.request().clicked, r.to != 0);
        EXPECT_EQ(t.request().mode_set, r.to != 0);
        EXPECT_EQ(t.stored("breed_available"), r.available_after ? 1 : 0);
        const double timer = t.stored("breed_timer");
        switch (r.cooldown) {
            // A new game stores 100000. The wide margin accepts a value that has counted down a
            // little and still rules out a cooldown of 30.
            case Cooldown::parked: EXPECT_GT(timer, 99000); break;
            case Cooldown::started: EXPECT_EQ(timer, 30); break;
            // The countdown may take a step during the frames of the row, so 19 is as good as 20.
            case Cooldown::running: EXPECT_TRUE(timer == 20 || timer == 19) << timer; break;
        }
        for (std::string_view kind : kNotices) EXPECT_EQ(t.w().count(kind), kind == r.notice ? 1 : 0) << kind;
        EXPECT_EQ(t.chosen(), r.chosen);
        // Icons vanish when a parent reaches the machine. The rows that expect two are checked
        // straight after the tap, with both parents still on their way.
        EXPECT_EQ(t.w().count("breed_icon"), r.born ? 0 : r.chosen);
        EXPECT_EQ(t.button().tint, r.refused ? kRedTint : kNoTint);
        EXPECT_EQ(t.w().count("blob_blue"), blobs + r.born);
    }
}

TEST(BreedingScenario, ANewGameShowsTheBangOnRedInItsFirstFrame) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();  // the tank's first frame
    EXPECT_EQ(test::stored_value(dir, "breed_available"), 1);
    EXPECT_EQ(test::stored_value(dir, "breed_timer"), 100000);
    Entity* button = h.world().first("btn_breed");
    Entity* badge = h.world().first("breed_count");
    ASSERT_TRUE(button && badge);
    EXPECT_EQ(badge->depth, -510);
    EXPECT_EQ(badge->x, button->x + 50);
    EXPECT_EQ(badge->y, button->y + 50);
    // The positions are compared without taking off the view's, which works because the new tank
    // is still unscrolled.
    bool red_disc = false;
    for (const auto& sp : h.plat->canvas.sprites)
        red_disc |= sp.sprite == "countdown_badge" && sp.draw.x == badge->x && sp.draw.y == badge->y &&
                    sp.draw.tint == kRedTint;
    EXPECT_TRUE(red_disc);
    auto bang = test::drawn_texts(h, "!");
    std::erase_if(bang, [&](const DrawnText& t) { return t.x != badge->x; });  // the fight and spin badges have one too
    ASSERT_EQ(bang.size(), 1u);
    EXPECT_EQ(bang[0].x, badge->x);
    EXPECT_EQ(bang[0].y, badge->y - 20);
    EXPECT_EQ(bang[0].font, Font::small);
    EXPECT_EQ(bang[0].colour, Colour::black);
    EXPECT_FALSE(test::drawn_texts(h, "Breed").empty());
    // the badge stays with its button while the tank scrolls
    h.world().first("camera_move")->x = 2000;
    // One frame is enough for both: the button moves with the view, and the badge has taken its
    // new place beside it by the end of the same frame.
    h.frames(1);
    EXPECT_EQ(badge->x, button->x + 50);
    EXPECT_EQ(badge->y, button->y + 50);
}

// The second tap is a cancel, not a refusal, so there is no info_timer notice, no cooldown, and a
// third tap starts again at once.
TEST(BreedingScenario, BreedTwiceBeforeChoosingLeavesBreedingAvailable) {
    BreedingTank t;
    test::still_blob(t.h, 300, 700);
    t.tap(t.button());
    EXPECT_TRUE(t.banner("Choose 2 blobs to breed."));
    t.tap(t.button());
    t.h.frames(1);
    EXPECT_EQ(t.s().breed_mode, 0);
    EXPECT_TRUE(test::drawn_texts(t.h, "BREED MODE ACTIVATED").empty());
    EXPECT_EQ(t.stored("breed_available"), 1);
    EXPECT_EQ(t.badge_text(), "!");
    EXPECT_TRUE(t.badge_red());
    EXPECT_FALSE(t.w().exists("info_timer"));
    t.tap(t.button());  // and it can be started again at once
    EXPECT_EQ(t.s().breed_mode, 1);
}

// Follows one breeding from the first tap through the birth and the whole cooldown until it is
// available again.
TEST(BreedingScenario, TwoHealthyParentsGiveOneBlobAndTheBadgeCountsThirtyStepsToTheBang) {
    BreedingTank t;
    Blob* a = test::still_blob(t.h, 200, 500);
    Blob* b = test::still_blob(t.h, 900, 400);
    Entity* machine = t.w().first("machine_breed");
    Entity* checkpoint = t.w().first("breed_checkpoint");
    ASSERT_TRUE(machine && checkpoint);
    EXPECT_EQ(checkpoint->x, machine->x);
    EXPECT_EQ(checkpoint->y, machine->y - 500);
    t.tap(t.button());
    t.tap(*a);
    EXPECT_TRUE(t.banner("Choose 1 more blob."));
    t.tap(*b);
    EXPECT_TRUE(t.banner("Breeding is taking place."));
    EXPECT_EQ(t.w().count("breed_icon"), 2);
    // Taken after both parents were made, so the birth must raise it by exactly one.
    const double pop = t.s().pop;

    // both swim to the checkpoint, then down into the machine at half size
    bool both_inside = false;
    // The swim to the checkpoint goes at 15 px a frame, so 300 frames allow for some 4500 px. The
    // loop ends as soon as both are inside, to catch the moment the icons go.
    for (int i = 0; i < 300 && !both_inside; ++i) {
        t.h.frames(1);
        both_inside = a->stuck && b->stuck && a->xscale == 0.5 && b->xscale == 0.5;
    }
    ASSERT_TRUE(both_inside);
    EXPECT_EQ(t.w().count("breed_icon"), 0);  // gone on reaching the machine
    EXPECT_EQ(machine->alpha, 0.5);
    t.h.frames(60);  // settled 100 px above the machine's position, inside its glass
    for (const Blob* parent : {a, b}) {
        // Inside the machine a parent moves 10 px a frame towards its target, so it hovers within
        // one step of it; the tiny extra is for rounding.
        EXPECT_LE(std::hypot(parent->x - machine->x, parent->y - (machine->y - 100)), 10 + 1e-9);
        EXPECT_TRUE(parent->overlaps(*machine));
    }

    ASSERT_TRUE(t.run_until_breeding_ends());
    EXPECT_EQ(t.s().pop, pop + 1);
    EXPECT_EQ(t.w().count("blob_blue"), 3);
    EXPECT_EQ(t.w().count("breed_mode_new_blob"), 1);
    EXPECT_FALSE(test::drawn_texts(t.h, "A new blob was born!").empty());
    EXPECT_EQ(t.badge_text(), "30s");  // right after the birth
    EXPECT_FALSE(t.badge_red());
    t.h.frames(1);  // a parent updated before the birth ends its breeding in the next frame
    EXPECT_FALSE(a->chosen_for_breeding || b->chosen_for_breeding);
    EXPECT_EQ(a->xscale, 1);
    EXPECT_EQ(b->xscale, 1);
    t.h.frames(1);
    EXPECT_EQ(machine->alpha, 1);  // whole again as soon as no parent breeds in it

    // 30, 29, ... 1, each for 60 frames (the first one less), then "!" on red
    std::vector<std::string> shown = {"30s"};
    // Only changes of text are added to shown, so sixty frames of 29s make one entry, and a
    // skipped or repeated number spoils the comparison. The limit of 31 x 60 = 1860 frames leaves
    // one step to spare over thirty.
    int frames = 0;
    while (t.badge_text() != "!" && frames < 31 * 60) {
        t.h.frames(1);
        ++frames;
        if (t.badge_text() != shown.back()) shown.push_back(t.badge_text());
    }
    std::vector<std::string> want;
    // The list has 31 entries: 30s down to 1s, then the bang.
    for (int n = 30; n >= 1; --n) want.push_back(std::to_string(n) + "s");
    want.emplace_back("!");
    EXPECT_EQ(shown, want);
    // The first step may be cut short, but the other 29 last 60 frames each, so the bang cannot
    // come within 1740 frames.
    EXPECT_GT(frames, 29 * 60);
    EXPECT_TRUE(t.badge_red());
    EXPECT_EQ(t.stored("breed_available"), 1);
    EXPECT_EQ(t.w().count("blob_blue"), 3);  // one birth only
    EXPECT_EQ(machine->alpha, 1);            // whole again once no blob breeds in it
}

// The same kind of unfit blob costs differently by when it is tapped: a refused first choice is
// free, while a sick second one uses up the availability and starts the 30 steps.
TEST(BreedingScenario, AHungryFirstChoiceKeepsChoosingASickSecondEndsBreeding) {
    BreedingTank t;
    Blob* healthy = test::still_blob(t.h, 200, 700);
    Blob* hungry = test::still_blob(t.h, 500, 700, true);
    Blob* sick = test::still_blob(t.h, 800, 700, false, true);
    t.tap(t.button());
    t.tap(*hungry);
    EXPECT_TRUE(t.banner("Choose 2 blobs to breed."));
    EXPECT_FALSE(test::drawn_texts(t.h, "This blob is sick or hungry").empty());
    EXPECT_FALSE(hungry->chosen_for_breeding);
    // The extra frames show that the request stands after the refusal and does not lapse a little
    // later.
    t.h.frames(3);
    EXPECT_EQ(t.s().breed_mode, 1);

    t.tap(*healthy);
    t.tap(*sick);
    // The sick tap sets breed_mode to 0; the healthy blob drops its own mark in an update that
    // sees this, so a frame has to pass.
    t.h.frames(1);
    EXPECT_EQ(t.s().breed_mode, 0);
    EXPECT_TRUE(test::drawn_texts(t.h, "BREED MODE ACTIVATED").empty());
    EXPECT_FALSE(healthy->chosen_for_breeding);
    EXPECT_EQ(t.stored("breed_available"), 0);
    EXPECT_EQ(t.badge_text(), "30s");
    EXPECT_FALSE(t.badge_red());
}

TEST(BreedingScenario, DuringTheCooldownBreedIsRefusedWithTenFramesOfRed) {
    BreedingTank t;
    test::store_field(t.h, &GameState::breed_available, 0);
    test::store_field(t.h, &GameState::breed_timer, 12);
    t.tap(t.button());
    EXPECT_EQ(t.s().breed_mode, 0);
    ASSERT_EQ(t.w().count("info_timer"), 1);
    EXPECT_FALSE(test::drawn_texts(t.h, "You can't do this yet.").empty());
    // Nine checks with a frame after each, then a tenth frame after which the tint must be gone.
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(t.button().tint, kRedTint) << i;
        t.h.frames(1);
    }
    t.h.frames(1);
    EXPECT_EQ(t.button().tint, kNoTint);
}

TEST(BreedingScenario, WithSellModeOnAChosenBlobIsSoldAndTheOtherParentStillGivesBirth) {
    BreedingTank t;
    Blob* sold = test::still_blob(t.h, 200, 700);
    Blob* parent = test::still_blob(t.h, 500, 700);
    // These two are there for the count: a sale needs pop above 2, and four blobs leave room for
    // it.
    test::still_blob(t.h, 800, 700);
    test::still_blob(t.h, 950, 500);
    t.tap(*t.w().first("btn_sell"));
    ASSERT_EQ(t.s().sell_mode, 1);
    t.tap(t.button());
    t.tap(*sold);
    EXPECT_TRUE(sold->fade);
    EXPECT_TRUE(sold->chosen_for_breeding);
    EXPECT_EQ(t.s().breed_mode, 2);
    EXPECT_EQ(t.w().count("coin_move_10"), 2);
    t.tap(*t.w().first("btn_sell"));  // off again, so the second parent is kept
    ASSERT_EQ(t.s().sell_mode, 0);
    t.tap(*parent);
    EXPECT_EQ(t.s().breed_mode, 3);
    t.h.frames(10);  // the sold one has faded out and is gone (not to be looked at any more)
    EXPECT_EQ(t.w().count("blob_blue"), 3);
    // The remaining parent loses its icon on reaching the machine, where it is drawn at half size.
    // The test does not depend on whether it is there yet.
    EXPECT_EQ(t.w().count("breed_icon"), parent->xscale == 0.5 ? 0 : 1);  // the sold one's went with it
    EXPECT_EQ(t.s().pop, 3);
    // One parent is enough, since the birth comes from a parent's own breed_timer and not from the
    // pair.
    ASSERT_TRUE(t.run_until_breeding_ends());
    EXPECT_EQ(t.s().pop, 4);
    EXPECT_EQ(t.w().count("breed_mode_new_blob"), 1);
    EXPECT_EQ(t.stored("breed_timer"), 30);
}

TEST(BreedingScenario, ABlobThatHasBredBeforeHeadsStraightForTheMachine) {
    BreedingTank t;
    Blob* a = test::still_blob(t.h, 200, 700);
    Blob* b = test::still_blob(t.h, 900, 700);
    t.breed(*a, *b);
    ASSERT_TRUE(t.run_until_breeding_ends());
    t.h.frames(1);
    // stuck survives the end of a breeding, and it is what lets the blob skip the checkpoint next
    // time.
    ASSERT_TRUE(a->stuck);
    // the cooldown is over; a new breeding with a and a newcomer
    test::store_field(t.h, &GameState::breed_timer, 1);
    // The countdown steps once in 60 frames, so 61 are sure to contain the step that ends a
    // cooldown of 1.
    t.h.frames(61);
    ASSERT_EQ(t.stored("breed_available"), 1);
    // This moves a, b and their child alike. The newcomer is made afterwards and a is put back
    // below, so these two are alone on the first screen.
    for (Entity* other : t.w().list("blob_blue")) other->x = 3000;  // out of the way of the taps
    Blob* newcomer = test::still_blob(t.h, 450, 300);
    a->x = 150;
    a->y = 300;
    t.h.frames(1);
    t.tap(t.button());
    t.tap(*a);
    t.tap(*newcomer);
    ASSERT_EQ(t.s().breed_mode, 3);
    const Entity* machine = t.w().first("machine_breed");
    // heading at 10 px a frame for 100 px above the machine, not at 15 for the checkpoint
    EXPECT_NEAR(std::hypot(a->hspeed, a->vspeed), 10, 1e-9);
    // The speed was set before the blob moved, so its position less its speed is where it took
    // aim. The angle from there to the target must match the angle of its speed.
    EXPECT_NEAR(std::atan2(a->vspeed, a->hspeed),
                std::atan2(machine->y - 100 - (a->y - a->vspeed), machine->x - (a->x - a->hspeed)), 1e-9);
    // Already true while it is still on its way, unlike the newcomer, which has to pass the
    // checkpoint first.
    EXPECT_TRUE(a->breeding_now);
    EXPECT_NEAR(std::hypot(newcomer->hspeed, newcomer->vspeed), 15, 1e-9);
    EXPECT_FALSE(newcomer->breeding_now);
}

TEST(BreedingScenario, AVisitToTheMessageRoomKeepsABreedingUnderWay) {
    BreedingTank t;
    Blob* a = test::still_blob(t.h, 200, 700);
    Blob* b = test::still_blob(t.h, 900, 700);
    t.breed(*a, *b);
    t.h.frames(100);
    t.tap(*t.w().first("info_message"));
    ASSERT_EQ(t.w().room(), "Room3");
    // The value must be above zero before leaving, otherwise an unchanged value on return would
    // prove nothing.
    const double progress = a->breed_timer;
    ASSERT_GT(progress, 0);
    t.h.frames(600);  // longer than a whole breeding: the tank stands still meanwhile
    EXPECT_EQ(t.s().breed_mode, 3);
    t.tap(*t.w().first("message_room_back"));
    ASSERT_EQ(t.w().room(), "Room_tank");
    // a and b are the same pointers as before the visit: the tank's entities are kept while the
    // other room is shown, not made anew.
    EXPECT_TRUE(a->chosen_for_breeding && b->chosen_for_breeding);
    EXPECT_EQ(a->breed_timer, progress);
    EXPECT_TRUE(t.request().clicked && t.request().mode_set);
    ASSERT_TRUE(t.run_until_breeding_ends());
    EXPECT_EQ(t.w().count("blob_blue"), 3);
    EXPECT_EQ(t.stored("breed_timer"), 30);
}

TEST(BreedingFile, ACountdownThatADamagedFileLeftBelowZeroStillEnds) {
    struct Case {
        double timer, available;
        bool available_next_frame;
    };
    // Below zero the cooldown ends in the next frame. 0.5 lasts until a step makes it -0.5. 1e300
    // never gets there, since taking 1 from a double that large leaves it unchanged.
    const Case cases[] = {{-7, 0, true}, {0.5, 0, false}, {-0.5, 0, true}, {1e300, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        BreedingTank t;
        test::store_field(t.h, &GameState::breed_available, c.available);
        test::store_field(t.h, &GameState::breed_timer, c.timer);
        t.h.frames(1);
        EXPECT_EQ(t.stored("breed_available"), c.available_next_frame ? 1 : 0);
        if (!c.available_next_frame) {
            t.h.frames(61);  // one step down: 0.5 goes below 0 and ends the cooldown
            // Of the two rows that come this far, 0.5 is below 1 and has ended, while 1e300 is
            // still waiting.
            EXPECT_EQ(t.stored("breed_available"), c.timer < 1 ? 1 : 0);
        }
        // The text depends on breed_timer alone: up to 30 it is the rounded number, above that the
        // bang. So 1e300 shows the bang although breed_available is still 0.
        EXPECT_EQ(t.badge_text(), t.s().breed_timer <= 30 ? std::to_string(std::llround(t.s().breed_timer)) + "s" : "!");
    }
}

TEST(BreedingSim, ABreedingPlayedThroughTheDriver) {
    test::TempDir dir;
    // The two starter blobs of a new game are the parents, picked by their index. The first dump
    // catches the breeding under way, and the 1000 frames after it cover the swim, the 400 frames
    // in the machine and the birth.
    const std::string script =
        "wait 121\n"
        "tap_kind btn_breed\nwait 1\n"
        "tap_kind blob_blue 0\nwait 1\n"
        "tap_kind blob_blue 1\nwait 1\n"
        "dump -\n"
        "wait 1000\n"
        "dump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[0]["state"]["breed_mode"], 3);
    // a text anywhere, or only at the breed badge's place
    auto has_text = [](const nlohmann::json& snap, const std::string& text, bool at_breed_badge = false) {
        // NAN equals no number, so without a badge in the snapshot no text counts as being at its
        // place.
        double badge_x = NAN;
        for (const auto& e : snap["entities"])
            if (e["kind"] == "breed_count") badge_x = e["x"];
        for (const auto& t : snap["texts"])
            if (t["text"] == text && (!at_breed_badge || t["x"] == badge_x)) return true;
        return false;
    };
    EXPECT_TRUE(has_text(snaps[0], "Breeding is taking place."));
    EXPECT_EQ(snaps[1]["state"]["breed_mode"], 0);
    // The two starters and one child.
    EXPECT_EQ(snaps[1]["state"]["pop"], 3);
    EXPECT_EQ(test::stored_value(dir, "breed_available"), 0);
    // The countdown has been running since the birth, so the file may already hold less than 30.
    EXPECT_LE(test::stored_value(dir, "breed_timer"), 30);
    EXPECT_FALSE(has_text(snaps[1], "!", true));
}

// ------------------------------------------------------------------ a blob's part

TEST(BlobBreeding, AChosenBlobInTheMachineGivesBirthAfter400FramesThenBreedingEnds) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Blob* b = test::still_blob(h, 1500, 600);
    // The state is set by hand, without the button or the swim. breed_mode has to be 3 as well,
    // because a chosen blob that finds 0 ends its breeding at its next update.
    b->chosen_for_breeding = true;
    b->stuck = true;  // has reached the checkpoint
    h.state().breed_mode = 3;
    const double pop = h.state().pop;
    h.frames(399);
    EXPECT_TRUE(b->breeding_now);
    // Each frame adds 0.25: 399 frames make 99.75 and the 400th reaches 100, which is the birth.
    // Quarters are exact in a double, so plain equality works.
    EXPECT_EQ(b->breed_timer, 99.75);
    EXPECT_EQ(h.state().pop, pop);
    const double bx = b->x, by = b->y;  // where its next update starts
    h.frames(1);
    EXPECT_EQ(h.state().pop, pop + 1);
    EXPECT_EQ(h.state().breed_mode, 0);
    auto blobs = h.world().list("blob_blue");
    // The child is the newest entry in the list and has already moved once in the frame of its
    // birth, so its speed is taken off to get back to where it was made.
    EXPECT_NEAR(blobs.back()->x - blobs.back()->hspeed, bx, 1e-9);  // born 50 px above, then one move
    EXPECT_NEAR(blobs.back()->y - blobs.back()->vspeed, by - 50, 1e-9);
    EXPECT_TRUE(h.world().exists("breed_mode_new_blob"));

    h.frames(1);  // breed_mode 0 with a chosen blob: the breeding ends
    EXPECT_FALSE(b->chosen_for_breeding);
    EXPECT_FALSE(b->breeding_now);
    EXPECT_EQ(b->breed_timer, 0);
    EXPECT_EQ(b->xscale, 1);
    EXPECT_TRUE(b->stuck);  // kept for the next breeding
    const std::string ini = dir.read("morvel.sav");
    // The line breaks on both sides make this match a whole line, so a timer of 300 would not pass
    // for 30 in the check below.
    EXPECT_NE(ini.find("\nbreed_available=0\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\nbreed_timer=30\n"), std::string::npos) << ini;
    EXPECT_EQ(h.state().pop, pop + 1);  // one birth only
}

TEST(BlobBreeding, EndingABreedingClearsTheBreedButtonsRequest) {
    struct Case {
        const char* kind;
        double breed_available_after;  // only blob_blue uses up the availability
    };
    // Both kinds clear the button; they differ only in what they store.
    const Case cases[] = {{"blob_blue", 0}, {"blob_orange", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        if (!h.world().exists("btn_breed")) h.world().create("btn_breed", 288, 1800);
        auto* button = h.world().first_as<BreedButton>("btn_breed");
        ASSERT_NE(button, nullptr);
        test::store_field(h, &GameState::breed_available, 1);
        // Cast to the base class because the two kinds share the breeding fields there.
        auto* b = dynamic_cast<BlobBase*>(h.world().create(c.kind, 1500, 600, -100));
        ASSERT_NE(b, nullptr);
        b->hspeed = b->vspeed = 0;
        b->chosen_for_breeding = true;
        button->clicked = button->mode_set = true;
        // A chosen blob together with breed_mode 0 is what tells a blob that its breeding is over,
        // so the next frame has to clean up. The flags were set true just before to make the
        // clearing visible.
        h.state().breed_mode = 0;
        h.frames(1);
        EXPECT_FALSE(b->chosen_for_breeding);
        EXPECT_FALSE(button->clicked);
        EXPECT_FALSE(button->mode_set);
        EXPECT_EQ(test::stored_value(dir, "breed_available"), c.breed_available_after);
    }
}

}  // namespace
}  // namespace bt
