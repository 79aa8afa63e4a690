// libFuzzer target: the progress file's parser. Whatever the bytes, parsing
// never crashes, every value comes out inside its field's range, and what is
// written from the values reads back the same with no problem.
#include <cstdlib>
#include <string_view>

#include "game/state/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bt::ProgressParse p = bt::parse_progress(text);
    const auto& keys = bt::progress_keys();
    for (std::size_t i = 0; i < bt::kPersistedCount; ++i) {
        double v = p.values[i];
        if (!(v >= keys[i]->min_value && v <= keys[i]->max_value)) std::abort();
    }
    bt::ProgressParse again = bt::parse_progress(bt::format_progress(p.values));
    if (again.problems != 0 || again.values != p.values) std::abort();
    return 0;
}
