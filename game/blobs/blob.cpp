// blob_blue: the creature the player keeps. For now it only counts itself in
// `pop`, refreshes the progress file on creation and carries the fields the
// roster keeps.
#include "game/blobs/blob.h"

namespace bt {

void Blob::on_create() {
    set_sprite("blob_blue_n");
    depth = -100;
    load();
    state().pop += 1;
}

void Blob::describe(FieldSink& out) const {
    out.boolean("fade", fade);
    out.number("spd", spd);
    out.boolean("fed", fed);
    out.boolean("hungry", hungry);
    out.boolean("sick", sick);
    out.boolean("chosen_for_breeding", chosen_for_breeding);
    out.boolean("breeding_now", breeding_now);
    out.number("breed_timer", breed_timer);
    out.boolean("attacking_now", attacking_now);
    out.number("attack", attack);
    out.number("defence", defence);
    out.number("hp", hp);
    out.boolean("dead", dead);
    out.boolean("stuck", stuck);
}

RosterRecord Blob::roster_record() const {
    return {.obj = kind(), .x = x, .y = y, .attack = attack, .defence = defence, .hp = hp, .sick = sick};
}

void Blob::restore_from(const RosterRecord& r) {
    x = r.x;
    y = r.y;
    attack = r.attack;
    defence = r.defence;
    hp = r.hp;
    sick = r.sick;
}

void register_blob_kinds(World& w) { w.register_kind<Blob>("blob_blue", {"blob"}); }

}  // namespace bt
