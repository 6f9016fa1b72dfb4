#include "render/layer.h"

#include "render/bands.h"
#include "render/blend.h"
#include "render/direct_pass.h"
#include "render/fade.h"
#include "render/picture_memory.h"
#include "render/pixel_grid.h"
#include "ui/panel.h"

#include <QBackingStore>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollBar>
#include <QChildEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace render {

namespace {
// Whether no visible widget in `parent` (at `at`) reaches `area` other than
// `path` and its ancestors, leaving out what `path` holds. A widget paints
// only within itself: one clear of the area is passed over with all it
// holds.
bool onlyPathReaches(const QWidget *parent, QPoint at, const QWidget *path, const QRect &area)
{
    for (const QObject *o : parent->children()) {
        if (!o->isWidgetType())
            continue;
        const auto *w = static_cast<const QWidget *>(o);
        if (w == path || w->isWindow() || w->isHidden())
            continue;
        const QRect r(at + w->pos(), w->size());
        if (!r.intersects(area))
            continue;
        if (!w->isAncestorOf(path) || !onlyPathReaches(w, r.topLeft(), path, area))
            return false;
    }
    return true;
}

// What a change of `area` (w's coordinates) must repaint: a logical pixel
// wider at a fractional pixel ratio.
QRegion reachOf(const QWidget *w, const QRegion &area)
{
    const double dpr = w->devicePixelRatioF();
    if (dpr == std::floor(dpr))
        return area;
    // A device pixel on a logical edge shows both logical pixels beside it,
    // but the window repaints only those whose centre lies inside an area.
    QRegion wider;
    for (const QRect &r : area)
        wider += r.adjusted(-1, -1, 1, 1);
    return wider;
}
} // namespace

namespace {
int fading = 0; // pictures below full opacity; the GUI thread's alone
}

LayerEffect::LayerEffect(QWidget *widget) : QGraphicsEffect(widget), m_widget(widget)
{
    widget->setGraphicsEffect(this);
}

LayerEffect::~LayerEffect()
{
    if (m_opacity < 1)
        --fading;
}

bool LayerEffect::anyFading() { return fading > 0; }

// Any event reaching the held widget or anything in it but a paint (which
// rendering sends) may have changed how it looks: all of it is rendered
// again. A held page is closed, so events are rare.
class LayerEffect::Watch : public QObject {
public:
    explicit Watch(LayerEffect *layer) : QObject(layer), m_layer(layer) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The pass that paints a surface's changes straight into the window
        // tells what it changes itself.
        if (!watched->isWidgetType() && dynamic_cast<DirectPass *>(watched))
            return false;
        if (m_layer->m_showing)
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::ShowToParent:
            case QEvent::Polish:
            case QEvent::PolishRequest:
            case QEvent::UpdateLater: // each widget coming into view asks one
                return false;
            default:
                break;
            }
        switch (event->type()) {
        case QEvent::Paint:
            return false;
        case QEvent::EnabledChange:
        case QEvent::FocusAboutToChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            // A change of state, as the page closes: the kit's widgets
            // tell what it changes in them (through update()), and draw no
            // enabled state; of Qt's own, the styled scroll bars show it.
            if (qobject_cast<QAbstractSlider *>(watched) && static_cast<QWidget *>(watched)->isVisible())
                staleAt(static_cast<QWidget *>(watched));
            return false;
        case QEvent::LayoutRequest:
            return false; // what a layout changes comes as moves and resizes
        case QEvent::MetaCall:
            // A scroll area shows or hides its bars a turn later: what that
            // changes comes as the bars' showing and the moves it makes.
            if (qobject_cast<QAbstractScrollArea *>(watched))
                return false;
            break;
        case QEvent::DeferredDelete:
            if (!watched->isWidgetType())
                return false; // a helper going (a finished step of an animation)
            break;
        case QEvent::ChildRemoved:
            if (!static_cast<QChildEvent *>(event)->child()->isWidgetType())
                return false;
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            return false; // the Show or Hide that comes with it tells where
        case QEvent::UpdateLater:
            // A repaint asked for before the widget could take it (as it
            // shows): within the widget.
            if (watched->isWidgetType() && !static_cast<QWidget *>(watched)->isWindow()) {
                staleAt(static_cast<QWidget *>(watched));
                return false;
            }
            break;
        case QEvent::Move:
            // The picture is the widget's own, from its top-left: moving it
            // (a card rising into place) changes nothing in it.
            if (watched == m_layer->m_widget)
                return false;
            [[fallthrough]];
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange: // raised or lowered among its siblings
            // Where it lies now and where it lay (a glow around it, which
            // its parent paints, tells of itself).
            if (watched->isWidgetType() && watched != m_layer->m_widget &&
                !static_cast<QWidget *>(watched)->isWindow()) {
                auto *w = static_cast<QWidget *>(watched);
                QRect was = w->geometry();
                if (event->type() == QEvent::Move)
                    was.moveTopLeft(static_cast<QMoveEvent *>(event)->oldPos());
                else if (event->type() == QEvent::Resize)
                    was.setSize(static_cast<QResizeEvent *>(event)->oldSize());
                staleAround(w, was);
                staleScrollBarsAround(w);
                return false;
            }
            break;
        default:
            break;
        }
        m_layer->m_stale = QRegion(m_layer->m_widget->rect());
        if (event->type() == QEvent::ChildAdded)
            m_layer->watch(static_cast<QChildEvent *>(event)->child());
        return false;
    }

private:
    void staleAround(QWidget *w, const QRect &was)
    {
        QWidget *parent = w->parentWidget();
        const QRegion area = QRegion(w->geometry()) | QRegion(was);
        m_layer->markStale(reachOf(parent, area).translated(parent->mapTo(m_layer->m_widget, QPoint())));
    }

    // A scroll area's bars show how its content stands, and repaint
    // themselves, untold, as it moves or changes its size.
    void staleScrollBarsAround(QWidget *w)
    {
        for (QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(a))
                for (QWidget *bar : {static_cast<QWidget *>(area->verticalScrollBar()),
                                     static_cast<QWidget *>(area->horizontalScrollBar())})
                    if (bar->isVisible())
                        staleAt(bar);
            if (a == m_layer->m_widget)
                break;
        }
    }

    void staleAt(QWidget *w)
    {
        const QPoint at = w->mapTo(m_layer->m_widget, QPoint());
        m_layer->markStale(reachOf(w, w->rect()).translated(at));
    }

    LayerEffect *m_layer;
};

