// Screenshots: the recorded frame drawn by the real canvas with a software
// renderer into memory, then written as PNG. Needs no display and no sound.
// The renderer, the rasterised pictures and the fonts are kept for the whole
// run, since a script may take many screenshots.
#include "app/screenshot.h"

#include <SDL_image.h>

#include <memory>

#include "game/game.h"
#include "platform/common/letterbox.h"
#include "platform/common/replay.h"
#include "platform/fonts/font_lookup.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/stderr_log.h"

namespace bt {

namespace {

using sdl::StderrLog;

struct Shooter {
    explicit Shooter(const std::string& font)
        : target(static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight)),
          canvas(target.ok() ? std::make_unique<sdl::SdlCanvas>(target.renderer(), game_sprites(),
                                                                sdl::default_asset_dir(), &log,
                                                                find_game_font(font, &log))
                             : nullptr) {}
    StderrLog log;
    sdl::OffscreenRenderer target;
    std::unique_ptr<sdl::SdlCanvas> canvas;
};

}  // namespace

bool screenshots_available() { return true; }

bool save_screenshot(const DrawList& frame, const std::string& path, std::string& error, const std::string& font) {
    static Shooter shooter(font);
    if (!shooter.canvas) {
        error = shooter.target.error();
        return false;
    }
    sdl::SdlCanvas& c = *shooter.canvas;
    c.begin_frame();
    replay_frame(frame, c);
    c.end_frame();
    shooter.target.finish();
    if (IMG_SavePNG(shooter.target.surface(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace bt
