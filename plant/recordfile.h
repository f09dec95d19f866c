// Calculation files (".gda") and the defaults file (".gdt"): one raw plant
// record of 6,784 bytes each, with no header, checksum or version.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "plant/plantdata.h"
#include "platform/fileio.h"

namespace sedrano {

// Both file functions answer a FileResult (platform/fileio.h): it converts to
// true on success; on failure reason() says why, for a message such as
// "Cannot save FILE: No space left on device".

// The reason given for a file shorter than one record.
inline constexpr const char* kNotACalculationFile = "Not a calculation file";

// Reads the first 6,784 bytes of a regular file into rec. All or nothing: a
// missing or unreadable file, a directory or other non-regular file, or a file
// shorter than one record fails and leaves rec untouched; a short file fails
// as WrongFormat with the reason "Not a calculation file", the others with
// the system's reason. Bytes after the first record are ignored.
FileResult ReadRecordFile(const std::filesystem::path& file, TPlantData& rec);

// Replaces the file by one record. The record goes to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target, so
// the old file stays intact on any failure; the temporary file is removed
// then. A new file gets the usual permissions (0666 less the umask), an
// existing one keeps its permissions; a symbolic link is followed. An
// existing file the user may not write is not replaced. Any failure gives the
// system's reason ("No space left on device", "Permission denied").
FileResult WriteRecordFile(const std::filesystem::path& file, const TPlantData& rec);

// Moves the stream to position 0 and writes the 6,784 bytes of rec.
// Returns false when the stream reports an error.
bool WriteRecordToStream(std::ostream& out, const TPlantData& rec);

// Moves the stream to position 0 and reads as many of 6,784 bytes as it has
// into the start of rec; the rest of rec stays. Returns the number of bytes
// read (0 when the stream cannot be positioned).
size_t ReadRecordFromStream(std::istream& in, TPlantData& rec);

}  // namespace sedrano