void LayerEffect::watch(QObject *o)
{
    o->installEventFilter(m_watch);
    for (QObject *c : o->findChildren<QObject *>())
        c->installEventFilter(m_watch);
}

void LayerEffect::markStale(const QRegion &area)
{
    if (!isHeld())
        return;
    const QRegion inside = area & m_widget->rect();
    m_stale += inside;
    // A change after this frame's step of opacity, where the picture was
    // clear and so left out of the repaint it asked for.
    if (m_stepped)
        for (const QRect &r : inside & m_clear)
            m_widget->update(r);
}

void LayerEffect::setHeld(bool held)
{
    if (held == isHeld())
        return;
    if (held) {
        m_watch = new Watch(this);
        watch(m_widget);
    } else {
        delete m_watch; // removes itself from all it watched
        m_watch = nullptr;
        m_split = nullptr; // rendered whole at every repaint from now on
        m_splitArea = QRect();
    }
    // Whatever changed before it was held is not known.
    m_stale = QRegion(m_widget->rect());
    m_changed = QRegion();
}

void LayerEffect::holdAsShown()
{
    setHeld(true);
    invalidate();
    m_valid = QRegion(m_widget->rect());
    m_whole = true;
    m_stale = QRegion();
    m_awaitingShown = true;
}

void LayerEffect::takeShown(const QImage &shown)
{
    if (!m_awaitingShown)
        return;
    m_awaitingShown = false;
    const QSize pixels = picturePixels(m_widget->size(), shown.devicePixelRatio());
    if (shown.isNull() || shown.size() != pixels || shown.format() != QImage::Format_ARGB32_Premultiplied) {
        invalidate(); // rendered as it is when next shown
        return;
    }
    m_image = shown;
    m_opaque = QRegion(m_widget->rect()); // the window's pixels, all opaque
    m_clear = QRegion();
    m_unscanned = QRegion();
}

void LayerEffect::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity)
        return;
    fading += (opacity < 1) - (m_opacity < 1);
    m_opacity = opacity;
    if (m_opacity >= 1)
        m_faded = QImage(); // only a fade inside another one draws through it
    // A picture around this one shows it at its new opacity; one that lays
    // this one over the rest itself has nothing to render again.
    bool around = false;
    if (QWidget *parent = m_widget->parentWidget()) {
        const QRegion area = reachOf(parent, m_widget->geometry() & parent->rect());
        for (QWidget *a = parent; a && !a->isWindow(); a = a->parentWidget()) {
            auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect());
            if (!layer || !layer->isHeld())
                continue;
            around = true;
            if (layer->m_split != this)
                layer->markStale(area.translated(parent->mapTo(a, QPoint())));
        }
    }
    // Clear pixels show nothing at any opacity: a page fading in over a
    // changing ground (the welcome over the rain) repaints what it holds,
    // not the whole window. Inside a held picture (a page sliding) all of
    // it is repainted anyway, and looking for clear pixels in what it
    // renders each step would only cost.
    if (isHeld() && !around) {
        findClear();
        // In blocks of 16 pixels: a clip of many rectangles (a glow's
        // rounded edge, band by band) slows every paint of the frame. A
        // rectangle at a time: Qt widens a region asked of a widget with an
        // effect to its bounding rectangle.
        constexpr int kBlock = 16;
        QRegion blocks;
        for (const QRect &r : inkedArea())
            blocks += QRect(QPoint(r.left() / kBlock * kBlock, r.top() / kBlock * kBlock),
                            QPoint(r.right() / kBlock * kBlock + kBlock - 1, r.bottom() / kBlock * kBlock + kBlock - 1));
        for (const QRect &r : blocks & m_widget->rect())
            m_widget->update(r);
        m_stepped = true;
    } else {
        update();
    }
}

QRegion LayerEffect::inkedArea() const
{
    // Only what is rendered and unchanged since is known.
    QRegion clear = m_clear - m_stale - m_changed;
    if (!m_whole)
        clear &= m_valid;
    if (m_split)
        clear -= m_splitArea;
    return QRegion(m_widget->rect()) - clear;
}

void LayerEffect::findClear()
{
    const QRegion area = m_unscanned & m_widget->rect();
    m_unscanned = QRegion();
    if (m_image.isNull() || area.isEmpty())
        return;
    const double dpr = m_image.devicePixelRatio();
    const QRect image = m_image.rect();
    // In bands of rows, each clear on either side of its painted pixels: a
    // region of a few rectangles per band, fine enough for a page's boxes.
    constexpr int kBand = 8;
    QRegion found;
    for (const QRect &r : area) {
        for (int y = r.top(); y <= r.bottom(); y += kBand) {
            const int y1 = std::min(y + kBand, r.bottom() + 1);
            const QRect device = QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(y * dpr))),
                                       QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1,
                                              int(std::ceil(y1 * dpr)) - 1)) &
                                 image;
            int first = device.right() + 1, last = device.left() - 1;
            for (int row = device.top(); row <= device.bottom(); ++row) {
                const auto *px = reinterpret_cast<const quint32 *>(m_image.constScanLine(row));
                int x = device.left();
                while (x < first && px[x] == 0)
                    ++x;
                first = std::min(first, x);
                if (x > device.right())
                    continue;
                int e = device.right();
                while (e > last && px[e] == 0)
                    --e;
                last = std::max(last, e);
            }
            const QRect band(r.left(), y, r.width(), y1 - y);
            if (first > last) {
                found += band;
                continue;
            }
            // The logical pixels the painted device pixels reach, a pixel
            // wider each side.
            const int inkLeft = int(std::floor(first / dpr)) - 1, inkRight = int(std::ceil((last + 1) / dpr));
            if (inkLeft > band.left())
                found += QRect(band.left(), y, inkLeft - band.left(), band.height());
            if (inkRight <= band.right())
                found += QRect(inkRight + 1, y, band.right() - inkRight, band.height());
        }
    }
    m_clear += found;
}

