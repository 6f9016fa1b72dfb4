// How the program fits a desktop window: the window's opening size, the
// quiz bringing its explanation and button into view, the calculators'
// results beside their inputs, and the focus mark only for keyboard focus.
#include "copperwhistler_app.h"
#include "render/picture_memory.h"
#include "screens/calculator_screen.h"
#include "screens/quiz_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/slider.h"
#include "ui/tab_strip.h"
#include "ui/text.h"
#include "utils/app_router.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The program's window at a given size, its first screen settled.
struct Window {
    Window(const QString &location, QSize size, ManualClock &clock) : app(location)
    {
        app.resize(size);
        app.show();
        if (!QTest::qWaitForWindowExposed(&app))
            qWarning("the window was not exposed");
        clock.advance(1000);
    }
    template <typename T> T *find(const QString &name) const { return app.findChild<T *>(name); }
    QWidget *screen() const { return app.router()->currentScreen(); }
    CopperwhistlerApp app;
};

// The part of `w` that shows through its scroll area's viewport, in the
// viewport's coordinates, and the viewport's rect.
QRect inViewport(QWidget *w, QScrollArea *area) { return QRect(w->mapTo(area->viewport(), QPoint()), w->size()); }

QScrollArea *scrollAreaOf(QWidget *w)
{
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(a))
            return s;
    return nullptr;
}

bool whollyInView(QWidget *w)
{
    QScrollArea *area = scrollAreaOf(w);
    return area && area->viewport()->rect().contains(inViewport(w, area));
}

QString where(QWidget *w)
{
    QScrollArea *area = scrollAreaOf(w);
    const QRect r = inViewport(w, area);
    return QStringLiteral("%1 at y %2..%3 in a viewport %4 high (scrolled to %5 of %6)")
        .arg(w->objectName())
        .arg(r.top())
        .arg(r.bottom())
        .arg(area->viewport()->height())
        .arg(area->verticalScrollBar()->value())
        .arg(area->verticalScrollBar()->maximum());
}

// Dark pixels on a green filled button: its focus mark is drawn black.
int darkPixels(QWidget *button)
{
    const QImage img = button->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGreen(img.pixel(x, y)) < 60 && qAlpha(img.pixel(x, y)) > 200)
                ++n;
    return n;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void cleanup() { ui::Motion::setReduced(false); }

    void openingSizeSuitsTheScreen_data();
    void openingSizeSuitsTheScreen();
    void openingSizeFitsTheTallestScreens();

    void answerBringsButtonIntoView_data();
    void answerBringsButtonIntoView();
    void scrollingUserIsNotFought();
    void revealMovesAsLittleAsItCan_data();
    void revealMovesAsLittleAsItCan();

    void calculatorSideBySideFromItsThreshold_data();
    void calculatorSideBySideFromItsThreshold();
    void sliderAtTheBottomChangesAResultInView_data();
    void sliderAtTheBottomChangesAResultInView();

    void focusMarkFollowsHowFocusArrived();
    void pictureMemoryIsReadyOnceTheWindowSettles();
};

void DesktopTest::openingSizeSuitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("opening");
    const int tall = ui::Desktop::kTallestNeed;
    QTest::newRow("1920x1080 screen") << QSize(1920, 1050) << QSize(1280, tall);
    QTest::newRow("2560x1440 screen") << QSize(2560, 1400) << QSize(1280, tall);
    QTest::newRow("1366x768 laptop") << QSize(1366, 740) << QSize(1280, 700);
    QTest::newRow("1024x768") << QSize(1024, 740) << QSize(1024, 700);
    QTest::newRow("smaller than the minimum") << QSize(300, 400) << QSize(320, 480);
}

void DesktopTest::openingSizeSuitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, opening);
    QCOMPARE(ui::openingSize(available), opening);
    // Wide enough for the calculators side by side wherever the screen is.
    if (available.width() >= ui::Desktop::kOpeningWidth)
        QVERIFY(ui::isSideBySideWidth(opening.width()));
}

