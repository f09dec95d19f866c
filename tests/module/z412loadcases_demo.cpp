// A manual test of wizard pages 0 to 7: shows the wizard on a page with a
// worked-out plant (all four load cases active), as a user sees it.
//
//   sedrano-pages-demo N [--loads] [--comma] [--std] [--copy] [--advice]
//     N         the page index 0 to 18
//     --loads   the influent given as loads
//     --comma   a decimal comma
//     --std     standard peak factors in every case
//     --copy    the cases 1 to 3 copy flows and influent from the design case
//     --stab    aerobic sludge stabilisation as well
//     --cascade cascaded denitrification
//     --nt N --rt N --rz X --ve X --dv N  tank type, scraper, objectives and
//               process elements (hexadecimal), denitrification process
//     --advice  a plant that draws advice (an influent and temperatures that
//               do not fit)
#include <QApplication>
#include <QTimer>

#include "module/z412dlg.h"
#include "platform/numtext.h"
#include "tests/module/z412general_test_support.h"

int main(int argc, char** argv) {
    using namespace sedrano;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int page = args.size() > 1 ? args[1].toInt() : 0;
    if (args.contains("--comma")) SetFormatSettings({',', '.'});

    TPlantData rec = test::MakePlant();
    for (int k = 0; k < 4; ++k) {
        TLoadCaseData& c = rec.LC[k];
        if (args.contains("--loads")) c.Flags |= FlagsBit::Loads;
        if (args.contains("--std")) c.Flags |= FlagsBit::StdPeakFactors;
        if (args.contains("--copy") && k > 0)
            c.Flags |= FlagsBit::CopyFlows | FlagsBit::CopyInfluent;
    }
    if (args.contains("--stab")) rec.RZ |= RZBit::Stabilisation;
    // Plant variants for the sheets that depend on the plant: --nt N (tank
    // type 1 to 3), --rt N (scraper), --rz X and --ve X (objective and process
    // bits, hexadecimal), --dv N (denitrification process of every case).
    auto option = [&args](const char* name, int base) {
        const auto at = args.indexOf(QString::fromLatin1(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt(nullptr, base) : -1;
    };
    if (const int v = option("--nt", 10); v >= 0) rec.NT = static_cast<std::uint8_t>(v);
    if (const int v = option("--rt", 10); v >= 0) rec.RT = static_cast<std::uint8_t>(v);
    if (const int v = option("--rz", 16); v >= 0) rec.RZ = static_cast<std::uint8_t>(v);
    if (const int v = option("--ve", 16); v >= 0) rec.VE = static_cast<std::uint8_t>(v);
    if (const int v = option("--dv", 10); v >= 0) {
        for (TLoadCaseData& c : rec.LC) c.DV = static_cast<std::uint8_t>(v);
    }
    if (args.contains("--cascade")) {
        for (TLoadCaseData& c : rec.LC) c.DV = DVBit::Cascaded;
    }
    if (args.contains("--advice")) {
        rec.LC[0].CCSBzb = 1450.7;
        rec.LC[0].SCSBzb = 1500;  // dissolved above total COD
        rec.LC[0].SNH4zb = 60;    // ammonium above TKN
        rec.LC[1].T = 14;         // the cold case warmer than the design case
    }
    CalcAll(rec);

    TZ412Dlg module;
    module.DataModul->Rec = rec;
    QTimer::singleShot(500, [&module] { qInfo("caption: %s", qPrintable(module.windowTitle())); });
    module.EditData(QString(), page + 1, 1);
    return 0;
}
