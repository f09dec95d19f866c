// Refresh of the three tables from the plant record and write-back of their
// input fields.
#include "plant/tables.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

#include "plant/clarifier.h"
#include "plant/defaults.h"
#include "plant/tablelayout.h"
#include "platform/datetime.h"

namespace sedrano {

namespace {

using tablelayout::FieldLayout;
using tablelayout::Fill;

// The eight bytes are copied through memcpy instead of a cast pointer, so a double at any offset
// of the packed record is read without needing alignment.
double ReadDouble(const void* base, std::size_t offset) {
    double v;
    std::memcpy(&v, static_cast<const unsigned char*>(base) + offset, sizeof v);
    return v;
}

void WriteDouble(void* base, std::size_t offset, double v) {
    std::memcpy(static_cast<unsigned char*>(base) + offset, &v, sizeof v);
}

uint8_t ReadByte(const void* base, std::size_t offset) {
    return static_cast<const unsigned char*>(base)[offset];
}

void WriteByte(void* base, std::size_t offset, uint8_t v) {
    static_cast<unsigned char*>(base)[offset] = v;
}

// Returns a reference into the record itself, so Set on the result changes the record's bytes in
// place.
TShortString& ShortStringAt(void* base, std::size_t offset) {
    return *reinterpret_cast<TShortString*>(static_cast<unsigned char*>(base) + offset);
}

const TShortString& ShortStringAt(const void* base, std::size_t offset) {
    return *reinterpret_cast<const TShortString*>(static_cast<const unsigned char*>(base) + offset);
}

// Reduces a flag test to 0 or 1, the value the integer flag fields hold; for example Bit(0x50,
// 0x10) is 1 and Bit(0x50, 0x20) is 0.
int Bit(unsigned value, unsigned mask) {
    return (value & mask) != 0 ? 1 : 0;
}

// Fills the directly mapped fields of one row from the record or load case at base.
void FillDirect(TMemTable& table, std::span<const FieldLayout> layout, const void* base) {
    // Field i of the table belongs to layout entry i, so the layout must list the fields in the
    // table's own order. None and Derived entries are skipped here and are set afterwards by the
    // caller.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const FieldLayout& s = layout[i];
        TField& f = table.Field(static_cast<int>(i));
        switch (s.Source) {
            case Fill::Text:
                f.SetAsString(ShortStringAt(base, s.Offset).Get());
                break;
            case Fill::Byte:
                f.SetAsInteger(ReadByte(base, s.Offset));
                break;
            case Fill::Float:
                f.SetAsFloat(ReadDouble(base, s.Offset));
                break;
            case Fill::None:
            case Fill::Derived:
                break;
        }
    }
}

// Copies the directly mapped input fields of one row back; empty cells keep
// the record's value.
void WriteBackDirect(TMemTable& table, std::span<const FieldLayout> layout, void* base) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const FieldLayout& s = layout[i];
        if (!s.WriteBack) continue;
        TField& f = table.Field(static_cast<int>(i));
        if (f.IsNull()) continue;
        switch (s.Source) {
            case Fill::Text:
                ShortStringAt(base, s.Offset).Set(f.AsString());
                break;
            case Fill::Byte:
                // Only the low 8 bits are stored: a cell holding 300 writes 44.
                WriteByte(base, s.Offset, static_cast<uint8_t>(f.AsInteger() & 0xFF));
                break;
            case Fill::Float:
                WriteDouble(base, s.Offset, f.AsFloat());
                break;
            case Fill::None:
            case Fill::Derived:
                break;
        }
    }
}

// A nullopt text, as for an unknown code, leaves the cell with whatever it held before.
void SetTextOrKeep(TField& f, const std::optional<std::string>& text) {
    if (text) f.SetAsString(*text);
}

