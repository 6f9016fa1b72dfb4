#include "models/facts_model.h"
#include "render/fade.h"
#include "screens/facts_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/panel.h"
#include "ui/snackbar.h"
#include "ui/text.h"
#include "utils/app_router.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QtTest>
#include <cmath>
#include <deque>
#include <memory>

namespace {

// Numbers start at 1, so fact(1) is index 0. A number of 0 or one past the end makes at() throw
// instead of reading outside the catalogue.
const GreenFact *fact(int number) { return &FactsData::facts().at(size_t(number - 1)); }

// Recovers the number by pointer subtraction: a pointer to the second element gives 1 + 1 = 2.
// That is defined only for pointers into the catalogue array itself, so never pass the address of
// a copied GreenFact.
QList<int> numbersOf(const QList<const GreenFact *> &facts)
{
    QList<int> out;
    for (const GreenFact *f : facts)
        out << int(f - FactsData::facts().data()) + 1;
    return out;
}

// Works on UTF-32, so a character outside the 16-bit range gives one entry instead of two
// surrogates; 0x1F30A stays a single value.
QList<uint> codePoints(const QString &s)
{
    QList<uint> out;
    for (char32_t c : s.toUcs4())
        out << uint(c);
    return out;
}

// A generator that returns scripted picks (0 once the script runs out) and
// records the bound of every draw.
struct ScriptedRandom {
    // Held by shared pointer because source() hands out a closure that copies them: picks queued
    // after the screen is built still reach its generator, and the test can read the bounds
    // recorded there.
    std::shared_ptr<std::deque<int>> picks = std::make_shared<std::deque<int>>();
    std::shared_ptr<QList<int>> bounds = std::make_shared<QList<int>>();

    FactsScreen::RandomSource source() const
    {
        // The captures are copies of the shared pointers, so both containers live as long as the
        // generator does, even if the ScriptedRandom is gone first.
        return [picks = picks, bounds = bounds](int bound) {
            // Recorded before the empty check, so draws made after the script has run out are
            // counted too.
            bounds->append(bound);
            if (picks->empty())
                return 0;
            const int v = picks->front();
            picks->pop_front();
            return v;
        };
    }
    // Queues the picks that draw these catalogue facts while "All" is chosen.
    void queueFacts(std::initializer_list<int> numbers) const
    {
        // A pick is an index into the current candidates, and it equals number - 1 only when the
        // candidates are the whole catalogue. Inside a category, push the position within that
        // category's list instead.
        for (int n : numbers)
            picks->push_back(n - 1);
    }
};

// Matches on the visible text because the tags share one object name. Returns null when no tag has
// that text.
QAbstractButton *tag(QWidget *screen, const QString &entry)
{
    for (auto *b : screen->findChildren<QAbstractButton *>(QStringLiteral("categoryTag")))
        if (b->text() == entry)
            return b;
    return nullptr;
}

// Finds a button by object name, and returns null if there is none.
QAbstractButton *button(QWidget *screen, const char *name)
{
    return screen->findChild<QAbstractButton *>(QLatin1String(name));
}

// The facts listed under "Recent Facts", top to bottom; empty while the panel is hidden.
QStringList recentFacts(QWidget *screen)
{
    // Visibility is asked relative to the screen, so the answer depends on what the screen itself
    // hides and not on whether the window is up.
    QStringList out;
    auto *panel = screen->findChild<QWidget *>(QStringLiteral("recentFacts"));
    if (!panel || !panel->isVisibleTo(screen))
        return out;
    for (auto *row : panel->findChildren<QWidget *>(QStringLiteral("recentFact"))) {
        // A row may exist as a child and still be hidden; counting it would report facts the user
        // can't see.
        if (!row->isVisibleTo(screen))
            continue;
        const QStringList texts = shownTexts(row); // emoji, category, fact
        // value() gives an empty string if a row shows fewer than three texts, so such a row fails
        // the caller's comparison instead of asserting here.
        out << texts.value(2);
    }
    return out;
}

QString cardText(QWidget *screen)
{
    return screen->findChild<ui::Text *>(QStringLiteral("factText"))->text();
}

// Counts the events of one type a widget receives while it lives.
class EventCounter : public QObject {
public:
    EventCounter(QObject *o, QEvent::Type type, int *count) : m_type(type), m_count(count)
    {
        o->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

// The slot marks the card's resting place. Tests subtract the slot's y() from the card's to
// measure how far the card is displaced, which relies on both positions being relative to the same
// origin.
QWidget *card(QWidget *screen) { return screen->findChild<QWidget *>(QStringLiteral("factCard")); }
QWidget *cardSlot(QWidget *screen) { return screen->findChild<QWidget *>(QStringLiteral("factCardSlot")); }

// One pixel as drawn, rendering only that pixel of the screen.
QColor dotAt(QWidget *screen, QPoint p) { return screen->grab(QRect(p, QSize(1, 1))).toImage().pixelColor(0, 0); }

// Resizes before showing, so the screen first appears at the requested size. With nothing queued
// the opening draw gets pick 0, which is fact 1; picks pushed after this returns serve the later
// draws.
std::unique_ptr<FactsScreen> openScreen(const ScriptedRandom &random, QSize size = {1280, 800})
{
    auto screen = std::make_unique<FactsScreen>(random.source());
    screen->resize(size);
    screen->show();
    return screen;
}

} // namespace

class FactsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void factsByCategory_data();
    void factsByCategory();
    void categoriesAreDistinctAndSortedByCodeUnit();
    void queriesReturnEqualButSeparateLists();
    void catalogueEntries_data();
    void catalogueEntries();

