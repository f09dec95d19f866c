// A user's round trip through the real main window and the worksheet module:
// New, one number typed into a wizard page, Finish, Save As, close, start
// again with the file on the command line: the same record.
#include <cstring>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/z412dlg.h"
#include "module/z412rows.h"
#include "plant/datamodul.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "tests/shell/shell_support.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {
namespace {

using Kind = test::TScriptedPrompts::Kind;

// The first numeric input on the active page that shows a plant value
// unscaled, with its record offset; nullptr when the page has none.
TEditFloat* PlantInputOnPage(TMainDlg& dlg, int& offset) {
    TTabSheet* page = dlg.PageControl1->ActivePage();
    if (!page) return nullptr;
    for (TEditFloat* edit : page->findChildren<TEditFloat*>()) {
        if (!edit->isVisibleTo(page) || !edit->isEnabled()) continue;
        for (QObject* o = edit; o && o != page; o = o->parent()) {
            const z412::Row* row = z412::FindRow(o->objectName().toStdString());
            if (!row) continue;
            if (row->scope == z412::Scope::Plant && row->field == z412::Field::Double &&
                row->offset >= 0 && row->factor == 1 && !row->handler) {
                offset = row->offset;
                return edit;
            }
            break;
        }
    }
    return nullptr;
}

class RoundTripTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        QFile mtx(Paths().ProgramDir + "Z412.MTX");
        ASSERT_TRUE(mtx.open(QIODevice::WriteOnly));
        mtx.write("Z412\nworksheet module\n");
        mtx.close();
        QDir().mkpath(Paths().DataPath);
    }
    static const TPlantData& Rec(TMainForm& form) {
        auto* module = dynamic_cast<TZ412Dlg*>(form.CurModule());
        EXPECT_NE(module, nullptr);
        return module->DataModul->Rec;
    }
    static std::unique_ptr<TMainForm> Window(const QStringList& args = {}) {
        auto form =
            std::make_unique<TMainForm>(args, std::vector<TMainFormPlugin>{AttachModuleHosting});
        form->FirstIdle = false;  // no start dialog
        return form;
    }
};

TEST_F(RoundTripTest, NewTypeSaveAsCloseAndOpenAgain) {
    const QString file = Paths().DataPath + "roundtrip.gda";
    constexpr double kTyped = 37;
    int offset = -1;
    bool typed = false;

    auto first = Window();
    ASSERT_NE(dynamic_cast<TZ412Dlg*>(first->CurModule()), nullptr);
    {
        // The wizard: page by page to the first plant input, type a number,
        // confirm it, go on to the last page and finish.
        ScopedModalRunner wizard([&](QDialog& d) {
            auto& dlg = static_cast<TMainDlg&>(d);
            for (int step = 0; step < 19 && !typed; ++step) {
                if (TEditFloat* edit = PlantInputOnPage(dlg, offset)) {
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, "37");
                    QTest::keyClick(edit, Qt::Key_Return);
                    typed = true;
                    break;
                }
                if (!dlg.DlgNext->isEnabled()) break;
                dlg.DlgNext->trigger();
            }
            while (dlg.DlgNext->isEnabled()) dlg.DlgNext->trigger();
            EXPECT_TRUE(dlg.DlgOK->isVisible());
            dlg.DlgOK->trigger();
            return TMainDlg::mrCancel;  // only when Finish did not close it
        });
        first->FileNew->trigger();
    }
    ASSERT_TRUE(typed) << "no wizard page has a plant input";
    ASSERT_TRUE(first->CalcOpen);
    EXPECT_TRUE(first->CurModule()->DataModified);
    EXPECT_EQ(DoubleAt(Rec(*first), static_cast<std::size_t>(offset)), kTyped);

    first->UpdateActions();
    scripted.QueueFile(file);
    first->FileSaveAs->trigger();
    ASSERT_TRUE(scripted.AllAnswered());
    EXPECT_EQ(first->FileId(), file);
    EXPECT_EQ(first->windowTitle(), "Sedrano - " + file);
    EXPECT_FALSE(first->CurModule()->DataModified);
    const TPlantData saved = Rec(*first);

    first->show();
    EXPECT_TRUE(first->close());  // saved: no question
    EXPECT_TRUE(scripted.AskedOf(Kind::Question).empty());
    first.reset();

    auto second = Window({file});
    EXPECT_EQ(second->FileId(), file);
    EXPECT_TRUE(second->CalcOpen);
    EXPECT_EQ(std::memcmp(&Rec(*second), &saved, sizeof saved), 0);
    EXPECT_EQ(DoubleAt(Rec(*second), static_cast<std::size_t>(offset)), kTyped);
    EXPECT_TRUE(scripted.AskedOf(Kind::Message).empty());
}

}  // namespace
}  // namespace sedrano::test
