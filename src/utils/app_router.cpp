#include "utils/app_router.h"

#include "render/fade.h"
#include "render/layer.h"
#include "render/pixel_grid.h"
#include "screens/calculator_screen.h"
#include "screens/facts_screen.h"
#include "screens/home_screen.h"
#include "screens/quiz_screen.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/panel.h"
#include "ui/scaffold.h"
#include "ui/text.h"

#include <algorithm>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>
#include <memory>

// ---------------------------------------------------------------------------
// Route table

const std::vector<AppRouter::Route> &AppRouter::routes()
{
    static const std::vector<Route> table = {
        {QStringLiteral("/"), QStringLiteral("home"), [] { return new HomeScreen; }},
        {QStringLiteral("/quiz"), QStringLiteral("quiz"), [] { return new QuizScreen; }},
        {QStringLiteral("/facts"), QStringLiteral("facts"), [] { return new FactsScreen; }},
        {QStringLiteral("/calculator"), QStringLiteral("calculator"), [] { return new CalculatorScreen; }},
    };
    return table;
}

QString AppRouter::normalise(const QString &location)
{
    return location.isEmpty() ? QStringLiteral("/") : location;
}

const AppRouter::Route *AppRouter::match(const QString &location)
{
    const QString path = normalise(location);
    for (const Route &r : routes())
        if (r.path == path)
            return &r;
    return nullptr;
}

QString AppRouter::errorTextFor(const QString &location)
{
    //: The not-found screen's debug line; %1 is the location asked for.
    return tr("no routes for location: %1").arg(location);
}

AppRouter::Frame AppRouter::transitionAt(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    static const QEasingCurve inOut = ui::Easing::easeInOut();
    static const QEasingCurve in = ui::Easing::easeIn();
    return Frame{1.0 - inOut.valueForProgress(t), in.valueForProgress(std::min(t / 0.8, 1.0))};
}

Router &AppRouter::_router()
{
    static QPointer<Router> router;
    if (!router)
        router = new Router(QStringLiteral("/"));
    return *router;
}

Router *AppRouter::of(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget())
        if (auto *r = qobject_cast<Router *>(w))
            return r;
    return &_router();
}

bool AppRouter::isOpen(const QWidget *screen)
{
    for (const QWidget *w = screen; w; w = w->parentWidget())
        if (auto *r = qobject_cast<const Router *>(w))
            return r->currentScreen() == screen;
    return true;
}

void AppRouter::goHome(QWidget *context) { of(context)->go(QStringLiteral("/")); }
void AppRouter::goToQuiz(QWidget *context) { of(context)->go(QStringLiteral("/quiz")); }
void AppRouter::goToFacts(QWidget *context) { of(context)->go(QStringLiteral("/facts")); }
void AppRouter::goToCalculator(QWidget *context) { of(context)->go(QStringLiteral("/calculator")); }

void AppRouter::prepare(QWidget *screen, const QString &location)
{
    for (QWidget *w = screen; w; w = w->parentWidget())
        if (auto *r = qobject_cast<Router *>(w)) {
            r->prepare(location);
            return;
        }
}

void AppRouter::goBack(QWidget *context)
{
    // Every move replaces the stack, so there is never a page beneath to
    // pop back to: going back always means going home.
    goHome(context);
}

namespace {
class FocusOnShow : public QObject {
public:
    explicit FocusOnShow(QWidget *screen) : QObject(screen), m_screen(screen) { screen->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_screen && event->type() == QEvent::Show) {
            QWidget *focus = m_screen->window()->focusWidget();
            if (!focus || !m_screen->isAncestorOf(focus))
                m_screen->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QWidget *m_screen;
};
} // namespace

void AppRouter::takeFocusWhenShown(QWidget *screen)
{
    if (screen->focusPolicy() == Qt::NoFocus)
        screen->setFocusPolicy(Qt::ClickFocus);
    new FocusOnShow(screen);
}

void AppRouter::addBackKeys(QWidget *screen)
{
    for (const QKeySequence &seq : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
                                    QKeySequence(Qt::Key_Backspace)}) {
        auto *key = new QShortcut(seq, screen);
        key->setObjectName(QStringLiteral("backKey:") + seq.toString(QKeySequence::PortableText));
        key->setContext(Qt::WindowShortcut);
        // A page being covered by the next one is closed already.
        QObject::connect(key, &QShortcut::activated, screen, [screen] {
            if (isOpen(screen))
                goBack(screen);
        });
    }
}

