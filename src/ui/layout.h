#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

class QVariantAnimation;

namespace ui {

// Whether a page of this logical width takes the compact layout.
inline bool isCompactWidth(double width) { return width < 600; }

// ---------------------------------------------------------------------------
// Desktop windows. The layouts were drawn for tall, narrow screens; these
// are the adaptations to a desktop window, all in one place. None of them
// touches the compact layout.

namespace Desktop {
// The widest layout: the calculator's two cards side by side.
inline constexpr int kCardColumn = 600; // a calculator card's greatest width
inline constexpr int kCardGap = 24;
inline constexpr int kWideMargin = 24;
inline constexpr int kScrollBarWidth = 8;
// Both cards at their full width, with the gap, the margins and room for
// the scroll bar, so that the bar coming and going never squeezes them.
inline constexpr int kSideBySideWidth = 2 * kCardColumn + kCardGap + 2 * kWideMargin + kScrollBarWidth; // 1280
// What the tallest screen needs at the opening width for its main action
// and live result to be in view (an answered quiz question, a calculator's
// inputs); tests check that it does.
inline constexpr int kTallestNeed = 940;
inline constexpr int kOpeningWidth = 1280;
// Room left for the window manager's title bar, which the window's own
// size does not include.
inline constexpr int kTitleBarAllowance = 40;
static_assert(kOpeningWidth >= kSideBySideWidth, "the window opens wide enough for the widest layout");
inline constexpr int kMinWidth = 320;
inline constexpr int kMinHeight = 480;
} // namespace Desktop

// Whether a calculator page of this width shows its inputs and results next
// to each other.
inline bool isSideBySideWidth(double width) { return width >= Desktop::kSideBySideWidth; }

// The window's size at start, given the screen's available area: wide
// enough for the widest layout, as tall as the area allows (less a title
// bar) up to what the tallest screen needs, never below the minimum.
QSize openingSize(const QSize &available);

// Where a scroll area should stand (its scroll bar's value) so that the
// content span [needTop, needBottom] is in view, moving as little as it
// can. When the span is taller than the viewport its bottom is shown: the
// action that goes on sits there. When the view has to move up, it goes up
// as far as `preferTop` too if the span still fits.
int revealTarget(int value, int maximum, int viewport, int needTop, int needBottom, int preferTop);

// Lays out a scroll area's content and sizes its scroll range now rather
// than at the next turn of the event loop, so that the places of widgets
// just shown are known.
void settleScrollArea(QScrollArea *area);

// Scrolls a scroll area smoothly to bring content into view, and gives way
// to the user: nothing moves while the wheel or the scroll bar is in use,
// and either stops a scroll that is running.
class ScrollFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;
    // A wheel turned this recently still counts as in use.
    static constexpr int kWheelQuietMs = 400;

    explicit ScrollFollower(QScrollArea *area);
    // Brings the spans (in the content widget's coordinates) into view as
    // revealTarget decides; returns false when the user holds the view.
    bool reveal(int needTop, int needBottom, int preferTop);
    // Jumps to the top, stopping any scroll.
    void toTop();
    bool isScrolling() const;
    bool userIsScrolling() const;
    // Where the running scroll ends (the current value when at rest).
    int target() const { return m_target; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();
    void keepContentAsPicture(bool keep);
    QScrollArea *m_area;
    QVariantAnimation *m_scroll;
    QElapsedTimer m_lastWheel;
    int m_from = 0;
    int m_target = 0;
};

// Whether the keyboard focus mark shows. It marks focus that arrived by the
// keyboard (Tab, a key that moves focus, the program acting on a key or
// before any input) and not focus that a click moved; a key pressed on a
// control a click focused does not bring it. Screen-reader focus is not
// affected.
class FocusMark : public QObject {
    Q_OBJECT
public:
    // Starts watching the input (once; every control that draws the mark
    // calls it).
    static void watch();
    static bool fromKeyboard();
    static void setFromKeyboard(bool keyboard);
    // A control draws the mark when it has focus and the focus arrived by
    // the keyboard.
    static bool shows(const QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void judgeFocusIn(QObject *watched, Qt::FocusReason reason);
};

// A full-width widget whose vertical layout is centred and at most
// `maxWidth` wide, inside `padding` on every side. It stays full width so
// that glows of the boxes in it are not cut at the column's edges.
class CenteredColumn : public QWidget {
    Q_OBJECT
public:
    CenteredColumn(int maxWidth, int padding, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_layout; }
    void setPadding(int padding);
    void setMaxWidth(int maxWidth);
    int padding() const { return m_padding; }
    // The width the column's items are laid out at for a given outer width.
    int columnWidthFor(int outerWidth) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void updateMargins();
    QVBoxLayout *m_layout;
    int m_maxWidth;
    int m_padding;
};

// A calculator page's content: an input card and a result card. In a
// narrow page they stand one above the other in a centred column at most
// `Desktop::kCardColumn` wide; from `Desktop::kSideBySideWidth` on the
// inputs go left and the results right, and the results stay in view at
// the top of their column while the inputs scroll beneath them.
class CardPairLayout;
class CardPair : public QWidget {
    Q_OBJECT
public:
    CardPair(QWidget *main, QWidget *aside, int padding, QWidget *parent = nullptr);
    void setPadding(int padding);
    int padding() const;
    bool isSideBySide() const;
    // Shows the pair in `area`: its width decides the arrangement, and its
    // scrolling keeps the results in view.
    void followScroll(QScrollArea *area);

private:
    CardPairLayout *m_layout;
};

// A frameless, transparent vertical scroll area in the terminal look. Over
// a plain page, `fill` is the page's colour, which the content then paints
// beneath itself so that scrolling moves its pixels on screen.
QScrollArea *makeScrollArea(QWidget *content, QWidget *parent = nullptr, const QColor &fill = QColor());

// Removes and deletes every item of a layout, widgets included.
void clearLayout(QLayout *layout);

} // namespace ui
