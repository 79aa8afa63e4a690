/*
 * Stores files by bare name in one folder and replaces them whole. New content goes to a temporary
 * file beside the target, is synced and then renamed over it, so a reader finds either the old
 * file or the new one. Changes of names inside the folder only set folder_dirty_, and sync() then
 * makes them durable with one fsync of the folder. claim() locks the folder for one running game
 * until the storage is destroyed, and clears leftover temporaries once it holds the lock.
 */
#include "platform/files/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace bt {

namespace {

// write_beside() builds names with this mark and is_temp_name() knows them by it; if the two
// differed, claim() would leave the leftovers behind.
constexpr std::string_view kTempMark = ".tmp-";

bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool all_digits(std::string_view s) {
    // Without this, "a.tmp--5", with no process number, would pass for a temporary name and be
    // deleted by claim().
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Every temporary file of this process gets a number of its own.
std::atomic<unsigned long long> temp_serial{0};

// A rename or removal is sure to survive a power cut only once the folder itself is synced.
// Failures here are not reported.
void fsync_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string folder_of(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "save" gives ".", "/save" gives "/" and "a/save" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

using Step = FileStorage::Step;

// One power-safe write of `target` (a path that is no link): a temporary
// file beside it, fsync, rename over it. `step` may make a step fail (tests).
template <class StepCheck>
bool write_beside(const std::string& target, std::string_view bytes, StepCheck&& step, std::string& error) {
    // The error number comes in by value, so the string work here cannot change it.
    auto fail = [&](const char* what, int e) {
        error = std::string(what) + ": " + std::strerror(e);
        return false;
    };
    // A name no one else uses; opened only if nothing is there, never through a link.
    std::string tmp;
    int fd = -1;
    // Only a name already taken leads to another try, with the next serial number, for instance
    // one left by an earlier run that had the same process id.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = target + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
              std::to_string(temp_serial.fetch_add(1));
        if (!step(Step::open)) return fail("cannot create a file", EIO);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fail("cannot create a file", errno);
    }
    if (fd < 0) return fail("cannot create a file", EEXIST);
    int e = 0;
    bool ok = step(Step::write) && write_all(fd, bytes);
    // A step refused by the check need not set errno, so EIO is used when it is 0.
    if (!ok) e = errno ? errno : EIO;
    // The data must be on the device before the new name points at it, or a
    // power cut could leave the name on an empty file.
    if (ok && !(step(Step::sync) && ::fdatasync(fd) == 0)) {
        ok = false;
        e = errno ? errno : EIO;
    }
    // The descriptor is closed even after a failure, and an earlier error is kept over one from
    // closing.
    bool closed = step(Step::close);
    if (::close(fd) != 0 || !closed) {
        if (ok) e = errno ? errno : EIO;
        ok = false;
    }
    if (ok && !(step(Step::rename) && ::rename(tmp.c_str(), target.c_str()) == 0)) {
        ok = false;
        e = errno ? errno : EIO;
    }
    // The old target is still whole here, since only the rename touches it. The unlink may change
    // errno, which is why e was saved.
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write", e);
    }
    return true;
}

}  // namespace

// Renaming over a link would replace the link and not the file it leads to, so writers resolve it
// first. A path that does not exist comes back as it is, so a link to a missing file gets that
// file created.
std::string link_target(const std::string& path) {
    std::string p = path;
    // A chain of links is followed to its end; a loop stops after a few.
    for (int hops = 0; hops < 16; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        // A relative link counts from the folder the link is in: "save/a" pointing to "../b"
        // becomes "save/../b".
        p = to.is_absolute() ? to.string() : folder_of(p) + "/" + to.string();
    }
    return p;
}

bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error) {
    std::string target = link_target(path);
    errno = 0;
    if (!write_beside(target, bytes, [](Step) { return true; }, error)) return false;
    // Synced at once, as there is no later sync() for a file written this way.
    fsync_folder(folder_of(target));
    return true;
}


FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    // With an empty folder, path() would give "/name", in the root of the file system.
    if (folder_.empty()) folder_ = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

