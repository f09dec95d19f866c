#include "platform/fileio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sedrano {

namespace fs = std::filesystem;

namespace {

// The error of the call that just failed; EIO when it left none.
int LastError() {
    return errno ? errno : EIO;
}

FileSystemCalls& RealCalls() {
    static FileSystemCalls real;
    return real;
}

FileSystemCalls* g_calls = nullptr;  // null: the real calls

FileSystemCalls& Calls() {
    return g_calls ? *g_calls : RealCalls();
}

const char* FaultText(FileResult::Fault fault) {
    switch (fault) {
        case FileResult::Fault::None:
            return "";
        case FileResult::Fault::System:
            return "Input/output error";
        case FileResult::Fault::TooShort:
            return "File is too short";
        case FileResult::Fault::NotRegularFile:
            return "Not a regular file";
        case FileResult::Fault::TooLarge:
            return "File is too large";
        case FileResult::Fault::NoFileName:
            return "No file name";
        case FileResult::Fault::WrongFormat:
            return "Wrong file format";
        case FileResult::Fault::Other:
            return "Unknown error";
    }
    return "Unknown error";
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (errno set if not).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Reads up to `size` bytes; 0 on success, else the errno.
int ReadAll(int fd, std::byte* buf, size_t size, size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = Calls().Read(fd, buf + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return 0;
}

// Writes all bytes; 0 on success, else the errno.
int WriteAll(int fd, const char* buf, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = Calls().Write(fd, buf + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        if (n == 0) return ENOSPC;  // a device that takes nothing more is full
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Creates a new file beside the target, named after it, and opens it for
// writing. Returns -1, errno set, when no file can be created there.
int CreateTempBeside(const fs::path& target, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is cut so that a target name near the length limit still
        // leaves room for the suffix.
        std::string name = "." + target.filename().string().substr(0, 64) + ".tmp" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
                           "-" + std::to_string(rd() % 1000000u);
        temp = dir / name;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // best effort: the rename itself has succeeded
}

FileResult NotAFileResult(mode_t mode) {
    if (S_ISDIR(mode)) return FileResult::FromErrno(EISDIR);
    return FileResult::Failed(FileResult::Fault::NotRegularFile);
}

}  // namespace

FileResult FileResult::FromErrno(int error) {
    FileResult r;
    r.fault_ = Fault::System;
    r.error_ = error != 0 ? error : EIO;
    r.reason_ = SystemErrorText(r.error_);
    return r;
}

FileResult FileResult::Failed(Fault fault, std::string reason) {
    if (fault == Fault::None) return FileResult();
    FileResult r;
    r.fault_ = fault;
    if (fault == Fault::System) r.error_ = EIO;
    r.reason_ = reason.empty() ? std::string(FaultText(fault)) : std::move(reason);
    return r;
}

std::string SystemErrorText(int error) {
    // The "C" locale's texts, not those of the locale Qt switched to.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const char* text = c ? ::strerror_l(error, c) : nullptr;
    if (text && *text) return text;
    return "Error " + std::to_string(error);
}

ssize_t FileSystemCalls::Read(int fd, void* buf, size_t size) {
    return ::read(fd, buf, size);
}

ssize_t FileSystemCalls::Write(int fd, const void* buf, size_t size) {
    return ::write(fd, buf, size);
}

int FileSystemCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls& calls) : previous_(g_calls) {
    g_calls = &calls;
}

ScopedFileSystemCalls::~ScopedFileSystemCalls() {
    g_calls = previous_;
}

FileResult ReadFilePrefix(const fs::path& file, std::span<std::byte> buf) {
    if (file.empty()) return FileResult::Failed(FileResult::Fault::NoFileName);
    // O_NONBLOCK keeps a FIFO from blocking the open; it is rejected below.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return FileResult::FromErrno(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return FileResult::FromErrno(errno);
    if (!S_ISREG(st.st_mode)) return NotAFileResult(st.st_mode);
    std::vector<std::byte> data(buf.size());
    size_t got = 0;
    if (const int err = ReadAll(fd.get(), data.data(), data.size(), got))
        return FileResult::FromErrno(err);
    if (got != data.size()) return FileResult::Failed(FileResult::Fault::TooShort);
    std::memcpy(buf.data(), data.data(), data.size());
    return {};
}

FileResult ReadRegularFile(const fs::path& file, std::size_t maxBytes, std::string& bytes) {
    if (file.empty()) return FileResult::Failed(FileResult::Fault::NoFileName);
    // O_NONBLOCK keeps a FIFO from blocking the open; it is rejected below.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return FileResult::FromErrno(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return FileResult::FromErrno(errno);
    if (!S_ISREG(st.st_mode)) return NotAFileResult(st.st_mode);
    const auto tooLarge = [maxBytes] {
        const std::string limit = maxBytes % (std::size_t{1} << 20) == 0
                                      ? std::to_string(maxBytes >> 20) + " MB"
                                      : std::to_string(maxBytes) + " bytes";
        return FileResult::Failed(FileResult::Fault::TooLarge, "File is larger than " + limit);
    };
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    // One byte more than the limit tells a file that grew since fstat.
    std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        std::size_t part = 0;
        if (const int err = ReadAll(fd.get(), reinterpret_cast<std::byte*>(data.data()) + got,
                                    data.size() - got, part))
            return FileResult::FromErrno(err);
        got += part;
        if (got > maxBytes) return tooLarge();
        if (got < data.size()) break;
        data.resize(std::min(maxBytes + 1, data.size() * 2));
    }
    data.resize(got);
    bytes = std::move(data);
    return {};
}

FileResult WriteFileReplacing(const fs::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename())
        return FileResult::Failed(FileResult::Fault::NoFileName);
    fs::path target = file;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return FileResult::FromErrno(ec.value());
    }

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return FileResult::FromErrno(errno);
    if (exists) {
        if (!S_ISREG(st.st_mode)) return NotAFileResult(st.st_mode);  // never replace a folder
        // A file the user may not write stays as it is, although the rename
        // could replace it.
        if (::access(target.c_str(), W_OK) != 0) return FileResult::FromErrno(errno);
    }

    fs::path temp;
    Fd fd(CreateTempBeside(target, temp));
    if (fd.get() < 0) return FileResult::FromErrno(errno);

    if (exists) ::fchmod(fd.get(), st.st_mode & 07777);  // keep the old permissions; best effort
    int err = WriteAll(fd.get(), bytes.data(), bytes.size());
    if (!err && Calls().Fsync(fd.get()) != 0) err = LastError();
    if (!fd.Close() && !err) err = LastError();
    if (!err && Calls().Rename(temp.c_str(), target.c_str()) != 0) err = LastError();
    if (err) {
        ::unlink(temp.c_str());
        return FileResult::FromErrno(err);
    }
    SyncFolder(target);
    return {};
}

}  // namespace sedrano
