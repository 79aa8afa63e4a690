// blob_hospital: the healing facility. Invisible until bought (`hospital` 1).
// Every 250 frames (timer 0) it reloads the progress file, shows or hides
// itself and, while a sickness icon is on screen, heals every blob.
#include "game/blobs/blob.h"
#include "game/game.h"

namespace bt {

namespace {

constexpr int kCheckEvery = 250;

class BlobHospital : public GameEntity {
public:
    void on_create() override {
        set_sprite("blob_hospital");
        set_timer(0, kCheckEvery);
        depth = -201;
        alpha = state().hospital == 0 ? 0 : 1;
    }
    void on_timer(int n) override {
        if (n != 0) return;
        load();
        alpha = state().hospital == 0 ? 0 : 1;
        if (world().exists("blob_sickness_icon") && state().hospital == 1)
            world().for_each_as<Blob>("blob_blue", [](Blob& b) { b.sick = false; });
        set_timer(0, kCheckEvery);
    }
};

}  // namespace

void register_hospital_kinds(World& w) { w.register_kind<BlobHospital>("blob_hospital"); }

}  // namespace bt
