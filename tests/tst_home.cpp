#include "scene.h"
#include "screens/home_screen.h"
#include "render/fade.h"
#include "render/layer.h"
#include "screens/facts_screen.h"
#include "screens/quiz_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/panel.h"
#include "ui/snackbar.h"
#include "ui/slide_slot.h"
#include "ui/tab_strip.h"
#include "ui/text.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/chance.h"
#include "widgets/terminal_widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The rain's drops and the facts' draws repeat for a seed, following the
// manual clock, for as long as this lives; seed 0 leaves them to chance.
struct FixedChance {
    FixedChance(quint64 seed, const ManualClock &clock)
    {
        if (seed)
            Chance::fix(seed, [&clock] { return clock.now(); });
    }
    ~FixedChance() { Chance::unfix(); }
    FixedChance(const FixedChance &) = delete;
    FixedChance &operator=(const FixedChance &) = delete;
};

// The home screen opened by a router, with time under the test's control.
struct OpenHome {
    explicit OpenHome(QSize size = QSize(1280, 800), int revealMs = 0, quint64 seed = 0)
        : chance(seed, clock), router(QStringLiteral("/"))
    {
        router.resize(size);
        router.show();
        home = qobject_cast<HomeScreen *>(router.currentScreen());
        clock.advance(revealMs);
    }
    ManualClock clock;
    FixedChance chance;
    Router router;
    HomeScreen *home = nullptr;
};

constexpr int kRevealed = 3400; // menu at rest, footer shown

// What the window shows. On a real X server, what reached the server: a
// frame painted into the window's buffer but never flushed is not there.
QImage shownPixels(QWidget &window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return windowPixels(window);
}

// How many characters of the banner are typed, read from where its block
// cursor is drawn: on the one line where a run of pixels at least 5 wide is
// lit from a quarter to three quarters of the line's height (no other
// character of the banner fills that much). -1 when no cursor shows.
int typedOnScreen(TerminalWidget *banner)
{
    const QImage img = banner->grab().toImage();
    const double dpr = img.devicePixelRatio(); // sampled at each logical pixel's middle
    const QFontMetricsF fm(AppTheme::terminalOutput().font(ui::TextScale::instance().factor()));
    const QStringList lines = HomeScreen::welcomeBanner().split(QLatin1Char('\n'));
    const double h = fm.lineSpacing();
    int before = 0; // characters on the lines above, line breaks included
    for (int line = 0; line < lines.size() && (line + 1) * h <= banner->height() + 1; ++line) {
        int run = 0;
        for (int x = 0; x < banner->width(); ++x) {
            bool full = true;
            for (double fy : {0.25, 0.5, 0.75})
                full = full && img.pixelColor(int((x + 0.5) * dpr), int((line + fy) * h * dpr)).green() > 128;
            run = full ? run + 1 : 0;
            if (run == 5) {
                // The cursor stands after the characters that fill the line up to it.
                const int left = x - 4;
                int col = 0;
                while (col < lines[line].size() && fm.horizontalAdvance(lines[line].left(col + 1)) <= left + 1)
                    ++col;
                return before + col;
            }
        }
        before += int(lines[line].size()) + 1;
    }
    return -1;
}

// The green a glow adds beside a box, summed along a line running 20 px out
// from its left edge: the glow is green, what lies beneath it grey.
int glowBeside(QWidget *box)
{
    QWidget *parent = box->parentWidget();
    const QImage img = parent->grab().toImage();
    const QPoint edge = box->mapTo(parent, QPoint(0, box->height() / 2));
    int sum = 0;
    for (int dx = 1; dx <= 20; ++dx) {
        const QColor c = img.pixelColor(edge - QPoint(dx, 0));
        sum += c.green() - c.red();
    }
    return sum;
}

// How much of a widget its paints cover, in its own pixels, summed.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget *w) { w->installEventFilter(this); }
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

