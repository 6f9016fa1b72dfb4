// Keyboard, screen reader and reduced-motion behaviour across the screens.
#include "models/facts_model.h"
#include "models/quiz_model.h"
#include "render/fade.h"
#include "screens/home_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/icon.h"
#include "ui/motion.h"
#include "ui/panel.h"
#include "ui/slider.h"
#include "ui/snackbar.h"
#include "ui/tab_strip.h"
#include "utils/app_router.h"
#include "widgets/terminal_widget.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window holding a router, the way the program shows its pages.
struct Window {
    // The window owns the router through its layout, so a test that returns early on a failed
    // check still takes the whole page down when this struct goes out of scope.
    QWidget window;
    Router *router;
    // The size is set before show(), so the page is first laid out at the size the test asked for,
    // and the zero margins let the router reach the window's edges.
    explicit Window(const QString &location, QSize size = QSize(900, 1400))
    {
        auto *l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        router = new Router(location);
        l->addWidget(router);
        window.resize(size);
        window.show();
    }
    // Returns false when the window does not become active in time. The keyboard tests need it to
    // succeed, because Qt reports no focus widget while none of the program's windows is active.
    bool activate()
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QString nameOf(QWidget *w)
{
    if (!w)
        return QStringLiteral("<none>");
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return w->objectName();
}

// Knows the two kinds of control that can draw a focus mark. Any other widget counts as unmarked,
// so a new kind of focusable control fails the Tab test until it is added here.
bool showsMark(QWidget *w)
{
    if (auto *b = qobject_cast<ui::ButtonBase *>(w))
        return b->showsFocusRing();
    if (auto *s = qobject_cast<ui::Slider *>(w))
        return s->showsFocusRing();
    return false;
}

QWidget *focused() { return QApplication::focusWidget(); }

void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The key goes to the focused widget, or to the active window when nothing is focused. One of
    // the two must exist, so the window has to be activated before this is called.
    QTest::keyClick(focused() ? focused() : QApplication::activeWindow(), Qt::Key(k), mods);
}

// Visits the focus chain with Tab (or Shift+Tab) from the current focus
// until it comes round again; the names in the order visited.
QStringList tabCycle(bool backwards, QStringList *unmarked = nullptr)
{
    // The first press already moves on, so the list starts with the control after the current
    // focus. A widget that merely held the focus at the start, such as the screen itself, is not
    // listed unless Tab reaches it again.
    QStringList names;
    QWidget *first = nullptr;
    // The limit ends the loop if the focus never returns to the first control, for instance when
    // it gets caught between two later ones.
    for (int i = 0; i < 80; ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both have to be sent for
        // the backward walk.
        key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *w = focused();
        // Also ends the walk at once when the first press leaves nothing focused: both pointers
        // are then null and the result is an empty list.
        if (w == first)
            break;
        if (!first)
            first = w;
        names << nameOf(w);
        // The mark has to be read here, while the control still holds the focus; after the next
        // Tab it would be gone.
        if (unmarked && !showsMark(w))
            unmarked->append(nameOf(w));
    }
    return names;
}

// Rotates a cycle so that it starts at `start`.
QStringList rotatedTo(QStringList cycle, const QString &start)
{
    // Rotating {"C", "A", "B"} to "A" finds index 1 and gives {"A", "B", "C"}. A missing start
    // gives index -1 and the cycle comes back as it was, so the caller's comparison fails and
    // prints what was really visited.
    const qsizetype at = cycle.indexOf(start);
    if (at <= 0)
        return cycle;
    return cycle.mid(at) + cycle.mid(0, at);
}

// Builds the names of tiles that have not been answered yet. Character 65 is "A", so option 0 is
// named "A: " and its text, option 1 "B: " and so on. The question index must be valid, as it is
// not checked.
QStringList optionNames(int question)
{
    QStringList names;
    const auto &q = QuizData::questions()[size_t(question)];
    for (int i = 0; i < q.options.size(); ++i)
        names << QString(QChar(65 + i)) + QStringLiteral(": ") + q.options[i];
    return names;
}

} // namespace

