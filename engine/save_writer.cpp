/*
 * Carries file contents from memory to storage in two steps, so that the game's frames need not
 * wait for slow writes. Bytes gather in `staged_`, which only the game thread touches, then move
 * under `mutex_` into `files_`, from where `pump` writes them. `pump` runs either inside
 * `end_frame` and `flush` or on the writer's thread, and drops the lock around its storage calls.
 * The functions at the end work on the storage directly and use none of this state.
 */
#include "engine/save_writer.h"

namespace bt {

SaveWriter::SaveWriter(Storage& storage, Log* log) : storage_(storage), log_(log) {}

// The flush comes first because `run_thread` returns on `stop_` without writing what is left.
// `stop_` is set under the mutex so the thread cannot miss it between testing its condition and
// going to sleep.
SaveWriter::~SaveWriter() {
    flush();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
}

bool SaveWriter::start_thread() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    if (!thread_.joinable()) thread_ = std::thread([this] { run_thread(); });
    return true;
#endif
}

SaveWriter::File* SaveWriter::find(std::string_view name) {
    for (auto& f : files_)
        if (f.name == name) return &f;
    return nullptr;
}

const SaveWriter::File* SaveWriter::find(std::string_view name) const {
    for (const auto& f : files_)
        if (f.name == name) return &f;
    return nullptr;
}

void SaveWriter::put(std::string_view name, std::string bytes) {
    for (auto& [n, b] : staged_)
        if (n == name) {
            b = std::move(bytes);
            return;
        }
    staged_.emplace_back(std::string(name), std::move(bytes));
}

// Staged bytes are newer than handed-over ones, so they are looked at first. A file stays dirty
// during its write and after a failed one, so its bytes can still be had here.
std::optional<std::string> SaveWriter::latest(std::string_view name) const {
    for (const auto& [n, b] : staged_)
        if (n == name) return b;
    std::lock_guard lock(mutex_);
    const File* f = find(name);
    if (f && f->dirty) return f->bytes;
    return std::nullopt;
}

bool SaveWriter::busy(std::string_view name) const {
    for (const auto& s : staged_)
        if (s.first == name) return true;
    std::lock_guard lock(mutex_);
    const File* f = find(name);
    return f && (f->dirty || f->writing);
}

SaveWriter::Written SaveWriter::written(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const File* f = find(name);
    return f ? f->written : Written{};
}

void SaveWriter::hand_over() {
    // These callbacks may call `put`, so they run before the test for an empty `staged_` and
    // without the lock.
    for (auto& h : before_handover_) h.second();
    if (staged_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, bytes] : staged_) {
            File* f = find(name);
            if (!f) {
                files_.push_back(File{.name = name});
                f = &files_.back();
            }
            f->bytes = std::move(bytes);
            // Tells a write already under way that its copy of the bytes is out of date.
            ++f->serial;
            f->dirty = true;
        }
    }
    staged_.clear();
    wake_.notify_all();
}

bool SaveWriter::due(const File& f, Clock::time_point now, bool force) const {
    // A failing file waits for its retry time even when newer bytes arrive; only `force` skips the
    // wait.
    return f.dirty && !f.writing && (force || !f.failing || now >= f.retry_at);
}

void SaveWriter::pump(std::unique_lock<std::mutex>& lock, bool force) {
    const auto now = Clock::now();
    // By index: the game thread may add files while the lock is released.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!due(files_[i], now, force)) continue;
        // Copies are taken because `files_` may grow and move its elements once the lock is
        // released; the entry is looked up again by index afterwards. Entries are never removed,
        // so the index still fits.
        std::string name = files_[i].name;
        std::string bytes = files_[i].bytes;
        std::uint64_t serial = files_[i].serial;
        files_[i].writing = true;
        lock.unlock();
        bool ok = storage_.replace(name, bytes);
        FileVersion version = ok ? storage_.version(name) : FileVersion{};
        lock.lock();
        File& f = files_[i];
        f.writing = false;
        if (ok) {
            ++f.written.count;
            f.written.version = version;
            need_sync_ = true;
            // If serial 3 was being written and a hand-over made it 4 meanwhile, the file stays
            // dirty and the newer bytes go out in a later pass.
            if (f.serial == serial) {
                f.dirty = false;
                f.bytes.clear();
            }
            if (f.failing) messages_.emplace_back(LogLevel::info, f.name + " is written again");
            f.failing = false;
        } else {
            f.retry_at = Clock::now() + kRetryAfter;
            if (!f.failing)
                messages_.emplace_back(LogLevel::warning, "cannot write " + f.name +
                                                              "; the game keeps its changes and tries again");
            f.failing = true;
        }
    }
    if (need_sync_ && (force || Clock::now() - last_sync_ >= kSyncEvery)) {
        // Cleared before the sync, while the lock is still held, and set again by the next
        // successful write.
        need_sync_ = false;
        lock.unlock();
        storage_.sync();
        lock.lock();
        last_sync_ = Clock::now();
    }
}

