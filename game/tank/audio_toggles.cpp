// btn_sound and btn_music: the player's switches for the sound effects and the
// music, one row each in the settings window of Room3 (settings_room.h lays
// out as many rows as the table has). A tap anywhere on the row flips the
// switch; the audio hears it at once and settings.json keeps it for the next
// start. The row shows the switch's picture (frame 0 while its part is heard,
// frame 1 greyed and struck through while muted), its name, and a toggle that
// stands on or off, and gives the press feedback.
#include <array>

#include "game/tank/settings_room.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

struct AudioToggleKind {
    std::string_view kind;  // also its sprite
    AudioPart part;
    std::string_view label;
};

constexpr std::array<AudioToggleKind, 2> kAudioToggles = {{
    {.kind = "btn_sound", .part = AudioPart::sound, .label = "Sound"},
    {.kind = "btn_music", .part = AudioPart::music, .label = "Music"},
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
        s.set(k_.part, !s.on(k_.part));
        play_sound(sound::toggle);  // after the switch: heard only while the effects are on
        press_feedback(*this, Timer::press);
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
    }
    void on_draw(DrawContext& dc) override {
        frame = heard() ? 0 : 1;
        GameEntity::on_draw(dc);
        double s = xscale;  // the press feedback shrinks the whole row
        dc.sprite(k_.kind, frame, x + kIconDx * s, y, kIconScale * s, kIconScale * s);
        dc.text(k_.label, x + kLabelDx * s, y, Font::medium, Colour::white, Align::left);
        dc.sprite("switch_toggle", frame, x + kToggleDx * s, y, s, s);
        if (heard())
            dc.text("On", x + kOnWordDx * s, y, Font::small, Colour::white);
        else
            dc.text("Off", x + kOffWordDx * s, y, Font::small, Colour::black);
    }
    void describe(FieldSink& out) const override { out.boolean("on", heard()); }

private:
    bool heard() const { return game().settings().on(k_.part); }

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
