// The game in a browser page. The page (web/page/index.html) mounts the save
// folder on IndexedDB and loads it before main() runs; main() opens SDL on the
// page's canvas and hands every animation frame to the frame runner, which
// steps the game at 60 frames a second from its own clock, whatever the
// display's refresh rate. The same SDL canvas and audio as on the desktop draw
// and play; the page only lays out the canvas and offers the save file.
//
// The browser stops animation frames while the page is hidden, so the page's
// visibility and its closing are followed directly (web/blobtank_lib.js): the
// game stands still, the roster is written once more and the save folder is
// copied to IndexedDB.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/frame_runner.h"
#include "app/inspect.h"
#include "game/state/portable_save.h"
#include "platform/common/no_ads.h"
#include "platform/common/random_seeds.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/stderr_log.h"
#include "platform/web/web_page.h"
#include "platform/web/web_storage.h"

namespace bt {

namespace {

constexpr const char* kSaveFolder = "/save";   // mounted on IndexedDB by the page
constexpr const char* kAssetFolder = "/assets";  // the preloaded data package
constexpr const char* kFontFile = "/fonts/Quicksand-Bold.ttf";  // in the data package too

class PageMessages : public MessageBox {
public:
    void show(std::string_view text) override { web::show_message(text); }
};

struct WebGame {
    sdl::Session session;
    std::unique_ptr<sdl::Screen> screen;
    sdl::StderrLog log;
    std::unique_ptr<sdl::SdlCanvas> canvas;
    std::unique_ptr<sdl::SdlAudio> audio;
    std::unique_ptr<web::WebStorage> storage;
    NoAds ads;
    PageMessages messages;
    RandomSeeds seeds;
    std::unique_ptr<FrameRunner> runner;
    std::unique_ptr<sdl::PointerInput> input;
    double last_ms = 0;
    bool replaced = false;  // a loaded save file took this game's place
};

WebGame* g = nullptr;

void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) g->input->handle(e);
    double now = emscripten_get_now();
    g->runner->tick((now - g->last_ms) / 1000, *g->canvas);
    g->last_ms = now;
    SDL_RenderPresent(g->screen->renderer());
}

}  // namespace

}  // namespace bt

using bt::g;

