/*
 * Copies one TPlantData record as its raw bytes between memory and a file or a stream, with no
 * conversion. The file functions report a FileResult from the platform file helpers, and the
 * stream functions start at offset 0 on every call.
 */
#include "plant/recordfile.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "platform/fileio.h"

namespace sedrano {

namespace fs = std::filesystem;

FileResult ReadRecordFile(const fs::path& file, TPlantData& rec) {
    FileResult r = ReadFilePrefix(file, std::as_writable_bytes(std::span(&rec, 1)));
    // A file shorter than one record is reported as WrongFormat with the calculation-file reason;
    // every other fault passes through unchanged.
    if (r.fault() == FileResult::Fault::TooShort)
        return FileResult::Failed(FileResult::Fault::WrongFormat, kNotACalculationFile);
    return r;
}

FileResult WriteRecordFile(const fs::path& file, const TPlantData& rec) {
    return WriteFileReplacing(file,
                              std::string_view(reinterpret_cast<const char*>(&rec), sizeof rec));
}

bool WriteRecordToStream(std::ostream& out, const TPlantData& rec) {
    out.seekp(0);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(&rec), static_cast<std::streamsize>(sizeof rec));
    return static_cast<bool>(out);
}

size_t ReadRecordFromStream(std::istream& in, TPlantData& rec) {
    // clear() drops eof or fail flags left by earlier reads; otherwise seekg(0) would fail.
    in.clear();
    in.seekg(0);
    if (!in) return 0;
    char buf[sizeof(TPlantData)];
    in.read(buf, static_cast<std::streamsize>(sizeof buf));
    const std::streamsize got = in.gcount();
    if (got <= 0) return 0;
    // Only the bytes actually read are copied, so after a short read the tail of rec keeps its old
    // contents.
    std::memcpy(&rec, buf, static_cast<size_t>(got));
    return static_cast<size_t>(got);
}

}  // namespace sedrano
