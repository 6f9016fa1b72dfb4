// Rapid and badly timed input: many presses at once, leaving a screen in
// every phase of its animations, closing the window mid-transition. Nothing
// may crash or run after its owner is gone (the sanitizer build proves the
// memory side of that: no use after free, no leak).
#include "copperwhistler_app.h"
#include "screens/facts_screen.h"
#include "screens/home_screen.h"
#include "screens/quiz_screen.h"
#include "support/layout_check.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/language.h"
#include "widgets/terminal_widget.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

class RobustnessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void missionPressedFiftyTimes_data();
    void missionPressedFiftyTimes();
    void missionKeyFiftyTimes();
    void leavingHomeInEveryPhase_data();
    void leavingHomeInEveryPhase();
    void typewriterOwnerGoneInEveryPhase_data();
    void typewriterOwnerGoneInEveryPhase();
    void navigatingDuringEveryTransition_data();
    void navigatingDuringEveryTransition();
    void leavingScreensMidAnimation_data();
    void leavingScreensMidAnimation();
    void closingWindowMidTransition_data();
    void closingWindowMidTransition();
    void contentNarrowsBackWithTheWindow_data();
    void contentNarrowsBackWithTheWindow();
    void everyEndlessAnimationPausesWhileHidden();
    void everyViewFitsNarrowWindows_data();
    void everyViewFitsNarrowWindows();
};

namespace {

// Home with its menu revealed, in a router of a shown window.
struct OpenHome {
    Router router{QStringLiteral("/")};
    QPointer<HomeScreen> home;
    explicit OpenHome(ManualClock &clock)
    {
        router.resize(1280, 800);
        router.show();
        home = qobject_cast<HomeScreen *>(router.currentScreen());
        clock.advance(HomeScreen::kWelcomeAtMs + HomeScreen::kMenuAfterMs + HomeScreen::kFooterAfterMs + 1200);
    }
};

} // namespace

void RobustnessTest::missionPressedFiftyTimes_data()
{
    QTest::addColumn<int>("mission");
    QTest::addColumn<QString>("location");
    QTest::newRow("quiz") << 0 << QStringLiteral("/quiz");
    QTest::newRow("facts") << 1 << QStringLiteral("/facts");
    QTest::newRow("calculator") << 2 << QStringLiteral("/calculator");
}

void RobustnessTest::missionPressedFiftyTimes()
{
    QFETCH(int, mission);
    QFETCH(QString, location);
    ManualClock clock;
    OpenHome open(clock);
    QVERIFY(open.home && open.home->showsMenu());
    QSignalSpy moves(&open.router, &Router::locationChanged);
    TerminalButton *button = open.home->missionButton(mission);
    const QPoint centre = button->rect().center();
    // Fifty presses within 300 ms: one every 5 ms, the last at 245 ms.
    for (int i = 0; i < 50; ++i) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
        clock.advance(5);
    }
    clock.advance(3000);
    QCOMPARE(moves.size(), 1); // one move, however many presses
    QCOMPARE(open.router.location(), location);
    QCOMPARE(open.router.pageCount(), 1);
    QCOMPARE(open.router.pagesOnScreen(), 1);
    QVERIFY(!open.home); // the home page went with its pending presses
}

void RobustnessTest::missionKeyFiftyTimes()
{
    ManualClock clock;
    OpenHome open(clock);
    QSignalSpy moves(&open.router, &Router::locationChanged);
    // Presses of different missions, one every 6 ms, running on past the
    // first navigation: the first press wins, later ones die with the page.
    for (int i = 0; i < 50 && open.home; ++i) {
        QTest::keyClick(open.home, Qt::Key(Qt::Key_1 + i % 3));
        clock.advance(6);
    }
    clock.advance(3000);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(open.router.location(), QStringLiteral("/quiz"));
    QCOMPARE(open.router.pagesOnScreen(), 1);
}

void RobustnessTest::leavingHomeInEveryPhase_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("pressed");
    // Before and after each stage of the reveal, during the menu's slide,
    // while the banner types; and after a press, before its navigation.
    // (The banner's pause and completion: typewriterOwnerGoneInEveryPhase.)
    for (int at : {0, 16, 299, 301, 1200, 2299, 2301, 2600, 2799, 2801, 3300})
        QTest::addRow("at %d ms", at) << at << false;
    for (int at : {2301, 2801})
        QTest::addRow("pressed at %d ms", at) << at << true;
}