// A widget of its own over the middle of the banner, raised over the
// welcome box's content.
QWidget *coverBanner(HomeScreen *home)
{
    auto *banner = home->findChild<TerminalWidget *>();
    QWidget *column = home->findChild<ui::Panel *>(QStringLiteral("welcomeSection"))->parentWidget();
    auto *cover = new QWidget(column);
    cover->setAutoFillBackground(true);
    QPalette pal = cover->palette();
    pal.setColor(QPalette::Window, Qt::darkBlue);
    cover->setPalette(pal);
    cover->setGeometry(QRect(banner->mapTo(column, QPoint(40, 0)), QSize(banner->width() - 80, banner->height())));
    cover->show();
    cover->raise();
    return cover;
}

} // namespace

class HomeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void bannerIsTheWelcomeText();
    void revealsInStages();
    void timeline_data();
    void timeline();
    void bannerGlowPulsesAsDrawn();
    void screenMatchesAFullRepaintEveryFrame_data();
    void screenMatchesAFullRepaintEveryFrame();
    void pageLeftIsNotPaintedAgainAsTheNextSlidesIn();
    void slidingPagesArePaintedOnce_data();
    void slidingPagesArePaintedOnce();
    void answerScrollsFromAPictureOfTheQuiz();
    void pressMarksAtOnceAndNavigatesLater();
    void twoPressesEachScheduleTheirOwnNavigation();
    void chosenPageIsMadeAheadAndMovesFromItsShowing();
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

void HomeTest::timeline_data()
{
    QTest::addColumn<int>("ms");           // since the screen opened
    QTest::addColumn<int>("typed");        // banner characters on screen; typing starts at 0.3 s, 30 ms each
    QTest::addColumn<double>("menuBelow"); // the menu's drop below its place, in its heights; < 0: not shown
    QTest::addColumn<bool>("keyChooses");  // whether "2" chooses the second mission
    // The menu comes at 2.3 s (in the frame at 2304 ms) 0.3 of its height low
    // and rises in 1 s: 0.3 × (1 − easeOutQuart(t)).
    QTest::newRow("typing, a frame before the menu") << 2288 << 66 << -1.0 << false;
    QTest::newRow("menu just shown, near 30 % low") << 2320 << 67 << 0.2767 << true;
    QTest::newRow("rising fast at first") << 2400 << 70 << 0.1871 << true;
    QTest::newRow("at rest after 1 s") << 3304 << 100 << 0.0 << true;
}

// What the home screen shows, and whether a mission key works, at one
// instant of its opening.
void HomeTest::timeline()
{
    QFETCH(int, ms);
    QFETCH(int, typed);
    QFETCH(double, menuBelow);
    QFETCH(bool, keyChooses);
    OpenHome t({1280, 800}, ms);
    HomeScreen *home = t.home;
    auto *banner = home->findChild<TerminalWidget *>();
    QVERIFY(banner && banner->isVisible());
    const int shown = typedOnScreen(banner);
    QVERIFY2(qAbs(shown - typed) <= 1, qPrintable(QStringLiteral("%1 characters typed, not %2").arg(shown).arg(typed)));

    auto *menu = home->findChild<QWidget *>(QStringLiteral("menuSection"));
    auto *slot = home->findChild<ui::SlideSlot *>();
    QVERIFY(menu && slot);
    QCOMPARE(menu->isVisible(), menuBelow >= 0);
    if (menuBelow >= 0) {
        const int below = menu->y() - slot->y();
        QVERIFY2(qAbs(below - menuBelow * menu->height()) <= 1,
                 qPrintable(QStringLiteral("%1 px below its place, not %2 (of %3)")
                                .arg(below)
                                .arg(menuBelow * menu->height(), 0, 'f', 1)
                                .arg(menu->height())));
    }

    QTest::keyClick(home, Qt::Key_2);
    QCOMPARE(home->selectedIndex(), keyChooses ? 1 : -1);
    QCOMPARE(home->missionButton(1)->isSelected(), keyChooses);
    t.clock.advance(HomeScreen::kNavigateAfterMs + 20);
    QCOMPARE(t.router.location(), keyChooses ? QStringLiteral("/facts") : QStringLiteral("/"));
    QCOMPARE(home->selectedIndex(), keyChooses ? 1 : -1);
}

