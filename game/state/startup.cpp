// The start room: room_init carries the 120-frame start-up timer, loading is the
// loading picture with the title, blob_load a blob turning slowly clockwise.

#include "game/game.h"
#include "game/state/save_load.h"

namespace bt {

namespace {

constexpr int kLoadingFrames = 120;

class RoomInit : public GameEntity {
public:
    void on_create() override { set_timer(0, kLoadingFrames); }
    void on_timer(int n) override {
        if (n == 0) world().goto_room(kRoomTank);
    }
};

class Loading : public GameEntity {
public:
    void on_create() override {
        set_sprite("loading");
        depth = -23;
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        dc.text("Blob Tank", x + 540, y + 500, Font::main, Colour::white);
        dc.text("Loading...", x + 540, y + 1380, Font::medium, Colour::white);
    }
};

class BlobLoad : public GameEntity {
public:
    void on_create() override {
        set_sprite("blob_load");
        depth = -23;
    }
    void on_update() override { angle -= 0.25; }
};

}  // namespace

void register_state_kinds(World& w) {
    w.register_kind<RoomInit>("room_init");
    w.register_kind<Loading>("loading");
    w.register_kind<BlobLoad>("blob_load");
    w.register_kind<SaveLoad>("SaveLoad");
}

}  // namespace bt
