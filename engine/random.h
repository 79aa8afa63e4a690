// The game's one random generator. Everything random draws from it, so a fixed
// seed (and a fixed seed source for the reseeds) repeats a whole run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>

#include "engine/platform.h"

namespace bt {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { this->seed(seed); }

    void seed(std::uint64_t s) { gen_.seed(s); }
    // Seed afresh from the platform's unpredictable source.
    void reseed(SeedSource& source) { seed(source.next_seed()); }

    // Uniform real in [a, b] (order of a and b does not matter).
    double real(double a, double b) {
        double u = static_cast<double>(gen_() >> 11) * 0x1.0p-53;
        return a + (b - a) * u;
    }
    // Uniform whole number in [a, b], both included.
    long long integer(long long a, long long b) {
        if (b < a) std::swap(a, b);
        auto span = static_cast<std::uint64_t>(b - a) + 1;
        return a + static_cast<long long>(gen_() % span);
    }
    // Uniform choice among the listed values; a value listed twice weighs twice.
    template <class T>
    T choose(std::initializer_list<T> values) {
        auto i = static_cast<std::size_t>(integer(0, static_cast<long long>(values.size()) - 1));
        return *(values.begin() + i);
    }

    // One of `rows`, chosen by each row's whole-number weight: a row of weight
    // 2 weighs as if it were listed twice. Rows must weigh at least 1 in all.
    template <class Row, std::size_t N>
    const Row& choose_weighted(const std::array<Row, N>& rows, int Row::*weight) {
        long long total = 0;
        for (const Row& r : rows) total += r.*weight;
        long long pick = integer(0, total - 1);
        for (const Row& r : rows) {
            if (pick < r.*weight) return r;
            pick -= r.*weight;
        }
        return rows.back();
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace bt
