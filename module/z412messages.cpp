// Advice messages of the wizard's pages and of the shell's messages page, and
// the links inside them that lead to an input.
#include <optional>
#include <string>
#include <vector>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "module/z412page.h"
#include "plant/advice.h"
#include "plant/datamodul.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano {

namespace {

// The list's text (its lines, each followed by a line break) without the
// blanks and control characters at its end.
QString TrimmedText(const QStringList& list) {
    QString s;
    for (const QString& line : list) s += line + QLatin1Char('\n');
    int end = static_cast<int>(s.size());
    while (end > 0 && s.at(end - 1).unicode() <= 0x20) --end;
    return s.left(end);
}

// Replaces the topic keys in `list` by the advice lines of `rec` for `loadCase`.
bool EvaluateTopics(QStringList& list, const TPlantData& rec, std::uint8_t loadCase) {
    QString s = TrimmedText(list);
    list.clear();
    std::vector<std::string> lines;
    for (;;) {
        const auto sep = s.indexOf(QLatin1Char(';'));
        const QString key = sep < 0 ? s : s.left(sep);
        CheckTopic(key.toStdString(), rec, loadCase, lines);
        if (sep < 0) break;
        s = s.mid(sep + 1);
    }
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return !list.isEmpty();
}

void FocusFrame(TVarFrameBase* frame) {
    if (!frame) return;
    frame->Edit->setFocus(Qt::OtherFocusReason);
    frame->Edit->selectAll();
}

}  // namespace

bool TZ412Dlg::GetMessages(QStringList& list) {
    return EvaluateTopics(list, WorkRec, CurCase);
}

bool TZ412Dlg::CheckTopicsStored(QStringList& list) {
    return EvaluateTopics(list, DataModul->Rec, CurCase);
}

bool TZ412Dlg::ShowMessages(const QString& topics) {
    TopicList = SplitLines(topics);
    const bool any = GetMessages(TopicList);
    if (any && MsgLabel) MsgLabel->SetLines(TopicList);
    return any;
}

TVarFrameBase* TZ412Dlg::ControlOfAnchor(const QString& key) const {
    // Each link key names the input frame "Var" + key.
    if (!IsLinkKey(key.toStdString())) return nullptr;
    return Ctl<TVarFrameBase>(QStringLiteral("Var") + key);
}

void TZ412Dlg::AnchorClick(QObject*, const QString& key) {
    if (destroying_) return;
    const int page = PageControl1->ActivePageIndex();
    // Goes to the page of a frame (for the denitrification share with the
    // balance notebook on its third page), then focuses it.
    auto goTo = [this](TVarFrameBase* frame, bool balancePage) {
        if (!frame) return;
        const int target = PageIndexOf(frame);
        if (target < 0) return;
        PageControl1->SetActivePageIndex(target);
        if (balancePage) {
            if (auto* nb = Ctl<TPageControl>("nbNBilanz")) nb->SetActivePageIndex(2);
        }
        UpdateNavigation();
        FocusFrame(frame);
    };
    const bool operation =
        page >= z412::kPageOperationLowest && page <= z412::kPageOperationSpecial;
    const QString digit = QString::number(page - z412::kPageOperationLowest + 1);
    const std::optional<TLinkKey> link = LinkKeyOf(key.toStdString());
    if (!link) return;
    switch (*link) {
        case TLinkKey::TSZN:
            if (page == z412::kPageSettlingTank || page == z412::kPageSludgeAge) {
                goTo(ControlOfAnchor(key), false);
            } else if (operation) {
                FocusFrame(Ctl<TVarFrameBase>(QStringLiteral("VarTSBB") + digit));
            }
            break;
        case TLinkKey::QZN:
        case TLinkKey::VBB:
            goTo(ControlOfAnchor(key), false);
            break;
        case TLinkKey::VDV:
            if (page == z412::kPageSludgeAge) {
                goTo(ControlOfAnchor(key), true);
            } else if (operation) {
                FocusFrame(Ctl<TVarFrameBase>(QStringLiteral("VarVDV") + digit));
            }
            break;
    }
}

void TZ412Dlg::editEnter(QObject* sender) {
    if (auto* edit = qobject_cast<TEditFloat*>(sender)) edit->selectAll();
}

}  // namespace sedrano
