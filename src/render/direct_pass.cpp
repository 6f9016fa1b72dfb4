#include "render/direct_pass.h"

#include "render/bands.h"
#include "render/blend.h"
#include "render/layer.h"
#include "ui/panel.h"
#include "utils/frame_probe.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace render {

namespace {
const QEvent::Type kPassEvent = QEvent::Type(QEvent::User + 71);
}

DirectPass::DirectPass(QWidget *surface, Drawing drawing)
    : QObject(surface), m_surface(surface), m_drawing(std::move(drawing))
{
}

void DirectPass::setContent(QWidget *content)
{
    if (m_content || !content)
        return;
    m_content = content;
    m_layer = new LayerEffect(m_content);
    // Its changes are all told (the kit's repaints, events reaching it), so
    // the window's repaints over it (a fade, the rain beneath a moving
    // page) compose the picture instead of rendering the content again.
    m_layer->setHeld(true);
    // Changes inside the content (typing, a pulsing glow) come with the
    // next areas: one pass paints both, the window's own stays idle.
    m_layer->setDirectPainter([this](const QRegion &area) {
        if (!m_surface->isVisible() || m_content->geometry() != m_surface->rect() || blocked())
            return false;
        m_pendingContent += area;
        schedule();
        return true;
    });
}

void DirectPass::add(const QRect &area)
{
    if (const QRect r = area & m_surface->rect(); !r.isEmpty()) {
        if (blocked()) {
            // Left to the window's pass of this same frame, which comes
            // after the animations: a repaint of its own later would be a
            // second frame sent, the first showing the surface a step late.
            changed(m_surface, r);
            m_surface->update(r);
            return;
        }
        m_pending.push_back(r);
        // Painted once this frame's animations have all moved, from the
        // posted events that follow them (after the window's own pass, if
        // it has one waiting, so the content's layer is current under the
        // areas; were it to come first, that pass would still repaint its
        // changes whole, surface included).
        schedule();
    }
}

void DirectPass::schedule()
{
    if (m_posted)
        return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(kPassEvent), Qt::LowEventPriority);
}

QRegion DirectPass::pendingRegion() const
{
    QRegion dirty;
    for (const QRect &r : m_pending)
        dirty += r;
    return dirty;
}

bool DirectPass::event(QEvent *e)
{
    if (e->type() != kPassEvent)
        return QObject::event(e);
    m_posted = false;
    if (m_pending.empty() && m_pendingContent.isEmpty())
        return true;
    // Left to the window's own pass when this one cannot be made, at once,
    // in this same frame: it repaints the surface and, over it, the content
    // that changed.
    if (!paint()) {
        const QRegion area = pendingRegion() | m_pendingContent;
        changed(m_surface, area); // a picture around the surface (a page moving in)
        m_surface->repaint(area);
    }
    m_pending.clear();
    m_pendingContent = QRegion();
    return true;
}

QRect DirectPass::contentInk() const
{
    // Where the content can hold a pixel: its widgets that paint, and their
    // glows. Bare containers (the scroll area's, the centred column, which
    // spans the width) paint nothing of their own; elsewhere the layer is
    // clear and laying it over the surface would change nothing.
    QRect ink;
    const QList<QWidget *> all = m_content->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->metaObject() == &QWidget::staticMetaObject || w->inherits("ui::CenteredColumn") || !w->isVisible())
            continue;
        ink |= QRect(w->mapTo(m_surface, QPoint()), w->size());
        if (const ui::Glow *g = ui::Glow::of(w); g && w->parentWidget())
            ink |= g->glowRect().translated(w->parentWidget()->mapTo(m_surface, QPoint()));
    }
    return ink & m_surface->rect();
}

void DirectPass::mergeOverlapping(std::vector<QRect> &rects)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
    }
}

