#include "widgets/terminal_widget.h"

#include "render/bands.h"
#include "render/blend.h"
#include "render/direct_pass.h"
#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/motion.h"
#include "ui/on_screen.h"
#include "ui/panel.h"
#include "ui/text_scale.h"
#include "utils/chance.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QStringTokenizer>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVariantAnimation>
#include <cmath>

namespace {
QColor rgba(QRgb v) { return QColor::fromRgba(v); }
} // namespace

QFont typewriterFont(const QString &text, double scale)
{
    // Typing lays the text out again at every step. Latin text and the
    // box's lines come out of this monospaced face the same without
    // OpenType shaping, and far quicker. Anything else (another script, a
    // combining mark, a character beyond the basic plane) keeps it.
    QFont f = AppTheme::terminalOutput().font(scale);
    for (const QChar c : text) {
        if (c.isSurrogate() || c.isMark() || (c.script() != QChar::Script_Common && c.script() != QChar::Script_Latin))
            return f;
    }
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    return f;
}

// ---------------------------------------------------------------------------
// Typewriter

// The shown text laid out a paragraph at a time: typing appends to the last
// paragraph only, so the ones above keep their shaping from step to step.
// Positions are those of the whole text, line breaks included.
class TypedLayout {
public:
    struct Line {
        QTextLine line;
        double top;  // of the line's paragraph
        int offset;  // of the paragraph's first character in the text
        bool last;   // the paragraph's last line
        double y() const { return top + line.y(); }
        double height() const { return line.height(); }
        int textStart() const { return offset + line.textStart(); }
        int textLength() const { return line.textLength(); }
        double cursorToX(int position) const { return line.cursorToX(position - offset); }
    };

    void layOut(const QString &text, const QFont &font, int width)
    {
        const bool sameBasis = font == m_font && width == m_width;
        m_font = font;
        m_width = width;
        m_text = text;
        m_lines.clear();
        double top = 0;
        int offset = 0;
        size_t i = 0;
        // Viewed in place: a step changes one paragraph, and none is copied
        // to be compared.
        for (const QStringView paragraph : qTokenize(QStringView(text), u'\n')) {
            if (i == m_paragraphs.size())
                m_paragraphs.emplace_back();
            Paragraph &p = m_paragraphs[i++];
            if (!sameBasis || !p.layout || p.text != paragraph) {
                p.text = paragraph.toString();
                p.layout = std::make_unique<QTextLayout>(p.text, font);
                QTextOption opt(Qt::AlignLeft);
                opt.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
                p.layout->setTextOption(opt);
                p.layout->setCacheEnabled(true);
                p.layout->beginLayout();
                double y = 0;
                for (QTextLine line = p.layout->createLine(); line.isValid(); line = p.layout->createLine()) {
                    line.setLineWidth(width < 0 ? 1e6 : width);
                    line.setPosition(QPointF(0, y));
                    y += line.height();
                }
                p.layout->endLayout();
                p.height = y;
            }
            const int count = p.layout->lineCount();
            for (int l = 0; l < count; ++l)
                m_lines.push_back({p.layout->lineAt(l), top, offset, l == count - 1});
            top += p.height;
            offset += int(p.text.size()) + 1;
        }
        m_paragraphs.resize(i);
        m_height = top;
    }
    const QString &text() const { return m_text; }
    int lineCount() const { return int(m_lines.size()); }
    const Line &lineAt(int i) const { return m_lines[size_t(i)]; }
    // The line holding `position` (the last one for the end of the text).
    int lineFor(int position) const
    {
        for (int i = 0; i < lineCount(); ++i)
            if (position < m_lines[size_t(i)].textStart() + m_lines[size_t(i)].textLength() + (m_lines[size_t(i)].last ? 1 : 0))
                return i;
        return lineCount() - 1;
    }
    double height() const { return m_height; }
    // The longest line's advance.
    double widest() const
    {
        double w = 0;
        for (const Line &l : m_lines)
            w = std::max(w, l.line.horizontalAdvance());
        return w;
    }

private:
    struct Paragraph {
        QString text;
        std::unique_ptr<QTextLayout> layout;
        double height = 0;
    };
    std::vector<Paragraph> m_paragraphs;
    std::vector<Line> m_lines;
    QString m_text;
    QFont m_font;
    int m_width = -2;
    double m_height = 0;
};

int typewriterStep(double progress, int n)
{
    return int(std::floor(progress * (n + TerminalWidget::kExtraSteps) + 0.5));
}

TypewriterView typewriterView(int k, int n)
{
    if (k <= 0)
        return {0, false};
    if (k <= n)
        return {k, true};
    return {n, (k - n) % 2 == 0};
}

