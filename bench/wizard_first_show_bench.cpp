// The first "EDIT" of the worksheet wizard: a form created as the program
// creates it (its pages wait for the first edit) builds its 19 pages, loads
// the first page and is shown, on Qt's offscreen platform. Beside it, in the
// same run, a floor: the same number and kinds of widgets on 19 pages, with
// the same texts (rich text only where a text carries markup), built straight
// from a snapshot of the wizard's widget tree and shown, with no rows, no
// lookups, no loading and no handlers.
//
// Counters of BM_WizardFirstShow:
//   wizard_first_show_ratio  wizard time / floor time (per show, averaged)
//   wizard_ms, floor_ms      the two times per show
//   widgets                  the widgets of the pages (both sides)
// BM_NewToWizardShown: a new calculation ("INITDATA" without a defaults
// file) and its first "EDIT" until the wizard is shown, in ms.
//
// Run: wizard_first_show_bench
#include <cstdlib>
#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include "module/z412dlg.h"
#include "plant/datamodul.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "tests/support/wizardplants.h"

namespace {

using sedrano::TZ412Dlg;

// One widget of the snapshot: its kind, its text, its place.
struct Node {
    enum Kind {
        Plain,
        Label,
        RichLabel,
        Check,
        Radio,
        LineEdit,
        Combo,
        Spin,
        Date,
        Group,
        Scroll,
        Grid,
        Stack
    } kind = Plain;
    int parent = -1;  // index of the parent node; -1: the page
    int page = 0;
    QString text;
    QRect geometry;
    bool hidden = false;
    int items = 0, rows = 0, cols = 0;
    bool scrollContent = false;  // the content widget of its scroll area
};

// The text a label shows as written: an HTML label's lines.
QString LabelText(const QLabel* l) {
    if (auto* h = qobject_cast<const sedrano::THTMLabel*>(l)) return h->Lines().join(u'\n');
    return l->text();
}

void Snap(QWidget* w, int parent, int page, bool scrollContent, std::vector<Node>& out) {
    Node n;
    n.parent = parent;
    n.page = page;
    n.geometry = w->geometry();
    n.hidden = w->isHidden();
    n.scrollContent = scrollContent;
    bool recurse = true;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        n.text = LabelText(l);
        n.kind = Qt::mightBeRichText(n.text) ? Node::RichLabel : Node::Label;
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        n.kind = Node::Check;
        n.text = c->text();
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        n.kind = Node::Radio;
        n.text = r->text();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        n.kind = Node::LineEdit;
        n.text = e->text();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        n.kind = Node::Combo;
        n.items = c->count();
        recurse = false;
    } else if (qobject_cast<QDateEdit*>(w)) {
        n.kind = Node::Date;
        recurse = false;
    } else if (qobject_cast<QAbstractSpinBox*>(w)) {
        n.kind = Node::Spin;
        recurse = false;
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        n.kind = Node::Group;
        n.text = g->title();
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        n.kind = Node::Grid;
        n.rows = t->rowCount();
        n.cols = t->columnCount();
        recurse = false;
    } else if (auto* s = qobject_cast<QScrollArea*>(w)) {
        n.kind = Node::Scroll;
        out.push_back(n);
        if (s->widget()) Snap(s->widget(), static_cast<int>(out.size()) - 1, page, true, out);
        return;
    } else if (qobject_cast<sedrano::TPageControl*>(w)) {
        n.kind = Node::Stack;
    }
    out.push_back(n);
    if (!recurse) return;
    const int self = static_cast<int>(out.size()) - 1;
    for (QObject* o : w->children()) {
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
            Snap(child, self, page, false, out);
    }
}

// The widget tree of the 19 page sheets of a built wizard, each sheet laid
// out as the wizard shows it (the title bar above the body), so that the
// floor's pages hold their widgets where the wizard's do.
std::vector<Node> Snapshot() {
    TZ412Dlg dlg;
    dlg.layout()->activate();
    const QRect area = dlg.PageControl1->rect();
    std::vector<Node> nodes;
    for (int p = 0; p < TZ412Dlg::kPageCount; ++p) {
        QWidget* sheet = dlg.PageSheet(p);
        sheet->setGeometry(area);
        sheet->layout()->activate();
        for (QObject* o : sheet->children()) {
            if (auto* w = qobject_cast<QWidget*>(o)) Snap(w, -1, p, false, nodes);
        }
    }
    return nodes;
}

