/*
 * Turns pointer, keyboard and accessibility input into one continuous value, and paints the track,
 * halo and thumb for it. Input of each kind ends in setValue(), which clamps, drops calls that
 * change nothing, asks for a repaint, emits valueChanged and then notifies accessibility clients.
 * thumbCenter() and valueAt() map in opposite directions between the same track ends, so a press
 * on the track brings the thumb under the pointer. An accessible interface, made by a factory,
 * reads and writes the widget directly.
 */
#include "ui/slider.h"

#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/text_style.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ui {

namespace {

constexpr int kHeight = 48;

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Slider) {}

    Slider *slider() const { return static_cast<Slider *>(widget()); }

    // Qt reaches the value interface only through this cast. As the second base class it has an
    // address of its own, so the static_cast has to come before the conversion to void pointer.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // Gives the screen's own wording, where one is set, in place of the bare number.
        if (t == QAccessible::Value)
            return slider()->valueText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toDouble()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return 0.0; }
    // Matches the one unit that an arrow key moves.
    QVariant minimumStepSize() const override { return 1.0; }
};

QAccessibleInterface *sliderFactory(const QString &className, QObject *object)
{
    // The name carries the namespace, as the meta-object reports it. Returning null leaves other
    // objects to the remaining factories.
    if (className == QLatin1String("ui::Slider") && object && object->isWidgetType())
        return new SliderAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QColor green() { return QColor::fromRgba(AppTheme::terminalGreen); }

} // namespace

Slider::Slider(double maximum, QWidget *parent) : QWidget(parent), m_maximum(std::max(0.0, maximum))
{
    // A static local is initialised once, so the factory is installed with the first slider and
    // not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(sliderFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FocusMark::watch();
}

bool Slider::showsFocusRing() const { return FocusMark::shows(this); }

void Slider::setValue(double value)
{
    // std::clamp needs a maximum that is not below 0, which the constructor and setMaximum() both
    // ensure.
    value = std::clamp(value, 0.0, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    render::update(this);
    Q_EMIT valueChanged(value);
    // Sent after the signal, so a directly connected listener that calls setValueText() has
    // updated the text before clients are told.
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

void Slider::setMaximum(double maximum)
{
    m_maximum = std::max(0.0, maximum);
    // Clamps the stored value to the new range: with a value of 8, a maximum of 5 makes it 5 and
    // emits valueChanged. A larger maximum leaves the value at 8, and the repaint below is then
    // what moves the thumb.
    setValue(m_value);
    render::update(this);
}

void Slider::setValueText(const QString &text)
{
    if (text == m_valueText)
        return;
    m_valueText = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString Slider::valueText() const { return m_valueText.isEmpty() ? QString::number(m_value) : m_valueText; }

double Slider::haloOpacity() const
{
    // Tested first, because the pointer is usually over the slider during a drag and the stronger
    // halo should win.
    if (m_dragging)
        return kDragHalo;
    if (m_hovered || showsFocusRing())
        return kHoverHalo;
    return 0;
}

// Half a halo is kept free at both ends, so the halo is not cut off at 0 or at the maximum.
double Slider::trackLeft() const { return kHaloDiameter / 2; }
// In a widget narrower than one halo the track shrinks to nothing instead of ending left of its
// start.
double Slider::trackRight() const { return std::max(trackLeft(), width() - kHaloDiameter / 2); }

QPointF Slider::thumbCenter() const
{
    // With an empty range the thumb rests at the left end and nothing is divided by zero.
    const double f = m_maximum > 0 ? m_value / m_maximum : 0;
    return QPointF(trackLeft() + (trackRight() - trackLeft()) * f, height() / 2.0);
}

double Slider::valueAt(double x) const
{
    const double span = trackRight() - trackLeft();
    if (span <= 0)
        return 0;
    // At a width of 240 the track runs from 20 to 220. With a maximum of 10, x = 70 gives 0.25 of
    // the range, so 2.5, and x = 5 gives 0.
    return std::clamp((x - trackLeft()) / span, 0.0, 1.0) * m_maximum;
}

QSize Slider::sizeHint() const { return QSize(200, kHeight); }
// Two halo widths make 80, which leaves 40 for the track.
QSize Slider::minimumSizeHint() const { return QSize(int(kHaloDiameter) * 2, kHeight); }

void Slider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = thumbCenter();
    const double top = c.y() - kTrackHeight / 2;
    const QRectF track(trackLeft(), top, trackRight() - trackLeft(), kTrackHeight);
    const double r = kTrackHeight / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(QColor::fromRgba(AppTheme::dimGreen), 0.3));
    p.drawRoundedRect(track, r, r);
    p.setBrush(green());
    p.drawRoundedRect(QRectF(track.left(), top, c.x() - track.left(), kTrackHeight), r, r);
    if (const double halo = haloOpacity(); halo > 0) {
        p.setBrush(withOpacity(green(), halo));
        p.drawEllipse(c, kHaloDiameter / 2, kHaloDiameter / 2);
    }
    p.setBrush(green());
    p.drawEllipse(c, kThumbDiameter / 2, kThumbDiameter / 2);
    // The ring follows the edge of the halo, not the widget's rect.
    if (showsFocusRing())
        paintFocusRing(p, QRectF(c.x() - kHaloDiameter / 2, c.y() - kHaloDiameter / 2, kHaloDiameter, kHaloDiameter),
                       kHaloDiameter / 2);
}

void Slider::mousePressEvent(QMouseEvent *e)
{
    // An ignored press is passed on to the parent widget.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // Set before the value changes, so listeners to valueChanged already find isDragging() true.
    m_dragging = true;
    setValue(valueAt(e->position().x()));
    // A press exactly on the current value changes nothing in setValue(), yet the halo still has
    // to grow.
    render::update(this);
}

void Slider::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging) {
        e->ignore();
        return;
    }
    setValue(valueAt(e->position().x()));
}

void Slider::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_dragging) {
        e->ignore();
        return;
    }
    // The last position is applied while isDragging() is still true; the flag then drops without a
    // signal of its own.
    setValue(valueAt(e->position().x()));
    m_dragging = false;
    render::update(this);
}

void Slider::keyPressEvent(QKeyEvent *e)
{
    // Steps need no bounds check here, as setValue() clamps them: at 9.5 of 10, one step up gives
    // 10.
    const double page = m_maximum / 10;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: setValue(m_value - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: setValue(m_value + 1); break;
    case Qt::Key_PageDown: setValue(m_value - page); break;
    case Qt::Key_PageUp: setValue(m_value + page); break;
    case Qt::Key_Home: setValue(0); break;
    case Qt::Key_End: setValue(m_maximum); break;
    // Returns past the accept() below, so keys the slider does not use can travel on to the
    // parent.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void Slider::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    m_hovered = true;
    render::update(this);
}

void Slider::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    m_hovered = false;
    render::update(this);
}

void Slider::focusInEvent(QFocusEvent *e)
{
    // Focus decides the ring and can raise the halo, so gaining or losing it needs a repaint.
    QWidget::focusInEvent(e);
    render::update(this);
}

void Slider::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    render::update(this);
}

} // namespace ui