std::vector<int> graphemeEnds(const QString &text)
{
    std::vector<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int pos = finder.toNextBoundary(); pos > 0; pos = finder.toNextBoundary())
        ends.push_back(pos);
    return ends;
}

namespace {
// Screen readers meet the banner as static text holding all of it, however
// much has been typed so far.
class TerminalWidgetAccessible : public QAccessibleWidget {
public:
    explicit TerminalWidgetAccessible(TerminalWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const QString banner = static_cast<const TerminalWidget *>(widget())->text();
        if (t == QAccessible::Value)
            return banner;
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? banner : name;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *terminalAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TerminalWidget") && object && object->isWidgetType())
        return new TerminalWidgetAccessible(static_cast<TerminalWidget *>(object));
    return nullptr;
}
} // namespace

TerminalWidget::TerminalWidget(const QString &text, bool animate, std::function<void()> onComplete,
                               int typingSpeedMs, QWidget *parent)
    : QWidget(parent), m_text(text), m_animate(animate), m_onComplete(std::move(onComplete)),
      m_typingSpeed(typingSpeedMs), m_ends(graphemeEnds(text))
{
    setObjectName(QStringLiteral("TerminalWidget"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    QSizePolicy sp = sizePolicy();
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(terminalAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    setAccessibleName(text); // the whole banner, not the part typed so far

    // The glow pulses 0 → 1 in 2 s and back in 2 s, for as long as the box exists.
    _glowController = new QVariantAnimation(this);
    _glowController->setDuration(2 * kGlowHalfPeriodMs);
    _glowController->setStartValue(0.0);
    _glowController->setKeyValueAt(0.5, 1.0);
    _glowController->setEndValue(0.0);
    _glowController->setLoopCount(-1);
    connect(_glowController, &QVariantAnimation::valueChanged, this, [this] { applyGlow(); });
    applyGlow();
    m_onScreen = new ui::OnScreenWatch(this, [this](bool) { updateClocks(); });
    connect(&ui::TextScale::instance(), &ui::TextScale::changed, this, [this] {
        m_layoutWidth = -2;
        updateGeometry();
        render::update(this);
    });
}

// The watch goes first: a window closed by its destructor is hidden, and
// no callback may reach a half-destroyed widget.
TerminalWidget::~TerminalWidget() { delete m_onScreen; }

double TerminalWidget::glowValue() const
{
    return _glowController->state() == QAbstractAnimation::Running || _glowController->currentTime() > 0
               ? _glowController->currentValue().toDouble()
               : 0.0;
}

void TerminalWidget::applyGlow()
{
    double g = ui::Motion::reduced() ? 0.0 : glowValue();
    // The pulse moves the glow's alpha through 26 values only (10 % to 20 %
    // of 255): held at those steps, the box repaints when its pixels change
    // (12 times a second) instead of on every frame.
    g = std::round(g * 25) / 25;
    ui::Glow::set(this, ui::BoxShadow{ui::withOpacity(rgba(AppTheme::terminalGreen), 0.1 + 0.1 * g), 10 + 5 * g, 1, {}},
                  0);
}

void TerminalWidget::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_started)
        return;
    m_started = true;
    updateClocks();
    startRun();
}

void TerminalWidget::updateClocks()
{
    // The pulse and the typing need a frame per refresh: they pause, where
    // they stand, while nobody can see them.
    const bool onScreen = m_onScreen->isOnScreen();
    const bool run = m_started && !ui::Motion::reduced() && onScreen;
    if (run && _glowController->state() == QAbstractAnimation::Paused)
        _glowController->resume();
    else if (run && _glowController->state() == QAbstractAnimation::Stopped)
        _glowController->start();
    else if (!run && _glowController->state() == QAbstractAnimation::Running)
        _glowController->pause();
    if (m_run && m_phase == Phase::Typing) {
        if (onScreen && m_run->state() == QAbstractAnimation::Paused)
            m_run->resume();
        else if (!onScreen && m_run->state() == QAbstractAnimation::Running)
            m_run->pause();
    }
}

void TerminalWidget::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_ends = graphemeEnds(text);
    m_layoutShown = -1; // laid out for the old text, perhaps in another font
    m_typedFontScale = 0;
    for (Measured &m : m_measured)
        m.shown = -1;
    setAccessibleName(text);
    if (m_started)
        startRun();
    else
        setView({0, false});
}

void TerminalWidget::startRun()
{
    delete m_run;
    m_run = nullptr;
    delete m_pause;
    m_pause = nullptr;
    m_phase = Phase::Typing;
    const int n = int(m_ends.size());
    setView({0, false});
    m_run = ui::makeClock(this, (n + kExtraSteps) * m_typingSpeed);
    connect(m_run, &QVariantAnimation::valueChanged, this, [this, n](const QVariant &v) {
        if (m_phase == Phase::Typing)
            setView(typewriterView(typewriterStep(v.toDouble(), n), n));
    });
    connect(m_run, &QAbstractAnimation::finished, this, [this] {
        if (m_phase == Phase::Typing)
            enterPause();
    });
    if (ui::Motion::reduced()) {
        enterPause(); // shown whole at once; the completion still comes once
        return;
    }
    m_run->start();
    updateClocks();
}

void TerminalWidget::enterPause(bool tapped)
{
    if (m_run)
        m_run->stop();
    m_phase = Phase::Pause;
    setView({int(m_ends.size()), false});
    // Animation time moves in whole frames and a tap falls between them: a
    // frame's slack keeps the completion at least a full pause after the tap.
    m_pause = new QPauseAnimation(kPauseMs + (tapped ? kTapSlackMs : 0), this);
    connect(m_pause, &QAbstractAnimation::finished, this, [this] {
        m_phase = Phase::Finished;
        if (m_onComplete)
            m_onComplete();
    });
    m_pause->start();
}

void TerminalWidget::mousePressEvent(QMouseEvent *e)
{
    // A tap while typing shows everything at once; later taps do nothing.
    if (m_phase == Phase::Typing && m_started)
        enterPause(true);
    e->accept();
}

QString TerminalWidget::shownText() const
{
    return m_view.shown == 0 ? QString() : m_text.left(m_ends[m_view.shown - 1]);
}

namespace {
// Whether every line of a layout ends at a line break (or the end) and,
// unwrapped, still fits the width: then the size hint, which lays the
// whole text out again unwrapped, cannot exceed the width.
bool fitsUnwrapped(const TypedLayout &layout, int width)
{
    for (int i = 0; i < layout.lineCount(); ++i) {
        const TypedLayout::Line &line = layout.lineAt(i);
        if (!line.last || int(std::ceil(line.line.horizontalAdvance())) + 1 > width)
            return false;
    }
    return true;
}
} // namespace

namespace {
// The cells of characters [from, to) of a layout, one rectangle per line
// they fall on, widened a pixel for glyphs that ink past their advance.
QRegion cellsOf(const TypedLayout &layout, int from, int to)
{
    QRegion cells;
    for (int i = 0; i < layout.lineCount() && from < to; ++i) {
        const TypedLayout::Line &line = layout.lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (start >= end)
            continue;
        const double x0 = line.cursorToX(start), x1 = line.cursorToX(end);
        cells += QRectF(std::min(x0, x1) - 1, line.y(), std::abs(x1 - x0) + 2, line.height()).toAlignedRect();
    }
    return cells;
}
} // namespace

void TerminalWidget::setView(const TypewriterView &v)
{
    if (v == m_view)
        return;
    const bool textChanged = v.shown != m_view.shown;
    // Typing appends characters and moves the cursor; blinking shows or
    // hides it. Only those cells change, as long as no line above the
    // cursor's breaks anew (a word that no longer fits moves down).
    const bool known = m_layout && m_layoutWidth == width() && m_layoutShown == m_view.shown &&
                       m_layoutScale == ui::TextScale::instance().factor() && v.shown >= m_view.shown;
    const int oldEnd = m_view.shown == 0 ? 0 : m_ends[m_view.shown - 1];
    QRegion dirty;
    std::vector<std::pair<int, int>> oldLines; // start and length of every line but the cursor's
    int oldCursorLine = -1;
    if (known) {
        dirty += cellsOf(*m_layout, oldEnd, m_layout->text().size()); // the old cursor
        oldCursorLine = m_layout->lineFor(oldEnd);
        for (int i = 0; i < oldCursorLine; ++i)
            oldLines.emplace_back(m_layout->lineAt(i).textStart(), m_layout->lineAt(i).textLength());
    }
    m_view = v;
    if (textChanged) {
        const QSize before = m_layout ? QSize(m_layoutWidth, int(m_layoutHeight)) : QSize();
        const TypedLayout &layout = layoutFor(width());
        if (QSize(m_layoutWidth, int(m_layoutHeight)) != before ||
            (!fitsUnwrapped(layout, width()) && sizeHint().width() > width())) {
            updateGeometry();
            // Settled now, up to the window: each layout pass hands the
            // next one up to the following turn of the event loop, and each
            // would come with a repaint of its own (the box, then what it
            // moves, then the scrolled page that grows with it).
            for (const QWidget *a = this; a; a = a->parentWidget())
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }
    // Asked through the content's layer, when there is one: its owner
    // paints the change with the rain's next strips.
    if (!known) {
        render::repaint(this);
        return;
    }
    const TypedLayout &layout = layoutFor(width());
    for (int i = 0; i < int(oldLines.size()); ++i) {
        if (i >= layout.lineCount() || layout.lineAt(i).textStart() != oldLines[size_t(i)].first ||
            layout.lineAt(i).textLength() != oldLines[size_t(i)].second) {
            render::repaint(this, QRect(0, i < layout.lineCount() ? int(std::floor(layout.lineAt(i).y())) : 0, width(), height()));
            return;
        }
    }
    if (oldCursorLine >= layout.lineCount() ||
        layout.lineAt(oldCursorLine).textStart() + layout.lineAt(oldCursorLine).textLength() < oldEnd) {
        render::repaint(this, QRect(0, oldCursorLine < layout.lineCount() ? int(std::floor(layout.lineAt(oldCursorLine).y())) : 0,
                     width(), height()));
        return;
    }
    // The new characters and the cursor after them.
    dirty += cellsOf(layout, oldEnd, layout.text().size());
    render::repaint(this, dirty);
}

TypedLayout &TerminalWidget::layoutFor(int width) const
{
    const double scale = ui::TextScale::instance().factor();
    if (m_layout && m_layoutWidth == width && m_layoutShown == m_view.shown && m_layoutScale == scale)
        return *m_layout;
    if (!m_layout)
        m_layout = std::make_unique<TypedLayout>();
    // The cursor is always part of the text: hidden, it is left out when
    // drawing, so the text never moves when it blinks.
    m_layout->layOut(shownText() + kCursor, typedFont(scale), width);
    m_layoutWidth = width;
    m_layoutShown = m_view.shown;
    m_layoutScale = scale;
    m_layoutHeight = m_layout->height();
    return *m_layout;
}

const QFont &TerminalWidget::typedFont(double scale) const
{
    if (m_typedFontScale != scale) {
        m_typedFont = typewriterFont(m_text, scale);
        m_typedFontScale = scale;
    }
    return m_typedFont;
}

const TypedLayout &TerminalWidget::measured(int width) const
{
    // A layout pass asks the height at several widths, and the size hint
    // the unwrapped width: each width keeps its own layout, which typing
    // changes a paragraph at a time like the one shown.
    const double scale = ui::TextScale::instance().factor();
    Measured *slot = nullptr;
    for (Measured &m : m_measured)
        if (m.layout && m.width == width)
            slot = &m;
    if (!slot) {
        slot = &m_measured[size_t(m_nextMeasured)];
        m_nextMeasured = (m_nextMeasured + 1) % int(m_measured.size());
        if (!slot->layout)
            slot->layout = std::make_unique<TypedLayout>();
        slot->width = width;
        slot->shown = -1;
    }
    if (slot->shown != m_view.shown || slot->scale != scale) {
        slot->layout->layOut(shownText() + kCursor, typedFont(scale), width);
        slot->shown = m_view.shown;
        slot->scale = scale;
    }
    return *slot->layout;
}

QSize TerminalWidget::sizeHint() const
{
    // Unconstrained: as wide as the longest line of what is shown.
    const int width = int(std::ceil(measured(-1).widest())) + 1;
    return QSize(width, heightForWidth(width));
}

QSize TerminalWidget::minimumSizeHint() const
{
    const QFontMetricsF fm(AppTheme::terminalOutput().font(ui::TextScale::instance().factor()));
    return QSize(int(std::ceil(fm.horizontalAdvance(kCursor) * 4)), int(std::ceil(fm.height())));
}

int TerminalWidget::heightForWidth(int w) const
{
    if (w == m_layoutWidth && m_layout && m_layoutShown == m_view.shown)
        return int(std::ceil(m_layoutHeight));
    return int(std::ceil(measured(w).height()));
}

void TerminalWidget::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    paintArea(p, e->rect());
}

void TerminalWidget::paintArea(QPainter &p, const QRect &area) const
{
    const TypedLayout &layout = layoutFor(width());
    p.setPen(AppTheme::terminalOutput().color);
    // Only the lines the repaint reaches; a hidden cursor keeps its place
    // but is not drawn.
    const int drawn = layout.text().size() - (m_view.cursorVisible ? 0 : int(kCursor.size()));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const TypedLayout::Line &line = layout.lineAt(i);
        // The box's lines ink up to half a line past their own: a repaint
        // that ends at a line's edge still needs the line beyond it.
        const double reach = line.height() / 2;
        if (line.y() - reach > area.bottom() + 1 || line.y() + line.height() + reach < area.top())
            continue;
        const int length = std::min(line.textLength(), drawn - line.textStart());
        if (length <= 0)
            continue;
        // Typing repaints a cell or two: only the characters there, and two
        // more each side for glyphs that ink past their cells.
        int from = line.line.textStart(), to = from + length;
        if (area.left() > 0 || area.right() < width() - 1) {
            from = std::max(from, line.line.xToCursor(area.left()) - 2);
            to = std::min(to, line.line.xToCursor(area.right() + 1) + 2);
        }
        if (from >= to)
            continue;
        if (from == line.line.textStart() && to - from == line.textLength()) {
            line.line.draw(&p, QPointF(0, line.top));
            continue;
        }
        for (const QGlyphRun &run : line.line.glyphRuns(from, to - from))
            p.drawGlyphRun(QPointF(0, line.top), run);
    }
}

