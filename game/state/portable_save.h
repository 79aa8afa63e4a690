// The portable save file: one file that carries a whole game between the
// desktop and the browser. It holds both save files, byte for byte, in a small
// JSON document:
//
//   {"blobtank_save": 1, "morvel.sav": "[stats]\n...", "morvel2.save": "[...]\u0000"}
//
// A save file that does not exist is null. An import is checked as strictly as
// the files are read at start-up, and then some: any damage at all refuses it,
// whole, and nothing is changed. Before an import replaces them, the game's own
// files are kept aside as NAME.replaced.1 (older copies move up to .2, .3, ...).
// The JSON is one object of plain values: nothing nested is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace bt {

inline constexpr int kPortableSaveVersion = 1;
inline constexpr std::string_view kPortableSaveSuffix = ".blobtank.json";
inline constexpr int kReplacedCopies = 3;
// Far more than both files can hold; a larger file is refused unread.
inline constexpr std::size_t kMaxPortableSaveBytes = 128u << 20;

// The portable save of the files in `storage`, or nothing (and why) when there
// is no game there to carry.
std::optional<std::string> export_portable_save(Storage& storage, std::string& error);

struct ImportResult {
    bool ok = false;
    std::string error;  // why it was refused, for the player
    std::vector<std::string> kept;  // the copies the game it replaced is kept in
};

// Checks `bytes` and, only if both files in it are sound, keeps the current
// files aside and puts the imported ones in their place. Either all of that
// happens or, if a write fails, nothing: every file and kept copy is as it was.
ImportResult import_portable_save(Storage& storage, std::string_view bytes);

// The name of the n-th kept copy of `name` (1 is the newest).
std::string replaced_copy_name(std::string_view name, int n);

}  // namespace bt
