#pragma once

#include "ui/button.h"
#include "ui/text.h"
#include "ui/text_style.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QVariantAnimation;
class QPauseAnimation;
class QTextLayout;
class TypedLayout;

namespace ui {
class Icon;
class OnScreenWatch;
}
namespace render {
class DirectPass;
}

// ---------------------------------------------------------------------------
// Typewriter arithmetic, kept pure so it is tested without widgets.

struct TypewriterView {
    int shown;          // user-perceived characters shown
    bool cursorVisible; // the block cursor is drawn (it always takes its place)
    bool operator==(const TypewriterView &) const = default;
};

// Step count at progress p of a run over n characters: p × (n + 8), halves up.
int typewriterStep(double progress, int n);
// What step k of a run over n characters shows.
TypewriterView typewriterView(int k, int n);
// Offsets (in UTF-16 units) where each user-perceived character of `text`
// ends; its size is the character count.
std::vector<int> graphemeEnds(const QString &text);
// The font a typewriter lays `text` out in.
QFont typewriterFont(const QString &text, double scale);

// A glowing text box that types its text out behind a blinking block cursor
// and reports once, a second after it has finished.
class TerminalWidget : public QWidget {
    Q_OBJECT
public:
    enum class Phase { Typing, Pause, Finished };
    static constexpr int kExtraSteps = 8;
    static constexpr int kPauseMs = 1000;
    static constexpr int kTapSlackMs = 20;
    static constexpr int kGlowHalfPeriodMs = 2000;
    static inline const QString kCursor = QStringLiteral("\u2588");

    TerminalWidget(const QString &text, bool animate, std::function<void()> onComplete, int typingSpeedMs,
                   QWidget *parent = nullptr);
    ~TerminalWidget() override;

    QString text() const { return m_text; }
    // A different text starts a new run; the same text leaves the run alone.
    void setText(const QString &text);
    Phase phase() const { return m_phase; }
    // The text on show now (without the cursor) and whether the cursor shows.
    QString shownText() const;
    bool cursorVisible() const { return m_view.cursorVisible; }
    double glowValue() const;
    // Draws the text's pixels within `area` (widget coordinates) with `p`,
    // set up in the widget's coordinates, as a repaint of that area would.
    void paintArea(QPainter &p, const QRect &area) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    void startRun();
    void setView(const TypewriterView &v);
    void enterPause(bool tapped = false);
    void applyGlow();
    void updateClocks();
    TypedLayout &layoutFor(int width) const;

    QString m_text;
    bool m_animate;
    std::function<void()> m_onComplete;
    int m_typingSpeed;
    std::vector<int> m_ends;

    Phase m_phase = Phase::Typing;
    TypewriterView m_view{0, false};
    QVariantAnimation *_glowController = nullptr;
    ui::OnScreenWatch *m_onScreen = nullptr;
    QVariantAnimation *m_run = nullptr;
    QPauseAnimation *m_pause = nullptr;
    bool m_started = false;

    mutable std::unique_ptr<TypedLayout> m_layout;
    mutable int m_layoutWidth = -2;
    mutable double m_layoutScale = 0;
    mutable int m_layoutShown = -1;
    mutable double m_layoutHeight = 0;
    const TypedLayout &measured(int width) const;
    // typewriterFont() of the text, kept while the text and scale stay.
    const QFont &typedFont(double scale) const;
    mutable QFont m_typedFont;
    mutable double m_typedFontScale = 0;
    struct Measured {
        int width = -2;
        int shown = -1;
        double scale = 0;
        std::unique_ptr<TypedLayout> layout;
    };
    mutable std::array<Measured, 4> m_measured;
    mutable int m_nextMeasured = 0;
};

// One plain line of terminal text in a given style; wraps when too wide.
class TerminalLine : public ui::Text {
    Q_OBJECT
public:
    TerminalLine(const QString &text, const ui::TextStyle &style, bool animate = false, QWidget *parent = nullptr);
};

// ---------------------------------------------------------------------------
// Menu entry drawn as a command line: "> label" in a thin green border.

