/*
 * Builds the About dialog and draws the program's icon in code. ProgramIcon paints the icon once
 * at four sizes and keeps it in a function-local static. The dialog uses that icon twice: as the
 * 32-pixel picture in its sunken panel and as its window icon. The constructor creates the labels
 * and the OK button and lays them out. It then fills them from the string table, fixes the
 * dialog's size and centres it on the primary screen's available area.
 */
#include "shell/aboutbox.h"

#include <cmath>

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

QIcon ProgramIcon() {
    // The lambda runs only on the first call, and every later call returns the same icon; C++
    // makes this static initialisation safe across threads.
    static const QIcon icon = [] {
        QIcon result;
        // Each size gets its own pixmap so Qt can choose the closest one for a requested size.
        // Every shape is scaled by s, so all four sizes show the same picture.
        for (int size : {16, 32, 48, 64}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal s = size;
            // A basin seen from above: a blue circle with an aerated ring and
            // a settled core.
            p.setPen(QPen(QColor(20, 60, 110), s / 16));
            p.setBrush(QColor(52, 120, 190));
            // The outer circle starts at 6% and spans 88% of the side, which leaves a margin for
            // the pen. At 16 px the pen is s / 16 = 1 px wide.
            p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 215, 240));
            for (int i = 0; i < 8; ++i) {
                // Eight dots sit on a ring of radius 0.3·s, one every π/4 (45°). At 32 px the ring
                // radius is 9.6 px and each dot's radius is 1.76 px.
                const qreal a = i * 3.14159265 / 4;
                const qreal cx = s / 2 + std::cos(a) * s * 0.3;
                const qreal cy = s / 2 + std::sin(a) * s * 0.3;
                p.drawEllipse(QPointF(cx, cy), s * 0.055, s * 0.055);
            }
            p.setBrush(QColor(120, 85, 40));
            p.drawEllipse(QPointF(s / 2, s / 2), s * 0.14, s * 0.14);
            result.addPixmap(pm);
        }
        return result;
    }();
    return icon;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(LoadQStr(str::AboutCaption));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);

    // Inside the class, this member label hides the free function of the same name. That is why
    // the next line must call sedrano::ProgramIcon.
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(sedrano::ProgramIcon().pixmap(32, 32));
    ProgramIcon->setFixedSize(32, 32);

    ProductName = new QLabel(panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont productFont(QStringLiteral("Tahoma"));
    productFont.setPixelSize(19);
    productFont.setBold(true);
    ProductName->setFont(productFont);

    Version = new QLabel(panel);
    Version->setObjectName(QStringLiteral("Version"));

    Comments = new QLabel(panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setMinimumSize(213, 54);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    // Top alignment keeps the icon level with the product name while the names column stretches.
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(6);
    names->addWidget(ProductName);
    names->addWidget(Version);
    // The stretch pushes the name and version to the top of their column.
    names->addStretch(1);
    top->addLayout(names, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 14, 14, 14);
    panelLayout->addLayout(top);
    panelLayout->addSpacing(10);
    panelLayout->addWidget(Comments, 1);

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(panel, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);

    // The texts; the box is not scaled.
    ProductName->setText(LoadQStr(str::ProductName));
    Version->setText(LoadQStr(str::AboutVersion));
    Comments->setText(LoadQStr(str::AboutComments));
    btnOK->setText(LoadQStr(str::Ok));

    // The size is fixed after the texts are set, so a long Comments text wraps inside its label
    // instead of growing the box. The centring below also relies on this size.
    setFixedSize(321, 237);
    setWindowIcon(sedrano::ProgramIcon());
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

}  // namespace sedrano