void FillPlantRow(TPlantData& rec, std::string_view modulTemplPath, TMemTable& d) {
    // The direct fields go first; the named assignments below then set the Derived fields, and
    // would overwrite a direct field of the same name.
    FillDirect(d, tablelayout::PlantLayout(), &rec);

    d.FieldByName("Program").SetAsString(kProductTitle);
    d.FieldByName("Version").SetAsString(kProductVersionText);
    // A date that is no valid day gives an empty cell instead of ending the refresh.
    if (DecodeDate(rec.Datum))
        d.FieldByName("Datum").SetAsDateTime(rec.Datum);
    else
        d.FieldByName("Datum").Clear();
    d.FieldByName("PATH").SetAsString(modulTemplPath);
    d.FieldByName("BM").SetAsInteger(Bit(rec.BM, BMBit::COD));
    // RZ holds the objective value; DN and FS below show two flag bits of the same record byte.
    d.FieldByName("RZ").SetAsInteger(rec.Objective());
    // The objective text goes in whole: "Aerobic sludge stabilization" is
    // longer than the 20 characters the field is declared with.
    if (const auto text = ObjectiveText(rec.Objective()))
        d.FieldByName("RZIEL").SetTextUncut(*text);
    d.FieldByName("DN").SetAsInteger(Bit(rec.RZ, RZBit::DN));
    d.FieldByName("FS").SetAsInteger(Bit(rec.RZ, RZBit::FS));
    d.FieldByName("VK").SetAsInteger(Bit(rec.VE, VEBit::VK));
    d.FieldByName("MB").SetAsInteger(Bit(rec.VE, VEBit::MB));
    d.FieldByName("AS").SetAsInteger(Bit(rec.VE, VEBit::AS));
    d.FieldByName("NS").SetAsInteger(Bit(rec.VE, VEBit::NS));
    SetTextOrKeep(d.FieldByName("FTYP"), PrecipitantText(rec.FT));
    SetTextOrKeep(d.FieldByName("NTYP"), TankTypeText(rec.NT));
    SetTextOrKeep(d.FieldByName("RTYP"), ScraperText(rec.RT));
    // For example a VertShare of 0.5 gives flow type 3, and STYP gets its matching text.
    const int st = FlowType(rec.VertShare);
    d.FieldByName("ST").SetAsInteger(st);
    d.FieldByName("STYP").SetAsString(FlowTypeText(st));
    // Without bottom sludge solids the flow cannot be computed: the cell keeps
    // the value of the previous refresh (empty at the first).
    if (const auto qsr = RequiredSludgeRemovalFlow(rec)) d.FieldByName("_QSR").SetAsFloat(*qsr);
}

void FillLoadCaseRow(const TPlantData& rec, int k, int& activeCount, TMemTable& dl) {
    const TLoadCaseData& lc = rec.LC[k];
    const int active = Bit(lc.Flags, FlagsBit::Active);
    dl.FieldByName("Aktiv").SetAsInteger(active);
    // An inactive case returns right after Aktiv, so the rest of its fresh row stays as Append
    // left it and it is not counted for LNR.
    if (active == 0) return;
    ++activeCount;
    // LNR numbers only the active cases: with cases 0 and 2 active, they get 1 and 2.
    dl.FieldByName("LNR").SetAsInteger(activeCount);
    FillDirect(dl, tablelayout::LoadCaseLayout(), &lc);
    dl.FieldByName("EC").SetAsInteger(Bit(lc.DV, DVBit::EC));
    dl.FieldByName("RM").SetAsInteger(Bit(lc.DV, DVBit::RM));
    const int process = lc.DV & DVBit::ProcessMask;
    dl.FieldByName("DV").SetAsInteger(process);
    SetTextOrKeep(dl.FieldByName("DVERF"), ProcessText(process));
    // The COD bit of BM chooses which stored value OVc shows: OVcc when it is set, OVcb otherwise.
    dl.FieldByName("OVc").SetAsFloat((rec.BM & BMBit::COD) != 0 ? lc.OVcc : lc.OVcb);
}

void FillParameterRow(const TPlantData& rec, TMemTable& dp) {
    const auto layout = tablelayout::ParameterLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        // Field i pairs with layout entry i; entries with Param -1 are skipped and keep their
        // cell.
        if (layout[i].Param >= 0) dp.Field(static_cast<int>(i)).SetAsFloat(rec.P[layout[i].Param]);
    }
    dp.FieldByName("ParamBez").SetAsString("");
}

