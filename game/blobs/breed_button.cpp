// btn_breed: the Breed button in the dock. A tap asks for a breeding (`clicked`)
// when breeding is available and the shop is shut, cancels a breeding that is
// on, or is refused with a red tint and "You can't do this yet.". The request
// turns breeding on when the button is drawn (`mode_set`), and while breeding
// is on the button draws the banner that tells the player what to tap next.
// Every frame it makes breeding available again once the cooldown has run
// out; every 60 frames (timer 1) it takes one step off the cooldown, which
// keeps stepping down from its parked value while breeding waits. Timer 0
// ends the press feedback, timer 3 the refusal tint. Its badge breed_count
// shows the cooldown.
#include <iterator>

#include "engine/tolerance.h"
#include "game/blobs/breeding.h"
#include "game/holds.h"
#include "game/tank/countdown_badge.h"

namespace bt {

namespace {

constexpr int kStepFrames = 60;
constexpr int kRefusalFrames = 10;
constexpr double kParked = 100000;  // breed_timer while breeding is available

struct BannerLine {
    double up_to;  // breed_mode at or below this
    std::string_view line;
};

constexpr BannerLine kBannerLines[] = {
    {.up_to = BreedMode::choose_first, .line = "Choose 2 blobs to breed."},
    {.up_to = BreedMode::choose_second, .line = "Choose 1 more blob."},
    {.up_to = BreedMode::under_way, .line = "Breeding is taking place."},
};

std::string_view banner_line(double breed_mode) {
    for (const BannerLine& b : kBannerLines)
        if (breed_mode <= b.up_to) return b.line;
    return std::end(kBannerLines)[-1].line;
}

// breed_mode counts as on from half a step, as the banner and the cancel see it.
bool shows_breeding(double breed_mode) { return breed_mode >= 0.5; }

}  // namespace

void BreedButton::on_create() {
    ScreenFixed::on_create();
    set_sprite("btn_breed");
    depth = -500;
    set_timer(Timer::step, kStepFrames);
    create_countdown_badge(*this, "breed_count");
}

void BreedButton::on_timer(TimerSlot slot) {
    switch (slot.as<Timer>()) {
        case Timer::press: end_press_feedback(*this); break;
        case Timer::step:
            change_progress([](GameState& s) { s.breed_timer -= 1; });
            set_timer(Timer::step, kStepFrames);
            break;
        case Timer::refusal: tint = kNoTint; break;
        default: break;
    }
}

void BreedButton::on_tap() {
    press_feedback(*this, Timer::press);
    GameState& s = state();
    if (!clicked && s.breed_mode == BreedMode::off && may_start_breeding(world())) {
        clicked = true;  // breeding starts when the button is drawn
        play_sound(sound::tap);
    } else if (shows_breeding(s.breed_mode)) {
        // Cancel: chosen blobs end their breeding in their own update.
        clicked = false;
        mode_set = false;
        s.breed_mode = BreedMode::off;
        play_sound(sound::tap);
    } else {
        clicked = false;
        mode_set = false;
        tint = kRedTint;
        world().create("info_timer", x, y, -200);
        explain_refusal(world(), *this, "info_timer");
        set_timer(Timer::refusal, kRefusalFrames);
    }
}

void BreedButton::on_update() {
    ScreenFixed::on_update();
    load();
    // A countdown under 0 (a damaged file) counts as run out, or breeding
    // would never come back.
    if (at_or_below(state().breed_timer, 0)) change_progress([](GameState& s) {
            s.breed_available = 1;
            s.breed_timer = kParked;
        });
}

void BreedButton::on_draw(DrawContext& dc) {
    GameState& s = state();
    if (clicked && !mode_set) {
        s.breed_mode = BreedMode::choose_first;
        mode_set = true;
    }
    bool on = shows_breeding(s.breed_mode);
    if (on) draw_lit_frame(dc, *this);
    ScreenFixed::on_draw(dc);
    draw_label(dc, *this, "Breed", on);
    if (shows_breeding(s.breed_mode)) draw_mode_banner(dc, "BREED MODE ACTIVATED", banner_line(s.breed_mode));
}

void BreedButton::describe(FieldSink& out) const {
    out.boolean("clicked", clicked);
    out.boolean("mode_set", mode_set);
}

void register_breed_button_kinds(World& w) { w.register_kind<BreedButton>("btn_breed"); }

}  // namespace bt