    void history_data();
    void history();
    void singleFactCategoryRedrawsItAndReplaysTheCard();
    void risingCardIsNotPaintedAgainAsItMoves();
    void categoryLimitsTheDraw();
    void exactlyOneTagIsChosen();
    void tappingTheChosenTagDrawsAgain_data();
    void tappingTheChosenTagDrawsAgain();
    void shareCopiesTheSentenceAndShowsASnackBar();
    void snackBarStaysUpFourSeconds();
    void snackBarMovesEveryFrame_data();
    void snackBarMovesEveryFrame();
    void snackBarLeavesInFullAfterALateWait();
    void keyboardDrawsAndCopies();
    void layoutFollowsWidth_data();
    void layoutFollowsWidth();
    void backLeavesTheScreenAndDropsIt();
};

// ---------------------------------------------------------------------------
// Catalogue

void FactsTest::factsByCategory_data()
{
    // Column names and types have to match the QFETCH calls in the test exactly, and each row must
    // supply its values in this order.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QList<int>>("facts");
    QTest::newRow("Decomposition") << "Decomposition" << QList<int>{2, 9, 13, 24};
    QTest::newRow("Ocean Pollution") << "Ocean Pollution" << QList<int>{1, 10};
    QTest::newRow("Carbon Impact") << "Carbon Impact" << QList<int>{25};
    // "All" is a choice on the screen and not a category of the catalogue, so it finds nothing,
    // and so do the wrong letter case and the empty string: matching is exact.
    QTest::newRow("All is no category") << "All" << QList<int>{};
    QTest::newRow("other letter case") << "decomposition" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void FactsTest::factsByCategory()
{
    QFETCH(QString, category);
    QFETCH(QList<int>, facts);
    const auto found = FactsData::getFactsByCategory(category);
    QCOMPARE(numbersOf(found), facts);
    // The list points into the shared catalogue, so the screen can tell facts apart by identity.
    for (const GreenFact *f : found)
        QCOMPARE(f, fact(numbersOf({f}).first()));
}

void FactsTest::categoriesAreDistinctAndSortedByCodeUnit()
{
    // The 25 facts share these 17 categories, each listed once. Code unit order doesn't depend on
    // the locale: "Waste Stats" precedes "Water Pollution" because 's' is less than 't'.
    const QStringList expected = {"Beach Pollution",    "Carbon Impact",     "Consumption",      "Decomposition",
                                  "Energy Savings",     "Future Projections", "Health Impact",   "Ocean Pollution",
                                  "Production Growth",  "Production Stats",  "Recycling Benefits", "Recycling Stats",
                                  "Single-Use Stats",   "Usage Stats",       "Waste Stats",      "Water Pollution",
                                  "Wildlife Impact"};
    QCOMPARE(FactsData::getCategories(), expected);
}

void FactsTest::queriesReturnEqualButSeparateLists()
{
    QStringList a = FactsData::getCategories();
    const QStringList b = FactsData::getCategories();
    QCOMPARE(a, b);
    // Emptying one result must leave the next query untouched, which would fail if callers were
    // given a reference to one shared list.
    a.clear();
    QCOMPARE(FactsData::getCategories(), b);

    auto x = FactsData::getFactsByCategory(QStringLiteral("Decomposition"));
    const auto y = FactsData::getFactsByCategory(QStringLiteral("Decomposition"));
    QCOMPARE(x, y);
    // Removes a pointer from the caller's list, not a fact from the catalogue; the new query and
    // the size of 25 below confirm both.
    x.removeFirst();
    QCOMPARE(numbersOf(FactsData::getFactsByCategory(QStringLiteral("Decomposition"))), (QList<int>{2, 9, 13, 24}));
    QCOMPARE(FactsData::facts().size(), size_t(25));
}

void FactsTest::catalogueEntries_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("category");
    // Emoji are compared as code points so that an invisible trailing 0xFE0F shows up as a
    // difference.
    QTest::addColumn<QList<uint>>("emoji");
    QTest::newRow("1") << 1 << "Every minute, one garbage truck worth of plastic is dumped into our oceans."
                       << "Ocean Pollution" << QList<uint>{0x1F30A};
    QTest::newRow("2: variation selector") << 2
                                           << "A single plastic bag takes up to 1,000 years to degrade in a landfill."
                                           << "Decomposition" << QList<uint>{0x1F6CD, 0xFE0F};
    QTest::newRow("7: apostrophe") << 7 << "91% of plastic waste isn't recycled globally." << "Recycling Stats"
                                   << QList<uint>{0x1F4CA};
    // A flag is a pair of code points, so this row also covers an emoji with more than one visible
    // part.
    QTest::newRow("23: flag") << 23 << "Americans throw away 35 billion plastic bottles every year." << "Waste Stats"
                              << QList<uint>{0x1F1FA, 0x1F1F8};
    QTest::newRow("25") << 25 << "The carbon footprint of plastic is about 6kg CO2 per kg of plastic."
                        << "Carbon Impact" << QList<uint>{0x1F321, 0xFE0F};
}

void FactsTest::catalogueEntries()
{
    QFETCH(int, number);
    QFETCH(QString, sentence);
    QFETCH(QString, category);
    QFETCH(QList<uint>, emoji);
    QCOMPARE(fact(number)->fact, sentence);
    QCOMPARE(fact(number)->category, category);
    QCOMPARE(codePoints(fact(number)->emoji), emoji);

    // The variation selector ends exactly these emoji; an editor would lose it silently.
    QList<int> withSelector;
    // Scans the whole catalogue whatever the current row is. The upper limit is written out, so it
    // has to change along with the list below when facts are added.
    for (int n = 1; n <= 25; ++n)
        if (fact(n)->emoji.endsWith(QChar(0xFE0F)))
            withSelector << n;
    QCOMPARE(withSelector, (QList<int>{2, 3, 4, 10, 14, 15, 17, 18, 25}));
}

// ---------------------------------------------------------------------------
// Screen

void FactsTest::history_data()
{
    QTest::addColumn<QList<int>>("draws"); // the opening draw, then one per "Next Fact"
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<QList<int>>("listed"); // under "Recent Facts", top first; none: no panel

    // The panel needs at least two facts in the history, so a single one is expected to list
    // nothing.
    QTest::newRow("opening: one fact, no panel") << QList<int>{3} << QList<int>{3} << QList<int>{};
    QTest::newRow("second distinct fact shows the panel") << QList<int>{3, 7} << QList<int>{3, 7} << QList<int>{7, 3};
    // Drawing 3 again neither moves it to the end nor adds it twice, although the card does show
    // 3.
    QTest::newRow("repeated fact keeps its place")
        << QList<int>{3, 7, 9, 3} << QList<int>{3, 7, 9} << QList<int>{9, 7, 3};
    QTest::newRow("same fact twice in a row is one entry") << QList<int>{4, 4} << QList<int>{4} << QList<int>{};
    // The history keeps ten facts and the panel lists the newest five. After 1 to 11, fact 1 has
    // gone, and 11 down to 7 are listed.
    QTest::newRow("eleventh distinct fact drops the oldest")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
        << QList<int>{11, 10, 9, 8, 7};
    // Fact 1 was pushed out by 11, so drawing it again appends it and pushes out 2 in turn.
    QTest::newRow("dropped fact comes back as new")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1} << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 1}
        << QList<int>{1, 11, 10, 9, 8};
    // Fact 6 is still among the ten, so nothing is appended and nothing is dropped.
    QTest::newRow("repeat in a full history changes nothing")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 6} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
        << QList<int>{11, 10, 9, 8, 7};
}

