// What every blob kind does alike: it drifts at random speeds in [-2, 2]
// (timer 0 gives new ones 100 frames after creation), bounces inside the water
// (x 10 to 3990, y 10 to 1180), blinks (timer 1 every 120 to 240 frames shows
// blob_blue_animate, timer 3 brings blob_blue_n back 12 frames later), counts
// itself in `pop`, and takes its part in breeding.
#include "game/blobs/blob.h"

#include <cmath>
#include <numbers>

#include "game/blobs/breeding.h"

namespace bt {

namespace {

constexpr double kLeft = 10, kRight = 3990;
constexpr double kTop = 10, kBottom = 1180;
constexpr int kBlinkFrames = 12;

}  // namespace

// The idle squash: a slow breath of 3.5 % wider and lower, then narrower and
// taller, in sixteen steps (a picture drawn at a few sizes again and again is
// cheap to draw), each blob at its own phase.
void BlobBase::draw_breathing(DrawContext& dc, std::string_view picture) const {
    constexpr int kSteps = 16, kFramesPerStep = 9;
    constexpr double kDepth = 0.035;
    auto step = static_cast<int>((world().frame() / kFramesPerStep + static_cast<std::uint64_t>(id()) * 5) % kSteps);
    double squash = kDepth * std::sin(2 * std::numbers::pi * step / kSteps);
    dc.sprite(picture, frame, x, y, xscale * (1 + squash), yscale * (1 - squash), angle, alpha, tint);
}

void BlobBase::random_speeds() {
    hspeed = rng().real(-2, 2);
    vspeed = rng().real(-2, 2);
}

void BlobBase::begin_life() {
    random_speeds();
    depth = -100;
    set_timer(Timer::speeds, 100);
}

void BlobBase::count_in() {
    load();
    state().pop += 1;
    counted_ = true;
    set_timer(Timer::blink, rng().real(120, 240));
}

// However a blob leaves (faded out, or with a room that is not kept), it
// leaves pop: pop is always the number of blobs there are.
void BlobBase::on_removed() {
    if (!counted_) return;
    counted_ = false;
    state().pop -= 1;
}

void BlobBase::on_timer(TimerSlot slot) {
    switch (slot.as<Timer>()) {
        case Timer::speeds: random_speeds(); break;
        case Timer::blink:
            set_sprite("blob_blue_animate");
            set_timer(Timer::blink_end, kBlinkFrames);
            set_timer(Timer::blink, rng().real(120, 240));
            break;
        case Timer::blink_end: set_sprite("blob_blue_n"); break;
        default: break;
    }
}

void BlobBase::bounce_at_edges() {
    if (y >= kBottom) {
        vspeed = -3;
        hspeed = rng().real(-2, 2);
    }
    if (y <= kTop) {
        vspeed = 3;
        hspeed = rng().real(-2, 2);
    }
    if (x <= kLeft) hspeed = 3;
    if (x >= kRight) hspeed = -3;
}

void BlobBase::breed_step(bool announce_birth) {
    GameState& s = state();
    if (s.breed_mode != BreedMode::under_way || !chosen_for_breeding) return;
    if (!stuck)
        if (Entity* checkpoint = world().first("breed_checkpoint")) head_for(checkpoint->x, checkpoint->y, 15);
    if (stuck) {
        if (Entity* machine = world().first("machine_breed")) head_for(machine->x, machine->y - 100, 10);
        breeding_now = true;
        breed_timer += 0.25;
        world().for_each("machine_breed", [](Entity& m) { m.alpha = 0.5; });
    }
    if (breeding_now && breed_timer >= 100) {
        world().create("blob_blue", x, y - 50, -100);
        play_sound(sound::birth);
        if (announce_birth) world().create("breed_mode_new_blob", 540, 283, -100);
        s.breed_mode = BreedMode::off;
        random_speeds();
    }
}

void BlobBase::leave_breeding() {
    chosen_for_breeding = false;
    breeding_now = false;
    breed_timer = 0;
    xscale = 1;
    yscale = 1;
}

void BlobBase::choose_for_breeding() {
    create_follower(world(), "breed_icon", x, y - 60, -300, *this);
    state().breed_mode += 1;
    chosen_for_breeding = true;
}

void BlobBase::release_breed_button(bool clicked_too) {
    world().for_each_as<BreedButton>("btn_breed", [&](BreedButton& button) {
        button.mode_set = false;
        if (clicked_too) button.clicked = false;
    });
}

void BlobBase::touch_machine(Entity& machine) {
    if (!chosen_for_breeding) return;
    if (world().exists("breed_icon")) world().for_each("breed_icon", [](Entity& icon) { icon.remove(); });
    xscale = 0.5;
    yscale = 0.5;
    head_for(machine.x, machine.y, 5);
}

void BlobBase::touch_checkpoint() {
    if (state().breed_mode == BreedMode::under_way && chosen_for_breeding) stuck = true;
}

}  // namespace bt
