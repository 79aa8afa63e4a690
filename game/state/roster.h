// The blob roster file `morvel2.save`: a JSON array of blob records in UTF-8
// followed by exactly one zero byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

inline constexpr std::string_view kRosterFile = "morvel2.save";
inline constexpr std::uint64_t kMaxRosterBytes = 16u << 20;
// The most blobs a roster brings back, so that a start and every frame stay
// quick: 5000 blobs, all of them sick, take about 2 ms a frame on a desktop
// (30,000 take 25 ms, over a 60 Hz frame), and a tank grows to this many only
// after some fifty hours of breeding. A roster with more is restored up to
// this many (the first ones in the file) and kept aside whole.
inline constexpr std::size_t kMaxRosterBlobs = 5000;
// The deepest nesting of arrays and objects the game's JSON readers follow
// (the roster needs 2, the portable save 1); deeper text is refused unread.
inline constexpr int kMaxJsonDepth = 32;

struct RosterRecord {
    std::string obj = "blob_blue";
    double x = 0, y = 0;
    double attack = 1, defence = 1, hp = 100;
    bool sick = false;
};

// The range each number of a record is brought into on the way in: a blob
// stays inside the tank's water, and its stats stay far beyond any play yet
// finite, so that nothing made from them (a sale's coins, a fight's damage)
// can grow without bound.
struct RosterRange {
    std::string_view key;
    double RosterRecord::*member;
    double min, max;
};
inline constexpr RosterRange kRosterRanges[] = {
    {.key = "x", .member = &RosterRecord::x, .min = 0, .max = 4000},
    {.key = "y", .member = &RosterRecord::y, .min = 0, .max = 1300},
    {.key = "attack", .member = &RosterRecord::attack, .min = 0, .max = 1e6},
    {.key = "defence", .member = &RosterRecord::defence, .min = 0, .max = 1e6},
    {.key = "hp", .member = &RosterRecord::hp, .min = 0, .max = 1e9},
};

struct RosterParse {
    std::vector<RosterRecord> records;  // in file order
    std::string text;                   // the JSON text read (before the zero byte)
    bool readable = true;               // false: nothing could be used
    int problems = 0;                   // records skipped or members defaulted, damage found
    std::string first_problem;
};

// Decides which kinds a record may create: only blob kinds, never anything else.
using KindCheck = bool (*)(std::string_view kind, const void* ctx);

// Parses the file's bytes (a leading UTF-8 byte-order mark is allowed). Records
// that name no blob kind are skipped; a member that is missing or of the wrong
// type takes the new blob's default; a number outside its range is brought
// into it; records beyond kMaxRosterBlobs are left out. Each of these counts
// as a problem. Text nested deeper than kMaxJsonDepth is not read at all.
RosterParse parse_roster(std::string_view bytes, KindCheck is_blob_kind, const void* ctx);
// The JSON text for the records (without the zero byte).
std::string roster_json(const std::vector<RosterRecord>& records);

// What a blob kind offers the roster: its record, and being set from one.
class RosterBlob {
public:
    virtual ~RosterBlob() = default;
    virtual RosterRecord roster_record() const = 0;
    virtual void restore_from(const RosterRecord& r) = 0;
};

}  // namespace bt
