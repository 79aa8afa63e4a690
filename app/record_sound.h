// Recording the game's sound for `blobtank sim --record`: the mix as a player
// hears it, written offline frame by frame. A build without the SDL platform
// has no decoder for the sound files: there the recording is refused with a
// message saying so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace bt {

bool recording_available();
inline constexpr std::string_view kNoRecording =
    "recording the sound needs the SDL platform, which this build leaves out (BT_SDL or BT_DESKTOP is OFF)";

// The audio to hand the game: it records into `wav_path` (WAV) and lists the
// effects' starts in `wav_path`.starts. Nothing, with `error` set, if it cannot.
std::unique_ptr<Audio> make_sound_recorder(const std::string& wav_path, Log* log, std::string& error);

}  // namespace bt