bool DirectPass::blocked() const
{
    const QWidget *surface = m_surface;
    if (!surface->updatesEnabled() || !surface->isVisible())
        return true;
    const QWidget *win = surface->window();
    const QWindow *handle = win->windowHandle();
    if (!handle || !handle->isExposed() || !win->backingStore())
        return true;
    // Only where the window's own pass would paint the same: nothing over
    // the surface but its content, nothing above it faded or moving as one
    // picture (a page transition), the whole surface inside every parent.
    for (const QWidget *w = surface; w; w = w->parentWidget()) {
        if (w->graphicsEffect())
            return true;
        const QWidget *parent = w->parentWidget();
        if (w == win || !parent)
            break;
        if (!parent->rect().contains(w->geometry()))
            return true;
        bool above = false;
        for (const QObject *o : parent->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            if (!above || !o->isWidgetType())
                continue;
            const auto *sibling = static_cast<const QWidget *>(o);
            if (!sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(w->geometry()))
                return true;
        }
    }
    return false;
}

bool DirectPass::paint()
{
    if (blocked())
        return false;
    QWidget *surface = m_surface;
    QWidget *win = surface->window();
    QWindow *handle = win->windowHandle();
    QBackingStore *store = win->backingStore();
    const double dpr = win->devicePixelRatioF();
    const bool content = m_content && m_content->isVisible();
    const QPoint offset = surface->mapTo(win, QPoint());
    // The content's picture starts on a whole device pixel.
    const QPointF origin = QPointF(offset) * dpr;
    if (content && (!m_layer || m_content->geometry() != surface->rect() || origin != origin.toPoint()))
        return false;
    // What changed in the content is rendered into its layer first.
    if (!m_pendingContent.isEmpty() && (!content || !m_layer->renderChanges(m_pendingContent, dpr)))
        return false;
    // Painted one rectangle at a time, not as their union: as a region the
    // areas of things at different heights fall into many small bands.
    // Rectangles that overlap (drops falling together) merge into one.
    std::vector<QRect> rects = m_pending;
    for (const QRect &r : m_pendingContent)
        if (const QRect inside = r & surface->rect(); !inside.isEmpty())
            rects.push_back(inside);
    mergeOverlapping(rects);
    // Painted and flushed as whole columns: one band, a rectangle per
    // column, where the areas themselves would make a region of many.
    QRegion columns;
    for (const QRect &r : rects) {
        if (content && !m_layer->covers(r, dpr))
            return false;
        columns += QRect(r.left(), 0, r.width(), surface->height());
    }

    store->beginPaint(columns.translated(offset));
    if (content && m_inkGeneration != m_layer->captures()) {
        m_ink = contentInk();
        m_inkGeneration = m_layer->captures();
    }
    const QRect ink = content ? m_ink : QRect();
    // What the window's pass paints here, in its order: the surface, then
    // the content. Where areas overlap the same pixels are painted twice,
    // alike.
    QPaintDevice *device = store->paintDevice();
    auto *image = device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    const bool direct =
        image && origin == origin.toPoint() && blendable(*image) && (!content || m_layer->opacity() >= 1);
    const QTransform toDevice = QTransform::fromScale(dpr, dpr);
    std::optional<QPainter> painter;
    for (const QRect &r : rects) {
        // An area a drop wide goes straight onto the window's image, a row
        // at a time; wider areas to the engine, whose blends run wide. Its
        // device pixels are those the window's repaint of it would paint.
        if (direct && r.width() <= kDirectWidth) {
            m_drawing.blend(*image, origin.toPoint(), dpr, deviceRect(toDevice, r));
            if (const QRect over = deviceRect(toDevice, r & ink); !over.isEmpty())
                blendOver(*image, origin.toPoint() + over.topLeft(), m_layer->image(), over);
            continue;
        }
        if (!painter) {
            painter.emplace(device);
            painter->translate(offset);
        }
        // Under a single rectangle: under many, the engine's blends take
        // each rectangle's share of a row apart.
        painter->setClipRect(r);
        m_drawing.draw(*painter, r);
        if (const QRect over = r & ink; !over.isEmpty())
            m_layer->compose(*painter, over);
    }
    painter.reset();
    store->endPaint();
    store->flush(columns.translated(offset), handle);
    ++m_frames;
    FrameProbe::frameShown(win);
    return true;
}

} // namespace render
