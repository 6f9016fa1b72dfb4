#include "ui/layout.h"

#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/motion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace ui {

QSize openingSize(const QSize &available)
{
    const QSize room(available.width(), available.height() - Desktop::kTitleBarAllowance);
    return QSize(Desktop::kOpeningWidth, Desktop::kTallestNeed)
        .boundedTo(room)
        .expandedTo(QSize(Desktop::kMinWidth, Desktop::kMinHeight));
}

int revealTarget(int value, int maximum, int viewport, int needTop, int needBottom, int preferTop)
{
    const int lo = needBottom - viewport; // the least value that shows the bottom
    const int hi = needTop;               // the greatest that shows the top
    int target = value;
    if (lo > hi || value < lo)
        target = lo;
    else if (value > hi)
        target = std::max(lo, std::min(hi, preferTop));
    return std::clamp(target, 0, std::max(0, maximum));
}

void settleScrollArea(QScrollArea *area)
{
    QWidget *content = area->widget();
    if (!content)
        return;
    if (QLayout *l = content->layout())
        l->activate();
    // The scroll area sizes its content and range on a layout request.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request);
    if (QLayout *l = content->layout())
        l->activate();
}

// ---------------------------------------------------------------------------

ScrollFollower::ScrollFollower(QScrollArea *area)
    : QObject(area), m_area(area), m_scroll(new QVariantAnimation(this))
{
    m_scroll->setDuration(kDurationMs);
    m_scroll->setEasingCurve(Easing::easeOut());
    m_scroll->setStartValue(0.0);
    m_scroll->setEndValue(1.0);
    connect(m_scroll, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const double t = v.toDouble();
        m_area->verticalScrollBar()->setValue(int(std::lround(m_from + (m_target - m_from) * t)));
    });
    connect(m_scroll, &QAbstractAnimation::finished, this, [this] { keepContentAsPicture(false); });
    area->viewport()->installEventFilter(this);
    area->verticalScrollBar()->installEventFilter(this);
    // Dragging the bar's handle, or a click on its track, is the user's.
    connect(area->verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { stop(); });
}

bool ScrollFollower::isScrolling() const { return m_scroll->state() == QAbstractAnimation::Running; }

bool ScrollFollower::userIsScrolling() const
{
    return m_area->verticalScrollBar()->isSliderDown() ||
           (m_lastWheel.isValid() && m_lastWheel.elapsed() < kWheelQuietMs);
}

bool ScrollFollower::reveal(int needTop, int needBottom, int preferTop)
{
    if (userIsScrolling())
        return false;
    QScrollBar *bar = m_area->verticalScrollBar();
    const int target = revealTarget(bar->value(), bar->maximum(), m_area->viewport()->height(), needTop,
                                    needBottom, preferTop);
    if (target == (isScrolling() ? m_target : bar->value()))
        return true;
    m_scroll->stop();
    m_from = bar->value();
    m_target = target;
    keepContentAsPicture(true);
    Motion::start(m_scroll);
    return true;
}

void ScrollFollower::keepContentAsPicture(bool keep)
{
    // Content that lets the page show through cannot be moved by copying
    // its pixels: every step would paint all of it again. While it scrolls
    // it is laid from a picture, and only what comes into view is rendered.
    // At one device pixel per pixel only: at a fractional ratio most steps
    // fall between device pixels, where a picture cannot be laid, and at 2
    // the picture of all of the content is so much fresh memory that its
    // first frame costs more than painting the view at every step.
    QWidget *content = m_area->widget();
    if (!content || content->autoFillBackground() || content->testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    if (!keep || content->devicePixelRatioF() == 1)
        render::keepAsPicture(content, keep);
}

void ScrollFollower::toTop()
{
    stop();
    m_target = 0;
    m_area->verticalScrollBar()->setValue(0);
}

void ScrollFollower::stop()
{
    m_scroll->stop();
    keepContentAsPicture(false);
    m_target = m_area->verticalScrollBar()->value();
}

bool ScrollFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        m_lastWheel.start();
        stop();
    } else if (event->type() == QEvent::MouseButtonPress && qobject_cast<QScrollBar *>(watched)) {
        // Only the viewport and the bar are watched; the area itself may be
        // half destroyed when its children's last events arrive.
        stop();
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

namespace {
bool g_fromKeyboard = true;     // how the focus last arrived
bool g_lastInputKeyboard = true; // before any input, focus the program gives is marked
QPointer<QWidget> g_lastFocused;
FocusMark *g_focusMark = nullptr;

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}
} // namespace

void FocusMark::watch()
{
    if (g_focusMark || !qApp)
        return;
    g_focusMark = new FocusMark(qApp);
    qApp->installEventFilter(g_focusMark);
}

bool FocusMark::fromKeyboard() { return g_fromKeyboard; }

void FocusMark::setFromKeyboard(bool keyboard)
{
    if (keyboard == g_fromKeyboard)
        return;
    g_fromKeyboard = keyboard;
    if (QWidget *w = QApplication::focusWidget())
        render::update(w);
}

