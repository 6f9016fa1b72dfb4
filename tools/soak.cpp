// Soak run: drives the whole program (offscreen, on the manual clock) with
// a seeded stream of random user events and checks the program's
// invariants after every one of them.
//
//   copperwhistler-soak [--seed N] [--events N] [--ratio R] [--lang CODE]
//                       [--verbose] [--keep-going]
//
// --ratio runs at that device pixel ratio (QT_SCALE_FACTOR), --lang in that
// language. The seed decides the events, the rain and the facts' draws.
// Exit status 0: no invariant broke; 1: one broke (the message names the
// event, and the seed replays the run exactly); a crash is a crash. With
// --keep-going the run goes on past broken invariants and ends with a
// count of each kind.
//
// The window keeps its minimum size (320 x 480): a resize below it is
// clamped as a window manager would, so sizes between 200 and 320 wide
// arrive as 320.
//
// Checked after every event: one page on the router's stack; the quiz
// (answer chosen iff answered, question index in range, score no more
// than the questions answered); the facts (history of at most 10 distinct
// facts, exactly one category tag chosen). Checked whenever the program
// has settled (no page transition, 2 s of animation time passed since the
// last event): no visible widget lies outside its window horizontally or
// vertically; inside a scroll area, none lies beyond the viewport's width.
// Bare containers (plain QWidget, ui::CenteredColumn) draw nothing and are
// not checked themselves, only what they hold; the snack bar, which slides
// in from beyond the bottom edge by design, is not checked.
#include "copperwhistler_app.h"
#include "models/quiz_model.h"
#include "screens/facts_screen.h"
#include "screens/quiz_screen.h"
#include "ui/manual_clock.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/chance.h"
#include "utils/language.h"
#include "support/layout_check.h"
#include "scene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <QRegularExpression>
#include <deque>
#include <map>
#include <random>

namespace {

struct Soak {
    std::mt19937_64 rng;
    ManualClock *clock;
    CopperwhistlerApp *window;
    std::deque<QString> log; // the latest events, for the failure report
    qint64 eventIndex = 0;
    bool verbose = false;
    bool keepGoing = false;
    struct Failure {
        qint64 count = 0;
        qint64 firstEvent = 0;
    };
    std::map<QString, Failure> failures;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    void note(const QString &what)
    {
        const QString line = QStringLiteral("#%1 %2").arg(eventIndex).arg(what);
        if (verbose)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        log.push_back(line);
        if (log.size() > 25)
            log.pop_front();
    }

    // Reports a broken invariant. Without --keep-going the run ends here;
    // with it, each kind of failure (the message without its numbers) is
    // reported in full once and counted, and the run goes on.
    void fail(const QString &why, QWidget *culprit = nullptr)
    {
        QString kind = why;
        kind.remove(QRegularExpression(QStringLiteral("[0-9]+")));
        Failure &f = failures[kind];
        if (f.count++ > 0 && keepGoing)
            return;
        f.firstEvent = eventIndex;
        // The culprit's ancestry with each geometry shows where it went wrong.
        if (culprit)
            std::fprintf(stderr, "%s", qPrintable(describeAncestry(culprit, window)));
        std::fprintf(stderr, "INVARIANT BROKEN after event #%lld: %s\nlocation %s, window %dx%d, text scale %.2f\n"
                             "latest events:\n",
                     eventIndex, qPrintable(why), qPrintable(window->router()->location()), window->width(),
                     window->height(), ui::TextScale::instance().factor());
        for (const QString &l : log)
            std::fprintf(stderr, "  %s\n", qPrintable(l));
        std::fflush(stderr);
        if (!keepGoing)
            std::_Exit(1);
    }

    QPoint randomPoint()
    {
        return QPoint(uniform(0, std::max(0, window->width() - 1)), uniform(0, std::max(0, window->height() - 1)));
    }

    // The widget under a window point, and the point in its coordinates.
    std::pair<QWidget *, QPoint> target(QPoint p)
    {
        QWidget *w = window->childAt(p);
        if (!w)
            w = window;
        return {w, w->mapFrom(window, p)};
    }

    QString describe(QWidget *w)
    {
        QString name = w->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        return name;
    }

    void click()
    {
        const QPoint p = randomPoint();
        auto [w, local] = target(p);
        const Qt::MouseButton button = chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        note(QStringLiteral("click %1,%2 on %3").arg(p.x()).arg(p.y()).arg(describe(w)));
        QTest::mouseClick(w, button, Qt::NoModifier, local);
    }

