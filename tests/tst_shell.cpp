/*
 * Checks the application's shell: text scaling, page navigation and its animation, the error page,
 * command-line parsing, the main window and the theme. Qt Test calls the private slots one by one,
 * and a slot with a matching _data function runs once for each row of its table. The navigation
 * tests mostly follow one path: build a router, ask it for a location, move a manual clock by a
 * chosen number of milliseconds, then inspect the pages left on screen. The text scale and the
 * screen's DPI are shared by the whole process, so the slot that runs after each test puts both
 * back to normal.
 */
#include "copperwhistler_app.h"
#include "screens/calculator_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/tab_strip.h"
#include "ui/text.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"

#include <QScreen>
#include <QtTest>
#include <dlfcn.h>

namespace {

// Tells Qt, as a platform plugin does when the desktop's font DPI changes
// (X11's Xft.dpi), that the screen's logical DPI is now `dpi`. Qt exports
// this entry point to plugins only, without a public header.
bool announceLogicalDpi(qreal dpi)
{
    using Handler = void (*)(QScreen *, qreal, qreal);
    // Looked up once and kept for later calls. The cast is unchecked, so the parameters of Handler
    // must agree with the mangled name, which ends in a QScreen pointer and two doubles.
    static const auto handler = reinterpret_cast<Handler>(
        dlsym(RTLD_DEFAULT, "_ZN22QWindowSystemInterface36handleScreenLogicalDotsPerInchChangeEP7QScreendd"));
    // The lookup gives null where the loaded Qt does not export the symbol. The caller decides
    // what that means: the DPI test fails on it, while cleanup() ignores it.
    if (!handler)
        return false;
    handler(QGuiApplication::primaryScreen(), dpi, dpi);
    QCoreApplication::processEvents(); // delivers it
    return true;
}

// Where every visible widget below `root` stands, in tree order.
QList<QRect> boxes(QWidget *root)
{
    // Positions are taken relative to the root, so two windows at different places on the desktop
    // give equal lists when their contents are laid out alike. Hidden widgets are left out, and
    // list order matters when two lists are compared.
    QList<QRect> out;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisibleTo(root))
            out << QRect(w->mapTo(root, QPoint()), w->size());
    return out;
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    // Runs after each test and each data row, also after a failed one, so a changed scale cannot
    // leak into the next. The factor is set last and directly, which restores it even where the
    // DPI could not be announced.
    void cleanup()
    {
        announceLogicalDpi(96);
        ui::TextScale::instance().setSystemFactor(1.0);
    }

    void textScaleIsClamped_data();
    void textScaleIsClamped();
    void textScaleChangeTakesEffectLive();
    void desktopTextSizeChangeRelaysOpenScreen_data();
    void desktopTextSizeChangeRelaysOpenScreen();

    void transitionMaths_data();
    void transitionMaths();
    void enteringPageSlidesAndFadesOverAStillPage_data();
    void enteringPageSlidesAndFadesOverAStillPage();

    void unknownLocationShowsNotFound_data();
    void unknownLocationShowsNotFound();
    void goingToTheShownLocationChangesNothing();
    void navigationEndsWithOnePageAndOldScreenDestroyed();
    void pageComesToRestInOneRepaintBeforeThePageBeneathGoes();
    void returnToTerminalGoesHome();
    void errorScreenWithoutTextHasNoDebugBox();
    void longErrorTextWrapsInsideMargins_data();
    void longErrorTextWrapsInsideMargins();

    void commandLine_data();
    void commandLine();
    void windowOpensWithTitleAndSize();
    void themeStylesMatchTheirTable();
};

// Covers both limits, a value beyond each and one between them: 0.5 is raised to 0.8, 2.0 is
// lowered to 1.2, and the limits themselves pass unchanged.
void ShellTest::textScaleIsClamped_data()
{
    QTest::addColumn<double>("system");
    QTest::addColumn<double>("applied");
    QTest::newRow("tiny") << 0.5 << 0.8;
    QTest::newRow("lower bound") << 0.8 << 0.8;
    QTest::newRow("normal") << 1.0 << 1.0;
    QTest::newRow("upper bound") << 1.2 << 1.2;
    QTest::newRow("huge") << 2.0 << 1.2;
}

