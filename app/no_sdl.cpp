// The program built without the SDL platform (BT_SDL=OFF): the headless
// driver works as ever; the desktop window and screenshots are not there.
#include <cstdio>

#include "app/desktop.h"
#include "app/screenshot.h"

namespace bt {

int run_desktop(const DesktopOptions&) {
    std::fprintf(stderr,
                 "blobtank: this build has no window (it was configured with BT_SDL=OFF); "
                 "`blobtank sim` runs the game headless\n");
    return 1;
}

bool screenshots_available() { return false; }

bool save_screenshot(const DrawList&, const std::string&, std::string& error, const std::string&) {
    error = "screenshots need the SDL platform, which this build leaves out (BT_SDL=OFF)";
    return false;
}

}  // namespace bt
