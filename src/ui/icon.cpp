/*
 * Draws an icon by writing its name as text in the icon font, and offers the same as a fixed-size
 * widget. The setters return early on an unchanged value and otherwise repaint; a new size also
 * tells the parent layout.
 */
#include "ui/icon.h"

#include "render/layer.h"
#include "ui/text_style.h"

#include <QPainter>
#include <cmath>

namespace ui {

void paintIcon(QPainter &p, const QString &name, const QRectF &rect, double size, const QColor &color)
{
    if (name.isEmpty())
        return;
    ensureFonts();
    QFont f(kIconFamily);
    f.setPixelSize(int(std::lround(size)));
    // Keeps Qt from filling in characters the icon font lacks with glyphs of another font.
    f.setStyleStrategy(QFont::NoFontMerging);
    p.save();
    p.setFont(f);
    p.setPen(color);
    p.drawText(rect, Qt::AlignCenter, name);
    p.restore();
}

Icon::Icon(const QString &name, double size, const QColor &color, QWidget *parent)
    : QWidget(parent), m_name(name), m_size(size), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Icon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    render::update(this);
}

void Icon::setIconSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    updateGeometry();
    render::update(this);
}

void Icon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    render::update(this);
}

QSize Icon::sizeHint() const
{
    // Rounded up so that a fractional size is not cut: 18.5 asks for 19.
    const int s = int(std::ceil(m_size));
    return QSize(s, s);
}

void Icon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintIcon(p, m_name, QRectF(rect()), m_size, m_color);
}

} // namespace ui
