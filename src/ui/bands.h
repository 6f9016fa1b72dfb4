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

// Fills `region` with `color`.
void fillInBands(QPainter &p, const QRegion &region, const QColor &color);
// Draws `pixmap` with its top-left corner at `at` (logical coordinates);
// bands outside what is repainted are left out.
void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap);

} // namespace ui
