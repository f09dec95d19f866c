// Generating a results page: a template of about 420 placeholders, 40
// conditional blocks and a few assignments over the parameter, load-case and
// plant tables, sized like the real tables (40, 78 and 92 fields).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/memtable.h"
#include "report/report.h"

namespace sedrano {
namespace {

TFieldDef Def(std::string name, TFieldType type, int size = 0) {
    TFieldDef def;
    def.Name = std::move(name);
    def.Type = type;
    def.Size = size;
    return def;
}

// Owns the three tables, the data-set list that the report is given a pointer to, the report and
// the template, so the lists and tables must live as long as the report uses them.
struct Page {
    std::unique_ptr<TMemTable> dp, dl, d;
    TDataSetList sets;
    TReport report;
    std::string tpl;

    Page() {
        // One name field plus P1 to P39 makes 40 fields; the load-case table has 3 plus L3 to L77,
        // 78 fields; the plant table has 3 plus D3 to D91, 92 fields.
        std::vector<TFieldDef> pdefs{Def("ParamBez", TFieldType::String, 40)};
        for (int i = 1; i < 40; ++i)
            pdefs.push_back(Def("P" + std::to_string(i), TFieldType::Float));
        std::vector<TFieldDef> ldefs{Def("Bezeichn", TFieldType::String, 80),
                                     Def("Aktiv", TFieldType::Integer),
                                     Def("QD", TFieldType::Float)};
        for (int i = 3; i < 78; ++i)
            ldefs.push_back(Def("L" + std::to_string(i), TFieldType::Float));
        std::vector<TFieldDef> ddefs{Def("Projekt", TFieldType::String, 255),
                                     Def("Datum", TFieldType::Date),
                                     Def("BM", TFieldType::Integer)};
        for (int i = 3; i < 92; ++i)
            ddefs.push_back(Def("D" + std::to_string(i), TFieldType::Float));
        dp = std::make_unique<TMemTable>("dp", pdefs);
        dl = std::make_unique<TMemTable>("dl", ldefs);
        d = std::make_unique<TMemTable>("d", ddefs);
        dp->Edit();
        for (int i = 1; i < 40; ++i) dp->Field(i).SetAsFloat(i * 0.125);
        // Four load-case rows, where field i of row k holds k*100 + i*1.5 (row 2, field 6: 209),
        // and only row 1 has Aktiv 0.
        for (int k = 0; k < 4; ++k) {
            dl->Append();
            dl->Field(0).SetAsString("Load case " + std::to_string(k));
            dl->Field(1).SetAsInteger(k == 1 ? 0 : 1);
            for (int i = 2; i < 78; ++i) dl->Field(i).SetAsFloat(k * 100 + i * 1.5);
        }
        d->Edit();
        // The project name holds characters that are special in HTML.
        d->Field(0).SetAsString("Treatment plant & sludge line <north>");
        d->Field(1).SetAsFloat(45366);
        d->Field(2).SetAsInteger(1);
        for (int i = 3; i < 92; ++i) d->Field(i).SetAsFloat(i * 10.25);
        sets = {dp.get(), dl.get(), d.get()};
        report.DataSets(&sets);
        report.LoadVarNames("");

        // The head uses width arguments, sums QD over rows 0, 2 and 3 into QSUM, and assigns TITLE
        // before using it.
        tpl =
            "<html><head><title>|Projekt,80,0|</title></head><body>\n"
            "<h1>|Projekt,80,0|</h1><p>|Datum|</p>\n"
            "|QSUM=QD#0+QD#2+QD#3|\n|TITLE=\"Results\"|\n<h2>|TITLE|</h2>\n";
        for (int k = 0; k < 4; ++k) {
            const std::string r = "#" + std::to_string(k);
            tpl += "$?Aktiv" + r + "=1:\n<h3>|Bezeichn" + r + ",80,0|</h3><table>\n";
            // Each load case gets 60 rows (i = 3..62): 10 conditional rows at multiples of 6, 10
            // scaled rows at other multiples of 4, and 40 plain ones.
            for (int i = 3; i < 63; i += 1) {
                const std::string name = "L" + std::to_string(i) + r;
                // Since L_i#k holds k*100 + i*1.5, it passes the bound k*100 + 40 only when i*1.5
                // exceeds 40, that is from i = 30 on, so both outcomes occur.
                if (i % 6 == 0) {
                    tpl += "$?" + name + "&gt;" + std::to_string(k * 100 + 40) + ":\n<tr><td>" +
                           name + "</td><td>|" + name + ",10,1|</td></tr>\n$\n";
                } else if (i % 4 == 0) {
                    tpl += "<tr><td>x</td><td>|" + name + "*24/1000,8,3|</td></tr>\n";
                } else {
                    tpl += "<tr><td>" + name + "</td><td>|" + name + "|</td></tr>\n";
                }
            }
            tpl += "</table>\n$\n";
        }
        tpl += "<table>\n";
        // Lists every plant value D3..D91 and then every parameter P1..P39.
        for (int i = 3; i < 92; ++i)
            tpl += "<tr><td>D" + std::to_string(i) + "</td><td>|D" + std::to_string(i) +
                   ",10,2|</td></tr>\n";
        for (int i = 1; i < 40; ++i)
            tpl += "<tr><td>P" + std::to_string(i) + "</td><td>|P" + std::to_string(i) +
                   ",6,3|</td></tr>\n";
        tpl += "</table><p>|QSUM,12,1| |SQRT(QSUM)| |BM|</p>\n</body></html>\n";
    }
};

// The tables and template are built once, outside the measure; only Generate is timed.
void BM_GenerateResultsPage(benchmark::State& state) {
    Page page;
    page.report.SetCurrentRow(0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        // A fresh stream at offset 0 each time, so every run reads the template from its start.
        TTemplateStream stream{page.tpl, 0};
        page.report.Generate(&stream, &out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    std::size_t placeholders = 0;
    // Each placeholder is opened and closed by one bar, so half the bars is the placeholder count.
    for (char c : page.tpl) placeholders += c == '|';
    state.counters["placeholders"] = static_cast<double>(placeholders / 2);
    state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateResultsPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sedrano
