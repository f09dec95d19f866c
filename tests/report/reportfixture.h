// A small stand-in for the module's three tables (parameter, load-case and
// plant table, in this order) and a template engine reading them, with
// template files served from memory.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/memtable.h"
#include "report/report.h"

namespace sedrano::test {

inline TFieldDef Def(const char* name, TFieldType type, int size = 0) {
    TFieldDef def;
    def.Name = name;
    def.Type = type;
    def.Size = size;
    return def;
}

class ReportFixture {
  public:
    ReportFixture() {
        dp = std::make_unique<TMemTable>(
            "dp", std::vector<TFieldDef>{
                      Def("ParamBez", TFieldType::String, 40), Def("fTh", TFieldType::Float),
                      Def("fXNBM", TFieldType::Float), Def("fXNBM_C", TFieldType::Float)});
        dl = std::make_unique<TMemTable>(
            "dl", std::vector<TFieldDef>{
                      Def("Bezeichn", TFieldType::String, 80), Def("Aktiv", TFieldType::Integer),
                      Def("LNR", TFieldType::SmallInt), Def("ID", TFieldType::Integer),
                      Def("QD", TFieldType::Float), Def("XNBM", TFieldType::Float),
                      Def("_SNO3an", TFieldType::Float)});
        d = std::make_unique<TMemTable>(
            "d", std::vector<TFieldDef>{
                     Def("Projekt", TFieldType::String, 255), Def("Datum", TFieldType::Date),
                     Def("ID", TFieldType::Integer), Def("BM", TFieldType::Integer),
                     Def("RZIEL", TFieldType::String, 20), Def("_QSR", TFieldType::Float),
                     Def("QM", TFieldType::Float)});

        dp->Edit();
        dp->FieldByName("ParamBez").SetAsString("");
        dp->FieldByName("fTh").SetAsFloat(1.072);
        dp->FieldByName("fXNBM").SetAsFloat(0.5);
        dp->FieldByName("fXNBM_C").SetAsFloat(0.25);

        // Load cases 0..3; case 1 is inactive and carries only Aktiv.
        const double qd[4] = {1234.5, 150, 2500.25, 100};
        const char* names[4] = {"Design load", "", "Dry weather", "Rain <peak>"};
        for (int k = 0; k < 4; ++k) {
            dl->Append();
            dl->FieldByName("Aktiv").SetAsInteger(k == 1 ? 0 : 1);
            dl->FieldByName("QD").SetAsFloat(qd[k]);
            if (k == 1) continue;
            dl->FieldByName("Bezeichn").SetAsString(names[k]);
            dl->FieldByName("LNR").SetAsInteger(k == 0 ? 1 : k);
            dl->FieldByName("ID").SetAsInteger(10 + k);
            dl->FieldByName("XNBM").SetAsFloat(-12.375);
            dl->FieldByName("_SNO3an").SetAsFloat(7.25 + k);
        }

        d->Edit();
        d->FieldByName("Projekt").SetAsString(
            "Kl\xC3\xA4ranlage S\xC3\xBC"
            "d & Co <1>  ");
        d->FieldByName("Datum").SetAsString("2024-03-15");
        d->FieldByName("ID").SetAsInteger(99);
        d->FieldByName("BM").SetAsInteger(1);
        d->FieldByName("RZIEL").SetAsString("Nitrification");
        d->FieldByName("_QSR").SetAsFloat(42.125);
        d->FieldByName("QM").SetAsFloat(5000);

        sets = {dp.get(), dl.get(), d.get()};
        report.DataSets(&sets);
        report.SetReadFile([this](const std::string& path) -> std::optional<std::string> {
            ++reads;
            const auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        report.LoadVarNames("VarNames.tra");
    }

    // Runs a template through the engine; the output so far stays in `out`
    // when the generation stops with an error.
    std::string Run(const std::string& text, const std::string& folder = {}) {
        std::string out;
        TTemplateStream stream{text, 0};
        report.Generate(&stream, &out, folder);
        return out;
    }

    std::unique_ptr<TMemTable> dp, dl, d;
    TDataSetList sets;
    std::map<std::string, std::string> files;
    int reads = 0;
    TReport report;
};

// "\n" as the engine writes line breaks.
inline std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Numbers written with "." in an expected text, with the given separator:
// every "." between two digits becomes the separator.
inline std::string WithSeparator(std::string text, char separator) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && text[i - 1] >= '0' && text[i - 1] <= '9' && text[i + 1] >= '0' &&
            text[i + 1] <= '9')
            text[i] = separator;
    }
    return text;
}

}  // namespace sedrano::test
