// Fractional values are compared with a small tolerance, so that a value
// stepped towards a limit counts as reaching it despite rounding: an opacity
// stepped down from 1 by 0.1 nine times is 0.1 or less.
#pragma once

#include <algorithm>
#include <cmath>

namespace bt {

inline constexpr double kTolerance = 1e-9;

// Whether `value` has come down to `limit`.
constexpr bool at_or_below(double value, double limit) { return value <= limit + kTolerance; }
// Whether `value` has come up to `limit`.
constexpr bool at_or_above(double value, double limit) { return value >= limit - kTolerance; }
// The least whole number at or above `value`, where a value within the
// tolerance of a whole number counts as that number (1000 - 10 x 0.9 is
// 991.0000000000002, and 991 all the same). The tolerance grows with the
// value, as the rounding of a large one does.
inline double whole_at_or_above(double value) {
    return std::ceil(value - kTolerance * std::max(1.0, std::fabs(value)));
}

}  // namespace bt