bool FocusMark::shows(const QWidget *w) { return g_fromKeyboard && w->hasFocus(); }

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isModifier(static_cast<QKeyEvent *>(event)->key()))
            g_lastInputKeyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        g_lastInputKeyboard = false;
        break;
    case QEvent::FocusIn:
        judgeFocusIn(watched, static_cast<QFocusEvent *>(event)->reason());
        g_lastFocused = qobject_cast<QWidget *>(watched);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusMark::judgeFocusIn(QObject *watched, Qt::FocusReason reason)
{
    // How the focus arrived decides; a key pressed on a control that a
    // click focused does not bring the mark.
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        setFromKeyboard(true);
        break;
    case Qt::MouseFocusReason:
        setFromKeyboard(false);
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // Focus that comes back keeps its mark; focus that moved while the
        // window was inactive (a click that also activates it) arrives only
        // now, and is judged by the input behind it.
        if (watched != g_lastFocused)
            setFromKeyboard(g_lastInputKeyboard);
        break;
    default:
        // Moved by the program on the user's behalf: as the input that led
        // to it (a key answer, a click, or none yet).
        setFromKeyboard(g_lastInputKeyboard);
        break;
    }
}

// ---------------------------------------------------------------------------

// Lays out the two cards of a CardPair; see there.
class CardPairLayout : public QLayout {
public:
    CardPairLayout(QWidget *parent, QWidget *main, QWidget *aside, int padding)
        : QLayout(parent), m_main(new QWidgetItem(main)), m_aside(new QWidgetItem(aside)), m_padding(padding)
    {
        setContentsMargins(0, 0, 0, 0);
        addChildWidget(main);
        addChildWidget(aside);
    }
    ~CardPairLayout() override
    {
        delete m_main;
        delete m_aside;
    }

    void setPadding(int padding)
    {
        if (padding == m_padding)
            return;
        m_padding = padding;
        invalidate();
    }
    int padding() const { return m_padding; }
    bool sideBySide() const { return m_sideBySide; }
    void setPage(QWidget *page) { m_page = page; }
    void setViewportTop(int top)
    {
        if (top == m_viewportTop)
            return;
        m_viewportTop = top;
        if (m_sideBySide)
            place(geometry());
    }

    void addItem(QLayoutItem *item) override { delete item; } // holds its two cards only
    int count() const override { return (m_main ? 1 : 0) + (m_aside ? 1 : 0); }
    QLayoutItem *itemAt(int index) const override
    {
        if (index == 0)
            return m_main ? m_main : m_aside;
        if (index == 1 && m_main)
            return m_aside;
        return nullptr;
    }
    QLayoutItem *takeAt(int index) override
    {
        QLayoutItem *item = itemAt(index);
        if (item == m_main)
            m_main = nullptr;
        else if (item == m_aside)
            m_aside = nullptr;
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return geometryFor(QRect(0, 0, width, 0)).height; }
    QSize minimumSize() const override
    {
        // The height follows the width (heightForWidth); this is only the
        // least either arrangement could need.
        int w = 0, h = 0;
        for (QLayoutItem *item : {m_main, m_aside})
            if (item && !item->isEmpty()) {
                w = std::max(w, item->minimumSize().width());
                h = std::max(h, item->minimumSize().height());
            }
        return QSize(w + 2 * m_padding, h + 2 * m_padding);
    }
    QSize sizeHint() const override
    {
        const int w = Desktop::kCardColumn + 2 * m_padding;
        return QSize(w, heightForWidth(w));
    }
    void setGeometry(const QRect &r) override
    {
        QLayout::setGeometry(r);
        place(r);
    }

private:
    struct Geometry {
        QRect main, aside;
        int height = 0;
        bool sideBySide = false;
    };
    static int heightOf(QLayoutItem *item, int width)
    {
        if (!item || item->isEmpty())
            return 0;
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    }
    static int widthOf(QLayoutItem *item, int column)
    {
        return item && !item->isEmpty() ? std::max(column, item->minimumSize().width()) : column;
    }
    Geometry geometryFor(const QRect &r) const
    {
        Geometry g;
        const int inner = r.width() - 2 * m_padding;
        // The page decides, not the viewport: a scroll bar coming and
        // going must not flip the arrangement.
        g.sideBySide = isSideBySideWidth(m_page ? m_page->width() : r.width());
        if (g.sideBySide) {
            const int column = std::min(Desktop::kCardColumn, (inner - Desktop::kCardGap) / 2);
            const int left = r.x() + (r.width() - 2 * column - Desktop::kCardGap) / 2;
            const int mainH = heightOf(m_main, column), asideH = heightOf(m_aside, column);
            g.main = QRect(left, r.y() + m_padding, column, mainH);
            g.aside = QRect(left + column + Desktop::kCardGap, r.y() + m_padding, column, asideH);
            g.height = std::max(mainH, asideH) + 2 * m_padding;
        } else {
            // As a centred column: the side margins grow to centre it.
            const int column = std::max(0, std::min(Desktop::kCardColumn, inner));
            const int left = r.x() + std::max(m_padding, (r.width() - Desktop::kCardColumn) / 2);
            const int mainW = widthOf(m_main, column), asideW = widthOf(m_aside, column);
            const int mainH = heightOf(m_main, mainW), asideH = heightOf(m_aside, asideW);
            g.main = QRect(left, r.y() + m_padding, mainW, mainH);
            g.aside = QRect(left, g.main.bottom() + 1 + Desktop::kCardGap, asideW, asideH);
            g.height = mainH + Desktop::kCardGap + asideH + 2 * m_padding;
        }
        return g;
    }
    void place(const QRect &r)
    {
        Geometry g = geometryFor(r);
        m_sideBySide = g.sideBySide;
        if (g.sideBySide) {
            // The results keep to the top of the view, within the page.
            const int lowest = r.y() + std::max(g.height, r.height()) - m_padding - g.aside.height();
            g.aside.moveTop(std::clamp(m_viewportTop + m_padding, g.aside.top(), std::max(g.aside.top(), lowest)));
        }
        if (m_main)
            m_main->setGeometry(g.main);
        if (m_aside)
            m_aside->setGeometry(g.aside);
    }