// Each test builds its own window and, where time matters, its own ManualClock. The clock is
// declared before the widgets, so they are destroyed while it still exists. Slots ending in _data
// supply the rows for the test of the same name.
class A11yTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    // The setting is shared by the whole process, so it is put back after each test and data row.
    // Qt Test calls this after a failed check too, which a reset at the end of a test body would
    // miss.
    void cleanup() { ui::Motion::setReduced(false); }

    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void filledButtonFocusMarkShowsOnTheGreen();
    void backKeysGoHome_data();
    void backKeysGoHome();
    void backspaceInATextFieldStaysPut();
    void homeKeysWorkFromAnyFocus_data();
    void homeKeysWorkFromAnyFocus();

    void focusableControlsHaveRoleAndName_data();
    void focusableControlsHaveRoleAndName();
    void bannerIsStaticTextHoldingTheWholeBanner();
    void quizAnnouncesMarkingAndScore();
    void factCardCarriesTheFact();

    void reducedMotionScreensSettleAtOnce_data();
    void reducedMotionScreensSettleAtOnce();
    void reducedMotionTransitionJumps();
    void reducedMotionBannerWholeAtOnceCompletesOnce();
    void reducedMotionRainStandsStill();
    void reducedMotionSnackbarKeepsItsTime();
    void reducedMotionTabMoveJumps();
    void desktopSettingIsRead_data();
    void desktopSettingIsRead();
};

// ---------------------------------------------------------------------------
// Keyboard

void A11yTest::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("answered"); // quiz questions answered first
    QTest::addColumn<QStringList>("expected");

    // Taken from the screen's own list, so the row checks the order of the focus chain and not the
    // wording of the menu.
    QStringList home;
    for (const auto &m : HomeScreen::missions())
        home << m.label;
    QTest::newRow("home") << "/" << 0 << home;

    QTest::newRow("quiz, unanswered") << "/quiz" << 0 << (QStringList{"Back"} + optionNames(0));
    // Answered tiles stay reachable (their names now tell the marking).
    QStringList answered{"Back"};
    const auto &q0 = QuizData::questions()[0];
    // The test answers with the A key, so option 0 is the one chosen. If option 2 is right, A
    // reads "your answer, wrong", C reads "correct answer" and the others keep their plain names;
    // if option 0 is right, it alone is marked.
    for (int i = 0; i < q0.options.size(); ++i) {
        QString n = QString(QChar(65 + i)) + QStringLiteral(": ") + q0.options[i];
        if (i == q0.correctAnswerIndex)
            n += i == 0 ? QStringLiteral(" — your answer, correct") : QStringLiteral(" — correct answer");
        else if (i == 0)
            n += QStringLiteral(" — your answer, wrong");
        answered << n;
    }
    answered << "Next Question";
    QTest::newRow("quiz, answered") << "/quiz" << 1 << answered;
    // The 10 has to equal the number of questions. The test finishes the quiz only when the two
    // match; otherwise the last answer stays on show and this list does not fit.
    QTest::newRow("quiz, completed") << "/quiz" << 10 << QStringList{"Back", "Try Again", "Home"};

    QStringList facts{"Back", "All"};
    facts += FactsData::getCategories();
    facts << "Next Fact" << "Share";
    QTest::newRow("facts") << "/facts" << 0 << facts;

    // One tab and five sliders are expected besides Back: the other two tabs and the sliders on
    // their pages must stay out of the chain.
    QTest::newRow("calculator")
        << "/calculator" << 0
        << QStringList{"Back", "Plastic Waste", "Plastic Bottles", "Plastic Bags", "Takeaway Containers",
                       "Plastic Straws", "Disposable Cups"};
    QTest::newRow("not found") << "/nowhere" << 0 << QStringList{"Return to Terminal"};
}

