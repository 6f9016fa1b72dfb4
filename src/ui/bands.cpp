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
        for (int y = r.top(); y <= r.bottom(); y += rows)
            p.fillRect(QRect(r.left(), y, r.width(), std::min(rows, r.bottom() + 1 - y)), color);
}

QRect paintedArea(QPainter &p)
{
    QRect area;
    if (const QPaintEngine *engine = p.paintEngine()) {
        const QRegion system = engine->systemClip();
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
    const int rows = int(std::lround(pixmap.height() / dpr));
    const int columns = int(std::lround(pixmap.width() / dpr));
    const QRect visible = paintedArea(p);
    const int band = bandRowsFor(p);
    for (int y = 0; y < rows; y += band) {
        const int h = std::min(band, rows - y);
        if (!visible.isNull() && !visible.intersects(QRect(at.x(), at.y() + y, columns, h)))
            continue;
        p.drawPixmap(QPointF(at.x(), at.y() + y), pixmap,
                     QRectF(0, std::round(y * dpr), pixmap.width(), std::round(h * dpr)));
    }
}

} // namespace ui
