/*
 * Draws push buttons and turns mouse, keyboard and focus events into ripples, hover state and
 * clicks. The base class paints the box in a fixed order of fill, hover tint, waves, border, then
 * calls the subclass for icon and text, and lays the focus ring on top. While no wave is running,
 * the box comes from a cached pixmap; a running wave switches to direct painting. Look, hover and
 * focus changes ask for a repaint through render::update, and the paint code reads the current
 * state afresh. Subclasses supply the look, the content and, where text is involved, a size that
 * follows the text scale.
 */
#include "ui/button.h"

#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/box_decoration.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/text_scale.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <cmath>

namespace ui {

namespace {
constexpr int kRippleGrowMs = 300;
constexpr int kRippleFadeMs = 200;
constexpr double kRippleOpacity = 0.12;
constexpr double kHoverOpacity = 0.08;
} // namespace

Ripple::Ripple(QWidget *host) : QObject(host), m_host(host) {}

// Each press adds its own wave, so quick presses overlap instead of restarting one another. A wave
// stays in the list at full strength until release() gives it a fade clock, even when its growth
// has long ended.
void Ripple::press(const QPointF &at)
{
    auto *grow = makeClock(this, kRippleGrowMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    // Through the kit's repaint, which tells a picture the host lies in.
    connect(grow, &QVariantAnimation::valueChanged, m_host, [this] { render::update(m_host); });
    m_waves.push_back({at, grow});
    Motion::start(grow);
}

void Ripple::release()
{
    for (auto &w : m_waves) {
        // A wave that is already fading keeps its clock, so a second release neither restarts the
        // fade nor leaks the first one.
        if (w.fade)
            continue;
        w.fade = makeClock(this, kRippleFadeMs);
        QVariantAnimation *fade = w.fade;
        connect(fade, &QVariantAnimation::valueChanged, m_host, [this] { render::update(m_host); });
        connect(fade, &QAbstractAnimation::finished, this, [this, fade] { drop(fade); });
        Motion::start(fade);
    }
}

// Runs from the fade clock's own finished signal, which is why both clocks go through deleteLater
// instead of being deleted here. The wave is found by its clock because positions in the list
// shift as other waves end.
void Ripple::drop(QVariantAnimation *fade)
{
    for (auto it = m_waves.begin(); it != m_waves.end(); ++it) {
        if (it->fade == fade) {
            it->grow->deleteLater();
            fade->deleteLater();
            m_waves.erase(it);
            break;
        }
    }
    render::update(m_host);
}

void Ripple::paint(QPainter &p, const QPainterPath &clip, const QColor &color) const
{
    if (m_waves.empty())
        return;
    const QRectF r = clip.boundingRect();
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const auto &w : m_waves) {
        const double g = w.grow->currentValue().toDouble();
        const double f = w.fade ? 1.0 - w.fade->currentValue().toDouble() : 1.0;
        // Distance from the press to the farthest corner, so a fully grown wave covers the whole
        // box. In a 100 by 40 box pressed at (20, 20) it is hypot(80, 20), about 82.5; the radius
        // then runs from about 24.7 at g = 0 to 82.5 at g = 1.
        const double reach = std::hypot(std::max(w.center.x() - r.left(), r.right() - w.center.x()),
                                        std::max(w.center.y() - r.top(), r.bottom() - w.center.y()));
        p.setBrush(withOpacity(color, kRippleOpacity * f));
        const double rad = reach * (0.3 + 0.7 * g);
        p.drawEllipse(w.center, rad, rad);
    }
    p.restore();
}

// True for a fill that is at least half opaque and not dark. Pure green (lightness 0.5) qualifies;
// a transparent fill or an opaque black one does not.
bool focusRingNeedsContrast(const QColor &fill)
{
    return fill.alpha() >= 128 && fill.lightnessF() >= 0.35;
}

namespace {
// A rounded rectangle's outline as the raster engine draws one: from the
// top edge's left end, clockwise, each corner one quarter curve.
QPainterPath roundedOutline(const QRectF &r, double radius)
{
    constexpr double kKappa = 0.5522847498;
    const double x1 = r.left(), x2 = r.right(), y1 = r.top(), y2 = r.bottom();
    // Distance of each curve's control points from the box corner: a radius of 10 gives about
    // 4.48. A radius of 0 collapses the curves into the corners. The radius must not exceed half
    // the shorter side, or the straight edges would run backwards; paintFocusRing clamps it first.
    const double c = (1 - kKappa) * radius;
    QPainterPath path;
    path.moveTo(x1 + radius, y1);
    path.lineTo(x2 - radius, y1);
    path.cubicTo(x2 - c, y1, x2, y1 + c, x2, y1 + radius);
    path.lineTo(x2, y2 - radius);
    path.cubicTo(x2, y2 - c, x2 - c, y2, x2 - radius, y2);
    path.lineTo(x1 + radius, y2);
    path.cubicTo(x1 + c, y2, x1, y2 - c, x1, y2 - radius);
    path.lineTo(x1, y1 + radius);
    path.cubicTo(x1, y1 + c, x1 + c, y1, x1 + radius, y1);
    path.closeSubpath();
    return path;
}
} // namespace

void paintFocusRing(QPainter &p, const QRectF &rect, double radius, const QColor &fill)
{
    // Device pixels per painter unit, averaged over both axes: a plain 2x scale has determinant 4
    // and gives 2. At zero nothing would be visible and the scaling below could not be inverted.
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    if (scale <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool onBright = focusRingNeedsContrast(fill);
    // The stroke is 2 wide and centred on the outline, so an inset of 1 puts its outer edge
    // exactly on the box edge, while 4 leaves 3 units of bright fill showing around the black
    // ring.
    const double inset = onBright ? 4 : 1;
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    // Shrinking the radius with the inset keeps the ring parallel to the box. For a 100 by 40 box
    // with radius 20 and inset 4, both limits give 16. A negative radius ends up as 0 here, not as
    // stadium ends, so callers pass a resolved one.
    const double rr = std::max(0.0, std::min(radius - inset, std::min(r.width(), r.height()) / 2));
    // Dashed by hand, not by a dashed pen: the engine leaves out the dashes
    // beyond the edges of what it paints into, and the dashes after a gap
    // then fall elsewhere, so a ring half out of the window would be dashed
    // one way on screen and another in a picture of the page. Outlined in
    // device pixels, where the stroker's curves and dashes are as fine as
    // the engine makes a pen's at this scale.
    const QTransform up = QTransform::fromScale(scale, scale);
    QPainterPathStroker dashes;
    dashes.setWidth(2 * scale);
    // Dash lengths count in stroke widths, so these are 4 units on and 4 off once mapped back to
    // painter coordinates.
    dashes.setDashPattern(QList<qreal>{2, 2});
    p.fillPath(up.inverted().map(dashes.createStroke(up.map(roundedOutline(r, rr)))),
               onBright ? QColor(Qt::black) : QColor::fromRgba(AppTheme::terminalGreen));
    p.restore();
}

ButtonBase::ButtonBase(QWidget *parent) : QAbstractButton(parent), m_ripple(this)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    FocusMark::watch();
    // Size hints depend on the text scale, so a change needs a new layout as well as a repaint.
    connect(&TextScale::instance(), &TextScale::changed, this, [this] { updateGeometry(); render::update(this); });
}

// Repaints without a new layout: the size hint here is built from label, icon and padding, none of
// which belong to the look.
void ButtonBase::setLook(const Look &look)
{
    if (look == m_look)
        return;
    m_look = look;
    render::update(this);
}

// Turns the look's radius into one that fits: negative means half the shorter side, and larger
// values are capped there. In a 100 by 40 box, both -1 and 30 give 20.
double ButtonBase::radiusFor(const QRectF &r) const
{
    const double half = std::min(r.width(), r.height()) / 2;
    return m_look.radius < 0 ? half : std::min(m_look.radius, half);
}

QPainterPath ButtonBase::shape() const
{
    QPainterPath path;
    const QRectF r = boxRect();
    const double rad = radiusFor(r);
    path.addRoundedRect(r, rad, rad);
    return path;
}

bool ButtonBase::showsFocusRing() const { return FocusMark::shows(this); }

void ButtonBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = boxRect();
    const double rad = radiusFor(r);
    const QPainterPath path = shape();
    const bool hoverLayer = m_look.hoverLayer && m_hovered;
    const bool bordered = m_look.borderWidth > 0 && m_look.border.alpha() > 0;
    const auto fills = [&](QPainter &q) {
        if (m_look.fill.alpha() > 0)
            q.fillPath(path, m_look.fill);
        if (hoverLayer)
            q.fillPath(path, withOpacity(m_look.content, kHoverOpacity));
    };
    const auto border = [&](QPainter &q) {
        if (!bordered)
            return;
        // The pen is centred on its path, so moving in by half the width keeps the border inside
        // the box. A width of 2 with radius 20 strokes a path inset by 1 with radius 19.
        const double h = m_look.borderWidth / 2;
        q.setPen(QPen(m_look.border, m_look.borderWidth));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(r.adjusted(h, h, -h, -h), std::max(0.0, rad - h), std::max(0.0, rad - h));
    };
    // Waves lie between fill and border and change from frame to frame, so the cached picture,
    // which holds both layers together, cannot be used while one is running.
    if (m_ripple.active()) {
        fills(p);
        m_ripple.paint(p, path, m_look.content);
        border(p);
    } else {
        // Buttons sit over the rain and repaint with it: their shape comes
        // from a cached pixmap rather than being filled and stroked anew.
        const QString key = QStringLiteral("button:%1/%2/%3/%4/%5")
                                .arg(m_look.fill.rgba(), 0, 16)
                                .arg(hoverLayer ? m_look.content.rgba() : 0, 0, 16)
                                .arg(bordered ? m_look.border.rgba() : 0, 0, 16)
                                .arg(m_look.borderWidth)
                                .arg(rad);
        drawCached(p, r, key, [&](QPainter &q) {
            fills(q);
            border(q);
        });
    }
    paintContent(p);
    if (showsFocusRing())
        paintFocusRing(p, r, rad, m_look.fill);
}