// ---------------------------------------------------------------------------

TerminalLine::TerminalLine(const QString &text, const ui::TextStyle &style, bool animate, QWidget *parent)
    : ui::Text(text, style, parent)
{
    Q_UNUSED(animate) // a line is always shown whole
}

// ---------------------------------------------------------------------------
// Terminal button

TerminalButtonLook terminalButtonLook(bool hovered, bool selected)
{
    const QColor green = rgba(AppTheme::terminalGreen), dim = rgba(AppTheme::dimGreen);
    if (!hovered && !selected)
        return {Qt::transparent, dim, 1, dim, green, false};
    const QColor fill = selected ? ui::withOpacity(dim, 0.3) : ui::withOpacity(green, 0.1);
    return {fill, green, hovered ? 2.0 : 1.0, green, rgba(AppTheme::lightGreen), true};
}

TerminalButton::TerminalButton(const QString &label, std::function<void()> onPressed, bool isSelected,
                               QWidget *parent)
    : ui::ButtonBase(parent), m_onPressed(std::move(onPressed)), m_selected(isSelected)
{
    setText(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, kOuterMargin + 12, 16, kOuterMargin + 12);
    row->setSpacing(0);
    m_prompt = new ui::Text(QStringLiteral("> "), AppTheme::terminalPrompt(), this);
    m_prompt->setWrap(false);
    m_label = new ui::Text(label, AppTheme::terminalCommand(), this);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_arrow = new ui::Icon(QStringLiteral("keyboard_arrow_right"), 20, rgba(AppTheme::terminalGreen), this);
    for (QWidget *w : {static_cast<QWidget *>(m_prompt), static_cast<QWidget *>(m_label),
                       static_cast<QWidget *>(m_arrow)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_prompt, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);
    connect(this, &ui::ButtonBase::hoverChanged, this, &TerminalButton::_onHover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onPressed)
            m_onPressed();
    });
    restyle();
}

void TerminalButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    restyle();
}

void TerminalButton::_onHover(bool) { restyle(); }

void TerminalButton::restyle()
{
    const TerminalButtonLook l = currentLook();
    setLook(Look{l.fill, l.border, l.borderWidth, 4, rgba(AppTheme::terminalGreen), false});
    m_prompt->setColor(l.prompt);
    m_label->setColor(l.label);
    m_arrow->setVisible(l.arrow);
}

QRectF TerminalButton::boxRect() const
{
    return QRectF(rect()).adjusted(0, kOuterMargin, 0, -kOuterMargin);
}

bool TerminalButton::hitButton(const QPoint &pos) const { return boxRect().contains(pos); }

// ---------------------------------------------------------------------------
// Rain

MatrixDrop::MatrixDrop() { reset(); }

void MatrixDrop::reset()
{
    resetFrom(Chance::wallMicros());
}

void MatrixDrop::resetFrom(qint64 t)
{
    auto mod = [](qint64 a, qint64 m) { return ((a % m) + m) % m; };
    x = double(mod(t, 1000)) / 1000.0;
    y = -0.1;
    speed = double(mod(t, 500)) / 1000.0 + 0.5;
    for (int j = 0; j < kLength; ++j)
        chars[j] = _getRandomChar(t + j);
}

