#include "render/fade.h"

#include "render/bands.h"
#include "render/blend.h"
#include "render/layer.h"
#include "render/picture_memory.h"
#include "render/pixel_grid.h"
#include "ui/panel.h"

#include <QPainter>

namespace render {

void drawFaded(QPainter *painter, QWidget *widget, double opacity, QImage &buffer)
{
    // What sourcePixmap(DeviceCoordinates, NoPad) renders, into a buffer of
    // our own: the widget's rect in device coordinates, whole pixels.
    const QTransform toDevice = painter->worldTransform();
    const QRect area = toDevice.mapRect(QRectF(widget->rect())).toAlignedRect();
    if (area.isEmpty())
        return;
    // The part of the widget this paint reaches (the engine's system clip
    // is in device pixels); no clip means all of it.
    QRegion part(widget->rect());
    if (const QRegion device = painter->paintEngine()->systemClip(); !device.isEmpty()) {
        const QTransform back = painter->deviceTransform().inverted();
        QRegion reached;
        for (const QRect &r : device)
            reached += back.mapRect(QRectF(r)).toAlignedRect();
        part &= reached;
    }
    if (part.isEmpty())
        return;
    const qreal dpr = painter->device()->devicePixelRatio();
    const QSize pixels = area.size() * dpr;
    if (buffer.size() != pixels || buffer.devicePixelRatio() != dpr) {
        buffer = newPicture(pixels, dpr);
    }
    const QPoint origin = toDevice.map(QPoint()) - area.topLeft();
    // Cleared in whole device pixels, every one the render below may touch:
    // the buffer lives for this paint only. A widget that paints all of
    // itself opaque (its promise to Qt) covers the last frame anyway.
    if (!widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
        for (const QRect &r : part) {
            const QRectF f(r.translated(origin));
            clearPixels(buffer, QRectF(f.topLeft() * dpr, f.size() * dpr).toAlignedRect());
        }
    }
    widget->render(&buffer, origin + part.boundingRect().topLeft(), part, QWidget::DrawChildren);
    layFaded(painter, area, buffer, opacity);
}

void layFaded(QPainter *painter, const QRect &area, const QImage &buffer, double opacity)
{
    // Drawn whole: the clip keeps out what this paint did not render, and
    // the pixels land exactly where a whole render's would.
    const qreal dpr = buffer.devicePixelRatio();
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    // Laid in device pixels, one to one: at a fractional pixel ratio the
    // raster engine blends a picture it has to scale several times slower,
    // though the scale lands every pixel on one.
    const QPointF at = QPointF(area.topLeft()) * dpr;
    const QPoint pixel(laidAtPixel(at.x()), laidAtPixel(at.y()));
    const InDevicePixels device(*painter);
    painter->drawImage(QRect(pixel, buffer.size()), buffer, buffer.rect());
    painter->restore();
}

void setWidgetOpacity(QWidget *w, double opacity)
{
    auto *layer = qobject_cast<LayerEffect *>(w->graphicsEffect());
    if (opacity >= 1 && layer && layer->isForFade()) {
        const bool handed = layer->handOver();
        w->setGraphicsEffect(nullptr); // deletes it; the widget paints itself again
        if (!handed)
            changed(w, w->rect());
    } else if (layer) {
        // A widget kept as a picture fades through its picture.
        layer->setOpacity(opacity);
    } else if (opacity < 1) {
        // What fades changes only by its own animations while it does: it
        // is kept as a picture, composed at each opacity, and only what it
        // is known to change is rendered again.
        layer = new LayerEffect(w);
        layer->setForFade();
        layer->setHeld(true);
        layer->setOpacity(opacity);
    }
    if (ui::Glow *g = ui::Glow::of(w); g && w->parentWidget())
        update(w->parentWidget(), g->glowRect());
}

double widgetOpacity(const QWidget *w)
{
    auto *layer = qobject_cast<LayerEffect *>(w->graphicsEffect());
    return layer ? layer->opacity() : 1.0;
}

} // namespace render
