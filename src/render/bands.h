#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QPainter;
class QPixmap;
class QRegion;

namespace render {

// Qt's raster engine hands any fill or blit that spans 96 or more row
// pieces (device rows, each cut once more by every rectangle of a clip of
// many) to its thread pool. For the small areas a frame repaints sixty
// times a second, waking those threads costs more than the pixels: these
// draw in bands short enough to stay on the painting thread, and whatever
// paints often does so under a clip of one rectangle.
constexpr int kMostSpans = 95;

// The part of the painter's device that this paint repaints (its system
// clip and its own clip), in the painter's coordinates; null when nothing
// limits it.
QRect paintedArea(QPainter &p);

// The rows (logical) a band may have at pixel ratio `dpr` where a clip
// cuts every row into `pieces`.
inline int bandRows(double dpr, int pieces = 1)
{
    const int perRow = pieces * int(dpr + 0.999);
    return perRow >= kMostSpans ? 1 : kMostSpans / perRow;
}
// The rows a band may have with this painter: its device's pixel ratio,
// and its clip's rectangles side by side.
int bandRowsFor(QPainter &p);
// The same in device rows, for what is laid in device pixels.
int deviceBandRowsFor(QPainter &p);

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

// The device pixels a fill of logical `r` covers through `t` (a scale and
// a move): each edge rounded, as the window's repaint clips an area, so
// that two rectangles side by side meet exactly at any pixel ratio.
QRect deviceRect(const QTransform &t, const QRect &r);

// While it lives, the painter draws in its device's pixels. Pictures laid
// piece by piece go through it at a fractional pixel ratio, where a logical
// edge falls inside a device pixel that two pieces would then both blend.
class InDevicePixels {
public:
    explicit InDevicePixels(QPainter &p);
    ~InDevicePixels();
    InDevicePixels(const InDevicePixels &) = delete;
    InDevicePixels &operator=(const InDevicePixels &) = delete;
    QRect map(const QRect &logical) const { return deviceRect(m_toDevice, logical); }
    // The device pixel at the painter's logical origin.
    QPoint origin() const;

private:
    QPainter &m_painter;
    QTransform m_toDevice;
};

// Fills `region` with `color`.
void fillInBands(QPainter &p, const QRegion &region, const QColor &color);
// Draws `pixmap` with its top-left corner at `at` (logical coordinates);
// bands outside what is repainted are left out.
void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap);

} // namespace render
