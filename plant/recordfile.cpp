#include "plant/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>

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

bool ReadAll(int fd, unsigned char* buf, size_t size, size_t& got) {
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

bool WriteAll(int fd, const unsigned char* buf, size_t size) {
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
                       std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1)) + "-" + std::to_string(rd() % 1000000u);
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

bool ReadRecordFile(const fs::path& file, TPlantData& rec) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is rejected below.
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return false;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  unsigned char buf[sizeof(TPlantData)];
  size_t got = 0;
  if (!ReadAll(fd.get(), buf, sizeof buf, got) || got != sizeof buf) return false;
  std::memcpy(&rec, buf, sizeof buf);
  return true;
}

bool WriteRecordFile(const fs::path& file, const TPlantData& rec) {
  if (file.empty() || !file.has_filename()) return false;
  fs::path target = file;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::weakly_canonical(target, ec);
    if (ec) return false;
  }

  // A file the user may not write stays as it is, although the rename could
  // replace it.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;

  fs::path temp;
  Fd fd(CreateTempBeside(target, temp));
  if (fd.get() < 0) return false;

  bool ok = true;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    ::fchmod(fd.get(), st.st_mode & 07777);  // keep the old file's permissions; best effort
  ok = WriteAll(fd.get(), reinterpret_cast<const unsigned char*>(&rec), sizeof rec);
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

bool WriteRecordToStream(std::ostream& out, const TPlantData& rec) {
  out.seekp(0);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(&rec), static_cast<std::streamsize>(sizeof rec));
  return static_cast<bool>(out);
}

size_t ReadRecordFromStream(std::istream& in, TPlantData& rec) {
  in.clear();
  in.seekg(0);
  if (!in) return 0;
  char buf[sizeof(TPlantData)];
  in.read(buf, static_cast<std::streamsize>(sizeof buf));
  const std::streamsize got = in.gcount();
  if (got <= 0) return 0;
  std::memcpy(&rec, buf, static_cast<size_t>(got));
  return static_cast<size_t>(got);
}

}  // namespace sedrano
