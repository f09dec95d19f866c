// Internal to the table transfers: how each field of the plant and load-case
// tables is filled from the record and written back.
#pragma once

#include <cstddef>
#include <span>

#include "platform/memtable.h"

namespace sedrano::tablespec {

enum class Fill {
    None,     // nothing fills the field
    Text,     // a short string of the record
    Byte,     // a whole byte of the record, as a number
    Float,    // a double of the record
    Derived,  // a rule of its own (tables.cpp)
};

struct FieldSpec {
    const char* Name;
    TFieldType Type;
    int Size;
    const char* DisplayFormat;
    bool Visible;
    Fill Source;
    std::size_t Offset;  // from the start of the record or of one load case
    bool WriteBack;      // the input fields that go back into the record
};

struct ParamSpec {
    const char* Name;
    int Param;  // index of the parameter, -1: not filled
};

std::span<const FieldSpec> PlantSpec();
std::span<const FieldSpec> LoadCaseSpec();
std::span<const ParamSpec> ParameterSpec();

}  // namespace sedrano::tablespec
