// Fuzz target: the frame-set reader. Any text gives at most kMaxFrames
// frames, says when it left frames out, and gives no frame for a text
// without a frame set.
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "fuzz/fuzz_support.h"
#include "shell/frameview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sedrano;
    const QString html =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TFrameSet set = ParseFrameSet(html);
    fuzz::Check(set.Frames.size() <= page::kMaxFrames, "frameset", "more frames than the limit");
    fuzz::Check(!set.Cut || set.Frames.size() == page::kMaxFrames, "frameset", "cut before the limit");
    if (!html.contains(QLatin1String("<frameset"), Qt::CaseInsensitive))
        fuzz::Check(set.Frames.empty() && !set.Cut, "frameset", "frames without a frame set");
    return 0;
}
