// The format test a calculation file passes before the shell opens it.
//
// The file is opened read-only (a write-protected calculation opens), and it
// must be a regular file of at least one plant record (6,784 bytes) whose
// first byte is 1 or 2. Its extension, with its dot and in lower case, must
// occur in the list of module extensions (".gda", four characters per
// module); its position there selects the module. A name without extension
// never passes. A file that fails says which requirement it failed first, in
// the order above: regular file, size, extension, first byte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sedrano {

// The extensions of the registered modules, four characters each.
inline constexpr std::string_view kModuleExtensions = ".gda";

enum class TCalcFileCheck {
    Ok,           // Module names the module that reads it
    WrongFormat,  // readable, but not a calculation file of a registered module
    Unreadable,   // cannot be opened or read (Error says why)
};

// Why a readable file is not a calculation file.
enum class TWrongFormat {
    None,        // with Ok and Unreadable
    NotRegular,  // a device, FIFO or socket
    TooShort,    // fewer bytes than one plant record (Size)
    Extension,   // an extension the module list does not hold
    FirstByte,   // a first byte other than 1 or 2 (FirstByte)
};

struct TCalcFileTest {
    TCalcFileCheck Result = TCalcFileCheck::Unreadable;
    int Module = -1;                        // with Ok: the module index the extension selects
    std::string Error;                      // with Unreadable: the system's reason
    TWrongFormat Why = TWrongFormat::None;  // with WrongFormat
    long long Size = 0;                     // with TooShort: the file's size in bytes
    int FirstByte = 0;                      // with FirstByte: the byte found
};

// The file name's extension with its dot: the text from the last "." of the
// last path element; empty when that element has no ".".
std::string FileExtension(const std::filesystem::path& file);

// The module index an extension selects in the list: its position counted
// from 1, divided by 4; -1 when the extension is empty or not in the list.
int ModuleOfExtension(std::string_view extension, std::string_view list = kModuleExtensions);

// The extensions of the list, each with its dot, joined by ", " (".gda").
std::string ListedExtensions(std::string_view list = kModuleExtensions);

TCalcFileTest CheckCalcFile(const std::filesystem::path& file,
                            std::string_view list = kModuleExtensions);

}  // namespace sedrano