// ---------------------------------------------------------------------------
// Not-found screen

namespace {

class ErrorScreen : public ui::Scaffold {
    Q_DECLARE_TR_FUNCTIONS(ErrorScreen)
public:
    explicit ErrorScreen(const QString &errorText)
    {
        setObjectName(QStringLiteral("ErrorScreen"));
        const auto theme = AppTheme::darkTheme();
        auto *content = new QWidget;
        auto *page = new QVBoxLayout(content);
        // Everything keeps 32 from the sides except the button, which may
        // come to 16 where its label (with large text) needs the room.
        page->setContentsMargins(16, 24, 16, 24);
        page->setSpacing(0);
        page->addStretch(1);
        auto inset = [page] {
            auto *l = new QVBoxLayout;
            l->setContentsMargins(16, 0, 16, 0);
            l->setSpacing(0);
            page->addLayout(l);
            return l;
        };

        QVBoxLayout *col = inset();
        auto *icon = new ui::Icon(QStringLiteral("error_outline"), 64, theme.colors.error);
        icon->setAccessibleName(tr("Error"));
        col->addWidget(icon, 0, Qt::AlignHCenter);
        col->addSpacing(16);
        auto *title = new ui::Text(tr("Error 404"), theme.text.headlineMedium);
        title->setAlignment(Qt::AlignHCenter);
        col->addWidget(title, 0, Qt::AlignHCenter);
        col->addSpacing(8);
        auto *message = new ui::Text(tr("Page not found in the matrix..."), theme.text.bodyMedium);
        message->setAlignment(Qt::AlignHCenter);
        col->addWidget(message, 0, Qt::AlignHCenter);
        col->addSpacing(24);
        m_button = new ui::LabelButton(ui::LabelButton::Kind::Raised, tr("Return to Terminal"));
        m_button->setObjectName(QStringLiteral("returnToTerminal"));
        connect(m_button, &QAbstractButton::clicked, this, [this] { AppRouter::goHome(this); });
        page->addWidget(m_button, 0, Qt::AlignHCenter);
        page->addSpacing(16);

        if (!errorText.isEmpty()) {
            ui::BoxDecoration deco;
            deco.fill = theme.colors.surface;
            deco.borderColor = ui::withOpacity(theme.colors.error, 0.5);
            deco.borderWidth = 1;
            deco.radius = 8;
            auto *box = new ui::Panel(deco);
            box->setObjectName(QStringLiteral("debugBox"));
            auto *boxLayout = new QVBoxLayout(box);
            boxLayout->setContentsMargins(16, 16, 16, 16);
            //: %1 is the router's own description of the failure.
            auto *debug = new ui::Text(tr("Debug info: %1").arg(errorText), theme.text.bodySmall);
            debug->setObjectName(QStringLiteral("debugText"));
            debug->setAlignment(Qt::AlignHCenter);
            boxLayout->addWidget(debug);
            inset()->addWidget(box, 0, Qt::AlignHCenter);
        }
        page->addStretch(1);
        setBody(ui::makeScrollArea(content));
        setFocusProxy(m_button);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        ui::Scaffold::showEvent(e);
        // The one control takes the focus so Enter returns home at once.
        m_button->setFocus(Qt::OtherFocusReason);
    }

private:
    ui::LabelButton *m_button;
};

} // namespace

QWidget *AppRouter::buildErrorScreen(const QString &errorText) { return new ErrorScreen(errorText); }

// ---------------------------------------------------------------------------
// Router

Router::Router(const QString &initialLocation, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Router"));
    Page first = buildPage(initialLocation, 1);
    applyFrame(first); // now that its layout has fitted the screen
    m_stack.push_back(first);
}

QString Router::location() const { return m_stack.empty() ? QString() : m_stack.back().key; }

QWidget *Router::currentScreen() const { return m_stack.empty() ? nullptr : m_stack.back().screen.data(); }

int Router::pagesOnScreen() const { return int(m_stack.size() + m_covered.size()); }

bool Router::isTransitioning() const { return !m_stack.empty() && m_stack.back().clock; }

Router::Page Router::buildPage(const QString &requested, double t)
{
    Page page = makePage(requested, t);
    showPage(page);
    return page;
}

