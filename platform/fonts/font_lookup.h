// Finding the game's typeface on a desktop system: the font file a setting
// names, or else the one fontconfig knows for Quicksand Bold (Debian's
// fonts-quicksand), or else the face fontconfig offers in its place.
#pragma once

#include <string>

#include "engine/platform.h"

namespace bt {

// The font file to set every text in; empty when there is none at all.
// `setting` is a font file given by the user, empty to ask fontconfig. What
// goes wrong on the way is said as a warning in `log` (may be null).
std::string find_game_font(const std::string& setting, Log* log);

}  // namespace bt
