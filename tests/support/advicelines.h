// The advice the checks give on a record, as the lines a page or a command
// shows: the topics' lines in the order of the keys.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "plant/advice.h"
#include "plant/plantdata.h"

namespace sedrano::test {

inline QStringList AdviceLines(const TPlantData& rec, int loadCase,
                               std::initializer_list<const char*> keys) {
    std::vector<std::string> lines;
    for (const char* key : keys) CheckTopic(key, rec, static_cast<std::uint8_t>(loadCase), lines);
    QStringList list;
    for (const std::string& l : lines) list << QString::fromStdString(l);
    return list;
}

}  // namespace sedrano::test
