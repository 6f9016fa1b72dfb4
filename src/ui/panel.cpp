/*
 * Draws box shadows that reach outside a widget's rect, and decorated boxes that can hold such
 * widgets. A Glow is a child object of its widget but is painted on the parent: from an event
 * filter on the parent's Paint event or, when the parent is a Panel, by paintChildGlows() from the
 * panel's own paintEvent. Changes to the shadow, geometry, visibility or parent repaint the area
 * last covered, kept in m_lastRect, as well as the new one.
 */
#include "ui/panel.h"

#include "render/bands.h"
#include "render/blend.h"
#include "render/fade.h"
#include "render/layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

Glow::Glow(QWidget *w) : QObject(w), m_widget(w)
{
    setObjectName(QStringLiteral("ui::Glow"));
    w->installEventFilter(this);
    attachToParent();
}

Glow *Glow::of(const QWidget *w)
{
    // Searching deeper would find the glow of a nested widget instead.
    return w->findChild<Glow *>(QStringLiteral("ui::Glow"), Qt::FindDirectChildrenOnly);
}

void Glow::set(QWidget *w, const std::optional<BoxShadow> &shadow, double radius)
{
    Glow *g = of(w);
    if (!shadow) {
        if (g) {
            // Asked for before the delete, because the area and the parent to repaint are members
            // of the glow.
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
    // The union also covers pixels that a smaller or moved shadow no longer reaches and that must
    // be redrawn without it.
    g->updateArea(g->m_lastRect | now);
    g->m_lastRect = now;
}

void Glow::attachToParent()
{
    // A former parent must not go on triggering this glow's painting.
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
    // Rounds outwards, so a fractional shadow edge still falls inside the repainted area.
    return (QRectF(m_widget->geometry()) + d.shadowExtent()).toAlignedRect();
}

void Glow::updateArea(const QRect &area)
{
    if (m_parent && !area.isEmpty())
        render::repaint(m_parent, area, m_widget);
}

void Glow::paint(QPainter &p) const
{
    if (m_held)
        return;
    // isVisibleTo() lets the glow through when only an ancestor is hidden, not the widget itself.
    if (!m_widget->isVisible() && !m_widget->isVisibleTo(m_widget->parentWidget()))
        return;
    if (m_widget->isHidden())
        return;
    const double opacity = render::widgetOpacity(m_widget);
    if (opacity <= 0)
        return;
    p.save();
    p.setOpacity(p.opacity() * opacity);
    const QRectF box(m_widget->geometry());
    // The radius is held to half the shorter side: a 100 by 40 box with radius 1e9 gets 20, which
    // makes round ends.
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
            // m_parent is still the old parent here and m_lastRect is in its coordinates, so the
            // old spot is cleared before attachToParent() switches over.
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
    // Comparing decorations is not enough, since Glow::set() can be called on a panel directly;
    // the glow's presence has to match the shadow too.
    if (m_decoration == decoration && decoration.shadow.has_value() == (Glow::of(this) != nullptr))
        return;
    m_decoration = decoration;
    // A negative radius becomes a huge one, which Glow::paint() cuts down to half the shorter
    // side.
    Glow::set(this, decoration.shadow, decoration.radius < 0 ? 1e9 : decoration.radius);
    render::update(this);
}

void Panel::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    BoxDecoration d = m_decoration;
    d.shadow.reset(); // our own glow is painted by our parent
    d.paint(p, QRectF(rect()));
    // Follows the fill, so the glows lie on it, and Qt paints the child widgets on top afterwards.
    Glow::paintChildGlows(p, this, e->rect());
}

} // namespace ui
