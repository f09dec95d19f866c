#pragma once
// Whole-file reads and writes that never leave a half-done result: a read
// fills its buffer completely or not at all, and a save never destroys the
// old file. Plain C++, POSIX.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

namespace sedrano {

// Reads the first buf.size() bytes of a regular file into buf. Returns false,
// with buf untouched, when the file is shorter, is no regular file (a folder,
// a FIFO), or cannot be opened or read. Bytes after the first buf.size() are
// ignored.
bool ReadFilePrefix(const std::filesystem::path& file, std::span<std::byte> buf);

// Writes `bytes` to `file` through a temporary file in the same folder and a
// rename. Returns false on any failure; the temporary file is removed then
// and an existing target is left exactly as it was. A folder, a device or a
// file the user may not write is never replaced. A symbolic link is followed,
// so the file it points to is replaced and the link stays. The old file's
// permissions carry over to the new one.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sedrano