// The glow around the welcome banner pulses as drawn: at the top of its
// 4 s cycle it lies brighter and wider beside the box than at the bottom.
// The banner is tapped first so that its box keeps one size.
void HomeTest::bannerGlowPulsesAsDrawn()
{
    OpenHome t({1280, 800}, 400);
    auto *banner = t.home->findChild<TerminalWidget *>();
    QTest::mouseClick(banner, Qt::LeftButton);
    t.clock.advance(2304 - 400); // the glow started with the banner, at 304 ms
    QVERIFY(banner->glowValue() > 0.98);
    const int bright = glowBeside(banner);
    t.clock.advance(2000);
    QVERIFY(banner->glowValue() < 0.02);
    const int faint = glowBeside(banner);
    QVERIFY2(faint > 0 && bright >= faint * 1.3, qPrintable(QStringLiteral("%1 at the top, %2 at the bottom").arg(bright).arg(faint)));
}

void HomeTest::screenMatchesAFullRepaintEveryFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("from");    // ms after opening
    QTest::addColumn<int>("frames");  // checked one after another
    QTest::addColumn<QString>("doing");
    QTest::newRow("reveal and typing") << QSize(1280, 800) << 0 << 220 << QString();
    QTest::newRow("typing, glow, pointer on an entry") << QSize(1280, 800) << 4000 << 90 << QStringLiteral("hover");
    QTest::newRow("finished banner") << QSize(1000, 760) << 17500 << 60 << QString();
    QTest::newRow("short window, scrolled") << QSize(700, 480) << 3400 << 90 << QStringLiteral("scroll");
    QTest::newRow("compact") << QSize(390, 844) << 3000 << 60 << QString();
    // What lies beneath the banner's glow changes by itself: the welcome
    // box's own glow brightens, with nothing else repainted.
    QTest::newRow("glow beneath the banner's changes") << QSize(1280, 800) << 17500 << 30 << QStringLiteral("reglow");
    // A line within the banner's glow is repainted by the window itself.
    QTest::newRow("line under the banner restyled") << QSize(1280, 800) << 17500 << 30 << QStringLiteral("restyle");
    // Something outside the welcome box lies over the banner while it types.
    QTest::newRow("a widget over the typing") << QSize(1280, 800) << 4000 << 40 << QStringLiteral("cover");
    // A page slides in over the rain, fading in with its own fade inside;
    // and home slides back in over the quiz while it types and reveals.
    // The fading page is rendered only where each repaint reaches.
    QTest::newRow("the quiz slides in over the rain") << QSize(1280, 800) << 3000 << 40 << QStringLiteral("to quiz");
    // Rendered whole while the choice waits, the quiz moves in from that
    // picture, and its content is laid into it as its fade ends.
    QTest::newRow("the quiz slides in, rendered as it waited") << QSize(1280, 800) << 3000 << 40
                                                             << QStringLiteral("to quiz, ahead");
    QTest::newRow("home slides in over the quiz") << QSize(1280, 800) << 3000 << 40 << QStringLiteral("back home");
    // The page being covered is kept as a picture while the quiz moves in
    // over it: a change the page makes to itself still shows.
    QTest::newRow("the page beneath a slide restyles a line") << QSize(1280, 800) << 17500 << 40
                                                             << QStringLiteral("to quiz, restyle");
    // Left while its question still fades in: the quiz beneath keeps fading.
    QTest::newRow("home slides in over a quiz still fading in") << QSize(1280, 800) << 3000 << 40
                                                               << QStringLiteral("back home early");
    // Left with the keyboard's focus on an answer: the quiz beneath is its
    // picture as it was shown, but the focus leaving takes the ring away.
    QTest::newRow("home slides in over a quiz losing its focus ring") << QSize(1280, 800) << 3000 << 40
                                                                    << QStringLiteral("back home focused");
    // Left the moment its question changed, before a frame showed it.
    QTest::newRow("home slides in over a quiz changed a moment ago") << QSize(1280, 800) << 3000 << 40
                                                                   << QStringLiteral("back home changed");
    QTest::newRow("the page beneath a slide raises a widget") << QSize(1280, 800) << 17500 << 40
                                                             << QStringLiteral("to quiz, raises");
    QTest::newRow("the page beneath a slide hides an entry") << QSize(1280, 800) << 17500 << 40
                                                            << QStringLiteral("to quiz, hide");
    // A fade on a page at rest composes the picture of what fades; what
    // changes inside it while it fades still shows.
    QTest::newRow("the next question fades in") << QSize(1280, 800) << 3000 << 40 << QStringLiteral("quiz next");
    QTest::newRow("the next question fades in, restyled") << QSize(1280, 800) << 3000 << 40
                                                         << QStringLiteral("quiz next, restyle");
    QTest::newRow("a fact fades and rises") << QSize(1280, 800) << 3000 << 40 << QStringLiteral("facts next");
    // The page scrolls the explanation into view as the answer's button
    // comes in; the wheel scrolls a long page.
    QTest::newRow("the quiz scrolls its answer into view") << QSize(900, 560) << 3000 << 40
                                                          << QStringLiteral("quiz answer");
    QTest::newRow("the quiz scrolls its answer into view, its bar appearing") << QSize(900, 700) << 3000 << 40
                                                          << QStringLiteral("quiz answer");
    QTest::newRow("the quiz scrolls its answer into view, larger text") << QSize(900, 800) << 3000 << 40
                                                          << QStringLiteral("quiz answer, larger text");
    QTest::newRow("the wheel scrolls the facts") << QSize(1280, 520) << 3000 << 30 << QStringLiteral("facts wheel");
    // Two of the calculator's pages move side by side.
    QTest::newRow("a calculator tab change") << QSize(1280, 800) << 3000 << 30 << QStringLiteral("calculator tab");
    // Its top edge stands between two pixels most of the way.
    QTest::newRow("the snack bar rises") << QSize(1280, 800) << 3000 << 20 << QStringLiteral("facts share");
    QTest::newRow("the snack bar leaves") << QSize(1280, 800) << 3000 << 20 << QStringLiteral("facts share, leaving");
}