void A11yTest::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(QString, location);
    QFETCH(int, answered);
    QFETCH(QStringList, expected);
    // Set before the window is built, so that the screens are created with reduced motion already
    // in force.
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(location);
    QVERIFY(w.activate());
    clock.advance(100);
    // The screen holds the focus from the start, so its keys work at once.
    QVERIFY2(focused() && w.router->currentScreen()->isAncestorOf(focused()) ||
                 focused() == w.router->currentScreen(),
             qPrintable(nameOf(focused())));
    // With 1 answer the loop presses A and stops, leaving the marking visible. With 10 it presses
    // A and Space ten times, and the last Space leads to the completed page.
    for (int i = 0; i < answered; ++i) {
        key(Qt::Key_A);
        // The last answer is left on show, unless it ends the quiz.
        if (i + 1 < answered || answered == int(QuizData::questions().size()))
            key(Qt::Key_Space);
        clock.advance(50);
    }

    QStringList unmarked;
    const QStringList forward = tabCycle(false, &unmarked);
    // The walk starts wherever the focus happened to be, for example after "Next Question" once a
    // question is answered, so the cycle is turned to the expected first control before comparing.
    QCOMPARE(rotatedTo(forward, expected.first()), expected);
    // Every control reached from the keyboard wears the focus mark.
    QCOMPARE(unmarked, QStringList());

    // Shift+Tab walks the same controls the other way round.
    QStringList reversed = expected;
    // Reversed as a list, the last control comes first, so the backward cycle is turned to start
    // there.
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(rotatedTo(tabCycle(true), reversed.first()), reversed);
}

void A11yTest::filledButtonFocusMarkShowsOnTheGreen()
{
    // A terminal-green mark on a terminal-green button cannot be seen: on a
    // filled button the mark is drawn in black inside the green.
    QWidget host;
    // Both buttons are children of the host, which deletes them. The second is moved down so that
    // the two do not overlap.
    auto *filled = new ui::LabelButton(ui::LabelButton::Kind::Filled, QStringLiteral("Next Question"),
                                       QStringLiteral("arrow_forward"), &host);
    auto *outlined = new ui::LabelButton(ui::LabelButton::Kind::Outlined, QStringLiteral("Home"), {}, &host);
    outlined->move(0, 60);
    host.resize(300, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    // Counts pixels that are nearly opaque and have little green. The alpha test keeps transparent
    // corners, whose colour value may also be zero, from counting as black.
    auto darkPixels = [](QWidget *b) {
        const QImage img = b->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGreen(img.pixel(x, y)) < 60 && qAlpha(img.pixel(x, y)) > 200)
                    ++n;
        return n;
    };
    // Only the exact colour counts, so smoothed edge pixels blended with the background are left
    // out.
    auto greenPixels = [](QWidget *b) {
        const QImage img = b->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == QColor::fromRgba(AppTheme::terminalGreen).rgba())
                    ++n;
        return n;
    };
    outlined->setFocus(Qt::MouseFocusReason); // a click leaves no mark
    // Taken while the outlined button has the focus but no mark, so the later difference comes
    // from the mark and not from the focus itself.
    const int greenBefore = greenPixels(outlined);
    const int darkBefore = darkPixels(filled);
    filled->setFocus(Qt::TabFocusReason);
    QVERIFY(filled->showsFocusRing());
    // The bar is two button widths: a button 160 wide must gain more than 320 dark pixels, about
    // what two thin lines along its length would add.
    const int darkAfter = darkPixels(filled);
    // The mark adds a clearly visible amount of black on the button.
    QVERIFY2(darkAfter > darkBefore + 2 * filled->width(), qPrintable(QString("%1 -> %2").arg(darkBefore).arg(darkAfter)));
    // The edge of the button stays green around the mark.
    const QImage img = filled->grab().toImage();
    // One pixel below the top edge, halfway across, clear of the corners. A mark drawn right at
    // the edge would turn this spot dark.
    const QPoint mid(img.width() / 2, 1);
    QVERIFY(qGreen(img.pixel(mid)) > 200);

    // On a dark button the mark is terminal green.
    outlined->setFocus(Qt::TabFocusReason);
    QVERIFY(greenPixels(outlined) > greenBefore + outlined->width());
}

