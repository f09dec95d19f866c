/*
 * Decides whether a path is a calculation file that a registered module can open, and if so which
 * module. CheckCalcFile opens the file with POSIX calls, stats it and reads at most its first
 * byte. It closes the file before classifying it. Any open, stat or read failure ends the test as
 * Unreadable, with the strerror text. The module index comes from a case-insensitive search of the
 * name's extension in the fixed-width extension list; ListedExtensions renders that same list as
 * text.
 */
#include "shell/calcfileformat.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plant/plantdata.h"

namespace sedrano {
namespace {

// Only ASCII A–Z is lowered, so the result does not depend on the locale; UTF-8 bytes pass through
// unchanged.
std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

TCalcFileTest Unreadable(int error) {
    TCalcFileTest out;
    out.Result = TCalcFileCheck::Unreadable;
    out.Error = std::strerror(error);
    return out;
}

}  // namespace

std::string FileExtension(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

int ModuleOfExtension(std::string_view extension, std::string_view list) {
    if (extension.empty()) return -1;
    // This is a plain substring search over the whole lowered list, so a match is not tied to a
    // four-character boundary.
    const std::size_t at = AsciiLower(list).find(AsciiLower(extension));
    if (at == std::string::npos) return -1;
    // For example, ".gda" found at 0 gives (0 + 1) / 4 = 0. In a list ".gda.abc", ".abc" is found
    // at 4 and gives 5 / 4 = 1.
    return static_cast<int>((at + 1) / 4);
}

std::string ListedExtensions(std::string_view list) {
    std::string out;
    for (std::size_t at = 0; at < list.size(); at += 4) {
        const std::string_view one = list.substr(at, 4);
        // With no blank, find returns npos, and substr(0, npos) keeps the whole entry.
        const std::size_t blank = one.find(' ');
        if (!out.empty()) out += ", ";
        out += one.substr(0, blank);
    }
    return out;
}

TCalcFileTest CheckCalcFile(const std::filesystem::path& file, std::string_view list) {
    // O_NONBLOCK keeps the open from blocking on a FIFO or device. O_NOCTTY keeps a terminal from
    // becoming the controlling one. O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Unreadable(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Unreadable(error);
    }
    // Opening a directory read-only succeeds on POSIX, so a directory is refused here with the
    // EISDIR text.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Unreadable(EISDIR);
    }
    unsigned char first = 0;
    bool longEnough = false;
    // Only a regular file at least one TPlantData long is read. Any other file keeps first = 0 and
    // longEnough = false.
    if (S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(sizeof(TPlantData))) {
        ssize_t got;
        do {
            got = ::pread(fd, &first, 1, 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Unreadable(error);
        }
        // A read of 0 bytes means the file ended before offset 1, for example because it shrank
        // after fstat. Such a file counts as too short.
        longEnough = got == 1;
    }
    ::close(fd);

    TCalcFileTest out;
    // The module is computed for every file but kept only when every check passes.
    out.Module = ModuleOfExtension(FileExtension(file), list);
    if (!S_ISREG(st.st_mode))
        out.Why = TWrongFormat::NotRegular;
    else if (!longEnough)
        out.Why = TWrongFormat::TooShort;
    else if (out.Module < 0)
        out.Why = TWrongFormat::Extension;
    else if (first != 1 && first != 2)
        out.Why = TWrongFormat::FirstByte;
    if (out.Why == TWrongFormat::None) {
        out.Result = TCalcFileCheck::Ok;
    } else {
        out.Result = TCalcFileCheck::WrongFormat;
        // The index is reset so a failed file never names a module, even when its extension
        // matched and only its first byte was wrong.
        out.Module = -1;
        // Size and FirstByte are filled in for every wrong-format reason. FirstByte stays 0 when
        // nothing was read.
        out.Size = static_cast<long long>(st.st_size);
        out.FirstByte = first;
    }
    return out;
}

}  // namespace sedrano