// The rain repaints its strips itself, laying the content over them from a
// layer of what the window last painted there. Frame after frame, through
// the reveal, the typing, the pulsing glow, the pointer and scrolling, the
// screen holds what painting the whole window afresh gives.
void HomeTest::screenMatchesAFullRepaintEveryFrame()
{
    QFETCH(QSize, size);
    QFETCH(int, from);
    QFETCH(int, frames);
    QFETCH(QString, doing);
    const auto normalText = qScopeGuard([] { ui::TextScale::instance().setSystemFactor(1); });
    // Seeded, so that the rain's strips fall the same way every run.
    OpenHome t(size, from, 20241217);
    QVERIFY(QTest::qWaitForWindowExposed(&t.router));
    auto *rain = t.home->findChild<MatrixBackground *>();
    if (doing == QLatin1String("hover")) {
        TerminalButton *entry = t.home->missionButton(1);
        QTest::mouseMove(entry, entry->rect().center());
        // On a real X server the pointer's arrival comes back as an event.
        QTRY_VERIFY(entry->underMouse());
    } else if (doing == QLatin1String("scroll")) {
        auto *area = t.home->findChild<QScrollArea *>();
        QVERIFY(area && area->verticalScrollBar()->maximum() > 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    }
    QWidget *cover = nullptr; // raised over what it lies beneath once the page is left
    if (doing.startsWith(QLatin1String("back home"))) {
        t.router.go(QStringLiteral("/quiz"));
        t.clock.advance(doing.endsWith(QLatin1String("early")) ? 300 : 1000);
        if (doing.endsWith(QLatin1String("focused"))) {
            auto *answer = t.router.currentScreen()->findChild<ui::ButtonBase *>(QStringLiteral("optionA"));
            QVERIFY(answer);
            // On a real X server the focus comes with the window's activation.
            t.router.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&t.router));
            answer->setFocus(Qt::TabFocusReason);
            t.clock.advance(32);
            QVERIFY(answer->showsFocusRing());
        }
        if (doing.endsWith(QLatin1String("changed"))) {
            auto *question = t.router.currentScreen()->findChild<ui::Text *>(QStringLiteral("questionText"));
            QVERIFY(question);
            question->setColor(Qt::white);
        }
        t.router.go(QStringLiteral("/"));
        rain = t.router.currentScreen()->findChild<MatrixBackground *>();
    } else if (doing.startsWith(QLatin1String("to quiz"))) {
        if (doing.endsWith(QLatin1String("raises"))) {
            cover = coverBanner(t.home);
            cover->lower();
            t.clock.advance(16);
        }
        // Chosen, as the user does: its page is made ahead and shows later.
        QTest::keyClick(t.home, Qt::Key_1);
        if (doing.endsWith(QLatin1String("ahead"))) {
            auto *layer = qobject_cast<render::LayerEffect *>(t.router.findChild<QuizScreen *>()->graphicsEffect());
            QVERIFY(layer);
            QTRY_VERIFY(!layer->isRenderingAhead());
        }
        t.clock.advance(HomeScreen::kNavigateAfterMs);
        QCOMPARE(t.router.location(), QStringLiteral("/quiz"));
    } else if (doing.startsWith(QLatin1String("quiz next"))) {
        t.router.go(QStringLiteral("/quiz"));
        t.clock.advance(1200);
        QTest::keyClick(t.router.currentScreen(), Qt::Key_A);
        t.clock.advance(600);
        auto *advance = t.router.currentScreen()->findChild<ui::ButtonBase *>(QStringLiteral("advanceButton"));
        QVERIFY(advance && advance->isVisible());
        QTest::keyClick(advance, Qt::Key_Return);
    } else if (doing == QLatin1String("facts next")) {
        t.router.go(QStringLiteral("/facts"));
        t.clock.advance(1200);
        QTest::keyClick(t.router.currentScreen(), Qt::Key_N);
    } else if (doing.startsWith(QLatin1String("quiz answer"))) {
        if (doing.endsWith(QLatin1String("larger text")))
            ui::TextScale::instance().setSystemFactor(2);
        t.router.go(QStringLiteral("/quiz"));
        t.clock.advance(1200);
        QTest::keyClick(t.router.currentScreen(), Qt::Key_A);
    } else if (doing == QLatin1String("calculator tab")) {
        t.router.go(QStringLiteral("/calculator"));
        t.clock.advance(1200);
        // The keys between tabs are the window's shortcuts: it must be active.
        t.router.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.router));
        QTest::keyClick(t.router.currentScreen(), Qt::Key_Tab, Qt::ControlModifier);
    } else if (doing == QLatin1String("facts wheel")) {
        t.router.go(QStringLiteral("/facts"));
        t.clock.advance(1200);
    } else if (doing.startsWith(QLatin1String("facts share"))) {
        t.router.go(QStringLiteral("/facts"));
        t.clock.advance(1200);
        QTest::keyClick(t.router.currentScreen(), Qt::Key_C, Qt::ControlModifier);
        if (doing.endsWith(QLatin1String("leaving")))
            t.clock.advance(ui::Snackbar::kSlideMs + ui::Snackbar::kShowMs - 40);
    }
    const bool elsewhere = doing.startsWith(QLatin1String("quiz")) || doing.startsWith(QLatin1String("facts")) ||
                           doing.startsWith(QLatin1String("calculator"));
    const bool sliding =
        elsewhere || doing.startsWith(QLatin1String("to quiz")) || doing.startsWith(QLatin1String("back home"));
    const int stripsBefore = elsewhere ? 0 : rain->stripFrames();
    const bool scrolls = doing == QLatin1String("quiz answer") || doing == QLatin1String("facts wheel");
    QScrollArea *scrolled = scrolls ? t.router.currentScreen()->findChild<QScrollArea *>() : nullptr;
    int scrolledMost = 0;
    for (int f = 0; f < frames; ++f) {
        if (doing == QLatin1String("reglow") && f == 4) {
            auto *welcome = t.home->findChild<ui::Panel *>(QStringLiteral("welcomeSection"));
            ui::Glow::set(welcome, ui::BoxShadow{QColor(0, 255, 0, 160), 20, 2, {}}, 8);
        }
        if (doing == QLatin1String("cover") && f == 4)
            coverBanner(t.home);
        if (cover && f == 4)
            cover->raise();
        if (doing.endsWith(QLatin1String("hide")) && f == 4) {
            t.home->missionButton(0)->hide();
            // The column closes up before the next frame, as in the loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        if (doing == QLatin1String("facts wheel") && f < 12) {
            // A notch a frame, down then back up.
            QWidget *view = scrolled->viewport();
            const QPointF at(view->width() / 2.0, view->height() / 2.0);
            QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, f < 6 ? -120 : 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view, &wheel);
        }
        if (doing == QLatin1String("quiz next, restyle") && f == 4) {
            auto *question = t.router.currentScreen()->findChild<ui::Text *>(QStringLiteral("questionText"));
            QVERIFY(question);
            question->setColor(Qt::white);
        } else if (doing.endsWith(QLatin1String("restyle")) && f == 4) {
            auto *status = t.home->findChildren<TerminalLine *>().value(0);
            QVERIFY(status);
            status->setStyle(status->style().withColor(Qt::white));
        }
        t.clock.advance(16);
        if (f == 0 && (doing.startsWith(QLatin1String("to quiz")) || doing.startsWith(QLatin1String("back home")))) {
            // A page moving in shows from its first frame, on a whole device
            // pixel at or before its place.
            const QString page = doing.startsWith(QLatin1String("to quiz")) ? QStringLiteral("page:/quiz")
                                                                           : QStringLiteral("page:/");
            const auto frames = t.router.findChildren<QWidget *>(page, Qt::FindDirectChildrenOnly);
            QVERIFY(!frames.isEmpty());
            QVERIFY2(frames.last()->x() < t.router.width(), qPrintable(QString::number(frames.last()->x())));
        }
        if (scrolled)
            scrolledMost = std::max(scrolledMost, scrolled->verticalScrollBar()->value());
        // Every other frame: a pixel left stale stays so until repainted.
        if (f % 2)
            continue;
        const QImage onScreen = shownPixels(t.router);
        const QImage afresh = t.router.grab().toImage().convertToFormat(onScreen.format());
        QCOMPARE(onScreen.size(), afresh.size());
        int worst = 0;
        QPoint at;
        for (int y = 0; y < onScreen.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(onScreen.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(afresh.constScanLine(y));
            for (int x = 0; x < onScreen.width(); ++x) {
                const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
                if (d > worst)
                    worst = d, at = QPoint(x, y);
            }
        }
        // Blending the content's layers as one picture rounds a channel by
        // at most two where several translucent layers meet.
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("frame %1 at %2 ms: off by %3 at (%4, %5)")
                                            .arg(f)
                                            .arg(from + 16 * (f + 1))
                                            .arg(worst)
                                            .arg(at.x())
                                            .arg(at.y())));
    }
    QCOMPARE(t.router.isTransitioning(), false);
    if (scrolled)
        QVERIFY2(scrolledMost > 100, qPrintable(QString::number(scrolledMost)));
    if (doing == QLatin1String("calculator tab")) {
        auto *pages = t.router.currentScreen()->findChild<ui::TabPages *>();
        QVERIFY(pages && pages->page(1)->isVisible() && !pages->page(0)->isVisible());
    }
    if (sliding)
        return; // under a moving page the window paints the rain
    // The strips were painted directly, not left to the window.
    QVERIFY2(rain->stripFrames() - stripsBefore > frames / 2,
             qPrintable(QStringLiteral("%1 of %2 frames").arg(rain->stripFrames() - stripsBefore).arg(frames)));
}