struct TerminalButtonLook {
    QColor fill;
    QColor border;
    double borderWidth;
    QColor prompt;
    QColor label;
    bool arrow;
    bool operator==(const TerminalButtonLook &) const = default;
};
TerminalButtonLook terminalButtonLook(bool hovered, bool selected);

class TerminalButton : public ui::ButtonBase {
    Q_OBJECT
public:
    static constexpr int kOuterMargin = 4;

    TerminalButton(const QString &label, std::function<void()> onPressed, bool isSelected, QWidget *parent = nullptr);
    QString label() const { return m_label->text(); }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool _isHovered() const { return isHovered(); }
    TerminalButtonLook currentLook() const { return terminalButtonLook(isHovered(), m_selected); }

protected:
    QRectF boxRect() const override;
    bool hitButton(const QPoint &pos) const override;

private:
    void _onHover(bool hovered);
    void restyle();
    std::function<void()> m_onPressed;
    bool m_selected;
    ui::Text *m_prompt;
    ui::Text *m_label;
    ui::Icon *m_arrow;
};

// ---------------------------------------------------------------------------
// The rain of falling characters.

struct MatrixDrop {
    static constexpr int kLength = 10;
    static inline const QString kCharset = QStringLiteral("01アカサタナハマヤラワ");

    double x = 0;
    double y = 0;
    double speed = 0;
    std::array<QChar, kLength> chars{};

    MatrixDrop(); // reset at once from the wall clock
    // New position, speed and characters from one reading of the wall clock
    // (Chance::wallMicros).
    void reset();
    // The same from a given reading, in microseconds since the Unix epoch.
    void resetFrom(qint64 micros);
    static QChar _getRandomChar(qint64 seed);
};

// Advances and draws the drops it borrows. The widget advances them once
// per animation frame and draws them on every paint, so a repaint caused by
// something else never moves the rain.
class MatrixPainter {
public:
    explicit MatrixPainter(std::vector<MatrixDrop> &drops) : drops(drops) {}
    // One frame: advance every drop, then draw them.
    void paint(QPainter &canvas, const QSizeF &size);
    void advance();
    // Draws the drops that reach into `clip` (all of them when it is null),
    // each in bands of rows that keep the raster engine on this thread.
    void draw(QPainter &canvas, const QSizeF &size, const QRect &clip = QRect()) const;
    // The same pixels laid straight onto an image: `clip` (device pixels of
    // an area of `size` at pixel ratio `dpr`, whose origin lies at `origin`
    // in the image) filled with the opaque `backdrop` and the drops that
    // reach into it drawn over.
    void blend(QImage &target, const QPoint &origin, const QSizeF &size, double dpr, const QRect &clip,
               QRgb backdrop) const;
    // Where a drop's characters are drawn in an area of this size.
    static QRectF dropBounds(const MatrixDrop &drop, const QSizeF &size);
    static int alphaFor(int j);

    std::vector<MatrixDrop> &drops;
};

class MatrixBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDrops = 20;

    explicit MatrixBackground(QWidget *child, QWidget *parent = nullptr);
    ~MatrixBackground() override;
    QWidget *child() const { return m_child; }
    // Lays `child` over the rain (replacing none: the content comes once).
    void setChild(QWidget *child);
    const std::vector<MatrixDrop> &drops() const { return _drops; }
    bool isRaining() const;
    // Advances one frame, as the frame clock does.
    void tick();
    // What lies behind the rain, when it is one flat colour that the owner
    // paints. With it, a frame that only moves the rain repaints just the
    // drops' strips straight into the window, the content laid over them
    // from a layer, instead of every widget under them.
    void setBackdrop(const QColor &color);
    // A widget in the content whose own painting changes often (see
    // render::LayerEffect::setLive).
    void setLive(QWidget *live);
    // Frames in which the rain painted its strips itself.
    int stripFrames() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void updateRunning();
    void freeze();
    void attachLayer();
    void attachLive();
    QWidget *m_child;
    QPointer<QWidget> m_live;
    QColor m_backdrop;
    render::DirectPass *m_pass = nullptr; // with a backdrop: strips straight into the window
    QVariantAnimation *_animationController;
    std::vector<MatrixDrop> _drops;
    ui::OnScreenWatch *m_onScreen;
};