FileStorage::~FileStorage() {
    // Closing the descriptor also gives up the lock taken by claim().
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

// A name must be a single path component, so it cannot lead out of the folder. A zero byte is
// refused because the C calls would stop at it and reach another file.
bool FileStorage::valid_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// NAME.tmp-PID-SERIAL
bool FileStorage::is_temp_name(std::string_view name) {
    // For "save.tmp-412-7" the rest is "412-7", and both halves must be numbers. A mark at the
    // very start has no file name before it and is refused.
    auto at = name.rfind(kTempMark);
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view rest = name.substr(at + kTempMark.size());
    auto dash = rest.find('-');
    return dash != std::string_view::npos && all_digits(rest.substr(0, dash)) && all_digits(rest.substr(dash + 1));
}

std::string FileStorage::path(std::string_view name) const { return folder_ + "/" + std::string(name); }

bool FileStorage::exists(std::string_view name) {
    if (!valid_name(name)) return false;
    struct stat st {};
    // stat() follows links, so a link to a regular file counts as existing, while a folder does
    // not.
    return ::stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileStorage::remove(std::string_view name) {
    if (!valid_name(name)) return false;
    // On a link this removes the link itself and leaves its target.
    if (!step(Step::remove) || ::unlink(path(name).c_str()) != 0) return false;
    folder_dirty_ = true;
    return true;
}

std::optional<std::string> FileStorage::read(std::string_view name) {
    if (!valid_name(name)) return std::nullopt;
    int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // An error partway gives nothing rather than the part already read, so a caller cannot
            // take a cut file for a whole one.
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool FileStorage::replace(std::string_view name, std::string_view bytes) {
    if (!valid_name(name)) return false;
    const std::string own = path(name);
    const std::string target = link_target(own);
    std::string error;
    errno = 0;
    if (!write_beside(target, bytes, [this](Step s) { return step(s); }, error)) return false;
    if (target == own)
        folder_dirty_ = true;
    else
        fsync_folder(folder_of(target));  // a file elsewhere, through a link: rare
    return true;
}

FileVersion FileStorage::version(std::string_view name) {
    struct stat st {};
    if (!valid_name(name) || ::stat(path(name).c_str(), &st) != 0) return {};
    auto ns = [](const timespec& t) {
        return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
    };
    // The inode is included because replace() puts a different file under the name, perhaps one of
    // the same size.
    return FileVersion::of({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                            static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)});
}

std::optional<std::uint64_t> FileStorage::size(std::string_view name) {
    if (!valid_name(name)) return std::nullopt;
    struct stat st {};
    if (::stat(path(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool FileStorage::rename(std::string_view from, std::string_view to) {
    if (!valid_name(from) || !valid_name(to)) return false;
    // A file already named `to` is replaced.
    if (!step(Step::rename) || ::rename(path(from).c_str(), path(to).c_str()) != 0) return false;
    folder_dirty_ = true;
    return true;
}

bool FileStorage::blocked(std::string_view name) {
    if (!valid_name(name)) return false;
    struct stat st {};
    if (::lstat(path(name).c_str(), &st) != 0) return false;  // nothing there
    // True when the name is taken by something other than a regular file, such as a folder or a
    // link whose target is missing. That is why lstat() looks at the name first and stat() then
    // follows it.
    return !(::stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode));
}

bool FileStorage::linked(std::string_view name) {
    struct stat st {};
    return valid_name(name) && ::lstat(path(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void FileStorage::sync() {
    // The flag is cleared before the fsync, so a change made meanwhile sets it again and is
    // covered by the next call.
    if (folder_dirty_.exchange(false)) fsync_folder(folder_);
}

bool FileStorage::claim(std::string& error) {
    if (lock_fd_ >= 0) return true;
    int fd = ::open(path(kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the save folder " + folder_ + ": " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a second game fail at once instead of waiting. The system drops the lock when
    // a process dies, so a lock file left by a killed run does not block the next.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may change errno.
        int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK ? "the game is already running on the save folder " + folder_
                                 : "cannot lock the save folder " + folder_ + ": " + std::strerror(e);
        return false;
    }
    lock_fd_ = fd;
    // Nobody else writes here now: what temporary files remain were left by a
    // run that was killed in the middle of a write.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (is_temp_name(name) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
    }
    return true;
}

}  // namespace bt
