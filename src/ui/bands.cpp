/*
 * Paints fills and pixmaps as stacks of strips whose height depends on how complex the painter's
 * clip is, and works out the logical area being repainted so that pixmap strips outside it are
 * skipped.
 */
#include "ui/bands.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace ui {

bool simpleClip(QPainter &p)
{
    const QPaintEngine *engine = p.paintEngine();
    if (engine && engine->systemClip().rectCount() > 1)
        return false;
    return !p.hasClipping() || p.clipRegion().rectCount() <= 1;
}

void fillInBands(QPainter &p, const QRegion &region, const QColor &color)
{
    const int rows = bandRowsFor(p);
    for (const QRect &r : region)
        forEachBand(r, {}, rows, [&](int y, int h) { p.fillRect(QRect(r.left(), r.top() + y, r.width(), h), color); });
}

QRect paintedArea(QPainter &p)
{
    QRect area;
    if (const QPaintEngine *engine = p.paintEngine()) {
        const QRegion system = engine->systemClip();
        // The system clip is in device pixels, so it goes back through the inverse transform,
        // rounded outwards; an empty one counts as no limit.
        if (!system.isEmpty())
            area = p.deviceTransform().inverted().mapRect(QRectF(system.boundingRect())).toAlignedRect();
    }
    if (p.hasClipping()) {
        const QRect own = p.clipBoundingRect().toAlignedRect();
        area = area.isNull() ? own : area & own;
    }
    return area;
}

void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap)
{
    const double dpr = pixmap.devicePixelRatio();
    const QSize size(int(std::lround(pixmap.width() / dpr)), int(std::lround(pixmap.height() / dpr)));
    forEachBand(QRect(at, size), paintedArea(p), bandRowsFor(p), [&](int y, int h) {
        // The source rectangle counts the pixmap's own pixels: at a ratio of 1.5, the band at y 32
        // starts at row 48.
        p.drawPixmap(QPointF(at.x(), at.y() + y), pixmap,
                     QRectF(0, std::round(y * dpr), pixmap.width(), std::round(h * dpr)));
    });
}

} // namespace ui