// On a large screen the window opens tall enough that no answered question
// and no calculator needs a scroll at all.
void DesktopTest::openingSizeFitsTheTallestScreens()
{
    ManualClock clock;
    const QSize size = ui::openingSize(QSize(1920, 1050));
    {
        Window w(QStringLiteral("/quiz"), size, clock);
        auto *quiz = qobject_cast<QuizScreen *>(w.screen());
        QScrollArea *area = scrollAreaOf(w.find<QWidget>(QStringLiteral("advanceButton")));
        for (int q = 0; q < 10; ++q) {
            QTest::keyClick(quiz, Qt::Key_A);
            clock.advance(400);
            QVERIFY2(area->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("question %1 needs %2 more").arg(q + 1).arg(area->verticalScrollBar()->maximum())));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            clock.advance(600);
        }
    }
    {
        Window w(QStringLiteral("/calculator"), size, clock);
        auto *screen = qobject_cast<CalculatorScreen *>(w.screen());
        int tab = 0;
        for (const char *panel : {"plasticWastePanel", "carbonPanel", "waterPanel"}) {
            screen->tabController()->animateTo(tab++);
            clock.advance(400);
            auto *area = w.find<QScrollArea>(QString::fromLatin1(panel));
            QVERIFY(area);
            QVERIFY2(area->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("%1 needs %2 more").arg(panel).arg(area->verticalScrollBar()->maximum())));
        }
    }
}

void DesktopTest::answerBringsButtonIntoView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("byKey");
    for (QSize size : {QSize(1280, 800), QSize(1366, 768), QSize(1024, 768), QSize(390, 844), QSize(800, 480)})
        for (bool byKey : {false, true})
            QTest::addRow("%dx%d, %s", size.width(), size.height(), byKey ? "key" : "click") << size << byKey;
}

// Every question of the quiz, answered by a click on a tile or by its
// letter: once the scroll has settled the advance button is wholly in view,
// and going on brings the page back to its top.
void DesktopTest::answerBringsButtonIntoView()
{
    QFETCH(QSize, size);
    QFETCH(bool, byKey);
    ManualClock clock;
    Window w(QStringLiteral("/quiz"), size, clock);
    auto *quiz = qobject_cast<QuizScreen *>(w.screen());
    auto *advance = w.find<ui::LabelButton>(QStringLiteral("advanceButton"));
    QScrollArea *area = scrollAreaOf(advance);
    for (int q = 0; q < 10; ++q) {
        QCOMPARE(quiz->currentQuestionIndex(), q);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // The last option: its tile lies lowest, so the button lies furthest down.
        if (byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
        } else {
            QWidget *tile = w.find<QWidget>(QStringLiteral("optionD"));
            QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        }
        QVERIFY(quiz->isAnswered());
        clock.advance(ui::ScrollFollower::kDurationMs + 50);
        QVERIFY2(whollyInView(advance), qPrintable(where(advance)));
        QCOMPARE(QApplication::focusWidget(), advance);
        QTest::mouseClick(advance, Qt::LeftButton, {}, advance->rect().center());
        clock.advance(600);
    }
    QVERIFY(quiz->isCompleted());
}

// The wheel turned just before an answer, or during the follow, holds the
// view where the user put it.
void DesktopTest::scrollingUserIsNotFought()
{
    ManualClock clock;
    Window w(QStringLiteral("/quiz"), QSize(1024, 600), clock);
    auto *advance = w.find<ui::LabelButton>(QStringLiteral("advanceButton"));
    QScrollArea *area = scrollAreaOf(advance);
    auto wheel = [&] {
        QWheelEvent e(QPointF(100, 100), area->viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &e);
    };

    // During the follow: it stops where the wheel found it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    clock.advance(100);
    wheel();
    const int heldAt = area->verticalScrollBar()->value();
    clock.advance(ui::ScrollFollower::kDurationMs);
    QCOMPARE(area->verticalScrollBar()->value(), heldAt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    clock.advance(600);

    // Just before the answer: no follow at all.
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    wheel();
    const int before = area->verticalScrollBar()->value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    clock.advance(ui::ScrollFollower::kDurationMs + 50);
    QCOMPARE(area->verticalScrollBar()->value(), before);
    QVERIFY(!whollyInView(advance));
}

void DesktopTest::revealMovesAsLittleAsItCan_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("needTop");
    QTest::addColumn<int>("needBottom");
    QTest::addColumn<int>("target");
    // Viewport 500 high, content scrolls up to 1000, the preferred top at 100.
    QTest::newRow("already in view") << 0 << 300 << 450 << 0;
    QTest::newRow("below: just enough to show its bottom") << 0 << 600 << 700 << 200;
    QTest::newRow("above: up to the preferred top") << 800 << 600 << 700 << 200;
    QTest::newRow("above, preferred top too far") << 900 << 700 << 1100 << 600;
    QTest::newRow("taller than the view: its bottom") << 0 << 300 << 900 << 400;
    QTest::newRow("never past the end") << 0 << 1300 << 1600 << 1000;
}

