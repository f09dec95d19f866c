/*
 * Builds, loads and writes the controls of wizard pages that are described by Row tables, each row
 * addressing a field of TPlantData by byte offset. BuildRows creates each control under its
 * parent, sizes it, registers it by name together with its row, groups its radio buttons and
 * connects its change signal to Fire. Fire then calls the row's handler or WriteRow. LoadValue
 * copies a field of the working record WorkRec into its control, converting it by field kind,
 * factor, mask or combo base; WriteRow does the reverse and then starts the row's follow-up, such
 * as a page refresh. The load case of a row comes from its scope: the current case, a fixed case,
 * or all four when writing.
 */
#include "module/z412rows.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QMap>
#include <QRadioButton>

#include "module/editfloat.h"
#include "module/labels.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "platform/numtext.h"
#include "platform/qt/controls.h"
#include "platform/qt/dates.h"
#include "platform/qt/dpi.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano::z412 {

// --- Record access -------------------------------------------------------------

std::byte* FieldAddress(TPlantData& rec, Scope scope, int offset, int loadCase) {
    // A plant-wide field is counted from the start of the record, and any other scope goes through
    // CaseOffset for the given load case.
    auto* base = reinterpret_cast<std::byte*>(&rec);
    if (scope == Scope::Plant) return base + offset;
    return base + CaseOffset(loadCase, static_cast<std::size_t>(offset));
}

double ReadDouble(const TPlantData& rec, std::size_t offset) {
    double v;
    // Copying bytes avoids reading a double through a pointer that may be unaligned at an
    // arbitrary offset.
    std::memcpy(&v, reinterpret_cast<const std::byte*>(&rec) + offset, sizeof v);
    return v;
}

void WriteDouble(TPlantData& rec, std::size_t offset, double value) {
    std::memcpy(reinterpret_cast<std::byte*>(&rec) + offset, &value, sizeof value);
}

