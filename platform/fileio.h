#pragma once
// Whole-file reads and writes that never leave a half-done result: a read
// fills its buffer completely or not at all, and a save never destroys the
// old file. Every operation tells its caller whether it worked and, when it
// did not, why (the system's reason), so that a message can say
// "Cannot save FILE: No space left on device". Plain C++, POSIX.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace sedrano {

// The outcome of a file read or save: success, or the reason it failed.
//
//   FileResult r = WriteFileReplacing(file, bytes);
//   if (!r) Show("Cannot save " + file + ": " + r.reason());
//
// It converts to bool (true = success) on purpose, so callers that only ask
// whether it worked (`bool ok = ...`, `if (!...)`, `return ... && ...`) stay
// as they were. reason() is English whatever the user's locale: the system's
// text for an error number (strerror in the "C" locale, e.g. "Permission
// denied", "No space left on device", "Is a directory") or the layer's own
// text for a fault the system does not report (a file too short, not a
// regular file, not a calculation file).
class FileResult {
  public:
    enum class Fault {
        None,            // success
        System,          // a system call failed; error() holds its errno
        TooShort,        // the file holds fewer bytes than were asked for
        NotRegularFile,  // a FIFO, device or socket where a file was expected
        TooLarge,        // the file holds more bytes than the reader takes
        NoFileName,      // an empty name or one that names no file
        WrongFormat,     // the bytes are not what the caller reads (set by upper layers)
        Other,           // anything else (e.g. memory ran out); see reason()
    };

    FileResult() = default;  // success
    // A failure with the system's error number (0 counts as EIO).
    static FileResult FromErrno(int error);
    // A failure of the given kind with its standard reason text, or with
    // `reason` when it is not empty.
    static FileResult Failed(Fault fault, std::string reason = {});

    bool ok() const { return fault_ == Fault::None; }
    operator bool() const { return ok(); }  // NOLINT: implicit on purpose, see above
    Fault fault() const { return fault_; }
    // The errno of a System fault, else 0.
    int error() const { return error_; }
    // Why it failed, without a trailing full stop; empty on success.
    const std::string& reason() const { return reason_; }

  private:
    Fault fault_ = Fault::None;
    int error_ = 0;
    std::string reason_;
};

// The system's text for an error number in the "C" locale ("No space left
// on device"), independent of the locale the program runs under.
std::string SystemErrorText(int error);

// Reads the first buf.size() bytes of a regular file into buf. Fails, with
// buf untouched, when the file is shorter (TooShort), is a folder (System,
// EISDIR) or another non-regular file (NotRegularFile), or cannot be opened
// or read (System). Bytes after the first buf.size() are ignored.
FileResult ReadFilePrefix(const std::filesystem::path& file, std::span<std::byte> buf);

// Reads a whole regular file of at most `maxBytes` bytes into `bytes`. A
// symbolic link counts as the file it points to. Fails, with `bytes`
// untouched, for a folder (System, EISDIR), a device, FIFO or socket
// (NotRegularFile; a FIFO is never waited on), a file larger than
// `maxBytes` (TooLarge, its bytes are not read; the reason names the limit),
// or when it cannot be opened or read (System).
FileResult ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                           std::string& bytes);

// Writes `bytes` to `file` through a temporary file in the same folder and a
// rename. On any failure the temporary file is removed, an existing target is
// left exactly as it was, and the result says why. A folder (System, EISDIR),
// a device (NotRegularFile) or a file the user may not write (System, EACCES)
// is never replaced; an empty name gives NoFileName. A symbolic link is
// followed, so the file it points to is replaced and the link stays. The old
// file's permissions carry over to the new one.
FileResult WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

// The system calls that reads and saves go through. The program always uses
// the real ones; tests put in a stand-in that fails the way a full disk, a
// broken device or a failing rename does (tests/support/faultyfiles.h), so the
// paths that protect a user's files run also where permissions stop nothing
// (as root). Each call behaves like its POSIX namesake: the result, and errno
// set on failure.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;
    virtual ssize_t Read(int fd, void* buf, size_t size);
    virtual ssize_t Write(int fd, const void* buf, size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);
};

// Routes the file layer's calls through `calls` while it lives, then back to
// what was there before. Not for use while another thread reads or saves.
class ScopedFileSystemCalls {
  public:
    explicit ScopedFileSystemCalls(FileSystemCalls& calls);
    ~ScopedFileSystemCalls();
    ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

  private:
    FileSystemCalls* previous_;
};

}  // namespace sedrano
