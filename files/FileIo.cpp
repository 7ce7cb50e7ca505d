// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX file access for the file formats: bounded reads and write-then-rename saves.
#include "files/FileIo.h"

#include "files/FileError.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sudoku {

namespace {

// Closes a descriptor on every way out of a function.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded (it can report a late write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Symbolic links are followed one by one rather than with realpath(), which gives up on
// a link whose target does not exist yet: that target is the file to create.
std::string FinalTarget(const std::string& fileName) {
    std::string path = fileName;
    // The system's own limit for nested links.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buffer(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) throw CreateError(fileName, EIO);
        std::string target(buffer.data(), static_cast<std::size_t>(length));
        if (target.empty()) throw CreateError(fileName, ENOENT);
        if (target.front() != '/') {
            const auto slash = path.rfind('/');
            if (slash != std::string::npos) target.insert(0, path, 0, slash + 1);
        }
        path = std::move(target);
    }
    throw CreateError(fileName, ELOOP);
}

mode_t NewFileMode(const std::string& target) {
    struct stat st {};
    // A mode that locks the owner out would make the game unable to read its own file.
    if (::stat(target.c_str(), &st) == 0) return (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Returns 0 or the error number of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolderOf(const std::string& target) {
    TFd fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

// Creates the temporary file beside target and locks it for as long as it is open, so
// that another game starting in the same folder does not take it for a leftover.
// Returns the descriptor and stores the name in temp.
int CreateLockedTemp(const std::string& fileName, const std::string& target, std::string& temp) {
    for (;;) {
        std::string name = target;
        name.append(TempMarker).append("XXXXXX");
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) throw CreateError(fileName, errno);
        struct stat st {};
        // A clean-up may have deleted the file between its creation and the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            temp = std::move(name);
            return fd;
        }
        ::close(fd);
    }
}

bool IsTempSuffix(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

bool FileExists(const std::string& fileName) {
    struct stat st {};
    return ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string ReadFileBytes(const std::string& fileName, std::size_t maxBytes) {
    // Not blocking: a pipe in a file's place would keep the start waiting for a writer
    // that never comes, deaf even to the signal that asks the game to end.
    TFd fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) throw OpenError(fileName, errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) throw OpenError(fileName, errno);
    if (S_ISDIR(st.st_mode)) throw OpenError(fileName, EISDIR);

    std::string bytes;
    if (st.st_size > 0) bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), maxBytes));
    char chunk[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        const ssize_t got = ::read(fd.Get(), chunk, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ReadError(errno);
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

void WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
    const std::string target = FinalTarget(fileName);
    std::string temp;
    TFd fd(CreateLockedTemp(fileName, target, temp));
    ::fchmod(fd.Get(), NewFileMode(target));

    int error = WriteAll(fd.Get(), bytes);
    if (error == 0 && ::fsync(fd.Get()) != 0) error = errno;
    if (!fd.Close() && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        throw WriteError(fileName, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        throw CreateError(fileName, error);
    }
    SyncFolderOf(target);
}

bool IsTempFileName(std::string_view name) {
    const auto marker = name.rfind(TempMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view suffix = name.substr(marker + TempMarker.size());
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), IsTempSuffix);
}

int RemoveLeftoverTempFiles(const std::string& folder) {
    TFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.Get() < 0) return 0;
    DIR* dir = ::fdopendir(::dup(dirFd.Get()));
    if (dir == nullptr) return 0;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (IsTempFileName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(dir);

    int removed = 0;
    for (const std::string& name : names) {
        // Opened without following a link: a link of that name is not ours to judge.
        TFd fd(::openat(dirFd.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A save still running holds its lock; a killed one has lost it.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat now {};
        // Only the very file that was checked, not one created since under the same name.
        if (::fstatat(dirFd.Get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != st.st_ino ||
            now.st_dev != st.st_dev)
            continue;
        if (::unlinkat(dirFd.Get(), name.c_str(), 0) == 0) ++removed;
    }
    return removed;
}

void KeepAsBackup(const std::string& fileName) {
    const std::string backup = fileName + ".bak";
    if (::rename(fileName.c_str(), backup.c_str()) != 0) throw RenameError(fileName, backup, errno);
    SyncFolderOf(fileName);
}

} // namespace sudoku
