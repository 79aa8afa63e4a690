#include "platform/web/web_storage.h"

extern "C" void bt_web_sync_saves();

namespace bt::web {

WebStorage::WebStorage(std::string folder) : FileStorage(std::move(folder)) {}

void WebStorage::sync() {
    FileStorage::sync();
    bt_web_sync_saves();
}

}  // namespace bt::web
