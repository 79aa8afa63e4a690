// The desktop game: one window whose loop hands each displayed frame to the
// frame runner (app/frame_runner.h), which steps the game at a fixed 60 frames
// a second and draws the newest frame into the window.
#include "app/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/desktop_transfer.h"
#include "app/frame_runner.h"
#include "platform/common/random_seeds.h"
#include "platform/common/simulated_ads.h"
#include "platform/files/file_storage.h"
#include "platform/fonts/font_lookup.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/stderr_log.h"

namespace bt {

namespace {

using sdl::StderrLog;

// Room for the window: the logical screen's shape, about 85% of the usable
// display height.
SDL_Point default_window_size() {
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, 1280, 800};
    constexpr double kShape = kScreenWidth / kScreenHeight;
    int h = static_cast<int>(usable.h * 0.85);
    int w = static_cast<int>(h * kShape);
    if (w > usable.w * 0.95) {
        w = static_cast<int>(usable.w * 0.95);
        h = static_cast<int>(w / kShape);
    }
    return {std::max(w, 180), std::max(h, 390)};
}

// How long a close that could not write everything keeps trying, and how often.
constexpr double kCloseRetrySeconds = 5;
constexpr double kCloseRetryEvery = 0.5;

// The game is closing but its last changes could not be written (a full disk,
// a read-only folder): the player is told where, over the last picture of the
// tank, and the writes are tried again for a few seconds in case space comes
// back. A tap, Esc or closing the window again ends it at once. Returns
// whether everything was written in the end.
bool keep_trying_to_save(FrameRunner& runner, OverlayMessageBox& messages, sdl::SdlCanvas& canvas,
                         SDL_Renderer* renderer, const std::string& folder) {
    std::fprintf(stderr, "blobtank: %s\n", unsaved_changes_message(folder, false).c_str());
    messages.show(unsaved_changes_message(folder, true));
    const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    double next_try = kCloseRetryEvery;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            bool gone = e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) ||
                        e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
            if (gone) return false;
        }
        double waited = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_second;
        if (waited >= next_try) {
            if (runner.retry_saving()) {
                std::fprintf(stderr, "blobtank: the last changes are saved after all\n");
                return true;
            }
            next_try += kCloseRetryEvery;
        }
        if (waited >= kCloseRetrySeconds) return false;
        runner.redraw(canvas);
        messages.draw(canvas);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
}

}  // namespace

std::string default_save_folder(std::string& error) {
    char* pref = SDL_GetPrefPath("BlobTank", "blobtank");
    if (!pref) {
        error = std::string("no folder for the save files: ") + SDL_GetError();
        return {};
    }
    std::string dir = pref;
    SDL_free(pref);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

int run_desktop(const DesktopOptions& opts) {
    sdl::Session session;
    if (!session.ok()) {
        std::fprintf(stderr, "blobtank: %s\n", session.error().c_str());
        return 1;
    }
    std::string save_dir = save_folder_or_say(opts);
    if (save_dir.empty()) return 1;
    std::string error;
    // One copy of the game per save folder: a second one would tear the files.
    FileStorage storage(save_dir);
    if (!storage.claim(error)) {
        std::string text = "Blob Tank cannot start: " + error + ".";
        std::fprintf(stderr, "blobtank: %s\n", text.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Blob Tank", text.c_str(), nullptr);
        return 2;
    }
    std::string assets = opts.assets_dir.empty() ? sdl::default_asset_dir() : opts.assets_dir;

    SDL_Point size = default_window_size();
    sdl::Screen screen({.width = size.x, .height = size.y, .vsync = true, .fullscreen = !opts.windowed});
    if (!screen.ok()) {
        std::fprintf(stderr, "blobtank: %s\n", screen.error().c_str());
        return 1;
    }
    SDL_Window* window = screen.window();
    SDL_Renderer* renderer = screen.renderer();
    bool vsync = screen.vsync();

    bool saved = true;
    {
        StderrLog log;
        sdl::SdlCanvas canvas(renderer, game_sprites(), assets, &log, find_game_font(opts.font, &log));
        sdl::SdlAudio audio(assets + "/sounds", &log);
        if (!audio.enabled()) std::fprintf(stderr, "blobtank: no sound device, playing without sound (%s)\n", SDL_GetError());
        // A rewarded video the player can watch, and messages over the tank:
        // SDL's own message box would stop the frame loop.
        SimulatedAds ads;
        OverlayMessageBox messages;
        RandomSeeds seeds;
        DesktopTransfer transfer = desktop_transfer(save_dir);
        const Platform services{.storage = &storage,
                                .audio = &audio,
                                .ads = &ads,
                                .log = &log,
                                .message_box = &messages,
                                .seeds = &seeds,
                                .transfer = &transfer,
                                .ad_unit = opts.ad_unit};
        auto start_game = [&] {
            auto r = std::make_unique<FrameRunner>(services);
            r->game().saves().start_thread();  // the files are written beside the frames, not in them
            return r;
        };
        std::unique_ptr<FrameRunner> runner = start_game();
        // The message and the video over the tank have the pointer first.
        sdl::PointerInput input(window, [&](const PointerEvent& p) {
            route_pointer(p, messages, ads, runner->game().world());
        });

        const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                    if (e.key.keysym.sym == SDLK_ESCAPE) running = false;
                    if (e.key.keysym.sym == SDLK_m) runner->game().settings().toggle_all();
                    if (e.key.keysym.sym == SDLK_F11) screen.set_fullscreen(!screen.fullscreen());
                }
                input.handle(e);
            }
            if (!running) break;
            // Minimised or hidden: the game stands still until it shows again.
            runner->set_visible((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0);
            if (!runner->visible()) {
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter();  // the video, too, waits
                continue;
            }

            Uint64 now = SDL_GetPerformanceCounter();
            double elapsed = static_cast<double>(now - last) / ticks_per_second;
            // While the video covers the screen the game holds (its last frame
            // stays under the video): an offer cannot fade away during a video
            // the player watches, so a watched video always pays.
            runner->tick(ads.playing() ? 0 : elapsed, canvas);
            // An export or import asked for in these frames; an import starts
            // the game afresh from the files it put in place.
            if (transfer.carry_out(storage, *runner, messages)) {
                runner.reset();
                runner = start_game();
            }
            last = now;
            ads.advance(elapsed);
            messages.draw(canvas);
            ads.draw(canvas);
            SDL_RenderPresent(renderer);

            // Without vsync (software renderer) presenting returns at once:
            // wait for the next step instead of spinning.
            if (!vsync) {
                const FrameClock& clock = runner->clock();
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / ticks_per_second;
                double wait = clock.step() - clock.pending() - spent;
                if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
        // The window closed: keep the last moments of play.
        if (!runner->finish()) saved = keep_trying_to_save(*runner, messages, canvas, renderer, storage.folder());
    }
    return saved ? 0 : 1;
}

}  // namespace bt