void LayerEffect::loseKnown(const QRegion &rendered)
{
    // A pixel wider: at a fractional ratio a device pixel on the edge
    // takes part of the logical pixel beside it.
    for (const QRect &r : rendered) {
        const QRect wider = r.adjusted(-1, -1, 1, 1) & m_widget->rect();
        m_opaque -= wider;
        m_clear -= wider;
        m_unscanned += wider;
    }
    // A picture that never fades renders again and again (the rain's
    // strips): what it has yet to look at stays a few rectangles.
    if (m_unscanned.rectCount() > 32)
        m_unscanned = m_unscanned.boundingRect();
}

void LayerEffect::invalidate()
{
    m_opaque = QRegion();
    m_clear = QRegion();
    m_unscanned = QRegion();
    m_valid = QRegion();
    m_whole = false;
    dropStack();
}

void LayerEffect::setLive(QWidget *live)
{
    m_live = live;
    dropStack();
}

bool LayerEffect::eventFilter(QObject *watched, QEvent *event)
{
    // While what lies beneath the glow is rendered, what is above it paints
    // nothing.
    return event->type() == QEvent::Paint && !m_hidden.empty() &&
           std::find(m_hidden.begin(), m_hidden.end(), watched) != m_hidden.end();
}

void LayerEffect::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceAttached | SourceDetached | SourceBoundingRectChanged))
        invalidate();
}

bool LayerEffect::prepare(const QSize &size, double dpr)
{
    const QSize pixels = picturePixels(size, dpr);
    if (pixels.isEmpty())
        return false;
    if (m_image.size() != pixels || m_image.devicePixelRatio() != dpr) {
        m_image = newPicture(pixels, dpr);
        invalidate();
    }
    return true;
}

QRect LayerEffect::pixelsOf(const QRect &area) const
{
    const double dpr = m_image.devicePixelRatio();
    return deviceRect(QTransform::fromScale(dpr, dpr), area);
}

void LayerEffect::clipToPixels(QPainter &p, const QRect &area) const
{
    // Set in device pixels: the kept pictures are laid and cleared there.
    const double dpr = m_image.devicePixelRatio();
    const QTransform logical = p.worldTransform();
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    p.setClipRect(pixelsOf(area).translated(-keptOrigin()));
    p.setWorldTransform(logical);
}

bool LayerEffect::renderingInto(const QPaintDevice *device) const
{
    for (QWidget *a = m_widget->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect()); layer && layer->m_rendering)
            return device == &layer->m_image;
    return false;
}

bool LayerEffect::covers(const QRect &area, double dpr) const
{
    if (m_image.isNull() || m_image.devicePixelRatio() != dpr || (m_split && area.intersects(m_splitArea)))
        return false;
    return m_whole ? m_widget->rect().contains(area) : (QRegion(area) - m_valid).isEmpty();
}

void LayerEffect::compose(QPainter &p, const QRect &area) const
{
    if (m_opacity <= 0)
        return;
    if (m_split && area.intersects(m_splitArea)) {
        for (const QRect &r : QRegion(area) - m_splitArea)
            composePlain(p, r);
        composeSplit(p, area & m_splitArea);
        return;
    }
    composePlain(p, area);
}

