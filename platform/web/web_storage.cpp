#include "platform/web/web_storage.h"

extern "C" {
void bt_web_sync_saves();
void bt_web_restore_saves();
}

namespace bt::web {

WebStorage::WebStorage(std::string folder) : FileStorage(std::move(folder)) { bt_web_restore_saves(); }

void WebStorage::sync() {
    FileStorage::sync();
    bt_web_sync_saves();
}

}  // namespace bt::web