void RobustnessTest::leavingHomeInEveryPhase()
{
    QFETCH(int, at);
    QFETCH(bool, pressed);
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(800, 600);
    router.show();
    QPointer<HomeScreen> home = qobject_cast<HomeScreen *>(router.currentScreen());
    QPointer<TerminalWidget> banner = home->findChild<TerminalWidget *>();
    clock.advance(at);
    if (pressed) {
        QVERIFY(home->showsMenu());
        QTest::mouseClick(home->missionButton(2), Qt::LeftButton, Qt::NoModifier,
                          home->missionButton(2)->rect().center());
        clock.advance(100);
    }
    QSignalSpy moves(&router, &Router::locationChanged);
    router.go(QStringLiteral("/facts"));
    clock.advance(1500);
    QCOMPARE(router.location(), QStringLiteral("/facts"));
    QCOMPARE(moves.size(), 1); // the pending press did not move anywhere
    QVERIFY(!home);
    QVERIFY(!banner);
    QCOMPARE(router.pagesOnScreen(), 1);
}

void RobustnessTest::typewriterOwnerGoneInEveryPhase_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("tapped");
    // Ten characters at 30 ms: typing until 540 ms, then a second's pause.
    for (int at : {0, 1, 100, 300, 539, 541, 1000, 1539})
        QTest::addRow("at %d ms", at) << at << false;
    for (int at : {1, 100, 300})
        QTest::addRow("tapped at %d ms", at) << at << true;
}

void RobustnessTest::typewriterOwnerGoneInEveryPhase()
{
    QFETCH(int, at);
    QFETCH(bool, tapped);
    ManualClock clock;
    auto completions = std::make_shared<int>(0);
    auto owner = std::make_unique<QWidget>();
    owner->resize(400, 200);
    auto *typewriter = new TerminalWidget(QStringLiteral("0123456789"), true, [completions] { ++*completions; }, 30,
                                          owner.get());
    owner->show();
    clock.advance(at);
    if (tapped) {
        QTest::mouseClick(typewriter, Qt::LeftButton);
        clock.advance(500);
    }
    QCOMPARE(*completions, 0);
    owner.reset();
    clock.advance(3000);
    QCOMPARE(*completions, 0); // never reported once its owner was gone
}

void RobustnessTest::navigatingDuringEveryTransition_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("at");
    const QStringList places = {QStringLiteral("/quiz"), QStringLiteral("/facts"), QStringLiteral("/calculator"),
                                QStringLiteral("/nowhere"), QStringLiteral("/")};
    for (const QString &first : places)
        for (const QString &second : places)
            // At once, mid-way through the plain fade, late in the slide.
            for (int at : {0, 150, 450}) {
                if (first == QLatin1String("/") && second == QLatin1String("/"))
                    continue;
                QTest::addRow("%s then %s at %d ms", qPrintable(first), qPrintable(second), at)
                    << first << second << at;
            }
}

void RobustnessTest::navigatingDuringEveryTransition()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, at);
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(400, 500);
    router.show();
    clock.advance(400);
    router.go(first);
    clock.advance(at);
    router.go(second);
    router.go(second); // twice: the second call changes nothing
    QCOMPARE(router.pageCount(), 1);
    clock.advance(AppRouter::kEnterMs + 100);
    QVERIFY(!router.isTransitioning());
    QCOMPARE(router.pagesOnScreen(), 1);
    QCOMPARE(router.pageCount(), 1);
    QCOMPARE(router.location(), second);
    QCOMPARE(router.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^page:")),
                                            Qt::FindDirectChildrenOnly)
                 .size(),
             1);
}

void RobustnessTest::leavingScreensMidAnimation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("at");
    for (int at : {0, 16, 200, 499, 700}) {
        QTest::addRow("quiz answered, leave at %d ms", at) << QStringLiteral("/quiz") << QStringLiteral("optionA") << at;
        QTest::addRow("facts next, leave at %d ms", at) << QStringLiteral("/facts") << QStringLiteral("next") << at;
        QTest::addRow("facts category, leave at %d ms", at)
            << QStringLiteral("/facts") << QStringLiteral("categoryTag") << at;
    }
}