void LayerEffect::composeSplit(QPainter &p, const QRect &area) const
{
    LayerEffect *part = m_split;
    const double dpr = m_image.devicePixelRatio();
    const QPoint off = part->m_widget->mapTo(m_widget, QPoint());
    const QRegion local(area.translated(-off));
    int partAlpha = 0;
    if (part->m_opacity > 0 && part->prepare(part->m_widget->size(), dpr)) {
        ++part->m_captures;
        part->renderWanted(local, dpr);
        partAlpha = constAlpha(part->m_opacity);
    } else {
        part->forgetShown(local);
    }
    if (layInOnePass(p, area, part, partAlpha, false))
        return;
    // Elsewhere: the picture as rendered whole, then laid as it would be.
    const QRegion reach = reachInDevice(p, area);
    const InDevicePixels device(p);
    const QPoint origin = device.origin();
    const QPoint partOrigin = origin + (QPointF(off) * dpr).toPoint();
    for (const QRect &r : reach) {
        QImage whole(r.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        blendWithFadingPart(whole, QPoint(), m_image, r.translated(-origin), &part->m_image,
                            r.topLeft() - partOrigin, partAlpha, 255);
        const double opacity = p.opacity();
        p.setOpacity(opacity * m_opacity);
        p.drawImage(r, whole);
        p.setOpacity(opacity);
    }
}

bool LayerEffect::layInOnePass(QPainter &p, const QRect &area, const LayerEffect *part, int partAlpha,
                               bool onlyOverUnder) const
{
    QImage *target = directTarget(p);
    if (!target)
        return false;
    const QPoint origin = deviceOrigin(p);
    QPoint underOrigin;
    const QImage *under = underFor(p, area, origin, underOrigin);
    if (onlyOverUnder && !under)
        return false;
    const QPoint partOrigin =
        part ? origin + (QPointF(part->m_widget->mapTo(m_widget, QPoint())) * m_image.devicePixelRatio()).toPoint()
             : QPoint();
    const int alpha = constAlpha(p.opacity() * m_opacity);
    for (const QRect &r : reachInDevice(p, area))
        blendWithFadingPart(*target, r.topLeft(), m_image, r.translated(-origin), part ? &part->m_image : nullptr,
                            r.topLeft() - partOrigin, partAlpha, alpha, under, r.topLeft() - underOrigin);
    return true;
}

void LayerEffect::layAt(QPainter &p, QPoint origin) const
{
    // As a fade lays its buffer: all of it, at the widget's size in device
    // pixels as QSize rounds it, wherever this paint reaches.
    QRegion reach(QRect(origin, m_widget->size() * m_image.devicePixelRatio()));
    if (const QRegion system = p.paintEngine()->systemClip(); !system.isEmpty())
        reach &= system;
    const int alpha = constAlpha(p.opacity() * m_opacity);
    if (QImage *target = directTarget(p)) {
        for (const QRect &r : reach & QRect(QPoint(), target->size()))
            blendWithFadingPart(*target, r.topLeft(), m_image, r.translated(-origin), nullptr, QPoint(), 0, alpha);
        return;
    }
    const InDevicePixels device(p);
    p.setOpacity(p.opacity() * m_opacity);
    for (const QRect &r : reach)
        p.drawImage(r.topLeft(), m_image, r.translated(-origin));
}

QPoint LayerEffect::deviceOrigin(QPainter &p)
{
    // Whole device pixels here: draw() composes nothing else.
    const QTransform toDevice = p.deviceTransform();
    return QPoint(qRound(toDevice.dx()), qRound(toDevice.dy()));
}

QRegion LayerEffect::reachInDevice(QPainter &p, const QRect &area)
{
    const QTransform toDevice = p.deviceTransform();
    QRegion reach(deviceRect(toDevice, area));
    if (const QRegion system = p.paintEngine()->systemClip(); !system.isEmpty())
        reach &= system;
    if (p.hasClipping()) {
        QRegion clip;
        for (const QRect &r : p.clipRegion())
            clip += deviceRect(toDevice, r);
        reach &= clip;
    }
    return reach;
}

QImage *LayerEffect::directTarget(QPainter &p)
{
    QPaintDevice *target = p.device();
    if (target->devType() != QInternal::Image || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto *image = static_cast<QImage *>(target);
    return blendable(*image) ? image : nullptr;
}

const QImage *LayerEffect::underFor(QPainter &p, const QRect &area, QPoint origin, QPoint &underOrigin) const
{
    // Only into the window, where the picture beneath was just laid, whole
    // and opaque, and rendered where this paint reaches.
    LayerEffect *u = m_under;
    QWidget *win = m_widget->window();
    QBackingStore *store = win->backingStore();
    if (!u || !store || p.device() != store->paintDevice() || !u->isHeld() || u->m_awaitingShown ||
        u->m_opacity < 1 || !u->m_widget->testAttribute(Qt::WA_OpaquePaintEvent) || !u->m_widget->isVisible() ||
        u->m_widget->window() != win || u->m_image.devicePixelRatio() != m_image.devicePixelRatio())
        return nullptr;
    const QPoint rel = u->m_widget->mapTo(win, QPoint()) - m_widget->mapTo(win, QPoint());
    const QPointF relPixels = QPointF(rel) * m_image.devicePixelRatio();
    const QRect inUnder = area.translated(-rel);
    if (relPixels != QPointF(relPixels.toPoint()) || !u->covers(inUnder, u->m_image.devicePixelRatio()) ||
        u->m_stale.intersects(inUnder) || u->m_changed.intersects(inUnder))
        return nullptr;
    underOrigin = origin + relPixels.toPoint();
    return &u->m_image;
}

void LayerEffect::composePlain(QPainter &p, const QRect &area) const
{
    // Over the page it moves over, read from that page's picture.
    if (m_under && m_opacity < 1 && layInOnePass(p, area, nullptr, 0, true))
        return;
    // Opaque and whole, straight into the window: a copy of its pixels.
    const bool opaque = m_widget->testAttribute(Qt::WA_OpaquePaintEvent) || (QRegion(area) - m_opaque).isEmpty();
    if (p.opacity() * m_opacity >= 1 && opaque)
        if (QImage *target = directTarget(p)) {
            const QPoint origin = deviceOrigin(p);
            for (const QRect &r : reachInDevice(p, area))
                copyPixelsShared(m_image, r.translated(-origin), *target, r.topLeft());
            return;
        }
    // Straight into an image it can write: blended in one pass.
    if (layInOnePass(p, area, nullptr, 0, false))
        return;
    // Laid in device pixels: at a fractional ratio a band's logical edge
    // falls inside a device row, which two bands would then both blend.
    const int rows = deviceBandRowsFor(p);
    const InDevicePixels device(p);
    const QRect pixels = device.map(area);
    const double opacity = p.opacity();
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setOpacity(opacity * m_opacity);
    // A widget that paints all of itself opaque has a picture of opaque
    // pixels: laid at full opacity, it is copied, not blended.
    if (p.opacity() >= 1 && mode == QPainter::CompositionMode_SourceOver &&
        m_widget->testAttribute(Qt::WA_OpaquePaintEvent))
        p.setCompositionMode(QPainter::CompositionMode_Source);
    forEachBand(pixels, {}, rows, [&](int y, int h) {
        const QRect band(pixels.left(), pixels.top() + y, pixels.width(), h);
        p.drawImage(band, m_image, band.translated(-device.origin()));
    });
    p.setCompositionMode(mode);
    p.setOpacity(opacity);
}

bool LayerEffect::measureStack(Stack &s, const QRect &keep) const
{
    if (!m_live || !m_live->isVisible() || !m_widget->isAncestorOf(m_live))
        return false;
    QWidget *painter = m_live->parentWidget();
    const ui::Glow *glow = ui::Glow::of(m_live);
    // A panel paints its children's glows over its own fill and beneath its
    // children; other parents paint a glow beneath their own painting.
    if (glow && !qobject_cast<ui::Panel *>(painter))
        return false;
    for (QWidget *a = painter; a != m_widget; a = a->parentWidget())
        if (a->graphicsEffect())
            return false;
    s.painter = painter;
    s.painterAt = painter == m_widget ? QPoint() : painter->mapTo(m_widget, QPoint());
    const QRect need = (glow ? glow->glowRect() | m_live->geometry() : m_live->geometry()) & painter->rect();
    QRect local = keep.translated(-s.painterAt);
    if (!local.contains(need)) {
        // Room for a pulsing glow to grow into, so that its pulse does not
        // rebuild what is kept at every step it grows.
        const QRect live = m_live->geometry();
        const int grow = std::max({live.top() - need.top(), need.bottom() - live.bottom(), 0}) / 2;
        local = need.adjusted(-grow, -grow, grow, grow) & painter->rect();
    }
    // Its top-left on a whole device pixel, so that what is painted into
    // the kept pictures lands on the same fraction of a pixel as in the
    // picture of the whole.
    const double dpr = m_image.devicePixelRatio();
    QRect area = local.translated(s.painterAt);
    area.setTopLeft(QPoint(floorToGrid(area.left(), dpr), floorToGrid(area.top(), dpr)));
    s.area = area & m_widget->rect();
    if (s.area.isEmpty())
        return false;
    s.above.clear();
    s.aboveAt.clear();
    for (QObject *o : painter->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        // Another glow here would be painted in its own order among them.
        if (const ui::Glow *g = ui::Glow::of(w); g && w != m_live && g->glowRect().intersects(local))
            return false;
        if (!w->geometry().intersects(local))
            continue;
        if (w->graphicsEffect())
            return false;
        s.above.emplace_back(w);
        s.aboveAt.push_back(w->geometry().translated(s.painterAt));
    }
    // Beneath it all only the painter and its ancestors.
    return painter == m_widget || onlyPathReaches(m_widget, QPoint(), painter, s.area);
}

void LayerEffect::renderBeneath(const QRegion &area)
{
    // The area rendered with the glow held and what is above it painting
    // nothing, then kept.
    for (const QPointer<QWidget> &w : m_stack.above) {
        m_hidden.emplace_back(w.data());
        for (QWidget *c : w->findChildren<QWidget *>())
            m_hidden.emplace_back(c);
    }
    for (const QPointer<QWidget> &w : m_hidden)
        w->installEventFilter(this);
    ui::Glow *glow = ui::Glow::of(m_live);
    if (glow)
        glow->setHeld(true);
    renderPlain(area);
    if (glow)
        glow->setHeld(false);
    for (const QPointer<QWidget> &w : m_hidden)
        if (w)
            w->removeEventFilter(this);
    m_hidden.clear();
    for (const QRect &r : area) {
        const QRect pixels = pixelsOf(r);
        copyPixels(m_image, pixels, m_beneath, pixels.topLeft() - keptOrigin());
    }
}

void LayerEffect::buildStack(const Stack &s, double dpr)
{
    m_stack = s;
    // Kept pictures are made as large as the whole picture, once: the area
    // grows with the text line by line, and each new picture cost its
    // pages faulted in afresh (3 x 5 MB at 2x, 40 ms). Only the rows drawn
    // into are ever mapped in.
    const QSize whole = m_image.size();
    for (QImage *kept : {&m_beneath, &m_glowed, &m_above})
        if (kept->size() != whole || kept->devicePixelRatio() != dpr) {
            *kept = QImage(whole, QImage::Format_ARGB32_Premultiplied);
            kept->setDevicePixelRatio(dpr);
        }
    renderBeneath(m_stack.area);
    m_stackValid = true;
    m_aboveStale = QRegion();
    m_glowStale = QRegion();
    refreshGlow(m_stack.area);
    refreshAbove(m_stack.area);
    layStack(m_stack.area);
}

void LayerEffect::refreshGlow(const QRegion &area)
{
    // The glow over what lies beneath it, kept so that typing over it lays
    // no glow again.
    const QRegion part = area & m_stack.area;
    if (part.isEmpty())
        return;
    for (const QRect &r : part) {
        const QRect kept = pixelsOf(r).translated(-keptOrigin());
        copyPixels(m_beneath, kept, m_glowed, kept.topLeft());
    }
    if (const ui::Glow *glow = ui::Glow::of(m_live)) {
        // A rectangle at a time: under a clip of many rectangles the raster
        // engine hands even short bands to its threads.
        QPainter p(&m_glowed);
        p.translate(m_stack.painterAt - m_stack.area.topLeft());
        for (const QRect &r : part) {
            clipToPixels(p, r);
            glow->paint(p);
        }
    }
    m_glowStale -= part;
}

void LayerEffect::refreshAbove(const QRegion &area)
{
    const QRegion part = area & m_stack.area;
    if (part.isEmpty())
        return;
    for (const QRect &r : part)
        clearPixels(m_above, pixelsOf(r).translated(-keptOrigin()));
    m_rendering = true;
    for (size_t i = 0; i < m_stack.above.size(); ++i) {
        const QRect at = m_stack.aboveAt[i];
        const QRegion local = (part & at).translated(-at.topLeft());
        if (local.isEmpty())
            continue;
        if (m_stack.above[i] == m_live && m_livePainter) {
            QPainter p(&m_above);
            p.translate(at.topLeft() - m_stack.area.topLeft());
            for (const QRect &r : local) {
                clipToPixels(p, r.translated(at.topLeft()));
                m_livePainter(p, r);
            }
            continue;
        }
        m_stack.above[i]->render(&m_above, at.topLeft() - m_stack.area.topLeft() + local.boundingRect().topLeft(),
                                 local, QWidget::DrawChildren);
    }
    m_rendering = false;
    m_aboveStale -= part;
}

void LayerEffect::layStack(const QRegion &area)
{
    // As the painter's repaint would: what lies beneath, the glow, and over
    // it its children.
    for (const QRect &r : area) {
        const QPoint at = pixelsOf(r).topLeft();
        const QRect kept = pixelsOf(r).translated(-keptOrigin());
        copyPixels(m_glowed, kept, m_image, at);
        blendOver(m_image, at, m_above, kept);
    }
}

bool LayerEffect::takeRepaint(const QRegion &asked, const QWidget *from, const QWidget *glowOf)
{
    const QRegion area = asked & m_widget->rect();
    if (isHeld())
        m_changed += area;
    if (!m_direct)
        return false;
    // The live widget's glow changes that part of the glow's picture; a
    // change inside what is above the glow, that part of the upper picture;
    // anything else there, what lies beneath: all is taken anew.
    if (m_stackValid && glowOf == m_live) {
        m_glowStale += area & m_stack.area;
    } else if (m_stackValid && area.intersects(m_stack.area)) {
        const auto holds = [from](const QPointer<QWidget> &w) { return w && (w == from || w->isAncestorOf(from)); };
        const bool above = !glowOf && std::any_of(m_stack.above.begin(), m_stack.above.end(), holds);
        if (above)
            m_aboveStale += area & m_stack.area;
        else
            dropStack();
    }
    return m_direct(area);
}

bool LayerEffect::stackFor(const QRegion &area, double dpr, Stack &now) const
{
    // A pulsing glow grows and shrinks within the area once kept.
    return m_live && m_hidden.empty() && m_image.devicePixelRatio() == dpr &&
           measureStack(now, m_stackValid ? m_stack.area : QRect()) && area.intersects(now.area);
}

bool LayerEffect::renderChanges(const QRegion &area, double dpr)
{
    if (!prepare(m_widget->size(), dpr))
        return false;
    const QRegion inside = area & m_widget->rect();
    loseKnown(inside);
    Stack now;
    const bool around = stackFor(inside, dpr, now);
    if (!m_stackValid || !around || !(now == m_stack)) {
        renderAround(inside, dpr, around ? &now : nullptr);
        return true;
    }
    // Only what the kept pictures were told of changed there.
    refreshGlow(m_glowStale);
    refreshAbove(m_aboveStale);
    layStack(inside & m_stack.area);
    if (const QRegion rest = inside - m_stack.area; !rest.isEmpty())
        renderPlain(rest);
    return true;
}

bool LayerEffect::renderArea(const QRegion &area, double dpr)
{
    if (!prepare(m_widget->size(), dpr))
        return false;
    const QRegion inside = area & m_widget->rect();
    if (inside.isEmpty())
        return true;
    loseKnown(inside);
    Stack now;
    renderAround(inside, dpr, stackFor(inside, dpr, now) ? &now : nullptr);
    return true;
}

void LayerEffect::renderAround(QRegion inside, double dpr, const Stack *now)
{
    // Around the live widget anything may have changed: what lies beneath
    // is rendered again there, and the glow and what is above laid anew.
    if (now) {
        if (!m_stackValid || !(*now == m_stack)) {
            buildStack(*now, dpr);
        } else {
            const QRegion part = inside & m_stack.area;
            renderBeneath(part);
            m_glowStale += part;
            m_aboveStale += part;
            refreshGlow(m_glowStale);
            refreshAbove(m_aboveStale);
            layStack(part);
        }
        inside -= m_stack.area;
    } else if (m_stackValid && m_hidden.empty() && inside.intersects(m_stack.area)) {
        dropStack();
    }
    if (!inside.isEmpty())
        renderPlain(inside);
}

void LayerEffect::renderPlain(const QRegion &area)
{
    // A widget that paints all of itself opaque (its promise to Qt) covers
    // whatever the picture held there.
    if (!m_widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter clear(&m_image);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : area)
            clear.fillRect(r, Qt::transparent);
    }
    m_rendering = true;
    m_widget->render(&m_image, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
    m_rendering = false;
    if (!m_whole) {
        m_valid += area;
        m_whole = m_valid == QRegion(m_widget->rect());
    }
}

namespace {

// Whether a widget in `w` carries an effect of its own.
bool holdsEffects(const QWidget *w)
{
    const QList<QWidget *> all = w->findChildren<QWidget *>();
    return std::any_of(all.begin(), all.end(), [](const QWidget *c) { return c->graphicsEffect() != nullptr; });
}

// The picture `w` lies in, if any, and where w lies in its widget.
LayerEffect *layerAround(QWidget *w, QPoint &offset)
{
    offset = QPoint();
    for (QWidget *a = w; a && !a->isWindow(); a = a->parentWidget()) {
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect()))
            return layer;
        offset += a->pos();
    }
    return nullptr;
}

// Tells every held picture around `w` (starting at `from`, `w` or one of
// its ancestors) that `area` of w changed: a page moving in is held around
// pictures of its own.
void markStaleFrom(QWidget *from, QWidget *w, const QRegion &area)
{
    for (QWidget *a = from; a && !a->isWindow(); a = a->parentWidget())
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect()); layer && layer->isHeld())
            layer->markStale(area.translated(w->mapTo(a, QPoint())));
}
} // namespace

