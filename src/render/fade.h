#pragma once

#include <QImage>
#include <QWidget>

namespace render {

// Draws `widget` at `opacity` with `painter` as an effect on it draws it
// (the painter set up in the widget's coordinates), rendering the widget
// into `buffer`, which the caller keeps between frames. Only the part this
// paint reaches is rendered: a strip of rain repainted beneath a fading
// page costs the strip, not the page.
void drawFaded(QPainter *painter, QWidget *widget, double opacity, QImage &buffer);
// The last step of drawFaded: lays `buffer`, the widget's pixels rendered
// from its top-left, for the widget lying at `area` (the painter's logical
// coordinates, whole pixels), as drawFaded lays them.
void layFaded(QPainter *painter, const QRect &area, const QImage &buffer, double opacity);

// Sets a widget's opacity: through its picture when it is kept as one,
// else through a picture made for the fade, which exists only while the
// widget is not fully opaque.
void setWidgetOpacity(QWidget *w, double opacity);
double widgetOpacity(const QWidget *w);

} // namespace render
