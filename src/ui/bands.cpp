#include "ui/bands.h"

#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace ui {

void fillInBands(QPainter &p, const QRegion &region, const QColor &color)
{
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); y += kBandRows)
            p.fillRect(QRect(r.left(), y, r.width(), std::min(kBandRows, r.bottom() + 1 - y)), color);
}

void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap)
{
    const double dpr = pixmap.devicePixelRatio();
    const int rows = int(std::lround(pixmap.height() / dpr));
    for (int y = 0; y < rows; y += kBandRows) {
        const int h = std::min(kBandRows, rows - y);
        p.drawPixmap(QPointF(at.x(), at.y() + y), pixmap,
                     QRectF(0, std::round(y * dpr), pixmap.width(), std::round(h * dpr)));
    }
}

} // namespace ui