// Called by the page (web/blobtank_lib.js and web/page/index.html).
extern "C" {

// 0: the page shows; 1: it is hidden; 2: it is being closed (or put away).
EMSCRIPTEN_KEEPALIVE void bt_web_page_state(int state) {
    if (!g || g->replaced) return;
    g->runner->set_visible(state == 0);
    // The page's files live in memory until they are copied to IndexedDB, so
    // a write here does not fail; what the copy could not take is kept aside
    // by the page itself.
    if (state == 2) (void)g->runner->finish();
}

// The portable save file of the game as it stands now, or "" if it cannot be made.
EMSCRIPTEN_KEEPALIVE const char* bt_web_export_save() {
    static std::string out;
    out.clear();
    if (!g) return "";
    (void)g->runner->finish();  // the blobs as they are this moment
    std::string error;
    if (auto bytes = bt::export_portable_save(*g->storage, error)) out = std::move(*bytes);
    else bt::web::show_message(error);
    return out.c_str();
}

// Replaces the game with the portable save file the page put at `path` (a
// file of its own, as the text may be far larger than a call's stack). Returns
// "" on success, after which the game stops and the page reloads once the
// files are in IndexedDB; otherwise the reason it was refused (nothing was
// changed).
EMSCRIPTEN_KEEPALIVE const char* bt_web_import_save(const char* path) {
    static std::string out;
    if (!g || g->replaced || !path) return "the game is not running";
    std::string bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
        char buf[65536];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    std::remove(path);
    auto result = bt::import_portable_save(*g->storage, bytes);
    out = result.error;
    if (result.ok) {
        g->replaced = true;
        emscripten_cancel_main_loop();
    }
    return out.c_str();
}

// Test hooks: set a game-state field as the game would, create an entity,
// where to tap one, what sounds, the screen's size and the whole game as JSON.
EMSCRIPTEN_KEEPALIVE int bt_web_set_field(const char* name, double value) {
    const bt::FieldDef* f = name ? bt::find_field(name) : nullptr;
    if (!g || !f) return 0;
    bt::set_field(g->runner->game(), *f, value);
    return 1;
}

EMSCRIPTEN_KEEPALIVE int bt_web_spawn(const char* kind, double x, double y) {
    if (!g || !kind) return 0;
    bt::World& w = g->runner->game().world();
    const bt::KindInfo* info = w.kind_info(kind);
    if (!info) return 0;
    w.create(kind, x, y, 0);
    return 1;
}

// "[x, y]" on the logical screen for the index-th entity of a kind, or "".
EMSCRIPTEN_KEEPALIVE const char* bt_web_tap_point(const char* kind, int index) {
    static std::string out;
    out.clear();
    if (!g || !kind) return "";
    const bt::World& w = g->runner->game().world();
    auto all = w.list(kind);
    if (index < 0 || index >= static_cast<int>(all.size())) return "";
    auto [x, y] = bt::tap_point(w, *all[static_cast<std::size_t>(index)]);
    out = nlohmann::json::array({x, y}).dump();
    return out.c_str();
}

// The music playing and how many effects sound right now.
EMSCRIPTEN_KEEPALIVE const char* bt_web_audio() {
    static std::string out;
    nlohmann::json j = {{"music", g ? g->audio->current_track() : ""}, {"effects", g ? g->audio->effects_playing() : 0}};
    out = j.dump();
    return out.c_str();
}

// "[width, height]" of the logical screen the picture is letterboxed from.
EMSCRIPTEN_KEEPALIVE const char* bt_web_screen() {
    static const std::string out = nlohmann::json::array({bt::kScreenWidth, bt::kScreenHeight}).dump();
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bt_web_snapshot() {
    static std::string out;
    out = g ? bt::snapshot(*g->runner).dump() : "{}";
    return out.c_str();
}

}  // extern "C"

int main() {
    using namespace bt;
    g = new WebGame;
    if (!g->session.ok()) {
        std::fprintf(stderr, "blobtank: %s\n", g->session.error().c_str());
        return 1;
    }
    // The window takes the canvas's size on the page; high-DPI draws at the
    // screen's own pixels, and a resize or a rotation lays it out again.
    double css_w = 0, css_h = 0;
    emscripten_get_element_css_size("#canvas", &css_w, &css_h);
    g->screen = std::make_unique<sdl::Screen>(sdl::Screen::Options{
        .x = 0, .y = 0, .width = css_w > 0 ? static_cast<int>(css_w) : 360,
        .height = css_h > 0 ? static_cast<int>(css_h) : 640});
    if (!g->screen->ok()) {
        std::fprintf(stderr, "blobtank: %s\n", g->screen->error().c_str());
        return 1;
    }
    g->canvas = std::make_unique<sdl::SdlCanvas>(g->screen->renderer(), game_sprites(), kAssetFolder, &g->log,
                                                 kFontFile);
    g->audio = std::make_unique<sdl::SdlAudio>(std::string(kAssetFolder) + "/sounds", &g->log);
    g->storage = std::make_unique<web::WebStorage>(kSaveFolder);
    g->runner = std::make_unique<FrameRunner>(Platform{.storage = g->storage.get(),
                                                       .audio = g->audio.get(),
                                                       .ads = &g->ads,
                                                       .log = &g->log,
                                                       .message_box = &g->messages,
                                                       .seeds = &g->seeds});
    g->input = std::make_unique<sdl::PointerInput>(
        g->screen->window(), [](const PointerEvent& p) { g->runner->game().world().post_pointer(p); });
    web::watch_page();
    g->last_ms = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