ShownPixels::ShownPixels(QWidget *w)
{
    QWidget *win = w->window();
    QWindow *handle = win->windowHandle();
    QBackingStore *store = win->backingStore();
    if (!w->isVisible() || !handle || !handle->isExposed() || !store)
        return;
    // Nothing over it, nothing of it cut off, nothing fading it.
    for (const QWidget *a = w; a != win; a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        if (!parent || a->graphicsEffect() || !parent->rect().contains(a->geometry()) ||
            !onlyPathReaches(parent, QPoint(), a, a->geometry()))
            return;
    }
    // The window's pending repaint first: what it shows is then current.
    QCoreApplication::sendPostedEvents(win, QEvent::UpdateRequest);
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto *image = static_cast<const QImage *>(device);
    const double dpr = win->devicePixelRatioF();
    const QPointF origin = QPointF(w->mapTo(win, QPoint())) * dpr;
    const QSize pixels = picturePixels(w->size(), dpr);
    const QRect area(origin.toPoint(), pixels);
    if (image->devicePixelRatio() != dpr || origin != QPointF(area.topLeft()) || !image->rect().contains(area))
        return;
    if (!blendable(*image)) {
        m_image = copyPicture(*image, area);
        m_image.setDevicePixelRatio(dpr);
        return;
    }
    m_image = newPicture(pixels, dpr);
    if (m_image.isNull())
        return;
    // Streamed past the caches, a page at 2x still takes a few ms: copied
    // in bands beside the caller's work, which joins in for what is left
    // once it needs them.
    m_work.from = image->constBits() + area.top() * image->bytesPerLine() + area.left() * 4;
    m_work.to = m_image.bits();
    m_work.fromStride = image->bytesPerLine();
    m_work.toStride = m_image.bytesPerLine();
    m_work.row = size_t(pixels.width()) * 4;
    m_work.rows = pixels.height();
    try {
        m_copy = std::thread([this] { m_work.run(); });
    } catch (const std::system_error &) { // no thread to be had: take() copies it all
    }
}

