#include "plant/xmlexport.h"

#include <cerrno>
#include <new>

#include <pugixml.hpp>

#include "platform/ansi.h"
#include "platform/datetime.h"
#include "platform/fileio.h"
#include "platform/numtext.h"

namespace sedrano {

namespace fs = std::filesystem;

namespace {

const char* PacketFieldType(TFieldType type) {
    switch (type) {
        case TFieldType::String:
            return "string";
        case TFieldType::SmallInt:
            return "i2";
        case TFieldType::Integer:
            return "i4";
        case TFieldType::Float:
            return "r8";
        case TFieldType::Date:
            return "date";
    }
    return "string";
}

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + IntToStr(v);
}

// A cell as the packet writes it, still UTF-8.
std::string PacketValue(const TField& f) {
    if (f.IsNull()) return std::string();
    static const FormatSettings kPacketFormat{',', '.'};
    switch (f.DataType()) {
        case TFieldType::String:
            return f.AsString();
        case TFieldType::SmallInt:
        case TFieldType::Integer:
            return IntToStr(f.AsInteger());
        case TFieldType::Float:
            return FloatToStr(f.AsFloat(), kPacketFormat);
        case TFieldType::Date: {
            const auto date = DecodeDate(f.AsDateTime());
            if (!date) return std::string();
            std::string year = IntToStr(date->Year);
            while (year.size() < 4) year.insert(year.begin(), '0');
            return year + "." + TwoDigits(date->Month) + "." + TwoDigits(date->Day);
        }
    }
    return std::string();
}

// Windows-1252 bytes as XML 1.0 can carry them: a control character other
// than tab, line feed and carriage return has no form in XML 1.0 (not even a
// character reference), and the five bytes Windows-1252 leaves undefined
// decode to nothing; each becomes "?", like a character Windows-1252 lacks.
// A zero byte is replaced too, so the rest of the text is not cut off.
std::string XmlAllowedAnsi(std::string ansi) {
    for (char& c : ansi) {
        const auto b = static_cast<unsigned char>(c);
        const bool control = b < 0x20 && b != '\t' && b != '\n' && b != '\r';
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (control || undefined) c = '?';
    }
    return ansi;
}

class StringWriter : public pugi::xml_writer {
  public:
    std::string Bytes;
    void write(const void* data, size_t size) override {
        Bytes.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string DataPacketXml(TMemTable& table) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "windows-1252";
    decl.append_attribute("standalone") = "yes";

    pugi::xml_node packet = doc.append_child("DATAPACKET");
    packet.append_attribute("Version") = "2.0";
    pugi::xml_node metadata = packet.append_child("METADATA");
    pugi::xml_node fields = metadata.append_child("FIELDS");
    for (int i = 0; i < table.FieldCount(); ++i) {
        const TField& f = table.Field(i);
        pugi::xml_node field = fields.append_child("FIELD");
        field.append_attribute("attrname") = Utf8ToAnsi(f.FieldName()).c_str();
        field.append_attribute("fieldtype") = PacketFieldType(f.DataType());
        if (f.DataType() == TFieldType::String) field.append_attribute("WIDTH") = f.Size();
    }
    metadata.append_child("PARAMS");

    pugi::xml_node rowdata = packet.append_child("ROWDATA");
    const int savedRow = table.RecNo();
    table.First();
    for (int r = 0; r < table.RecordCount(); ++r) {
        if (r > 0) table.MoveBy(1);
        pugi::xml_node row = rowdata.append_child("ROW");
        for (int i = 0; i < table.FieldCount(); ++i) {
            const TField& f = table.Field(i);
            // pugixml passes the bytes through unchanged, so the Windows-1252
            // bytes reach the output as they are.
            const std::string value = XmlAllowedAnsi(Utf8ToAnsi(PacketValue(f)));
            row.append_attribute(Utf8ToAnsi(f.FieldName()).c_str()).set_value(value.c_str());
        }
    }
    table.First();
    if (savedRow > 0) table.MoveBy(savedRow);

    StringWriter writer;
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.Bytes;
}

FileResult ExportDataPacket(TMemTable& table, const fs::path& file) {
    try {
        return WriteFileReplacing(file, DataPacketXml(table));
    } catch (const std::bad_alloc&) {
        return FileResult::FromErrno(ENOMEM);
    } catch (const std::exception& e) {
        return FileResult::Failed(FileResult::Fault::Other, e.what());
    }
}

}  // namespace sedrano
