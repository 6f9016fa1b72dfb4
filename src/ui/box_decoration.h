#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace ui {

struct BoxShadow {
    QColor color;
    double blur = 0;   // blur radius, as a CSS or Material box shadow
    double spread = 0;
    QPointF offset;
    bool operator==(const BoxShadow &) const = default;
};

// Fill, border, rounded corners and an outer glow, painted by one function.
struct BoxDecoration {
    QColor fill = Qt::transparent;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
    double radius = 0;   // < 0: fully rounded (stadium) ends
    std::optional<BoxShadow> shadow;

    // Paints shadow, fill and border for a box occupying `rect`.
    void paint(QPainter &p, const QRectF &rect) const;
    // How far the shadow reaches outside the box on each side.
    QMarginsF shadowExtent() const;
    double effectiveRadius(const QRectF &rect) const;
    bool operator==(const BoxDecoration &) const = default;
};

// Draws a blurred rounded-rectangle shadow. The blurred corner patch is made
// once per (radius, blur, colour) and reused; edges are stretched from it,
// so a pulsing or resized glow is never re-blurred per frame.
void paintBoxShadow(QPainter &p, const QRectF &box, double radius, const BoxShadow &shadow);

// Draws what `paint` draws inside `area` (painter coordinates), from a
// pixmap made once per `key` and size and kept in QPixmapCache, so static
// shapes over an animated background cost one blit a frame instead of
// path filling and stroking. `paint` works in the same coordinates as
// `p`. Falls back to painting directly where a blit could not give the
// same pixels: a transform beyond whole-pixel moves, a fractional area or
// pixel ratio. Paints directly with a painter opacity below 1 unless
// `opacitySafe` (no two of the painted shapes overlap).
void drawCached(QPainter &p, const QRectF &area, const QString &key, const std::function<void(QPainter &)> &paint,
                bool opacitySafe = false);

// Draws a box that `paint` draws into a given rectangle, at `area`, from
// one picture of its corners (`corner` pixels square) and straight edges
// kept once per `key`, whatever the box's size: the middle is filled with
// `middle`. For boxes whose size changes (a panel growing with its text),
// where drawCached would keep and paint a new picture for every size.
// Falls back to drawCached where the pieces could not give its pixels.
void drawSliced(QPainter &p, const QRectF &area, int corner, const QString &key,
                const std::function<void(QPainter &, const QRectF &)> &paint, const QColor &middle);

// Number of distinct shadow patches made so far (tests check reuse).
int shadowPatchesMade();

} // namespace ui
