// The blobs. BlobBase is what blob_blue and the plainer blob_orange share:
// drifting and bouncing inside the water, blinking, selling by fading out, and
// their side of breeding (heading for the checkpoint and the machine, the birth,
// the end of a breeding). Blob is the player's blob_blue with hunger, sickness,
// fights, upgrades and dragging. Fields carry the game's names; other kinds read
// and write them directly (the chest's food and medicine, the hospital, the
// roster, fights and breeding).
#pragma once

#include "game/game.h"
#include "game/state/roster.h"
#include "game/tank/creator.h"

namespace bt {

class BlobBase : public GameEntity {
public:
    bool fade = false;
    bool chosen_for_breeding = false;
    bool breeding_now = false;
    double breed_timer = 0;  // this blob's breeding progress, 0 to 100
    bool stuck = false;      // has reached the breeding checkpoint once

    // The timers of every blob kind; blob_blue's own slots follow the shared ones.
    enum class Timer {
        speeds = 0,     // new random speeds, 100 frames after creation
        blink = 1,      // the next blink, every 120 to 240 frames
        blink_end = 3,  // the eyes open again
        contact = 4,    // blob_blue: a fight contact ends
        poop = 5,       // blob_blue: hunger and poop
        fed = 6,        // blob_blue: `fed` wears off
    };

    void on_timer(TimerSlot slot) override;
    void on_removed() override;
    // The lower of two blobs is drawn in front.
    double draw_rank() const override { return y; }

protected:
    // Draws `picture` with the blob's gentle idle squash and stretch (drawing
    // only: the blob's own scale, and so its area, stay as they are).
    void draw_breathing(DrawContext& dc, std::string_view picture) const;
    // On creation: speeds, depth and timer 0.
    void begin_life();
    // On creation, after the kind's own fields and timers: load, pop + 1, timer 1.
    void count_in();
    void random_speeds();
    void bounce_at_edges();
    // Breeding under way: to the checkpoint, into the machine, the birth.
    void breed_step(bool announce_birth);
    // The end of a breeding, for this blob's own fields.
    void leave_breeding();
    // Tap while choosing parents: the breed icon, breed_mode + 1, chosen.
    void choose_for_breeding();
    // The breed button's mode_set goes false, and its clicked too when asked.
    void release_breed_button(bool clicked_too);
    void touch_machine(Entity& machine);
    void touch_checkpoint();

private:
    bool counted_ = false;  // counted in pop
};

class Blob : public BlobBase, public RosterBlob {
public:
    double spd = 3;
    bool fed = false;
    bool hungry = false;
    bool sick = false;
    bool attacking_now = false;
    double attack = 1;
    double defence = 1;
    double hp = 100;
    bool dead = false;

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_tap() override;
    void on_drag() override;
    void on_update() override;
    void on_touch(Entity& other) override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
    RosterRecord roster_record() const override;
    void restore_from(const RosterRecord& r) override;

private:
    void end_breeding();
    void chase_enemies();
    void seek_food();
    void show_sickness();
    void sell();
    void eat(std::string_view food_kind);

    Ref<> sickness_icon_;  // the last icon this blob made
};

}  // namespace bt
