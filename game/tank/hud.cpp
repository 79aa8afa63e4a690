// What the player reads around the tank: gui (the coin and population numbers;
// it reloads the progress file whenever it draws, so a coin banked this frame
// starts counting up at once), the population panel info_population, the message board
// info_message (a tap leads to Room3) and Room3's back button, the dock the
// buttons stand on, and the advice board init_advice with one tip (field
// `advice`), which also reseeds the game's random generator when it is created.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/tank/widgets.h"

namespace bt {

namespace {

class Gui : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        depth = -999;
    }
    void on_draw(DrawContext& dc) override {
        load();
        double cx = anchor_.cx(), cy = anchor_.cy();
        dc.text(count_text(count_up(state().coins)), cx + 690, cy + 57, Font::medium, Colour::white);
        dc.text(count_text(state().pop), cx + 280, cy + 57, Font::medium, Colour::white);
    }

private:
    // The coin number drawn counts up to a new, larger value over 24 frames,
    // quickly then slowing, starting in the frame it changed (the game state
    // is exact; this is the drawn number only). A smaller value shows at once.
    double count_up(double coins) {
        bool fresh = !counted_ || !std::isfinite(coins) || !std::isfinite(shown_);
        if (fresh || coins <= shown_) {
            shown_ = from_ = to_ = coins;
            counted_ = true;
            return shown_;
        }
        if (coins != to_) {
            from_ = shown_;
            to_ = coins;
            step_ = 0;
        }
        step_ = std::min(step_ + 1, kCountUpFrames);
        double u = static_cast<double>(step_) / kCountUpFrames;
        shown_ = step_ == kCountUpFrames ? to_ : std::floor(from_ + (to_ - from_) * (1 - (1 - u) * (1 - u)));
        return shown_;
    }
    static constexpr int kCountUpFrames = 24;
    double shown_ = 0, from_ = 0, to_ = 0;
    int step_ = 0;
    bool counted_ = false;
};

class InfoPopulation : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("info_population");
        depth = kHudPanelDepth;
    }
};

// dock: the panel at the bottom of the screen that the buttons stand on. Only a
// picture: in front of the scenery, behind every game piece (a gem flying to
// the chest button passes over it).
class Dock : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("dock");
        depth = -28;
    }
};

class InfoMessage : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("info_message");
        depth = -200;
    }
    void on_tap() override {
        play_sound(sound::tap);
        world().goto_room(kRoom3);
    }
};

class MessageRoomBack : public GameEntity {
public:
    void on_create() override {
        set_sprite("message_room_back");
        xscale = 0.54;
        yscale = 0.85;
    }
    void on_tap() override {
        play_sound(sound::tap);
        world().goto_room(kRoomTank);
    }
};

constexpr std::array<std::string_view, 5> kTips = {
    "Clean up Blob poop, it causes sickness", "Mine rocks for coins and resources",
    "Attack upgrades are the most powerful",  "Hungry blobs can't breed!",
    "Pickaxe upgrades speed up mining",
};

class InitAdvice : public GameEntity {
public:
    std::string_view advice;

    void on_create() override {
        depth = -400;
        xscale = 1.4;
        set_sprite("init_advice");
        if (SeedSource* seeds = world().platform().seeds) rng().reseed(*seeds);
        advice = kTips[static_cast<std::size_t>(rng().integer(0, static_cast<long long>(kTips.size()) - 1))];
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        dc.text(advice, x, y - 25, Font::medium, Colour::white);
    }
    void describe(FieldSink& out) const override { out.text("advice", advice); }
};

}  // namespace

void register_hud_kinds(World& w) {
    w.register_kind<Gui>("gui");
    w.register_kind<InfoPopulation>("info_population");
    w.register_kind<Dock>("dock");
    w.register_kind<InfoMessage>("info_message");
    w.register_kind<MessageRoomBack>("message_room_back");
    w.register_kind<InitAdvice>("init_advice");
}

}  // namespace bt
