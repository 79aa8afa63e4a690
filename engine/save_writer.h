// SaveWriter: the one way the game's files reach the storage.
//
// The game keeps the authoritative image of each file in memory and hands the
// newest bytes of a file to put() as often as it likes; nothing touches the
// storage in that call. At the end of every frame the files put since are
// handed over and written, each whole and at most once, in the order they were
// first put, newest bytes winning. About once a second, and on flush(), the
// storage is asked to make the writes durable (Storage::sync).
//
// Two ways to run, one code path: by default end_frame() itself writes what
// was handed over (for a build without threads, and for tests, where files are
// on disk when a frame returns); after start_thread() (the desktop and the
// headless driver) a thread of its own writes while the next frames run.
//
// A write that fails (disk full, read-only folder) keeps the bytes here: the
// game goes on with its image, the write is tried again every second, and one
// warning is logged when it starts failing (one line again when it succeeds).
// Log lines are written on the thread that calls end_frame() or flush().
//
// Every call is made from the game's own thread; only the writing itself runs
// on the writer's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform.h"

namespace bt {

class SaveWriter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kRetryAfter = std::chrono::seconds(1);
    static constexpr Clock::duration kSyncEvery = std::chrono::seconds(1);

    explicit SaveWriter(Storage& storage, Log* log = nullptr);
    // Flushes, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Writes from a thread of its own from now on. Returns false (and keeps
    // writing at the end of each frame) where threads are not available.
    bool start_thread();
    bool threaded() const { return thread_.joinable(); }

    // Called at the start of every hand-over, so that a file changed many
    // times in a frame can turn its image into bytes only once.
    // `owner` takes it back with drop_handover before it goes away.
    void before_handover(const void* owner, std::function<void()> fn) {
        before_handover_.emplace_back(owner, std::move(fn));
    }
    void drop_handover(const void* owner) { std::erase_if(before_handover_, [&](auto& h) { return h.first == owner; }); }

    // The newest whole contents of `name`.
    void put(std::string_view name, std::string bytes);
    // Bytes put for `name` that are not yet on the storage.
    std::optional<std::string> latest(std::string_view name) const;
    // Whether `name` has bytes that are not yet on the storage.
    bool busy(std::string_view name) const;
    // This writer's completed writes of `name`: how many, and the version of
    // the file each left behind (the last one).
    struct Written {
        std::uint64_t count = 0;
        FileVersion version;
    };
    Written written(std::string_view name) const;

    // The end of a frame: hand over what was put, and write it unless a thread does.
    void end_frame();
    // Everything put so far is written (a failing file is tried once more) and
    // synced when this returns; true if nothing is left unwritten.
    bool flush();

private:
    struct File {
        std::string name;
        std::string bytes;         // newest bytes handed over
        std::uint64_t serial = 0;  // counts hand-overs of new bytes
        bool dirty = false;        // bytes not yet on the storage
        bool writing = false;
        bool failing = false;
        Clock::time_point retry_at{};
        Written written;
    };

    void hand_over();
    // Writes what is due; with `force`, every dirty file, and syncs. Called
    // with the lock held; releases it around storage calls.
    void pump(std::unique_lock<std::mutex>& lock, bool force);
    bool due(const File& f, Clock::time_point now, bool force) const;
    File* find(std::string_view name);
    const File* find(std::string_view name) const;
    void log_messages();
    void run_thread();

    Storage& storage_;
    Log* log_;
    std::vector<std::pair<const void*, std::function<void()>>> before_handover_;
    std::vector<std::pair<std::string, std::string>> staged_;  // game thread only

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    std::vector<File> files_;
    std::vector<std::pair<LogLevel, std::string>> messages_;
    bool need_sync_ = false;
    Clock::time_point last_sync_{};
    std::uint64_t flush_asked_ = 0, flush_done_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// Moves a damaged file out of the way before anything overwrites it: it becomes
// NAME.corrupt.1, the copies kept before move up to .2, .3, ..., and the oldest
// beyond kKeptCopies is dropped, so a second damage never destroys the first.
// A link to a file stays (its contents are copied aside); a link that leads
// nowhere, or a folder under the name, is moved aside itself.
// Returns the name the file was kept as, or nothing if it could not be moved.
inline constexpr int kKeptCopies = 5;
std::optional<std::string> keep_aside(Storage& storage, std::string_view name);
std::string kept_copy_name(std::string_view name, int n);

}  // namespace bt