void A11yTest::backKeysGoHome_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    // Three pages times three keys gives nine rows. Keys and modifiers travel as int and are
    // turned back into Qt types in the test.
    for (const char *loc : {"/quiz", "/facts", "/calculator"}) {
        QTest::addRow("%s Escape", loc) << loc << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::addRow("%s Alt+Left", loc) << loc << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::addRow("%s Backspace", loc) << loc << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    }
}

void A11yTest::backKeysGoHome()
{
    QFETCH(QString, location);
    QFETCH(int, key);
    QFETCH(int, mods);
    ManualClock clock;
    Window w(location);
    QVERIFY(w.activate());
    clock.advance(1000);
    // From the screen itself and from a focused control inside it.
    QTest::keyClick(focused(), Qt::Key_Tab);
    // isAncestorOf() is false for the screen itself, so this proves that Tab moved the focus to a
    // control inside it and that the back key has to work from there.
    QVERIFY(w.router->currentScreen()->isAncestorOf(focused()));
    ::key(key, Qt::KeyboardModifiers(mods));
    QCOMPARE(w.router->location(), QStringLiteral("/"));
    // The key does nothing more once home (there is nowhere further back).
    clock.advance(1000);
    ::key(key, Qt::KeyboardModifiers(mods));
    QCOMPARE(w.router->location(), QStringLiteral("/"));
}

void A11yTest::backspaceInATextFieldStaysPut()
{
    ManualClock clock;
    Window w(QStringLiteral("/facts"));
    QVERIFY(w.activate());
    clock.advance(1000);
    // Made a child of the screen, because Qt passes a key that a widget ignores on to its parent.
    // Had the field not consumed Backspace, the screen would have received it and gone home.
    auto *field = new QLineEdit(QStringLiteral("abc"), w.router->currentScreen());
    field->show();
    field->setFocus();
    // Puts the cursor after the "c" without selecting, so Backspace removes one letter and not the
    // whole text.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("ab"));
    QCOMPARE(w.router->location(), QStringLiteral("/facts"));
}

void A11yTest::homeKeysWorkFromAnyFocus_data()
{
    QTest::addColumn<int>("tabs"); // Tab presses first: 0 leaves focus on the screen
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 on the screen") << 0 << int(Qt::Key_1) << "/quiz";
    QTest::newRow("3 on the screen") << 0 << int(Qt::Key_3) << "/calculator";
    // The digit must win over the focus: with entry 3 focused, 2 still opens the second page.
    // Enter and Space in the rows below act on the focused entry instead.
    QTest::newRow("2 on entry 3") << 3 << int(Qt::Key_2) << "/facts";
    QTest::newRow("3 on entry 1") << 1 << int(Qt::Key_3) << "/calculator";
    QTest::newRow("Enter on entry 2") << 2 << int(Qt::Key_Return) << "/facts";
    QTest::newRow("Space on entry 1") << 1 << int(Qt::Key_Space) << "/quiz";
}

void A11yTest::homeKeysWorkFromAnyFocus()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, expected);
    ManualClock clock;
    Window w(QStringLiteral("/"));
    QVERIFY(w.activate());
    clock.advance(4000); // the menu is revealed
    auto *home = qobject_cast<HomeScreen *>(w.router->currentScreen());
    QVERIFY(home && home->showsMenu());
    QCOMPARE(focused(), home);
    for (int i = 0; i < tabs; ++i)
        ::key(Qt::Key_Tab);
    // The first Tab leaves the screen for entry 0, so after n presses the focus is on entry n - 1.
    if (tabs > 0)
        QCOMPARE(focused(), home->missionButton(tabs - 1));
    ::key(key);
    // Enter and Space show the press for a moment first.
    QTRY_VERIFY(home->selectedIndex() >= 0);
    // Advanced only once an entry is selected, since the delay before navigation runs from there.
    // The extra 50 ms puts the clock safely past its end.
    clock.advance(HomeScreen::kNavigateAfterMs + 50);
    QCOMPARE(w.router->location(), expected);
}