QChar MatrixDrop::_getRandomChar(qint64 seed)
{
    const qint64 n = kCharset.size();
    return kCharset.at(int(((seed % n) + n) % n));
}

int MatrixPainter::alphaFor(int j)
{
    const double opacity = 0.3 * (1.0 - double(j) / MatrixDrop::kLength);
    return int(std::lround(255.0 * opacity));
}

namespace {

// Each rain glyph at each of its ten alphas, rendered once per pixel ratio.
class GlyphAtlas {
public:
    static GlyphAtlas &get()
    {
        static GlyphAtlas atlas;
        return atlas;
    }
    const QPixmap &glyph(QChar c, int j, double dpr)
    {
        if (dpr != m_dpr) {
            m_cache.clear();
            m_dpr = dpr;
        }
        const quint32 key = (quint32(c.unicode()) << 8) | quint32(j);
        auto it = m_cache.find(key);
        if (it != m_cache.end())
            return *it;
        QFont font(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(12);
        const QFontMetricsF fm(font);
        const QSizeF size(std::max(1.0, fm.horizontalAdvance(c)), fm.height());
        QPixmap pm((size * dpr).toSize() + QSize(1, 1));
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setFont(font);
        QColor color = rgba(AppTheme::terminalGreen);
        color.setAlpha(MatrixPainter::alphaFor(j));
        p.setPen(color);
        p.drawText(QPointF(0, fm.ascent()), QString(c));
        p.end();
        return *m_cache.insert(key, pm);
    }
    QSizeF cell()
    {
        if (m_cell.isEmpty()) {
            // The widest glyph of the set with a pixel to spare each side
            // (a glyph's picture is its advance and one more, and lands on
            // the nearest whole pixel), as tall as one with the same spare.
            QFont font(QStringLiteral("monospace"));
            font.setStyleHint(QFont::Monospace);
            font.setPixelSize(12);
            const QFontMetricsF fm(font);
            double widest = 1;
            for (QChar c : MatrixDrop::kCharset)
                widest = std::max(widest, fm.horizontalAdvance(c));
            m_cell = QSizeF(std::ceil(widest) + 2, std::ceil(fm.height()) + 2);
        }
        return m_cell;
    }

private:
    QHash<quint32, QPixmap> m_cache;
    double m_dpr = 0;
    QSizeF m_cell;
};

// A drop's ten glyphs composed into one picture, so that a frame blits a
// picture per drop rather than a glyph per character. Each glyph keeps the
// whole-pixel offset from the head that drawing it on its own would give
// it, and later glyphs lie over earlier ones, as when drawn in turn.
struct ColumnKey {
    std::array<char16_t, MatrixDrop::kLength> chars;
    std::array<qint16, MatrixDrop::kLength> offsets; // device pixels above the head
    int dpr100;
    bool operator==(const ColumnKey &) const = default;
};

size_t qHash(const ColumnKey &k, size_t seed = 0)
{
    return qHashBits(&k, sizeof k, seed);
}

class ColumnSprites {
public:
    static ColumnSprites &get()
    {
        static ColumnSprites sprites;
        return sprites;
    }
    const QImage &column(const ColumnKey &key, double dpr)
    {
        auto it = m_cache.find(key);
        if (it != m_cache.end())
            return it->clear;
        // A resize brings new offsets, resets new characters: a bounded
        // cache, started afresh when full.
        if (m_cache.size() >= 256)
            m_cache.clear();
        GlyphAtlas &atlas = GlyphAtlas::get();
        const int top = key.offsets.back(); // the last glyph lies highest
        int width = 1, height = 1;
        for (int j = 0; j < MatrixDrop::kLength; ++j) {
            const QPixmap &g = atlas.glyph(QChar(key.chars[size_t(j)]), j, dpr);
            width = std::max(width, g.width());
            height = std::max(height, key.offsets[size_t(j)] - top + g.height());
        }
        QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            for (int j = 0; j < MatrixDrop::kLength; ++j) {
                QPixmap g = atlas.glyph(QChar(key.chars[size_t(j)]), j, dpr);
                g.setDevicePixelRatio(1); // composed in device pixels
                p.drawPixmap(QPoint(0, key.offsets[size_t(j)] - top), g);
            }
        }
        img.setDevicePixelRatio(dpr);
        return m_cache.insert(key, Column{std::move(img), {}, 0})->clear;
    }
    // The same column laid over an opaque backdrop, as a strip that holds
    // only this drop shows it.
    const QImage &onBackdrop(const ColumnKey &key, double dpr, QRgb backdrop)
    {
        const QImage &clear = column(key, dpr);
        Column &c = *m_cache.find(key);
        if (c.opaque.isNull() || c.backdrop != backdrop) {
            c.opaque = QImage(clear.size(), QImage::Format_ARGB32_Premultiplied);
            render::fillOpaque(c.opaque, c.opaque.rect(), backdrop);
            render::blendOver(c.opaque, QPoint(), clear, clear.rect());
            c.backdrop = backdrop;
        }
        return c.opaque;
    }

private:
    struct Column {
        QImage clear;
        QImage opaque;
        QRgb backdrop;
    };
    QHash<ColumnKey, Column> m_cache;
};

// Where a drop's column lands, in device pixels, and which column it is:
// each glyph would land on its own with its top-left corner at
// (x × W, (y − 0.02 j) × H), rounded to a whole device pixel.
QPoint placeDrop(const MatrixDrop &d, const QSizeF &size, double dpr, ColumnKey &key)
{
    key.dpr100 = int(std::lround(dpr * 100));
    const int head = qRound(d.y * size.height() * dpr);
    for (int j = 0; j < MatrixDrop::kLength; ++j) {
        key.chars[size_t(j)] = d.chars[size_t(j)].unicode();
        key.offsets[size_t(j)] = qint16(qRound((d.y - 0.02 * j) * size.height() * dpr) - head);
    }
    return QPoint(qRound(d.x * size.width() * dpr), head + key.offsets.back());
}

} // namespace

