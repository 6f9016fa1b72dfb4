#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;
class QPixmap;
class QRegion;

namespace ui {

// Qt's raster engine hands any fill or blit taller than about a hundred
// rows to its thread pool. For the small, clipped areas a frame repaints
// sixty times a second, waking those threads costs more than the pixels:
// these draw in bands short enough to stay on the painting thread.
constexpr int kBandRows = 32;

// The part of the painter's device that this paint repaints (its system
// clip and its own clip), in the painter's coordinates; null when nothing
// limits it.
QRect paintedArea(QPainter &p);

// Whether the painter clips to one rectangle at most: then any blit or
// fill is blended straight onto the device, and needs no bands.
bool simpleClip(QPainter &p);
// The rows a band may have under the painter's clip.
inline int bandRowsFor(QPainter &p) { return simpleClip(p) ? 1 << 20 : kBandRows; }

// Calls draw(y, h) for each band of at most `rows` rows down `area`, y from
// its top; bands outside `visible` (when not null) are left out.
template <typename Draw>
void forEachBand(const QRect &area, const QRect &visible, int rows, Draw &&draw)
{
    for (int y = 0; y < area.height(); y += rows) {
        const int h = area.height() - y < rows ? area.height() - y : rows;
        if (visible.isNull() || visible.intersects(QRect(area.left(), area.top() + y, area.width(), h)))
            draw(y, h);
    }
}

// Fills `region` with `color`.
void fillInBands(QPainter &p, const QRegion &region, const QColor &color);
// Draws `pixmap` with its top-left corner at `at` (logical coordinates);
// bands outside what is repainted are left out.
void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap);

} // namespace ui