// The home page is kept as a picture of what the window last showed: when
// a mission is chosen, the page moving in is laid over that picture, not
// over the whole home page painted again, however it came to show as it
// does (the menu raised as it slid in, the chosen entry's mark shown).
void HomeTest::pageLeftIsNotPaintedAgainAsTheNextSlidesIn()
{
    OpenHome t(QSize(1280, 800), kRevealed);
    QVERIFY(QTest::qWaitForWindowExposed(&t.router));
    t.clock.advance(100);
    auto *content = t.home->findChild<QWidget *>(QStringLiteral("homeContent"));
    QVERIFY(content);
    QTest::keyClick(t.home, Qt::Key_1);
    t.clock.advance(32); // the entry's mark shows
    PaintedArea painted(content);
    PaintedArea ground(t.home); // beneath the content: the rain
    PaintedArea window(&t.router); // all the window repaints
    // As the event loop may, before the first frame of the slide: what was
    // let go (the step that waited to navigate) is deleted.
    connect(&t.router, &Router::locationChanged, this,
            [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    t.clock.advance(HomeScreen::kNavigateAfterMs);
    QCOMPARE(t.router.location(), QStringLiteral("/quiz"));
    t.clock.advance(100);
    QVERIFY(t.router.isTransitioning());
    // What changes as the page closes (its scroll bar, which shows that it
    // is disabled) and what lies around the banner's glow, where the mark
    // now shows: a small part of the page.
    const qint64 page = qint64(content->width()) * content->height();
    QVERIFY2(painted.pixels * 5 < page, qPrintable(QStringLiteral("%1 of %2").arg(painted.pixels).arg(page)));
    // The page with its rain is held as the window showed it: what the
    // rain changes is painted, and nothing that only finishes its work
    // (a step of an animation going) paints it all again.
    QVERIFY2(ground.pixels * 5 < page, qPrintable(QStringLiteral("%1 of %2").arg(ground.pixels).arg(page)));
    // Nor does the window repaint it all as it comes to be held: only where
    // the page moving in has come, and the rain (half a page by now).
    QVERIFY2(window.pixels < page, qPrintable(QStringLiteral("%1 of %2").arg(window.pixels).arg(page)));
}

void HomeTest::slidingPagesArePaintedOnce_data()
{
    QTest::addColumn<bool>("backHome");
    QTest::addColumn<bool>("chosen"); // from the menu: made and rendered while the choice waits
    QTest::addColumn<QString>("watched");
    QTest::addColumn<double>("most"); // painted over the slide, in areas of the page
    // The quiz fades its content in as it moves in: the page's picture
    // keeps all but the content and lays the content over it at each step,
    // so each strip of the page is rendered as it comes into view, and all
    // of the content once more as its fade ends. Rendered whole at every
    // step, it paints 13 areas.
    QTest::newRow("the quiz moving in") << false << false << QStringLiteral("QuizScreen") << 3.0;
    // Chosen from the menu, it is rendered while the choice waits, and its
    // content, rendered apart to fade, is laid into its picture as its fade
    // ends: the slide renders none of it again.
    QTest::newRow("the quiz chosen") << false << true << QStringLiteral("QuizScreen") << 0.25;
    // Home beneath it is laid from its picture, and only its rain repaints
    // (its parts painted again at every step: 11 areas).
    QTest::newRow("home beneath the quiz") << false << false << QStringLiteral("HomeScreen") << 2.0;
    // Home fades its welcome in as it moves in, over its rain (19 areas
    // rendered whole at every step).
    QTest::newRow("home moving in") << true << false << QStringLiteral("HomeScreen") << 3.0;
}

// A page moving in, and the page beneath it, are composed from pictures at
// each step of a slide, not painted again.
void HomeTest::slidingPagesArePaintedOnce()
{
    QFETCH(bool, backHome);
    QFETCH(bool, chosen);
    QFETCH(QString, watched);
    QFETCH(double, most);
    OpenHome t(QSize(1280, 800), kRevealed, 20241217);
    QVERIFY(QTest::qWaitForWindowExposed(&t.router));
    if (backHome) {
        t.router.go(QStringLiteral("/quiz"));
        t.clock.advance(1000);
    }
    if (chosen) {
        // Settled first: a window's activation changes how anything in it may look.
        t.router.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.router));
        QTest::keyClick(t.home, Qt::Key_1);
        auto *made = t.router.findChild<QuizScreen *>();
        QVERIFY(made);
        auto *layer = qobject_cast<render::LayerEffect *>(made->graphicsEffect());
        QVERIFY(layer);
        // Rendered in the turns of the event loop, while the clock stands.
        QTRY_VERIFY(!layer->isRenderingAhead());
        t.clock.advance(HomeScreen::kNavigateAfterMs);
        QCOMPARE(t.router.currentScreen(), made);
    } else {
        t.router.go(backHome ? QStringLiteral("/") : QStringLiteral("/quiz"));
    }
    QWidget *page = nullptr;
    for (QWidget *w : t.router.findChildren<QWidget *>())
        if (QLatin1String(w->metaObject()->className()) == watched && w->isVisible())
            page = w;
    QVERIFY(page);
    PaintedArea painted(page);
    t.clock.advance(AppRouter::kEnterMs - 16);
    QVERIFY(t.router.isTransitioning());
    const double areas = double(painted.pixels) / (qint64(page->width()) * page->height());
    QVERIFY2(areas <= most, qPrintable(QString::number(areas)));
}

