/*
 * Renders a widget tree into an image and draws that image in the widget's place, faded as one. A
 * window repaint enters draw, which turns the clip into widget coordinates, has renderArea refresh
 * those pixels and lets compose lay them. m_valid records which pixels have been rendered, covers
 * answers from it, and m_whole is its shortcut for the full rectangle. A second image keeps what
 * lies beneath one chosen child. The free function repaint offers a changed area to the nearest
 * layer's direct painter before falling back to an ordinary update.
 */
#include "ui/layer.h"

#include "ui/bands.h"
#include "ui/blend.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

LayerEffect::LayerEffect(QWidget *widget) : QGraphicsEffect(widget), m_widget(widget)
{
    widget->setGraphicsEffect(this);
}

void LayerEffect::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity)
        return;
    // The picture holds unfaded pixels and the opacity is applied as they are laid, so a new value
    // does not invalidate them.
    m_opacity = opacity;
    update();
}

void LayerEffect::invalidate()
{
    m_valid = QRegion();
    m_whole = false;
    m_underValid = QRegion();
}

void LayerEffect::setLive(QWidget *live)
{
    if (m_live)
        m_live->removeEventFilter(this);
    m_live = live;
    m_underValid = QRegion();
    if (m_live)
        m_live->installEventFilter(this);
}

bool LayerEffect::eventFilter(QObject *watched, QEvent *event)
{
    // While what lies beneath the live widget is rendered, it paints nothing.
    return m_hideLive && watched == m_live && event->type() == QEvent::Paint;
}

QRect LayerEffect::liveRect() const
{
    // Only while nothing but its ancestors shares its rectangle: then it is
    // the last thing painted there, and beneath it is all the rest.
    if (!m_live || !m_live->isVisible() || !m_widget->isAncestorOf(m_live) || !m_live->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return {};
    const QRect rect(m_live->mapTo(m_widget, QPoint()), m_live->size());
    const QList<QWidget *> all = m_widget->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        // A visible widget that overlaps the live one rules it out, whether it lies above or
        // below, since stacking order is not looked at. Ancestors are exempt because they paint
        // before it.
        if (w == m_live || w->isAncestorOf(m_live) || !w->isVisible())
            continue;
        if (QRect(w->mapTo(m_widget, QPoint()), w->size()).intersects(rect))
            return {};
    }
    return rect;
}

void LayerEffect::sourceChanged(ChangeFlags flags)
{
    // A plain change of content is left out on purpose: the repaint it causes renders just the
    // changed part.
    if (flags & (SourceAttached | SourceDetached | SourceBoundingRectChanged))
        invalidate();
}

bool LayerEffect::prepare(const QSize &size, double dpr)
{
    // Rounded up so the last partial pixel has room: 101 wide at ratio 1.5 is 151.5, kept as 152.
    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    if (pixels.isEmpty())
        return false;
    if (m_image.size() != pixels || m_image.devicePixelRatio() != dpr) {
        // A new QImage has undefined pixels, so the record of what was rendered must go with the
        // old one.
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(dpr);
        invalidate();
    }
    return true;
}

bool LayerEffect::covers(const QRect &area, double dpr) const
{
    if (m_image.isNull() || m_image.devicePixelRatio() != dpr)
        return false;
    return m_whole ? m_widget->rect().contains(area) : (QRegion(area) - m_valid).isEmpty();
}

void LayerEffect::compose(QPainter &p, const QRect &area, bool simpleClip) const
{
    if (m_opacity <= 0)
        return;
    const double dpr = m_image.devicePixelRatio();
    const double before = p.opacity();
    p.setOpacity(before * m_opacity);
    forEachBand(area, {}, simpleClip ? std::max(1, area.height()) : kBandRows, [&](int y, int h) {
        const QRect band(area.left(), area.top() + y, area.width(), h);
        // The target is in widget coordinates, the source in image pixels: at ratio 2 a band at y
        // 10, 20 high, reads from row 20, 40 high.
        p.drawImage(band, m_image,
                    QRectF(band.left() * dpr, band.top() * dpr, band.width() * dpr, band.height() * dpr));
    });
    p.setOpacity(before);
}