void FactsTest::history()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, history);
    QFETCH(QList<int>, listed);

    ScriptedRandom random;
    // Same conversion as queueFacts(), done by hand because that takes an initializer list and the
    // draws come in a QList.
    for (int n : draws)
        random.picks->push_back(n - 1);
    auto screen = openScreen(random);
    // Starts at 1 because opening the screen has already used the first pick.
    for (qsizetype i = 1; i < draws.size(); ++i)
        QTest::mouseClick(button(screen.get(), "nextFactButton"), Qt::LeftButton);

    QCOMPARE(numbersOf(screen->factsHistory()), history);
    // Compared with the last draw, not the last history entry: after 3, 7, 9, 3 the card shows 3
    // while the history ends in 9.
    QCOMPARE(screen->currentFact(), fact(draws.last()));
    // The quotation marks belong to the displayed text alone; the accessible name carries the bare
    // sentence.
    QCOMPARE(cardText(screen.get()), u'"' + fact(draws.last())->fact + u'"');
    QCOMPARE(card(screen.get())->accessibleName(), fact(draws.last())->fact);
    QStringList expected;
    for (int n : listed)
        expected << fact(n)->fact;
    QCOMPARE(recentFacts(screen.get()), expected);
    // One draw per action and none besides, each over all 25 facts: a hidden redraw on a repeated
    // fact would add an extra bound.
    QVERIFY(random.bounds->size() == draws.size() && random.bounds->count(25) == draws.size());
}