void RobustnessTest::leavingScreensMidAnimation()
{
    QFETCH(QString, location);
    QFETCH(QString, action);
    QFETCH(int, at);
    ManualClock clock;
    Router router(location);
    router.resize(640, 500);
    router.show();
    clock.advance(1000);
    QPointer<QWidget> screen = router.currentScreen();
    QAbstractButton *button = nullptr;
    if (action == QLatin1String("next")) {
        if (QWidget *w = findText(screen, QStringLiteral("Next Fact")))
            button = qobject_cast<QAbstractButton *>(w);
        if (!button)
            for (auto *b : screen->findChildren<QAbstractButton *>())
                if (b->text().contains(QStringLiteral("Next"), Qt::CaseInsensitive) && b->isVisible())
                    button = b;
    } else if (action == QLatin1String("categoryTag")) {
        const auto tags = screen->findChildren<QAbstractButton *>(action);
        QVERIFY(tags.size() > 2);
        button = tags[2];
    } else {
        button = screen->findChild<QAbstractButton *>(action);
    }
    QVERIFY2(button, qPrintable(action));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    clock.advance(at);
    router.go(QStringLiteral("/"));
    clock.advance(2000);
    QVERIFY(!screen);
    QCOMPARE(router.pagesOnScreen(), 1);
}

void RobustnessTest::closingWindowMidTransition_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("at");
    for (const QString &to : {QStringLiteral("/quiz"), QStringLiteral("/facts"), QStringLiteral("/calculator"),
                              QStringLiteral("/nowhere")})
        for (int at : {0, 16, 150, 290}) // all before the shortest transition ends
            QTest::addRow("%s at %d ms", qPrintable(to), at) << to << at;
}

void RobustnessTest::closingWindowMidTransition()
{
    QFETCH(QString, to);
    QFETCH(int, at);
    ManualClock clock;
    auto *window = new CopperwhistlerApp(QStringLiteral("/"));
    window->resize(640, 480);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CopperwhistlerApp> alive(window);
    window->show();
    clock.advance(2500);
    QPointer<HomeScreen> home = qobject_cast<HomeScreen *>(window->router()->currentScreen());
    // A press pending too: its navigation would land after the close.
    QTest::keyClick(home, Qt::Key_2);
    window->router()->go(to);
    clock.advance(at);
    QVERIFY(window->router()->isTransitioning() || at == 0);
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QVERIFY(!home);
    clock.advance(1000); // nothing left behind fires
}

void RobustnessTest::contentNarrowsBackWithTheWindow_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<double>("scale");
    for (const QString &location : {QStringLiteral("/"), QStringLiteral("/quiz"), QStringLiteral("/facts"),
                                    QStringLiteral("/calculator")})
        for (double scale : {1.0, 1.2})
            QTest::addRow("%s at text scale %.1f", qPrintable(location), scale) << location << scale;
}

// Wide, then as narrow as the window goes: every scroll area's content comes
// back to (about) the viewport's width instead of staying as wide as it was.
void RobustnessTest::contentNarrowsBackWithTheWindow()
{
    QFETCH(QString, location);
    QFETCH(double, scale);
    ManualClock clock;
    ui::TextScale::instance().setSystemFactor(scale);
    CopperwhistlerApp window(location);
    window.show();
    clock.advance(3500);
    for (int width : {2560, 320, 1280, 320}) {
        window.resize(width, 800);
        clock.advance(100);
    }
    const auto areas = window.router()->currentScreen()->findChildren<QScrollArea *>();
    QVERIFY(!areas.isEmpty());
    for (QScrollArea *area : areas) {
        if (!area->isVisible() || !area->widget())
            continue;
        QVERIFY2(area->widget()->width() <= area->viewport()->width() + 60,
                 qPrintable(QStringLiteral("content %1 wide in a viewport %2 wide")
                                .arg(area->widget()->width())
                                .arg(area->viewport()->width())));
    }
    ui::TextScale::instance().setSystemFactor(1.0);
}

