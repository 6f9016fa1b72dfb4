#pragma once

#include <QColor>
#include <QPoint>

class QPainter;
class QPixmap;
class QRegion;

namespace ui {

// Qt's raster engine hands any fill or blit taller than about a hundred
// rows to its thread pool. For the small, clipped areas a frame repaints
// sixty times a second, waking those threads costs more than the pixels:
// these draw in bands short enough to stay on the painting thread.
constexpr int kBandRows = 32;

// Fills `region` with `color`.
void fillInBands(QPainter &p, const QRegion &region, const QColor &color);
// Draws `pixmap` with its top-left corner at `at` (logical coordinates).
void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap);

} // namespace ui
