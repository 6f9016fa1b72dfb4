#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// A continuous slider from 0 to a maximum in the terminal colours: the
// track up to the thumb and the thumb itself terminalGreen, the rest of the
// track dimGreen at 0.3, a halo round the thumb on hover and while dragging.
// Values are kept exactly as dragged (no steps). From the keyboard the
// arrows step by one unit, Page Up/Down by a tenth of the range, Home and
// End go to the ends. Screen readers hear the accessible name (the label)
// and `valueText()`, and are told of every change.
class Slider : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTrackHeight = 4;
    static constexpr double kThumbDiameter = 20;
    static constexpr double kHaloDiameter = 40;
    static constexpr double kHoverHalo = 0.08;
    static constexpr double kDragHalo = 0.12;

    explicit Slider(double maximum = 1, QWidget *parent = nullptr);

    double value() const { return m_value; }
    double maximum() const { return m_maximum; }
    // Clamped to 0..maximum; emits valueChanged when the value changes.
    void setValue(double value);
    void setMaximum(double maximum);
    // What the value reads as (the screen's own formatting); the number
    // itself when empty.
    void setValueText(const QString &text);
    QString valueText() const;

    bool isDragging() const { return m_dragging; }
    bool isHovered() const { return m_hovered; }
    bool showsFocusRing() const;
    // The current halo opacity: 0, hover or drag.
    double haloOpacity() const;
    // The thumb centre for the current value, in widget coordinates.
    QPointF thumbCenter() const;
    // The value a pointer at x stands for.
    double valueAt(double x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;

private:
    double trackLeft() const;
    double trackRight() const;
    double m_value = 0;
    double m_maximum;
    QString m_valueText;
    bool m_dragging = false;
    bool m_hovered = false;
};

} // namespace ui
