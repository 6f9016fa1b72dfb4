#pragma once

#include <QLayout>
#include <QList>

namespace ui {

// Lays items out left to right and wraps them onto further rows when the
// width runs out, like words in a paragraph. Its height depends on its
// width, so parents size it through heightForWidth.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(QWidget *parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
    ~FlowLayout() override;

    int horizontalSpacing() const { return m_hSpacing; }
    int verticalSpacing() const { return m_vSpacing; }
    // Each row sits in the middle of the width instead of at its start.
    // (Not the layout item's alignment: a parent layout would size an
    // aligned layout to its hint and so wrap it needlessly.)
    void setCentred(bool centred);

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    // Places (or, with apply false, only measures) the items in `rect`;
    // returns the height used, margins included.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
    bool m_centred = false;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = 0;
};

} // namespace ui
