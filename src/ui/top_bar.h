#pragma once

#include "ui/text_style.h"

#include <QWidget>

namespace ui {

class IconButton;
class Text;

// The top bar of a screen: black, flat, a back control at the start, a
// centred title, an optional trailing item and an optional bottom (tabs).
class TopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit TopBar(const QString &title, QWidget *parent = nullptr);
    IconButton *backButton() const { return m_back; }
    Text *title() const { return m_title; }
    void setTitleStyle(const TextStyle &style);
    // The bar takes ownership; nullptr removes the item.
    void setTrailing(QWidget *w);
    QWidget *trailing() const { return m_trailing; }
    void setBottom(QWidget *w);
    QWidget *bottom() const { return m_bottom; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void backPressed();

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    void relayout();
    IconButton *m_back;
    Text *m_title;
    QWidget *m_trailing = nullptr;
    QWidget *m_bottom = nullptr;
};

} // namespace ui
