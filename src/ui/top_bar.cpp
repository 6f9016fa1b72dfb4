/*
 * Draws a screen's top bar and places its children by hand, with no QLayout. The setters, a resize
 * and a child's layout request all end in relayout(), which works from the children's size hints.
 * The fixed row of kHeight holds back control, title and trailing item; whatever height lies below
 * it goes to the bottom widget.
 */
#include "ui/top_bar.h"

#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/text.h"

#include <QEvent>
#include <QPainter>

namespace ui {

TopBar::TopBar(const QString &title, QWidget *parent) : QWidget(parent)
{
    const auto theme = AppTheme::darkTheme();
    m_back = new IconButton(QStringLiteral("arrow_back"), tr("Back"), this);
    m_title = new Text(title, theme.appBar.titleStyle, this);
    // One line; a title too long for the room left ends in an ellipsis.
    m_title->setMaxLines(1);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setAccessibleName(title);
    connect(m_back, &QAbstractButton::clicked, this, &TopBar::backPressed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TopBar::setTitleStyle(const TextStyle &style)
{
    m_title->setStyle(style);
    relayout();
}

void TopBar::setTrailing(QWidget *w)
{
    if (w == m_trailing)
        return;
    // The old item is destroyed at once, so a pointer taken earlier from trailing() dangles after
    // this.
    delete m_trailing;
    m_trailing = w;
    if (w) {
        w->setParent(this);
        // setParent() leaves a widget hidden, so it must be shown explicitly.
        w->show();
    }
    relayout();
}

void TopBar::setBottom(QWidget *w)
{
    if (w == m_bottom)
        return;
    delete m_bottom;
    m_bottom = w;
    if (w) {
        w->setParent(this);
        w->show();
    }
    // Unlike the trailing item, the bottom counts in sizeHint(), so the parent's layout must ask
    // again.
    updateGeometry();
    relayout();
}

QSize TopBar::sizeHint() const
{
    const int bottom = m_bottom ? m_bottom->sizeHint().height() : 0;
    return QSize(320, kHeight + bottom);
}

QSize TopBar::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

bool TopBar::event(QEvent *e)
{
    // Posted when a child's size hint changes; with no layout to answer it, the bar does so
    // itself.
    if (e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        relayout();
    }
    return QWidget::event(e);
}

void TopBar::resizeEvent(QResizeEvent *) { relayout(); }

void TopBar::relayout()
{
    const int w = width();
    m_back->setGeometry(4, (kHeight - 48) / 2, 48, 48);
    int trailingW = 0;
    if (m_trailing) {
        const QSize s = m_trailing->sizeHint();
        trailingW = s.width();
        m_trailing->setGeometry(w - trailingW, (kHeight - s.height()) / 2, trailingW, s.height());
    }
    // As Material's toolbar: the title is centred on the bar, pushed aside
    // where it would run under the back control or the trailing item, and
    // never wider than the room between them.
    constexpr int kLeading = 56, kSpacing = 16;
    const int titleH = m_title->sizeHint().height();
    // At w = 320 with a trailing item 100 wide the room is 132. A title of 120 would centre at x =
    // 100 and end at 220, past the limit of 204, so it moves to 84.
    const int titleW = std::min(m_title->sizeHint().width(), std::max(0, w - kLeading - trailingW - 2 * kSpacing));
    int x = (w - titleW) / 2;
    if (x + titleW > w - trailingW - kSpacing)
        x = w - trailingW - kSpacing - titleW;
    x = std::max(x, kLeading + kSpacing);
    m_title->setGeometry(x, (kHeight - titleH) / 2, titleW, titleH);
    if (m_bottom)
        m_bottom->setGeometry(0, kHeight, w, std::max(0, height() - kHeight));
}

void TopBar::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), AppTheme::darkTheme().appBar.background);
}

} // namespace ui
