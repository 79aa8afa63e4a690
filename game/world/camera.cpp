// camera_move: the camera anchor. The view is centred on its x, which the
// scroll arrows move and its update keeps within 535 to 3460.
#include "game/game.h"
#include "game/kinds.h"

namespace bt {

namespace {

constexpr double kCameraMin = 535;
constexpr double kCameraMax = 3460;

class CameraMove : public GameEntity {
public:
    void on_update() override {
        if (x >= kCameraMax + 1) x = kCameraMax;
        if (x <= kCameraMin - 1) x = kCameraMin;
    }
};

// info_message: the message board; a tap leads to Room3.
class InfoMessage : public GameEntity {
public:
    void on_create() override {
        set_sprite("info_message");
        depth = -200;
        anchor_.record(*this);
    }
    void on_update() override { anchor_.apply(*this); }
    void on_tap() override { world().goto_room(kRoom3); }

private:
    ViewAnchor anchor_;
};

// message_room_back: the back button of Room3.
class MessageRoomBack : public GameEntity {
public:
    void on_create() override {
        set_sprite("message_room_back");
        xscale = 0.54;
        yscale = 0.85;
    }
    void on_tap() override { world().goto_room(kRoomTank); }
};

}  // namespace

void register_world_kinds(World& w) {
    w.register_kind<CameraMove>("camera_move");
    w.register_kind<InfoMessage>("info_message");
    w.register_kind<MessageRoomBack>("message_room_back");
}

}  // namespace bt
