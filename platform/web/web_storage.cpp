/*
 * Files are written straight into the folder, restored on construction and handed to the page by
 * sync().
 */
#include "platform/web/web_storage.h"

#include <cstdio>

extern "C" {
void bt_web_sync_saves();
void bt_web_restore_saves();
}

namespace bt::web {

WebStorage::WebStorage(std::string folder) : FileStorage(std::move(folder)) { bt_web_restore_saves(); }

bool WebStorage::replace(std::string_view name, std::string_view bytes) {
    if (!valid_name(name)) return false;
    std::FILE* f = std::fopen((folder() + "/" + std::string(name)).c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first so that it happens even after a short write; it can fail too, while
    // flushing.
    return std::fclose(f) == 0 && ok;
}

void WebStorage::sync() {
    FileStorage::sync();
    bt_web_sync_saves();
}

}  // namespace bt::web
