#pragma once

#include <QPointer>
#include <QString>
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/motion.h"

class QVariantAnimation;

// Hosts the one page of the current location and moves between locations:
// every move replaces the page, the new one entering over the old with the
// slide-and-fade transition; nothing is ever pushed.
class Router : public QWidget {
    Q_OBJECT
public:
    explicit Router(const QString &initialLocation = QStringLiteral("/"), QWidget *parent = nullptr);

    void go(const QString &location);
    // Makes the page of `location` now, out of sight, for a go() there due
    // shortly (a chosen mission opens a moment later), which then only has
    // to show it. Its motion starts as it shows. Any go() lets go of it.
    void prepare(const QString &location);
    bool canPop() const { return m_stack.size() > 1; }

    QString location() const;
    // The logical page stack: always exactly one page.
    int pageCount() const { return int(m_stack.size()); }
    // The screen of the current location.
    QWidget *currentScreen() const;
    // Pages still on screen: the current one, and beneath it pages that an
    // entering page is covering until its transition ends.
    int pagesOnScreen() const;
    bool isTransitioning() const;

Q_SIGNALS:
    void locationChanged(const QString &location);
    void transitionFinished();

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    struct Page {
        QString key; // derived from the matched location
        QPointer<QWidget> frame;  // slides
        QPointer<QWidget> screen; // fades
        QPointer<QVariantAnimation> clock;
        bool slides = true;
        double t = 1;
    };
    // The page shown at `t` of its way in.
    Page buildPage(const QString &location, double t);
    // Made out of sight, then shown.
    Page makePage(const QString &location, double t);
    void showPage(Page &page);
    void applyFrame(Page &page);
    void settle();
    void dropLeft();

    std::vector<Page> m_stack;   // the logical stack (one page)
    std::vector<Page> m_covered; // pages leaving once the top has entered
    std::vector<QPointer<QWidget>> m_left; // covered pages, deleted once the top shows at rest
    struct Prepared {
        Page page;
        std::unique_ptr<ui::MotionHold> motion;
    };
    std::vector<Prepared> m_prepared;
    void dropPrepared();
};

// The route table, the page transition and the navigation helpers.
class AppRouter {
    Q_DECLARE_TR_FUNCTIONS(AppRouter)
public:
    AppRouter() = delete;

    struct Route {
        QString path;
        QString name;
        std::function<QWidget *()> build;
    };
    static const std::vector<Route> &routes();
    static const Route *match(const QString &location);
    static QString normalise(const QString &location);

    // The application's router, created on first use and kept for good.
    static Router &_router();

    static constexpr int kEnterMs = 600;
    static constexpr int kLeaveMs = 300;
    static constexpr int kPlainMs = 300;

    // The slide-and-fade transition at progress t (0 to 1): how far right
    // the page stands, as a fraction of its width, and its content's opacity.
    struct Frame {
        double offset;
        double opacity;
    };
    static Frame transitionAt(double t);

    // The router's description of a location that matches no route.
    static QString errorTextFor(const QString &location);
    // The not-found screen for an error text (possibly empty).
    static QWidget *buildErrorScreen(const QString &errorText);

    static void goHome(QWidget *context);
    static void goBack(QWidget *context);
    // Escape, Alt+Left and Backspace go back from `screen` while it is open.
    // A focused text field keeps its Backspace: it claims the key first.
    static void addBackKeys(QWidget *screen);
    // When `screen` is shown it takes the keyboard focus (quietly, without a
    // focus mark) unless something inside it holds it already, so that its
    // keys work at once and Tab starts at its first control.
    static void takeFocusWhenShown(QWidget *screen);
    static void goToQuiz(QWidget *context);
    static void goToFacts(QWidget *context);
    static void goToCalculator(QWidget *context);
    // Has the router showing `screen` make the page of `location` ahead
    // (Router::prepare); nothing when no router shows it.
    static void prepare(QWidget *screen, const QString &location);

    // The router a widget is shown in (its nearest Router ancestor).
    static Router *of(QWidget *context);
    // Whether a screen is still open: the current page of its router (a
    // replaced page covered by an entering one is closed already), or not
    // hosted by a router at all.
    static bool isOpen(const QWidget *screen);
};
