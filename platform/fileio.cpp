#include "platform/fileio.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sedrano {

namespace fs = std::filesystem;

namespace {

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool ReadAll(int fd, std::byte* buf, size_t size, size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const char* buf, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buf + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates a new file beside the target, named after it, and opens it for
// writing. Returns -1 when no file can be created there.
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
    return -1;
}

void SyncFolder(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // best effort: the rename itself has succeeded
}

}  // namespace

bool ReadFilePrefix(const fs::path& file, std::span<std::byte> buf) {
    // O_NONBLOCK keeps a FIFO from blocking the open; it is rejected below.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::vector<std::byte> data(buf.size());
    size_t got = 0;
    if (!ReadAll(fd.get(), data.data(), data.size(), got) || got != data.size()) return false;
    std::memcpy(buf.data(), data.data(), data.size());
    return true;
}

bool WriteFileReplacing(const fs::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename()) return false;
    fs::path target = file;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return false;  // never replace a folder or a device
        // A file the user may not write stays as it is, although the rename
        // could replace it.
        if (::access(target.c_str(), W_OK) != 0) return false;
    }

    fs::path temp;
    Fd fd(CreateTempBeside(target, temp));
    if (fd.get() < 0) return false;

    if (exists) ::fchmod(fd.get(), st.st_mode & 07777);  // keep the old permissions; best effort
    bool ok = WriteAll(fd.get(), bytes.data(), bytes.size());
    ok = ok && ::fsync(fd.get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

}  // namespace sedrano
