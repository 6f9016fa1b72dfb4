/*
 * Keeps a row of tabs and the pages beneath it in step through one shared controller, which holds
 * the chosen index and a continuous position. Clicks and arrow keys on the strip and the release
 * of a page drag all end in animateTo, which announces a new index first and then animates the
 * position. Each position change redraws the strip's indicator and lays the pages out again. Strip
 * and pages hold a bare pointer to the controller, so it has to outlive them. Tabs and pages are
 * matched by order alone, and there should be as many of each as the controller counts.
 */
#include "ui/tab_strip.h"

#include "render/bands.h"

#include "render/layer.h"
#include "render/pixel_grid.h"
#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/motion.h"
#include "ui/text_scale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <cmath>

namespace ui {

namespace {
constexpr double kIconLabelGap = 2;
constexpr int kTabPadding = 16;
// A drag commits to the neighbouring page past this fraction of a page,
// or at any distance when released faster than this (px per ms).
constexpr double kCommitFraction = 0.2;
constexpr double kFlickVelocity = 0.5;

QColor green() { return QColor::fromRgba(AppTheme::terminalGreen); }
QColor dim() { return QColor::fromRgba(AppTheme::dimGreen); }
TextStyle labelStyle() { return AppTheme::darkTheme().text.titleSmall; }
} // namespace

// ---------------------------------------------------------------------------

TabController::TabController(int count, QObject *parent)
    : QObject(parent), m_count(std::max(1, count)), m_move(makeClock(this, kMoveMs))
{
    m_move->setEasingCurve(Easing::easeOut());
    // Blends from where the move began to the selected index: from 0.4 towards 1, a clock value of
    // 0.5 gives 0.7.
    connect(m_move, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setPosition(m_from + (m_index - m_from) * v.toDouble()); });
    // Lands on the exact whole number, which placePages needs to see the pages as at rest. A move
    // stopped early does not emit finished, so it does not jump to its end.
    connect(m_move, &QAbstractAnimation::finished, this, [this] { setPosition(m_index); });
}

bool TabController::isMoving() const { return m_move->state() == QAbstractAnimation::Running; }

void TabController::animateTo(int index)
{
    // The count is at least 1, so the upper bound never falls below the lower one.
    index = std::clamp(index, 0, m_count - 1);
    // Stopped before the index changes, since the running clock would blend its old starting point
    // with the new index.
    m_move->stop();
    // Listeners hear of the new index while the position is still the old one. TabPages relies on
    // this to prepare its pages before they move.
    if (index != m_index) {
        m_index = index;
        Q_EMIT indexChanged(index);
    }
    // Nothing to travel. An unchanged index alone is no reason to stop here: after a short drag
    // the position still has to return to it.
    if (m_position == index)
        return;
    // Starts from the present position, so a move that interrupts another or follows a drag goes
    // on without a jump.
    m_from = m_position;
    Motion::start(m_move);
}

void TabController::dragTo(double position)
{
    // A move still running would overwrite the dragged position at its next step.
    m_move->stop();
    setPosition(std::clamp(position, 0.0, double(m_count - 1)));
}

void TabController::setPosition(double p)
{
    // Silent when nothing changes, which spares listeners a layout and a repaint.
    if (p == m_position)
        return;
    m_position = p;
    Q_EMIT positionChanged(p);
}

// ---------------------------------------------------------------------------

TabButton::TabButton(const QString &icon, const QString &label, QWidget *parent)
    : ButtonBase(parent), m_icon(icon)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setLook(Look{Qt::transparent, Qt::transparent, 0, 0, green(), true});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabButton::setLabel(const QString &label)
{
    if (label == text())
        return;
    setText(label);
    setAccessibleName(label);
    updateGeometry();
    render::update(this);
}

void TabButton::setIconSize(double size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    render::update(this);
}

void TabButton::setSelected(bool selected)
{
    // Painting reads m_selected, while the checked state is kept equal to it for the button base
    // and what it reports.
    m_selected = selected;
    setChecked(selected);
    render::update(this);
}

void TabButton::keyPressEvent(QKeyEvent *e)
{
    // The strip moves between tabs with the arrow keys.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home ||
        e->key() == Qt::Key_End) {
        // An ignored key event goes on to the parent, here the strip. Left to the base,
        // QAbstractButton would use the arrows to move focus between buttons by itself.
        e->ignore();
        return;
    }
    ButtonBase::keyPressEvent(e);
}

QColor TabButton::contentColor() const { return m_selected ? green() : dim(); }