    QLayoutItem *m_main;
    QLayoutItem *m_aside;
    int m_padding;
    int m_viewportTop = 0;
    bool m_sideBySide = false;
    QPointer<QWidget> m_page;
};

CardPair::CardPair(QWidget *main, QWidget *aside, int padding, QWidget *parent)
    : QWidget(parent), m_layout(new CardPairLayout(this, main, aside, padding))
{
}

void CardPair::setPadding(int padding) { m_layout->setPadding(padding); }
int CardPair::padding() const { return m_layout->padding(); }
bool CardPair::isSideBySide() const { return m_layout->sideBySide(); }

void CardPair::followScroll(QScrollArea *area)
{
    m_layout->setPage(area);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_layout->setViewportTop(value); });
}

CenteredColumn::CenteredColumn(int maxWidth, int padding, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_maxWidth(maxWidth), m_padding(padding)
{
    m_layout->setSpacing(0);
    updateMargins();
    // It paints nothing of its own and its items repaint where they move:
    // a page that grows (text typed out) repaints only what it gains.
    setAttribute(Qt::WA_StaticContents);
}

void CenteredColumn::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    updateMargins();
}

void CenteredColumn::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    updateMargins();
}

int CenteredColumn::columnWidthFor(int outerWidth) const
{
    return std::max(0, std::min(m_maxWidth, outerWidth - 2 * m_padding));
}

namespace {
// The side margins grow with the width to centre the column. Counted in the
// size hints they made a wider widget ask for a wider minimum, and a scroll
// area that had once widened its content never narrowed it again.
QSize withPaddingOnly(QSize s, const QMargins &m, int padding)
{
    if (s.isValid())
        s.rwidth() -= m.left() + m.right() - 2 * padding;
    return s;
}
} // namespace

QSize CenteredColumn::sizeHint() const
{
    return withPaddingOnly(QWidget::sizeHint(), m_layout->contentsMargins(), m_padding);
}

QSize CenteredColumn::minimumSizeHint() const
{
    return withPaddingOnly(QWidget::minimumSizeHint(), m_layout->contentsMargins(), m_padding);
}

void CenteredColumn::resizeEvent(QResizeEvent *e)
{
    updateMargins();
    QWidget::resizeEvent(e);
}

void CenteredColumn::updateMargins()
{
    const int side = std::max(m_padding, (width() - m_maxWidth) / 2);
    const QMargins m(side, m_padding, std::max(m_padding, width() - side - columnWidthFor(width())), m_padding);
    if (m != m_layout->contentsMargins())
        m_layout->setContentsMargins(m);
}

QScrollArea *makeScrollArea(QWidget *content, QWidget *parent, const QColor &fill)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    // On the scroll bar alone: a style sheet on the area would restyle
    // every widget of the page put inside it.
    area->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: %1px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #008F00; border-radius: 4px; min-height: 32px; }"
        "QScrollBar::handle:vertical:hover { background: #00FF00; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                                                  .arg(Desktop::kScrollBarWidth));
    area->setWidget(content);
    // Whatever lies behind (the rain, the page's black) shows through the
    // area. Its content paints the page's fill where it has one: opaque, it
    // is moved by copying its pixels as it scrolls, where content that lets
    // the page show through has the whole view painted afresh at every
    // step. setWidget turns the content's fill on, so this comes after it.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(fill.isValid());
    if (fill.isValid()) {
        QPalette pal = content->palette();
        pal.setColor(QPalette::Window, fill);
        content->setPalette(pal);
    }
    return area;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            delete w;
        else if (QLayout *l = item->layout())
            clearLayout(l);
        delete item;
    }
}

} // namespace ui
