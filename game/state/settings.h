// The player's settings, kept apart from the game in `settings.json` beside
// the save files: whether sound effects and music are heard.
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

struct AudioSettings {
    bool sound = true;
    bool music = true;
    bool operator==(const AudioSettings&) const = default;
};

struct SettingsParse {
    AudioSettings audio;
    std::string problem;  // empty when the text was used as it stood
};

SettingsParse parse_settings(std::string_view text);
std::string format_settings(const AudioSettings& s);

class Settings {
public:
    // `log` and `audio` may be null.
    Settings(Storage& storage, SaveWriter& writer, Log* log, Audio* audio);

    // Reads the file and hands the settings to the audio.
    void load();
    bool on(AudioPart part) const { return part == AudioPart::sound ? audio_.sound : audio_.music; }
    void set(AudioPart part, bool on);
    // Everything off while anything is on, else everything on again.
    void toggle_all();
    const AudioSettings& audio() const { return audio_; }

private:
    void apply() const;

    Storage& storage_;
    SaveWriter& writer_;
    Log* log_;
    Audio* out_;
    AudioSettings audio_;
};

}  // namespace bt
