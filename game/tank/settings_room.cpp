// Room3's own kinds. settings_panel draws the room around its buttons: the
// game's name and version, the switches' window (as tall as their rows) and,
// where the platform has a place for a portable save file, the save file's
// window with the place named. btn_export_save and btn_import_save ask the
// platform to write the game there or to replace the game with the one there;
// the room has them only where the platform has such a place (and they
// remove themselves should it have none). Import takes a second tap within
// three seconds, as it replaces the game.
#include "game/tank/settings_room.h"

#include <array>

#include "engine/window_style.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kNameY = 230, kVersionY = 320;
constexpr double kRowsTopGap = 20;  // from the window's content top to the first row's top
constexpr double kTransferRowDy = 190, kPlaceDy = 290;  // from the save window's top
constexpr double kTransferDx = 200;
constexpr double kAdviceGap = 200, kBackY = 2120;
constexpr int kArmedFrames = 180;

SaveTransfer* transfer_of(const World& w) { return w.platform().transfer; }

class SettingsPanel : public GameEntity {
public:
    void on_draw(DrawContext& dc) override {
        int rows = static_cast<int>(switch_kinds().size());
        dc.text("Blob Tank", 540, kNameY, Font::main, Colour::white);
        dc.text("Version " + std::string(kGameVersion), 540, kVersionY, Font::small, Colour::yellow);
        double left = 540 - kSettingsWidth / 2;
        dc.window(left, kSettingsTop, kSettingsWidth, settings_bottom(rows) - kSettingsTop, "SETTINGS", false);
        SaveTransfer* t = transfer_of(world());
        if (!t) return;
        double top = transfer_top(rows);
        dc.window(left, top, kSettingsWidth, kTransferHeight, "SAVE FILE", false);
        if (import_armed())
            dc.text("Tap Import again to replace this game", 540, top + kPlaceDy, Font::small, Colour::yellow);
        else
            dc.text(t->place(), 540, top + kPlaceDy, Font::small, Colour::white);
    }

private:
    bool import_armed() const;
};

enum class Transfer { out, in };

struct TransferButtonRow {
    std::string_view kind;
    Transfer what;
    std::string_view label;
};
constexpr std::array<TransferButtonRow, 2> kTransferButtons = {{
    {.kind = "btn_export_save", .what = Transfer::out, .label = "Export"},
    {.kind = "btn_import_save", .what = Transfer::in, .label = "Import"},
}};

class TransferButton : public GameEntity {
public:
    enum class Timer { press, armed };

    explicit TransferButton(const TransferButtonRow& row) : row_(row) {}

    void on_create() override {
        if (!transfer_of(world())) {
            remove();
            return;
        }
        set_sprite("btn_transfer");
    }
    void on_tap() override {
        press_feedback(*this, Timer::press);
        play_sound(sound::tap);
        SaveTransfer* t = transfer_of(world());
        if (!t) return;
        if (row_.what == Transfer::out) {
            t->export_save();
            return;
        }
        if (!armed_) {
            armed_ = true;
            set_timer(Timer::armed, kArmedFrames);
            return;
        }
        armed_ = false;
        set_timer(Timer::armed, 0);
        t->import_save();
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
        if (slot == Timer::armed) armed_ = false;
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        dc.text(armed_ ? "Tap again" : row_.label, x, y - 4, Font::medium, Colour::white);
    }
    bool armed() const { return armed_; }
    void describe(FieldSink& out) const override {
        if (row_.what == Transfer::in) out.boolean("armed", armed_);
    }

private:
    const TransferButtonRow& row_;
    bool armed_ = false;
};

bool SettingsPanel::import_armed() const {
    auto* b = world().first_as<TransferButton>("btn_import_save");
    return b && b->armed();
}

}  // namespace

double switch_row_y(int row) {
    return kSettingsTop + kWindowContentTop + kRowsTopGap + kSwitchRowHeight / 2 + row * kSwitchRowPitch;
}
double settings_bottom(int rows) { return switch_row_y(rows - 1) + kSwitchRowHeight / 2 + kRowsTopGap + 10; }
double transfer_top(int rows) { return settings_bottom(rows) + kWindowGap; }

std::vector<Placement> room3_layout(bool with_transfer) {
    std::vector<std::string_view> switches = switch_kinds();
    int rows = static_cast<int>(switches.size());
    std::vector<Placement> out = {{.kind = "settings_panel", .x = 0, .y = 0}};
    for (int i = 0; i < rows; ++i)
        out.push_back({.kind = std::string(switches[static_cast<std::size_t>(i)]), .x = 540, .y = switch_row_y(i)});
    double last_bottom = settings_bottom(rows);
    if (with_transfer) {
        double transfer_row = transfer_top(rows) + kTransferRowDy;
        out.push_back({.kind = "btn_export_save", .x = 540 - kTransferDx, .y = transfer_row});
        out.push_back({.kind = "btn_import_save", .x = 540 + kTransferDx, .y = transfer_row});
        last_bottom = transfer_top(rows) + kTransferHeight;
    }
    out.push_back({.kind = "init_advice", .x = 540, .y = last_bottom + kAdviceGap});
    out.push_back({.kind = "message_room_back", .x = 540, .y = kBackY});
    return out;
}

void register_settings_room_kinds(World& w) {
    w.register_kind<SettingsPanel>("settings_panel");
    register_family<TransferButton>(w, kTransferButtons);
}

}  // namespace bt
