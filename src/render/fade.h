#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QWidget>

namespace render {

// Fades a widget and everything in it. Used only while a fade runs: a fully
// opaque widget carries no effect (see setWidgetOpacity).
class BoxEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // Fades `widget`, which owns it.
    explicit BoxEffect(QWidget *widget) : QGraphicsEffect(widget) {}
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_opacity = 1;
    // The faded widget's pixels, kept between frames: a fade repaints
    // every frame, and a fresh window-sized buffer each time costs more
    // (its pages faulted in and handed back) than drawing into it.
    QImage m_picture;
};

// Draws `widget` at `opacity` with `painter` as an effect on it draws it
// (the painter set up in the widget's coordinates), rendering the widget
// into `buffer`, which the caller keeps between frames. Only the part this
// paint reaches is rendered: a strip of rain repainted beneath a fading
// page costs the strip, not the page.
void drawFaded(QPainter *painter, QWidget *widget, double opacity, QImage &buffer);

// Sets a widget's opacity through a BoxEffect that exists only while the
// widget is not fully opaque.
void setWidgetOpacity(QWidget *w, double opacity);
double widgetOpacity(const QWidget *w);

} // namespace render
