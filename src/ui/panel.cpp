#include "ui/panel.h"

#include "ui/bands.h"
#include "ui/blend.h"
#include "ui/layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

void BoxEffect::setOpacity(double opacity)
{
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    update();
}

void BoxEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0)
        return;
    if (m_opacity >= 1) {
        drawSource(painter);
        return;
    }
    if (auto *widget = qobject_cast<QWidget *>(parent()))
        drawFaded(painter, widget, m_opacity, m_picture);
}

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
        buffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        buffer.setDevicePixelRatio(dpr);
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
    // Drawn whole: the clip keeps out what this paint did not render, and
    // the pixels land exactly where a whole render's would.
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    if (const QPointF at = QPointF(area.topLeft()) * dpr; at == QPointF(at.toPoint())) {
        // Laid in device pixels, one to one: at a fractional pixel ratio
        // the raster engine blends a picture it has to scale several
        // times slower, though the scale lands every pixel on one.
        const InDevicePixels device(*painter);
        painter->drawImage(QRect(at.toPoint(), buffer.size()), buffer, buffer.rect());
    } else {
        painter->setWorldTransform(QTransform());
        painter->drawImage(area.topLeft(), buffer);
    }
    painter->restore();
}

void setWidgetOpacity(QWidget *w, double opacity)
{
    // A widget kept as a picture fades through its picture.
    if (auto *layer = qobject_cast<LayerEffect *>(w->graphicsEffect())) {
        layer->setOpacity(opacity);
        return;
    }
    auto *effect = qobject_cast<BoxEffect *>(w->graphicsEffect());
    if (opacity >= 1) {
        if (effect)
            w->setGraphicsEffect(nullptr); // deletes it
    } else {
        if (!effect) {
            effect = new BoxEffect(w);
            w->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    }
    changed(w, w->rect());
    if (Glow *g = Glow::of(w); g && w->parentWidget())
        update(w->parentWidget(), g->glowRect());
}

double widgetOpacity(const QWidget *w)
{
    if (auto *layer = qobject_cast<LayerEffect *>(w->graphicsEffect()))
        return layer->opacity();
    auto *effect = qobject_cast<BoxEffect *>(w->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// ---------------------------------------------------------------------------

Glow::Glow(QWidget *w) : QObject(w), m_widget(w)
{
    setObjectName(QStringLiteral("ui::Glow"));
    w->installEventFilter(this);
    attachToParent();
}

Glow *Glow::of(const QWidget *w)
{
    return w->findChild<Glow *>(QStringLiteral("ui::Glow"), Qt::FindDirectChildrenOnly);
}

void Glow::set(QWidget *w, const std::optional<BoxShadow> &shadow, double radius)
{
    Glow *g = of(w);
    if (!shadow) {
        if (g) {
            g->updateArea(g->m_lastRect);
            delete g;
        }
        return;
    }
    if (!g)
        g = new Glow(w);
    if (g->m_shadow == *shadow && g->m_radius == radius)
        return;
    g->m_shadow = *shadow;
    g->m_radius = radius;
    const QRect now = g->glowRect();
    g->updateArea(g->m_lastRect | now);
    g->m_lastRect = now;
}

void Glow::attachToParent()
{
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = m_widget->parentWidget();
    // A Panel paints its children's glows itself, over its own fill.
    if (m_parent && !qobject_cast<Panel *>(m_parent.data()))
        m_parent->installEventFilter(this);
}

QRect Glow::glowRect() const
{
    BoxDecoration d;
    d.shadow = m_shadow;
    return (QRectF(m_widget->geometry()) + d.shadowExtent()).toAlignedRect();
}

void Glow::updateArea(const QRect &area)
{
    if (m_parent && !area.isEmpty())
        repaint(m_parent, area, m_widget);
}

void Glow::paint(QPainter &p) const
{
    if (m_held)
        return;
    if (!m_widget->isVisible() && !m_widget->isVisibleTo(m_widget->parentWidget()))
        return;
    if (m_widget->isHidden())
        return;
    const double opacity = widgetOpacity(m_widget);
    if (opacity <= 0)
        return;
    p.save();
    p.setOpacity(p.opacity() * opacity);
    const QRectF box(m_widget->geometry());
    paintBoxShadow(p, box, std::min(m_radius, std::min(box.width(), box.height()) / 2), m_shadow);
    p.restore();
}

void Glow::paintChildGlows(QPainter &p, QWidget *parent, const QRect &clip)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isHidden())
            continue;
        if (Glow *g = of(w); g && g->glowRect().intersects(clip))
            g->paint(p);
    }
}

bool Glow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::ParentChange:
            updateArea(m_lastRect);
            attachToParent();
            m_lastRect = glowRect();
            updateArea(m_lastRect);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: {
            const QRect now = glowRect();
            updateArea(m_lastRect | now);
            m_lastRect = now;
            break;
        }
        default:
            break;
        }
    } else if (watched == m_parent && event->type() == QEvent::Paint) {
        // Runs before the parent's own paintEvent: the glow lies beneath
        // whatever the parent and the widget draw.
        const QRect clip = static_cast<QPaintEvent *>(event)->rect();
        if (glowRect().intersects(clip)) {
            QPainter p(m_parent);
            p.setClipRegion(static_cast<QPaintEvent *>(event)->region());
            paint(p);
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

Panel::Panel(const BoxDecoration &decoration, QWidget *parent) : QWidget(parent)
{
    setDecoration(decoration);
}

void Panel::setDecoration(const BoxDecoration &decoration)
{
    if (m_decoration == decoration && decoration.shadow.has_value() == (Glow::of(this) != nullptr))
        return;
    m_decoration = decoration;
    Glow::set(this, decoration.shadow, decoration.radius < 0 ? 1e9 : decoration.radius);
    ui::update(this);
}

void Panel::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    BoxDecoration d = m_decoration;
    d.shadow.reset(); // our own glow is painted by our parent
    d.paint(p, QRectF(rect()));
    Glow::paintChildGlows(p, this, e->rect());
}

} // namespace ui
