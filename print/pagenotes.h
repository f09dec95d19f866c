// The line that says why a page was cut: one text of its own for each bound
// of platform/html/pagelimits.h, naming the bound with its value.
#pragma once

#include <cstddef>

#include <QString>

#include "platform/html/pagelimits.h"

namespace sedrano {

// The line for a page cut by `why`, "" for TCutReason::None. `maxBytes` is
// the byte bound the page was read with (a frame of a set reads less).
QString PageCutNote(page::TCutReason why, std::size_t maxBytes = page::kMaxPageBytes);

}  // namespace sedrano