void FactsTest::singleFactCategoryRedrawsItAndReplaysTheCard()
{
    // Declared before the screen, so it is destroyed after it and outlasts the animations it
    // drives.
    ManualClock clock;
    ScriptedRandom random;
    // Only the opening draw is scripted. The later draws get 0, the one valid index in a category
    // with a single fact.
    random.queueFacts({5});
    auto screen = openScreen(random);
    QWidget *c = card(screen.get());
    QVERIFY(render::widgetOpacity(c) < 0.05);
    // The opening draw plays the entrance too: the card starts almost invisible and is opaque and
    // at rest 700 ms later.
    clock.advance(700);
    QCOMPARE(render::widgetOpacity(c), 1.0);
    QCOMPARE(c->y(), cardSlot(screen.get())->y());

    QTest::mouseClick(tag(screen.get(), QStringLiteral("Carbon Impact")), Qt::LeftButton);
    // Round 0 examines the draw made by the tag click above; rounds 1 and 2 press the button.
    for (int press = 0; press < 3; ++press) {
        if (press > 0)
            QTest::mouseClick(button(screen.get(), "nextFactButton"), Qt::LeftButton);
        QCOMPARE(screen->currentFact(), fact(25));
        QCOMPARE(random.bounds->last(), 1);
        // Faded out and lowered right after the draw, in place and opaque once both clocks ran.
        QVERIFY2(render::widgetOpacity(c) < 0.05, qPrintable(QString::number(render::widgetOpacity(c))));
        // Distance below the slot. It should be a tenth of the card's height, give or take a pixel
        // of rounding: a card 200 high starts 20 low, and has to be less than 5 low after 300 ms.
        const int lowered = c->y() - cardSlot(screen.get())->y();
        QVERIFY2(qAbs(lowered - qRound(0.1 * c->height())) <= 1, qPrintable(QString::number(lowered)));
        clock.advance(300);
        QVERIFY(c->y() - cardSlot(screen.get())->y() < lowered / 4);  // ease-out: mostly risen
        QVERIFY(render::widgetOpacity(c) > 0.1 && render::widgetOpacity(c) < 0.6); // ease-in: still fading
        // Makes 620 ms since the draw, by which time both the rise and the fade must have ended.
        // Each round therefore starts from a card at rest.
        clock.advance(320);
        QCOMPARE(render::widgetOpacity(c), 1.0);
        QCOMPARE(c->y(), cardSlot(screen.get())->y());
    }
    // Fact 25 was drawn three times and still takes one entry.
    QCOMPARE(numbersOf(screen->factsHistory()), (QList<int>{5, 25}));
}

// The card fades as a picture of itself: rising into place moves the picture,
// and nothing in the card paints again once its first frame is drawn.
void FactsTest::risingCardIsNotPaintedAgainAsItMoves()
{
    ManualClock clock;
    ScriptedRandom random;
    random.queueFacts({5, 9});
    auto screen = openScreen(random);
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    clock.advance(700);
    QTest::mouseClick(button(screen.get(), "nextFactButton"), Qt::LeftButton);
    clock.advance(16);
    QWidget *c = card(screen.get());
    const int lowered = c->y();
    auto *text = screen->findChild<ui::Text *>(QStringLiteral("factText"));
    int textPaints = 0, screenPaints = 0;
    EventCounter counting(text, QEvent::Paint, &textPaints);
    EventCounter shown(c->parentWidget(), QEvent::Paint, &screenPaints); // beneath the card
    // Nor what its glow sweeps over, above and below it: the filter's
    // tags and the buttons (but the one clicked, whose ripple spreads).
    int aroundPaints = 0;
    std::vector<std::unique_ptr<EventCounter>> around;
    for (QAbstractButton *w : {button(screen.get(), "shareButton"), tag(screen.get(), QStringLiteral("All")),
                               tag(screen.get(), QStringLiteral("Recycling Benefits"))})
        around.push_back(std::make_unique<EventCounter>(w, QEvent::Paint, &aroundPaints));
    for (int frame = 0; frame < 15; ++frame)
        clock.advance(16);
    QVERIFY2(c->y() < lowered, qPrintable(QStringLiteral("%1 -> %2").arg(lowered).arg(c->y())));
    QVERIFY(render::widgetOpacity(c) < 1);
    QVERIFY2(screenPaints >= 10, qPrintable(QString::number(screenPaints))); // it moved on screen
    QCOMPARE(textPaints, 0);
    QCOMPARE(aroundPaints, 0);
    // At rest they paint themselves again.
    clock.advance(1000);
    for (const char *name : {"categoryFilter", "factActions"})
        QVERIFY2(!screen->findChild<QWidget *>(QLatin1String(name))->graphicsEffect(), name);
}

