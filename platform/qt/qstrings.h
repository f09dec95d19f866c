// The string table for the Qt side: the same texts as QString.
#pragma once

#include <QString>

#include "resources/strings.h"

namespace sedrano {

inline QString LoadQStr(int id) {
    return QString::fromStdString(LoadStr(id));
}

}  // namespace sedrano
