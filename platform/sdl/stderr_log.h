// The desktop's developer log: warnings to standard error; the routine lines
// (every roster write) are dropped so a long session keeps nothing in memory.
#pragma once

#include <cstdio>

#include "engine/platform.h"

namespace bt::sdl {

class StderrLog : public Log {
public:
    void write(LogLevel level, std::string_view line) override {
        if (level == LogLevel::warning)
            std::fprintf(stderr, "blobtank: %.*s\n", static_cast<int>(line.size()), line.data());
    }
};

}  // namespace bt::sdl
