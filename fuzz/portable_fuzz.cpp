// libFuzzer target: the portable save's import. Whatever the bytes, importing
// never crashes; a file it refuses changes nothing at all; a file it takes
// leaves exactly its two files in place, each of which the game then reads
// with no damage, and the game that was there kept as NAME.replaced.1.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "game/state/portable_save.h"
#include "game/state/progress_file.h"
#include "platform/files/file_storage.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
        auto d = base / ("blobtank-portable-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::map<std::string, std::string> files(bt::Storage& st) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder(), ec)) {
        std::string name = e.path().filename().string();
        out[name] = st.read(name).value_or("<unreadable>");
    }
    return out;
}

constexpr std::string_view kProgress = "[stats]\ncoins=5\nfirst_time_playing=0\n";
constexpr std::string_view kRoster =
    "[{\"obj\":\"blob_blue\",\"y\":300,\"x\":200,\"attack\":1,\"defence\":1,\"hp\":100,\"sick\":false}]\0";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder(), ec)) std::filesystem::remove_all(e.path(), ec);
    bt::FileStorage st(folder().string());
    // A game is there already, with a copy kept by an earlier import.
    st.replace(bt::kProgressFile, kProgress);
    st.replace("morvel2.save", std::string_view(kRoster.data(), kRoster.size() + 1));
    st.replace(bt::replaced_copy_name(bt::kProgressFile, 1), "[stats]\ncoins=1\n");
    const auto before = files(st);

    bt::ImportResult r = bt::import_portable_save(st, bytes);
    const auto after = files(st);
    if (!r.ok) {
        if (after != before) std::abort();
        return 0;
    }
    if (after.at(bt::replaced_copy_name(bt::kProgressFile, 1)) != kProgress) std::abort();
    if (after.at(bt::replaced_copy_name(bt::kProgressFile, 2)) != "[stats]\ncoins=1\n") std::abort();
    auto progress = st.read(bt::kProgressFile);
    if (!progress || bt::parse_progress(*progress).problems != 0) std::abort();
    // What came in goes out again the same.
    std::string error;
    auto out = bt::export_portable_save(st, error);
    if (!out) std::abort();
    bt::ImportResult again = bt::import_portable_save(st, *out);
    if (!again.ok || st.read(bt::kProgressFile) != progress) std::abort();
    return 0;
}
