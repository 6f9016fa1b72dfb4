#include "widgets/terminal_widget.h"

#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/motion.h"
#include "ui/on_screen.h"
#include "ui/panel.h"
#include "ui/text_scale.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWindow>
#include <chrono>
#include <cmath>

namespace {
QColor rgba(QRgb v) { return QColor::fromRgba(v); }
} // namespace

// ---------------------------------------------------------------------------
// Typewriter

namespace {
// QTextLayout breaks lines at U+2028 only; the swap keeps every offset.
QString forLayout(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}
} // namespace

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
        update();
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
bool fitsUnwrapped(const QTextLayout &layout, int width)
{
    const QString &t = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        const bool hardEnd = end >= t.size() || (end > 0 && t.at(end - 1) == QChar::LineSeparator);
        if (!hardEnd || int(std::ceil(line.horizontalAdvance())) + 1 > width)
            return false;
    }
    return true;
}
} // namespace

void TerminalWidget::setView(const TypewriterView &v)
{
    if (v == m_view)
        return;
    const bool textChanged = v.shown != m_view.shown;
    // Typing only appends and the cursor only blinks: the lines above the
    // one the cursor stood on keep their pixels, so they are not repainted.
    int dirtyTop = 0;
    if (m_layout && m_layoutWidth == width() && m_layoutShown == m_view.shown && v.shown >= m_view.shown) {
        const int oldEnd = m_view.shown == 0 ? 0 : m_ends[m_view.shown - 1];
        const QTextLine line = m_layout->lineForTextPosition(oldEnd);
        if (line.isValid())
            dirtyTop = std::max(0, int(std::floor(line.y())));
    }
    m_view = v;
    if (textChanged) {
        const QSize before = m_layout ? QSize(m_layoutWidth, int(m_layoutHeight)) : QSize();
        QTextLayout &layout = layoutFor(width());
        if (!m_layout || QSize(m_layoutWidth, int(m_layoutHeight)) != before ||
            (!fitsUnwrapped(layout, width()) && sizeHint().width() > width()))
            updateGeometry();
    }
    update(QRect(0, dirtyTop, width(), height() - dirtyTop));
}

QTextLayout &TerminalWidget::layoutFor(int width) const
{
    const double scale = ui::TextScale::instance().factor();
    if (m_layout && m_layoutWidth == width && m_layoutShown == m_view.shown && m_layoutScale == scale)
        return *m_layout;
    // The cursor is always part of the text: hidden, it is drawn transparent
    // so the text never moves when it blinks.
    const QString shown = forLayout(shownText() + kCursor);
    const QFont font = AppTheme::terminalOutput().font(scale);
    m_layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption opt(Qt::AlignLeft);
    opt.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(opt);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    double y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width < 0 ? 1e6 : width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_layoutWidth = width;
    m_layoutShown = m_view.shown;
    m_layoutScale = scale;
    m_layoutHeight = y;
    return *m_layout;
}

namespace {
// Lays out the shown text at a width (< 0: unwrapped) and returns its size.
QSizeF measure(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption opt(Qt::AlignLeft);
    opt.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    double y = 0, w = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width < 0 ? 1e6 : std::max(1, width));
        y += line.height();
        w = std::max(w, line.horizontalAdvance());
    }
    layout.endLayout();
    return QSizeF(w, y);
}
} // namespace

QSize TerminalWidget::sizeHint() const
{
    // Unconstrained: as wide as the longest line of what is shown.
    const QFont font = AppTheme::terminalOutput().font(ui::TextScale::instance().factor());
    const QSizeF s = measure(forLayout(shownText() + kCursor), font, -1);
    const int width = int(std::ceil(s.width())) + 1;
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
    const QFont font = AppTheme::terminalOutput().font(ui::TextScale::instance().factor());
    return int(std::ceil(measure(forLayout(shownText() + kCursor), font, w).height()));
}

void TerminalWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QTextLayout &layout = layoutFor(width());
    p.setPen(AppTheme::terminalOutput().color);
    QList<QTextLayout::FormatRange> formats;
    if (!m_view.cursorVisible) {
        QTextLayout::FormatRange hidden;
        hidden.start = layout.text().size() - kCursor.size();
        hidden.length = kCursor.size();
        hidden.format.setForeground(Qt::transparent);
        formats << hidden;
    }
    layout.draw(&p, QPointF(0, 0), formats);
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
    using namespace std::chrono;
    resetFrom(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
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
            QFont font(QStringLiteral("monospace"));
            font.setPixelSize(12);
            const QFontMetricsF fm(font);
            m_cell = QSizeF(std::max(fm.maxWidth(), fm.height()) + 2, fm.height() + 1);
        }
        return m_cell;
    }

private:
    QHash<quint32, QPixmap> m_cache;
    double m_dpr = 0;
    QSizeF m_cell;
};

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
    GlyphAtlas &atlas = GlyphAtlas::get();
    for (const MatrixDrop &d : drops) {
        if (!clip.isNull() && !dropBounds(d, size).intersects(clip))
            continue;
        for (int j = 0; j < MatrixDrop::kLength; ++j) {
            const QPointF at(d.x * size.width(), (d.y - 0.02 * j) * size.height());
            canvas.drawPixmap(at, atlas.glyph(d.chars[j], j, dpr));
        }
    }
}

void MatrixBackground::setChild(QWidget *child)
{
    m_child = child;
    if (m_child) {
        m_child->setParent(this);
        m_child->setGeometry(rect());
        if (isVisible())
            m_child->show();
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
    // rectangle per drop keeps the region (and every clip cut from it) small.
    Q_ASSERT(_drops.size() == size_t(kDrops));
    std::array<QRect, kDrops> before;
    for (size_t i = 0; i < size_t(kDrops); ++i)
        before[i] = MatrixPainter::dropBounds(_drops[i], area).toAlignedRect();
    MatrixPainter(_drops).advance();
    QRegion dirty;
    for (size_t i = 0; i < size_t(kDrops); ++i) {
        const QRect now = MatrixPainter::dropBounds(_drops[i], area).toAlignedRect();
        // A drop that wrapped to the top is two separate strips.
        if (before[i].intersects(now)) {
            dirty += before[i] | now;
        } else {
            dirty += now;
            dirty += before[i];
        }
    }
    update(dirty & rect());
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
