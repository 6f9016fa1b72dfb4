#include "ui/layer.h"

#include "ui/bands.h"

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
    m_opacity = opacity;
    update();
}

void LayerEffect::invalidate()
{
    m_valid = QRegion();
    m_whole = false;
}

void LayerEffect::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceAttached | SourceDetached | SourceBoundingRectChanged))
        invalidate();
}

bool LayerEffect::prepare(const QSize &size, double dpr)
{
    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    if (pixels.isEmpty())
        return false;
    if (m_image.size() != pixels || m_image.devicePixelRatio() != dpr) {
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
    const int rows = simpleClip ? area.height() : kBandRows;
    for (int y = area.top(); y <= area.bottom(); y += rows) {
        const QRect band(area.left(), y, area.width(), std::min(rows, area.bottom() + 1 - y));
        p.drawImage(band, m_image,
                    QRectF(band.left() * dpr, band.top() * dpr, band.width() * dpr, band.height() * dpr));
    }
    p.setOpacity(before);
}

bool LayerEffect::renderArea(const QRegion &area, double dpr)
{
    if (!prepare(m_widget->size(), dpr))
        return false;
    const QRegion inside = area & m_widget->rect();
    if (inside.isEmpty())
        return true;
    {
        QPainter clear(&m_image);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : inside)
            clear.fillRect(r, Qt::transparent);
    }
    m_rendering = true;
    m_widget->render(&m_image, inside.boundingRect().topLeft(), inside, QWidget::DrawChildren);
    m_rendering = false;
    if (!m_whole) {
        m_valid += inside;
        m_whole = m_valid == QRegion(m_widget->rect());
    }
    return true;
}

void repaint(QWidget *w, const QRegion &area)
{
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
    if (device.isEmpty()) {
        area = m_widget->rect();
    } else {
        const QTransform back = t.inverted();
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