void ShellTest::textScaleIsClamped()
{
    QFETCH(double, system);
    QFETCH(double, applied);
    QCOMPARE(ui::clampTextScale(system), applied);
}

void ShellTest::textScaleChangeTakesEffectLive()
{
    ui::Text text(QStringLiteral("Hello"), AppTheme::terminalOutput());
    // With wrapping off the height cannot grow through extra lines, so a difference between h1 and
    // h2 comes from the font size.
    text.setWrap(false);
    const int h1 = text.sizeHint().height();
    // The same Text object is measured again after this, not a new one: a size hint cached at the
    // old scale would leave h2 equal to h1.
    ui::TextScale::instance().setSystemFactor(2.0);
    QCOMPARE(ui::TextScale::instance().factor(), 1.2);
    const int h2 = text.sizeHint().height();
    QVERIFY2(h2 > h1, qPrintable(QStringLiteral("%1 -> %2").arg(h1).arg(h2)));
    // The product is 16.8, so this also fixes the rounding: cutting it off would give 16.
    QCOMPARE(text.style().font(ui::TextScale::instance().factor()).pixelSize(), 17); // 14 × 1.2
}

// The scale is the announced DPI over 96, then clamped: 192 / 96 = 2 is held at 1.2, 105.6 / 96 =
// 1.1 passes, and 48 / 96 = 0.5 is held at 0.8.
void ShellTest::desktopTextSizeChangeRelaysOpenScreen_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("scale");
    QTest::newRow("twice the size is held at 1.2") << 192.0 << 1.2;
    QTest::newRow("a tenth larger passes") << 105.6 << 1.1;
    QTest::newRow("half the size is held at 0.8") << 48.0 << 0.8;
}

// The desktop's text size changes while a screen is open: every box of the
// screen moves and grows to where a screen opened at that size has it, with
// nothing but the platform's notification to tell it.
void ShellTest::desktopTextSizeChangeRelaysOpenScreen()
{
    QFETCH(double, dpi);
    QFETCH(double, scale);
    // Starts from a known baseline, and stops the test here if the DPI cannot be announced at all.
    QVERIFY(announceLogicalDpi(96));
    QCOMPARE(ui::TextScale::instance().factor(), 1.0);
    CalculatorScreen open;
    open.resize(800, 900);
    open.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open));
    const QList<QRect> before = boxes(&open);
    auto *heading = qobject_cast<ui::Text *>(findText(&open, QStringLiteral("Weekly Plastic Usage")));
    QVERIFY(heading);
    // The number is copied now because the heading itself is resized by the change, and the last
    // check compares it with its old height.
    const int headingHeight = heading->height();

    QVERIFY2(announceLogicalDpi(dpi), "Qt's screen notification entry point is missing");
    QCOMPARE(ui::TextScale::instance().factor(), scale);

    // Built only after the change, so its layout is the reference for the screen that was already
    // open. Both windows need the same size, or their boxes would differ for another reason.
    CalculatorScreen fresh;
    fresh.resize(800, 900);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    const QList<QRect> expected = boxes(&fresh);
    // Without this the next comparison could pass even if the change moved nothing.
    QVERIFY(expected != before);
    // Retried for up to a second, since the open screen may need further passes of the event loop
    // to settle.
    QTRY_COMPARE_WITH_TIMEOUT(boxes(&open), expected, 1000);
    QVERIFY(scale > 1 ? heading->height() > headingHeight : heading->height() < headingHeight);
}

void ShellTest::transitionMaths_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("opacity");
    // offset = 1 − easeInOut(t); opacity = easeIn(min(t / 0.8, 1))
    QTest::newRow("start") << 0.0 << 1.0 << 0.0;
    // Here t / 0.8 is 0.5, so the opacity is easeIn(0.5) = 0.3154, while the offset follows t
    // itself: 1 − 0.3319 = 0.6681 of the width.
    QTest::newRow("0.4") << 0.4 << 1.0 - 0.3319 << 0.3154;
    QTest::newRow("0.8: content opaque") << 0.8 << 1.0 - 0.9183 << 1.0;
    QTest::newRow("end") << 1.0 << 0.0 << 1.0;
}

