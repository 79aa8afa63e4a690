/*
 * Reads the sound and music switches from JSON, passes them to the audio as mutes and queues the
 * file again after a change. Loading reduces whatever went wrong to one problem text, logs it once
 * and still applies what it has, so the audio is set on every path.
 */
#include "game/state/settings.h"

#include <nlohmann/json.hpp>

namespace bt {

namespace {

constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";

// An absent key leaves `out` alone and is no problem; a wrong type also leaves it, but is reported
// unless an earlier problem was.
void read_switch(const nlohmann::json& doc, const char* key, bool& out, std::string& problem) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else if (problem.empty())
        problem = std::string("'") + key + "' is not true or false";
}

}  // namespace

SettingsParse parse_settings(std::string_view text) {
    SettingsParse p;
    // With exceptions off, broken text gives a discarded value, which is no object either, so one
    // test covers both.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        p.problem = "not a JSON object";
        return p;
    }
    read_switch(doc, kSound, p.audio.sound, p.problem);
    read_switch(doc, kMusic, p.audio.music, p.problem);
    return p;
}

std::string format_settings(const AudioSettings& s) {
    nlohmann::ordered_json doc;
    doc[kSound] = s.sound;
    doc[kMusic] = s.music;
    return doc.dump(1) + "\n";
}

// Reads nothing yet; the storage and the writer are held by reference and must outlive this
// object.
Settings::Settings(Storage& storage, SaveWriter& writer, Log* log, Audio* audio)
    : storage_(storage), writer_(writer), log_(log), out_(audio) {}

void Settings::load() {
    // Back to the defaults first, so a second load keeps nothing from the one before.
    audio_ = {};
    std::string problem;
    auto size = storage_.size(kSettingsFile);
    // The size is asked before reading, so an oversized file is never brought into memory; 4096
    // bytes still pass. A file that is simply absent gives no warning.
    if (size && *size > kMaxSettingsBytes) {
        problem = std::to_string(*size) + " bytes, far too large";
    } else if (!size && storage_.blocked(kSettingsFile)) {
        problem = "not a file that can be read (a link to nothing?)";
    } else if (size) {
        if (auto text = storage_.read(kSettingsFile)) {
            SettingsParse p = parse_settings(*text);
            audio_ = p.audio;
            problem = p.problem;
        } else {
            problem = "it cannot be read";
        }
    }
    if (!problem.empty() && log_)
        log_->write(LogLevel::warning, std::string(kSettingsFile) + ": " + problem + "; the rest are as by default");
    apply();
}

void Settings::set(AudioPart part, bool on) {
    (part == AudioPart::sound ? audio_.sound : audio_.music) = on;
    apply();
    writer_.put(kSettingsFile, format_settings(audio_));
}

void Settings::toggle_all() {
    // Worked out before either switch is written: sound on and music off give false, so both go
    // off.
    bool on = !(audio_.sound || audio_.music);
    audio_.sound = audio_.music = on;
    apply();
    writer_.put(kSettingsFile, format_settings(audio_));
}

// The audio takes mutes, the opposite of the switches, hence the negation.
void Settings::apply() const {
    if (!out_) return;
    out_->set_muted(AudioPart::sound, !audio_.sound);
    out_->set_muted(AudioPart::music, !audio_.music);
}

}  // namespace bt