void ButtonBase::enterEvent(QEnterEvent *e)
{
    QAbstractButton::enterEvent(e);
    // The flag makes hoverChanged fire only on a real change, and it is set before the signal so
    // that handlers repaint with the new state.
    if (!m_hovered) {
        m_hovered = true;
        render::update(this);
        Q_EMIT hoverChanged(true);
    }
}

void ButtonBase::leaveEvent(QEvent *e)
{
    QAbstractButton::leaveEvent(e);
    if (m_hovered) {
        m_hovered = false;
        render::update(this);
        Q_EMIT hoverChanged(false);
    }
}

void ButtonBase::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_ripple.press(e->position());
    QAbstractButton::mousePressEvent(e);
}

void ButtonBase::mouseReleaseEvent(QMouseEvent *e)
{
    // Done before the base class call, which may emit clicked() and run arbitrary handlers. Any
    // mouse button's release ends the waves; with none in the list this does nothing.
    m_ripple.release();
    QAbstractButton::mouseReleaseEvent(e);
}

void ButtonBase::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        m_ripple.press(QRectF(rect()).center());
        m_ripple.release();
        click(); // at once: no wall-clock timer behind the press
        e->accept();
        return;
    }
    // Only the wave starts here; the base class still gets the key and handles the click itself.
    // Return and Enter above click directly and never reach it on the first press.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        m_ripple.press(QRectF(rect()).center());
        m_ripple.release();
    }
    QAbstractButton::keyPressEvent(e);
}

