/*
 * Paints a track over the whole widget and, on top, a bar whose width is the stored fraction of
 * it. The setters only store state and ask for a repaint.
 */
#include "ui/progress_bar.h"

#include "render/layer.h"
#include "theme/app_theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent), m_bar(QColor::fromRgba(AppTheme::terminalGreen)),
      m_track(withOpacity(QColor::fromRgba(AppTheme::dimGreen), 0.3))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressBar::setValue(double value)
{
    // Clamped before comparing, so 1.5 on a full bar counts as no change.
    value = std::clamp(value, 0.0, 1.0);
    if (value == m_value)
        return;
    m_value = value;
    render::update(this);
}

void ProgressBar::setColors(const QColor &bar, const QColor &track)
{
    m_bar = bar;
    m_track = track;
    render::update(this);
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r(rect());
    p.fillRect(r, m_track);
    // At 200 wide and a value of 0.25 the bar is 50 wide, and right to left layouts shift it by
    // 150.
    const QRectF done(r.left(), r.top(), r.width() * m_value, r.height());
    // Right to left layouts fill from the right, as a native bar does.
    p.fillRect(layoutDirection() == Qt::RightToLeft ? done.translated(r.width() - done.width(), 0) : done, m_bar);
}

} // namespace ui
