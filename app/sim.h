// `blobtank sim`: the whole game on the headless platform, driven by a script
// of pointer and state commands, printing JSON snapshots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bt::sim {

struct Options {
    std::string save_dir;      // empty: a new temporary folder, named on standard error
    std::optional<std::uint64_t> seed;
    std::string script;        // file, "-" for standard input, empty for none
    long long frames = 0;      // frames to run after the script
    std::string dump;          // snapshot at the end: file, "-" or empty
    std::string log;           // every log line to this file ("-" = standard error)
    std::string font;          // font file for screenshots; empty: found through fontconfig
    std::string record;        // the sound as a player hears it to this WAV file (and FILE.starts)
};

// Runs the driver; returns the process exit status (0 ok, 2 script or usage error).
int run(const Options& opts);

}  // namespace bt::sim