void ShownPixels::Copy::run()
{
    constexpr int kBand = 32; // rows
    for (int band; (band = next.fetch_add(1)) * kBand < rows;)
        for (int y = band * kBand; y < std::min(rows, (band + 1) * kBand); ++y)
            streamCopy(to + y * toStride, from + y * fromStride, row);
    streamedCopiesDone();
}

ShownPixels::~ShownPixels()
{
    if (m_copy.joinable())
        m_copy.join();
}

QImage ShownPixels::take()
{
    m_work.run(); // what is left, if anything
    if (m_copy.joinable())
        m_copy.join();
    return std::exchange(m_image, QImage());
}

namespace {
// Holds back, while it lives, the repaints that `widgets` ask: set on each
// as such, as setUpdatesEnabled would repaint every one again as it is
// undone.
class QuietRepaints {
public:
    explicit QuietRepaints(const QList<QWidget *> &widgets)
    {
        for (QWidget *c : widgets)
            if (!c->testAttribute(Qt::WA_UpdatesDisabled)) {
                c->setAttribute(Qt::WA_UpdatesDisabled);
                m_quiet.emplace_back(c);
            }
    }
    ~QuietRepaints()
    {
        for (const QPointer<QWidget> &c : m_quiet)
            if (c)
                c->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    QuietRepaints(const QuietRepaints &) = delete;
    QuietRepaints &operator=(const QuietRepaints &) = delete;

private:
    std::vector<QPointer<QWidget>> m_quiet;
};
} // namespace

LayerEffect *addLayerQuietly(QWidget *w)
{
    const QuietRepaints quiet({w});
    return new LayerEffect(w);
}

LayerEffect *keepAsPicture(QWidget *w, bool keep)
{
    static constexpr const char *kKept = "keptAsPicture";
    auto *layer = qobject_cast<LayerEffect *>(w->graphicsEffect());
    const bool ours = layer && layer->property(kKept).toBool();
    if (keep && !w->graphicsEffect()) {
        layer = addLayerQuietly(w);
        layer->setProperty(kKept, true);
        layer->setHeld(true);
        return layer;
    }
    if (!keep && ours) {
        // A fade that went through the picture meanwhile keeps it, and ends
        // it as it ends itself.
        if (layer->opacity() < 1) {
            layer->setProperty(kKept, false);
            layer->setForFade();
        } else {
            // The window shows what the widget paints, and what changed in
            // it meanwhile is asked of the window besides: the picture goes
            // without the widget being painted again.
            const QuietRepaints quiet({w});
            w->setGraphicsEffect(nullptr);
        }
    }
    return keep && ours ? layer : nullptr;
}

void disableQuietly(QWidget *w)
{
    struct Held {
        QPointer<LayerEffect> layer;
        QRegion stale;
    };
    std::vector<Held> held;
    for (LayerEffect *layer : w->findChildren<LayerEffect *>())
        if (layer->isHeld())
            held.push_back({layer, layer->staleArea()});
    QList<QWidget *> all = w->findChildren<QWidget *>();
    all.prepend(w);
    {
        const QuietRepaints quiet(all);
        w->setEnabled(false);
    }
    for (const Held &h : held)
        if (h.layer && h.layer->isHeld())
            if (const QRegion fresh = h.layer->staleArea() - h.stale; !fresh.isEmpty())
                h.layer->widget()->update(fresh);
}

void repaint(QWidget *w, const QRegion &area, const QWidget *glowOf)
{
    const QRegion reach = reachOf(w, area & w->rect());
    QPoint offset;
    if (LayerEffect *layer = layerAround(w, offset)) {
        // The pictures around that one hear of it as of any change.
        markStaleFrom(layer->widget()->parentWidget(), w, reach);
        if (layer->takeRepaint(reach.translated(offset), w, glowOf))
            return;
    }
    if (QWidget *parent = w->parentWidget(); parent && !QRegion(w->rect()).contains(reach.boundingRect()))
        parent->update(reach.translated(w->pos()));
    else
        w->update(reach);
}

void changed(QWidget *w, const QRegion &area) { markStaleFrom(w, w, reachOf(w, area & w->rect())); }

void update(QWidget *w, const QRegion &area)
{
    changed(w, area);
    w->update(area);
}

bool LayerEffect::leftOutOf(const QPaintDevice *device) const
{
    for (QWidget *a = m_widget->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect());
            layer && layer->m_rendering && device == &layer->m_image)
            return layer->m_split == this;
    return false;
}

