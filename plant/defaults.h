// The record a new calculation starts from when no defaults file is found,
// and the name of the defaults file that overrides it.
#pragma once

#include "plant/plantdata.h"

namespace sedrano {

// The defaults file: a calculation file whose record new calculations start
// from (the shell names it in its folders, the module reads it).
inline constexpr const char* kDefaultsFileName = "Sedrano.gdt";

// Built-in short and long names of load case k (0..3), UTF-8.
const char* BuiltInLoadCaseShortName(int k);
const char* BuiltInLoadCaseLongName(int k);

// Sets Bezeichn and Text of the four load cases to the built-in names (cut to
// 255 characters); the bytes after each name stay as they were.
void SetBuiltInLoadCaseNames(TPlantData& rec);

// Replaces all 6,784 bytes of rec by the built-in defaults: zero bytes with
// the default values and the built-in load-case names. Datum stays 0; the
// caller sets the date where it wants one.
void BuiltInDefaults(TPlantData& rec);
TPlantData BuiltInDefaults();

}  // namespace sedrano