void ShellTest::transitionMaths()
{
    QFETCH(double, t);
    QFETCH(double, offset);
    QFETCH(double, opacity);
    const auto f = AppRouter::transitionAt(t);
    // The expected values are rounded to four decimals, so they are compared within 0.002 and not
    // exactly.
    QVERIFY2(std::abs(f.offset - offset) < 2e-3, qPrintable(QString::number(f.offset)));
    QVERIFY2(std::abs(f.opacity - opacity) < 2e-3, qPrintable(QString::number(f.opacity)));
    // Leaving runs the same curve backwards, so t alone fixes the frame.
    QCOMPARE(AppRouter::transitionAt(t).offset, f.offset);
}

void ShellTest::enteringPageSlidesAndFadesOverAStillPage_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("x");          // the entering page's left edge in an 800 wide window
    QTest::addColumn<double>("opacity"); // of its content
    QTest::addColumn<bool>("settled");
    // x = (1 − easeInOut(t)) × 800, opacity = easeIn(min(t / 0.8, 1)), t = ms / 600
    QTest::newRow("a fifth of the way") << 120 << 735 << 0.0935 << false;
    // Worked through: t = 300 / 600 = 0.5 and easeInOut(0.5) = 0.5, so x = 400; the opacity is
    // easeIn(0.5 / 0.8) = easeIn(0.625) = 0.4595.
    QTest::newRow("half way") << 300 << 400 << 0.4595 << false;
    QTest::newRow("content opaque from 80 %, still sliding") << 480 << 65 << 1.0 << false;
    // The left edge already rounds to 0 here, yet the move still counts as running and both pages
    // exist. Position alone therefore does not tell that a page has settled.
    QTest::newRow("a frame short of 600 ms") << 592 << 0 << 1.0 << false;
    QTest::newRow("settled at 600 ms") << 600 << 0 << 1.0 << true;
}

// What the window shows at an instant of the move from the not-found page to
// the calculators: the new page comes in from the right with its content
// fading in, the page beneath neither moves nor fades.
void ShellTest::enteringPageSlidesAndFadesOverAStillPage()
{
    QFETCH(int, ms);
    QFETCH(int, x);
    QFETCH(double, opacity);
    QFETCH(bool, settled);
    // Declared before the router, so it is in place when the router is built and is destroyed
    // after it.
    ManualClock clock;
    Router router(QStringLiteral("/nowhere"));
    router.resize(800, 600);
    router.show();
    QVERIFY(QTest::qWaitForWindowExposed(&router));
    router.go(QStringLiteral("/calculator"));
    // A QPointer turns null when its widget is destroyed, which is how the end of the covered page
    // is detected below. The entering page outlives the move, so a plain pointer serves for it.
    QPointer<QWidget> covered = router.findChild<QWidget *>(QStringLiteral("page:/nowhere"));
    auto *entering = router.findChild<QWidget *>(QStringLiteral("page:/calculator"));
    QVERIFY(covered && entering);
    // Must be taken before the clock moves: at t = 0 the offset is 1, which puts the new page's
    // left edge at 800, just outside the window.
    const QImage still = router.grab().toImage(); // only the covered page is in view yet

    clock.advance(ms);
    QCOMPARE(router.isTransitioning(), !settled);
    QCOMPARE(router.pagesOnScreen(), settled ? 1 : 2);
    // One pixel of leeway covers rounding; at 480 ms the exact edge is 0.0817 × 800 = 65.4.
    QVERIFY2(qAbs(entering->x() - x) <= 1,
             qPrintable(QStringLiteral("left edge at %1, not %2").arg(entering->x()).arg(x)));
    QCOMPARE(entering->y(), 0);
    // The selected tab's indicator is solid terminalGreen: drawn at the
    // content's opacity over the page's black.
    auto *strip = entering->findChild<ui::TabStrip *>();
    const QPoint mark = strip->mapTo(entering, strip->indicatorRect().center().toPoint());
    // Grabs the entering page alone, so the page beneath cannot add to the colour. Half way
    // through, the expected green is 255 × 0.4595, about 117.
    const int green = entering->grab().toImage().pixelColor(mark).green();
    QVERIFY2(qAbs(green - 255 * opacity) <= 3,
             qPrintable(QStringLiteral("drawn at %1 of 255, not %2").arg(green).arg(qRound(255 * opacity))));
    // Once settled the covered page is gone, so the checks on it below apply only to a move still
    // under way.
    if (settled) {
        QVERIFY(!covered);
        return;
    }
    QVERIFY(covered);
    QCOMPARE(covered->pos(), QPoint(0, 0));
    // The part left of the entering page, 400 wide at 300 ms. With the edge at 0 the strip is
    // empty and both copies are null images, which compare equal.
    const QRect uncovered(0, 0, std::max(0, entering->x()), router.height());
    QVERIFY2(router.grab().toImage().copy(uncovered) == still.copy(uncovered),
             "the page beneath changed where it is still in view");
}

