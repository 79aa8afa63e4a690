// The program built without the desktop (BT_SDL=OFF, or BT_DESKTOP=OFF): the
// headless driver works as ever; the window, the screenshots and the sound
// recordings are not there.
#include <cstdio>

#include "app/desktop.h"
#include "app/record_sound.h"
#include "app/screenshot.h"

namespace bt {

int run_desktop(const DesktopOptions&) {
    std::fprintf(stderr,
                 "blobtank: this build has no window (BT_SDL or BT_DESKTOP is OFF); "
                 "`blobtank sim` runs the game headless\n");
    return 1;
}

std::string default_save_folder(std::string& error) {
    error = "this build knows no folder of its own for the save files: name one with --save-dir";
    return {};
}

bool screenshots_available() { return false; }

bool recording_available() { return false; }

std::unique_ptr<Audio> make_sound_recorder(const std::string&, Log*, std::string& error) {
    error = kNoRecording;
    return nullptr;
}

bool save_screenshot(const DrawList&, const std::string&, std::string& error, const std::string&) {
    error = kNoScreenshots;
    return false;
}

}  // namespace bt
