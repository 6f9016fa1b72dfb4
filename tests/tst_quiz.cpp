/*
 * Drives the quiz through its real widgets and checks what a user would see or hear: texts,
 * accessible names, focus, geometry and drawn pixels. Widgets are found by object name, so
 * renaming one in the screen breaks a lookup here. The tests with a screen start their own clock
 * and screen and step time by hand, which lets them stop in the middle of a fade. The small
 * lookup, tap and pixel functions come first, and the tests build on them. The two data-driven
 * tests get their rows from the functions ending in _data.
 */
#include "models/quiz_model.h"
#include "render/fade.h"
#include "screens/quiz_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/text.h"
#include "ui/top_bar.h"
#include "utils/app_router.h"

#include <QVariantAnimation>
#include <QtTest>

namespace {

const QColor kGreen = QColor::fromRgba(AppTheme::terminalGreen);
const QColor kDim = QColor::fromRgba(AppTheme::dimGreen);
const QColor kRed = QColor::fromRgba(AppTheme::red);
const QColor kBlack(Qt::black);

// A colour at opacity p laid over another.
QColor over(const QColor &c, double p, const QColor &under)
{
    // The opacity is rounded to one of 255 steps, as an 8-bit alpha would be. For p = 0.5 that is
    // 128 / 255, about 0.502, so a channel of 200 over 0 comes out as 100.
    const double a = qRound(255 * p) / 255.0;
    auto mix = [a](int top, int bottom) { return qRound(top * a + bottom * (1 - a)); };
    return QColor(mix(c.red(), under.red()), mix(c.green(), under.green()), mix(c.blue(), under.blue()));
}
QColor overBlack(const QColor &c, double p) { return over(c, p, Qt::black); }

// Compares channel by channel and ignores alpha. With the default tolerance a difference of 3 in
// each of the three channels passes, while 4 in a single one fails.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A macro, because QVERIFY2 reports the line it stands on and returns from the enclosing function
// when it fails; within a helper it would end that helper and let the test run on. The arguments
// appear twice in the expansion, so they should have no side effects.
#define QVERIFY_COLOR(actual, expected)                                                                            \
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("got %1, expected %2")                              \
                                                    .arg((actual).name(QColor::HexArgb), (expected).name(QColor::HexArgb))))

// The glow just outside a card's left edge, as drawn on the page.
QColor glowBeside(QWidget *screen, const char *card)
{
    // The x of -4 lies outside the card, so the point is mapped to the screen and read there. The
    // card must exist, as the lookup is not checked for null.
    auto *w = screen->findChild<QWidget *>(QLatin1String(card));
    return pixelAt(screen, w->mapTo(screen, QPoint(-4, w->height() / 2)));
}

// Turns an index into the letter of the object name: k = 2 finds "optionC". The result is null
// when there is no such tile, for example for k = 4 in a four-option question.
QAbstractButton *tile(QWidget *screen, int k)
{
    return screen->findChild<QAbstractButton *>(QStringLiteral("option") + QChar('A' + k));
}

// Uses the same letters as tile(), so one k addresses an option and its result icon.
ui::Icon *resultIcon(QWidget *screen, int k)
{
    return screen->findChild<ui::Icon *>(QStringLiteral("result") + QChar('A' + k));
}

// Looks for a ui::Text unless told otherwise. The type is part of the search: an object with the
// right name but another type gives null.
template <typename T = ui::Text>
T *named(QWidget *screen, const char *name)
{
    return screen->findChild<T *>(QLatin1String(name));
}

// A missing or hidden text reads as an empty string, so comparing with a non-empty one also checks
// that it is shown. isVisibleTo() goes by hidden widgets between the text and the screen, not by
// whether the window is on display.
QString textOf(QWidget *screen, const char *name)
{
    auto *t = named(screen, name);
    return t && t->isVisibleTo(screen) ? t->text() : QString();
}

// The running score as the top bar shows it; empty when the bar has none.
QString topBarScore(QWidget *screen)
{
    auto *t = named(screen, "scoreText");
    return t && t->isVisibleTo(screen) ? t->text() : QString();
}

// Null stands for "not offered", whether the button is hidden or absent. Tests therefore use
// !advanceButton() for absence, and must know that the question is answered before they
// dereference the result.
ui::LabelButton *advanceButton(QWidget *screen)
{
    auto *b = named<ui::LabelButton>(screen, "advanceButton");
    return b && b->isVisibleTo(screen) ? b : nullptr;
}

