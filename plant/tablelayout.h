// Internal to the table transfers: how each field of the plant and load-case
// tables is filled from the record and written back.
#pragma once

#include <cstddef>
#include <span>

#include "platform/memtable.h"

namespace sedrano::tablelayout {

enum class Fill {
    None,     // nothing fills the field
    Text,     // a short string of the record
    Byte,     // a whole byte of the record, as a number
    Float,    // a double of the record
    Derived,  // a rule of its own (tables.cpp)
};

struct FieldLayout {
    const char* Name;
    TFieldType Type;
    int Size;
    const char* DisplayFormat;
    bool Visible;
    Fill Source;
    std::size_t Offset;  // from the start of the record or of one load case
    bool WriteBack;      // the input fields that go back into the record
};

struct ParamLayout {
    const char* Name;
    int Param;  // index of the parameter, -1: not filled
};

std::span<const FieldLayout> PlantLayout();
std::span<const FieldLayout> LoadCaseLayout();
std::span<const ParamLayout> ParameterLayout();

}  // namespace sedrano::tablelayout
