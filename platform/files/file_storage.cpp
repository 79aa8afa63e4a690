#include "platform/files/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace bt {

namespace {

constexpr std::string_view kTempMark = ".tmp-";

bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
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
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

FileStorage::~FileStorage() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool FileStorage::valid_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// NAME.tmp-PID-SERIAL
bool FileStorage::is_temp_name(std::string_view name) {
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
    return ::stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileStorage::remove(std::string_view name) {
    if (!valid_name(name)) return false;
    if (::unlink(path(name).c_str()) != 0) return false;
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
    const std::string final_path = path(name);
    // A name of its own for every write: two writers never share a half-written file.
    const std::string tmp_path = final_path + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                                 std::to_string(temp_serial_.fetch_add(1));
    int fd = step(Step::open) ? ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644) : -1;
    if (fd < 0) return false;
    bool ok = step(Step::write) && write_all(fd, bytes);
    // The data must be on the device before the new name points at it, or a
    // power cut could leave the name on an empty file.
    ok = ok && step(Step::sync) && ::fdatasync(fd) == 0;
    bool closed = step(Step::close);
    ok = (::close(fd) == 0) && closed && ok;
    ok = ok && step(Step::rename) && ::rename(tmp_path.c_str(), final_path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp_path.c_str());
        return false;
    }
    folder_dirty_ = true;
    return true;
}

FileVersion FileStorage::version(std::string_view name) {
    struct stat st {};
    if (!valid_name(name) || ::stat(path(name).c_str(), &st) != 0) return {};
    auto ns = [](const timespec& t) {
        return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
    };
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
    if (!step(Step::rename) || ::rename(path(from).c_str(), path(to).c_str()) != 0) return false;
    folder_dirty_ = true;
    return true;
}

void FileStorage::sync() {
    if (!folder_dirty_.exchange(false)) return;
    int fd = ::open(folder_.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool FileStorage::claim(std::string& error) {
    if (lock_fd_ >= 0) return true;
    int fd = ::open(path(kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the save folder " + folder_ + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
