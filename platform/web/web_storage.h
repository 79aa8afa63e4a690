// The browser's storage: the save files live in a folder of Emscripten's file
// system that is kept in IndexedDB (IDBFS). The page mounts the folder and
// loads it from IndexedDB before the program starts; every write lands in
// memory at once, and sync() copies the folder back to IndexedDB.
//
// Copying is asynchronous. One copy runs at a time; a sync() asked for while
// one runs makes one more copy start when it ends, so the newest files always
// reach IndexedDB and never two copies race.
#pragma once

#include <string>

#include "platform/files/file_storage.h"

namespace bt::web {

class WebStorage : public FileStorage {
public:
    // Takes back the files a closed page could not copy to IndexedDB in
    // time (web/blobtank_lib.js keeps them aside for this).
    explicit WebStorage(std::string folder);
    // Writes the file in place. The folder is in the page's memory, where a
    // write is whole before anything else runs (a copy to IndexedDB waits for
    // the frame to end), so the temporary file, flush and rename that keep a
    // file on a disk whole through a power cut would only cost time.
    bool replace(std::string_view name, std::string_view bytes) override;
    // Starts copying the folder to IndexedDB, or queues one more copy.
    void sync() override;
    // The folder lives in the page's memory: nothing else can change it.
    bool shared() const override { return false; }
};

}  // namespace bt::web