void FactsTest::categoryLimitsTheDraw()
{
    // The platform's generator: whatever it draws stays in the category.
    FactsScreen screen;
    screen.resize(1280, 800);
    screen.show();
    QTest::mouseClick(tag(&screen, QStringLiteral("Decomposition")), Qt::LeftButton);
    QSet<int> seen;
    for (int i = 0; i < 60; ++i) {
        const int n = numbersOf({screen.currentFact()}).first();
        QVERIFY2(QList<int>({2, 9, 13, 24}).contains(n), qPrintable(QString::number(n)));
        seen << n;
        QTest::mouseClick(button(&screen, "nextFactButton"), Qt::LeftButton);
    }
    QCOMPARE(seen.size(), 4); // 60 uniform draws miss one of four with odds about 4 × 0.75^60

    // Scripted: the last candidate of the category is reachable, and "All" opens the whole catalogue again.
    ScriptedRandom random;
    auto scripted = openScreen(random);
    random.picks->push_back(3);
    QTest::mouseClick(tag(scripted.get(), QStringLiteral("Decomposition")), Qt::LeftButton);
    QCOMPARE(random.bounds->last(), 4);
    QCOMPARE(scripted->currentFact(), fact(24));
    // A source that strays past either end still draws from the category.
    random.picks->push_back(4);
    QTest::mouseClick(button(scripted.get(), "nextFactButton"), Qt::LeftButton);
    QCOMPARE(scripted->currentFact(), fact(24));
    random.picks->push_back(-3);
    QTest::mouseClick(button(scripted.get(), "nextFactButton"), Qt::LeftButton);
    QCOMPARE(scripted->currentFact(), fact(2));
    random.picks->push_back(24);
    QTest::mouseClick(tag(scripted.get(), QStringLiteral("All")), Qt::LeftButton);
    QCOMPARE(random.bounds->last(), 25);
    QCOMPARE(scripted->currentFact(), fact(25));
    QCOMPARE(scripted->selectedCategory(), std::nullopt);
}

void FactsTest::exactlyOneTagIsChosen()
{
    ScriptedRandom random;
    auto screen = openScreen(random);
    const auto tags = screen->findChildren<QAbstractButton *>(QStringLiteral("categoryTag"));
    // The 17 categories plus "All", which comes first.
    QCOMPARE(tags.size(), 18);
    QCOMPARE(tags.first()->text(), QStringLiteral("All"));

    // A failing QCOMPARE in here returns from the lambda only: the test is marked as failed, but
    // the statements after the call still run.
    auto check = [&](const QString &expected) {
        int chosen = 0;
        for (QAbstractButton *t : tags) {
            const bool isIt = t->text() == expected;
            chosen += t->isChecked();
            QCOMPARE(t->isChecked(), isIt);
            // Chosen: terminalGreen at 0.2 over the black page; otherwise no fill
            // (sampled left of the text, inside the border).
            const QColor fill = pixelAt(t, QPoint(5, t->height() / 2));
            // 0.2 of a full green channel is 0.2 × 255 = 51, with red and blue at zero.
            QCOMPARE(fill, isIt ? QColor(0, 51, 0) : QColor(Qt::black));
        }
        QCOMPARE(chosen, 1);
    };
    check(QStringLiteral("All"));
    // "Waste Stats" comes twice in a row to show that tapping the chosen tag doesn't uncheck it,
    // as a plain toggle would.
    for (const QString entry : {QStringLiteral("Waste Stats"), QStringLiteral("Waste Stats"),
                                QStringLiteral("Beach Pollution"), QStringLiteral("All")}) {
        QTest::mouseClick(tag(screen.get(), entry), Qt::LeftButton);
        check(entry);
    }
    // Keyboard: Space on a focused tag chooses it as a click does.
    tag(screen.get(), QStringLiteral("Consumption"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tag(screen.get(), QStringLiteral("Consumption")), Qt::Key_Space);
    check(QStringLiteral("Consumption"));
    // The script is empty, so the pick is 0: the first fact in Consumption.
    QCOMPARE(screen->currentFact(), fact(15));
}

void FactsTest::tappingTheChosenTagDrawsAgain_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("first");  // the fact on the card once the entry is chosen
    QTest::addColumn<int>("pick");   // the generator's pick for the second tap
    QTest::addColumn<int>("bound");  // the number of candidates
    QTest::addColumn<int>("second"); // the fact drawn by the second tap
    // Pick 16 over the whole catalogue is fact 16 + 1 = 17.
    QTest::newRow("All, chosen on opening") << "All" << 3 << 16 << 25 << 17;
    // Here picks are positions in 2, 9, 13, 24: the first tap gets 0 and shows 2, the second gets
    // 3 and shows 24.
    QTest::newRow("a category") << "Decomposition" << 2 << 3 << 4 << 24;
    QTest::newRow("a category of one fact") << "Carbon Impact" << 25 << 0 << 1 << 25;
}

