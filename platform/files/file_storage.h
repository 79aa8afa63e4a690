// Storage on a real folder, shared by the desktop and headless platforms.
//
// replace() writes the new contents to a temporary file beside the old one and
// renames it over the old one, so a crash at any instant leaves either the old
// or the new file whole. Making the data durable (fsync of the file and the
// folder) is deferred to sync()/tick(), which the program calls about once a
// second and at exit: frames stay smooth and a power loss costs at most about
// a second of progress.
#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "engine/platform.h"

namespace bt {

class FileStorage : public Storage {
public:
    // Steps of a write, for tests that make one of them fail.
    enum class Step { open, write, close, rename, sync };
    using FaultHook = std::function<bool(Step)>;  // return false to fail the step

    explicit FileStorage(std::string folder);

    bool exists(std::string_view name) override;
    bool remove(std::string_view name) override;
    std::optional<std::string> read(std::string_view name) override;
    bool replace(std::string_view name, std::string_view bytes) override;
    FileVersion version(std::string_view name) override;
    std::optional<std::uint64_t> size(std::string_view name) override;
    bool rename(std::string_view from, std::string_view to) override;
    void sync() override;

    // Syncs if something is pending and at least `interval` passed since the last sync.
    void tick(std::chrono::steady_clock::duration interval = std::chrono::seconds(1));
    // Write through: sync inside every replace() (for measuring the cost).
    void set_sync_every_write(bool on) { sync_every_write_ = on; }
    void set_fault_hook(FaultHook hook) { fault_ = std::move(hook); }
    const std::string& folder() const { return folder_; }
    // Whether `name` is a plain file name this storage accepts (no folders, no "..").
    static bool valid_name(std::string_view name);

private:
    std::string path(std::string_view name) const;
    bool step(Step s) { return !fault_ || fault_(s); }

    std::string folder_;
    FaultHook fault_;
    std::set<std::string> pending_;
    bool sync_every_write_ = false;
    std::chrono::steady_clock::time_point last_sync_{};
};

}  // namespace bt
