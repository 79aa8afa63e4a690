// libFuzzer target: the whole game started on fuzzed save files. The first
// byte says which files exist (bit 0 the progress file, bit 1 the roster);
// the rest is the progress file's text up to the first 0x01 byte and the
// roster's bytes after it. The game runs into the tank and on for a while;
// whatever the files held, it must not crash, every blob must be in the tank,
// and `pop` must count them.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/headless/headless.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
        auto d = base / ("blobtank-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void put(const std::string& name, std::string_view bytes) {
    std::ofstream out(folder() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    unsigned flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto cut = rest.find('\x01');
    std::string_view progress = rest.substr(0, cut);
    std::string_view roster = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);

    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder(), ec)) std::filesystem::remove(e.path(), ec);
    if (flags & 1) put("morvel.sav", progress);
    if (flags & 2) put("morvel2.save", roster);
    {
        bt::headless::HeadlessPlatform plat(folder().string(), 1);
        bt::Platform p = plat.platform();
        bt::Game game(p);
        for (int i = 0; i < 200; ++i) game.step_frame();
        if (game.world().room() != bt::kRoomTank) std::abort();
        int blobs = 0;
        for (const char* kind : {"blob_blue", "blob_orange"})
            game.world().for_each(kind, [&](bt::Entity& b) {
                ++blobs;
                if (!(b.x >= -50 && b.x <= 4050 && b.y >= -50 && b.y <= 1350)) std::abort();
            });
        if (game.state().pop != blobs) std::abort();
        (void)game.before_exit();
    }
    return 0;
}