// A tap on the tag already chosen draws a fact again, and the card fades
// in and rises again, even when the draw can only bring the same fact.
void FactsTest::tappingTheChosenTagDrawsAgain()
{
    QFETCH(QString, entry);
    QFETCH(int, first);
    QFETCH(int, pick);
    QFETCH(int, bound);
    QFETCH(int, second);
    ManualClock clock;
    ScriptedRandom random;
    random.queueFacts({3});
    auto screen = openScreen(random);
    // "All" is already chosen on opening, with fact 3 on the card. Other entries need a first tap,
    // with pick 0, before the tap under test can be a second one.
    if (entry != QLatin1String("All")) {
        random.picks->push_back(0);
        QTest::mouseClick(tag(screen.get(), entry), Qt::LeftButton);
    }
    QCOMPARE(screen->currentFact(), fact(first));
    // Lets the entrance finish, so that the border is at full colour and a new fade can be told
    // from the old one.
    clock.advance(700);
    QWidget *c = card(screen.get());
    // Samples the middle of the card's left edge. The position is mapped anew on each call because
    // the card moves, and the pixel is taken from the screen so that the card's fade shows in it.
    const auto border = [&] { return dotAt(screen.get(), c->mapTo(screen.get(), QPoint(0, c->height() / 2))); };
    QCOMPARE(border(), QColor::fromRgba(AppTheme::terminalGreen));

    // Counting draws is what proves a redraw for the one-fact category, where the fact is the same
    // before and after.
    const qsizetype draws = random.bounds->size();
    random.picks->push_back(pick);
    QTest::mouseClick(tag(screen.get(), entry), Qt::LeftButton);
    QVERIFY2(random.bounds->size() == draws + 1, "the second tap drew no fact");
    QCOMPARE(random.bounds->last(), bound);
    QCOMPARE(screen->currentFact(), fact(second));
    QCOMPARE(cardText(screen.get()), u'"' + fact(second)->fact + u'"');
    QVERIFY(tag(screen.get(), entry)->isChecked());
    // Drawn anew: faded out and a tenth of its height low, then back.
    QVERIFY2(border().green() < 20, qPrintable(border().name()));
    QVERIFY(qAbs(c->y() - cardSlot(screen.get())->y() - qRound(0.1 * c->height())) <= 1);
    clock.advance(700);
    QCOMPARE(border(), QColor::fromRgba(AppTheme::terminalGreen));
    QCOMPARE(c->y(), cardSlot(screen.get())->y());
}

void FactsTest::shareCopiesTheSentenceAndShowsASnackBar()
{
    ManualClock clock;
    ScriptedRandom random;
    random.queueFacts({12});
    auto screen = openScreen(random);
    // Puts known text there first, so the comparison below can pass only if the button overwrites
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));

    QTest::mouseClick(button(screen.get(), "shareButton"), Qt::LeftButton);
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(mime->text(), QStringLiteral("500 billion plastic cups are used globally every year."));
    QVERIFY(!mime->hasHtml());

    auto *bar = screen->findChild<ui::Snackbar *>();
    QVERIFY(findText(screen.get(), QStringLiteral("Fact copied to clipboard!")));
    // Just past the 250 ms rise, so the bar should rest against the bottom edge over the full
    // width.
    clock.advance(260);
    // QRect::bottom() is the last row inside the rectangle, hence height() - 1.
    QCOMPARE(bar->geometry().bottom(), screen->height() - 1);
    QCOMPARE(bar->geometry().left(), 0);
    QCOMPARE(bar->width(), screen->width());
    QVERIFY(bar->height() >= 48);
    QCOMPARE(pixelAt(bar, QPoint(4, 4)), QColor::fromRgba(AppTheme::dimGreen));

    // A second copy while the bar is up starts its wait afresh.
    clock.advance(3000);
    QTest::mouseClick(button(screen.get(), "shareButton"), Qt::LeftButton);
    // By now 6260 ms have passed since the first copy, more than one full showing lasts, but only
    // 3000 ms since the second. The message is still up only if the wait was restarted.
    clock.advance(3000);
    QVERIFY(findText(screen.get(), QStringLiteral("Fact copied to clipboard!")));
    // Reaches 4600 ms after the second copy, beyond the 250 + 4000 + 250 = 4500 ms of a complete
    // showing.
    clock.advance(1600);
    QVERIFY(!findText(screen.get(), QStringLiteral("Fact copied to clipboard!")));
    QVERIFY(!bar->isVisible());
}

