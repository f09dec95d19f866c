#include "shell/pagehtml.h"

#include <algorithm>
#include <string>

#include <QByteArray>
#include <QUrl>

#include "platform/qt/pagefiles.h"
#include "print/pagenotes.h"

namespace sedrano {
namespace {

// The first `most` bytes of `text`, never ending inside a UTF-8 character.
std::string_view Utf8Prefix(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// `html` with the line `note` before its body's end (at its end without one).
void AppendNote(std::string& html, const QString& note) {
    const std::string line = "<p><b>" + note.toHtmlEscaped().toStdString() + "</b></p>";
    const std::size_t body = html.rfind("</body>");
    if (body == std::string::npos)
        html += line;
    else
        html.insert(body, line);
}

}  // namespace

page::TCleanPage CleanedPage(std::string_view text, const TPageHtmlOptions& options) {
    // The cleaner holds a page to kMaxPageBytes itself, cutting at an
    // element; a smaller share is taken before it reads.
    const std::size_t most = std::min(options.MaxBytes, page::kMaxPageBytes);
    const std::string_view kept = most < page::kMaxPageBytes ? Utf8Prefix(text, most) : text;
    page::TCleanOptions clean;
    clean.ProgramRules = options.ProgramRules;
    const QStringList paths = options.SearchPaths;
    clean.LoadSheet = [paths](std::string_view href, std::string& css) {
        const QUrl url(QString::fromUtf8(href.data(), static_cast<qsizetype>(href.size())));
        const QString file = PageResourceFile(url, paths);
        if (file.isEmpty()) return false;
        QByteArray bytes;
        if (!ReadPageFile(file, bytes)) return false;
        css.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
    };
    page::TCleanPage result = page::CleanPage(kept, clean);
    if (result.Cut == page::TCutReason::None && kept.size() < text.size())
        result.Cut = page::TCutReason::Bytes;
    if (result.Cut != page::TCutReason::None)
        AppendNote(result.Html, PageCutNote(result.Cut, most));
    return result;
}

QString PageHtml(std::string_view page, const TPageHtmlOptions& options) {
    return QString::fromStdString(CleanedPage(page, options).Html);
}

}  // namespace sedrano