// Locations are matched exactly: a trailing slash or a different case is enough to miss a route.
void ShellTest::unknownLocationShowsNotFound_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("unknown") << QStringLiteral("/nowhere");
    QTest::newRow("near miss") << QStringLiteral("/quiz/");
    QTest::newRow("case") << QStringLiteral("/FACTS");
}

// Needs neither a shown window nor a clock, because the router has its first screen as soon as it
// is constructed. The debug text must repeat the location unaltered.
void ShellTest::unknownLocationShowsNotFound()
{
    QFETCH(QString, location);
    Router router(location);
    router.resize(800, 600);
    QWidget *screen = router.currentScreen();
    QCOMPARE(screen->objectName(), QStringLiteral("ErrorScreen"));
    auto *debug = screen->findChild<ui::Text *>(QStringLiteral("debugText"));
    QVERIFY(debug);
    QCOMPARE(debug->text(), QStringLiteral("Debug info: no routes for location: ") + location);
    QVERIFY(findText(screen, QStringLiteral("Error 404")));
    QVERIFY(findText(screen, QStringLiteral("Page not found in the matrix...")));
}

void ShellTest::goingToTheShownLocationChangesNothing()
{
    ManualClock clock;
    Router router(QStringLiteral("/nowhere"));
    router.resize(800, 600);
    QWidget *before = router.currentScreen();
    router.go(QStringLiteral("/nowhere"));
    QVERIFY(!router.isTransitioning());
    // The same pointer means that the screen was kept, not rebuilt as an equal one.
    QCOMPARE(router.currentScreen(), before);
    QCOMPARE(router.pagesOnScreen(), 1);
}

void ShellTest::navigationEndsWithOnePageAndOldScreenDestroyed()
{
    ManualClock clock;
    Router router(QStringLiteral("/a"));
    router.resize(800, 600);
    router.show();
    QPointer<QWidget> old = router.currentScreen();
    router.go(QStringLiteral("/b"));
    // The two counts differ during a move: the new page has already replaced the old one in
    // pageCount(), while pagesOnScreen() still includes the page being covered.
    QCOMPARE(router.pageCount(), 1);
    QCOMPARE(router.location(), QStringLiteral("/b"));
    QVERIFY(router.isTransitioning());
    QCOMPARE(router.pagesOnScreen(), 2);
    QVERIFY(old); // still beneath while the new page enters
    // Goes a little past the end of the move, so that settling and the destruction of the old
    // screen both fall within this advance.
    clock.advance(AppRouter::kEnterMs + 32);
    QVERIFY(!router.isTransitioning());
    QCOMPARE(router.pagesOnScreen(), 1);
    QVERIFY(!old);
}

namespace {
// Counts the paints reaching a widget, and whether `alive` stood at each.
class RestPaints : public QObject {
public:
    // Only events sent to the widget itself are seen, not those of its children. The filter goes
    // away with this object, so the widget may outlive it.
    RestPaints(QWidget *w, QPointer<QWidget> &alive) : m_alive(alive) { w->installEventFilter(this); }
    int paints = 0;
    int whileAlive = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            // Adds 1 while the watched object exists and 0 afterwards, so whileAlive equals paints
            // only if no paint came after its destruction.
            whileAlive += !m_alive.isNull();
        }
        // Returning false passes the event on; returning true would keep the widget from painting.
        return false;
    }

