// The portable save from inside the desktop game (the settings room's Export
// and Import): one file in the player's home folder. The game asks during a
// frame; the desktop loop carries it out between frames, writing the running
// game's files whole first, and tells the player how it went in the message
// box over the tank. An import replaces the game the loop runs, so the loop
// then starts the game afresh from the files.
#pragma once

#include <string>

#include "app/frame_runner.h"
#include "engine/platform.h"

namespace bt {

class DesktopTransfer : public SaveTransfer {
public:
    // `file` is where the save is written and read; `shown` how the player reads it.
    DesktopTransfer(std::string file, std::string shown) : file_(std::move(file)), shown_(std::move(shown)) {}

    std::string place() const override { return shown_; }
    void export_save() override { asked_ = Ask::out; }
    void import_save() override { asked_ = Ask::in; }

    // Does what the last frames asked, on the game `runner` plays from
    // `storage`. Returns true when the files are now another game's.
    bool carry_out(Storage& storage, FrameRunner& runner, MessageBox& messages);

private:
    enum class Ask { nothing, out, in };
    std::string file_, shown_;
    Ask asked_ = Ask::nothing;
};

// ~/blobtank-save.blobtank.json, shown with the "~"; beside the save files
// when there is no home folder.
DesktopTransfer desktop_transfer(const std::string& save_dir);

}  // namespace bt