void WriteBackPlantRow(TMemTable& d, TPlantData& rec) {
    WriteBackDirect(d, tablelayout::PlantLayout(), &rec);

    TField& datum = d.FieldByName("Datum");
    if (!datum.IsNull()) rec.Datum = datum.AsDateTime();

    TField& rz = d.FieldByName("RZ");
    TField& dn = d.FieldByName("DN");
    TField& fs = d.FieldByName("FS");
    // The RZ byte is rebuilt only when at least one of its three fields has a value; each empty
    // one falls back to the record's current part.
    if (!rz.IsNull() || !dn.IsNull() || !fs.IsNull()) {
        // Unsigned arithmetic: any field value wraps into the byte, never overflows.
        const uint32_t objective =
            rz.IsNull() ? rec.Objective() : static_cast<uint32_t>(rz.AsInteger());
        const uint32_t dnBit =
            dn.IsNull() ? Bit(rec.RZ, RZBit::DN) : static_cast<uint32_t>(dn.AsInteger());
        const uint32_t fsBit =
            fs.IsNull() ? Bit(rec.RZ, RZBit::FS) : static_cast<uint32_t>(fs.AsInteger());
        // The objective keeps 4 bits, DN lands on bit 4 and FS on bit 6: an RZ field of 5 with DN
        // 1 and FS 0 gives 5 + 16 = 21, and an RZ field of 20 contributes only 20 and 15 = 4.
        rec.RZ = static_cast<uint8_t>(((objective & 15u) + 16u * dnBit + 64u * fsBit) & 0xFFu);
    }
}

void WriteBackLoadCaseRow(TMemTable& dl, TLoadCaseData& lc) {
    WriteBackDirect(dl, tablelayout::LoadCaseLayout(), &lc);
    TField& dv = dl.FieldByName("DV");
    if (!dv.IsNull()) {
        // Bits 4 to 7 of the record's DV survive; the field supplies only the bits under
        // ProcessMask.
        lc.DV = static_cast<uint8_t>((lc.DV & 0xF0) |
                                     (static_cast<uint32_t>(dv.AsInteger()) & DVBit::ProcessMask));
    }
}

void WriteBackParameterRow(TMemTable& dp, TPlantData& rec) {
    const auto layout = tablelayout::ParameterLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].Param < 0) continue;
        TField& f = dp.Field(static_cast<int>(i));
        if (!f.IsNull()) rec.P[layout[i].Param] = f.AsFloat();
    }
}

}  // namespace

bool RecordToTables(TPlantData& rec, std::string_view modulTemplPath, TMemTable& d, TMemTable& dl,
                    TMemTable& dp) {
    try {
        // dl is emptied first, so each refresh builds its four rows from scratch, while d and dp
        // reuse their single row through Edit.
        dl.Open();
        dl.EmptyTable();
        d.Open();
        d.Edit();
        // Done before any row is filled, so rows that show a load-case name read the reset one.
        SetBuiltInLoadCaseNames(rec);
        FillPlantRow(rec, modulTemplPath, d);
        d.Post();
        int activeCount = 0;
        // A row is appended for each of the four load cases, inactive ones included, so row k of
        // dl stays load case k for TablesToRecord.
        for (int k = 0; k < 4; ++k) {
            dl.Append();
            FillLoadCaseRow(rec, k, activeCount, dl);
            dl.Post();
        }
        dp.Open();
        dp.Edit();
        FillParameterRow(rec, dp);
        dp.Post();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TablesToRecord(TMemTable& d, TMemTable& dl, TMemTable& dp, TPlantData& rec) {
    // An empty plant or parameter table is skipped, and the record's fields stay as they were.
    if (d.RecordCount() > 0) {
        d.First();
        WriteBackPlantRow(d, rec);
    }
    dl.First();
    // Row k goes back into LC[k]; with fewer than four rows the later load cases are left
    // untouched, and rows past the fourth are ignored.
    for (int k = 0; k < 4 && k < dl.RecordCount(); ++k) {
        if (k > 0) dl.MoveBy(1);
        WriteBackLoadCaseRow(dl, rec.LC[k]);
    }
    if (dp.RecordCount() > 0) {
        dp.First();
        WriteBackParameterRow(dp, rec);
    }
}

}  // namespace sedrano