void DesktopTest::revealMovesAsLittleAsItCan()
{
    QFETCH(int, value);
    QFETCH(int, needTop);
    QFETCH(int, needBottom);
    QFETCH(int, target);
    QCOMPARE(ui::revealTarget(value, 1000, 500, needTop, needBottom, 100), target);
}

void DesktopTest::calculatorSideBySideFromItsThreshold_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("just below") << ui::Desktop::kSideBySideWidth - 1 << false;
    QTest::newRow("at the threshold") << ui::Desktop::kSideBySideWidth << true;
    QTest::newRow("wide") << 1920 << true;
    QTest::newRow("compact") << 390 << false;
}

void DesktopTest::calculatorSideBySideFromItsThreshold()
{
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    ManualClock clock;
    // Short enough that the inputs scroll: the scroll bar must not flip it.
    Window w(QStringLiteral("/calculator"), QSize(width, 600), clock);
    auto *panel = w.find<QScrollArea>(QStringLiteral("plasticWastePanel"));
    QWidget *inputs = w.find<QWidget>(QStringLiteral("Plastic Bottles"))->parentWidget()->parentWidget();
    QWidget *results = w.find<QWidget>(QStringLiteral("plasticVerdict"))->parentWidget();
    const QRect in(inputs->mapTo(panel->widget(), QPoint()), inputs->size());
    const QRect out(results->mapTo(panel->widget(), QPoint()), results->size());
    if (sideBySide) {
        QCOMPARE(out.top(), in.top());
        QVERIFY2(out.left() >= in.right() + ui::Desktop::kCardGap, qPrintable(QStringLiteral("%1 / %2").arg(in.right()).arg(out.left())));
        QCOMPARE(in.width(), ui::Desktop::kCardColumn);
        QCOMPARE(out.width(), ui::Desktop::kCardColumn);
    } else {
        QCOMPARE(out.left(), in.left());
        QCOMPARE(out.top(), in.bottom() + 1 + ui::Desktop::kCardGap);
        QVERIFY(in.width() <= ui::Desktop::kCardColumn);
    }
}

void DesktopTest::sliderAtTheBottomChangesAResultInView_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("scrolls"); // the inputs are taller than the view
    QTest::newRow("plastic") << 0 << QStringLiteral("Disposable Cups") << QStringLiteral("Weekly Waste") << true;
    QTest::newRow("carbon") << 1 << QStringLiteral("Recycling Rate (%)") << QStringLiteral("carbonEmissions") << false;
    QTest::newRow("water") << 2 << QStringLiteral("Reusable Containers/Week") << QStringLiteral("waterSaved") << true;
}

// In a short wide window the last slider of each calculator lies at the
// bottom of its scrolled inputs; moving it changes a figure that is in view.
void DesktopTest::sliderAtTheBottomChangesAResultInView()
{
    QFETCH(int, tab);
    QFETCH(QString, slider);
    QFETCH(QString, result);
    QFETCH(bool, scrolls);
    ManualClock clock;
    Window w(QStringLiteral("/calculator"), QSize(1280, 480), clock);
    auto *screen = qobject_cast<CalculatorScreen *>(w.screen());
    screen->tabController()->animateTo(tab);
    clock.advance(400);
    auto *s = w.find<ui::Slider>(slider);
    auto *figure = w.find<ui::Text>(result);
    if (tab == 1) // the carbon figure needs plastic to recycle
        w.find<ui::Slider>(QStringLiteral("Annual Plastic Waste (kg)"))->setValue(100);
    // Reach it as a user would, by the keyboard: the view scrolls to it.
    s->setFocus(Qt::TabFocusReason);
    scrollAreaOf(s)->ensureWidgetVisible(s);
    clock.advance(100);
    QCOMPARE(scrollAreaOf(s)->verticalScrollBar()->value() > 0, scrolls);
    QVERIFY2(whollyInView(s), qPrintable(where(s)));
    const QString before = figure->text();
    QTest::keyClick(s, Qt::Key_End);
    clock.advance(100);
    QVERIFY2(figure->text() != before, qPrintable(before));
    QVERIFY2(whollyInView(figure), qPrintable(where(figure)));
    QVERIFY(whollyInView(s));
}