void MatrixPainter::advance()
{
    for (MatrixDrop &d : drops) {
        d.y += d.speed * 0.01;
        if (d.y > 1.1)
            d.reset();
    }
}

void MatrixPainter::paint(QPainter &canvas, const QSizeF &size)
{
    advance();
    draw(canvas, size);
}

QRectF MatrixPainter::dropBounds(const MatrixDrop &drop, const QSizeF &size)
{
    const QSizeF cell = GlyphAtlas::get().cell();
    const double top = (drop.y - 0.02 * (MatrixDrop::kLength - 1)) * size.height();
    const double bottom = drop.y * size.height() + cell.height();
    return QRectF(drop.x * size.width(), top, cell.width(), bottom - top);
}

void MatrixPainter::draw(QPainter &canvas, const QSizeF &size, const QRect &clip) const
{
    const double dpr = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    ColumnSprites &sprites = ColumnSprites::get();
    ColumnKey key{};
    // In bands of rows, each short enough that the raster engine blends it
    // on this thread (see render/bands.h); bands the clip leaves out are skipped.
    const int bandPixels = int(render::bandRowsFor(canvas) * dpr);
    for (const MatrixDrop &d : drops) {
        if (!clip.isNull() && !dropBounds(d, size).intersects(clip))
            continue;
        const QPoint at = placeDrop(d, size, dpr, key);
        const QImage &column = sprites.column(key, dpr);
        for (int y = 0; y < column.height(); y += bandPixels) {
            const int h = std::min(bandPixels, column.height() - y);
            const QRectF band(at.x() / dpr, (at.y() + y) / dpr, column.width() / dpr, h / dpr);
            if (!clip.isNull() && !band.intersects(clip))
                continue;
            canvas.drawImage(band, column, QRectF(0, y, column.width(), h));
        }
    }
}

