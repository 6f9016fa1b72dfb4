#include "ui/layout.h"

#include "theme/app_theme.h"

#include <QScrollBar>

namespace ui {

CenteredColumn::CenteredColumn(int maxWidth, int padding, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_maxWidth(maxWidth), m_padding(padding)
{
    m_layout->setSpacing(0);
    updateMargins();
}

void CenteredColumn::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    updateMargins();
}

void CenteredColumn::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    updateMargins();
}

int CenteredColumn::columnWidthFor(int outerWidth) const
{
    return std::max(0, std::min(m_maxWidth, outerWidth - 2 * m_padding));
}

namespace {
// The side margins grow with the width to centre the column. Counted in the
// size hints they made a wider widget ask for a wider minimum, and a scroll
// area that had once widened its content never narrowed it again.
QSize withPaddingOnly(QSize s, const QMargins &m, int padding)
{
    if (s.isValid())
        s.rwidth() -= m.left() + m.right() - 2 * padding;
    return s;
}
} // namespace

QSize CenteredColumn::sizeHint() const
{
    return withPaddingOnly(QWidget::sizeHint(), m_layout->contentsMargins(), m_padding);
}

QSize CenteredColumn::minimumSizeHint() const
{
    return withPaddingOnly(QWidget::minimumSizeHint(), m_layout->contentsMargins(), m_padding);
}

void CenteredColumn::resizeEvent(QResizeEvent *e)
{
    updateMargins();
    QWidget::resizeEvent(e);
}

void CenteredColumn::updateMargins()
{
    const int side = std::max(m_padding, (width() - m_maxWidth) / 2);
    const QMargins m(side, m_padding, std::max(m_padding, width() - side - columnWidthFor(width())), m_padding);
    if (m != m_layout->contentsMargins())
        m_layout->setContentsMargins(m);
}

QScrollArea *makeScrollArea(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #008F00; border-radius: 4px; min-height: 32px; }"
        "QScrollBar::handle:vertical:hover { background: #00FF00; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    area->setWidget(content);
    // Whatever lies behind (the rain, the page's black) shows through;
    // setWidget turns the content's fill on, so this comes after it.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            delete w;
        else if (QLayout *l = item->layout())
            clearLayout(l);
        delete item;
    }
}

} // namespace ui
