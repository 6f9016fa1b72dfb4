#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace ui {

// Holds a widget's place in a layout while the widget itself is drawn
// shifted by a fraction of its own size, over its neighbours and unclipped
// by the slot, as a slide transition draws it.
class SlideSlot : public QWidget {
    Q_OBJECT
public:
    explicit SlideSlot(QWidget *content, QWidget *parent = nullptr);
    ~SlideSlot() override;
    QWidget *content() const { return m_content; }
    // The shift as a fraction of the content's width and height.
    void setOffset(const QPointF &fraction);
    QPointF offset() const { return m_offset; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void place();
    QPointer<QWidget> m_content;
    QPointF m_offset;
};

} // namespace ui
