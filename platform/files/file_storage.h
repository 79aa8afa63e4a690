// Storage on a real folder, shared by the desktop and headless platforms.
//
// replace() writes the new contents to a temporary file of its own beside the
// old one, makes it durable (fsync), and only then renames it over the old one:
// a kill or a power cut at any instant leaves the old or the new file whole.
// What is left to sync() is the folder's fsync, which makes the rename itself
// durable; until then a power cut brings back the previous whole file. A save
// file that is a link is written through to the file it leads to (the
// temporary file and the rename are beside that file, and its folder is
// synced at once), so the link stays.
//
// claim() takes the folder for this program alone (a lock held until the
// storage is destroyed or the process ends, however it ends) and removes the
// temporary files an earlier run left behind when it was killed.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace bt {

class FileStorage : public Storage {
public:
    // Steps of a write, for tests that make one of them fail.
    enum class Step { open, write, sync, close, rename, remove };
    using FaultHook = std::function<bool(Step)>;  // return false to fail the step

    explicit FileStorage(std::string folder);
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    bool exists(std::string_view name) override;
    std::optional<std::uint64_t> size(std::string_view name) override;
    std::optional<std::string> read(std::string_view name) override;
    bool replace(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view name) override;
    FileVersion version(std::string_view name) override;
    bool blocked(std::string_view name) override;
    bool linked(std::string_view name) override;
    void sync() override;

    // False when another program holds the folder (or it cannot be locked);
    // `error` then says why in plain words.
    bool claim(std::string& error);
    void set_fault_hook(FaultHook hook) { fault_ = std::move(hook); }
    const std::string& folder() const { return folder_; }
    // Whether `name` is a plain file name this storage accepts (no folders, no "..").
    static bool valid_name(std::string_view name);
    // Whether `name` is one of the temporary files replace() writes.
    static bool is_temp_name(std::string_view name);

    static constexpr const char* kLockName = "blobtank.lock";

private:
    std::string path(std::string_view name) const;
    bool step(Step s) { return !fault_ || fault_(s); }

    std::string folder_;
    FaultHook fault_;
    std::atomic<bool> folder_dirty_{false};
    int lock_fd_ = -1;
};

// The file `path` leads to: `path` itself, or the end of the links it starts.
std::string link_target(const std::string& path);

// Writes a whole file anywhere the way replace() writes a save file: a
// temporary file of a name of its own opened exclusively (never through
// something planted under that name), fsync, rename over the old file
// (through a link to its file), fsync of the folder. Either the old or the new
// contents are there in full at any instant. False, and `error` says why in
// plain words, when nothing was changed.
bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace bt