// The bar rises in 250 ms, stays fully up for 4 s, then slides away in
// 250 ms; read from the page's bottom rows, where it is drawn in dimGreen.
// (Its slide away starts slowly: a frame in, it has moved less than a pixel.)
void FactsTest::snackBarStaysUpFourSeconds()
{
    ManualClock clock;
    ScriptedRandom random;
    auto screen = openScreen(random);
    QTest::mouseClick(button(screen.get(), "shareButton"), Qt::LeftButton);
    clock.advance(ui::Snackbar::kSlideMs);
    auto *bar = screen->findChild<ui::Snackbar *>();
    // The top point is the highest row the bar covers, so it has the bar's colour only when the
    // bar is fully up. The bottom point is the last row to be uncovered, so losing the colour
    // there means the bar has gone.
    const QPoint top(4, screen->height() - bar->height()), bottom(4, screen->height() - 1);
    const QColor dim = QColor::fromRgba(AppTheme::dimGreen);
    QCOMPARE(dotAt(screen.get(), top), dim);
    // Stops 16 ms short of the four seconds; the 32 ms step below then lands 16 ms past them.
    clock.advance(4000 - 16);
    // The fraction is checked as well as the pixel because a shift of less than a pixel wouldn't
    // show in the colour.
    QVERIFY2(dotAt(screen.get(), top) == dim && bar->shownFraction() == 1.0, "leaving before its 4 s are up");
    clock.advance(32);
    QVERIFY2(bar->shownFraction() < 1.0, "still fully up a frame after its 4 s");
    clock.advance(ui::Snackbar::kSlideMs);
    QVERIFY(dotAt(screen.get(), bottom) != dim);
    QVERIFY(!findText(screen.get(), QStringLiteral("Fact copied to clipboard!")));
}

void FactsTest::snackBarMovesEveryFrame_data()
{
    QTest::addColumn<int>("wait"); // ms from the copy to the slide's start
    QTest::newRow("rising") << 0;
    QTest::newRow("leaving") << ui::Snackbar::kSlideMs + ui::Snackbar::kShowMs;
}

// Its eased ends move the bar less than a pixel a frame: it still moves,
// its top edge partly over the pixel row it is entering, as the curve has
// it at that frame.
void FactsTest::snackBarMovesEveryFrame()
{
    QFETCH(int, wait);
    ManualClock clock;
    ScriptedRandom random;
    auto screen = openScreen(random);
    QTest::mouseClick(button(screen.get(), "shareButton"), Qt::LeftButton);
    auto *bar = screen->findChild<ui::Snackbar *>();
    if (wait > 0)
        clock.advance(wait);
    const QRect bottom(0, screen->height() - 60, screen->width(), 60);
    const double h = bar->height();
    QImage last = screen->grab(bottom).toImage();
    const QColor dim = QColor::fromRgba(AppTheme::dimGreen);
    for (int ms = 16; ms < ui::Snackbar::kSlideMs; ms += 16) {
        clock.advance(16);
        const QImage now = screen->grab(bottom).toImage();
        QVERIFY2(now != last, qPrintable(QStringLiteral("standing still at %1 ms").arg(ms)));
        last = now;
        // The row the edge lies in holds as much of the bar as it covers.
        const double top = screen->height() - h * bar->shownFraction();
        const int row = int(std::floor(top));
        const double cover = 1 - (top - row);
        if (row >= screen->height() || cover > 0.9 || cover < 0.1)
            continue;
        const QColor edge = dotAt(screen.get(), QPoint(4, row));
        const QColor above = dotAt(screen.get(), QPoint(4, row - 1));
        const double share = double(edge.green() - above.green()) / (dim.green() - above.green());
        QVERIFY2(std::abs(share - cover) < 0.03,
                 qPrintable(QStringLiteral("%1 ms: the edge row is %2 bar, not %3").arg(ms).arg(share).arg(cover)));
    }
}

