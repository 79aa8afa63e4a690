// libFuzzer target: the blob roster's parser. Whatever the bytes, parsing
// never crashes, only the allowed kind comes out, every number is inside its
// range, and the records written back read the same with no problem.
#include <cstdlib>
#include <string_view>

#include "game/state/roster.h"

namespace {

bool only_blue(std::string_view kind, const void*) { return kind == "blob_blue"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bt::RosterParse p = bt::parse_roster(bytes, &only_blue, nullptr);
    for (const auto& r : p.records) {
        if (r.obj != "blob_blue") std::abort();
        for (const auto& range : bt::kRosterRanges) {
            double v = r.*range.member;
            if (!(v >= range.min && v <= range.max)) std::abort();
        }
    }
    std::string again_bytes = bt::roster_json(p.records);
    again_bytes.push_back('\0');
    bt::RosterParse again = bt::parse_roster(again_bytes, &only_blue, nullptr);
    if (again.problems != 0 || again.records.size() != p.records.size()) std::abort();
    return 0;
}
