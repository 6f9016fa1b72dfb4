#include "ui/panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

void BoxEffect::setShadow(const std::optional<BoxShadow> &shadow, double radius)
{
    if (m_shadow == shadow && m_radius == radius)
        return;
    m_shadow = shadow;
    m_radius = radius;
    updateBoundingRect();
    update();
}

void BoxEffect::setOpacity(double opacity)
{
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    update();
}

QRectF BoxEffect::boundingRectFor(const QRectF &rect) const
{
    if (!m_shadow)
        return rect;
    BoxDecoration d;
    d.shadow = m_shadow;
    return rect + d.shadowExtent();
}

bool BoxEffect::insideAnotherEffect() const
{
    auto *w = qobject_cast<QWidget *>(parent());
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->graphicsEffect() && p->graphicsEffect()->isEnabled())
            return true;
    return false;
}

void BoxEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0)
        return;
    if (m_shadow) {
        painter->save();
        painter->setOpacity(painter->opacity() * m_opacity);
        const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
        paintBoxShadow(*painter, box, std::min(m_radius, std::min(box.width(), box.height()) / 2), *m_shadow);
        painter->restore();
    }
    // Drawn straight through, the source of an effect nested in another
    // effect's offscreen rendering lands offset by its own position (a Qt
    // fault); through a logical pixmap it lands right, in both cases.
    if (m_opacity >= 1 && !insideAnotherEffect()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pm = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pm.isNull())
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->drawPixmap(offset, pm);
    painter->restore();
}

void setWidgetOpacity(QWidget *w, double opacity)
{
    auto *effect = qobject_cast<BoxEffect *>(w->graphicsEffect());
    if (opacity >= 1 && (!effect || !effect->hasShadow())) {
        if (effect)
            w->setGraphicsEffect(nullptr); // deletes it
        return;
    }
    if (!effect) {
        effect = new BoxEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

double widgetOpacity(const QWidget *w)
{
    auto *effect = qobject_cast<BoxEffect *>(w->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

Panel::Panel(const BoxDecoration &decoration, QWidget *parent) : QWidget(parent)
{
    setDecoration(decoration);
}

void Panel::setDecoration(const BoxDecoration &decoration)
{
    if (m_decoration == decoration && (decoration.shadow.has_value() == (graphicsEffect() != nullptr)))
        return;
    m_decoration = decoration;
    auto *effect = qobject_cast<BoxEffect *>(graphicsEffect());
    if (decoration.shadow) {
        if (!effect) {
            effect = new BoxEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setShadow(decoration.shadow, decoration.radius < 0 ? 1e9 : decoration.radius);
    } else if (effect) {
        effect->setShadow(std::nullopt, 0);
        if (effect->opacity() >= 1)
            setGraphicsEffect(nullptr);
    }
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    BoxDecoration d = m_decoration;
    d.shadow.reset(); // the effect draws the glow outside our rect
    d.paint(p, QRectF(rect()));
}

} // namespace ui