// The mark shows when the focus arrives by the keyboard, not when a click
// moves it, and again on the next Tab; the first of these is what a mouse
// user saw after answering with a click.
void DesktopTest::focusMarkFollowsHowFocusArrived()
{
    ManualClock clock;
    Window w(QStringLiteral("/quiz"), QSize(1024, 900), clock);
    auto *advance = w.find<ui::LabelButton>(QStringLiteral("advanceButton"));
    QWidget *tile = w.find<QWidget>(QStringLiteral("optionB"));

    // A click answers; the button takes the focus quietly, also when the
    // window only becomes active afterwards.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QCOMPARE(QApplication::focusWidget(), advance);
    QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(advance, &reactivated);
    QVERIFY(!advance->showsFocusRing());
    const int unmarked = darkPixels(advance);
    // A key on it (Space goes on) is not a move of the focus: still no mark.
    QTest::keyClick(advance, Qt::Key_Shift);
    QVERIFY(!advance->showsFocusRing());

    // Tab away and back: the mark, drawn in black on the green.
    QTest::keyClick(advance, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), advance);
    QVERIFY(advance->showsFocusRing());
    QVERIFY2(darkPixels(advance) > unmarked + 2 * advance->width(),
             qPrintable(QStringLiteral("%1 -> %2").arg(unmarked).arg(darkPixels(advance))));

    // The next question answered by its letter: the button wears the mark.
    QTest::keyClick(advance, Qt::Key_Return);
    clock.advance(600);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QCOMPARE(QApplication::focusWidget(), advance);
    QVERIFY(advance->showsFocusRing());

    // And answered by a click after that: no mark again.
    QTest::keyClick(advance, Qt::Key_Return);
    clock.advance(600);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QCOMPARE(QApplication::focusWidget(), advance);
    QVERIFY(!advance->showsFocusRing());
    QCOMPARE(darkPixels(advance), unmarked);

    // A click into an inactive window: the focus reaches the button only as
    // the window becomes active, and still comes without the mark.
    QTest::keyClick(advance, Qt::Key_Return);
    clock.advance(600);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QVERIFY(qobject_cast<QuizScreen *>(w.screen())->isAnswered());
    w.app.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.app));
    QCOMPARE(QApplication::focusWidget(), advance);
    QVERIFY(!advance->showsFocusRing());
}

QTEST_MAIN(DesktopTest)
// Once the window has settled at a size, memory for a page moving in over
// another at that size is ready, so the first move does not pay for it;
// a larger window gets it anew. Not while the welcome fades in, which would
// share a core with it. Waits a moment of real time: the window settling is
// not an animation.
void DesktopTest::pictureMemoryIsReadyOnceTheWindowSettles()
{
    ManualClock clock;
    // Larger than any window before it in this test, so nothing kept
    // already answers for it.
    for (const QSize size : {QSize(1500, 950), QSize(1700, 1000)}) {
        CopperwhistlerApp app(QStringLiteral("/"));
        app.resize(size);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        const QSize pixels = render::picturePixels(app.size(), app.devicePixelRatioF());
        const std::size_t bytes = std::size_t(pixels.width()) * pixels.height() * 4;
        // Settled twice over, the welcome still fading in: nothing yet.
        QTest::qWait(700);
        QVERIFY(render::keptPictureBytes() < render::kPicturesForAMove * bytes);
        clock.advance(1000);
        QTRY_VERIFY2(render::keptPictureBytes() >= render::kPicturesForAMove * bytes,
                     qPrintable(QStringLiteral("%1 bytes kept for a %2 x %3 window")
                                    .arg(render::keptPictureBytes())
                                    .arg(pixels.width())
                                    .arg(pixels.height())));
    }
}

#include "tst_desktop.moc"
