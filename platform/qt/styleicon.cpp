#include "platform/qt/styleicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace sedrano {

namespace {

class TStyleIconEngine final : public QIconEngine {
  public:
    explicit TStyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}

    QIconEngine* clone() const override { return new TStyleIconEngine(*this); }
    QString key() const override { return QStringLiteral("SedranoStyleIcon"); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (const QPixmap* small = SmallFor(size)) return small->size().boundedTo(size);
        return Full().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap* small = SmallFor(size);
        if (!small) return Full().pixmap(size, mode, state);
        QPixmap pm = *small;
        if (pm.width() > size.width() || pm.height() > size.height())
            pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || mode == QIcon::Active) return pm;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        return generated.isNull() ? pm : generated;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        PaintCentred(*this, painter, rect, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Full().availableSizes(mode, state);
    }

  private:
    // The small image when it serves `size` (it is not smaller than the
    // request in both directions), else nullptr.
    const QPixmap* SmallFor(const QSize& size) {
        if (!smallRead_) {
            smallRead_ = true;
            small_ = QApplication::style()->standardPixmap(which_);
        }
        if (small_.isNull()) return nullptr;
        if (size.width() > small_.width() && size.height() > small_.height()) return nullptr;
        return &small_;
    }

    QIcon Full() {
        if (!fullRead_) {
            fullRead_ = true;
            full_ = QApplication::style()->standardIcon(which_);
        }
        return full_;
    }

    QStyle::StandardPixmap which_;
    QPixmap small_;  // the style's single small image (null: it has none)
    bool smallRead_ = false;
    QIcon full_;  // every size; read only when a large size is drawn
    bool fullRead_ = false;
};

}  // namespace

QIcon StyleIcon(QStyle::StandardPixmap which) {
    return QIcon(new TStyleIconEngine(which));
}

void PaintCentred(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode,
                  QIcon::State state) {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap pm = engine.pixmap(rect.size() * dpr, mode, state);
    pm.setDevicePixelRatio(dpr);
    const QSize shown = pm.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        pm);
}

}  // namespace sedrano
