#pragma once

#include "game/game.h"
#include "game/state/roster.h"

namespace bt {

// The player's blob.
class Blob : public GameEntity, public RosterBlob {
public:
    bool sick = false;
    double attack = 1;
    double defence = 1;
    double hp = 100;

    void on_create() override;
    void describe(FieldSink& out) const override;
    RosterRecord roster_record() const override;
    void restore_from(const RosterRecord& r) override;
};

void register_blob_kinds(World& w);

}  // namespace bt
