// Fractional values are compared with a small tolerance, so that a value
// stepped towards a limit counts as reaching it despite rounding: an opacity
// stepped down from 1 by 0.1 nine times is 0.1 or less.
#pragma once

namespace bt {

inline constexpr double kTolerance = 1e-9;

// Whether `value` has come down to `limit`.
constexpr bool at_or_below(double value, double limit) { return value <= limit + kTolerance; }
// Whether `value` has come up to `limit`.
constexpr bool at_or_above(double value, double limit) { return value >= limit - kTolerance; }

}  // namespace bt
