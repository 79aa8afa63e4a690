/*
 * Builds the SDL sound recorder behind the plain Audio interface, so callers need no SDL types.
 */
#include "app/record_sound.h"

#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sound_recorder.h"

namespace bt {

bool recording_available() { return true; }

std::unique_ptr<Audio> make_sound_recorder(const std::string& wav_path, Log* log, std::string& error) {
    auto r = std::make_unique<sdl::SoundRecorder>(std::string(sdl::default_asset_dir()) + "/sounds", log, wav_path,
                                                  wav_path + ".starts");
    // The constructor reports failure through error(); a recorder that failed is destroyed here,
    // never handed out.
    if (!r->error().empty()) {
        error = r->error();
        return nullptr;
    }
    return r;
}

}  // namespace bt
