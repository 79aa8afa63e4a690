// blob_orange: a plainer blob that nothing in the game creates. It drifts,
// bounces and blinks like blob_blue and takes part in breeding (without the
// birth notice, and without using up the breeding's availability), but it
// never gets hungry, sick or hurt. A tap in sell mode sells it for 10 coins at
// once, whatever the population. Fields: fade and its breeding fields. The
// roster never records one; should a roster name it, it comes back to its place.
#include "game/blobs/blob.h"

#include "game/blobs/breeding.h"
#include "game/holds.h"

namespace bt {

namespace {

class BlobOrange : public BlobBase, public RosterBlob {
public:
    void on_create() override {
        set_sprite("blob_blue_n");
        begin_life();
        count_in();
        touches({"machine_breed", "breed_checkpoint"});
    }
    void on_update() override {
        bounce_at_edges();
        if (fade) alpha -= 0.1;
        if (faded_out()) remove();  // on_removed counts it out of pop
        breed_step(false);
        if (state().breed_mode == BreedMode::off && chosen_for_breeding) {
            release_breed_button(true);
            leave_breeding();
        }
    }
    void on_touch(Entity& other) override {
        if (other.kind() == "machine_breed")
            touch_machine(other);
        else
            touch_checkpoint();
    }
    void on_tap() override {
        if (fade) return;  // already sold
        GameState& s = state();
        if (sell_mode_on(world())) {
            change_progress([](GameState& st) { st.coins += 10; });
            fade = true;
        }
        if (s.breed_mode == BreedMode::choose_first ||
            (s.breed_mode == BreedMode::choose_second && !chosen_for_breeding))
            choose_for_breeding();
    }
    // Its sprite blinks as blob_blue's does; the art has one orange picture.
    void on_draw(DrawContext& dc) override {
        if (!sprite()) return;
        draw_breathing(dc, "blob_orange_n");
    }
    RosterRecord roster_record() const override { return {.obj = kind(), .x = x, .y = y}; }
    void restore_from(const RosterRecord& r) override {
        x = r.x;
        y = r.y;
    }
    void describe(FieldSink& out) const override {
        out.boolean("fade", fade);
        out.boolean("chosen_for_breeding", chosen_for_breeding);
        out.boolean("breeding_now", breeding_now);
        out.number("breed_timer", breed_timer);
        out.boolean("stuck", stuck);
    }
};

}  // namespace

void register_blob_orange_kinds(World& w) { w.register_kind<BlobOrange>("blob_orange", {"blob"}); }

}  // namespace bt
