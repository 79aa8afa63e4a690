// btn_sound and btn_music: the player's switches for the sound effects and the
// music, a small pair on the message board room (Room3). A tap flips the
// switch; the audio hears it at once and settings.json keeps it for the next
// start. The button shows frame 0 while its part is heard and frame 1 (greyed,
// struck through) while it is muted, its name above it, and gives the press
// feedback.
#include <array>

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

class AudioToggle : public GameEntity {
public:
    enum class Timer { press };

    explicit AudioToggle(const AudioToggleKind& k) : k_(k) {}

    void on_create() override { set_sprite(k_.kind); }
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
        draw_label(dc, *this, k_.label);
    }
    void describe(FieldSink& out) const override { out.boolean("on", heard()); }

private:
    bool heard() const { return game().settings().on(k_.part); }

    const AudioToggleKind& k_;
};

}  // namespace

void register_audio_toggles(World& w) { register_family<AudioToggle>(w, kAudioToggles); }

}  // namespace bt
