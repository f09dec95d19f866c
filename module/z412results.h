// Helpers of the wizard pages with live results: formatted texts, hints,
// limits, the result lines built and filled from their rows, and the
// results of the denitrification process.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include <QString>

#include "module/varframe.h"
#include "module/z412dlg.h"
#include "module/z412rows.h"
#include "platform/numtext.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano::z412 {

// The text of numbers formatted with a printf-style pattern ("%5.2f", "%%"),
// the regional decimal separator.
inline QString Fmt(const QString& pattern, std::initializer_list<double> values) {
    std::vector<FormatArg> args;
    args.reserve(values.size());
    for (double v : values) args.emplace_back(v);
    return QString::fromStdString(
        Format(pattern.toStdString(), std::span<const FormatArg>(args.data(), args.size())));
}

// A string of the table followed by a literal suffix.
inline QString Hint(int prefix, const char* suffix) {
    return LoadQStr(prefix) + QString::fromUtf8(suffix);
}

// The cubic-metre symbol of the hints and units.
inline QString CubicMetre() {
    return LoadQStr(str::CubicMetre);
}

// Sets the caption of a result text; a missing control is ignored.
inline void SetText(const TZ412Dlg& dlg, const char* name, const QString& text) {
    if (auto* label = dlg.Ctl<TLabel>(name)) label->SetCaption(text);
}

inline QString Text(const TZ412Dlg& dlg, const char* name) {
    const auto* label = dlg.Ctl<TLabel>(name);
    return label ? label->Caption() : QString();
}

inline void SetVisible(const TZ412Dlg& dlg, const char* name, bool visible) {
    if (auto* w = dlg.Ctl<QWidget>(name)) w->setVisible(visible);
}

inline TVarFrame3* Frame3(const TZ412Dlg& dlg, const char* name) {
    return dlg.Ctl<TVarFrame3>(name);
}

inline TVarFrameBase* Frame(const TZ412Dlg& dlg, const char* name) {
    return dlg.Ctl<TVarFrameBase>(name);
}

// The frame's value := v (shown, recoloured; no input event).
inline void SetFrameValue(const TZ412Dlg& dlg, const char* name, double v) {
    if (auto* f = Frame(dlg, name)) f->SetValue(v);
}

inline void SetLimits(const TZ412Dlg& dlg, const char* name, const QString& hint,
                      std::int8_t decimals, double min, double lo, double hi, double max) {
    if (auto* f = Frame3(dlg, name)) f->SetLimits(hint, decimals, min, lo, hi, max);
}

// Creates the result lines of `rows` (a line whose parent is missing is
// left out).
void BuildResultLines(TZ412Dlg& dlg, std::span<const ResultRow> rows, ResultColumns columns);

// Fills the result lines of the page shown that are filled at `when`, with
// the values of load case `loadCase` of the working copy (see ResultRow).
void FillResults(TZ412Dlg& dlg, FillOn when, int loadCase);
// The same for the lines that stand inside `within` (the sheet a page
// shows); none when `within` is null.
void FillResultsIn(TZ412Dlg& dlg, FillOn when, int loadCase, const QWidget* within);

// Places the visible ones of the named widgets one below the other from
// `top` (design pixels), each with the height it has: a hidden panel takes no
// room.
void Restack(TZ412Dlg& dlg, std::initializer_list<const char*> names, int top);

// The result of the load case's denitrification process on a balance page:
// the recirculation frame `rf` (pre-anoxic zone), or the notebook `results`
// on its cascade page (the flow `qKask`) or its time page (the cycle `tt`,
// shown only with a tank volume); neither for none or simultaneous
// denitrification, nothing changed for an unknown process.
void ShowProcessResults(TZ412Dlg& dlg, const TLoadCaseData& c, double vbb, const char* results,
                        const char* rf, const char* qKask, const char* tt);

// Gives an input frame (TVarFrame2) whose caption has two lines the room for
// the second one: the caption line doubles and the prompt, edit and unit move
// down by a line.
void TallCaption(TZ412Dlg& dlg, const char* frame);

// The load case k of the working copy.
inline TLoadCaseData& Case(TZ412Dlg& dlg, int k) {
    return dlg.WorkRec.LC[k];
}

}  // namespace sedrano::z412