// A hidden window costs no frames: the rain, the banner's glow and its
// typing all stand still, and go on from where they were once shown again.
void RobustnessTest::everyEndlessAnimationPausesWhileHidden()
{
    ManualClock clock;
    CopperwhistlerApp window(QStringLiteral("/"));
    window.resize(800, 600);
    window.show();
    clock.advance(1000);
    auto *rain = window.findChild<MatrixBackground *>();
    auto *banner = window.findChild<TerminalWidget *>();
    QVERIFY(rain && banner);
    QVERIFY(rain->isRaining());
    QCOMPARE(banner->phase(), TerminalWidget::Phase::Typing);
    window.hide();
    const QString typed = banner->shownText();
    const double glow = banner->glowValue();
    const double drop = rain->drops()[0].y;
    clock.advance(2500);
    QVERIFY(!rain->isRaining());
    QCOMPARE(banner->shownText(), typed);
    QCOMPARE(banner->glowValue(), glow);
    QCOMPARE(rain->drops()[0].y, drop);
    window.show();
    clock.advance(500);
    QVERIFY(rain->isRaining());
    QVERIFY(banner->shownText().size() > typed.size());
    QVERIFY(banner->glowValue() != glow);
}

void RobustnessTest::everyViewFitsNarrowWindows_data()
{
    QTest::addColumn<QString>("location");
    // Keys pressed once the screen is shown: a letter answers, a space goes
    // on, ">" is Ctrl+Tab (the next calculator), "N" draws a fact.
    QTest::addColumn<QString>("keys");
    const QList<std::tuple<const char *, QString, QString>> views = {
        {"home", QStringLiteral("/"), QString()},
        {"quiz question", QStringLiteral("/quiz"), QString()},
        {"quiz answered", QStringLiteral("/quiz"), QStringLiteral("B")},
        {"quiz complete", QStringLiteral("/quiz"), QStringLiteral("A A A A A A A A A A ")},
        {"facts", QStringLiteral("/facts"), QStringLiteral("NNN")},
        {"plastic calculator", QStringLiteral("/calculator"), QString()},
        {"carbon calculator", QStringLiteral("/calculator"), QStringLiteral(">")},
        {"water calculator", QStringLiteral("/calculator"), QStringLiteral(">>")},
        {"not found", QStringLiteral("/nowhere"), QString()},
    };
    // In every language: longer words must fit as well as the English.
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::available())
        for (const auto &[name, location, keys] : views)
            QTest::addRow("%s, %s", name, qPrintable(language)) << location << keys << language;
}

// From the narrowest window to a wide one, at the largest text scale and
// around the compact and side-by-side boundaries: nothing runs out of the
// window or beside its scroll viewport.
void RobustnessTest::everyViewFitsNarrowWindows()
{
    QFETCH(QString, location);
    QFETCH(QString, keys);
    QFETCH(QString, language);
    QVERIFY(Language::use(language));
    const auto english = qScopeGuard([] { Language::use(QStringLiteral("en")); });
    for (double scale : {1.0, 1.2}) {
        ManualClock clock;
        ui::TextScale::instance().setSystemFactor(scale);
        CopperwhistlerApp window(location);
        window.resize(1280, 800);
        window.show();
        clock.advance(3500);
        for (QChar key : keys) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            if (key == u'>')
                QTest::keyClick(to, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(to, Qt::Key(key.unicode()));
            clock.advance(800);
        }
        for (QSize size : {QSize(320, 480), QSize(328, 640), QSize(336, 480), QSize(344, 640), QSize(360, 640),
                           QSize(390, 844), QSize(414, 480), QSize(599, 640), QSize(600, 480), QSize(800, 600),
                           QSize(1279, 700), QSize(1280, 480), QSize(1366, 768), QSize(1920, 1040)}) {
            window.resize(size);
            clock.advance(400);
            const QList<LayoutOverflow> overflows = layoutOverflows(&window);
            if (!overflows.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1x%2, text scale %3, %6: %4\n%5")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(scale)
                                     .arg(overflows.front().what, describeAncestry(overflows.front().widget, &window),
                                          language)));
        }
    }
    ui::TextScale::instance().setSystemFactor(1.0);
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