double TabButton::labelWidth() const
{
    // Asked at every step of the indicator's move: measured again only
    // for another text or size.
    const QFont font = labelStyle().font(TextScale::instance().factor());
    // A negative width means the label has not been measured yet.
    if (m_labelWidth < 0 || text() != m_measuredText || font != m_measuredFont) {
        m_labelWidth = QFontMetricsF(font).horizontalAdvance(text());
        m_measuredText = text();
        m_measuredFont = font;
    }
    return m_labelWidth;
}

QSize TabButton::sizeHint() const
{
    // Rounded up so that the label fits: a width of 50.2 becomes 51, plus 16 on either side makes
    // 83.
    return QSize(int(std::ceil(labelWidth())) + 2 * kTabPadding, TabStrip::kTabHeight);
}

// With no minimum width the strip can be squeezed; paintContent then shortens the label with an
// ellipsis.
QSize TabButton::minimumSizeHint() const { return QSize(0, TabStrip::kTabHeight); }

void TabButton::paintContent(QPainter &p)
{
    const QFont font = labelStyle().font(TextScale::instance().factor());
    const QFontMetricsF fm(font);
    const QColor c = contentColor();
    // Icon, gap and label are centred as one block. With a 24 icon and a text height of 20 the
    // block is 46 high and starts at 13 in a 72 high tab.
    const double groupH = m_iconSize + kIconLabelGap + fm.height();
    const double top = (height() - groupH) / 2;
    // The indicator passing beneath repaints a band below the label: its
    // text is not shaped again for nothing there.
    if (const QRect reached = render::paintedArea(p);
        !reached.isNull() && !reached.intersects(QRectF(0, top, width(), groupH).toAlignedRect()))
        return;
    paintIcon(p, m_icon, QRectF((width() - m_iconSize) / 2, top, m_iconSize, m_iconSize), m_iconSize, c);
    const QString shown = fm.elidedText(text(), Qt::ElideRight, std::max(0, width() - 2 * 4));
    p.setFont(font);
    p.setPen(c);
    const double x = (width() - fm.horizontalAdvance(shown)) / 2;
    // drawText takes the baseline, so the ascent is added to the top of the text line.
    p.drawText(QPointF(x, top + m_iconSize + kIconLabelGap + fm.ascent()), shown);
}

// ---------------------------------------------------------------------------

TabStrip::TabStrip(TabController *controller, const std::vector<Tab> &tabs, QWidget *parent)
    : QWidget(parent), m_controller(controller)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int i = 0; i < int(tabs.size()); ++i) {
        auto *b = new TabButton(tabs[std::size_t(i)].icon, tabs[std::size_t(i)].label, this);
        b->setAccessibleDescription(tr("Tab %1 of %2").arg(i + 1).arg(tabs.size()));
        // A click only asks the controller. The tab's look changes when indexChanged comes back
        // through syncSelection, so clicks, keys and drags share one path.
        connect(b, &QAbstractButton::clicked, this, [this, i] { m_controller->animateTo(i); });
        m_tabs.push_back(b);
    }
    connect(controller, &TabController::indexChanged, this, [this] { syncSelection(); });
    connect(controller, &TabController::positionChanged, this, [this] {
        // Only the indicator moves: where it was painted, and where it is now.
        const QRect now = indicatorRect().toAlignedRect();
        // One pixel more on each side takes in the antialiased edges, which would otherwise leave
        // traces behind.
        render::update(this, QRegion(m_indicatorPainted.adjusted(-1, -1, 1, 1)) | now.adjusted(-1, -1, 1, 1));
    });
    // Labels change width with the text scale, and the indicator with them.
    connect(&TextScale::instance(), &TextScale::changed, this, [this] { render::update(this); });
    syncSelection();
}

void TabStrip::setLabels(const QStringList &labels)
{
    // Stops at the shorter of the two lists; tabs beyond the given labels keep theirs.
    for (int i = 0; i < count() && i < labels.size(); ++i)
        m_tabs[std::size_t(i)]->setLabel(labels[i]);
    render::update(this);
}

void TabStrip::setIconSize(double size)
{
    for (auto *t : m_tabs)
        t->setIconSize(size);
}

QSize TabStrip::sizeHint() const { return QSize(count() * 96, kTabHeight); }
QSize TabStrip::minimumSizeHint() const { return QSize(0, kTabHeight); }

void TabStrip::resizeEvent(QResizeEvent *) { relayout(); }

void TabStrip::relayout()
{
    const int n = count();
    if (n == 0)
        return;
    for (int i = 0; i < n; ++i) {
        // Both edges come from the full width, so rounding never adds up to a gap or overlap: 100
        // over 3 tabs gives edges 0, 33, 66 and 100, the last tab taking the spare pixel.
        const int x0 = width() * i / n;
        const int x1 = width() * (i + 1) / n;
        m_tabs[std::size_t(i)]->setGeometry(x0, 0, x1 - x0, kTabHeight);
    }
}