// The quiz's content lets the page through, so its pixels cannot be moved
// as it scrolls: while the answer scrolls into view it is laid from a
// picture, and only what comes into view is rendered. It paints the view
// once as the answer shows and then each strip coming into view (1.5
// views); painted afresh at every step it paints 19, and letting go of the
// picture with a repaint adds one.
void HomeTest::answerScrollsFromAPictureOfTheQuiz()
{
    OpenHome t(QSize(900, 560), kRevealed);
    QVERIFY(QTest::qWaitForWindowExposed(&t.router));
    t.router.go(QStringLiteral("/quiz"));
    t.clock.advance(1200);
    QWidget *screen = t.router.currentScreen();
    auto *content = screen->findChild<QWidget *>(QStringLiteral("quizContent"));
    auto *area = screen->findChild<QScrollArea *>();
    QVERIFY(content && area);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    PaintedArea painted(content);
    QTest::keyClick(screen, Qt::Key_A);
    t.clock.advance(ui::ScrollFollower::kDurationMs + 32);
    QVERIFY2(area->verticalScrollBar()->value() > 100, qPrintable(QString::number(area->verticalScrollBar()->value())));
    const QSize view = area->viewport()->size();
    const double views = double(painted.pixels) / (qint64(view.width()) * view.height());
    QVERIFY2(views <= 2, qPrintable(QString::number(views)));
    // At rest again it paints itself, and moves by its pixels no more.
    QCOMPARE(content->graphicsEffect(), nullptr);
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

// The page of a chosen mission is made as it is chosen, out of sight, so
// that the slide's first frame does not wait for it; what the user sees
// is as if it were made when it shows: its fade runs from then, and the
// keys stay with the home screen until it does.
void HomeTest::chosenPageIsMadeAheadAndMovesFromItsShowing()
{
    OpenHome t({1280, 800}, kRevealed);
    QTest::keyClick(t.home, Qt::Key_1);
    const QList<QuizScreen *> made = t.router.findChildren<QuizScreen *>();
    QCOMPARE(made.size(), 1);
    QPointer<QuizScreen> quiz = made.front();
    QVERIFY(!quiz->isVisible());
    auto *content = quiz->findChild<QWidget *>(QStringLiteral("quizContent"));
    t.clock.advance(290);
    QVERIFY(!quiz->isVisible());
    QVERIFY(!quiz->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(render::widgetOpacity(content), 0.0);
    t.clock.advance(10); // the wait's end: it shows, and its fade starts
    QCOMPARE(t.router.currentScreen(), quiz.data());
    QVERIFY(quiz->isVisible());
    QCOMPARE(render::widgetOpacity(content), 0.0);
    t.clock.advance(490);
    QVERIFY(render::widgetOpacity(content) < 1.0);
    t.clock.advance(20);
    QCOMPARE(render::widgetOpacity(content), 1.0);
    QCOMPARE(t.router.findChildren<QuizScreen *>().size(), 1);

    // Gone elsewhere first, the page made ahead goes too.
    t.clock.advance(1000);
    AppRouter::goHome(quiz);
    t.clock.advance(HomeScreen::kMenuAfterMs + 1000);
    auto *home = qobject_cast<HomeScreen *>(t.router.currentScreen());
    QVERIFY(home);
    home->_selectOption(1);
    QVERIFY(t.router.findChild<FactsScreen *>());
    t.router.go(QStringLiteral("/elsewhere"));
    t.clock.advance(1000);
    QVERIFY(!t.router.findChild<FactsScreen *>());
    QVERIFY(!quiz);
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