    void drag()
    {
        const QPoint p = randomPoint();
        auto [w, local] = target(p);
        QPointer<QWidget> guard(w);
        const QPoint to = randomPoint();
        note(QStringLiteral("drag %1,%2 -> %3,%4 on %5").arg(p.x()).arg(p.y()).arg(to.x()).arg(to.y()).arg(describe(w)));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, local);
        const int steps = uniform(1, 6);
        for (int i = 1; i <= steps && guard; ++i) {
            const QPoint at = p + (to - p) * i / steps;
            QTest::mouseMove(w, w->mapFrom(window, at));
            if (chance(0.3))
                clock->advance(uniform(1, 40));
        }
        if (guard)
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(window, to));
    }

    void hover()
    {
        const QPoint p = randomPoint();
        auto [w, local] = target(p);
        note(QStringLiteral("hover %1,%2 on %3").arg(p.x()).arg(p.y()).arg(describe(w)));
        QTest::mouseMove(w, local);
    }

    void wheel()
    {
        const QPoint p = randomPoint();
        auto [w, local] = target(p);
        const int notches = (chance(0.5) ? 1 : -1) * uniform(1, 5);
        note(QStringLiteral("wheel %1 notches at %2,%3 on %4").arg(notches).arg(p.x()).arg(p.y()).arg(describe(w)));
        turnWheel(*window, p, notches);
    }

    void key()
    {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},  {Qt::Key_Enter, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},   {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_1, Qt::NoModifier},       {Qt::Key_2, Qt::NoModifier},
            {Qt::Key_3, Qt::NoModifier},       {Qt::Key_4, Qt::NoModifier},
            {Qt::Key_0, Qt::NoModifier},       {Qt::Key_A, Qt::NoModifier},
            {Qt::Key_B, Qt::NoModifier},       {Qt::Key_C, Qt::NoModifier},
            {Qt::Key_D, Qt::NoModifier},       {Qt::Key_N, Qt::NoModifier},
            {Qt::Key_H, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},     {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Tab, Qt::ControlModifier},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_C, Qt::ControlModifier},  {Qt::Key_Backspace, Qt::AltModifier},
        };
        const auto &[k, mods] = keys[uniform(0, int(keys.size()) - 1)];
        QWidget *w = QApplication::focusWidget();
        if (!w || w->window() != window)
            w = window;
        note(QStringLiteral("key %1 mods %2 to %3").arg(int(k), 0, 16).arg(int(mods), 0, 16).arg(describe(w)));
        QTest::keyClick(w, k, mods);
    }

    void resize()
    {
        int w = uniform(200, 2560), h = uniform(200, 1440);
        if (chance(0.25))
            w = chance(0.5) ? 600 : 599;
        note(QStringLiteral("resize %1x%2").arg(w).arg(h));
        window->resize(w, h);
    }

    void textScale()
    {
        static const double factors[] = {0.5, 0.85, 1.0, 1.0, 1.15, 1.3, 1.5, 2.0, 3.0};
        const double f = factors[uniform(0, int(std::size(factors)) - 1)];
        note(QStringLiteral("text scale %1").arg(f));
        ui::TextScale::instance().setSystemFactor(f);
    }

    void navigate()
    {
        static const QStringList places = {
            QStringLiteral("/"),        QStringLiteral("/quiz"),        QStringLiteral("/facts"),
            QStringLiteral("/calculator"), QStringLiteral(""),          QStringLiteral("/nowhere"),
            QStringLiteral("/quiz/"),   QStringLiteral("quiz"),         QStringLiteral("/facts?x=1"),
            QStringLiteral("//"),       QStringLiteral("/\u00e9t\u00e9"),
        };
        const QString where = places[uniform(0, int(places.size()) - 1)];
        note(QStringLiteral("go '%1'").arg(where));
        window->router()->go(where);
    }

    void hideShow()
    {
        const int ms = uniform(0, 800);
        note(QStringLiteral("hide for %1 ms, show").arg(ms));
        window->hide();
        clock->advance(ms);
        window->show();
    }

    void step()
    {
        const int roll = uniform(0, 99);
        if (roll < 30)
            click();
        else if (roll < 38)
            drag();
        else if (roll < 48)
            hover();
        else if (roll < 54)
            wheel();
        else if (roll < 78)
            key();
        else if (roll < 86)
            resize();
        else if (roll < 90)
            textScale();
        else if (roll < 97)
            navigate();
        else
            hideShow();
    }

    void checkState()
    {
        Router *router = window->router();
        if (router->pageCount() != 1)
            fail(QStringLiteral("the router holds %1 pages").arg(router->pageCount()));
        QWidget *screen = router->currentScreen();
        if (!screen) {
            fail(QStringLiteral("no current screen"));
            return;
        }
        if (auto *quiz = qobject_cast<QuizScreen *>(screen)) {
            const int n = int(QuizData::questions().size());
            const int index = quiz->currentQuestionIndex();
            if (quiz->selectedAnswer().has_value() != quiz->isAnswered())
                fail(QStringLiteral("quiz: an answer is selected (%1) but answered is %2")
                         .arg(quiz->selectedAnswer().value_or(-1))
                         .arg(quiz->isAnswered()));
            if (index < 0 || index >= n)
                fail(QStringLiteral("quiz: question index %1 of %2").arg(index).arg(n));
            const int answered = index + (quiz->isAnswered() ? 1 : 0);
            if (quiz->score() < 0 || quiz->score() > answered)
                fail(QStringLiteral("quiz: score %1 with %2 answered").arg(quiz->score()).arg(answered));
        }
        if (auto *facts = qobject_cast<FactsScreen *>(screen)) {
            const auto history = facts->factsHistory();
            if (history.size() > FactsScreen::kMaxHistory)
                fail(QStringLiteral("facts: history of %1").arg(history.size()));
            if (QSet<const GreenFact *>(history.begin(), history.end()).size() != history.size())
                fail(QStringLiteral("facts: the history repeats a fact"));
            int chosen = 0, tags = 0;
            for (QAbstractButton *tag : facts->findChildren<QAbstractButton *>(QStringLiteral("categoryTag"))) {
                ++tags;
                chosen += tag->isChecked() ? 1 : 0;
            }
            if (tags > 0 && chosen != 1)
                fail(QStringLiteral("facts: %1 of %2 category tags chosen").arg(chosen).arg(tags));
        }
    }

    void checkGeometry()
    {
        const QList<LayoutOverflow> overflows = layoutOverflows(window);
        if (!overflows.isEmpty() && qEnvironmentVariableIsSet("SOAK_DUMP"))
            for (QWidget *c : overflows.front().widget->findChildren<QWidget *>())
                std::fprintf(stderr, "  child %s %d,%d %dx%d min %dx%d\n", qPrintable(describeWidget(c)), c->x(),
                             c->y(), c->width(), c->height(), c->minimumSizeHint().width(),
                             c->minimumSizeHint().height());
        for (const LayoutOverflow &o : overflows)
            fail(o.what, o.widget);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // The pixel ratio must be known before the application starts.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--ratio") == 0)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quint64 seed = 1;
    qint64 events = 2000;
    bool verbose = false;
    bool keepGoing = false;
    QString language = QString::fromLatin1(Language::kSource);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            seed = args[++i].toULongLong();
        else if (args[i] == QLatin1String("--events") && i + 1 < args.size())
            events = args[++i].toLongLong();
        else if (args[i] == QLatin1String("--ratio") && i + 1 < args.size() && args[i + 1].toDouble() > 0)
            ++i;
        else if (args[i] == QLatin1String("--lang") && i + 1 < args.size() && !Language::match(args[i + 1]).isEmpty())
            language = Language::match(args[++i]);
        else if (args[i] == QLatin1String("--verbose"))
            verbose = true;
        else if (args[i] == QLatin1String("--keep-going"))
            keepGoing = true;
        else {
            std::fprintf(stderr, "Usage: copperwhistler-soak [--seed N] [--events N] [--ratio R] [--lang CODE] "
                                 "[--verbose] [--keep-going]\n");
            return 2;
        }
    }

    QElapsedTimer wall;
    wall.start();
    ManualClock clock;
    Chance::fix(seed, [&clock] { return clock.now(); });
    CopperwhistlerApp::prepareApplication(language);
    ui::TextScale::instance().setSystemFactor(1.0);
    CopperwhistlerApp window(QStringLiteral("/"));
    window.show();
    clock.advance(100);

    Soak soak{std::mt19937_64(seed), &clock, &window, {}, 0, verbose, keepGoing, {}};
    qint64 settledChecks = 0;
    for (qint64 i = 0; i < events; ++i) {
        soak.eventIndex = i;
        soak.step();
        soak.checkState();
        // Time passes between events: mostly a few frames, now and then long.
        const int pause = soak.chance(0.1) ? soak.uniform(300, 2500) : soak.uniform(0, 80);
        clock.advance(pause);
        soak.checkState();
        if (soak.chance(0.05)) {
            clock.advance(2000);
            soak.checkState();
            if (!window.router()->isTransitioning()) {
                soak.checkGeometry();
                ++settledChecks;
            }
        }
    }
    std::printf("soak: seed %llu, %lld events, ratio %.2f, %s, %lld settled layout checks, %.1f s: ",
                (unsigned long long)seed, (long long)events, qApp->devicePixelRatio(), qPrintable(language),
                (long long)settledChecks, wall.elapsed() / 1000.0);
    if (soak.failures.empty()) {
        std::printf("no invariant broken\n");
        return 0;
    }
    std::printf("%zu kinds of broken invariant\n", soak.failures.size());
    for (const auto &[kind, f] : soak.failures)
        std::printf("  %lld x (first after event #%lld): %s\n", (long long)f.count, (long long)f.firstEvent,
                    qPrintable(kind));
    return 1;
}