// A wait that ends late, as Qt's coarse timing of a lone pause may end it,
// delays the slide away but takes nothing off it: all 250 ms of it show.
void FactsTest::snackBarLeavesInFullAfterALateWait()
{
    ManualClock clock;
    ScriptedRandom random;
    auto screen = openScreen(random);
    QTest::mouseClick(button(screen.get(), "shareButton"), Qt::LeftButton);
    auto *bar = screen->findChild<ui::Snackbar *>();
    clock.advance(ui::Snackbar::kSlideMs + ui::Snackbar::kShowMs - 8);
    QCOMPARE(bar->shownFraction(), 1.0);
    clock.skip(200);
    QVERIFY2(bar->shownFraction() > 0.95, qPrintable(QString::number(bar->shownFraction())));
    clock.advance(ui::Snackbar::kSlideMs / 2);
    QVERIFY2(bar->isShowing() && bar->shownFraction() > 0.2, qPrintable(QString::number(bar->shownFraction())));
    clock.advance(ui::Snackbar::kSlideMs / 2 + 32);
    QVERIFY(!bar->isShowing());
}

void FactsTest::keyboardDrawsAndCopies()
{
    ScriptedRandom random;
    // One pick each for the opening, the N key and the Return key.
    random.queueFacts({1, 8, 16});
    auto screen = openScreen(random);
    screen->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for activation
    // before it sends keys or moves focus.
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));

    QTest::keyClick(screen.get(), Qt::Key_N);
    QCOMPARE(screen->currentFact(), fact(8));

    auto *next = button(screen.get(), "nextFactButton");
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Return);
    // Polls while running the event loop, so a button that acts on the key a moment later still
    // passes.
    QTRY_COMPARE(screen->currentFact(), fact(16));

    // Emptied so that the sentence can only come from the shortcut.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(screen.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), fact(16)->fact);
    QCOMPARE(numbersOf(screen->factsHistory()), (QList<int>{1, 8, 16}));
}

void FactsTest::layoutFollowsWidth_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("factSize");
    // Each row starts on the other side of the 600 pixel limit, so the resize has to switch the
    // layout instead of finding it already right.
    QTest::newRow("600 is wide") << QSize(599, 800) << 600 << "Next Fact" << 18;
    QTest::newRow("599 is compact") << QSize(600, 800) << 599 << "Next" << 16;
    QTest::newRow("phone after desktop") << QSize(1280, 800) << 390 << "Next" << 16;
}

void FactsTest::layoutFollowsWidth()
{
    QFETCH(QSize, from);
    QFETCH(int, width);
    QFETCH(QString, label);
    QFETCH(int, factSize);
    ScriptedRandom random;
    random.queueFacts({21}); // the longest sentence wraps most when the card narrows
    auto screen = openScreen(random, from);
    // Lets the first layout settle at the starting size, so that what follows is a real change of
    // width.
    QCoreApplication::processEvents();
    screen->resize(width, 800);
    // Read straight after resize(), with no event loop in between: the label has to change while
    // the resize is being handled.
    QCOMPARE(button(screen.get(), "nextFactButton")->text(), label);
    QVERIFY(findText(screen.get(), label));

    // The card grows with its re-wrapped text rather than cutting it.
    auto *text = screen->findChild<ui::Text *>(QStringLiteral("factText"));
    QCOMPARE(text->style().size, factSize);
    // Retried because a new height after wrapping may arrive only with a later layout pass.
    QTRY_VERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(text->height()).arg(text->heightForWidth(text->width()))));
    // The text's rectangle in the card's coordinates, whatever widgets lie between the two.
    const QRect inCard(text->mapTo(card(screen.get()), QPoint(0, 0)), text->size());
    QVERIFY(card(screen.get())->rect().contains(inCard));
}

void FactsTest::backLeavesTheScreenAndDropsIt()
{
    ManualClock clock;
    Router router(QStringLiteral("/facts"));
    router.resize(1280, 800);
    router.show();
    // A QPointer turns null when the screen is destroyed, which is how the last check can tell
    // without touching freed memory.
    QPointer<FactsScreen> screen = qobject_cast<FactsScreen *>(router.currentScreen());
    QVERIFY(screen);
    // Looked up by accessible name, so this also requires the button to be announced as "Back".
    QAbstractButton *back = nullptr;
    for (auto *b : screen->findChildren<QAbstractButton *>())
        if (b->accessibleName() == QLatin1String("Back"))
            back = b;
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    // The margin of 100 ms carries the clock past the end of the page transition.
    clock.advance(AppRouter::kEnterMs + 100);
    QCOMPARE(router.location(), QStringLiteral("/"));
    // Retried because the old screen may be deleted only once control returns to the event loop.
    QTRY_VERIFY(!screen);
}

// Supplies main() with the application object. The include after it brings in the meta-object
// code, which a Q_OBJECT class defined in a .cpp file needs in the same translation unit.
QTEST_MAIN(FactsTest)
#include "tst_facts.moc"
