// What the fuzz targets share: stopping on a broken property, and the check
// that an exported data packet is XML 1.0 a reader takes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

namespace sedrano::fuzz {

// Stops the run with `what` when `ok` is false; libFuzzer keeps the input.
inline void Check(bool ok, const char* target, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_%s: %s\n", target, what);
        std::abort();
    }
}

// No control byte but tab, line feed and carriage return, neither written
// nor as a character reference.
inline bool OnlyXmlCharacters(const std::string& xml) {
    for (const char c : xml) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return false;
    }
    for (std::size_t at = xml.find("&#"); at != std::string::npos; at = xml.find("&#", at + 2)) {
        const bool hex = at + 2 < xml.size() && xml[at + 2] == 'x';
        const unsigned long code =
            std::strtoul(xml.c_str() + at + (hex ? 3 : 2), nullptr, hex ? 16 : 10);
        if (code < 0x20 && code != 9 && code != 10 && code != 13) return false;
    }
    return true;
}

// An exported packet parses and holds only characters XML 1.0 allows.
inline void CheckExportedXml(const std::string& xml, const char* target) {
    pugi::xml_document doc;
    Check(static_cast<bool>(doc.load_buffer(xml.data(), xml.size())), target,
          "export does not parse");
    Check(OnlyXmlCharacters(xml), target, "export holds a character XML 1.0 forbids");
}

}  // namespace sedrano::fuzz