bool LayerEffect::renderArea(const QRegion &area, double dpr)
{
    if (!prepare(m_widget->size(), dpr))
        return false;
    const QRegion inside = area & m_widget->rect();
    if (inside.isEmpty())
        return true;
    // What lies beneath the live widget is kept at whole pixel ratios only,
    // where a rectangle's pixels are its own.
    const QRect live = dpr == std::floor(dpr) ? liveRect() : QRect();
    // The kept pixels are placed relative to the live widget's corner, so they are of no use once
    // it moves or changes size.
    if (live != m_underRect) {
        m_underRect = live;
        m_underValid = QRegion();
    }
    const int scale = int(dpr);
    auto pixels = [scale](const QRect &r) { return QRect(r.topLeft() * scale, r.size() * scale); };
    auto renderLiveOver = [&](const QRegion &part) {
        const QRegion local = part.translated(-live.topLeft());
        // render puts the corner of the region's bounding box at the offset, so that corner is
        // added back to keep the part in place. The empty flags leave out the window background,
        // which would cover what was copied beneath.
        m_live->render(&m_image, live.topLeft() + local.boundingRect().topLeft(), local, {});
    };
    // Rendering the widget calls this effect's draw again; the flag makes it paint the source
    // directly instead of coming back here.
    m_rendering = true;
    if (!live.isNull() && live.contains(inside.boundingRect()) && (inside - m_underValid).isEmpty()) {
        // A change in the live widget alone: beneath it as it was, then it.
        for (const QRect &r : inside)
            copyPixels(m_under, pixels(r.translated(-live.topLeft())), m_image, pixels(r).topLeft());
        renderLiveOver(inside);
        m_rendering = false;
        return true;
    }
    {
        QPainter clear(&m_image);
        // Source mode replaces the old pixels. Under the default mode a transparent fill changes
        // nothing, and translucent parts would build up over their earlier selves.
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : inside)
            clear.fillRect(r, Qt::transparent);
    }
    // Everything but the live widget, kept where it lies beneath it; then
    // the live widget over it.
    const QRegion liveArea = live.isNull() ? QRegion() : inside & live;
    // With the live widget's paint events swallowed, the picture briefly holds just what lies
    // beneath it, ready to be copied into m_under.
    m_hideLive = !liveArea.isEmpty();
    m_widget->render(&m_image, inside.boundingRect().topLeft(), inside, QWidget::DrawChildren);
    m_hideLive = false;
    if (!liveArea.isEmpty()) {
        if (m_under.size() != pixels(live).size()) {
            m_under = QImage(pixels(live).size(), QImage::Format_ARGB32_Premultiplied);
            m_underValid = QRegion();
        }
        for (const QRect &r : liveArea)
            copyPixels(m_image, pixels(r), m_under, pixels(r.translated(-live.topLeft())).topLeft());
        m_underValid += liveArea;
        renderLiveOver(liveArea);
    }
    m_rendering = false;
    if (!m_whole) {
        m_valid += inside;
        m_whole = m_valid == QRegion(m_widget->rect());
    }
    return true;
}

void repaint(QWidget *w, const QRegion &area)
{
    // Carries the area from w's coordinates into those of each ancestor: for w at (5, 5) in a
    // panel at (10, 20), the panel's parent sees it moved by (15, 25). The nearest layer alone is
    // asked; if it declines, the walk ends and w updates normally.
    QPoint offset;
    for (QWidget *a = w; a && !a->isWindow(); a = a->parentWidget()) {
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect())) {
            if (layer->takeRepaint((area & w->rect()).translated(offset)))
                return;
            break;
        }
        offset += a->pos();
    }
    w->update(area);
}

void LayerEffect::draw(QPainter *painter)
{
    if (m_rendering) { // rendering into the picture: the widget as it is
        drawSource(painter);
        return;
    }
    // Only the window's own repaints go through the picture; a grab or a
    // render elsewhere paints the widgets as they are, faded as one.
    QBackingStore *store = m_widget->window()->backingStore();
    const QTransform t = painter->deviceTransform();
    const double dpr = painter->device()->devicePixelRatioF();
    if (!store || painter->device() != store->paintDevice() || t.type() > QTransform::TxScale ||
        t.m11() != dpr || t.m22() != dpr || !prepare(m_widget->size(), dpr)) {
        if (m_opacity >= 1) {
            drawSource(painter);
        } else if (m_opacity > 0) {
            QPoint offset;
            const QPixmap pm = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
            if (!pm.isNull()) {
                painter->save();
                // The pixmap and its offset are in device coordinates, so the painter's own
                // transform must not be applied a second time.
                painter->setWorldTransform(QTransform());
                painter->setOpacity(painter->opacity() * m_opacity);
                painter->drawPixmap(offset, pm);
                painter->restore();
            }
        }
        return;
    }
    // The part the window repaints, in the widget's coordinates.
    QRegion area;
    const QRegion device = painter->paintEngine()->systemClip();
    // An empty system clip means no restriction, not that nothing is to be painted.
    if (device.isEmpty()) {
        area = m_widget->rect();
    } else {
        const QTransform back = t.inverted();
        // Rounded outwards so no partly covered pixel is missed: 10 device pixels at ratio 1.5 are
        // 6.67 wide and become 7.
        for (const QRect &r : device)
            area += back.mapRect(QRectF(r)).toAlignedRect();
        area &= m_widget->rect();
    }
    if (area.isEmpty())
        return;
    if (m_opacity <= 0) {
        // Nothing shows; what changed here is rendered once it does.
        m_valid -= area;
        m_whole = false;
        return;
    }
    ++m_captures;
    renderArea(area, dpr);
    painter->save();
    for (const QRect &r : area)
        compose(*painter, r);
    painter->restore();
}

} // namespace ui
