#include "screens/home_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "ui/layout.h"
#include "ui/panel.h"
#include "ui/slide_slot.h"
#include "ui/text.h"
#include "utils/app_router.h"
#include "widgets/terminal_widget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The home screen opened by a router, with time under the test's control.
struct OpenHome {
    explicit OpenHome(QSize size = QSize(1280, 800), int revealMs = 0) : router(QStringLiteral("/"))
    {
        router.resize(size);
        router.show();
        home = qobject_cast<HomeScreen *>(router.currentScreen());
        clock.advance(revealMs);
    }
    ManualClock clock;
    Router router;
    HomeScreen *home = nullptr;
};

constexpr int kRevealed = 3400; // menu at rest, footer shown

} // namespace

class HomeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void bannerIsTheWelcomeText();
    void revealsInStages();
    void pressMarksAtOnceAndNavigatesLater();
    void twoPressesEachScheduleTheirOwnNavigation();
    void leavingDuringRevealCancelsTheRest();
    void leavingBeforeNavigationCancelsIt();
    void compactBelow600_data();
    void compactBelow600();
    void shortPageScrollsWhileRainStays();
    void keysChooseMissions();
    void comingBackReplaysTheReveal();
};

void HomeTest::bannerIsTheWelcomeText()
{
    const QString banner = HomeScreen::welcomeBanner();
    QCOMPARE(banner.size(), 521);
    const QStringList lines = banner.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10); // nine lines, each ended by a line break
    for (int i = 0; i < 7; ++i)
        QCOMPARE(lines[i].size(), 66);
    QCOMPARE(lines[1], QStringLiteral("┃                      COPPERWHISTLER                            ┃"));
    QCOMPARE(lines[7], QString());
    QCOMPARE(lines[8], QStringLiteral("Welcome to the future of sustainability education!"));
    QCOMPARE(int(graphemeEnds(banner).size()), 521);
}

void HomeTest::revealsInStages()
{
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(1280, 800);
    router.show();
    auto *home = qobject_cast<HomeScreen *>(router.currentScreen());
    QVERIFY(home);
    QVERIFY(!home->showsWelcome() && !home->showsMenu() && !home->showsFooter());
    clock.advance(290);
    QVERIFY(!home->showsWelcome());
    clock.advance(20);
    QVERIFY(home->showsWelcome());
    QVERIFY(home->findChild<QWidget *>(QStringLiteral("welcomeSection"))->isVisible());
    clock.advance(1980);
    QVERIFY(!home->showsMenu());
    clock.advance(30); // 2.3 s
    QVERIFY(home->showsMenu());
    QWidget *menu = home->findChild<QWidget *>(QStringLiteral("menuSection"));
    QVERIFY(menu->isVisible());
    clock.advance(50);
    auto *slot = menu->parentWidget()->findChild<ui::SlideSlot *>();
    Q_UNUSED(slot)
    QVERIFY(!home->showsFooter());
    clock.advance(460); // 2.8 s
    QVERIFY(home->showsFooter());
    QVERIFY(findText(home, QStringLiteral("Brimel Technologies")));
    // The banner is still typing while everything else is shown.
    QCOMPARE(home->findChild<TerminalWidget *>()->phase(), TerminalWidget::Phase::Typing);
}

void HomeTest::pressMarksAtOnceAndNavigatesLater()
{
    OpenHome t({1280, 800}, kRevealed);
    auto &clock = t.clock;
    auto &router = t.router;
    auto *home = t.home;
    TerminalButton *facts = home->missionButton(1);
    QCOMPARE(facts->label(), QStringLiteral("[2] Green Facts"));
    QTest::mouseClick(facts, Qt::LeftButton);
    QVERIFY(facts->isSelected());
    QCOMPARE(home->selectedIndex(), 1);
    QCOMPARE(router.location(), QStringLiteral("/"));
    clock.advance(290);
    QCOMPARE(router.location(), QStringLiteral("/"));
    clock.advance(20);
    QCOMPARE(router.location(), QStringLiteral("/facts"));
    QVERIFY(router.isTransitioning()); // slides in with the transition
}

