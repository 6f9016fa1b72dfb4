/*
 * Stacks an optional bar above a body that takes the remaining height, and reports when its width
 * switches between compact and not.
 */
#include "ui/scaffold.h"

#include "ui/layout.h"
#include "ui/top_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace ui {

Scaffold::Scaffold(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Scaffold::setTopBar(TopBar *bar)
{
    delete m_bar;
    m_bar = bar;
    // Position 0 keeps the bar on top even when the body was set first.
    if (bar)
        m_layout->insertWidget(0, bar);
}

void Scaffold::setBody(QWidget *body)
{
    delete m_body;
    m_body = body;
    if (body)
        m_layout->addWidget(body, 1);
}

void Scaffold::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), kBackground);
}

void Scaffold::resizeEvent(QResizeEvent *e)
{
    const bool compact = isCompactWidth(e->size().width());
    if (compact != m_compact) {
        m_compact = compact;
        compactChanged();
    }
    QWidget::resizeEvent(e);
}

} // namespace ui