Router::Page Router::makePage(const QString &requested, double t)
{
    const QString location = AppRouter::normalise(requested);
    Page page;
    page.key = location;
    page.frame = new QWidget(this);
    page.frame->hide();
    // Laid out at the size it shows at, once: made ahead at another, it
    // would be laid out all over again as it shows.
    page.frame->setGeometry(rect());
    page.frame->setObjectName(QStringLiteral("page:") + location);
    auto *layout = new QVBoxLayout(page.frame);
    layout->setContentsMargins(0, 0, 0, 0);
    if (const AppRouter::Route *route = AppRouter::match(location)) {
        page.screen = route->build();
    } else {
        page.screen = AppRouter::buildErrorScreen(AppRouter::errorTextFor(requested));
        page.slides = false;
    }
    layout->addWidget(page.screen);
    if (t < 1 && page.screen) {
        // Moving in, the page changes only by its own animations: kept as a
        // picture, it is composed where it stands each frame at its opacity,
        // and only what it is known to change is rendered again.
        auto *layer = new render::LayerEffect(page.screen);
        layer->setHeld(true);
    }
    page.t = t;
    return page;
}

void Router::showPage(Page &page)
{
    // Placed before it shows: shown anywhere else first, it would have the
    // window repaint all it covers there, the page beneath in full.
    applyFrame(page);
    page.frame->show();
    page.frame->raise();
}

void Router::prepare(const QString &requested)
{
    const QString location = AppRouter::normalise(requested);
    if (!AppRouter::match(location) || location == this->location())
        return;
    for (const Prepared &p : m_prepared)
        if (p.page.key == location)
            return;
    Prepared p;
    p.motion = std::make_unique<ui::MotionHold>();
    p.page = makePage(requested, 0);
    p.motion->close();
    // Rendered while it waits, out of sight: its slide then only lays it.
    if (auto *layer = qobject_cast<render::LayerEffect *>(p.page.screen->graphicsEffect()))
        layer->renderAhead();
    m_prepared.push_back(std::move(p));
}

void Router::dropPrepared()
{
    for (Prepared &p : m_prepared) {
        if (p.page.frame)
            p.page.frame->setParent(nullptr);
        delete p.page.frame.data();
    }
    m_prepared.clear();
}

void Router::applyFrame(Page &page)
{
    if (!page.frame)
        return;
    double offset = 0, opacity = 1;
    if (page.slides) {
        const AppRouter::Frame f = AppRouter::transitionAt(page.t);
        offset = f.offset;
        opacity = f.opacity;
    } else {
        opacity = page.t;
    }
    // On a whole device pixel, at or before its place: at 1.25 the grid is 4
    // logical pixels, and the nearest would round the first frame's sliver
    // off the window, showing the page a frame late.
    const int x = render::floorToGrid(int(std::lround(offset * width())), devicePixelRatioF());
    page.frame->setGeometry(QRect(QPoint(x, 0), size()));
    render::setWidgetOpacity(page.screen, opacity);
    // A page that shows opaque over all of its frame hides what lies beneath
    // it, and says so: the window then leaves the page it covers unpainted
    // there instead of painting it in full beneath, every frame of a slide.
    // (The frame's layout has fitted the screen to it by now.)
    page.frame->setAttribute(Qt::WA_OpaquePaintEvent, opacity >= 1 && page.screen &&
                                                          page.screen->testAttribute(Qt::WA_OpaquePaintEvent) &&
                                                          page.screen->geometry() == page.frame->rect());
}

