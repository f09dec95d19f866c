// Where a template's includes may be read from: files inside the folder of
// the template being generated and inside the folders the shell names (the
// template folders and the program folder), each with its subfolders, after
// symbolic links and ".." are resolved; no file or folder below such a root
// may have a hidden name (one that starts with "."). Plain C++.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sedrano::includepath {

enum class TVerdict {
    Allowed,
    Outside,     // no root holds the file
    Hidden,      // inside a root, but a name below it starts with "."
    Unresolved,  // the path cannot be resolved (a loop of links, a NUL byte, ...)
};

// The canonical absolute form of a folder (links resolved as far as the
// folder exists, "." and ".." removed, no trailing "/"); an empty folder
// stands for the current directory. Empty when it cannot be resolved.
std::filesystem::path CanonicalFolder(std::string_view folder);

// Whether the file at `path` (absolute, or relative to the current
// directory) may be read, given the canonical roots.
TVerdict Check(std::string_view path, const std::vector<std::filesystem::path>& roots);

}  // namespace sedrano::includepath
