// What a waiting stat upgrade shows:
// - the overlays stat_attack_upgrade, stat_defence_upgrade, stat_health_upgrade:
//   three per blob (`creator`), beside it with its current numbers, fading out
//   once `upgrade_mode` is false and gone with their blob;
// - the instruction boxes upgrade_*_info_box, pinned where the notices show
//   but drawn as a mode's banner, fading out once their kind's flag is false
//   (they have no lifetime);
// - the bursts upgrade_*_animation, three of which fly from a blob that has
//   just been upgraded: swords shoot upwards spinning fast, hearts rise and
//   swell, shields drift apart turning slowly.
#include "game/chest/chest.h"
#include "game/chest/stat_upgrade.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kFade = 0.1;

// --- overlays ---------------------------------------------------------------

struct OverlayRow {
    std::string_view kind;  // also its sprite
    double made_dx, made_dy;    // where a pack tap creates it, from the blob
    double place_dx, place_dy;  // where it stays, from the blob
    double scale;
    double Blob::*number;
    Colour colour;
    double number_dx, number_dy;  // from the overlay
};

constexpr std::array<OverlayRow, 3> kOverlays = {{
    {.kind = "stat_attack_upgrade",
     .made_dx = -75,
     .made_dy = -200,
     .place_dx = 170,
     .place_dy = 35,
     .scale = 1,
     .number = &Blob::attack,
     .colour = Colour::white,
     .number_dx = 35,
     .number_dy = -22},
    {.kind = "stat_defence_upgrade",
     .made_dx = 75,
     .made_dy = -200,
     .place_dx = 170,
     .place_dy = -35,
     .scale = 1,
     .number = &Blob::defence,
     .colour = Colour::white,
     .number_dx = 35,
     .number_dy = -22},
    {.kind = "stat_health_upgrade",
     .made_dx = -75,
     .made_dy = 200,
     .place_dx = -25,
     .place_dy = -100,
     .scale = 0.5,
     .number = &Blob::hp,
     .colour = Colour::black,
     .number_dx = 75,
     .number_dy = -22},
}};

constexpr double kOverlayMadeDepth = -101;
constexpr double kOverlayDepth = -99;

class UpgradeOverlay : public Follower<Blob> {
public:
    explicit UpgradeOverlay(const OverlayRow& row) : row_(row) {}

    void on_create() override {
        set_sprite(row_.kind);
        depth = kOverlayDepth;
        xscale = row_.scale;
        yscale = row_.scale;
        alpha = 1;
    }
    void on_update() override {
        Blob* blob = creator.get();
        if (!blob) {
            remove();
            return;
        }
        x = blob->x + row_.place_dx;
        y = blob->y + row_.place_dy;
        if (!state().upgrade_mode) alpha -= kFade;
        if (faded_out()) remove();
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        if (Blob* blob = creator.get())
            dc.text(count_text(blob->*row_.number, kFighterDigits), x + row_.number_dx, y + row_.number_dy, Font::small, row_.colour,
                    Align::centre, alpha);
    }
private:
    const OverlayRow& row_;
};

// --- instruction boxes ------------------------------------------------------

constexpr double kBoxX = 540, kBoxY = 288, kBoxDepth = -400;
constexpr int kBoxFrame = 1;  // its picture, kept for its area; it is drawn as a banner

class InstructionBox : public ScreenFixed {
public:
    explicit InstructionBox(const StatUpgrade& up) : up_(up) {}

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("info_box");
        frame = kBoxFrame;
        depth = kBoxDepth;
        pin();
    }
    void on_update() override {
        ScreenFixed::on_update();
        pin();
        if (!(state().*up_.flag)) alpha -= kFade;
        if (faded_out()) remove();
    }
    // Shown as a mode's banner, at the foot of the rock band with any other
    // mode's: where the notices show it would cover the displays of the blobs
    // near the surface that the player is choosing from.
    void on_draw(DrawContext& dc) override { draw_mode_banner(dc, up_.title, up_.instruction, alpha); }

private:
    void pin() {
        anchor_.set_offset(kBoxX, kBoxY);
        anchor_.apply(*this);
    }
    const StatUpgrade& up_;
};

// --- burst animations -------------------------------------------------------

struct BurstRow {
    std::string_view kind;  // also its sprite
    double hspeed_min, hspeed_max;
    double vspeed_min, vspeed_max;
    double fade;  // opacity lost per frame
    double spin;  // degrees per frame
    double grow;  // scale gained per frame
    double start_scale;
};

constexpr std::array<BurstRow, 3> kBursts = {{
    // about 30 frames
    {.kind = "upgrade_attack_animation",
     .hspeed_min = -3,
     .hspeed_max = 3,
     .vspeed_min = -7,
     .vspeed_max = -4,
     .fade = 0.03,
     .spin = 12,
     .grow = 0,
     .start_scale = 1},
    // about 45 frames
    {.kind = "upgrade_health_animation",
     .hspeed_min = -1.5,
     .hspeed_max = 1.5,
     .vspeed_min = -3,
     .vspeed_max = -1.5,
     .fade = 0.02,
     .spin = 0,
     .grow = 0.015,
     .start_scale = 0.6},
    {.kind = "upgrade_defence_animation",
     .hspeed_min = -3,
     .hspeed_max = 3,
     .vspeed_min = -3,
     .vspeed_max = 3,
     .fade = 0.02,
     .spin = 2,
     .grow = 0,
     .start_scale = 1},
}};

constexpr double kBurstDepth = -222;

class UpgradeBurst : public GameEntity {
public:
    explicit UpgradeBurst(const BurstRow& row) : row_(row) {}

    void on_create() override {
        set_sprite(row_.kind);
        hspeed = rng().real(row_.hspeed_min, row_.hspeed_max);
        vspeed = rng().real(row_.vspeed_min, row_.vspeed_max);
        xscale = row_.start_scale;
        yscale = row_.start_scale;
        depth = kBurstDepth;
    }
    void on_update() override {
        alpha -= row_.fade;
        angle += row_.spin;
        xscale += row_.grow;
        yscale += row_.grow;
        if (faded_out()) remove();
    }

private:
    const BurstRow& row_;
};

}  // namespace

void start_stat_upgrade(World& w, const StatUpgrade& up) {
    Game& game = w.context<Game>();
    GameState& s = game.state();
    game.progress().load();
    if (!at_or_above(s.*item_row(up.pack_item).count, 1)) return;
    set_chest_open(w, false);
    play_sound(w, sound::tap);
    s.*up.flag = true;
    s.upgrade_mode = true;
    w.create(up.info_box, w.view_x() + 500, w.view_y() + 500, -300);
    if (w.exists(up.overlays_unless)) return;
    w.for_each_as<Blob>("blob_blue", [&](Blob& b) {
        for (const OverlayRow& o : kOverlays)
            create_follower(w, o.kind, b.x + o.made_dx, b.y + o.made_dy, kOverlayMadeDepth, b);
    });
}

void register_stat_upgrades(World& w) {
    register_family<UpgradeOverlay>(w, kOverlays);
    for (const StatUpgrade& up : kStatUpgrades)
        w.register_kind(up.info_box, [&up] { return std::make_unique<InstructionBox>(up); });
    register_family<UpgradeBurst>(w, kBursts);
}

}  // namespace bt
