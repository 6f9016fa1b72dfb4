/*
 * Reserves layout space with an empty widget while the real content is its sibling, laid over the
 * slot and shifted. Size queries go to the content and its layout requests come back through the
 * event filter, so the layout treats the slot like the content. The slot's moves, resizes,
 * visibility and parent changes are passed on, with place() working out the geometry.
 */
#include "ui/slide_slot.h"

#include <QEvent>
#include <cmath>

namespace ui {

SlideSlot::SlideSlot(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    setSizePolicy(content->sizePolicy());
    content->installEventFilter(this);
    content->setParent(parent);
    // Without a parent the content would open as a window of its own, so it stays hidden until the
    // slot gets one.
    content->setVisible(parent && !isHidden());
}

SlideSlot::~SlideSlot()
{
    // The content belongs to the shared parent, not to the slot. If the parent has destroyed it
    // already, the QPointer is null and the delete does nothing.
    delete m_content.data();
}

void SlideSlot::setOffset(const QPointF &fraction)
{
    if (fraction == m_offset)
        return;
    m_offset = fraction;
    place();
}

void SlideSlot::setVisible(bool visible)
{
    // Showing the slot under a hidden parent brings no Show event, so the content's flag is set
    // here as well.
    QWidget::setVisible(visible);
    if (m_content)
        m_content->setVisible(visible);
    place();
}

QSize SlideSlot::sizeHint() const { return m_content ? m_content->sizeHint() : QSize(); }
QSize SlideSlot::minimumSizeHint() const { return m_content ? m_content->minimumSizeHint() : QSize(); }
bool SlideSlot::hasHeightForWidth() const { return m_content && m_content->hasHeightForWidth(); }
int SlideSlot::heightForWidth(int w) const { return m_content ? m_content->heightForWidth(w) : 0; }

bool SlideSlot::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
        // The content lives beside the slot so that it is not clipped by it.
        if (m_content) {
            m_content->setParent(parentWidget());
            // setParent() hides a widget, so its visibility is taken from the slot again.
            m_content->setVisible(!isHidden());
        }
        place();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        place();
        break;
    case QEvent::Show:
        if (m_content) {
            m_content->show();
            m_content->raise();
        }
        place();
        break;
    case QEvent::Hide:
        if (m_content)
            m_content->hide();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool SlideSlot::eventFilter(QObject *watched, QEvent *e)
{
    // The content is in no layout itself, so the slot must announce its changed size hint.
    if (watched == m_content && e->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, e);
}

void SlideSlot::place()
{
    // Both positions must be in the same parent's coordinates.
    if (!m_content || m_content->parentWidget() != parentWidget())
        return;
    // A slot 300 wide at x 10 with an x offset of -0.5 puts the content at -140.
    const QPoint shift(int(std::lround(m_offset.x() * width())), int(std::lround(m_offset.y() * height())));
    m_content->setGeometry(QRect(pos() + shift, size()));
}

} // namespace ui