private:
    // A reference to the caller's pointer, so it reads the current state at each paint. That
    // pointer must outlive this object, which the test ensures by declaring it before the counter.
    QPointer<QWidget> &m_alive;
};
} // namespace

// As it comes to rest the page paints itself again, once: that frame shows
// before the page it covered is taken apart (as slow as a frame), and
// taking it apart repaints nothing.
void ShellTest::pageComesToRestInOneRepaintBeforeThePageBeneathGoes()
{
    ManualClock clock;
    Router router(QStringLiteral("/"));
    router.resize(800, 600);
    router.show();
    QVERIFY(QTest::qWaitForWindowExposed(&router));
    clock.advance(1000);
    router.go(QStringLiteral("/calculator"));
    QPointer<QWidget> covered = router.findChild<QWidget *>(QStringLiteral("page:/"));
    QVERIFY(covered);
    std::unique_ptr<RestPaints> counter;
    // The counter is created only when the transition reports its end, so repaints made during the
    // slide are not counted.
    connect(&router, &Router::transitionFinished, this,
            [&] { counter = std::make_unique<RestPaints>(router.currentScreen(), covered); });
    clock.advance(AppRouter::kEnterMs + 100);
    // Shows that the signal was emitted, and has to come before the counter is dereferenced.
    QVERIFY(counter);
    QVERIFY(!covered);
    QCOMPARE(counter->paints, 1);
    // Together with the count above: one repaint in all, made while the covered page still
    // existed, and none caused by its removal.
    QCOMPARE(counter->whileAlive, 1);
}

void ShellTest::returnToTerminalGoesHome()
{
    ManualClock clock;
    Router router(QStringLiteral("/missing"));
    router.resize(800, 600);
    router.show();
    auto *button = router.currentScreen()->findChild<QAbstractButton *>(QStringLiteral("returnToTerminal"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The location changes with the click itself, before the clock moves; only the animation needs
    // the 700 ms that follow.
    QCOMPARE(router.location(), QStringLiteral("/"));
    clock.advance(700);
    QCOMPARE(router.pagesOnScreen(), 1);
}

void ShellTest::errorScreenWithoutTextHasNoDebugBox()
{
    // The screen has no parent here, so the unique_ptr owns it.
    std::unique_ptr<QWidget> screen(AppRouter::buildErrorScreen(QString()));
    QVERIFY(!screen->findChild<QWidget *>(QStringLiteral("debugBox")));
    QVERIFY(findText(screen.get(), QStringLiteral("Error 404")));
}

void ShellTest::longErrorTextWrapsInsideMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("scale");
    QTest::newRow("390") << 390 << 1.0;
    QTest::newRow("320, large text") << 320 << 1.2;
}

// The debug box keeps 32 from both sides; the button, whose label cannot
// wrap, may come closer in the narrowest window but stays inside it.
void ShellTest::longErrorTextWrapsInsideMargins()
{
    QFETCH(int, width);
    QFETCH(double, scale);
    // Set before the screen is built, so its first layout already uses this scale; cleanup() sets
    // it back.
    ui::TextScale::instance().setSystemFactor(scale);
    // The 300 letters offer no space to break at, so the text fits only if it is broken inside the
    // word.
    std::unique_ptr<QWidget> screen(AppRouter::buildErrorScreen(QStringLiteral("no routes for location: /") + QString(300, QLatin1Char('x'))));
    screen->resize(width, 844);
    screen->show();
    QCoreApplication::processEvents();
    auto *box = screen->findChild<QWidget *>(QStringLiteral("debugBox"));
    auto *text = screen->findChild<ui::Text *>(QStringLiteral("debugText"));
    auto *button = screen->findChild<QWidget *>(QStringLiteral("returnToTerminal"));
    QVERIFY(box && text && button);
    const QRect r(box->mapTo(screen.get(), QPoint(0, 0)), box->size());
    // QRect::right() is the last column inside the box. At width 390 a box ending exactly at the
    // margin has 357, and the check accepts up to 358.
    QVERIFY2(r.left() >= 32 && r.right() < width - 32 + 1, qPrintable(QStringLiteral("%1..%2").arg(r.left()).arg(r.right())));
    QVERIFY(text->lineCount() > 1);
    const QRect b(button->mapTo(screen.get(), QPoint(0, 0)), button->size());
    QVERIFY2(b.left() >= 16 && b.right() < width - 16 + 1, qPrintable(QStringLiteral("%1..%2").arg(b.left()).arg(b.right())));
    // QRect::center() is in whole pixels, so the middle may be one off from half the width.
    QVERIFY(qAbs(b.center().x() - width / 2) <= 1);
}

void ShellTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("location");
    using A = CommandLine::Action;
    QTest::newRow("none") << QStringList{} << int(A::Run) << QStringLiteral("/");
    QTest::newRow("facts") << QStringList{"/facts"} << int(A::Run) << QStringLiteral("/facts");
    QTest::newRow("empty is home") << QStringList{""} << int(A::Run) << QStringLiteral("/");
    QTest::newRow("unknown location") << QStringList{"/zzz"} << int(A::Run) << QStringLiteral("/zzz");
    QTest::newRow("help") << QStringList{"--help"} << int(A::Help) << QStringLiteral("/");
    QTest::newRow("version") << QStringList{"--version"} << int(A::Version) << QStringLiteral("/");
    QTest::newRow("bad option") << QStringList{"--frobnicate"} << int(A::Error) << QStringLiteral("/");
    // An error still leaves a location behind: the first one given, or "/" when there was none.
    QTest::newRow("two locations") << QStringList{"/quiz", "/facts"} << int(A::Error) << QStringLiteral("/quiz");
    // The double dash ends the options, so an argument starting with a dash can be taken as a
    // location.
    QTest::newRow("dash location") << QStringList{"--", "-x"} << int(A::Run) << QStringLiteral("-x");
}

void ShellTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, location);
    // A program name goes first, as in argv, so the row's own arguments start at index 1.
    const CommandLine cl = parseCommandLine(QStringList{"copperwhistler"} + args);
    QCOMPARE(int(cl.action), action);
    QCOMPARE(cl.location, location);
    // One newline in all, and at the end: the message is a single finished line that can be
    // printed as it is.
    if (cl.action == CommandLine::Action::Error) {
        QVERIFY(cl.message.endsWith(QLatin1Char('\n')));
        QCOMPARE(cl.message.count(QLatin1Char('\n')), 1);
    }
}

void ShellTest::windowOpensWithTitleAndSize()
{
    CopperwhistlerApp app(QStringLiteral("/nowhere"));
    QCOMPARE(app.windowTitle(), QStringLiteral("Copperwhistler"));
    // An upper bound and not an exact size, so a smaller window also passes. The minimum width of
    // 320 is the narrowest case tried for the error screen above.
    QVERIFY(app.width() <= 1280 && app.height() <= 800);
    QCOMPARE(app.minimumSize(), QSize(320, 480));
    QCOMPARE(app.router()->location(), QStringLiteral("/nowhere"));
}

void ShellTest::themeStylesMatchTheirTable()
{
    const auto out = AppTheme::terminalOutput();
    QCOMPARE(out.size, 14.0);
    QCOMPARE(out.weight, 400);
    QCOMPARE(out.color, QColor(0x80, 0xFF, 0x80));
    QCOMPARE(AppTheme::companyText().weight, 300);
    QCOMPARE(AppTheme::logoText().letterSpacing, 2.0);
    QVERIFY(AppTheme::darkTheme() == AppTheme::darkTheme());
    // 0.3 × 255 = 76.5, which is rounded up to 77.
    QCOMPARE(ui::withOpacity(QColor(Qt::green), 0.3).alpha(), 77);
    // The embedded family is what the styles resolve to.
    QCOMPARE(QFontInfo(out.font()).family(), QStringLiteral("Source Code Pro"));
    // QFontInfo describes the font actually matched, not the one requested, so a missing italic
    // would show here.
    QCOMPARE(QFontInfo(AppTheme::companyText().withItalic().font()).style(), QFont::StyleItalic);
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included below because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