// ---------------------------------------------------------------------------
// Screen readers

void A11yTest::focusableControlsHaveRoleAndName_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("answered");
    for (const char *loc : {"/", "/facts", "/calculator", "/nowhere"})
        QTest::addRow("%s", loc) << loc << 0;
    QTest::newRow("/quiz") << "/quiz" << 0;
    QTest::newRow("/quiz answered") << "/quiz" << 1;
    QTest::newRow("/quiz completed") << "/quiz" << 10;
}

void A11yTest::focusableControlsHaveRoleAndName()
{
    QFETCH(QString, location);
    QFETCH(int, answered);
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(location);
    QVERIFY(w.activate());
    clock.advance(100);
    // Answers with B throughout; whether it is right does not matter here, only that the marked
    // and completed pages come up.
    for (int i = 0; i < answered; ++i) {
        key(Qt::Key_B);
        if (i + 1 < answered || answered == int(QuizData::questions().size()))
            key(Qt::Key_Space);
        clock.advance(50);
    }
    int controls = 0;
    for (QWidget *c : w.router->currentScreen()->findChildren<QWidget *>()) {
        // Checks what Tab can reach now. Hidden pages and widgets that take the focus only by a
        // click are passed over.
        if (!c->isVisible() || !(c->focusPolicy() & Qt::TabFocus))
            continue;
        ++controls;
        QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(c);
        QVERIFY(acc);
        const QAccessible::Role role = acc->role();
        QVERIFY2(role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::Slider,
                 qPrintable(QStringLiteral("%1 has role %2").arg(nameOf(c)).arg(int(role))));
        QVERIFY2(!acc->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(c->metaObject()->className()));
    }
    // Without this the test would pass on a screen where the loop found nothing to check.
    QVERIFY(controls > 0);

    // Marks that colour shows are named in words as well.
    for (auto *icon : w.router->currentScreen()->findChildren<ui::Icon *>()) {
        // Limited to visible icons whose object name starts with "result" and that have an icon
        // set. Pages without such icons pass this part unchecked.
        if (!icon->isVisible() || !icon->objectName().startsWith(QLatin1String("result")) || icon->name().isEmpty())
            continue;
        QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(icon);
        const QString name = acc->text(QAccessible::Name);
        QVERIFY2(name == QLatin1String("Correct") || name == QLatin1String("Wrong"), qPrintable(name));
    }
}

void A11yTest::bannerIsStaticTextHoldingTheWholeBanner()
{
    ManualClock clock;
    const QString banner = HomeScreen::welcomeBanner();
    TerminalWidget t(banner, true, [] {}, 30);
    t.resize(700, 300);
    t.show();
    clock.advance(100);
    // Proves that the typing is still under way; otherwise the checks below could not tell the
    // whole text from the part shown so far.
    QVERIFY(t.shownText().size() < banner.size()); // still typing
    QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(&t);
    QVERIFY(acc);
    QCOMPARE(acc->role(), QAccessible::StaticText);
    QCOMPARE(acc->text(QAccessible::Name), banner);
    QCOMPARE(acc->text(QAccessible::Value), banner);
    // A new text is announced whole at once too.
    t.setText(QStringLiteral("READY"));
    // The interface fetched earlier is asked again, so it must read the widget's current text and
    // not keep the first one.
    QCOMPARE(acc->text(QAccessible::Name), QStringLiteral("READY"));
}