void ButtonBase::focusInEvent(QFocusEvent *e)
{
    QAbstractButton::focusInEvent(e);
    render::update(this);
}

void ButtonBase::focusOutEvent(QFocusEvent *e)
{
    QAbstractButton::focusOutEvent(e);
    render::update(this);
}

void ButtonBase::changeEvent(QEvent *e)
{
    QAbstractButton::changeEvent(e);
}

// ---------------------------------------------------------------------------

LabelButton::LabelButton(Kind kind, const QString &label, const QString &icon, QWidget *parent)
    : ButtonBase(parent), m_icon(icon)
{
    setText(label);
    const auto theme = AppTheme::darkTheme();
    const QColor green = QColor::fromRgba(AppTheme::terminalGreen);
    Look look;
    switch (kind) {
    case Kind::Raised:
        look = Look{theme.raisedButton.fill, theme.raisedButton.border, theme.raisedButton.borderWidth,
                    theme.raisedButton.radius, theme.raisedButton.content, true};
        m_padding = theme.raisedButton.padding;
        m_label = theme.raisedButton.label;
        m_minHeight = 40;
        break;
    case Kind::Filled:
        // A radius of -1 asks for stadium ends. The left padding drops from 24 to 16 when there is
        // an icon. That choice is made once, here, so setIconName does not revise it.
        look = Look{green, Qt::transparent, 0, -1, QColor(Qt::black), true};
        m_padding = QMargins(icon.isEmpty() ? 24 : 16, 0, 24, 0);
        m_label = theme.text.labelLarge.withColor(Qt::black);
        break;
    case Kind::Outlined:
        look = Look{Qt::transparent, QColor::fromRgba(AppTheme::dimGreen), 1, -1, green, true};
        m_padding = QMargins(icon.isEmpty() ? 24 : 16, 0, 24, 0);
        m_label = theme.text.labelLarge.withColor(green);
        break;
    }
    setLook(look);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LabelButton::setLabel(const QString &label)
{
    if (label == text())
        return;
    setText(label);
    updateGeometry();
    render::update(this);
}

void LabelButton::setIconName(const QString &icon)
{
    m_icon = icon;
    updateGeometry();
    render::update(this);
}

void LabelButton::setPadding(const QMargins &padding)
{
    m_padding = padding;
    updateGeometry();
}

void LabelButton::setLabelStyle(const TextStyle &style)
{
    m_label = style;
    updateGeometry();
    render::update(this);
}

void LabelButton::setOutline(const QColor &color, double width)
{
    Look l = look();
    l.border = color;
    l.borderWidth = width;
    setLook(l);
}

// Must add up the same parts as paintContent, including the gap of 8 after the icon, or the
// content would no longer fit its padding. Rounding up avoids losing a fraction: text 60.2 wide
// with 24 on both sides gives 109.
QSize LabelButton::sizeHint() const
{
    const QFontMetricsF fm(m_label.font(TextScale::instance().factor()));
    double w = fm.horizontalAdvance(text());
    double h = fm.height();
    if (!m_icon.isEmpty()) {
        w += m_iconSize + 8;
        h = std::max(h, m_iconSize);
    }
    w += m_padding.left() + m_padding.right();
    h += m_padding.top() + m_padding.bottom();
    return QSize(int(std::ceil(w)), std::max(m_minHeight, int(std::ceil(h))));
}

void LabelButton::paintContent(QPainter &p)
{
    const QFont font = m_label.font(TextScale::instance().factor());
    const QFontMetricsF fm(font);
    const double textW = fm.horizontalAdvance(text());
    const double contentW = textW + (m_icon.isEmpty() ? 0 : m_iconSize + 8);
    const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(m_padding));
    // Centres icon and text as one group between the paddings. Vertically, the full height is used
    // instead.
    double x = inner.left() + (inner.width() - contentW) / 2;
    const double cy = height() / 2.0;
    if (!m_icon.isEmpty()) {
        paintIcon(p, m_icon, QRectF(x, cy - m_iconSize / 2, m_iconSize, m_iconSize), m_iconSize, m_label.color);
        x += m_iconSize + 8;
    }
    p.setFont(font);
    p.setPen(m_label.color);
    // drawText takes the baseline, so the ascent is added to the line's top. With height 40, line
    // height 20 and ascent 15, the baseline is at 25.
    p.drawText(QPointF(x, cy - fm.height() / 2 + fm.ascent()), text());
}

IconButton::IconButton(const QString &icon, const QString &accessibleName, QWidget *parent)
    : ButtonBase(parent), m_icon(icon)
{
    setAccessibleName(accessibleName);
    // The text is never painted by this class; the icon alone is drawn, in the look's content
    // colour.
    setText(accessibleName);
    setToolTip(accessibleName);
    setLook(Look{Qt::transparent, Qt::transparent, 0, -1, QColor::fromRgba(AppTheme::terminalGreen), true});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconButton::paintContent(QPainter &p)
{
    paintIcon(p, m_icon, QRectF(rect()), 24, look().content);
}

} // namespace ui
