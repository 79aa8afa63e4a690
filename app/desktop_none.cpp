// Until the desktop front end exists, `blobtank` plays a short headless session
// and prints what the tank holds.
#include <cstdio>

#include "app/desktop.h"
#include "app/sim.h"

namespace bt {

int run_desktop(const DesktopOptions& opts) {
    sim::Options o;
    o.save_dir = opts.save_dir.empty() ? "." : opts.save_dir;
    o.frames = 600;
    o.dump = "-";
    std::fprintf(stderr, "blobtank: no desktop front end in this build; running 600 frames headless\n");
    return sim::run(o);
}

}  // namespace bt