void SaveWriter::log_messages() {
    std::vector<std::pair<LogLevel, std::string>> out;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the log is written without holding the lock the writer needs.
        out.swap(messages_);
    }
    if (log_)
        for (const auto& [level, line] : out) log_->write(level, line);
}

void SaveWriter::end_frame() {
    hand_over();
    if (!threaded()) {
        std::unique_lock lock(mutex_);
        pump(lock, false);
    }
    log_messages();
}

bool SaveWriter::flush() {
    hand_over();
    std::unique_lock lock(mutex_);
    if (threaded()) {
        // Each flush takes the next number and waits until `flush_done_` reaches it, so an earlier
        // round cannot satisfy it.
        std::uint64_t ask = ++flush_asked_;
        wake_.notify_all();
        flushed_.wait(lock, [&] { return flush_done_ >= ask; });
    } else {
        pump(lock, true);
    }
    bool clean = true;
    // A file whose forced write failed is still dirty, which makes the result false.
    for (const auto& f : files_) clean = clean && !f.dirty;
    lock.unlock();
    log_messages();
    return clean;
}

void SaveWriter::run_thread() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (flush_done_ != flush_asked_) {
            // Read before pumping: a flush asked for during the pump gets a round of its own.
            std::uint64_t ask = flush_asked_;
            pump(lock, true);
            flush_done_ = ask;
            flushed_.notify_all();
            continue;
        }
        if (stop_) return;
        pump(lock, false);
        // Sleep until new bytes come, a flush is asked for, or a retry or the
        // batched sync falls due.
        auto now = Clock::now();
        std::optional<Clock::time_point> next;
        auto sooner = [&](Clock::time_point t) {
            if (!next || t < *next) next = t;
        };
        if (need_sync_) sooner(last_sync_ + kSyncEvery);
        for (const auto& f : files_)
            if (f.dirty && f.failing) sooner(f.retry_at);
        // A due sync is not tested here; the timeout of `wait_until` ends the sleep for it. If
        // `next` has already passed, neither wait is entered and the loop goes round at once.
        auto ready = [&] {
            if (stop_ || flush_done_ != flush_asked_) return true;
            for (const auto& f : files_)
                if (due(f, Clock::now(), false)) return true;
            return false;
        };
        if (next && *next > now)
            wake_.wait_until(lock, *next, ready);
        else if (!next)
            wake_.wait(lock, ready);
    }
}

std::string kept_copy_name(std::string_view name, int n) {
    return std::string(name) + ".corrupt." + std::to_string(n);
}

std::optional<std::string> keep_aside(Storage& storage, std::string_view name) {
    storage.remove(kept_copy_name(name, kKeptCopies));
    // Runs from the highest number down so no copy lands on one not yet moved: with five kept, .4
    // becomes .5, then .3 becomes .4, until .1 is free.
    for (int n = kKeptCopies - 1; n >= 1; --n)
        if (storage.exists(kept_copy_name(name, n))) storage.rename(kept_copy_name(name, n), kept_copy_name(name, n + 1));
    std::string kept = kept_copy_name(name, 1);
    // A link to a file goes on leading there: the damaged contents are copied
    // aside and the repaired file is written through the link.
    if (storage.linked(name) && storage.exists(name)) {
        auto bytes = storage.read(name);
        if (!bytes || !storage.replace(kept, *bytes)) return std::nullopt;
        return kept;
    }
    if (!storage.rename(name, kept)) return std::nullopt;
    return kept;
}

}  // namespace bt
