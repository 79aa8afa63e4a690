#include "platform/files/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace bt {

namespace {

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

void fsync_path(const std::string& p, bool directory) {
    int fd = ::open(p.c_str(), (directory ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

bool FileStorage::valid_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::string FileStorage::path(std::string_view name) const { return folder_ + "/" + std::string(name); }

bool FileStorage::exists(std::string_view name) {
    if (!valid_name(name)) return false;
    struct stat st {};
    return ::stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileStorage::remove(std::string_view name) {
    if (!valid_name(name)) return false;
    return ::unlink(path(name).c_str()) == 0;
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
    const std::string tmp_path = final_path + ".tmp";
    int fd = step(Step::open) ? ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (fd < 0) return false;
    bool ok = step(Step::write) && write_all(fd, bytes);
    if (ok && sync_every_write_) ok = step(Step::sync) && ::fsync(fd) == 0;
    bool closed = step(Step::close);
    ok = (::close(fd) == 0) && closed && ok;
    if (ok) ok = step(Step::rename) && ::rename(tmp_path.c_str(), final_path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp_path.c_str());
        return false;
    }
    if (sync_every_write_)
        fsync_path(folder_, true);
    else
        pending_.insert(std::string(name));
    return true;
}

FileVersion FileStorage::version(std::string_view name) {
    FileVersion v;
    struct stat st {};
    if (!valid_name(name) || ::stat(path(name).c_str(), &st) != 0) return v;
    v.exists = true;
    v.device = static_cast<std::uint64_t>(st.st_dev);
    v.inode = static_cast<std::uint64_t>(st.st_ino);
    v.size = static_cast<std::uint64_t>(st.st_size);
    v.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    v.changed_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return v;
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
    pending_.insert(std::string(to));
    return true;
}

void FileStorage::sync() {
    last_sync_ = std::chrono::steady_clock::now();
    if (pending_.empty()) return;
    for (const auto& name : pending_) fsync_path(path(name), false);
    fsync_path(folder_, true);
    pending_.clear();
}

void FileStorage::tick(std::chrono::steady_clock::duration interval) {
    if (pending_.empty()) return;
    if (std::chrono::steady_clock::now() - last_sync_ >= interval) sync();
}

}  // namespace bt
