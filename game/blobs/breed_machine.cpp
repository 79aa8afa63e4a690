// The breeding machine and what goes with it:
// - machine_breed: the machine on the tank floor. It draws over the blobs
//   breeding inside it; each of them makes it half transparent, so the parents
//   show through its glass, and it is whole again once none breeds in it.
// - breed_checkpoint: the marker 500 px above the machine that chosen parents
//   swim to first (blobs react to touching it). It shows only while breeding
//   is on, so the player sees where the parents will go.
// - breed_icon: the heart over a chosen blob, 171 px above it; it goes with its
//   blob, when breeding ends, and when the parents reach the machine.
#include "game/blobs/blob.h"
#include "game/blobs/breeding.h"
#include "game/holds.h"
#include "game/tank/creator.h"

namespace bt {

namespace {

constexpr double kCheckpointRise = 500;
constexpr double kIconRise = 171;

class BreedMachine : public GameEntity {
public:
    void on_create() override {
        set_sprite("machine_breed");
        depth = -300;
        world().create("breed_checkpoint", x, y - kCheckpointRise, -100);
    }
    // The parents make it see-through while they breed (blob_base.cpp); with
    // none breeding any more it shows whole again.
    void on_update() override {
        if (!breeding_inside()) alpha = 1;
    }

private:
    bool breeding_inside() const {
        for (std::string_view kind : {"blob_blue", "blob_orange"})
            for (Entity* e : world().list(kind))
                if (auto* b = dynamic_cast<BlobBase*>(e); b && b->breeding_now) return true;
        return false;
    }
};

class BreedCheckpoint : public GameEntity {
public:
    void on_create() override {
        set_sprite("breed_checkpoint");
        depth = -100;
    }
    void on_draw(DrawContext& dc) override {
        if (breeding_on(world())) GameEntity::on_draw(dc);
    }
};

class BreedIcon : public Follower<> {
public:
    void on_create() override {
        set_sprite("breed_icon");
        depth = -300;
    }
    void on_update() override {
        Entity* blob = creator.get();
        if (!blob) {
            remove();
            return;
        }
        x = blob->x;
        y = blob->y - kIconRise;
        alpha = blob->alpha;  // a sold parent fades out with its icon
        if (!breeding_on(world())) remove();
    }
};

}  // namespace

void register_breed_machine_kinds(World& w) {
    w.register_kind<BreedMachine>("machine_breed");
    w.register_kind<BreedCheckpoint>("breed_checkpoint");
    w.register_kind<BreedIcon>("breed_icon");
}

}  // namespace bt