LayerEffect *LayerEffect::fadingInside(QRect &area, double dpr) const
{
    LayerEffect *found = nullptr;
    for (LayerEffect *layer : m_widget->findChildren<LayerEffect *>()) {
        if (layer == this || layer->m_opacity >= 1 || !m_widget->isAncestorOf(layer->m_widget))
            continue;
        if (found)
            return nullptr; // two fade apart
        found = layer;
    }
    if (!found)
        return nullptr;
    QWidget *w = found->m_widget;
    // Its glow, which its parent paints, fades with it.
    if (!w->isVisibleTo(m_widget) || ui::Glow::of(w))
        return nullptr;
    const QPoint off = w->mapTo(m_widget, QPoint());
    QRect shown(off, w->size());
    for (QWidget *a = w->parentWidget(); a != m_widget; a = a->parentWidget()) {
        if (!a || a->graphicsEffect())
            return nullptr;
        shown &= QRect(a->mapTo(m_widget, QPoint()), a->size());
    }
    shown &= m_widget->rect();
    // Its pixels land on this picture's.
    const QPointF at = QPointF(off) * dpr;
    if (shown.isEmpty() || at != QPointF(at.toPoint()) || !onlyPathReaches(m_widget, QPoint(), w, shown))
        return nullptr;
    area = shown;
    return found;
}

void LayerEffect::followFade(double dpr)
{
    QRect area;
    LayerEffect *part = isHeld() ? fadingInside(area, dpr) : nullptr;
    if (part == m_split && (!part || area == m_splitArea))
        return;
    // What the picture holds there changes.
    if (!m_splitArea.isEmpty())
        markStale(m_splitArea);
    if (part)
        markStale(area);
    m_split = part;
    m_splitArea = part ? area : QRect();
}

QRegion LayerEffect::unknownIn(const QRegion &area) const
{
    return (area & m_stale) | (m_whole ? QRegion() : area - m_valid);
}

void LayerEffect::renderWanted(const QRegion &area, double dpr)
{
    if (isHeld()) {
        // Only what changed, or was never rendered: what is not known to
        // have changed how, as a repaint would; the rest as the direct
        // painter would have, from what is kept around the live widget.
        const QRegion unknown = unknownIn(area);
        const QRegion known = (area & m_changed) - unknown;
        m_stale -= unknown;
        m_changed -= area;
        if (!unknown.isEmpty())
            renderArea(unknown, dpr);
        if (!known.isEmpty())
            renderChanges(known, dpr);
    } else {
        renderArea(area, dpr);
    }
}

