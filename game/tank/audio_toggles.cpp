// btn_sound, btn_music and btn_haptics: the player's switches for the sound
// effects, the music and a phone's short vibrations, one row each in the
// settings window of Room3 (settings_room.h lays out as many rows as the table
// has). A tap anywhere on the row flips the switch; the audio (or the
// vibrations) hear it at once and settings.json keeps it for the next start.
// The row shows the switch's picture (frame 0 while it is on, frame 1 greyed
// and struck through while it is off), its name, and a toggle that stands on
// or off, and gives the press feedback.
#include <array>

#include "game/tank/settings_room.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

struct AudioToggleKind {
    std::string_view kind;  // also its sprite
    Switch setting;
    std::string_view label;
};

constexpr std::array<AudioToggleKind, 3> kAudioToggles = {{
    {.kind = "btn_sound", .setting = Switch::sound, .label = "Sound"},
    {.kind = "btn_music", .setting = Switch::music, .label = "Music"},
    {.kind = "btn_haptics", .setting = Switch::haptics, .label = "Vibration"},
}};

// Across the row, from its middle: the icon, the name, the toggle and its word.
constexpr double kIconDx = -330, kIconScale = 0.75, kLabelDx = -240, kToggleDx = 290;
constexpr double kOnWordDx = 250, kOffWordDx = 330;  // beside the toggle's knob

class AudioToggle : public GameEntity {
public:
    enum class Timer { press };

    explicit AudioToggle(const AudioToggleKind& k) : k_(k) {}

    // The row is what is tapped; the switch's own picture is its icon.
    void on_create() override { set_sprite("settings_row"); }
    void on_tap() override {
        Settings& s = game().settings();
        s.set(k_.setting, !s.on(k_.setting));
        play_sound(sound::toggle);  // after the switch: heard only while the effects are on
        press_feedback(*this, Timer::press);
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
    }
    void on_draw(DrawContext& dc) override {
        frame = is_on() ? 0 : 1;
        GameEntity::on_draw(dc);
        double s = xscale;  // the press feedback shrinks the whole row
        dc.sprite(k_.kind, frame, x + kIconDx * s, y, kIconScale * s, kIconScale * s);
        dc.text(k_.label, x + kLabelDx * s, y, Font::medium, Colour::white, Align::left);
        dc.sprite("switch_toggle", frame, x + kToggleDx * s, y, s, s);
        if (is_on())
            dc.text("On", x + kOnWordDx * s, y, Font::small, Colour::white);
        else
            dc.text("Off", x + kOffWordDx * s, y, Font::small, Colour::black);
    }
    void describe(FieldSink& out) const override { out.boolean("on", is_on()); }

private:
    bool is_on() const { return game().settings().on(k_.setting); }

    const AudioToggleKind& k_;
};

}  // namespace

std::vector<std::string_view> switch_kinds() {
    std::vector<std::string_view> out;
    for (const AudioToggleKind& k : kAudioToggles) out.push_back(k.kind);
    return out;
}

void register_audio_toggles(World& w) { register_family<AudioToggle>(w, kAudioToggles); }

}  // namespace bt