void A11yTest::quizAnnouncesMarkingAndScore()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(QStringLiteral("/quiz"));
    QVERIFY(w.activate());
    clock.advance(100);
    auto description = [](QWidget *wgt) {
        return QAccessible::queryAccessibleInterface(wgt)->text(QAccessible::Description);
    };
    auto *score = w.router->currentScreen()->findChild<QWidget *>(QStringLiteral("scoreText"));
    QVERIFY(score);
    const auto &q0 = QuizData::questions()[0];
    // Picks an option that is certainly wrong: option 1 when 0 is right, else option 0. Qt numbers
    // the letter keys in sequence, so adding the index to Key_A gives the matching key.
    const int wrong = q0.correctAnswerIndex == 0 ? 1 : 0;
    key(Qt::Key_A + wrong);
    // Told in words, with the right answer and the new score; the control
    // the focus moved to carries the same words, read out with its name.
    const QString wrongMsg = description(score);
    QVERIFY2(wrongMsg.startsWith(QStringLiteral("Wrong.")), qPrintable(wrongMsg));
    QVERIFY2(wrongMsg.contains(q0.options[q0.correctAnswerIndex]), qPrintable(wrongMsg));
    QVERIFY2(wrongMsg.contains(QStringLiteral("Score: 0/1")), qPrintable(wrongMsg));
    QCOMPARE(nameOf(focused()), QStringLiteral("Next Question"));
    QCOMPARE(description(focused()), wrongMsg);
    key(Qt::Key_Space);
    clock.advance(50);
    // The message belongs to the answer just given. Moving on must clear it, or the old marking
    // would be read out again with the new question.
    QCOMPARE(description(w.router->currentScreen()->findChild<QWidget *>(QStringLiteral("advanceButton"))), QString());
    const auto &q1 = QuizData::questions()[1];
    key(Qt::Key_A + q1.correctAnswerIndex);
    const QString rightMsg = description(score);
    QVERIFY2(rightMsg.startsWith(QStringLiteral("Correct.")), qPrintable(rightMsg));
    // One right out of two answered, as the first answer was wrong. The score widget found at the
    // start is used again, so it has to outlive the change of question.
    QVERIFY2(rightMsg.contains(QStringLiteral("Score: 1/2")), qPrintable(rightMsg));
    QCOMPARE(description(focused()), rightMsg);
}

void A11yTest::factCardCarriesTheFact()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(QStringLiteral("/facts"));
    clock.advance(100);
    auto *card = w.router->currentScreen()->findChild<QWidget *>(QStringLiteral("factCard"));
    auto *text = w.router->currentScreen()->findChild<QWidget *>(QStringLiteral("factText"));
    QVERIFY(card && text);
    const QString shown = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
    const QString fact = QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name);
    // An empty name would still satisfy the comparison below, with a text of just two quotes, so a
    // real fact is required first.
    QVERIFY(fact.size() > 10);
    // The card names the fact itself; the text on it shows it in quotes.
    QCOMPARE(shown, QLatin1Char('"') + fact + QLatin1Char('"'));
}

// ---------------------------------------------------------------------------
// Reduced motion

void A11yTest::reducedMotionScreensSettleAtOnce_data()
{
    QTest::addColumn<QString>("location");
    for (const char *loc : {"/", "/quiz", "/facts", "/calculator", "/nowhere"})
        QTest::addRow("%s", loc) << loc;
}

void A11yTest::reducedMotionScreensSettleAtOnce()
{
    QFETCH(QString, location);
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(location);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Delivers pending events without moving the clock, so whatever is shown now got there without
    // any animation time.
    QCoreApplication::processEvents();
    // Nothing is part-faded: no widget is drawn at less than full opacity
    // (the rain's content layer is an effect too, but draws it as it is).
    for (QWidget *c : w.window.findChildren<QWidget *>())
        QVERIFY2(render::widgetOpacity(c) == 1.0, qPrintable(c->objectName()));
    // The home screen is judged by its three parts and the place of its menu, and returns before
    // the picture comparison used for the other pages.
    if (auto *home = qobject_cast<HomeScreen *>(w.router->currentScreen())) {
        QVERIFY(home->showsWelcome() && home->showsMenu() && home->showsFooter());
        // Nothing moves later either: the menu stands where it stays.
        const QPoint menu = home->missionButton(0)->mapTo(&w.window, QPoint());
        clock.advance(3000);
        QCOMPARE(home->missionButton(0)->mapTo(&w.window, QPoint()), menu);
        return;
    }
    const QImage first = w.window.grab().toImage();
    clock.advance(3000);
    QCOMPARE(w.window.grab().toImage(), first);
}

