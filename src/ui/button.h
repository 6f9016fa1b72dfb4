#pragma once

#include "ui/text_style.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMargins>
#include <vector>

class QVariantAnimation;

namespace ui {

// The press feedback every button shares: waves of the content colour that
// spread from the press point and fade after release, clipped to the shape.
class Ripple : public QObject {
    Q_OBJECT
public:
    explicit Ripple(QWidget *host);
    void press(const QPointF &at);
    void release();
    void paint(QPainter &p, const QPainterPath &clip, const QColor &color) const;
    bool active() const { return !m_waves.empty(); }

private:
    struct Wave {
        QPointF center;
        QVariantAnimation *grow;
        QVariantAnimation *fade = nullptr;
    };
    void drop(QVariantAnimation *fade);
    QWidget *m_host;
    std::vector<Wave> m_waves;
};

// Paints the keyboard focus mark: a terminalGreen dashed outline around a
// shape. On a bright fill (the green filled buttons) green would vanish, so
// the mark is drawn black, inset so a band of the fill frames it.
void paintFocusRing(QPainter &p, const QRectF &rect, double radius, const QColor &fill = Qt::transparent);
// Whether a fill is bright enough that the mark is drawn on it in black.
bool focusRingNeedsContrast(const QColor &fill);

// A button that can be focused, activated from the keyboard, clicked in
// tests and read by screen readers, with hover layer, ripple and focus mark.
// Subclasses set the look and paint their content; child widgets may be laid
// over it as content, and clicks anywhere on it press it.
class ButtonBase : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonBase(QWidget *parent = nullptr);

    struct Look {
        QColor fill = Qt::transparent;
        QColor border = Qt::transparent;
        double borderWidth = 0;
        double radius = 0; // < 0: stadium
        QColor content = QColor(0xFF00FF00); // ripple and hover colour
        bool hoverLayer = true;
        bool operator==(const Look &) const = default;
    };
    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    bool isHovered() const { return m_hovered; }
    bool showsFocusRing() const;

Q_SIGNALS:
    void hoverChanged(bool hovered);

protected:
    void paintEvent(QPaintEvent *) override;
    virtual void paintContent(QPainter &) {}
    // The box the look is painted in; the whole widget unless a subclass
    // keeps margins around it.
    virtual QRectF boxRect() const { return QRectF(rect()); }
    QPainterPath shape() const;
    double radiusFor(const QRectF &r) const;

    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void changeEvent(QEvent *) override;

private:
    Look m_look;
    Ripple m_ripple;
    bool m_hovered = false;
};

// A button with an optional icon before a one-line label: the raised,
// filled and outlined buttons of the theme.
class LabelButton : public ButtonBase {
    Q_OBJECT
public:
    enum class Kind { Raised, Filled, Outlined };
    LabelButton(Kind kind, const QString &label, const QString &icon = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return text(); }
    QString iconName() const { return m_icon; }
    void setIconName(const QString &icon);
    void setPadding(const QMargins &padding);
    void setLabelStyle(const TextStyle &style);
    void setOutline(const QColor &color, double width);
    TextStyle labelStyle() const { return m_label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &p) override;

private:
    QString m_icon;
    double m_iconSize = 18;
    QMargins m_padding;
    int m_minHeight = 40;
    TextStyle m_label;
};

// A 48 × 48 round button holding a 24 icon; its accessible name is given.
class IconButton : public ButtonBase {
    Q_OBJECT
public:
    IconButton(const QString &icon, const QString &accessibleName, QWidget *parent = nullptr);
    QSize sizeHint() const override { return QSize(48, 48); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &p) override;

private:
    QString m_icon;
};

} // namespace ui