QVariantAnimation *fade(QWidget *screen) { return named<QVariantAnimation>(screen, "fadeController"); }
double contentOpacity(QWidget *screen) { return render::widgetOpacity(named<QWidget>(screen, "quizContent")); }
bool fadeRunning(QWidget *screen) { return fade(screen)->state() == QAbstractAnimation::Running; }

// Taps a widget and lets its ripple and the content fade run out, with the
// pointer moved off so that no hover layer tints what is read afterwards.
void tap(ManualClock &clock, QWidget *w, QWidget *window)
{
    // The click falls in the middle of the widget, and the pointer then goes to the window's
    // bottom right corner. The 600 that follow exceed the 550 after which fullRunByClicking finds
    // the content opaque again, so a tap that changes the question returns with its fade finished.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    clock.advance(600);
}

// A click as a hand makes it, with a frame between press and release. (Qt's
// animation timer wakes from idle with one long first frame; a press and
// release in the same instant would let an animation started on release
// take that frame.)
void humanClick(ManualClock &clock, QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    clock.advance(16);
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

// Border (left edge) and fill (inside the right padding) of a tile as drawn.
QColor tileBorder(QWidget *screen, int k)
{
    auto *t = tile(screen, k);
    return pixelAt(screen, t->mapTo(screen, QPoint(0, t->height() / 2)));
}
// One pixel further in than tileBorder(). Together they tell a border 1 wide (dim, then black)
// from one 2 wide (the same colour twice).
QColor tileBorderInner(QWidget *screen, int k)
{
    auto *t = tile(screen, k);
    return pixelAt(screen, t->mapTo(screen, QPoint(1, t->height() / 2)));
}
QColor tileFill(QWidget *screen, int k)
{
    // Eight pixels in from the right edge lies inside the padding, clear of the border and of the
    // option's text.
    auto *t = tile(screen, k);
    return pixelAt(screen, t->mapTo(screen, QPoint(t->width() - 8, t->height() / 2)));
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase() once before
// them. The tests hand nothing on to one another, so each can also be run alone by name.
class QuizTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void bankHoldsTheTenQuestionsInOrder();
    // Qt Test pairs the function with the test of the same name without _data, and runs that test
    // once per row added here.
    void verdictAndPercentage_data();
    void verdictAndPercentage();

    void fullRunByClicking();
    void alwaysAnsweringAScoresOneOfTen();
    void advanceButtonNamesWhatComesNext();
    void leavingMidQuizStartsAfresh();
    void sizesFollowTheWidth_data();
    void sizesFollowTheWidth();
    void keyboardAnswersAndGoesOn();
};

void QuizTest::bankHoldsTheTenQuestionsInOrder()
{
    // Bound by reference on purpose: the address checks at the end compare this very object, and a
    // copy would make them fail.
    const auto &bank = QuizData::questions();
    QCOMPARE(bank.size(), size_t(10));
    QCOMPARE(bank.front().question, QStringLiteral("What percentage of plastic waste is actually recycled globally?"));
    QCOMPARE(bank.back().question, QStringLiteral("What is the most effective way to reduce plastic pollution?"));
    QCOMPARE(bank.front().options, (QStringList{"9%", "25%", "50%", "75%"}));
    QCOMPARE(bank.back().explanation,
             QStringLiteral("Reducing single-use plastic consumption is the most effective way to combat plastic "
                            "pollution at its source."));

    // Indices into the options, so the letters are A B D B C B B B C C. Other tests lean on this:
    // A is right on question 1 alone and D on question 3 alone, so ten equal answers of either
    // letter score 1.
    const std::vector<int> rightAnswers{0, 1, 3, 1, 2, 1, 1, 1, 2, 2};
    // The size check above leaves the function on a mismatch, so i stays within the ten entries of
    // rightAnswers.
    for (size_t i = 0; i < bank.size(); ++i) {
        QCOMPARE(bank[i].correctAnswerIndex, rightAnswers[i]);
        QCOMPARE(bank[i].options.size(), 4);
        QVERIFY(bank[i].correctAnswerIndex >= 0 && bank[i].correctAnswerIndex < bank[i].options.size());
        QVERIFY(!bank[i].explanation.isEmpty());
    }
    // Built once and shared: every read is the very same list.
    QCOMPARE(&QuizData::questions(), &bank);
    // The elements are shared as well, so a reference to a question stays good from one call to
    // the next.
    QCOMPARE(&QuizData::questions()[3], &bank[3]);
}

void QuizTest::verdictAndPercentage_data()
{
    // The values streamed into each row must follow these columns in number, order and type, and
    // QFETCH asks for them by the same names.
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("message");

    // The messages are spelled out here and not read from the screen, so a changed wording there
    // fails the test.
    const QString excellent = QStringLiteral("🌟 Excellent! You're a sustainability expert!");
    const QString good = QStringLiteral("💚 Good job! You have solid environmental knowledge.");
    const QString notBad = QStringLiteral("🌱 Not bad! Keep learning about sustainability.");
    const QString explore = QStringLiteral("🌍 Keep exploring! Every bit of knowledge helps our planet.");
    const QString trophy = QStringLiteral("emoji_events"), eco = QStringLiteral("eco");
    // All eleven scores out of ten, which puts a row on both sides of each step: the message
    // changes between 30 and 40, 50 and 60, and 70 and 80, the icon between 70 and 80 alone.
    const struct {
        int score, percentage;
        QString icon, message;
    } rows[] = {
        {0, 0, eco, explore},   {1, 10, eco, explore},      {2, 20, eco, explore},     {3, 30, eco, explore},
        {4, 40, eco, notBad},   {5, 50, eco, notBad},       {6, 60, eco, good},        {7, 70, eco, good},
        {8, 80, trophy, excellent}, {9, 90, trophy, excellent}, {10, 100, trophy, excellent},
    };
    for (const auto &r : rows)
        QTest::addRow("%d of 10", r.score) << r.score << 10 << r.percentage << r.icon << r.message;
    // Halfway cases round away from zero.
    QTest::newRow("1 of 8 is 12.5") << 1 << 8 << 13 << eco << explore;
    // Cutting off the fraction would give 37 here.
    QTest::newRow("3 of 8 is 37.5") << 3 << 8 << 38 << eco << explore;
    // Tells rounding away from zero apart from rounding to even, which would turn 62.5 into 62.
    // The row with 37.5 cannot show that, since both ways give 38.
    QTest::newRow("5 of 8 is 62.5") << 5 << 8 << 63 << eco << good;
    QTest::newRow("2 of 3 is 66.7") << 2 << 3 << 67 << eco << good;
}

void QuizTest::verdictAndPercentage()
{
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(int, percentage);
    QFETCH(QString, icon);
    QFETCH(QString, message);
    // Both functions are called on the class, without a screen. The verdict must also carry the
    // same percentage that percentageFor() returns.
    QCOMPARE(QuizScreen::percentageFor(score, total), percentage);
    const QuizScreen::Verdict v = QuizScreen::verdictFor(score, total);
    QCOMPARE(v.percentage, percentage);
    QCOMPARE(v.icon, icon);
    QCOMPARE(v.message, message);
}

// One long script in which each stage starts from the state the previous one left, so the stages
// cannot be reordered. The score runs from 1/1 over 1/2 to 9/10, then starts again at 0/0 and ends
// at 1 / 10.
void QuizTest::fullRunByClicking()
{
    // Declared before the router, so that the clock is in place when the quiz starts its fade and
    // outlives the widgets. Thanks to it the real wait for the window below leaves the fade at its
    // very beginning.
    ManualClock clock;
    Router router(QStringLiteral("/quiz"));
    router.resize(1000, 1300);
    router.show();
    QVERIFY(QTest::qWaitForWindowExposed(&router));
    auto *screen = qobject_cast<QuizScreen *>(router.currentScreen());
    QVERIFY(screen);
    const auto &bank = QuizData::questions();

    // Opening: first question, nothing answered, content rising from transparent.
    QCOMPARE(textOf(screen, "questionNumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 0/0"));
    // The bar counts the question on display, not the answered ones: question 1 of 10 already
    // gives 0.1.
    QCOMPARE(named<ui::ProgressBar>(screen, "progressBar")->value(), 0.1);
    QVERIFY(!named<QWidget>(screen, "explanationPanel")->isVisibleTo(screen));
    QVERIFY(!advanceButton(screen));
    QVERIFY(fadeRunning(screen));
    QCOMPARE(contentOpacity(screen), 0.0);
    clock.advance(250);
    QVERIFY(contentOpacity(screen) > 0.0 && contentOpacity(screen) < 0.5); // ease-in: slow start
    // Now 550 since the start, by which time the fade has to be over.
    clock.advance(300);
    QCOMPARE(contentOpacity(screen), 1.0);
    // An effect left in place at full opacity would pass the check above, so this one asks that
    // none remains.
    QCOMPARE(named<QWidget>(screen, "quizContent")->graphicsEffect(), nullptr);
    // Kept until the end of the run, where the completion card's glow has to be brighter than this
    // one.
    const QColor cardGlow = glowBeside(screen, "questionCard");
    QVERIFY2(cardGlow.green() > 8 && cardGlow.red() == 0, qPrintable(cardGlow.name()));
    for (int k = 0; k < 4; ++k) {
        QVERIFY_COLOR(tileBorder(screen, k), kDim);
        QVERIFY_COLOR(tileBorderInner(screen, k), kBlack);
        QVERIFY(!resultIcon(screen, k)->isVisibleTo(screen)); // no icon and no space before answering
    }
    // The progress bar: terminalGreen over a dimGreen track at 0.3, 4 high.
    auto *bar = named<ui::ProgressBar>(screen, "progressBar");
    QCOMPARE(bar->height(), 4);
    // The bar is filled to a tenth of its width, so a twentieth lies in the middle of the fill and
    // one half well inside the empty track. On a bar 800 wide the points are 40 and 400, with the
    // fill ending at 80.
    QVERIFY_COLOR(pixelAt(screen, bar->mapTo(screen, QPoint(bar->width() / 20, 2))), kGreen);
    QVERIFY_COLOR(pixelAt(screen, bar->mapTo(screen, QPoint(bar->width() / 2, 2))),
                  over(kDim, 0.3, overBlack(QColor::fromRgba(AppTheme::panelBlack), 0.8)));

    // Right answer: A on question 1.
    tap(clock, tile(screen, 0), &router);
    // Right answers first, answered questions second.
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 1/1"));
    QVERIFY_COLOR(tileBorder(screen, 0), kGreen);
    QVERIFY_COLOR(tileBorderInner(screen, 0), kGreen); // 2 wide
    QVERIFY_COLOR(tileFill(screen, 0), overBlack(kGreen, 0.1));
    QCOMPARE(resultIcon(screen, 0)->name(), QStringLiteral("check_circle"));
    QCOMPARE(resultIcon(screen, 0)->accessibleName(), QStringLiteral("Correct"));
    QCOMPARE(tile(screen, 0)->accessibleName(), QStringLiteral("A: 9% — your answer, correct"));
    // An option that was neither chosen nor right keeps its plain name.
    QCOMPARE(tile(screen, 1)->accessibleName(), QStringLiteral("B: 25%"));
    QCOMPARE(textOf(screen, "explanationText"), bank[0].explanation);
    QVERIFY(findText(screen, QStringLiteral("Explanation")));
    QVERIFY(advanceButton(screen));
    QCOMPARE(advanceButton(screen)->label(), QStringLiteral("Next Question"));
    QCOMPARE(advanceButton(screen)->iconName(), QStringLiteral("arrow_forward"));
    // The verdict is also put into words on the score text, so it does not depend on colour and
    // icon.
    QVERIFY(named(screen, "scoreText")->accessibleDescription().startsWith(QStringLiteral("Correct")));

    // A second tap on an answered question changes nothing.
    tap(clock, tile(screen, 1), &router);
    // Had the tap on B counted, this would read 1/2.
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 1/1"));
    QVERIFY_COLOR(tileBorder(screen, 1), kDim);
    QVERIFY_COLOR(tileBorderInner(screen, 1), kBlack);
    QCOMPARE(resultIcon(screen, 0)->name(), QStringLiteral("check_circle"));

    // Next question: the score keeps its reading, the content fades in again.
    humanClick(clock, advanceButton(screen));
    // humanClick() leaves the clock at the moment of release, so the new fade can be caught at
    // opacity 0 below. With tap() it would have run out already.
    QCOMPARE(textOf(screen, "questionNumber"), QStringLiteral("Question 2 of 10"));
    QCOMPARE(textOf(screen, "questionText"), bank[1].question);
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 1/1"));
    QVERIFY(!advanceButton(screen));
    QVERIFY(fadeRunning(screen));
    QCOMPARE(contentOpacity(screen), 0.0);
    clock.advance(250);
    // Mid-fade the glowing card is drawn in its own place, only fainter.
    {
        auto *card = named<QWidget>(screen, "questionCard");
        const QColor border = pixelAt(screen, card->mapTo(screen, QPoint(0, card->height() / 2)));
        QVERIFY2(border.green() > 40 && border.green() < 200 && border.red() == 0, qPrintable(border.name()));
    }
    clock.advance(300);
    QCOMPARE(contentOpacity(screen), 1.0);

    // Wrong answer: A on question 2, whose right answer is B.
    tap(clock, tile(screen, 0), &router);
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 1/2"));
    QVERIFY_COLOR(tileBorder(screen, 0), kRed);
    QVERIFY_COLOR(tileBorderInner(screen, 0), kRed);
    QVERIFY_COLOR(tileFill(screen, 0), overBlack(kRed, 0.1));
    // A wrong answer marks two tiles: the chosen one with "cancel" and, further down, the right
    // one with "check_circle".
    QCOMPARE(resultIcon(screen, 0)->name(), QStringLiteral("cancel"));
    QCOMPARE(resultIcon(screen, 0)->accessibleName(), QStringLiteral("Wrong"));
    QVERIFY_COLOR(tileBorder(screen, 1), kGreen);
    QVERIFY_COLOR(tileFill(screen, 1), overBlack(kGreen, 0.1));
    QCOMPARE(resultIcon(screen, 1)->name(), QStringLiteral("check_circle"));
    QCOMPARE(tile(screen, 0)->accessibleName(), QStringLiteral("A: PVC (#3) — your answer, wrong"));
    QCOMPARE(tile(screen, 1)->accessibleName(), QStringLiteral("B: PET (#1) — correct answer"));
    QVERIFY(named(screen, "scoreText")->accessibleDescription().startsWith(QStringLiteral("Wrong")));
    for (int k : {2, 3}) {
        QVERIFY_COLOR(tileBorder(screen, k), kDim);
        QVERIFY_COLOR(tileBorderInner(screen, k), kBlack);
        QVERIFY_COLOR(tileFill(screen, k), kBlack);
        // An empty space of the icon's size keeps the option texts aligned.
        QVERIFY(resultIcon(screen, k)->isVisibleTo(screen));
        QVERIFY(resultIcon(screen, k)->name().isEmpty());
        // Equal text widths in a marked and an unmarked tile show that the empty icon takes up the
        // same room as a drawn one.
        QCOMPARE(tile(screen, k)->findChild<ui::Text *>()->width(), tile(screen, 0)->findChild<ui::Text *>()->width());
    }

    // The rest right, up to the last question.
    for (int i = 2; i < 10; ++i) {
        // Questions 1 and 2 are done, so each round goes on first and answers second. That leaves
        // question 10 answered with the results still closed, and eight right answers added to the
        // one from before: 9 of 10.
        tap(clock, advanceButton(screen), &router);
        tap(clock, tile(screen, bank[size_t(i)].correctAnswerIndex), &router);
    }
    QCOMPARE(textOf(screen, "questionNumber"), QStringLiteral("Question 10 of 10"));
    QCOMPARE(named<ui::ProgressBar>(screen, "progressBar")->value(), 1.0);
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 9/10"));
    QCOMPARE(advanceButton(screen)->label(), QStringLiteral("View Results"));

    // Completion: at once, without a fade and without the running score.
    QTest::mouseClick(advanceButton(screen), Qt::LeftButton);
    // The click above was made without moving the clock, so these checks see the completion view
    // in the instant it opens.
    QVERIFY(!fadeRunning(screen));
    QCOMPARE(contentOpacity(screen), 1.0);
    QVERIFY(named<QWidget>(screen, "completionCard")->isVisibleTo(screen));
    QVERIFY(!named<QWidget>(screen, "questionCard")->isVisibleTo(screen));
    QCOMPARE(topBarScore(screen), QString());
    // The empty score above would also come from a label that is merely hidden; this asks that the
    // bar holds no trailing widget at all.
    QCOMPARE(screen->topBar()->trailing(), nullptr);
    const QColor completionGlow = glowBeside(screen, "completionCard");
    QVERIFY2(completionGlow.green() > cardGlow.green() && completionGlow.red() == 0, qPrintable(completionGlow.name()));
    QVERIFY(findText(screen, QStringLiteral("QUIZ COMPLETED!")));
    QVERIFY(findText(screen, QStringLiteral("Your Score")));
    // The final score is written with spaces around the slash, unlike the running score in the
    // bar.
    QCOMPARE(textOf(screen, "finalScore"), QStringLiteral("9 / 10"));
    QCOMPARE(textOf(screen, "percentage"), QStringLiteral("90%"));
    QCOMPARE(named<ui::Icon>(screen, "verdictIcon")->name(), QStringLiteral("emoji_events"));
    QCOMPARE(textOf(screen, "verdictText"), QStringLiteral("🌟 Excellent! You're a sustainability expert!"));
    auto *home = named<ui::LabelButton>(screen, "homeButton");
    QCOMPARE(home->iconName(), QStringLiteral("home"));
    QCOMPARE(home->look().border, kDim);
    QCOMPARE(home->look().borderWidth, 1.0);
    QCOMPARE(named<ui::LabelButton>(screen, "tryAgainButton")->iconName(), QStringLiteral("refresh"));

    // Try Again: question 1, unanswered, score back in the bar, fading in.
    tap(clock, named<QWidget>(screen, "tryAgainButton"), &router);
    QCOMPARE(textOf(screen, "questionNumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(textOf(screen, "questionText"), bank[0].question);
    QCOMPARE(topBarScore(screen), QStringLiteral("Score: 0/0"));
    QVERIFY(!advanceButton(screen));
    QVERIFY(!named<QWidget>(screen, "completionCard")->isVisibleTo(screen));
    QVERIFY_COLOR(tileBorder(screen, 0), kDim);

    // Retake quickly to the end and go home.
    for (int i = 0; i < 10; ++i) {
        // D is right on question 3 alone, so the retake must end at 1. A score carried over from
        // the first run would show up as 10.
        tap(clock, tile(screen, 3), &router);
        tap(clock, advanceButton(screen), &router);
    }
    QCOMPARE(textOf(screen, "finalScore"), QStringLiteral("1 / 10"));
    // Two runs with a restart between them still read the same bank.
    QCOMPARE(&QuizData::questions(), &bank);
    tap(clock, named<QWidget>(screen, "homeButton"), &router);
    // Gives the change of page time to finish, on top of the 600 that tap() has already run.
    clock.advance(700);
    QCOMPARE(router.location(), QStringLiteral("/"));
}

void QuizTest::alwaysAnsweringAScoresOneOfTen()
{
    ManualClock clock;
    // The screen stands here without a router, so it is also the window that tap() moves the
    // pointer in.
    QuizScreen screen;
    screen.resize(900, 1300);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    for (int i = 0; i < 10; ++i) {
        tap(clock, tile(&screen, 0), &screen);
        tap(clock, advanceButton(&screen), &screen);
    }
    QCOMPARE(textOf(&screen, "finalScore"), QStringLiteral("1 / 10"));
    QCOMPARE(textOf(&screen, "percentage"), QStringLiteral("10%"));
    QCOMPARE(named<ui::Icon>(&screen, "verdictIcon")->name(), QStringLiteral("eco"));
    QCOMPARE(textOf(&screen, "verdictText"),
             QStringLiteral("🌍 Keep exploring! Every bit of knowledge helps our planet."));
}

// Each answered question but the last offers the next one; the last, the results.
void QuizTest::advanceButtonNamesWhatComesNext()
{
    ManualClock clock;
    QuizScreen screen;
    screen.resize(900, 1300);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QStringList labels, expected;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(textOf(&screen, "questionNumber"), QStringLiteral("Question %1 of 10").arg(i));
        QVERIFY(!advanceButton(&screen));
        // The clock stands still after this click, so the advance button has to appear at once.
        QTest::mouseClick(tile(&screen, 1), Qt::LeftButton);
        QVERIFY(advanceButton(&screen));
        labels << advanceButton(&screen)->label();
        expected << (i < 10 ? QStringLiteral("Next Question") : QStringLiteral("View Results"));
        QTest::mouseClick(advanceButton(&screen), Qt::LeftButton);
        // A single frame: the next question is answered while its content has barely begun to fade
        // in, so answering must not wait for the fade.
        clock.advance(16);
    }
    QCOMPARE(labels, expected); // index i is question i + 1
    QVERIFY(named<QWidget>(&screen, "completionCard")->isVisibleTo(&screen));
}

void QuizTest::leavingMidQuizStartsAfresh()
{
    ManualClock clock;
    Router router(QStringLiteral("/quiz"));
    router.resize(900, 1300);
    router.show();
    QVERIFY(QTest::qWaitForWindowExposed(&router));
    // A QPointer turns null when its widget is destroyed. That makes the later check for !first
    // possible, where a plain pointer would dangle.
    QPointer<QWidget> first = router.currentScreen();
    // Three right answers leave question 4 open and a score behind, which the second visit must
    // not show.
    for (int i = 0; i < 3; ++i) {
        tap(clock, tile(first, QuizData::questions()[size_t(i)].correctAnswerIndex), &router);
        tap(clock, advanceButton(first), &router);
    }
    QCOMPARE(textOf(first, "questionNumber"), QStringLiteral("Question 4 of 10"));

    // The back control leaves for home; the quiz page and its state go.
    tap(clock, first->findChild<ui::TopBar *>()->backButton(), &router);
    // The old page is expected to be gone only after the page change, so the clock has to run
    // before first is checked.
    clock.advance(700);
    QCOMPARE(router.location(), QStringLiteral("/"));
    QVERIFY(!first);

    router.go(QStringLiteral("/quiz"));
    clock.advance(700);
    QWidget *again = router.currentScreen();
    QCOMPARE(textOf(again, "questionNumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(topBarScore(again), QStringLiteral("Score: 0/0"));
    QVERIFY(!advanceButton(again));
}

void QuizTest::sizesFollowTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    // Whether the closing buttons sit one above the other for want of room.
    QTest::addColumn<bool>("stacked");
    // 600 itself counts as wide and 599 as compact. The rows at 390 and 320 show that stacking is
    // a matter of room and not of the compact layout as such.
    QTest::newRow("600 is wide") << 600 << false << false;
    QTest::newRow("599 is compact") << 599 << true << false;
    QTest::newRow("1280 is wide") << 1280 << false << false;
    QTest::newRow("390 is compact") << 390 << true << false;
    QTest::newRow("320 stacks the buttons") << 320 << true << true;
}

void QuizTest::sizesFollowTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, compact);
    QFETCH(bool, stacked);
    // The limit is tested on a fraction too: 599.9 is not rounded up to 600. These two checks do
    // not depend on the row.
    QVERIFY(ui::isCompactWidth(599.9));
    QVERIFY(!ui::isCompactWidth(600));

    ManualClock clock;
    QuizScreen screen;
    screen.resize(width, 1400);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.isCompact(), compact);
    // Takes the compact value first and the wide one second. It returns a double because QCOMPARE
    // wants both sides of one type, which is also why the integer margins below are converted.
    auto pick = [compact](int c, int w) { return double(compact ? c : w); };
    auto margin = [&](const char *name) { return named<QWidget>(&screen, name)->layout()->contentsMargins().left(); };

    QCOMPARE(screen.topBar()->title()->style().size, pick(18, 20));
    QCOMPARE(screen.topBar()->title()->style().letterSpacing, AppTheme::logoText().letterSpacing);
    QCOMPARE(named(&screen, "questionText")->style().size, pick(16, 18));
    QCOMPARE(tile(&screen, 0)->findChild<ui::Text *>()->style().size, pick(14, 16));
    QCOMPARE(double(named<ui::CenteredColumn>(&screen, "quizContent")->padding()), pick(16, 24));
    QCOMPARE(double(margin("questionCard")), pick(20, 24));
    QCOMPARE(double(tile(&screen, 0)->layout()->contentsMargins().left()), pick(16, 20));

    // The explanation and the advance button appear once a question is answered, so their sizes
    // can be read from here on.
    tap(clock, tile(&screen, 0), &screen);
    QCOMPARE(findText(&screen, QStringLiteral("Explanation"))->property("text").toString(), QStringLiteral("Explanation"));
    QCOMPARE(static_cast<ui::Text *>(findText(&screen, QStringLiteral("Explanation")))->style().size, pick(14, 16));
    QCOMPARE(named(&screen, "explanationText")->style().size, pick(13, 14));
    QCOMPARE(double(margin("explanationPanel")), pick(16, 20));
    // Padding of 16 above and below the line of text, with a minimum of 40. A font 18.2 high is
    // rounded up to 19 and gives 51; the minimum takes over when the text is less than 8 high.
    QCOMPARE(advanceButton(&screen)->sizeHint().height(),
             std::max(40, 16 + 16 + int(std::ceil(QFontMetricsF(advanceButton(&screen)->labelStyle().font()).height()))));

    for (int i = 0; i < 10; ++i) {
        // Question 1 was answered above and a second tap would do nothing, so the first round just
        // goes on. The tenth advance opens the results.
        if (i > 0)
            tap(clock, tile(&screen, 0), &screen);
        tap(clock, advanceButton(&screen), &screen);
    }
    QCOMPARE(named<ui::Icon>(&screen, "verdictIcon")->iconSize(), pick(64, 80));
    QCOMPARE(static_cast<ui::Text *>(findText(&screen, QStringLiteral("QUIZ COMPLETED!")))->style().size, pick(24, 28));
    QCOMPARE(static_cast<ui::Text *>(findText(&screen, QStringLiteral("Your Score")))->style().size, pick(16, 18));
    QCOMPARE(named(&screen, "finalScore")->style().size, pick(36, 48));
    QCOMPARE(named(&screen, "percentage")->style().size, pick(20, 24));
    QCOMPARE(named(&screen, "verdictText")->style().size, pick(14, 16));
    QCOMPARE(double(margin("completionCard")), pick(24, 32));

    // The two buttons are centred in the card, side by side or stacked.
    QWidget *card = named<QWidget>(&screen, "completionCard");
    // Both rectangles are in the card's coordinates, so they can be compared with each other and
    // with the card.
    const QRect again(named<QWidget>(&screen, "tryAgainButton")->mapTo(card, QPoint()),
                      named<QWidget>(&screen, "tryAgainButton")->size());
    const QRect home(named<QWidget>(&screen, "homeButton")->mapTo(card, QPoint()),
                     named<QWidget>(&screen, "homeButton")->size());
    QVERIFY(card->rect().contains(again) && card->rect().contains(home));
    if (stacked) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of
        // 16. A button at 100 with height 40 has its bottom at 139, so the next starts at 156. The
        // same goes for right() further down.
        QCOMPARE(home.top(), again.bottom() + 1 + 16);
        // Halving whole pixels can be off by one, which the tolerance allows for.
        QVERIFY(qAbs(again.center().x() - card->width() / 2) <= 1);
        QVERIFY(qAbs(home.center().x() - card->width() / 2) <= 1);
    } else {
        QCOMPARE(home.top(), again.top());
        QCOMPARE(home.left(), again.right() + 1 + 16);
        // Here the pair is centred as a whole, measured from the left edge of the first button to
        // the right edge of the second.
        QVERIFY(qAbs((again.left() + home.right()) / 2 - card->width() / 2) <= 1);
    }

    // Crossing the boundary restyles the view in place.
    screen.resize(compact ? 800 : 400, 1400);
    // The arguments are swapped because the width is now on the other side of the limit: a row
    // that began compact is 800 wide and expects 48. The clock is not advanced, so the new size
    // must apply at once.
    QCOMPARE(named(&screen, "finalScore")->style().size, pick(48, 36));
}

