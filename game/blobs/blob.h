#pragma once

#include "game/game.h"
#include "game/kinds.h"
#include "game/state/roster.h"

namespace bt {

// The player's blob, blob_blue. Fields carry the game's names; other kinds read
// and write them directly (the chest's food and medicine, the hospital, the
// roster, fights and breeding).
class Blob : public GameEntity, public RosterBlob {
public:
    bool fade = false;
    double spd = 3;
    bool fed = false;
    bool hungry = false;
    bool sick = false;
    bool chosen_for_breeding = false;
    bool breeding_now = false;
    double breed_timer = 0;
    bool attacking_now = false;
    double attack = 1;
    double defence = 1;
    double hp = 100;
    bool dead = false;
    bool stuck = false;

    void on_create() override;
    void describe(FieldSink& out) const override;
    RosterRecord roster_record() const override;
    void restore_from(const RosterRecord& r) override;
};

}  // namespace bt
