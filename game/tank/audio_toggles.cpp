// btn_sound, btn_music and btn_haptics: the player's switches for the sound
// effects, the music and a phone's short vibrations, a small row on the
// message board room (Room3). A tap flips the switch; the audio (or the
// vibrations) hear it at once and settings.json keeps it for the next start.
// The button shows frame 0 while its switch is on and frame 1 (greyed, struck
// through) while it is off, its name above it, and gives the press feedback.
#include <array>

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

class AudioToggle : public GameEntity {
public:
    enum class Timer { press };

    explicit AudioToggle(const AudioToggleKind& k) : k_(k) {}

    void on_create() override { set_sprite(k_.kind); }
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
        draw_label(dc, *this, k_.label);
    }
    void describe(FieldSink& out) const override { out.boolean("on", is_on()); }

private:
    bool is_on() const { return game().settings().on(k_.setting); }

    const AudioToggleKind& k_;
};

}  // namespace

void register_audio_toggles(World& w) { register_family<AudioToggle>(w, kAudioToggles); }

}  // namespace bt
