/*
 * Creates the result lines of the wizard pages from ResultRow tables and fills them from the
 * dialog's working copy of the plant data for one load case. BuildResultLines registers each value
 * label under the row's value name, and Fill later finds it through SetText by that same name, so
 * lines must be built before they are filled. Fill looks only at the result rows of the page
 * shown. The remaining helpers adjust layouts: two-line frame captions, stacking visible panels,
 * and showing the results of the denitrification process.
 */
#include "module/z412results.h"

#include <algorithm>

#include "module/editfloat.h"
#include "platform/qt/dpi.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::z412 {

void BuildResultLines(TZ412Dlg& dlg, std::span<const ResultRow> rows, ResultColumns c) {
    for (const ResultRow& line : rows) {
        QWidget* parent = dlg.Ctl<QWidget>(line.parent);
        if (!parent) continue;
        const QString value = QString::fromLatin1(line.value);
        auto* caption = new TLabel(
            line.captionName ? QString::fromLatin1(line.captionName) : QStringLiteral("lb") + value,
            parent);
        caption->SetCaption(QString::fromUtf8(line.prefix) + LoadQStr(line.caption));
        // The caption may reach under the value, whose text stands at the
        // value's right edge: a long caption is not cut at the value's left.
        const int captionWidth = std::max(c.captionWidth, c.value + c.valueWidth - c.caption);
        caption->setGeometry(ScaleToScreen(c.caption), ScaleToScreen(line.y),
                             ScaleToScreen(captionWidth), ScaleToScreen(17));
        auto* text = new TLabel(value, parent);
        // The label is registered without a row, so it is found by name but no row-driven load or
        // write applies to it.
        dlg.Remember(line.value, text, nullptr);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setGeometry(ScaleToScreen(c.value), ScaleToScreen(line.y),
                          ScaleToScreen(c.valueWidth), ScaleToScreen(17));
        if (line.unit || line.unitName) {
            const QString unitName =
                line.unitName ? QString::fromLatin1(line.unitName) : value + QStringLiteral("Unit");
            auto* unit = new THTMLabel(unitName, parent);
            // A row with only a unit name gets an empty unit label, whose text can be set later.
            unit->SetHTMLText(line.unit ? QString::fromUtf8(line.unit) : QString());
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // A unit may take the room up to the parent's right edge: a unit
            // set later (another basis) may be longer than the first.
            const int unitWidth =
                std::max(ScaleToScreen(c.unitWidth), parent->width() - ScaleToScreen(c.unit));
            unit->setAttribute(Qt::WA_TransparentForMouseEvents);  // over nothing it covers
            // Starting one pixel higher and two pixels taller keeps the unit on the same centre
            // line as the caption and value: 17 from y and 19 from y - 1 both centre at y + 8.5.
            unit->setGeometry(ScaleToScreen(c.unit), ScaleToScreen(line.y - 1), unitWidth,
                              ScaleToScreen(19));
        }
    }
}

namespace {

double ResultOf(const TPlantData& r, int loadCase, const ResultRow& row) {
    // A compute function takes precedence over the stored offset; otherwise a plant-wide row reads
    // from the start of the record and any other row reads from the load case's block.
    if (row.compute) return row.compute(r, r.LC[loadCase]);
    return row.scope == Scope::Plant ? ReadDouble(r, static_cast<std::size_t>(row.offset))
                                     : ReadDouble(r, CaseOffset(loadCase, row.offset));
}

void Fill(TZ412Dlg& dlg, FillOn when, int loadCase, const QWidget* within) {
    // Nothing is filled for a page index beyond the table or for a load case outside 0 to 3.
    if (dlg.CurrentPage >= TZ412Dlg::kPageCount || loadCase < 0 || loadCase > 3) return;
    const TPlantData& r = dlg.WorkRec;
    for (const ResultRow& row : dlg.Page(dlg.CurrentPage).results) {
        // Rows without a format are never filled here, and other rows only at their own fill
        // moment.
        if (!row.format || row.fill != when) continue;
        if (within) {
            const QWidget* parent = dlg.Ctl<QWidget>(row.parent);
            // The line's parent must be `within` itself or lie somewhere below it.
            if (!parent || (parent != within && !within->isAncestorOf(parent))) continue;
        }
        // A row whose condition fails keeps the text it had before.
        if (row.when && !row.when(r, r.LC[loadCase])) continue;
        SetText(dlg, row.value, Fmt(QString::fromLatin1(row.format), {ResultOf(r, loadCase, row)}));
    }
}

}  // namespace

void FillResults(TZ412Dlg& dlg, FillOn when, int loadCase) {
    Fill(dlg, when, loadCase, nullptr);
}

void FillResultsIn(TZ412Dlg& dlg, FillOn when, int loadCase, const QWidget* within) {
    if (within) Fill(dlg, when, loadCase, within);
}

void TallCaption(TZ412Dlg& dlg, const char* name) {
    auto* frame = dlg.Ctl<TVarFrame2>(name);
    if (!frame) return;
    const int line = ScaleToScreen(17);
    // The frame lays its caption line out again when it is resized (also
    // when first shown); the minimum height keeps the second line.
    frame->FBezeichnung->setMinimumHeight(2 * line);
    frame->FBezeichnung->setGeometry(0, 0, frame->width(), 2 * line);
    // A missing frame is ignored, but the frame's edit, prompt and unit are moved without a check.
    for (QWidget* w : {static_cast<QWidget*>(frame->Edit), static_cast<QWidget*>(frame->FPrompt),
                       static_cast<QWidget*>(frame->FEinheit)}) {
        w->move(w->x(), w->y() + line);
    }
}

// For example, with the scaled top at 10, a visible A of height 50, a hidden B and a C of height
// 30, A goes to 10 and C to 60; unknown names take no room either.
void Restack(TZ412Dlg& dlg, std::initializer_list<const char*> names, int top) {
    int y = ScaleToScreen(top);
    for (const char* name : names) {
        QWidget* w = dlg.Ctl<QWidget>(name);
        if (!w || w->isHidden()) continue;
        w->move(w->x(), y);
        y += w->height();
    }
}

void ShowProcessResults(TZ412Dlg& dlg, const TLoadCaseData& c, double vbb, const char* results,
                        const char* rf, const char* qKask, const char* tt) {
    // Both controls are used without a check, so their names must be registered.
    auto* notebook = dlg.Ctl<TPageControl>(results);
    auto* recirculation = Frame(dlg, rf);
    switch (c.DV & DVBit::ProcessMask) {
        case DVBit::PreAnoxic:
            notebook->hide();
            recirculation->show();
            // The factor is stored as a fraction and shown as a percentage: 0.5 shows 50.
            recirculation->SetValue(c.RF * 100);
            break;
        case DVBit::Cascaded:
            notebook->SetActivePageIndex(1);
            notebook->show();
            recirculation->hide();
            SetText(dlg, qKask, Fmt("%4.1f", {c._QKask}));
            break;
        case DVBit::Alternating:
        case DVBit::Intermittent:
            notebook->SetActivePageIndex(2);
            notebook->setVisible(vbb > 0);
            recirculation->hide();
            SetText(dlg, tt, Fmt("%4.2f", {c._tT}));
            break;
        case DVBit::None:
        case DVBit::Simultaneous:
            notebook->hide();
            recirculation->hide();
            break;
        default:  // an unknown process: the page stays as it was
            break;
    }
}

}  // namespace sedrano::z412
