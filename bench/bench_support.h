// What the benchmarks share: a fresh save folder, and per-frame times reported
// as percentiles.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace bt::bench {

// A fresh folder on the real disk (the temp folder) or on a RAM disk (/dev/shm).
inline std::string temp_folder(const char* tag, bool ram = false) {
    std::random_device rd;
    std::filesystem::path base = ram ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    auto p = base / (std::string("blobtank-bench-") + tag + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p.string();
}

// Per-frame times as p50, p99 and worst, in microseconds.
inline void report_frames(benchmark::State& st, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    st.counters["p50_us"] = us[us.size() / 2];
    st.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    st.counters["worst_us"] = us.back();
}

}  // namespace bt::bench
