#pragma once

#include "ui/button.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

class QVariantAnimation;

namespace ui {

// Which of a fixed number of tabs is selected, and where the strip's
// indicator and the pages stand on their way to it: `position()` runs
// continuously from 0 to count − 1 while a move animates or a drag follows
// the pointer, and equals `index()` when at rest.
class TabController : public QObject {
    Q_OBJECT
public:
    static constexpr int kMoveMs = 300;

    explicit TabController(int count, QObject *parent = nullptr);
    int count() const { return m_count; }
    int index() const { return m_index; }
    double position() const { return m_position; }
    bool isMoving() const;

    // Selects a tab and animates the position to it.
    void animateTo(int index);
    // Follows a drag: moves the position without changing the selection.
    void dragTo(double position);

Q_SIGNALS:
    void indexChanged(int index);
    void positionChanged(double position);

private:
    void setPosition(double p);
    int m_count;
    int m_index = 0;
    double m_position = 0;
    double m_from = 0;
    QVariantAnimation *m_move;
};

// One tab of a strip: an icon above a label, tappable.
class TabButton : public ButtonBase {
    Q_OBJECT
public:
    TabButton(const QString &icon, const QString &label, QWidget *parent = nullptr);
    void setLabel(const QString &label);
    void setIconSize(double size);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QColor contentColor() const;
    // Width of the label as drawn: the indicator is as wide.
    double labelWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter &p) override;
    void keyPressEvent(QKeyEvent *) override;
    // A tab is selected by its strip; clicking never unselects it.
    void nextCheckState() override {}

private:
    QString m_icon;
    double m_iconSize = 24;
    // The label's width as last measured, for the text and font it was for.
    mutable double m_labelWidth = -1;
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    bool m_selected = false;
};

// A row of equally wide tabs (icon above label) with an indicator under the
// selected one and a thin divider under the strip; it follows and drives a
// TabController. Left and Right change tabs while the strip has focus.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabHeight = 72;
    static constexpr double kIndicatorHeight = 3;

    struct Tab {
        QString icon;
        QString label;
    };
    TabStrip(TabController *controller, const std::vector<Tab> &tabs, QWidget *parent = nullptr);

    TabButton *tab(int i) const { return m_tabs.at(std::size_t(i)); }
    int count() const { return int(m_tabs.size()); }
    void setLabels(const QStringList &labels);
    void setIconSize(double size);
    // The indicator's rectangle for the controller's current position.
    QRectF indicatorRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void relayout();
    void syncSelection();
    QRectF indicatorFor(int i) const;
    TabController *m_controller;
    std::vector<TabButton *> m_tabs;
    QRect m_indicatorPainted; // where the last paint put the indicator
};

// The page area under a tab strip: one page per tab, side by side, the
// controller's position deciding which part is in view. Dragging the area
// sideways with the pointer pulls the neighbouring page in; on release it
// settles on the nearer page, or the next one after a long enough pull or
// a quick flick. Presses that a page's own controls take (sliders, buttons)
// never reach it, so those keep working.
class TabPages : public QWidget {
    Q_OBJECT
public:
    explicit TabPages(TabController *controller, QWidget *parent = nullptr);
    void addPage(QWidget *page);
    // The pages lie over a plain fill of one colour (a page's own ground),
    // nothing else: a page's pixels as shown then stay true as it moves.
    void setPlainGround(bool plain) { m_plainGround = plain; }
    QWidget *page(int i) const { return m_pages.at(std::size_t(i)); }
    bool isDragging() const { return m_dragging; }

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void placePages();
    TabController *m_controller;
    std::vector<QWidget *> m_pages;
    bool m_plainGround = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    double m_startPosition = 0;
    // Recent pointer movement, for flicks.
    QPointF m_lastAt;
    quint64 m_lastTime = 0;
    double m_velocity = 0; // px per ms, positive to the right
};

} // namespace ui