bool LayerEffect::handOver()
{
    LayerEffect *around = nullptr;
    for (QWidget *a = m_widget->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto *layer = qobject_cast<LayerEffect *>(a->graphicsEffect())) {
            if (around || !layer->isHeld())
                return false; // one further out would have to hear of it too
            around = layer;
        }
    const double dpr = m_image.devicePixelRatio();
    if (!around || around->m_split != this || !isHeld() || !m_whole || !m_stale.isEmpty() ||
        !m_changed.isEmpty() || m_image.isNull() || around->m_image.isNull() ||
        around->m_image.devicePixelRatio() != dpr || m_awaitingShown || around->m_awaitingShown)
        return false;
    // Laid as the picture around composes this one at full opacity.
    const QRect area = around->m_splitArea;
    QImage &target = around->m_image;
    QImage pixels(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
    QPainter p(&pixels);
    p.setClipRect(around->pixelsOf(area));
    const QImage from(m_image.constBits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                      m_image.format()); // device pixels, one to one
    p.drawImage((QPointF(m_widget->mapTo(around->m_widget, QPoint())) * dpr).toPoint(), from);
    p.end();
    around->loseKnown(area);
    around->m_split = nullptr;
    around->m_splitArea = QRect();
    return true;
}

void LayerEffect::renderAhead()
{
    if (!isHeld())
        return;
    if (!m_ahead) {
        // Apart from the widget's tree, where its ticks would be heard as changes.
        m_ahead = std::make_unique<QTimer>();
        m_ahead->setInterval(0);
        connect(m_ahead.get(), &QTimer::timeout, this, &LayerEffect::renderAheadStep);
    }
    m_aheadBands = 0;
    m_ahead->start();
}

void LayerEffect::renderAheadStep()
{
    // A band of this many logical rows at a time, for as long as a few
    // milliseconds of a turn: what else moves meanwhile keeps its frames.
    constexpr int kBand = 32;
    constexpr qint64 kTurnNs = 2'000'000;
    const double dpr = m_widget->devicePixelRatioF();
    QElapsedTimer spent;
    spent.start();
    // The first render of a page never shown lays it out, which tells of
    // every widget in it as moved: a few passes over it, at most.
    const int most = 4 * (m_widget->height() / kBand + 1);
    while (isHeld() && m_aheadBands < most && prepare(m_widget->size(), dpr)) {
        // Laid out as it will show first: a scroll area settles its bars
        // only as it hears of what its content now asks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // What fades inside is left out, and rendered into its own picture.
        const LayerEffect *before = m_split;
        followFade(dpr);
        if (m_split && (m_split != before || m_aheadBands == 0))
            m_split->renderAhead();
        const QRegion wanted = unknownIn(m_widget->rect());
        if (wanted.isEmpty())
            break;
        renderWanted(wanted & QRect(0, wanted.boundingRect().top(), m_widget->width(), kBand), dpr);
        ++m_aheadBands;
        if (spent.nsecsElapsed() >= kTurnNs)
            return; // the next turn goes on
    }
    m_ahead->stop();
}

void LayerEffect::forgetShown(const QRegion &area)
{
    m_valid -= area;
    m_whole = false;
    if (m_stackValid && area.intersects(m_stack.area))
        dropStack();
}

void LayerEffect::draw(QPainter *painter)
{
    if (m_awaitingShown) // painted before its pixels came: rendered instead
        takeShown(QImage());
    if (leftOutOf(painter->device()))
        return; // the picture around lays this one over what it renders
    if (m_rendering) { // rendering into the picture: the widget as it is
        drawSource(painter);
        return;
    }
    // Only the window's own repaints go through the picture; a grab or a
    // render elsewhere paints the widgets as they are, faded as one.
    QBackingStore *store = m_widget->window()->backingStore();
    const QTransform t = painter->deviceTransform();
    const double dpr = painter->device()->devicePixelRatioF();
    // So do the repaints of a picture around this one (a page moving in),
    // which render only what this paint reaches.
    const bool window = store && painter->device() == store->paintDevice();
    if (window)
        m_stepped = false;
    const bool inPicture =
        !window && renderingInto(painter->device()) && !painter->paintEngine()->systemClip().isEmpty();
    const bool onGrid = t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
    // Off the grid a fading widget shows as a fade lays the pixels it
    // renders from the widget's top-left, which are the picture's: one to
    // one on the nearest device pixel (laidAtPixel), by the fade's own
    // drawing where the painter clips as well.
    const QTransform world = painter->worldTransform();
    const bool fadeOffGrid = !onGrid && m_opacity < 1 && m_opacity > 0 && world.type() <= QTransform::TxTranslate &&
                             world.dx() == std::round(world.dx()) && world.dy() == std::round(world.dy());
    std::optional<QPoint> laidAt;
    if (fadeOffGrid && !painter->hasClipping())
        laidAt = QPoint(laidAtPixel(t.dx()), laidAtPixel(t.dy()));
    if ((!window && !inPicture) || t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr ||
        (!onGrid && !fadeOffGrid) || !prepare(m_widget->size(), dpr)) {
        if (m_opacity >= 1 && !holdsEffects(m_widget)) {
            drawSource(painter);
        } else if (m_opacity > 0) {
            // Qt draws no effect inside another one's source: a widget that
            // holds one is rendered apart, as a fade renders it, even when
            // opaque.
            drawFaded(painter, m_widget, m_opacity, m_faded);
        }
        return;
    }
    // The part the window repaints, in the widget's coordinates.
    QRegion area;
    const QRegion device = painter->paintEngine()->systemClip();
    if (device.isEmpty()) {
        area = m_widget->rect();
    } else {
        const QTransform back =
            laidAt ? QTransform::fromTranslate(-laidAt->x(), -laidAt->y()) * QTransform::fromScale(1 / dpr, 1 / dpr)
                   : t.inverted();
        // Laid by the fade's drawing, a pixel's picture may come from
        // either side of where this one maps.
        const int margin = fadeOffGrid && !laidAt ? 1 : 0;
        for (const QRect &r : device)
            area += back.mapRect(QRectF(r)).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        area &= m_widget->rect();
    }
    if (area.isEmpty())
        return;
    if (m_opacity <= 0) {
        forgetShown(area);
        return;
    }
    ++m_captures;
    followFade(dpr);
    if (fadeOffGrid && m_split) { // a fade inside: laid as the fade around lays it
        drawFaded(painter, m_widget, m_opacity, m_faded);
        return;
    }
    renderWanted(area, dpr);
    if (laidAt) {
        layAt(*painter, *laidAt);
        return;
    }
    if (fadeOffGrid) {
        const QSize pixels = m_widget->size() * dpr; // as a fade sizes its buffer
        QImage buffer(m_image.constBits(), pixels.width(), pixels.height(), m_image.bytesPerLine(),
                      m_image.format());
        buffer.setDevicePixelRatio(dpr);
        layFaded(painter, m_widget->rect().translated(int(world.dx()), int(world.dy())), buffer, m_opacity);
        return;
    }
    painter->save();
    for (const QRect &r : area)
        compose(*painter, r);
    painter->restore();
}

} // namespace render