void Router::go(const QString &requested)
{
    const QString location = AppRouter::normalise(requested);
    if (!m_stack.empty() && m_stack.back().key == location)
        return; // already shown: nothing changes
    dropLeft();
    // The picture of the page at rest, copied while the next page is built
    // or shown.
    QPointer<render::LayerEffect> heldAsShown;
    std::unique_ptr<render::ShownPixels> shown;
    for (Page &p : m_stack) {
        const bool resting = !p.clock && m_covered.empty();
        if (p.clock)
            p.clock->stop();
        if (p.frame) {
            // Beneath the page that moves in, it changes only by its own
            // animations: it is kept as a picture, and only what it is known
            // to change is rendered again. So are the pictures inside it
            // (home's over its rain), which it lays as it renders again.
            // (A picture made for a fade alone keeps its own, inside.)
            QList<render::LayerEffect *> layers = p.frame->findChildren<render::LayerEffect *>();
            if (p.screen && !p.screen->graphicsEffect()) {
                // A page at rest alone on screen is pictured as it shows:
                // rendering it whole again would hold up the first frame.
                if (resting)
                    shown = std::make_unique<render::ShownPixels>(p.screen);
                const double opacity = render::widgetOpacity(p.screen);
                auto *layer = render::addLayerQuietly(p.screen);
                layer->setOpacity(opacity);
                if (resting) {
                    layer->holdAsShown();
                    heldAsShown = layer;
                } else {
                    layer->setHeld(true);
                }
            }
            for (render::LayerEffect *layer : layers)
                layer->setHeld(true);
            // Closed: it only stays to be covered. After it is held, which
            // then hears of what closing changes (the focus leaving it).
            render::disableQuietly(p.frame);
        }
        m_covered.push_back(p);
    }
    m_stack.clear();

    // Made ahead, it only has to show.
    Page page;
    std::unique_ptr<ui::MotionHold> motion;
    for (Prepared &p : m_prepared)
        if (p.page.key == location && p.page.frame) {
            page = p.page;
            motion = std::move(p.motion);
            p.page.frame = nullptr; // kept
        }
    dropPrepared();
    if (!page.frame)
        page = makePage(requested, 0);
    // What was rendered of it while it waited holds: showing it changes
    // nothing in how it looks.
    const QList<render::LayerEffect *> ahead = page.frame->findChildren<render::LayerEffect *>();
    // (What it asked to repaint before is heard first, as it was asked.)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    for (render::LayerEffect *layer : ahead)
        layer->setShowing(true);
    showPage(page);
    // Each widget shown asks for a repaint of itself through the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    for (render::LayerEffect *layer : ahead)
        layer->setShowing(false);
    if (motion)
        motion->release();
    if (shown) {
        const QImage pixels = shown->take();
        if (heldAsShown)
            heldAsShown->takeShown(pixels);
    }
    // The page moving in lies over the one page it covers, whose picture
    // the window shows beneath it, opaque over all of the router (the
    // frames between paint nothing).
    if (m_covered.size() == 1 && m_covered.front().screen && page.screen)
        if (auto *under = qobject_cast<render::LayerEffect *>(m_covered.front().screen->graphicsEffect()))
            if (auto *layer = qobject_cast<render::LayerEffect *>(page.screen->graphicsEffect()))
                layer->setUnder(under);
    auto *clock = ui::makeClock(this, page.slides ? AppRouter::kEnterMs : AppRouter::kPlainMs);
    page.clock = clock;
    m_stack.push_back(page);
    connect(clock, &QVariantAnimation::valueChanged, this, [this, clock](const QVariant &v) {
        for (Page &p : m_stack)
            if (p.clock == clock) {
                p.t = v.toDouble();
                applyFrame(p);
            }
    });
    connect(clock, &QAbstractAnimation::finished, this, [this, clock] {
        for (Page &p : m_stack)
            if (p.clock == clock) {
                p.t = 1;
                applyFrame(p);
                p.clock = nullptr;
                // At rest the page paints itself again.
                if (p.screen && qobject_cast<render::LayerEffect *>(p.screen->graphicsEffect()))
                    p.screen->setGraphicsEffect(nullptr);
            }
        clock->deleteLater();
        settle();
    });
    Q_EMIT locationChanged(location);
    ui::Motion::start(clock);
}

void Router::settle()
{
    // Taking a page apart costs as much as a frame: the covered pages are
    // hidden now, which repaints nothing that the page on top does not
    // repaint as it comes to rest, and go once that has shown.
    for (Page &p : m_covered)
        if (p.frame) {
            p.frame->hide();
            m_left.push_back(p.frame);
        }
    m_covered.clear();
    if (!m_left.empty())
        QTimer::singleShot(0, this, [this] {
            QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
            dropLeft();
        });
    Q_EMIT transitionFinished();
}

void Router::dropLeft()
{
    if (m_left.empty())
        return;
    for (const QPointer<QWidget> &frame : m_left) {
        // Taken out of the window first: deleted in it, even hidden, it
        // has the window repaint all it covered.
        if (frame)
            frame->setParent(nullptr);
        delete frame.data();
    }
    m_left.clear();
    // Shapes cached for the pages just closed would only wait to be evicted:
    // memory holds the shown page's alone.
    QPixmapCache::clear();
}

void Router::resizeEvent(QResizeEvent *)
{
    for (Page &p : m_covered)
        if (p.frame)
            p.frame->setGeometry(rect());
    for (Page &p : m_stack)
        applyFrame(p);
}
