// The page around the game (web/blobtank_lib.js does the JavaScript side).
#pragma once

#include <string_view>

namespace bt::web {

// Shows a short message over the game without stopping it.
void show_message(std::string_view text);

// Follows the page's visibility and its closing, calling bt_web_page_state()
// with 0 (shown), 1 (hidden) or 2 (closed or put away).
void watch_page();

}  // namespace bt::web