void TabStrip::syncSelection()
{
    const int current = m_controller->index();
    // One focus stop for the whole strip, on the selected tab; the arrow
    // keys move between tabs.
    const bool hadFocus = std::any_of(m_tabs.begin(), m_tabs.end(), [](TabButton *t) { return t->hasFocus(); });
    for (int i = 0; i < count(); ++i) {
        auto *t = m_tabs[std::size_t(i)];
        t->setSelected(i == current);
        t->setFocusPolicy(i == current ? Qt::TabFocus : Qt::NoFocus);
    }
    // Focus follows the selection only if a tab already had it, so dragging the pages does not
    // pull focus into the strip.
    if (hadFocus)
        m_tabs[std::size_t(current)]->setFocus(Qt::TabFocusReason);
    render::update(this);
}

QRectF TabStrip::indicatorFor(int i) const
{
    const TabButton *t = m_tabs[std::size_t(i)];
    const QRect g = t->geometry();
    // As wide as the label, but at least 4 short of the tab's edge on either side when the label
    // is too long.
    const double w = std::min(t->labelWidth(), double(g.width()) - 8);
    // The added half turns the index of the middle pixel into that pixel's centre.
    return QRectF(g.center().x() + 0.5 - w / 2, kTabHeight - kIndicatorHeight, w, kIndicatorHeight);
}

QRectF TabStrip::indicatorRect() const
{
    if (count() == 0)
        return {};
    const double pos = std::clamp(m_controller->position(), 0.0, double(count() - 1));
    const int i = std::min(int(std::floor(pos)), count() - 1);
    // The share of the way from tab i to the next. At position 1.25 it is 0.25: with left edges 10
    // and 110 and widths 40 and 60, the indicator lies at 35 and is 45 wide.
    const double f = pos - i;
    const QRectF a = indicatorFor(i);
    if (f <= 0 || i + 1 >= count())
        return a;
    const QRectF b = indicatorFor(i + 1);
    return QRectF(a.left() + (b.left() - a.left()) * f, a.top(), a.width() + (b.width() - a.width()) * f,
                  a.height());
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, kTabHeight - 1, width(), 1), withOpacity(dim(), 0.3));
    const QRectF r = indicatorRect();
    // Remembered so that the next position change can also repaint the place the indicator leaves.
    m_indicatorPainted = r.toAlignedRect();
    if (r.width() <= 0)
        return;
    // Rounded at the top only: the indicator stands on the divider.
    const double rad = kIndicatorHeight;
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rad);
    path.quadTo(r.left(), r.top(), r.left() + rad, r.top());
    path.lineTo(r.right() - rad, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.fillPath(path, green());
}

void TabStrip::keyPressEvent(QKeyEvent *e)
{
    int target = -1;
    const int current = m_controller->index();
    switch (e->key()) {
    case Qt::Key_Left: target = current - 1; break;
    case Qt::Key_Right: target = current + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count() - 1; break;
    default: QWidget::keyPressEvent(e); return;
    }
    // Accepted even at either end, so that Left on the first tab does not travel on to the parent.
    e->accept();
    if (target < 0 || target >= count())
        return;
    m_controller->animateTo(target);
    // By now indexChanged has already run syncSelection, so the tab given focus is the one that
    // takes tab focus.
    m_tabs[std::size_t(m_controller->index())]->setFocus(Qt::TabFocusReason);
}


// ---------------------------------------------------------------------------

TabPages::TabPages(TabController *controller, QWidget *parent) : QWidget(parent), m_controller(controller)
{
    connect(controller, &TabController::positionChanged, this, [this] { placePages(); });
    connect(controller, &TabController::indexChanged, this, [this](int index) {
        // Brings the new page into view before the steps below look for visible pages and give
        // focus.
        placePages();
        // A move is about to start. Over a plain fill, the pixels the window
        // shows where a page lies are the page over what lies beneath it
        // wherever it moves: the page in view is pictured from them, so
        // that the move's first frame need not render it whole.
        if (m_plainGround && m_controller->position() != index)
            for (QWidget *page : m_pages)
                if (page->isVisibleTo(this) && !page->graphicsEffect()) {
                    render::ShownPixels shown(page);
                    render::LayerEffect *layer = render::keepAsPicture(page, true);
                    layer->holdAsShown();
                    layer->takeShown(shown.take());
                }
        // Focus inside the page being left follows to the new page, as a
        // stack of pages does, instead of falling to whatever comes next.
        QWidget *focus = QApplication::focusWidget();
        // Pages may be fewer than the controller's tabs while they are still being added.
        QWidget *page = index < int(m_pages.size()) ? m_pages[std::size_t(index)] : nullptr;
        // Focus outside the pages, on a tab for instance, stays where it is.
        if (!focus || !page || !isAncestorOf(focus) || page->isAncestorOf(focus))
            return;
        // The focus chain is a ring, so the walk ends on returning to the page. If no enabled,
        // visible widget of the page takes tab focus, this handler leaves focus alone.
        for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    });
}