void QuizTest::keyboardAnswersAndGoesOn()
{
    ManualClock clock;
    QuizScreen screen;
    screen.resize(900, 1300);
    screen.show();
    // Active and not merely exposed: QApplication::focusWidget() is null as long as no window of
    // the application has the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QCOMPARE(QApplication::focusWidget(), &screen);

    // Modified letters and letters past the last option do nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    // E and 5 both point at a fifth option, while the question has four.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(topBarScore(&screen), QStringLiteral("Score: 0/0"));

    // "B" answers option B (wrong on question 1); the advance button takes the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    QCOMPARE(topBarScore(&screen), QStringLiteral("Score: 0/1"));
    QCOMPARE(resultIcon(&screen, 1)->name(), QStringLiteral("cancel"));
    // With the focus on the button, Return or Space can go on without a Tab in between.
    QCOMPARE(QApplication::focusWidget(), advanceButton(&screen));
    QVERIFY(advanceButton(&screen)->showsFocusRing());
    // Once answered, further letters are ignored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QCOMPARE(topBarScore(&screen), QStringLiteral("Score: 0/1"));

    // Enter on the focused advance button goes on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Keeps the event loop running until the text matches or the time is up, so the change may
    // come some time after the key press.
    QTRY_COMPARE(textOf(&screen, "questionNumber"), QStringLiteral("Question 2 of 10"));
    // The button is gone with the new question, so the focus must return to the screen for the
    // next letter or digit to reach it.
    QCOMPARE(QApplication::focusWidget(), &screen);

    // Digits choose too: "2" is B, right on question 2; Space goes on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(topBarScore(&screen), QStringLiteral("Score: 1/2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(textOf(&screen, "questionNumber"), QStringLiteral("Question 3 of 10"));

    // Tab passes the back control, then reaches the first option, which answers with Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.topBar()->backButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tile(&screen, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The first option is A, but question 3 wants D, so the count of answers rises and the score
    // does not.
    QCOMPARE(topBarScore(&screen), QStringLiteral("Score: 1/3"));
    QCOMPARE(tile(&screen, 3)->accessibleName(), QStringLiteral("D: 450+ years — correct answer"));
    QCOMPARE(QApplication::focusWidget(), advanceButton(&screen));
}

// Creates the application and runs the slots of QuizTest. As the Q_OBJECT class is defined in this
// source file and not in a header, its moc output has to be included below.
QTEST_MAIN(QuizTest)
#include "tst_quiz.moc"
