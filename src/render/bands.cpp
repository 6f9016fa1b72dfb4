/*
 * Splits fills and pixmap draws into short bands and converts between logical coordinates and
 * device pixels. The painter's clip and pixel ratio set the band height through bandRowsFor(), and
 * forEachBand() then walks the area. InDevicePixels changes the painter's transform for its
 * lifetime and restores it on destruction, so it must end before the painter does.
 */
#include "render/bands.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace render {

namespace {
// The most rectangles of `clip` that share a row (its rectangles come in
// bands of equal tops).
int piecesPerRow(const QRegion &clip)
{
    int most = 1, run = 0, top = 0;
    for (const QRect &r : clip) {
        // Tops 0, 0, 5 give runs 1, 2, 1, hence 2.
        run = run > 0 && r.top() == top ? run + 1 : 1;
        top = r.top();
        most = std::max(most, run);
    }
    return most;
}
} // namespace

int bandRowsFor(QPainter &p)
{
    int pieces = 1;
    if (const QPaintEngine *engine = p.paintEngine())
        pieces = std::max(pieces, piecesPerRow(engine->systemClip()));
    if (p.hasClipping())
        pieces = std::max(pieces, piecesPerRow(p.clipRegion()));
    return bandRows(p.device() ? p.device()->devicePixelRatioF() : 1.0, pieces);
}

int deviceBandRowsFor(QPainter &p)
{
    // At ratio 2 with one piece, 95 / 2 gives 47 logical rows, so 94 device rows.
    return bandRowsFor(p) * int(std::ceil(p.device() ? p.device()->devicePixelRatioF() : 1.0));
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
        // An empty system clip counts as no limit. Otherwise it is mapped back from device pixels
        // and rounded outwards, keeping partly covered edges.
        if (!system.isEmpty())
            area = p.deviceTransform().inverted().mapRect(QRectF(system.boundingRect())).toAlignedRect();
    }
    if (p.hasClipping()) {
        const QRect own = p.clipBoundingRect().toAlignedRect();
        area = area.isNull() ? own : area & own;
    }
    return area;
}

QRect deviceRect(const QTransform &t, const QRect &r)
{
    // Halves round up on both sides of zero (qRound takes them away from
    // it): a picture whose origin lies beyond the rectangle must round its
    // edges as the window does.
    const auto edge = [](double v) { return int(std::floor(v + 0.5)); };
    const QRectF f = t.mapRect(QRectF(r));
    // QRect's corners are inclusive, hence the - 1. At ratio 1.5, x 1 with width 1 has edges 1.5
    // and 3, giving pixel 2 alone; its neighbour starts at 3.
    return QRect(QPoint(edge(f.left()), edge(f.top())), QPoint(edge(f.right()) - 1, edge(f.bottom()) - 1));
}

InDevicePixels::InDevicePixels(QPainter &p) : m_painter(p), m_toDevice(p.deviceTransform())
{
    p.save();
    // Cancels the whole device transform, leaving one unit per device pixel.
    p.setWorldTransform(m_toDevice.inverted() * p.worldTransform());
}

InDevicePixels::~InDevicePixels() { m_painter.restore(); }

QPoint InDevicePixels::origin() const { return QPoint(qRound(m_toDevice.dx()), qRound(m_toDevice.dy())); }

void drawPixmapInBands(QPainter &p, QPoint at, const QPixmap &pixmap)
{
    const double dpr = pixmap.devicePixelRatio();
    const QSize size(int(std::lround(pixmap.width() / dpr)), int(std::lround(pixmap.height() / dpr)));
    forEachBand(QRect(at, size), paintedArea(p), bandRowsFor(p), [&](int y, int h) {
        p.drawPixmap(QPointF(at.x(), at.y() + y), pixmap,
                     QRectF(0, std::round(y * dpr), pixmap.width(), std::round(h * dpr)));
    });
}

} // namespace render
