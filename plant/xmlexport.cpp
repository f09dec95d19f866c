#include "plant/xmlexport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <pugixml.hpp>
#include <system_error>

#include "platform/ansi.h"
#include "platform/datetime.h"
#include "platform/numtext.h"

namespace sedrano {

namespace fs = std::filesystem;

namespace {

const char* PacketFieldType(TFieldType type) {
    switch (type) {
        case TFieldType::String: return "string";
        case TFieldType::SmallInt: return "i2";
        case TFieldType::Integer: return "i4";
        case TFieldType::Float: return "r8";
        case TFieldType::Date: return "date";
    }
    return "string";
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + IntToStr(v); }

// A cell as the packet writes it, still UTF-8.
std::string PacketValue(const TField& f) {
    if (f.IsNull()) return std::string();
    static const FormatSettings kPacketFormat{',', '.'};
    switch (f.DataType()) {
        case TFieldType::String: return f.AsString();
        case TFieldType::SmallInt:
        case TFieldType::Integer: return IntToStr(f.AsInteger());
        case TFieldType::Float: return FloatToStr(f.AsFloat(), kPacketFormat);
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

class StringWriter : public pugi::xml_writer {
public:
    std::string Bytes;
    void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
};

bool WriteAll(int fd, const char* buf, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buf + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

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
            row.append_attribute(Utf8ToAnsi(f.FieldName()).c_str()) = Utf8ToAnsi(PacketValue(f)).c_str();
        }
    }
    table.First();
    if (savedRow > 0) table.MoveBy(savedRow);

    StringWriter writer;
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.Bytes;
}

bool WriteFileReplacing(const fs::path& file, const std::string& bytes) {
    if (file.empty() || !file.has_filename()) return false;
    std::error_code ec;
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }
    // A file the user may not write stays as it is, as a direct write would fail.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter.fetch_add(1)));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) return false;
    }
    if (fd < 0) return false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {  // never replace a folder or a device
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        ::fchmod(fd, st.st_mode & 07777);  // keep the old file's permissions; best effort
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool ExportDataPacket(TMemTable& table, const fs::path& file) {
    try {
        return WriteFileReplacing(file, DataPacketXml(table));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace sedrano