void HomeTest::twoPressesEachScheduleTheirOwnNavigation()
{
    OpenHome t({1280, 800}, kRevealed);
    auto &clock = t.clock;
    auto &router = t.router;
    auto *home = t.home;
    QSignalSpy moves(&router, &Router::locationChanged);
    QTest::mouseClick(home->missionButton(0), Qt::LeftButton);
    clock.advance(100);
    QTest::mouseClick(home->missionButton(2), Qt::LeftButton);
    QVERIFY(!home->missionButton(0)->isSelected());
    QVERIFY(home->missionButton(2)->isSelected());
    clock.advance(220); // the first press's 300 ms end: the home screen is still open
    QCOMPARE(router.location(), QStringLiteral("/quiz"));
    clock.advance(200); // the second's end: its screen is gone, nothing happens
    QCOMPARE(router.location(), QStringLiteral("/quiz"));
    QCOMPARE(moves.count(), 1);
}

void HomeTest::leavingDuringRevealCancelsTheRest()
{
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(1280, 800);
    router.show();
    QPointer<HomeScreen> home = qobject_cast<HomeScreen *>(router.currentScreen());
    clock.advance(1000);
    router.go(QStringLiteral("/elsewhere"));
    clock.advance(700);
    QVERIFY(!home); // discarded with its pending steps
    clock.advance(5000);
    QCOMPARE(router.location(), QStringLiteral("/elsewhere"));
}

void HomeTest::leavingBeforeNavigationCancelsIt()
{
    OpenHome t({1280, 800}, kRevealed);
    auto &clock = t.clock;
    auto &router = t.router;
    auto *home = t.home;
    for (int i = 0; i < 50; ++i)
        home->_selectOption(i % 3);
    router.go(QStringLiteral("/elsewhere"));
    clock.advance(1000);
    QCOMPARE(router.location(), QStringLiteral("/elsewhere"));
    QCOMPARE(router.pagesOnScreen(), 1);
}

void HomeTest::compactBelow600_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    QTest::newRow("600 is wide") << 600 << false;
    QTest::newRow("599 is compact") << 599 << true;
    QTest::newRow("390 is compact") << 390 << true;
}

void HomeTest::compactBelow600()
{
    QFETCH(int, width);
    QFETCH(bool, compact);
    QVERIFY(ui::isCompactWidth(599.9));
    QVERIFY(!ui::isCompactWidth(600.0));
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(width, 844);
    router.show();
    auto *home = qobject_cast<HomeScreen *>(router.currentScreen());
    clock.advance(3400);
    QCOMPARE(home->isCompact(), compact);
    auto *welcome = home->findChild<QWidget *>(QStringLiteral("welcomeSection"));
    QCOMPARE(welcome->layout()->contentsMargins().left(), compact ? 16 : 24);
    auto *hint = qobject_cast<ui::Text *>(findText(home, QStringLiteral("Type \"help\" for commands or click options above")));
    QVERIFY(hint);
    QCOMPARE(hint->style().size, compact ? 11.0 : 12.0);
    const QRect r(welcome->mapTo(home, QPoint()), welcome->size());
    if (compact) {
        QCOMPARE(r.width(), width - 32);
        QCOMPARE(r.left(), 16);
    } else {
        QCOMPARE(r.left(), 24);
        QCOMPARE(r.width(), width - 48);
    }
}

void HomeTest::shortPageScrollsWhileRainStays()
{
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(800, 480);
    router.show();
    auto *home = qobject_cast<HomeScreen *>(router.currentScreen());
    clock.advance(3400);
    auto *area = home->findChild<QScrollArea *>();
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    auto *rain = home->findChild<MatrixBackground *>();
    const QRect before = rain->geometry();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCOMPARE(rain->geometry(), before);
    QCOMPARE(rain->geometry(), home->rect());
}

void HomeTest::keysChooseMissions()
{
    OpenHome t({1280, 800}, kRevealed);
    auto &clock = t.clock;
    auto &router = t.router;
    auto *home = t.home;
    QTest::keyClick(home, Qt::Key_3);
    QCOMPARE(home->selectedIndex(), 2);
    clock.advance(320);
    QCOMPARE(router.location(), QStringLiteral("/calculator"));
}

void HomeTest::comingBackReplaysTheReveal()
{
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(1280, 800);
    router.show();
    clock.advance(3400);
    router.go(QStringLiteral("/x"));
    clock.advance(700);
    AppRouter::goHome(router.currentScreen());
    auto *home = qobject_cast<HomeScreen *>(router.currentScreen());
    QVERIFY(home);
    QVERIFY(!home->showsWelcome());
    QCOMPARE(home->selectedIndex(), -1);
    clock.advance(320);
    QVERIFY(home->showsWelcome());
}

QTEST_MAIN(HomeTest)
#include "tst_home.moc"