void MatrixPainter::blend(QImage &target, const QPoint &origin, const QSizeF &size, double dpr, const QRect &clip,
                          QRgb backdrop) const
{
    ColumnSprites &sprites = ColumnSprites::get();
    const QRectF reach(clip.left() / dpr, clip.top() / dpr, clip.width() / dpr, clip.height() / dpr);
    const MatrixDrop *only = nullptr;
    int count = 0;
    for (const MatrixDrop &d : drops)
        if (dropBounds(d, size).intersects(reach) && ++count == 1)
            only = &d;
    ColumnKey key{};
    if (count == 1) {
        // One drop: its column as it lies on the backdrop, and the backdrop
        // around it.
        const QPoint at = placeDrop(*only, size, dpr, key);
        const QImage &column = sprites.onBackdrop(key, dpr, backdrop);
        const QRect part = QRect(at, column.size()) & clip;
        for (const QRect &r : QRegion(clip) - part)
            render::fillOpaque(target, r.translated(origin), backdrop);
        if (!part.isEmpty())
            render::copyPixels(column, part.translated(-at), target, origin + part.topLeft());
        return;
    }
    render::fillOpaque(target, clip.translated(origin), backdrop);
    for (const MatrixDrop &d : drops) {
        if (!dropBounds(d, size).intersects(reach))
            continue;
        const QPoint at = placeDrop(d, size, dpr, key);
        const QImage &column = sprites.column(key, dpr);
        const QRect placed(at, column.size());
        if (const QRect part = placed & clip; !part.isEmpty())
            render::blendOver(target, origin + part.topLeft(), column, part.translated(-at));
    }
}

void MatrixBackground::setChild(QWidget *child)
{
    m_child = child;
    if (m_child) {
        if (m_child->parentWidget() != this)
            m_child->setParent(this);
        m_child->setGeometry(rect());
        if (isVisible())
            m_child->show();
        attachLayer();
    }
}

