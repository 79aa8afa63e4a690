// The progress file `morvel.sav`: the 28 persisted fields as one INI section.
//
// load() and save() keep their plain effect (load: the file into the state,
// every key at once; save: the whole state out) at their rate of many calls a
// frame by keeping the file's image in memory. The image is what the file
// holds between this program's own saves, so load() only copies it, with no
// system call; save() changes the image at once, and the bytes go to the
// SaveWriter once at the end of the frame. watch(), once a frame, reads the
// file again only if someone else changed it since.
//
// A file that cannot be read as it should (not INI, a value that is not a
// number or out of its field's range, a line cut short or holding a control
// byte, far too large, a link that leads nowhere) is kept aside as
// `morvel.sav.corrupt.1` before anything overwrites it, one warning is logged,
// and every value is brought into its range (a key that cannot be used at all
// takes its default).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "engine/save_writer.h"
#include "game/state/game_state.h"

namespace bt {

inline constexpr std::string_view kProgressFile = "morvel.sav";
inline constexpr std::uint64_t kMaxProgressBytes = 1 << 20;

using ProgressValues = std::array<double, kPersistedCount>;

struct ProgressParse {
    ProgressValues values{};
    int problems = 0;  // lines or values that could not be used as they stood
    std::string first_problem;
};

// Parses the file's text; keys missing or unusable take their read defaults,
// values out of range are brought into it.
ProgressParse parse_progress(std::string_view text);
// The file's text: exactly the 28 keys in order.
std::string format_progress(const ProgressValues& values);
std::string format_progress(const GameState& s);

class ProgressFile {
public:
    ProgressFile(Storage& storage, SaveWriter& writer, Log& log, GameState& state);
    // Hands a save not yet handed over to the writer.
    ~ProgressFile();
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    void load();
    void save();
    // Picks up a change someone else made to the file; the game calls it once a frame.
    void watch();

    // How many times the file was actually read and parsed (for tests and benchmarks).
    int parses() const { return parses_; }

private:
    void read_file();
    void hand_over();

    Storage& storage_;
    SaveWriter& writer_;
    Log& log_;
    GameState& state_;
    bool read_ = false;   // the file has been read once
    bool have_ = false;   // the image holds values (the file exists, or was saved)
    bool dirty_ = false;  // saved since the last hand-over
    ProgressValues image_{};
    FileVersion known_;   // the version on the storage that the image stands for
    std::uint64_t seen_writes_ = 0;
    int parses_ = 0;
};

}  // namespace bt