void A11yTest::reducedMotionTransitionJumps()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    Window w(QStringLiteral("/"));
    QCoreApplication::processEvents();
    w.router->go(QStringLiteral("/facts"));
    QVERIFY(!w.router->isTransitioning());
    QCOMPARE(w.router->currentScreen()->parentWidget()->pos(), QPoint(0, 0));
    // Qt holds back deleteLater() requests until control returns to the event loop. Sending them
    // by hand removes the old page now, so the count below is meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.router->pagesOnScreen(), 1);
}

void A11yTest::reducedMotionBannerWholeAtOnceCompletesOnce()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    int completed = 0;
    TerminalWidget t(QStringLiteral("Welcome to the future of sustainability education!"), true,
                     [&completed] { ++completed; }, 30);
    t.resize(600, 100);
    t.show();
    QCoreApplication::processEvents();
    QCOMPARE(t.shownText(), t.text());
    QCOMPARE(t.glowValue(), 0.0);
    QCOMPARE(completed, 0); // the reading pause still comes first
    // The callback must wait for the pause even though the text stood complete from the start; the
    // long advance after it shows that it does not fire again.
    clock.advance(TerminalWidget::kPauseMs + 50);
    QCOMPARE(completed, 1);
    clock.advance(5000);
    QCOMPARE(completed, 1);
    QCOMPARE(t.phase(), TerminalWidget::Phase::Finished);
}

void A11yTest::reducedMotionRainStandsStill()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    MatrixBackground rain(nullptr);
    rain.resize(800, 600);
    rain.setStyleSheet(QStringLiteral("background: black"));
    rain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rain));
    QVERIFY(!rain.isRaining());
    // A copy, so the comparison at the end is with the positions as they were and not with the
    // live drops.
    const std::vector<MatrixDrop> before = rain.drops();
    // The drops stand spread over the window, not waiting above it.
    int inView = 0;
    QSet<int> columns;
    for (const MatrixDrop &d : before) {
        if (d.y > 0.1 && d.y < 1.1)
            ++inView;
        // Sorts the drops into tenths of the width: x = 0.37 falls into column 3. At least seven
        // different columns must be used.
        columns.insert(int(d.x * 10));
    }
    QCOMPARE(inView, MatrixBackground::kDrops);
    QVERIFY2(columns.size() >= 7, qPrintable(QString::number(columns.size())));

    QImage img(rain.size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    rain.render(&img);
    int lit = 0;
    // Every second pixel in both directions is enough: 400 by 300 samples of the 800 by 600
    // window, of which more than 50 must be lit.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            lit += qGreen(img.pixel(x, y)) > 20;
    QVERIFY(lit > 50);
    clock.advance(2000);
    QVERIFY(!rain.isRaining());
    for (size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(rain.drops()[i].x, before[i].x);
        QCOMPARE(rain.drops()[i].y, before[i].y);
    }
}

void A11yTest::reducedMotionSnackbarKeepsItsTime()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    // The host is declared before the bar, which is its child. The bar is therefore destroyed
    // first and removes itself from the host; the other way round the host would delete an object
    // on the stack.
    QWidget host;
    host.resize(400, 300);
    ui::Snackbar bar(&host);
    host.show();
    bar.showMessage(QStringLiteral("Fact copied to clipboard!"), ui::TextStyle{}, Qt::darkGreen);
    clock.advance(16);
    QVERIFY(bar.isShowing());
    QCOMPARE(bar.shownFraction(), 1.0);
    // The clock now stands 184 ms short of kShowMs. The next step of 400 ms takes it 216 ms past,
    // so the message must end between the two.
    clock.advance(ui::Snackbar::kShowMs - 200);
    QVERIFY(bar.isShowing());
    QCOMPARE(bar.shownFraction(), 1.0);
    clock.advance(400);
    QVERIFY(!bar.isShowing());
}