void TabPages::addPage(QWidget *page)
{
    // The pages become children of this widget and are deleted with it. Reparenting hides a
    // widget, and placePages shows it again if it is in view.
    page->setParent(this);
    m_pages.push_back(page);
    placePages();
}

void TabPages::resizeEvent(QResizeEvent *) { placePages(); }

void TabPages::placePages()
{
    const double pos = m_controller->position();
    // Any position between two whole numbers counts, whether from an animation or from a drag held
    // still.
    const bool moving = pos != std::round(pos);
    const int w = width();
    const int h = height();
    const double dpr = devicePixelRatioF();
    // The grid is that of the window, so the page's place is taken to window coordinates for
    // rounding and back.
    const int originX = isWindow() ? 0 : mapTo(window(), QPoint()).x();
    for (int i = 0; i < int(m_pages.size()); ++i) {
        QWidget *page = m_pages[std::size_t(i)];
        // Offset in page widths. At position 0.25 and a width of 400, page 0 lies at -100, page 1
        // at 300, and page 2, 1.75 away, is hidden unless selected.
        const double off = i - pos;
        // The selected page counts as in view from the start of its move,
        // so that it can take focus at once.
        const bool inView = std::abs(off) < 1.0 || i == m_controller->index();
        if (inView) {
            int x = int(std::lround(off * w));
            // Moving, on a whole device pixel at or before its place, where
            // its picture lays as the page paints itself.
            if (moving)
                x = render::floorToGrid(originX + x, dpr) - originX;
            page->setGeometry(x, 0, w, h);
        }
        // Pages out of view are hidden, so focus never wanders into them.
        if (page->isVisibleTo(this) != inView)
            page->setVisible(inView);
        // Moving, a page changes only by what happens inside it.
        render::keepAsPicture(page, moving && inView);
    }
}

void TabPages::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressAt = m_lastAt = e->position();
    m_lastTime = e->timestamp();
    m_velocity = 0;
    m_startPosition = m_controller->position();
    e->accept();
}

void TabPages::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_pressed) {
        e->ignore();
        return;
    }
    const QPointF d = e->position() - m_pressAt;
    // A drag begins only once the pointer has gone Qt's drag distance sideways and further
    // sideways than up or down; until then the pages stay put.
    if (!m_dragging && std::abs(d.x()) >= QApplication::startDragDistance() && std::abs(d.x()) > std::abs(d.y())) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_dragging && width() > 0) {
        const quint64 dt = e->timestamp() - m_lastTime;
        // Two events can share a timestamp, which would divide by zero.
        if (dt > 0) {
            const double v = (e->position().x() - m_lastAt.x()) / double(dt);
            // Smoothed, with the newest sample weighing most: from rest, a sample of 1 gives 0.7,
            // and a following sample of 0 brings it down to 0.21.
            m_velocity = 0.7 * v + 0.3 * m_velocity;
        }
        // Pulling left raises the position: 100 px left on a 400 wide area takes 1 to 1.25.
        m_controller->dragTo(m_startPosition - d.x() / width());
    }
    // Updated before a drag starts too, so its first speed sample spans just the last step, not
    // the whole way since the press.
    m_lastAt = e->position();
    m_lastTime = e->timestamp();
}

void TabPages::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressed) {
        e->ignore();
        return;
    }
    m_pressed = false;
    // A press that never became a drag has moved nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    unsetCursor();
    const double pos = m_controller->position();
    const double moved = pos - m_startPosition;
    // Without a flick, a pull of a fifth of a page commits. From 1 to 1.3, ceil(1.1) gives 2; from
    // 2 to 1.75, floor(1.95) gives 1. The tiny term makes exactly 0.2 count as well. A shorter
    // pull returns to the page it began on.
    int target;
    // A flick counts only if it agrees with the way the pages have moved; flung back against the
    // pull, the distance decides.
    if (m_velocity < -kFlickVelocity && moved > 0)
        target = int(std::ceil(pos)); // flung left: the next page
    else if (m_velocity > kFlickVelocity && moved < 0)
        target = int(std::floor(pos)); // flung right: the previous page
    else if (moved >= kCommitFraction)
        target = int(std::ceil(pos - kCommitFraction + 1e-9));
    else if (moved <= -kCommitFraction)
        target = int(std::floor(pos + kCommitFraction - 1e-9));
    else
        target = int(std::lround(m_startPosition));
    // Also needed when the target is the selected tab, since the position must still glide back to
    // it.
    m_controller->animateTo(target);
}

} // namespace ui
