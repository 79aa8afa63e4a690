// Numbers as text, the same on every platform: the shortest decimal that reads
// back as exactly the same double, and a strict reader for it.
//
// Floating-point std::to_chars / std::from_chars are missing from some C++
// libraries (the browser build's among them), and the save files and the
// headless driver's snapshots must come out byte for byte the same wherever
// the game runs, so both directions go through the C library's correctly
// rounded printf and strtod here instead.
#pragma once

#include <string>
#include <string_view>

namespace bt {

// Appends v: a whole number below 2^53 in plain digits, anything else as the
// shortest "%.Ng" that reads back exactly. Not-a-number and infinities are
// written as "nan", "inf" and "-inf".
void append_number(std::string& out, double v);
std::string number_text(double v);

// Reads a whole string_view as one decimal number: an optional minus sign,
// digits with an optional point, an optional exponent. Nothing else (no
// spaces, no plus sign, no hex, no "inf" or "nan") is accepted. Returns false
// and leaves out alone when the text is not such a number or overflows to
// infinity.
bool parse_number_text(std::string_view text, double& out);

}  // namespace bt
