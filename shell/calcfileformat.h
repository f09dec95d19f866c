// The format test a calculation file passes before the shell opens it.
//
// The file is opened read-only (a write-protected calculation opens), and it
// must be a regular file of at least one plant record (6,784 bytes) whose
// first byte is 1 or 2. Its extension, with its dot and in lower case, must
// occur in the list of module extensions (".gda", four characters per
// module); its position there selects the module. A name without extension
// never passes.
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

struct TCalcFileTest {
    TCalcFileCheck Result = TCalcFileCheck::Unreadable;
    int Module = -1;    // with Ok: the module index the extension selects
    std::string Error;  // with Unreadable: the system's reason
};

// The file name's extension with its dot: the text from the last "." of the
// last path element; empty when that element has no ".".
std::string FileExtension(const std::filesystem::path& file);

// The module index an extension selects in the list: its position counted
// from 1, divided by 4; -1 when the extension is empty or not in the list.
int ModuleOfExtension(std::string_view extension, std::string_view list = kModuleExtensions);

TCalcFileTest CheckCalcFile(const std::filesystem::path& file,
                            std::string_view list = kModuleExtensions);

}  // namespace sedrano