// The floor: a window with a stack of 19 pages holding the snapshot's
// widgets, built with plain Qt widgets of the same kinds.
std::unique_ptr<QWidget> BuildFloor(const std::vector<Node>& nodes) {
    auto window = std::make_unique<QWidget>();
    window->resize(680, 560);
    auto* layout = new QVBoxLayout(window.get());
    auto* stack = new QStackedWidget(window.get());
    layout->addWidget(stack);
    std::vector<QWidget*> pages;
    for (int p = 0; p < TZ412Dlg::kPageCount; ++p) {
        pages.push_back(new QWidget);
        stack->addWidget(pages.back());
    }
    std::vector<QWidget*> made(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        QWidget* parent = n.parent < 0 ? pages[static_cast<std::size_t>(n.page)]
                                       : made[static_cast<std::size_t>(n.parent)];
        if (n.scrollContent) parent = nullptr;
        QWidget* w = nullptr;
        switch (n.kind) {
            case Node::Plain:
                w = new QWidget(parent);
                break;
            case Node::Label:
            case Node::RichLabel: {
                auto* l = new QLabel(parent);
                l->setTextFormat(n.kind == Node::RichLabel ? Qt::RichText : Qt::PlainText);
                l->setText(n.text);
                w = l;
                break;
            }
            case Node::Check:
                w = new QCheckBox(n.text, parent);
                break;
            case Node::Radio:
                w = new QRadioButton(n.text, parent);
                break;
            case Node::LineEdit:
                w = new QLineEdit(n.text, parent);
                break;
            case Node::Combo: {
                auto* c = new QComboBox(parent);
                for (int k = 0; k < n.items; ++k) c->addItem(QString::number(k));
                w = c;
                break;
            }
            case Node::Spin:
                w = new QSpinBox(parent);
                break;
            case Node::Date:
                w = new QDateEdit(parent);
                break;
            case Node::Group:
                w = new QGroupBox(n.text, parent);
                break;
            case Node::Scroll:
                w = new QScrollArea(parent);
                break;
            case Node::Grid:
                w = new QTableWidget(n.rows, n.cols, parent);
                break;
            case Node::Stack:
                w = new QStackedWidget(parent);
                break;
        }
        if (n.scrollContent) {
            static_cast<QScrollArea*>(made[static_cast<std::size_t>(n.parent)])->setWidget(w);
        } else {
            w->setGeometry(n.geometry);
        }
        if (n.hidden) w->hide();
        made[i] = w;
    }
    return window;
}

// Shows a window and lets it paint once.
void Show(QWidget& w) {
    w.show();
    QApplication::processEvents();
    w.repaint();
}

void BM_WizardFirstShow(benchmark::State& state) {
    const std::vector<Node> nodes = Snapshot();
    const sedrano::TPlantData plant = sedrano::test::SetupPlant(sedrano::test::PlantSetup::Full);
    double wizardNs = 0, floorNs = 0;
    for (auto _ : state) {
        // The wizard: the form exists (as in the program); the first EDIT
        // builds its pages, loads page 1 and shows it.
        auto dlg = std::make_unique<TZ412Dlg>(nullptr, true);
        dlg->DataModul->Rec = plant;
        QElapsedTimer t;
        t.start();
        dlg->EditBegin(QString(), 1, 1);
        Show(*dlg);
        const double wizard = static_cast<double>(t.nsecsElapsed());
        dlg.reset();

        t.restart();
        std::unique_ptr<QWidget> floor = BuildFloor(nodes);
        Show(*floor);
        const double bare = static_cast<double>(t.nsecsElapsed());
        floor.reset();
        QApplication::processEvents();

        wizardNs += wizard;
        floorNs += bare;
        state.SetIterationTime((wizard + bare) / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wizard_first_show_ratio"] = floorNs > 0 ? wizardNs / floorNs : 0;
    state.counters["wizard_ms"] = wizardNs / n / 1e6;
    state.counters["floor_ms"] = floorNs / n / 1e6;
    state.counters["widgets"] = static_cast<double>(nodes.size());
}

void BM_NewToWizardShown(benchmark::State& state) {
    QTemporaryDir home;  // no defaults file: the built-in defaults
    double total = 0;
    for (auto _ : state) {
        auto dlg = std::make_unique<TZ412Dlg>(nullptr, true);
        dlg->SetHomePath(home.path());
        QElapsedTimer t;
        t.start();
        dlg->InitData(QString());
        dlg->EditBegin(QString(), 1, 1);
        Show(*dlg);
        const double ns = static_cast<double>(t.nsecsElapsed());
        dlg.reset();
        QApplication::processEvents();
        total += ns;
        state.SetIterationTime(ns / 1e9);
    }
    state.counters["new_to_wizard_ms"] = total / static_cast<double>(state.iterations()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_WizardFirstShow", BM_WizardFirstShow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("BM_NewToWizardShown", BM_NewToWizardShown)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