namespace {

QString TextOf(const std::byte* p) {
    TShortString s;
    std::memcpy(&s, p, sizeof s);
    return QString::fromStdString(s.Get());
}

// The load case a row reads.
int ReadCase(const TZ412Dlg& dlg, const Row& row) {
    switch (row.scope) {
        case Scope::CurCase:
            return dlg.CurCase;
        case Scope::Case:
            // Every other scope gives 0: the plant scope ignores the case, and an all-cases row
            // loads from case 0 but writes all four.
            return row.loadCase;
        default:
            return 0;
    }
}

// The whole-number content of a byte or word field.
unsigned ReadBits(const std::byte* p, Field field) {
    if (field == Field::Word) {
        std::uint16_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    return static_cast<unsigned>(*p);
}

void WriteBits(std::byte* p, Field field, unsigned value) {
    if (field == Field::Word) {
        const auto w = static_cast<std::uint16_t>(value);
        std::memcpy(p, &w, sizeof w);
    } else {
        *p = static_cast<std::byte>(value & 0xFFu);
    }
}

// A number of a field as shown (before the factor).
double ReadNumber(const std::byte* p, Field field) {
    if (field == Field::Double || field == Field::Date) {
        double v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    return static_cast<double>(ReadBits(p, field));
}

// Examples: -2 and NaN give 0, since the comparison is false for NaN; 70000 with max 0xFFFF gives
// 65535; and in the default rounding mode 2.5 gives 2.
unsigned ClampWhole(double v, unsigned max) {
    if (!(v > 0)) return 0;  // NaN too
    if (v >= max) return max;
    return static_cast<unsigned>(std::nearbyint(v));
}

TEditFloat* EditOf(QWidget* w) {
    // A frame acts through its inner edit, so frame rows load, write and connect like plain float
    // edits.
    if (auto* frame = qobject_cast<TVarFrameBase*>(w)) return frame->Edit;
    return qobject_cast<TEditFloat*>(w);
}

QWidget* ParentOf(TZ412Dlg& dlg, QWidget* page, const Row& row) {
    if (!row.parent) return page;
    // A parent name that is not registered yet falls back to the page, so a container row must
    // come before the rows placed inside it.
    QWidget* parent = dlg.Ctl(row.parent);
    return parent ? parent : page;
}

QSize DefaultSize(Kind kind, QWidget* w) {
    switch (kind) {
        case Kind::Frame2:
            return QSize(180, 36);
        case Kind::Frame3:
            return QSize(180, 55);
        case Kind::Float:
            return QSize(61, 19);
        case Kind::Group:
        case Kind::Panel:
        case Kind::PageControl:
            return QSize(200, 100);
        default: {
            const auto* label = qobject_cast<const QLabel*>(w);
            const QSize hint = label ? LabelSizeHint(*label) : w->sizeHint();
            const int ppi = ScreenPixelsPerInch();
            // Back to design pixels; the caller scales again.
            return QSize(hint.width() * 96 / ppi + 1, hint.height() * 96 / ppi + 1);
        }
    }
}

QString CaptionOf(const Row& row) {
    // A row without a string shows its literal alone (unit labels).
    if (!row.caption) return QString::fromUtf8(row.prefix);
    return QString::fromUtf8(row.prefix) + LoadQStr(row.caption);
}

// Runs a row's special handler or the generic one, never while the form goes.
void Fire(TZ412Dlg& dlg, const Row* row, QObject* sender) {
    if (dlg.Destroying()) return;
    // Only an edited and confirmed number writes: tabbing through a page
    // never rewrites (and rounds) a stored value nor ends a copy.
    if (auto* edit = qobject_cast<TEditFloat*>(sender); edit && !edit->Edited()) return;
    if (row->handler) {
        row->handler(dlg, sender);
        return;
    }
    if (row->offset >= 0 && row->scope != Scope::None) WriteRow(dlg, *row, sender);
}

void Connect(TZ412Dlg& dlg, QWidget* w, const Row* row) {
    // Rows with neither a handler nor a field get no connection at all. The lambdas keep the row's
    // address, so the row table must outlive the dialog's controls.
    if (!row->handler && (row->offset < 0 || row->scope == Scope::None)) return;
    TZ412Dlg* d = &dlg;
    if (auto* edit = EditOf(w)) {
        QObject::connect(edit, &TEditFloat::OnValidate, d,
                         [d, row](TEditFloat* sender) { Fire(*d, row, sender); });
    } else if (auto* c = qobject_cast<TCheckBox*>(w)) {
        QObject::connect(c, &TCheckBox::OnClick, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TPCheck*>(w)) {
        QObject::connect(c, &TPCheck::OnClick, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TRadioButton*>(w)) {
        QObject::connect(c, &TRadioButton::OnClick, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TComboBox*>(w)) {
        QObject::connect(c, &TComboBox::OnChange, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TEdit*>(w)) {
        QObject::connect(c, &TEdit::OnChange, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TDateEdit*>(w)) {
        QObject::connect(c, &TDateEdit::OnChange, d, [d, row, c] { Fire(*d, row, c); });
    } else if (auto* c = qobject_cast<TSpinEdit*>(w)) {
        QObject::connect(c, &TSpinEdit::OnChange, d, [d, row, c] { Fire(*d, row, c); });
    }
}

QWidget* Create(TZ412Dlg& dlg, QWidget* parent, const Row& row) {
    const QString name = QString::fromLatin1(row.name);
    switch (row.kind) {
        case Kind::Float:
            return new TEditFloat(name, parent);
        case Kind::Frame2:
        case Kind::Frame3: {
            TVarFrameBase* f = row.kind == Kind::Frame2
                                   ? static_cast<TVarFrameBase*>(new TVarFrame2(name, parent))
                                   : new TVarFrame3(name, parent);
            if (row.caption) f->SetBezeichnung(CaptionOf(row));
            if (row.unit) f->SetEinheit(LoadQStr(row.unit));
            // When both are given, the literal unit text is set last and wins over the string id.
            if (row.unitText) f->SetEinheit(QString::fromUtf8(row.unitText));
            TZ412Dlg* d = &dlg;
            // Pressing Enter in a frame's edit goes to the dialog's editEnter with that edit.
            QObject::connect(f->Edit, &TEditFloat::OnEnter, d,
                             [d](TEditFloat* sender) { d->editEnter(sender); });
            return f;
        }
        case Kind::Check: {
            auto* c = new TCheckBox(name, parent);
            c->setText(CaptionOf(row));
            return c;
        }
        case Kind::PCheck: {
            auto* c = new TPCheck(name, parent);
            c->setText(CaptionOf(row));
            return c;
        }
        case Kind::Radio: {
            auto* c = new TRadioButton(name, parent);
            c->setText(CaptionOf(row));
            return c;
        }
        case Kind::Combo:
            return new TComboBox(name, parent);
        case Kind::Edit: {
            auto* e = new TEdit(name, parent);
            e->SetMaxLength(row.maxLength);
            return e;
        }
        case Kind::Date:
            return new TDateEdit(name, parent);
        case Kind::Spin: {
            auto* s = new TSpinEdit(name, parent);
            // The range is set only when max exceeds min, so a row that leaves both equal keeps
            // the spin edit's own range.
            if (row.max > row.min) s->setRange(row.min, row.max);
            return s;
        }
        case Kind::Label: {
            auto* l = new TLabel(name, parent);
            l->SetCaption(CaptionOf(row));
            return l;
        }
        case Kind::HtmlLabel: {
            auto* l = new THTMLabel(name, parent);
            l->SetHTMLText(CaptionOf(row));
            return l;
        }
        case Kind::Choice:
            return new TLabelChoice(name, parent);
        case Kind::Group: {
            return new TGroupBox(name, CaptionOf(row), parent);
        }
        case Kind::Panel: {
            auto* p = new QWidget(parent);
            p->setObjectName(name);
            return p;
        }
        case Kind::PageControl:
            return new TPageControl(name, parent);
        case Kind::Sheet: {
            // A sheet under a page control becomes one of its pages; under anything else it is a
            // plain sheet.
            if (auto* pc = qobject_cast<TPageControl*>(parent)) return pc->AddPage(name);
            return new TTabSheet(name, parent);
        }
        case Kind::Existing: {
            QWidget* w = dlg.Ctl(row.name);
            if (!w) return nullptr;
            const bool hidden = w->isHidden();
            // Qt hides a widget when its parent changes, so the earlier state is read first and
            // the widget is shown again only if it had been visible.
            w->setParent(parent);
            if (!hidden) w->show();
            return w;
        }
    }
    return nullptr;
}

}  // namespace

// --- Building --------------------------------------------------------------------

void BuildRows(TZ412Dlg& dlg, QWidget* page, std::span<const Row> rows) {
    QMap<QString, QList<TRadioButton*>> groups;
    for (const Row& row : rows) {
        QWidget* parent = ParentOf(dlg, page, row);
        QWidget* w = Create(dlg, parent, row);
        if (!w) continue;
        // Sheets get no geometry, because the page control places its pages itself.
        if (row.kind != Kind::Sheet) {
            const QSize size =
                (row.w > 0 && row.h > 0)
                    ? QSize(row.w, row.h)
                    : (row.kind == Kind::Existing ? w->size() * 96 / ScreenPixelsPerInch()
                                                  : DefaultSize(row.kind, w));
            w->setGeometry(ScaleToScreen(row.x), ScaleToScreen(row.y), ScaleToScreen(size.width()),
                           ScaleToScreen(size.height()));
        }
        if (row.help) SetHelpContext(w, row.help);
        // Storing the row with the control lets RowOf and Load find the row by the control's name
        // later.
        if (row.name) dlg.Remember(row.name, w, &row);
        if (row.kind == Kind::Radio && row.group) {
            groups[QString::fromLatin1(row.group)] << static_cast<TRadioButton*>(w);
        }
        Connect(dlg, w, &row);
    }
    // Radios with the same group name within one BuildRows call become exclusive; each group is
    // owned by the dialog. The same name in another call makes a separate group.
    for (const QList<TRadioButton*>& g : groups) {
        auto* group = new QButtonGroup(&dlg);
        group->setExclusive(true);
        for (TRadioButton* b : g) group->addButton(b);
    }
}

// --- Loading ---------------------------------------------------------------------

void LoadRow(TZ412Dlg& dlg, const Row& row) {
    // A row's own load function replaces LoadValue entirely.
    if (row.load) {
        row.load(dlg, row);
    } else {
        LoadValue(dlg, row);
    }
}

void LoadValue(TZ412Dlg& dlg, const Row& row) {
    QWidget* w = dlg.Ctl(row.name);
    if (!w) return;
    if (row.offset >= 0 && row.scope != Scope::None) {
        const std::byte* p = FieldAddress(dlg.WorkRec, row.scope, row.offset, ReadCase(dlg, row));
        if (auto* edit = EditOf(w)) {
            // The factor scales the stored value for display, and WriteRow divides by it: a stored
            // 0.25 with factor 100 shows 25, and typing 25 stores 0.25.
            const double v = ReadNumber(p, row.field) * row.factor;
            if (row.format) {
                edit->SetAsString(QString::fromStdString(FormatFloat(row.format, v)));
            } else {
                edit->SetValue(v);
            }
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {  // TCheckBox, TPCheck
            const unsigned bits = ReadBits(p, row.field);
            c->setChecked(row.mask ? (bits & row.mask) != 0 : bits != 0);
        } else if (auto* r = qobject_cast<TRadioButton*>(w)) {
            const unsigned bits = ReadBits(p, row.field);
            const bool set = row.mask ? (bits & row.mask) != 0 : bits != 0;
            // A radio is only ever checked here, never unchecked. In an exclusive group, checking
            // the radio whose bitValue matches the bit unchecks its partner.
            if (set == row.bitValue) r->SetChecked(true);
        } else if (auto* c = qobject_cast<TComboBox*>(w)) {
            unsigned code = ClampWhole(ReadNumber(p, row.field), 0xFFFF);
            if (row.mask) code &= row.mask;
            // For example, a stored 3 with comboBase 1 selects item 2, and WriteRow adds the base
            // back.
            c->SetItemIndex(static_cast<int>(code) - row.comboBase);
        } else if (auto* e = qobject_cast<TEdit*>(w)) {
            e->SetText(TextOf(p));
        } else if (auto* d = qobject_cast<TDateEdit*>(w)) {
            // A value that is no date leaves the edit as it was.
            const QDate date = DateOfDay(ReadNumber(p, Field::Double));
            if (date.isValid()) d->SetDate(date);
        } else if (auto* s = qobject_cast<TSpinEdit*>(w)) {
            const double v = ReadNumber(p, row.field);
            // A non-finite value shows 0, and other values are rounded and kept within ±1e9 before
            // the cast to int.
            s->SetValue(std::isfinite(v)
                            ? static_cast<int>(std::fmax(-1e9, std::fmin(1e9, std::nearbyint(v))))
                            : 0);
        }
    }
    // Limits are applied even to rows without a field.
    if (row.limits) {
        const Limits& l = *row.limits;
        const QString hint = LoadQStr(l.hint) + QString::fromUtf8(l.suffix);
        if (auto* f3 = qobject_cast<TVarFrame3*>(w)) {
            f3->SetLimits(hint, l.decimals, l.min, l.lo, l.hi, l.max);
        } else if (auto* edit = EditOf(w)) {
            edit->SetLimits(l.decimals, l.min, l.lo, l.hi, l.max);
        }
    }
}

void LoadRows(TZ412Dlg& dlg, std::span<const Row> rows) {
    for (const Row& row : rows) {
        // Rows with no field, no limits and no load function have nothing to load and are skipped.
        if ((row.offset >= 0 && row.scope != Scope::None) || row.limits || row.load)
            LoadRow(dlg, row);
    }
}

void LoadRowsIn(TZ412Dlg& dlg, std::span<const Row> rows, const char* within) {
    const QWidget* container = dlg.Ctl(within);
    if (!container) return;
    for (const Row& row : rows) {
        if ((row.offset < 0 || row.scope == Scope::None) && !row.limits && !row.load) continue;
        const QWidget* w = dlg.Ctl(row.name);
        // Only rows whose control is registered and lies inside the container are loaded; an
        // unknown container loads nothing.
        if (w && container->isAncestorOf(w)) LoadRow(dlg, row);
    }
}

void Load(TZ412Dlg& dlg, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Names without a row are ignored.
        if (const Row* row = dlg.RowOf(name)) LoadRow(dlg, *row);
    }
}

// --- Writing ---------------------------------------------------------------------

void WriteRow(TZ412Dlg& dlg, const Row& row, QObject* sender) {
    if (dlg.Destroying() || row.offset < 0 || row.scope == Scope::None) return;

    // What the control holds.
    enum class V { Number, Flag, Text } kind = V::Number;
    double number = 0;
    bool flag = false;
    QString text;
    if (auto* edit = qobject_cast<TEditFloat*>(sender)) {
        // A factor of 0 is treated as 1, so there is no division by zero.
        number = row.factor != 0 ? edit->Value() / row.factor : edit->Value();
    } else if (auto* c = qobject_cast<QCheckBox*>(sender)) {
        kind = V::Flag;
        flag = c->isChecked();
    } else if (qobject_cast<TRadioButton*>(sender)) {
        kind = V::Flag;
        // A radio fires only when clicked, and it then writes its own bitValue rather than its
        // checked state.
        flag = row.bitValue;
    } else if (auto* c = qobject_cast<TComboBox*>(sender)) {
        number = c->ItemIndex() + row.comboBase;
    } else if (auto* e = qobject_cast<TEdit*>(sender)) {
        kind = V::Text;
        text = e->Text();
    } else if (auto* d = qobject_cast<TDateEdit*>(sender)) {
        const QDate date = d->Date();
        // An invalid date writes nothing and starts no follow-up.
        if (!date.isValid()) return;
        number = DayOfDate(date);
    } else if (auto* s = qobject_cast<TSpinEdit*>(sender)) {
        number = s->Value();
    } else {
        return;
    }

    // Only a changed text or day is written.
    if (row.field == Field::Text || row.field == Field::Date) {
        const std::byte* p = FieldAddress(dlg.WorkRec, row.scope, row.offset, ReadCase(dlg, row));
        if (row.field == Field::Text && text == TextOf(p)) return;
        if (row.field == Field::Date && DateOfDay(number) == DateOfDay(ReadNumber(p, Field::Date)))
            return;
    }
    // Text longer than the short string's capacity is cut to fit.
    text.truncate(static_cast<int>(TShortString::kCapacity));

    auto store = [&](std::byte* p) {
        switch (row.field) {
            case Field::Double:
            case Field::Date:
                std::memcpy(p, &number, sizeof number);
                break;
            case Field::Text: {
                TShortString s;
                // The stored string is read first so that Set works on the field's current bytes.
                std::memcpy(&s, p, sizeof s);
                s.Set(text.toStdString());
                std::memcpy(p, &s, sizeof s);
                break;
            }
            case Field::Byte:
            case Field::Word: {
                const unsigned max = row.field == Field::Word ? 0xFFFFu : 0xFFu;
                unsigned bits = ReadBits(p, row.field);
                if (kind == V::Flag) {
                    // For example, with mask 0x04 and bits 0x01, setting the flag gives 0x05 and
                    // clearing it gives 0x01. Without a mask, the flag fills or clears the whole
                    // field.
                    const unsigned mask = row.mask ? row.mask : max;
                    bits = flag ? (bits | mask) : (bits & ~mask);
                } else if (row.mask) {
                    // The number is not shifted, so it must already stand at the mask's bits: with
                    // bits 0xF3, mask 0x0C and number 8, the result is 0xFB.
                    bits = (bits & ~unsigned{row.mask}) | (ClampWhole(number, max) & row.mask);
                } else {
                    bits = ClampWhole(number, max);
                }
                WriteBits(p, row.field, bits);
                break;
            }
        }
    };
    if (row.scope == Scope::AllCases) {
        // An all-cases row writes the same value into all four load cases.
        for (int k = 0; k < 4; ++k) store(FieldAddress(dlg.WorkRec, row.scope, row.offset, k));
    } else {
        store(FieldAddress(dlg.WorkRec, row.scope, row.offset, ReadCase(dlg, row)));
    }

    switch (row.then) {
        case Then::Nothing:
            break;
        case Then::Refresh:
            dlg.RefreshPage();
            break;
        case Then::ClearFlows:
            dlg.ClearCopyFlows();
            break;
        case Then::ClearQuality:
            dlg.ClearCopyQuality();
            break;
        case Then::Pages:
            // The page set is updated before the page shown is refreshed.
            dlg.UpdatePages();
            dlg.RefreshPage();
            break;
        case Then::Update:
            dlg.UpdatePage();
            break;
    }
}

// Searches every page's rows in order, so a name used twice resolves to its first occurrence; it
// returns null when no row has the name.
const Row* FindRow(std::string_view name) {
    for (int page = 0; page < TZ412Dlg::kPageCount; ++page) {
        for (const Row& row : PageOf(page).rows) {
            if (row.name && name == row.name) return &row;
        }
    }
    return nullptr;
}

}  // namespace sedrano::z412
