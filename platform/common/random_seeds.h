// Seeds nobody can predict, for a game played for real: every run differs.
#pragma once

#include <cstdint>
#include <random>

#include "engine/platform.h"

namespace bt {

class RandomSeeds : public SeedSource {
public:
    std::uint64_t next_seed() override {
        std::random_device rd;
        return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    }
};

}  // namespace bt
