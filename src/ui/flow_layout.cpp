/*
 * Flows layout items into rows that break where the width ends. One pass, arrange, both measures
 * and places, so the height reported for a width comes from the same row breaks that setGeometry
 * later applies. The last width measured is cached with its height, and adding or taking an item
 * or switching the centring drops that cache through invalidate.
 */
#include "ui/flow_layout.h"

#include <QWidget>

namespace ui {

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_hSpacing(horizontalSpacing), m_vSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives up the item and returns null once the list is empty, which ends the loop.
    // Deleting a widget's item leaves the widget itself to its parent.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

void FlowLayout::setCentred(bool centred)
{
    m_centred = centred;
    invalidate();
}

void FlowLayout::invalidate()
{
    // No real width is -1, so the next heightForWidth measures again.
    m_cachedWidth = -1;
    QLayout::invalidate();
}

int FlowLayout::heightForWidth(int width) const
{
    if (width != m_cachedWidth) {
        m_cachedHeight = arrange(QRect(0, 0, width, 0), false);
        m_cachedWidth = width;
    }
    return m_cachedHeight;
}

QSize FlowLayout::minimumSize() const
{
    // The widest single item: anything narrower would have to cut it.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Prefer no particular width; the height follows the width given.
    const QSize min = minimumSize();
    return QSize(min.width(), heightForWidth(min.width()));
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed {
        QLayoutItem *item;
        QSize size;
    };
    QList<Placed> row;
    int rowWidth = 0;
    int rowHeight = 0;
    int y = area.y();
    // Places the finished row, shifted to the middle when centred.
    auto flush = [&] {
        // A row 60 wide in an area of 100 starts 20 in when centred.
        int x = area.x() + (m_centred ? std::max(0, area.width() - rowWidth) / 2 : 0);
        if (apply)
            for (const Placed &p : row) {
                p.item->setGeometry(QRect(QPoint(x, y), p.size));
                x += p.size.width() + m_hSpacing;
            }
        row.clear();
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint().boundedTo(QSize(std::max(0, area.width()), QWIDGETSIZE_MAX));
        // With an area of 100 and spacing 8, items 40 wide fill a row to 88; a third would need
        // 136, so it wraps. The first item of a row is exempt, which avoids an empty row above it.
        if (!row.isEmpty() && rowWidth + m_hSpacing + hint.width() > area.width()) {
            flush();
            y += rowHeight + m_vSpacing;
            rowWidth = 0;
            rowHeight = 0;
        }
        rowWidth += (row.isEmpty() ? 0 : m_hSpacing) + hint.width();
        rowHeight = std::max(rowHeight, hint.height());
        row.push_back({item, hint});
    }
    // The loop flushes a row only when another follows, so the last one is still waiting here.
    flush();
    const QMargins m = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace ui