void A11yTest::reducedMotionTabMoveJumps()
{
    ui::Motion::setReduced(true);
    ManualClock clock;
    ui::TabController tabs(3);
    tabs.animateTo(2);
    QVERIFY(!tabs.isMoving());
    QCOMPARE(tabs.position(), 2.0);
}

void A11yTest::desktopSettingIsRead_data()
{
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<QString>("userText");
    QTest::addColumn<QString>("systemFile");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<bool>("reduced");
    const QString gtk3 = QStringLiteral("gtk-3.0/settings.ini"), gtk4 = QStringLiteral("gtk-4.0/settings.ini"),
                  kde = QStringLiteral("kdeglobals");
    // An empty file name means that no file is written on that side, so this row runs with two
    // empty configuration folders.
    QTest::newRow("nothing set") << QString() << QString() << QString() << QString() << false;
    QTest::newRow("gtk3 false") << gtk3 << "[Settings]\ngtk-enable-animations=false\n" << QString() << QString() << true;
    QTest::newRow("gtk3 0, spaced") << gtk3 << "[Settings]\ngtk-enable-animations = 0\n" << QString() << QString() << true;
    QTest::newRow("gtk3 true") << gtk3 << "[Settings]\ngtk-enable-animations=true\n" << QString() << QString() << false;
    QTest::newRow("gtk4 false") << gtk4 << "[Settings]\ngtk-enable-animations=false\n" << QString() << QString() << true;
    // For KDE only a factor of 0 asks for reduced motion; the 0.5 in the next row merely shortens
    // animations and must not count.
    QTest::newRow("kde 0") << kde << "[KDE]\nAnimationDurationFactor=0\n" << QString() << QString() << true;
    QTest::newRow("kde 0.5") << kde << "[KDE]\nAnimationDurationFactor=0.5\n" << QString() << QString() << false;
    QTest::newRow("system-wide gtk false") << QString() << QString() << gtk3 << "[Settings]\ngtk-enable-animations=false\n" << true;
    QTest::newRow("user true overrides system false")
        << gtk3 << "[Settings]\ngtk-enable-animations=true\n" << gtk3 << "[Settings]\ngtk-enable-animations=false\n"
        << false;
    QTest::newRow("user kde 1 overrides system 0")
        << kde << "[KDE]\nAnimationDurationFactor=1\n" << kde << "[KDE]\nAnimationDurationFactor=0\n" << false;
}

void A11yTest::desktopSettingIsRead()
{
    QFETCH(QString, userFile);
    QFETCH(QString, userText);
    QFETCH(QString, systemFile);
    QFETCH(QString, systemText);
    QFETCH(bool, reduced);
    QTemporaryDir user, system;
    // A failed QVERIFY returns from the lambda only, so the failure is recorded while the test
    // body carries on.
    auto write = [](const QString &dir, const QString &file, const QString &text) {
        if (file.isEmpty())
            return;
        const QString path = dir + QLatin1Char('/') + file;
        // The GTK files lie in a subfolder such as gtk-3.0, which has to exist before the file can
        // be opened for writing.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write(user.path(), userFile, userText);
    write(system.path(), systemFile, systemText);
    // The environment belongs to the whole process. The answer is kept in a variable and the old
    // values are put back before the comparison, because a failed QCOMPARE returns at once.
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME"), oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", user.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());
    const bool got = ui::Motion::desktopWantsReducedMotion();
    qputenv("XDG_CONFIG_HOME", oldHome);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    QCOMPARE(got, reduced);
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(A11yTest)
#include "tst_a11y.moc"
