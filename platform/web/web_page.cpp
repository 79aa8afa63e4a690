/*
 * Passes both calls to the page's JavaScript, copying the text to end it with a null.
 */
#include "platform/web/web_page.h"

#include <string>

extern "C" {
void bt_web_show_message(const char* text);
void bt_web_watch_page();
}

namespace bt::web {

void show_message(std::string_view text) { bt_web_show_message(std::string(text).c_str()); }

void watch_page() { bt_web_watch_page(); }

}  // namespace bt::web
