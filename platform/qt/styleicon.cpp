/*
 * Builds the program's icons from two sources. One kind of engine asks the application style for a
 * standard image only when the icon is first sized or drawn. The other paints one of the program's
 * own pictures on a 16-pixel grid and keeps each size and mode it paints. Both draw through
 * PaintCentred, which asks the engine for a pixmap at the painter's device pixel ratio and centres
 * it. Disabled and selected images come from the style's generatedIconPixmap with the application
 * palette. SharedStyleIcon and PaintedIcon keep one QIcon per image in a function-static map, so
 * callers share an engine and its caches.
 */
#include "platform/qt/styleicon.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace sedrano {

namespace {

// Holds two caches filled on demand: the style's single standard pixmap and the full standard
// icon. A request no larger than the small pixmap in at least one side is served from it; anything
// larger goes to the full icon. clone copies whatever has been read so far.
class TStyleIconEngine final : public QIconEngine {
  public:
    explicit TStyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}

    QIconEngine* clone() const override { return new TStyleIconEngine(*this); }
    QString key() const override { return QStringLiteral("SedranoStyleIcon"); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Reports the small image's size cut down to the request, which matches pixmap, since
        // pixmap scales the small image down only when it overflows the request.
        if (const QPixmap* small = SmallFor(size)) return small->size().boundedTo(size);
        return Full().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap* small = SmallFor(size);
        if (!small) return Full().pixmap(size, mode, state);
        QPixmap pm = *small;
        // A request smaller than the small image in either side scales it down, keeping its
        // proportions: 16×16 into 12×20 gives 12×12.
        if (pm.width() > size.width() || pm.height() > size.height())
            pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Normal and active images are the style's own pixels; disabled and selected ones are
        // derived by the style from the image as it will be shown.
        if (mode == QIcon::Normal || mode == QIcon::Active) return pm;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        // A style that produces no pixmap leaves the image unchanged.
        return generated.isNull() ? pm : generated;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        PaintCentred(*this, painter, rect, mode, state);
    }

    // Only sizes from the full icon are listed, so asking for them reads every size the style has.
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
        // Null only when the request exceeds the small image in both sides: with a 16×16 image,
        // 24×24 goes to the full icon while 24×16 is still served small.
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

QIcon SharedStyleIcon(QStyle::StandardPixmap which) {
    // Keyed by the pixmap's integer value; copies of a QIcon share its engine, so each later call
    // returns the engine whose caches were already filled.
    static std::map<int, QIcon> icons;
    auto it = icons.find(int(which));
    if (it == icons.end()) it = icons.emplace(int(which), StyleIcon(which)).first;
    return it->second;
}

void PaintPicture(QPainter& p, TPicture picture) {
    // Coordinates ending in .5 put the 1-pixel pen on pixel centres at scale 1, so edges stay
    // sharp on the unscaled 16-pixel grid.
    const QColor ink(60, 60, 60);
    p.setPen(QPen(ink, 1));
    switch (picture) {
        case TPicture::Printer:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper in
            p.setBrush(QColor(170, 170, 175));
            p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);  // body
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));  // paper out
            p.setPen(QPen(QColor(40, 160, 60), 1.2));
            p.drawPoint(QPointF(12.5, 8.5));
            break;
        case TPicture::Preview:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 1.5, 9, 12));  // page
            p.setPen(QPen(QColor(150, 150, 150), 0.8));
            for (qreal y = 4; y < 11; y += 2) p.drawLine(QPointF(4, y), QPointF(10, y));
            p.setPen(QPen(ink, 1.4));
            p.setBrush(QColor(200, 225, 250, 200));
            p.drawEllipse(QPointF(9.5, 9.5), 3.2, 3.2);  // lens
            p.drawLine(QPointF(11.8, 11.8), QPointF(14.8, 14.8));
            break;
    }
}

namespace {

// A picture painted at each size and mode it is first asked for, then kept.
class TPaintedIconEngine final : public QIconEngine {
  public:
    explicit TPaintedIconEngine(TPicture picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new TPaintedIconEngine(*this); }
    QString key() const override { return QStringLiteral("SedranoPaintedIcon"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Pictures are square and use the shorter side of the request, at least 1: a 24×20 request
        // paints at 20×20, and a 0×0 request at 1×1.
        const int side = std::max(1, std::min(size.width(), size.height()));
        const std::pair<int, int> at{side, int(mode)};
        auto it = cache_.find(at);
        if (it != cache_.end()) return it->second;
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // Maps the 16-unit grid onto the pixmap; at side 20 every unit becomes 1.25 pixels.
            p.scale(side / 16.0, side / 16.0);
            PaintPicture(p, picture_);
        }
        // Normal and active keep the painted pixels; the mode is part of the cache key, so each
        // derived image is made once per size.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        // State is not in the key, so all states share the entry for a side and mode.
        return cache_.emplace(at, pm).first->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        PaintCentred(*this, painter, rect, mode, state);
    }

    // Fixed sizes whatever the mode; any other size is still painted on request.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32)};
    }

  private:
    TPicture picture_;
    std::map<std::pair<int, int>, QPixmap> cache_;
};

}  // namespace

QIcon PaintedIcon(TPicture picture) {
    static std::map<TPicture, QIcon> icons;
    auto it = icons.find(picture);
    if (it != icons.end()) return it->second;
    const QIcon icon(new TPaintedIconEngine(picture));
    return icons.emplace(picture, icon).first->second;
}

void PaintCentred(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode,
                  QIcon::State state) {
    // A painter without a device is treated as ratio 1.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap pm = engine.pixmap(rect.size() * dpr, mode, state);
    pm.setDevicePixelRatio(dpr);
    const QSize shown = pm.deviceIndependentSize().toSize();
    // The pixmap is centred by its size in device-independent pixels: a 16×16 image at ratio 1 in
    // a 20×20 rect lands 2 pixels in from the top-left.
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        pm);
}

}  // namespace sedrano