MatrixBackground::MatrixBackground(QWidget *child, QWidget *parent) : QWidget(parent), m_child(nullptr)
{
    setObjectName(QStringLiteral("MatrixBackground"));
    // A clock whose value serves nothing: it only brings a frame per refresh.
    _animationController = ui::makeClock(this, 50);
    _animationController->setLoopCount(-1);
    connect(_animationController, &QVariantAnimation::valueChanged, this, [this] { tick(); });
    _drops.reserve(kDrops);
    for (int i = 0; i < kDrops; ++i)
        _drops.emplace_back();
    if (ui::Motion::reduced())
        freeze();
    setChild(child);
    m_onScreen = new ui::OnScreenWatch(this, [this](bool) { updateRunning(); });
}

void MatrixBackground::freeze()
{
    // Still rain: the drops stand spread down the window instead of all
    // waiting above its top edge, and no frame clock ever moves them.
    for (int i = 0; i < int(_drops.size()); ++i) {
        MatrixDrop &d = _drops[size_t(i)];
        const double across = d.x + 0.6180339887 * (i + 1);
        const double down = 0.7548776662 * (i + 1);
        d.x = across - std::floor(across);
        d.y = 0.2 + 0.85 * (down - std::floor(down));
    }
}

MatrixBackground::~MatrixBackground() { delete m_onScreen; }

bool MatrixBackground::isRaining() const { return _animationController->state() == QAbstractAnimation::Running; }

void MatrixBackground::tick()
{
    const QSizeF area(size());
    // Where each drop was and where it lands overlap almost wholly: one
    // strip per drop, two for a drop that wrapped to the top.
    Q_ASSERT(_drops.size() == size_t(kDrops));
    std::array<QRect, kDrops> before;
    for (size_t i = 0; i < size_t(kDrops); ++i)
        before[i] = MatrixPainter::dropBounds(_drops[i], area).toAlignedRect();
    MatrixPainter(_drops).advance();
    // Without a flat backdrop the window repaints the strips; with one
    // they are painted straight into it (render/direct_pass.h).
    QRegion strips;
    auto add = [&](const QRect &strip) {
        if (m_pass)
            m_pass->add(strip);
        else
            strips += strip & rect();
    };
    for (size_t i = 0; i < size_t(kDrops); ++i) {
        const QRect now = MatrixPainter::dropBounds(_drops[i], area).toAlignedRect();
        if (before[i].intersects(now)) {
            add(before[i] | now);
        } else {
            add(now);
            add(before[i]);
        }
    }
    if (!strips.isEmpty())
        update(strips);
}

void MatrixBackground::setBackdrop(const QColor &color)
{
    m_backdrop = color;
    if (!m_pass && m_backdrop.isValid()) {
        render::DirectPass::Drawing drawing;
        drawing.blend = [this](QImage &target, QPoint origin, double dpr, const QRect &pixels) {
            MatrixPainter(_drops).blend(target, origin, QSizeF(size()), dpr, pixels, m_backdrop.rgb());
        };
        drawing.draw = [this](QPainter &p, const QRect &area) {
            p.fillRect(area, m_backdrop);
            MatrixPainter(_drops).draw(p, QSizeF(size()), area);
        };
        m_pass = new render::DirectPass(this, std::move(drawing));
    }
    attachLayer();
}

int MatrixBackground::stripFrames() const { return m_pass ? m_pass->frames() : 0; }

void MatrixBackground::setLive(QWidget *live)
{
    m_live = live;
    if (m_pass && m_pass->layer())
        attachLive();
}

void MatrixBackground::attachLive()
{
    render::LayerEffect *layer = m_pass->layer();
    layer->setLive(m_live);
    // The typed text is drawn into the layer as its paint event draws it,
    // without a render of the widget around each cell or two.
    if (auto *typed = qobject_cast<TerminalWidget *>(m_live.data()))
        layer->setLivePainter([typed](QPainter &p, const QRect &area) { typed->paintArea(p, area); });
    else
        layer->setLivePainter({});
}

void MatrixBackground::attachLayer()
{
    if (!m_pass || !m_child || m_pass->layer())
        return;
    m_pass->setContent(m_child);
    attachLive();
}

void MatrixBackground::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    MatrixPainter(_drops).draw(p, QSizeF(size()), e->rect());
}

void MatrixBackground::resizeEvent(QResizeEvent *)
{
    if (m_child)
        m_child->setGeometry(rect());
}

void MatrixBackground::updateRunning()
{
    // No frames while nobody can see the rain: hidden, minimised, or still.
    const bool visible = m_onScreen->isOnScreen() && !ui::Motion::reduced();
    if (visible && _animationController->state() != QAbstractAnimation::Running)
        _animationController->start();
    else if (!visible && _animationController->state() == QAbstractAnimation::Running)
        _animationController->stop();
}
