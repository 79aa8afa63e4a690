// The progress file `morvel.sav`: the 28 persisted fields as one INI section.
//
// load() and save() keep their plain effect (load: file into the state, every
// key at once; save: the whole state out) while load stays cheap at its rate of
// many calls a frame: the parsed values are cached and the file is re-read only
// when its on-disk version changed since this program last read or wrote it.
//
// A file that cannot be read as it should (not INI, a value that is not a
// number, far too large) is kept aside as `morvel.sav.corrupt` before anything
// overwrites it, one warning is logged, and every key that cannot be used takes
// its default.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "game/state/game_state.h"

namespace bt {

inline constexpr std::string_view kProgressFile = "morvel.sav";
inline constexpr std::string_view kProgressAside = "morvel.sav.corrupt";
// A larger file is not a progress file: it is kept aside unread.
inline constexpr std::uint64_t kMaxProgressBytes = 1 << 20;

struct ProgressParse {
    std::array<double, kPersistedCount> values{};
    int problems = 0;        // lines or values that could not be used
    std::string first_problem;
};

// Parses the file's text; keys missing or unusable take their read defaults.
ProgressParse parse_progress(std::string_view text);
// The file's text for the given state: exactly the 28 keys in order.
std::string format_progress(const GameState& s);

class ProgressFile {
public:
    ProgressFile(Storage& storage, Log& log, GameState& state) : storage_(storage), log_(log), state_(state) {}

    void load();
    void save();

    // How many times the file was actually read and parsed (for tests and benchmarks).
    int parses() const { return parses_; }

private:
    // Makes sure the file on disk has been parsed into the cache (and kept aside
    // if damaged). Returns whether there are values to load.
    bool refresh();
    void apply() const;

    Storage& storage_;
    Log& log_;
    GameState& state_;
    FileVersion cached_version_;
    std::array<double, kPersistedCount> cached_{};
    bool write_failed_ = false;
    int parses_ = 0;
};

}  // namespace bt
