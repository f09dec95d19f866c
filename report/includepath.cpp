#include "report/includepath.h"

#include <algorithm>
#include <system_error>

namespace sedrano::includepath {

namespace fs = std::filesystem;

namespace {

// Canonical and absolute, "" when the system cannot resolve it.
fs::path Resolved(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return {};
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(text), ec);
    if (ec) return {};
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    if (ec) return {};
    // A folder written with a trailing "/" keeps an empty last name.
    if (!canonical.has_filename() && canonical.has_relative_path())
        canonical = canonical.parent_path();
    return canonical;
}

// The number of names of `root` that begin `path`, when `path` lies below
// `root` (a root itself is no file of it); -1 otherwise.
std::ptrdiff_t NamesBelow(const fs::path& path, const fs::path& root) {
    if (root.empty()) return -1;
    auto p = path.begin();
    std::ptrdiff_t names = 0;
    for (auto r = root.begin(); r != root.end(); ++r, ++p, ++names) {
        if (p == path.end() || *p != *r) return -1;
    }
    return p == path.end() ? -1 : names;
}

}  // namespace

fs::path CanonicalFolder(std::string_view folder) {
    if (folder.empty()) {
        std::error_code ec;
        fs::path current = fs::current_path(ec);
        return ec ? fs::path() : Resolved(current.native());
    }
    return Resolved(folder);
}

TVerdict Check(std::string_view path, const std::vector<fs::path>& roots) {
    const fs::path file = Resolved(path);
    if (file.empty()) return TVerdict::Unresolved;
    TVerdict verdict = TVerdict::Outside;
    for (const fs::path& root : roots) {
        const std::ptrdiff_t skip = NamesBelow(file, root);
        if (skip < 0) continue;
        auto name = file.begin();
        std::advance(name, skip);
        const bool hidden = std::any_of(
            name, file.end(), [](const fs::path& part) { return part.native().starts_with('.'); });
        if (!hidden) return TVerdict::Allowed;
        verdict = TVerdict::Hidden;  // another root may hold it without a hidden name
    }
    return verdict;
}

}  // namespace sedrano::includepath
