// A stand-in for the file layer's system calls that fails the way a full
// disk, a broken device or a failing rename does, for tests of the paths that
// protect a user's files. Permissions stop nothing for root, so these tests
// run everywhere, as root too.
//
//   FaultyFileSystem faults;
//   faults.WriteLimit = 100;             // the disk fills after 100 bytes
//   ScopedFileSystemCalls use(faults);   // until the end of the scope
//   FileResult r = WriteFileReplacing(file, bytes);
//   // !r, r.reason() == "No space left on device"
#pragma once

#include <cerrno>
#include <cstddef>
#include <limits>

#include "platform/fileio.h"

namespace sedrano::test {

class FaultyFileSystem : public FileSystemCalls {
  public:
    // Bytes written in total before every further write fails with
    // WriteError; a write that crosses the limit writes up to it (a short
    // write), the next one fails.
    size_t WriteLimit = std::numeric_limits<size_t>::max();
    int WriteError = ENOSPC;
    // Reads fail with ReadError after ReadLimit bytes.
    size_t ReadLimit = std::numeric_limits<size_t>::max();
    int ReadError = EIO;
    int FsyncError = 0;   // non-zero: fsync fails with it
    int RenameError = 0;  // non-zero: rename fails with it

    size_t Written = 0;  // bytes that went through
    int Renames = 0;     // rename attempts

    ssize_t Read(int fd, void* buf, size_t size) override {
        if (read_ >= ReadLimit) {
            errno = ReadError;
            return -1;
        }
        if (size > ReadLimit - read_) size = ReadLimit - read_;
        const ssize_t n = FileSystemCalls::Read(fd, buf, size);
        if (n > 0) read_ += static_cast<size_t>(n);
        return n;
    }
    ssize_t Write(int fd, const void* buf, size_t size) override {
        if (Written >= WriteLimit) {
            errno = WriteError;
            return -1;
        }
        if (size > WriteLimit - Written) size = WriteLimit - Written;
        const ssize_t n = FileSystemCalls::Write(fd, buf, size);
        if (n > 0) Written += static_cast<size_t>(n);
        return n;
    }
    int Fsync(int fd) override {
        if (FsyncError != 0) {
            errno = FsyncError;
            return -1;
        }
        return FileSystemCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
        ++Renames;
        if (RenameError != 0) {
            errno = RenameError;
            return -1;
        }
        return FileSystemCalls::Rename(from, to);
    }

  private:
    size_t read_ = 0;
};

}  // namespace sedrano::test
