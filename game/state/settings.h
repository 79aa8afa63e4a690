// The player's settings, kept apart from the game in `settings.json` beside
// the save files: whether sound effects and music are heard, and whether a
// phone gives its short vibrations.
//
// Read once at start-up and handed to the audio; a change is handed to the
// audio at once and the file goes whole to the save writer. A file that cannot
// be used as it stands (not JSON, a value that is not true or false, far too
// large) is said once in the log and every setting it does not give takes its
// default, on. The save files are never touched, and the next change writes
// the settings file afresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "engine/save_writer.h"

namespace bt {

inline constexpr std::string_view kSettingsFile = "settings.json";
inline constexpr std::uint64_t kMaxSettingsBytes = 4096;

// The player's switches, each on or off.
enum class Switch { sound, music, haptics };

struct PlayerSettings {
    bool sound = true;
    bool music = true;
    bool haptics = true;
    bool operator==(const PlayerSettings&) const = default;
};

struct SettingsParse {
    PlayerSettings values;
    std::string problem;  // empty when the text was used as it stood
};

SettingsParse parse_settings(std::string_view text);
std::string format_settings(const PlayerSettings& s);

class Settings {
public:
    // `log` and `audio` may be null.
    Settings(Storage& storage, SaveWriter& writer, Log* log, Audio* audio);

    // Reads the file and hands the settings to the audio.
    void load();
    bool on(Switch s) const;
    void set(Switch s, bool on);
    bool on(AudioPart part) const { return on(switch_of(part)); }
    void set(AudioPart part, bool on) { set(switch_of(part), on); }
    // Sound and music: both off while either is on, else both on again.
    void toggle_all();
    const PlayerSettings& values() const { return values_; }

private:
    static Switch switch_of(AudioPart part) { return part == AudioPart::sound ? Switch::sound : Switch::music; }
    void apply() const;
    void keep();

    Storage& storage_;
    SaveWriter& writer_;
    Log* log_;
    Audio* out_;
    PlayerSettings values_;
};

}  // namespace bt
