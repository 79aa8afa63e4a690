// The start room: room_init carries the 120-frame start-up timer, loading is the
// loading picture with the title and a bar showing the start-up's progress,
// blob_load a blob turning slowly clockwise.

#include "game/game.h"
#include "game/state/save_load.h"

namespace bt {

namespace {

constexpr int kLoadingFrames = 120;

class RoomInit : public GameEntity {
public:
    enum class Timer { loading };

    void on_create() override { set_timer(Timer::loading, kLoadingFrames); }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::loading) world().goto_room(kRoomTank);
    }
    int frames_left() const { return timer(Timer::loading); }
};

class Loading : public GameEntity {
public:
    void on_create() override {
        set_sprite("loading");
        depth = -23;
    }
    // The title, and a bar filling over the 120 frames the start room lasts
    // (read from room_init's timer).
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        dc.text("Blob Tank", x + 540, y + 600, Font::main, Colour::white);
        dc.text("Loading...", x + 540, y + 1480, Font::medium, Colour::white);
        double done = 1;
        if (auto* init = world().first_as<RoomInit>("room_init"))
            done = std::clamp(1 - static_cast<double>(init->frames_left()) / kLoadingFrames, 0.0, 1.0);
        constexpr double kBarX = 240, kBarY = 1540, kBarW = 600, kBarH = 56, kInset = 9;
        dc.sprite_stretched("loading_bar", 0, x + kBarX, y + kBarY, kBarW, kBarH);
        if (done > 0)
            dc.sprite_stretched("loading_bar", 1, x + kBarX + kInset, y + kBarY + kInset, (kBarW - 2 * kInset) * done,
                                kBarH - 2 * kInset);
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
