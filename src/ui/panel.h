#pragma once

#include "ui/box_decoration.h"

#include <QGraphicsEffect>
#include <QWidget>

namespace ui {

// Draws a box's outer glow around its widget (outside the widget's own
// rect, as a box shadow does) and applies the widget's opacity. A widget has
// one effect at most, so glow and fade share this one.
class BoxEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit BoxEffect(QObject *parent = nullptr) : QGraphicsEffect(parent) {}
    void setShadow(const std::optional<BoxShadow> &shadow, double radius);
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    bool hasShadow() const { return m_shadow.has_value(); }
    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    bool insideAnotherEffect() const;
    std::optional<BoxShadow> m_shadow;
    double m_radius = 0;
    double m_opacity = 1;
};

// Sets a widget's opacity through a BoxEffect that exists only while it is
// needed: fully opaque widgets without a glow carry no effect at all.
void setWidgetOpacity(QWidget *w, double opacity);
double widgetOpacity(const QWidget *w);

// A box with a decoration (fill, border, corners, glow) around a layout.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(const BoxDecoration &decoration = {}, QWidget *parent = nullptr);
    void setDecoration(const BoxDecoration &decoration);
    const BoxDecoration &decoration() const { return m_decoration; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    BoxDecoration m_decoration;
};

} // namespace ui
