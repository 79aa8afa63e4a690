// Screenshots need the real renderer; this build has none.
#include "app/screenshot.h"

namespace bt {

bool save_screenshot(const headless::RecordingCanvas&, const std::string&, std::string& error) {
    error = "this build has no renderer";
    return false;
}

}  // namespace bt
