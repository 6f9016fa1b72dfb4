/*
 * Checks the calculator from its arithmetic up to the screen a user handles. The first tests call
 * the model directly with tables of inputs and expected texts; the later ones show a
 * CalculatorScreen or a Router, move sliders and tabs by value, mouse or keyboard, and read the
 * results back from child widgets found by object name. Tests that wait for motion create a
 * ManualClock before the screen and step it by hand, so a point part way through an animation can
 * be checked. The text scale is shared by the whole process, so the test that changes it must put
 * it back.
 */
#include "models/calculator_model.h"
#include "screens/calculator_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/tab_strip.h"
#include "ui/text_scale.h"
#include "ui/text.h"
#include "ui/top_bar.h"
#include "utils/app_router.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QtTest>

namespace M = CalculatorModel;

namespace {

// Goes through the model's own formatter, so an expected text built with it follows the same
// rounding as the screen's. It proves nothing about the rounding itself, which the formatting
// table checks against literal texts.
QString fmt(double v, int d) { return QString::fromStdString(M::formatFixed(v, d)); }

// A calculator screen shown at a given width.
struct Shown {
    // Waits until the window is exposed, since tests go on to ask about visibility, geometry and
    // drawn pixels. The default width of 800 is on the wide side of the 600 pixel limit, so names
    // and sizes are those of the wide layout unless a test asks for less.
    explicit Shown(int width = 800, int height = 900)
    {
        screen.resize(width, height);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }
    // Sliders carry their wide-layout label as object name. The result is null for an unknown
    // label and callers use it unchecked, so a label given here must match exactly, units
    // included, as in "Recycling Rate (%)".
    ui::Slider *slider(const QString &label) const { return screen.findChild<ui::Slider *>(label); }
    QString badge(const QString &label) const
    {
        // Badges share one object name, so the search starts at the slider's parent, which must
        // hold that one slider's row. A search from the screen could return another slider's
        // badge.
        return slider(label)->parentWidget()->findChild<ui::Text *>(QStringLiteral("badge"))->text();
    }
    // The name is an object name and not what the widget shows: the text named "Weekly Waste"
    // shows "0.00 kg" on a fresh screen.
    ui::Text *text(const QString &name) const { return screen.findChild<ui::Text *>(name); }
    QString shown(const QString &name) const { return text(name)->text(); }
    ui::TabController *tabs() const { return screen.tabController(); }
    ui::TabStrip *strip() const { return screen.findChild<ui::TabStrip *>(QStringLiteral("calculatorTabs")); }
    CalculatorScreen screen;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter is added to through a pointer, so several counters can share one total. The
    // integer must outlive the counter; Qt removes the event filter by itself when the counter is
    // destroyed.
    PaintCounter(QWidget *w, int *count) : m_count(count) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++*m_count;
        // Returning false lets the event carry on to the widget, so counting does not change what
        // is painted.
        return false;
    }

private:
    int *m_count;
};

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot whose name ends in _data
// first to fill the table for the test of the same name. All tests share one process and one
// application object, so global state left changed by one is seen by the next.
class CalculatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so fonts and theme are in place before a widget is made or
    // measured.
    void initTestCase() { prepareTestApplication(); }

    void formatting_data();
    void formatting();
    void wholeNumberRounding();

    void plasticWaste_data();
    void plasticWaste();
    void carbon_data();
    void carbon();
    void water_data();
    void water();

    void freshScreenShowsZeroOnFirstTab();
    void fractionalValueShowsRoundedButCountsExactly();
    void valuesSurviveTabSwitchesAndNewVisitResets();
    void compactLayoutBelow600_data();
    void compactLayoutBelow600();
    void tappingTabAnimatesIndicatorAndPages();
    void pagesMoveAsPicturesAndPaintThemselvesAtRest();
    void indicatorMovesWithoutRepaintingTheLabels();
    void swipingPanelAreaChangesTab_data();
    void swipingPanelAreaChangesTab();
    void draggingSliderDoesNotSwipe();
    void keyboardChangesTabs();
    void keyboardStepsSlider_data();
    void keyboardStepsSlider();
    void everySliderFeedsItsResults_data();
    void everySliderFeedsItsResults();
    void backGoesHome();
};

// ---------------------------------------------------------------------------
// Number formatting

void CalculatorTest::formatting_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    // Ties go away from zero: 12.5 gives 13, where rounding ties to even would give 12. The same
    // holds for 2.5, 0.125 and 1000000.5 below, each of which a double stores exactly, so they are
    // true ties.
    QTest::newRow("half rounds up") << 12.5 << 0 << "13";
    QTest::newRow("below half rounds down") << 0.4 << 0 << "0";
    QTest::newRow("2.5 away from zero, not to even") << 2.5 << 0 << "3";
    QTest::newRow("0.125 is exact: half away") << 0.125 << 2 << "0.13";
    // A decimal that looks like a tie is judged by the double that stores it. 2.065 lies a hair
    // under the half and gives 2.06, while 0.45 lies a hair over and gives 0.5. Scaling by a power
    // of ten before rounding could turn such a value into a false tie.
    QTest::newRow("2.065 is stored just below the half") << 2.065 << 2 << "2.06";
    QTest::newRow("0.15 is stored just below the half") << 0.15 << 1 << "0.1";
    QTest::newRow("0.45 is stored just above the half") << 0.45 << 1 << "0.5";
    // A result that rounds to zero must lose its sign, whether it began as negative zero or as a
    // small negative such as -0.04. Otherwise the screen could show "-0.0".
    QTest::newRow("negative zero") << -0.0 << 0 << "0";
    QTest::newRow("negative zero, one decimal") << -0.0 << 1 << "0.0";
    QTest::newRow("small negative rounds to zero") << -0.04 << 1 << "0.0";
    QTest::newRow("negative half away from zero") << -2.5 << 0 << "-3";
    QTest::newRow("large, no separators") << 12120.0 << 0 << "12120";
    QTest::newRow("a million and a half") << 1e6 + 0.5 << 0 << "1000001";
    QTest::newRow("carry through nines") << 9.995 << 2 << "9.99"; // stored below 9.995
    QTest::newRow("carry into a new digit") << 99.96 << 1 << "100.0";
    QTest::newRow("trailing zero kept") << 1.0 << 1 << "1.0";
    QTest::newRow("four digits, one decimal") << 1024.0 << 1 << "1024.0";
    QTest::newRow("two decimals of zero") << 0.0 << 2 << "0.00";
}

void CalculatorTest::formatting()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QCOMPARE(fmt(value, decimals), shown);
}

void CalculatorTest::wholeNumberRounding()
{
    QCOMPARE(M::roundHalfAwayFromZero(2.5), 3LL);
    QCOMPARE(M::roundHalfAwayFromZero(-2.5), -3LL);
    // This is the largest double below one half. Adding 0.5 to it gives exactly 1.0 in double
    // arithmetic, so rounding by adding a half and cutting off would answer 1.
    QCOMPARE(M::roundHalfAwayFromZero(0.49999999999999994), 0LL);
    QCOMPARE(M::roundHalfAwayFromZero(186.46), 186LL);
}

// ---------------------------------------------------------------------------
// Formulas and verdicts

void CalculatorTest::plasticWaste_data()
{
    // The items are given in the order of weeklyWaste's arguments. The rows fit 20 g a bottle, 5 g
    // a bag, 30 g a container, 0.5 g a straw and 10 g a cup, with 52 weeks to the year.
    QTest::addColumn<QList<double>>("items"); // bottles, bags, containers, straws, cups
    QTest::addColumn<QString>("weekly");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QRgb>("color");
    const QString green = QStringLiteral("🟢 Great job! Keep reducing plastic use!");
    const QString orange = QStringLiteral("🟡 Moderate usage. Room for improvement!");
    const QString red = QStringLiteral("🔴 High plastic consumption! Consider switching to reusables.");
    QTest::newRow("nothing") << QList<double>{0, 0, 0, 0, 0} << "0.00" << "0.0" << green << AppTheme::terminalGreen;
    // 250/13 bottles a week make exactly 20 kg a year; 40 bottles and 210/13 cups exactly 50.
    QTest::newRow("exactly 20 kg is still green")
        << QList<double>{250.0 / 13, 0, 0, 0, 0} << "0.38" << "20.0" << green << AppTheme::terminalGreen;
    // The verdict takes the unrounded figure: 19.24 bottles × 0.02 kg × 52 is 20.0096 kg, which
    // shows as 20.0 but is over the limit. With the row before it, this pins the limit as "more
    // than 20" and not "20 or more".
    QTest::newRow("a little above 20 kg shows 20.0 but is orange")
        << QList<double>{19.24, 0, 0, 0, 0} << "0.38" << "20.0" << orange << AppTheme::orange;
    QTest::newRow("exactly 50 kg is still orange")
        << QList<double>{40, 0, 0, 0, 210.0 / 13} << "0.96" << "50.0" << orange << AppTheme::orange;
    // 1.00 + 0.15 + 0.60 + 0.015 + 0.30 is 2.065 kg a week, shown as 2.06 because the stored value
    // is under the half. The year is worked out from the unrounded week: 2.065 × 52 = 107.38,
    // whereas 2.06 × 52 would show 107.1.
    QTest::newRow("every item at its maximum")
        << QList<double>{50, 30, 20, 30, 30} << "2.06" << "107.4" << red << AppTheme::red;
    // 0.015 is stored just below the half.
    QTest::newRow("straws weigh half a gram")
        << QList<double>{0, 0, 0, 30, 0} << "0.01" << "0.8" << green << AppTheme::terminalGreen;
}

void CalculatorTest::plasticWaste()
{
    QFETCH(QList<double>, items);
    QFETCH(QString, weekly);
    QFETCH(QString, yearly);
    QFETCH(QString, verdict);
    QFETCH(QRgb, color);
    const double w = M::weeklyWaste(items[0], items[1], items[2], items[3], items[4]);
    const double y = M::yearlyWaste(w);
    // Guards the test data itself. 250/13 and 210/13 have no exact double, so the row is worth
    // something only if the rounding errors cancel and the product lands on 20 or 50 exactly; a
    // hair to either side would no longer test the boundary.
    if (QString(QTest::currentDataTag()).startsWith(QLatin1String("exactly")))
        QVERIFY2(y == 20.0 || y == 50.0, "the threshold rows must hit the threshold exactly");
    QCOMPARE(fmt(w, 2), weekly);
    QCOMPARE(fmt(y, 1), yearly);
    QCOMPARE(QString::fromUtf8(M::plasticVerdict(y).text), verdict);
    QCOMPARE(M::plasticVerdict(y).color, color);
}

void CalculatorTest::carbon_data()
{
    QTest::addColumn<double>("plastic");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("emissions");
    // Qt Test requires a streamed value to have its column's very type, hence the LL on the
    // numbers below.
    QTest::addColumn<long long>("trees");
    QTest::newRow("nothing") << 0.0 << 0.0 << "0.0" << 0LL;
    // The rows fit 6 kg of CO₂ for a kilogram of plastic, less 0.88 kg for a kilogram recycled,
    // and 21 kg for a tree. Here 200 × 6 = 1200, and 1200 / 21 = 57.1 gives 57 trees; with all of
    // it recycled, 1200 − 176 = 1024, and 48.8 gives 49.
    QTest::newRow("200 kg, none recycled") << 200.0 << 0.0 << "1200.0" << 57LL;
    QTest::newRow("200 kg, all recycled") << 200.0 << 100.0 << "1024.0" << 49LL;
    QTest::newRow("100 kg, half recycled") << 100.0 << 50.0 << "556.0" << 26LL;
    QTest::newRow("3.5 kg: 21 kg is one tree") << 3.5 << 0.0 << "21.0" << 1LL;
}

void CalculatorTest::carbon()
{
    QFETCH(double, plastic);
    QFETCH(double, rate);
    QFETCH(QString, emissions);
    QFETCH(long long, trees);
    const double e = M::yearlyEmissions(plastic, rate);
    QCOMPARE(fmt(e, 1), emissions);
    // Trees are counted from the unrounded emissions and rounded to the nearest whole, not up: 556
    // / 21 = 26.5 to one place, but 26.48 in fact, so 26.
    QCOMPARE(M::treesFor(e), trees);
}

void CalculatorTest::water_data()
{
    QTest::addColumn<QList<double>>("habits"); // bottles/week, bags/month, containers/week
    QTest::addColumn<QString>("litres");
    QTest::addColumn<long long>("showers");
    QTest::addColumn<QString>("verdict");
    const QString drops = QStringLiteral("💦 Every drop counts!");
    const QString good = QStringLiteral("💧 Good progress!");
    const QString amazing = QStringLiteral("🌊 Amazing water conservation!");
    QTest::newRow("nothing") << QList<double>{0, 0, 0} << "0" << 0LL << drops;
    // A weekly bottle counts 3 litres, a monthly bag 1 and a weekly container 2: 1 × 3 × 52 + 53 ×
    // 12 + 2 × 2 × 52 = 156 + 636 + 208 = 1000. Exactly 1000 still gets the lowest verdict, so the
    // next one starts above it. At 65 litres a shower this is 15.4, hence 15.
    QTest::newRow("exactly 1000 litres") << QList<double>{1, 53, 2} << "1000" << 15LL << drops;
    QTest::newRow("ten bottles a week") << QList<double>{10, 0, 0} << "1560" << 24LL << good;
    QTest::newRow("exactly 5000 litres") << QList<double>{20, 70, 10} << "5000" << 77LL << good;
    // The extra 0.01 bag adds 0.12 litres, giving 5000.12. That is lost in the shown figure but
    // enough to pass the limit, which the row before meets exactly without passing.
    QTest::newRow("a little above 5000 shows 5000 but is amazing")
        << QList<double>{20, 70.01, 10} << "5000" << 77LL << amazing;
    QTest::newRow("every habit at its maximum") << QList<double>{50, 100, 30} << "12120" << 186LL << amazing;
}

void CalculatorTest::water()
{
    QFETCH(QList<double>, habits);
    QFETCH(QString, litres);
    QFETCH(long long, showers);
    QFETCH(QString, verdict);
    const double a = M::waterSaved(habits[0], habits[1], habits[2]);
    QCOMPARE(fmt(a, 0), litres);
    QCOMPARE(M::showersFor(a), showers);
    QCOMPARE(QString::fromUtf8(M::waterVerdict(a).text), verdict);
    // The water verdicts differ in text and mark but share one colour, unlike the plastic ones.
    QCOMPARE(M::waterVerdict(a).color, AppTheme::terminalGreen);
}

// ---------------------------------------------------------------------------
// The screen

void CalculatorTest::freshScreenShowsZeroOnFirstTab()
{
    Shown s;
    QCOMPARE(s.tabs()->index(), 0);
    QVERIFY(s.screen.findChild<QWidget *>(QStringLiteral("plasticWastePanel"))->isVisible());
    QVERIFY(!s.screen.findChild<QWidget *>(QStringLiteral("carbonPanel"))->isVisible());
    const auto sliders = s.screen.findChildren<ui::Slider *>();
    // Five sliders for plastic, two for carbon and three for water. The panels of unselected tabs
    // exist from the start, though hidden, which is why their results can be read below without
    // switching tabs.
    QCOMPARE(sliders.size(), 10);
    for (ui::Slider *sl : sliders) {
        QCOMPARE(sl->value(), 0.0);
        QCOMPARE(s.badge(sl->objectName()), QStringLiteral("0"));
    }
    QCOMPARE(s.shown("Weekly Waste"), QStringLiteral("0.00 kg"));
    QCOMPARE(s.shown("Yearly Waste"), QStringLiteral("0.0 kg"));
    QCOMPARE(s.shown("plasticVerdict"), QStringLiteral("🟢 Great job! Keep reducing plastic use!"));
    QCOMPARE(s.text("plasticVerdict")->style().color, QColor::fromRgba(AppTheme::terminalGreen));
    QCOMPARE(s.shown("carbonEmissions"), QStringLiteral("0.0"));
    QCOMPARE(s.shown("carbonTrees"), QStringLiteral("Equivalent to 0 trees needed"));
    QCOMPARE(s.shown("waterSaved"), QStringLiteral("0"));
    QCOMPARE(s.shown("waterShowers"), QStringLiteral("Equal to 0 showers"));
    QCOMPARE(s.shown("waterVerdict"), QStringLiteral("💦 Every drop counts!"));
}

void CalculatorTest::fractionalValueShowsRoundedButCountsExactly()
{
    Shown s;
    ui::Slider *bottles = s.slider(QStringLiteral("Plastic Bottles"));
    // A value between whole numbers tells apart what is shown from what is counted: the badge
    // rounds to 13, while the sums must go on using 12.5.
    bottles->setValue(12.5);
    QCOMPARE(s.badge(QStringLiteral("Plastic Bottles")), QStringLiteral("13"));
    // 12.5 × 20 g = 0.25 kg: neither 12 (0.24) nor 13 (0.26) bottles.
    QCOMPARE(s.shown("Weekly Waste"), QStringLiteral("0.25 kg"));
    // 0.25 × 52 = 13.0. Counting the 13 bottles the badge shows would give 0.26 × 52 = 13.52,
    // shown as 13.5.
    QCOMPARE(s.shown("Yearly Waste"), QStringLiteral("13.0 kg"));

    // Screen readers hear the label, the shown value and the results with units.
    QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(bottles);
    // Qt keeps the interface in its own cache and owns it, so the test does not delete it.
    QVERIFY(acc);
    QCOMPARE(acc->role(), QAccessible::Slider);
    QCOMPARE(acc->text(QAccessible::Name), QStringLiteral("Plastic Bottles"));
    QCOMPARE(acc->text(QAccessible::Value), QStringLiteral("13"));
    QVERIFY(acc->valueInterface());
    // The numeric value stays exact while the text value is the rounded one from the badge, so
    // assistive tools can read both.
    QCOMPARE(acc->valueInterface()->currentValue().toDouble(), 12.5);
    QCOMPARE(acc->valueInterface()->maximumValue().toDouble(), 50.0);
    QCOMPARE(s.text("Yearly Waste")->accessibleName(), QStringLiteral("Yearly Waste: 13.0 kg"));
    QVERIFY(s.text("Yearly Waste")->parentWidget()->toolTip().contains(QStringLiteral("over 52 weeks")));
}

void CalculatorTest::valuesSurviveTabSwitchesAndNewVisitResets()
{
    ManualClock clock;
    // A router is used instead of a bare screen because the second half of the test needs the
    // screen to be left, destroyed and built again.
    Router router(QStringLiteral("/calculator"));
    router.resize(800, 900);
    router.show();
    QVERIFY(QTest::qWaitForWindowExposed(&router));
    auto *screen = qobject_cast<CalculatorScreen *>(router.currentScreen());
    QVERIFY(screen);
    // Both helpers capture the screen pointer by reference, so they look in whichever screen it
    // points to when called.
    auto slider = [&](const char *label) { return screen->findChild<ui::Slider *>(QLatin1String(label)); };
    auto tab = [&](int i) { return screen->findChild<ui::TabStrip *>()->tab(i); };

    slider("Plastic Bottles")->setValue(12.5);
    QTest::mouseClick(tab(1), Qt::LeftButton);
    // Lets the tab animation end before the next page's sliders are used.
    clock.advance(400);
    slider("Annual Plastic Waste (kg)")->setValue(100);
    slider("Recycling Rate (%)")->setValue(50);
    QTest::mouseClick(tab(2), Qt::LeftButton);
    clock.advance(400);
    slider("Reusable Bottles/Week")->setValue(10);
    // 10 bottles × 3 litres × 52 weeks = 1560.
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("waterSaved"))->text(), QStringLiteral("1560"));
    QTest::mouseClick(tab(0), Qt::LeftButton);
    clock.advance(400);

    // The values are checked after a full round of the tabs, so a page that was rebuilt or reset
    // when hidden would show up here. 100 kg at 50 % gives 600 − 44 = 556 and so 26 trees.
    QCOMPARE(slider("Plastic Bottles")->value(), 12.5);
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("Weekly Waste"))->text(), QStringLiteral("0.25 kg"));
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("carbonEmissions"))->text(), QStringLiteral("556.0"));
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("carbonTrees"))->text(),
             QStringLiteral("Equivalent to 26 trees needed"));
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("waterShowers"))->text(), QStringLiteral("Equal to 24 showers"));
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("waterVerdict"))->text(), QStringLiteral("💧 Good progress!"));

    // Leaving and coming back starts afresh.
    QTest::mouseClick(tab(2), Qt::LeftButton);
    // Leaving from the third tab makes the later check for index 0 mean something: a kept tab
    // position would show as 2. The QPointer turns null when the screen is deleted, which proves
    // that the later visit gets a new object and not the old one with its values cleared.
    QPointer<QWidget> old = screen;
    router.go(QStringLiteral("/elsewhere"));
    // The old screen may live on while the change of page is animated, so the clock is run past
    // that before the pointer is checked.
    clock.advance(700);
    router.go(QStringLiteral("/calculator"));
    clock.advance(700);
    QVERIFY(!old);
    screen = qobject_cast<CalculatorScreen *>(router.currentScreen());
    QVERIFY(screen);
    QCOMPARE(screen->tabController()->index(), 0);
    for (ui::Slider *sl : screen->findChildren<ui::Slider *>())
        QCOMPARE(sl->value(), 0.0);
    QCOMPARE(screen->findChild<ui::Text *>(QStringLiteral("Weekly Waste"))->text(), QStringLiteral("0.00 kg"));
}

void CalculatorTest::compactLayoutBelow600_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("titleSize");
    QTest::addColumn<double>("sliderLabelSize");
    QTest::addColumn<double>("bigNumberSize");
    // The two rows sit on either side of the limit, 600 being the first wide width.
    QTest::newRow("600 is wide") << 600 << QStringList{"Plastic Waste", "Carbon Footprint", "Water Savings"} << 20.0
                                 << 14.0 << 64.0;
    QTest::newRow("599 is compact") << 599 << QStringList{"Waste", "Carbon", "Water"} << 18.0 << 12.0 << 48.0;
}

void CalculatorTest::compactLayoutBelow600()
{
    QFETCH(int, width);
    QFETCH(QStringList, labels);
    QFETCH(double, titleSize);
    QFETCH(double, sliderLabelSize);
    QFETCH(double, bigNumberSize);
    Shown s(width);
    // Set before the resize further down, and with a fraction, so that a layout switch that
    // rebuilt the slider or copied the rounded badge value back would be caught.
    s.slider(QStringLiteral("Plastic Bags"))->setValue(7.25);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.strip()->tab(i)->text(), labels[i]);
    QCOMPARE(s.screen.topBar()->title()->text(), QStringLiteral("IMPACT CALCULATORS"));
    QCOMPARE(s.screen.topBar()->title()->style().size, titleSize);
    QCOMPARE(qobject_cast<ui::Text *>(findText(&s.screen, QStringLiteral("Plastic Bags")))->style().size,
             sliderLabelSize);
    QCOMPARE(s.text("carbonEmissions")->style().size, bigNumberSize);
    // Switching layout keeps the values.
    s.screen.resize(width == 600 ? 599 : 600, 900);
    QCOMPARE(s.slider(QStringLiteral("Plastic Bags"))->value(), 7.25);
    QCOMPARE(s.strip()->tab(0)->text(), width == 600 ? QStringLiteral("Waste") : QStringLiteral("Plastic Waste"));
    QCOMPARE(s.text("carbonEmissions")->style().size, width == 600 ? 48.0 : 64.0);
}

void CalculatorTest::tappingTabAnimatesIndicatorAndPages()
{
    ManualClock clock;
    Shown s(900);
    ui::TabStrip *strip = s.strip();
    QTest::mouseClick(strip->tab(2), Qt::LeftButton);
    // The index, the selected state and the label colours change at the click. The position, a
    // fraction between tab numbers, follows with the animation.
    QCOMPARE(s.tabs()->index(), 2);
    QVERIFY(strip->tab(2)->isSelected());
    QCOMPARE(strip->tab(2)->contentColor(), QColor::fromRgba(AppTheme::terminalGreen));
    QCOMPARE(strip->tab(0)->contentColor(), QColor::fromRgba(AppTheme::dimGreen));
    clock.advance(150);
    const double mid = s.tabs()->position();
    QVERIFY2(mid > 0.5 && mid < 2, qPrintable(QString::number(mid))); // ease-out: well past half way
    // The indicator must travel with the pages: part way through it is still to the left of the
    // tab it is heading for.
    QVERIFY(strip->indicatorRect().center().x() < strip->tab(2)->geometry().center().x() - 1);
    clock.advance(200);
    QCOMPARE(s.tabs()->position(), 2.0);
    QVERIFY(s.screen.findChild<QWidget *>(QStringLiteral("waterPanel"))->isVisible());
    QVERIFY(!s.screen.findChild<QWidget *>(QStringLiteral("plasticWastePanel"))->isVisible());
    const QRectF ind = strip->indicatorRect();
    QCOMPARE(ind.height(), 3.0);
    // The indicator is as wide as the label, not the tab, and is centred under it; the slack
    // allows for fractional widths and whole-pixel tab positions.
    QVERIFY(qAbs(ind.width() - strip->tab(2)->labelWidth()) < 0.5);
    QVERIFY(qAbs(ind.center().x() - strip->tab(2)->geometry().center().x()) <= 1);
    QCOMPARE(pixelAt(strip, ind.center().toPoint()), QColor::fromRgba(AppTheme::terminalGreen));
    // Larger text: the indicator widens with its label.
    ui::TextScale::instance().setSystemFactor(1.3);
    const double wider = strip->indicatorRect().width();
    // The metrics are taken while the factor is still 1.3, since they are the measure for the
    // widened indicator.
    const QFontMetricsF fm(AppTheme::darkTheme().text.titleSmall.font(ui::TextScale::instance().factor()));
    // Put back before the checks, because a failing check returns from the function at once and
    // would leave larger text for the tests that follow.
    ui::TextScale::instance().setSystemFactor(1.0);
    // The indicator stops growing 8 pixels short of the tab's width, so the expected width is the
    // smaller of the label's advance and that cap.
    QVERIFY2(qAbs(wider - std::min(fm.horizontalAdvance(strip->tab(2)->text()), strip->tab(2)->width() - 8.0)) < 0.5,
             qPrintable(QStringLiteral("%1 after %2").arg(wider).arg(ind.width())));
    QVERIFY(wider > ind.width());
}

// Between two tabs the pages move as pictures of themselves: once a page has
// shown, nothing in it paints again until the move ends, when it paints
// itself once more.
void CalculatorTest::pagesMoveAsPicturesAndPaintThemselvesAtRest()
{
    ManualClock clock;
    Shown s(900);
    clock.advance(100);
    QWidget *left = s.screen.findChild<QWidget *>(QStringLiteral("plasticWastePanel"));
    QVERIFY(left);
    QTest::keyClick(&s.screen, Qt::Key_Tab, Qt::ControlModifier);
    clock.advance(32); // the page left, whole in view, has been laid once
    // Counting starts after the first frames, so the paint that makes the picture is left out. The
    // total is declared before the counters, which hold its address and are therefore destroyed
    // first.
    int paints = 0;
    std::vector<std::unique_ptr<PaintCounter>> counters;
    // Children receive paint events of their own, so a filter on the panel alone would miss a
    // repainted label or slider.
    for (QWidget *w : left->findChildren<QWidget *>())
        counters.push_back(std::make_unique<PaintCounter>(w, &paints));
    counters.push_back(std::make_unique<PaintCounter>(left, &paints));
    const QPoint was = left->mapTo(&s.screen, QPoint());
    for (int frame = 0; frame < 8; ++frame)
        clock.advance(16);
    // 32 + 8 × 16 = 160 ms after the key press the move must still be under way. Together with the
    // distance check below, this keeps a count of zero from passing merely because nothing moved.
    const double position = s.tabs()->position();
    QVERIFY2(position > 0 && position < 1, qPrintable(QString::number(position)));
    QVERIFY(left->mapTo(&s.screen, QPoint()).x() < was.x() - 100);
    QCOMPARE(paints, 0);
    clock.advance(400);
    QCOMPARE(s.tabs()->position(), 1.0);
    // Climbs from the page now shown through all its ancestors, since an effect left on a
    // container would go on drawing the page as a picture just as one on the page would.
    for (QWidget *page = s.screen.findChild<QWidget *>(QStringLiteral("carbonPanel")); page; page = page->parentWidget())
        QVERIFY2(!page->graphicsEffect(), page->metaObject()->className());
}

// Only the indicator moves as the tabs change: the tabs are repainted
// across its band alone, not their icons and labels at every step.
void CalculatorTest::indicatorMovesWithoutRepaintingTheLabels()
{
    ManualClock clock;
    Shown s(900);
    clock.advance(100);
    ui::TabStrip *strip = s.strip();
    QList<QRect> painted;
    struct Rects : QObject {
        QList<QRect> *into;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                into->append(static_cast<QPaintEvent *>(e)->rect());
            // The rectangle kept is the bounds of the whole repainted region, so a paint that
            // touches both the band and a label higher up reports the label's top.
            return false;
        }
    } rects;
    rects.into = &painted;
    for (int i = 0; i < strip->count(); ++i)
        strip->tab(i)->installEventFilter(&rects);
    QTest::keyClick(&s.screen, Qt::Key_Tab, Qt::ControlModifier);
    clock.advance(32); // the selection's new colours are painted
    // Dropped because the selected and deselected tabs rightly repaint whole when their colours
    // change; the rule applies to the frames after that.
    painted.clear();
    for (int frame = 0; frame < 6; ++frame)
        clock.advance(16);
    const double position = s.tabs()->position();
    QVERIFY2(position > 0 && position < 1, qPrintable(QString::number(position)));
    // Without this the loop below would pass on an empty list, as when the indicator did not move.
    QVERIFY(!painted.isEmpty());
    // One reading serves for the earlier frames too, because the indicator moves sideways and its
    // top stays where it is. A pixel of slack covers rounding outwards.
    const QRectF ind = strip->indicatorRect();
    for (const QRect &r : painted)
        QVERIFY2(r.top() >= int(ind.top()) - 1, qPrintable(QStringLiteral("%1 above %2").arg(r.top()).arg(ind.top())));
}

void CalculatorTest::swipingPanelAreaChangesTab_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("pull"); // fraction of the width, negative to the left
    QTest::addColumn<int>("delay");   // ms between the pointer events
    QTest::addColumn<int>("settled");
    // The pull ends at position 0.4, short of half way, yet must settle on tab 1: 320 pixels in
    // about 100 ms is fast enough to count as a fling.
    QTest::newRow("pull left to the next tab") << 0 << -0.4 << 50 << 1;
    QTest::newRow("pull right from the first tab stays") << 0 << 0.4 << 50 << 0;
    QTest::newRow("pull right to the previous tab") << 1 << 0.4 << 50 << 0;
    // This row and the next cover the same 80 pixels, to position 1.1, and differ in pace alone:
    // about 1000 ms against 10 ms from press to last move. The slow one returns to 1 and the quick
    // one goes on to 2.
    QTest::newRow("short slow pull springs back") << 1 << -0.1 << 500 << 1;
    QTest::newRow("short quick flick moves on") << 1 << -0.1 << 5 << 2;
    // A press that wanders less than a drag (a tap that shakes) moves nothing.
    QTest::newRow("a wobble shorter than a drag") << 1 << -0.004 << 50 << 1;
}

void CalculatorTest::swipingPanelAreaChangesTab()
{
    QFETCH(int, start);
    QFETCH(double, pull);
    QFETCH(int, delay);
    QFETCH(int, settled);
    ManualClock clock;
    Shown s(800);
    s.tabs()->animateTo(start);
    // The starting page must be at rest, so that the grip is visible and its place in the window
    // is final before the press position is taken.
    clock.advance(400);
    const QString heading = start == 0 ? QStringLiteral("Weekly Plastic Usage") : QStringLiteral("Carbon Footprint Calculator");
    QWidget *grip = findText(&s.screen, heading);
    QVERIFY(grip);
    // The press lands on the heading, which moves with its page: pointer
    // positions are fixed in the window and mapped to where it is now.
    const QPoint at = grip->mapTo(&s.screen, grip->rect().center());
    const auto on = [&](int dx) { return grip->mapFrom(&s.screen, at + QPoint(dx, 0)); };
    const int dx = int(pull * 800);
    QTest::mousePress(grip, Qt::LeftButton, {}, on(0), delay);
    QTest::mouseMove(grip, on(dx / 2), delay);
    // The second move maps its point afresh, as the first may already have shifted the page under
    // the pointer. A position fixed in the grip's own coordinates would move along with the page
    // and distort the pull.
    QTest::mouseMove(grip, on(dx), delay);
    // The pages follow the pointer, once it has gone far enough to drag.
    const bool drags = std::abs(dx) >= QApplication::startDragDistance();
    // Pulling left raises the position: from tab 0, dx = -320 gives 0 + 320 / 800 = 0.4. Pulling
    // right from tab 0 gives -0.4, which is held at 0, so there is no travel beyond the first
    // page.
    const double expected = drags ? std::clamp(start - double(dx) / 800, 0.0, 2.0) : start;
    // The wobble is int(-0.004 × 800) = -3 pixels, or 0.00375 of a page, which would slip through
    // the tolerance of 0.01 below. Hence the exact comparison when no drag is expected.
    if (!drags)
        QCOMPARE(s.tabs()->position(), expected);
    QVERIFY2(qAbs(s.tabs()->position() - expected) < 0.01, qPrintable(QString::number(s.tabs()->position())));
    // While the pointer is down the position alone moves; the index waits for the release to
    // decide where the pages settle.
    QCOMPARE(s.tabs()->index(), start);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, on(dx), delay);
    clock.advance(400);
    QCOMPARE(s.tabs()->index(), settled);
    QCOMPARE(s.tabs()->position(), double(settled));
    QVERIFY(s.strip()->tab(settled)->isSelected());
}

void CalculatorTest::draggingSliderDoesNotSwipe()
{
    ManualClock clock;
    Shown s(800);
    ui::Slider *bags = s.slider(QStringLiteral("Plastic Bags"));
    // A fresh slider is at 0, so the thumb starts at its left end.
    const QPointF thumb = bags->thumbCenter();
    QTest::mousePress(bags, Qt::LeftButton, {}, thumb.toPoint());
    QVERIFY(bags->isDragging());
    // A click gives focus without the keyboard focus mark, even when the
    // window only becomes active afterwards.
    bags->setFocus(Qt::MouseFocusReason);
    // Imitates the window being activated after the click, when Qt sends a focus event whose
    // reason no longer says "mouse". The slider has to remember how it got the focus.
    QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(bags, &reactivated);
    QVERIFY(!bags->showsFocusRing());
    QCOMPARE(bags->haloOpacity(), ui::Slider::kDragHalo);
    // Half the width from the left end lands near the middle of 0 to 30. The range of 10 to 20
    // checked below leaves room for the track being inset, while the exact value is compared with
    // what the slider itself assigns to that point.
    const QPoint to = (thumb + QPointF(bags->width() / 2.0, 0)).toPoint();
    QTest::mouseMove(bags, to);
    QTest::mouseRelease(bags, Qt::LeftButton, {}, to);
    clock.advance(400);
    QCOMPARE(s.tabs()->index(), 0);
    QCOMPARE(s.tabs()->position(), 0.0);
    QCOMPARE(bags->value(), bags->valueAt(to.x()));
    QVERIFY(bags->value() > 10 && bags->value() < 20);
    QCOMPARE(s.badge(QStringLiteral("Plastic Bags")), fmt(bags->value(), 0));
    // 5 g a bag, so a value near 15 gives about 0.07 kg.
    QCOMPARE(s.shown("Weekly Waste"), fmt(bags->value() * 5 / 1000, 2) + QStringLiteral(" kg"));
}

void CalculatorTest::keyboardChangesTabs()
{
    ManualClock clock;
    Shown s(800);
    ui::Slider *bottles = s.slider(QStringLiteral("Plastic Bottles"));
    // Focus given with the Tab reason stands for keyboard use and brings the focus ring, unlike
    // the mouse focus in the slider drag test.
    bottles->setFocus(Qt::TabFocusReason);
    QVERIFY(bottles->showsFocusRing());
    QTest::keyClick(bottles, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(s.tabs()->index(), 1);
    // Focus follows to the first control of the new page.
    QVERIFY(s.slider(QStringLiteral("Annual Plastic Waste (kg)"))->hasFocus());
    // With Shift held, the Tab key reaches a widget as Backtab, so the backward shortcut has to be
    // sent in that form.
    QTest::keyClick(&s.screen, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.tabs()->index(), 0);
    QTest::keyClick(&s.screen, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.tabs()->index(), 2); // wraps round
    clock.advance(400);

    // Arrows on the focused strip move between tabs, and focus follows.
    ui::TabButton *water = s.strip()->tab(2);
    water->setFocus(Qt::TabFocusReason);
    QTest::keyClick(water, Qt::Key_Left);
    QCOMPARE(s.tabs()->index(), 1);
    QVERIFY(s.strip()->tab(1)->hasFocus());
    QTest::keyClick(s.strip()->tab(1), Qt::Key_Left);
    // The strip is already on its first tab here, so this third Left must change nothing. Arrows
    // stop at the ends, while Ctrl+Tab and its reverse wrap round.
    QTest::keyClick(s.strip()->tab(0), Qt::Key_Left);
    QCOMPARE(s.tabs()->index(), 0);
    QTest::keyClick(s.strip()->tab(0), Qt::Key_Right);
    QCOMPARE(s.tabs()->index(), 1);
    // Only the selected tab is a focus stop.
    QCOMPARE(s.strip()->tab(0)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(s.strip()->tab(1)->focusPolicy(), Qt::TabFocus);
}

void CalculatorTest::keyboardStepsSlider_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("value"); // from 12.5 of 0..50
    // Steps are added to the exact value and do not snap to whole numbers: 12.5 goes to 13.5. An
    // arrow moves by 1 and a page key by 50 / 10 = 5.
    QTest::newRow("right") << int(Qt::Key_Right) << 13.5;
    QTest::newRow("up") << int(Qt::Key_Up) << 13.5;
    QTest::newRow("left") << int(Qt::Key_Left) << 11.5;
    QTest::newRow("page up: a tenth of the range") << int(Qt::Key_PageUp) << 17.5;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 7.5;
    QTest::newRow("home") << int(Qt::Key_Home) << 0.0;
    QTest::newRow("end") << int(Qt::Key_End) << 50.0;
}

void CalculatorTest::keyboardStepsSlider()
{
    QFETCH(int, key);
    QFETCH(double, value);
    Shown s;
    ui::Slider *bottles = s.slider(QStringLiteral("Plastic Bottles"));
    bottles->setValue(12.5);
    QTest::keyClick(bottles, Qt::Key(key));
    QCOMPARE(bottles->value(), value);
    QCOMPARE(s.badge(QStringLiteral("Plastic Bottles")), fmt(value, 0));
    QCOMPARE(s.shown("Weekly Waste"), fmt(value * 20 / 1000, 2) + QStringLiteral(" kg"));
    // The ends hold.
    QTest::keyClick(bottles, Qt::Key_End);
    // A step beyond an end is held at that end: 50 + 5 stays 50, and 0 − 1 stays 0 below.
    QTest::keyClick(bottles, Qt::Key_PageUp);
    QCOMPARE(bottles->value(), 50.0);
    QTest::keyClick(bottles, Qt::Key_Home);
    QTest::keyClick(bottles, Qt::Key_Left);
    QCOMPARE(bottles->value(), 0.0);
}

void CalculatorTest::everySliderFeedsItsResults_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("position"); // in its panel, top first
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("maximum");
    // The half is reached by keys because a page step is a tenth of the range: maximum − 5 ×
    // maximum / 10 = maximum / 2.
    QTest::addColumn<QString>("move");      // "end"; "half" (End, then Page Down five times); or a value set
    QTest::addColumn<QStringList>("before"); // "label=value" set first
    QTest::addColumn<QString>("badge");
    // Weekly and yearly waste, plastic verdict, CO₂, trees, litres, showers, water verdict; verdicts
    // by their mark: 🟢 terminalGreen, 🟡 orange, 🔴 red; water's always terminalGreen.
    QTest::addColumn<QStringList>("results");

    // Each result string holds eight fields parted by bars, in the order of the results column.
    // For bottles, 50 × 20 g is 1.00 kg a week and 52.0 a year, over 50 and so red; at 25 it is
    // 26.0, which is orange. Fields that belong to other tabs must stay at their zero state, so a
    // slider wired to the wrong sum shows up.
    const struct {
        int tab, position;
        const char *label;
        double maximum;
        const char *end, *half; // results at the maximum and at half of it
    } sliders[] = {
        {0, 0, "Plastic Bottles", 50, "1.00 kg|52.0 kg|🔴|0.0|0|0|0|💦", "0.50 kg|26.0 kg|🟡|0.0|0|0|0|💦"},
        {0, 1, "Plastic Bags", 30, "0.15 kg|7.8 kg|🟢|0.0|0|0|0|💦", "0.07 kg|3.9 kg|🟢|0.0|0|0|0|💦"},
        {0, 2, "Takeaway Containers", 20, "0.60 kg|31.2 kg|🟡|0.0|0|0|0|💦", "0.30 kg|15.6 kg|🟢|0.0|0|0|0|💦"},
        {0, 3, "Plastic Straws", 30, "0.01 kg|0.8 kg|🟢|0.0|0|0|0|💦", "0.01 kg|0.4 kg|🟢|0.0|0|0|0|💦"},
        {0, 4, "Disposable Cups", 30, "0.30 kg|15.6 kg|🟢|0.0|0|0|0|💦", "0.15 kg|7.8 kg|🟢|0.0|0|0|0|💦"},
        {1, 0, "Annual Plastic Waste (kg)", 200, "0.00 kg|0.0 kg|🟢|1200.0|57|0|0|💦", "0.00 kg|0.0 kg|🟢|600.0|29|0|0|💦"},
        // With 200 kg a year, so that the rate has something to act on.
        {1, 1, "Recycling Rate (%)", 100, "0.00 kg|0.0 kg|🟢|1024.0|49|0|0|💦", "0.00 kg|0.0 kg|🟢|1112.0|53|0|0|💦"},
        {2, 0, "Reusable Bottles/Week", 50, "0.00 kg|0.0 kg|🟢|0.0|0|7800|120|🌊", "0.00 kg|0.0 kg|🟢|0.0|0|3900|60|💧"},
        {2, 1, "Reusable Bags/Month", 100, "0.00 kg|0.0 kg|🟢|0.0|0|1200|18|💧", "0.00 kg|0.0 kg|🟢|0.0|0|600|9|💦"},
        {2, 2, "Reusable Containers/Week", 30, "0.00 kg|0.0 kg|🟢|0.0|0|3120|48|💧", "0.00 kg|0.0 kg|🟢|0.0|0|1560|24|💧"},
    };
    for (const auto &sl : sliders) {
        // The recycling rate is the second slider on the carbon tab. At 200 kg, half recycled, the
        // emissions are 1200 − 88 = 1112 and the trees 52.95, hence 53.
        const QStringList before = sl.tab == 1 && sl.position == 1 ? QStringList{"Annual Plastic Waste (kg)=200"} : QStringList{};
        const QString label = QString::fromUtf8(sl.label);
        // Each slider yields two rows. Its badge is the maximum or half of it, which are whole
        // numbers for all ten, so no rounding enters here.
        QTest::addRow("%s at its end", sl.label) << sl.tab << sl.position << label << sl.maximum << "end" << before
                                                << QString::number(sl.maximum) << QString::fromUtf8(sl.end).split('|');
        QTest::addRow("%s at half", sl.label) << sl.tab << sl.position << label << sl.maximum << "half" << before
                                             << QString::number(sl.maximum / 2) << QString::fromUtf8(sl.half).split('|');
    }
    // Verdicts judge the figure before it is rounded for show.
    QTest::newRow("a little over 20 kg shows 20.0, judged over 20")
        << 0 << 0 << "Plastic Bottles" << 50.0 << "19.24" << QStringList{} << "19"
        << QStringLiteral("0.38 kg|20.0 kg|🟡|0.0|0|0|0|💦").split('|');
    QTest::newRow("a little over 5000 litres shows 5000, judged over 5000")
        << 2 << 1 << "Reusable Bags/Month" << 100.0 << "70.01"
        << QStringList{"Reusable Bottles/Week=20", "Reusable Containers/Week=10"} << "70"
        << QStringLiteral("0.00 kg|0.0 kg|🟢|0.0|0|5000|77|🌊").split('|');
}

// One slider moved as a user moves it, on its own tab: its label, where its
// end is, its badge and every result and verdict on the screen.
void CalculatorTest::everySliderFeedsItsResults()
{
    QFETCH(int, tab);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(double, maximum);
    QFETCH(QString, move);
    QFETCH(QStringList, before);
    QFETCH(QString, badge);
    QFETCH(QStringList, results);
    ManualClock clock;
    Shown s(800);
    QTest::mouseClick(s.strip()->tab(tab), Qt::LeftButton);
    clock.advance(400);

    // The slider at that place in its panel, and the label shown over it.
    const char *panels[] = {"plasticWastePanel", "carbonPanel", "waterPanel"};
    QWidget *panel = s.screen.findChild<QWidget *>(QLatin1String(panels[tab]));
    QList<ui::Slider *> inPanel = panel->findChildren<ui::Slider *>();
    // findChildren follows the order of the object tree, which need not be the order on the
    // screen, so the sliders are sorted by height within the panel before one is picked by
    // position.
    std::sort(inPanel.begin(), inPanel.end(),
              [panel](QWidget *a, QWidget *b) { return a->mapTo(panel, QPoint()).y() < b->mapTo(panel, QPoint()).y(); });
    QVERIFY(position < inPanel.size());
    ui::Slider *slider = inPanel[position];
    QVERIFY(slider->isVisible());
    // The slider was found by its place, so comparing its name catches two sliders swapped in the
    // panel, which a search by label would not notice.
    QCOMPARE(slider->accessibleName(), label);
    QStringList shownOver;
    for (ui::Text *t : slider->parentWidget()->findChildren<ui::Text *>())
        if (t->objectName() != QLatin1String("badge"))
            shownOver << t->text();
    // Apart from the badge, the row must hold exactly one text, the label. This ties what the user
    // reads above the slider to the name that screen readers get.
    QCOMPARE(shownOver, QStringList{label});

    // Splits an entry at its equals sign: "Annual Plastic Waste (kg)=200" sets that slider to 200.
    // A label used here must therefore not contain an equals sign.
    for (const QString &b : before)
        s.slider(b.section('=', 0, 0))->setValue(b.section('=', 1).toDouble());
    slider->setFocus(Qt::TabFocusReason);
    if (move == QLatin1String("end") || move == QLatin1String("half")) {
        QTest::keyClick(slider, Qt::Key_End);
        // End must reach the maximum the table gives, which checks the slider's range as well as
        // the key.
        QCOMPARE(slider->value(), maximum);
        if (move == QLatin1String("half"))
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(slider, Qt::Key_PageDown);
    } else {
        // Values such as 19.24 cannot be reached by key steps from a whole number, so they are set
        // directly.
        slider->setValue(move.toDouble());
    }

    QCOMPARE(s.badge(label), badge);
    const QStringList names = {"Weekly Waste", "Yearly Waste", "plasticVerdict", "carbonEmissions",
                               "carbonTrees",  "waterSaved",   "waterShowers",   "waterVerdict"};
    QStringList shown;
    for (const QString &n : names)
        shown << s.shown(n);
    QStringList expected = results;
    // The table holds bare numbers for trees and showers; the full sentences are built here so
    // that they can be compared with the screen.
    expected[4] = QStringLiteral("Equivalent to %1 trees needed").arg(results[4]);
    expected[6] = QStringLiteral("Equal to %1 showers").arg(results[6]);
    // Entries 2 and 7 are the verdicts, for which the table has just the leading mark. Once the
    // mark is confirmed, the shown sentence is replaced by it, and the eight results can then be
    // compared as one list, with a mismatch in any of them reported.
    for (int i : {2, 7}) {
        QVERIFY2(shown[i].startsWith(results[i]), qPrintable(QStringLiteral("verdict \"%1\", not %2").arg(shown[i], results[i])));
        shown[i] = results[i];
    }
    QCOMPARE(shown, expected);
    // The expected colour follows from the mark, so mark and colour are checked to agree and
    // cannot drift apart.
    const QRgb plasticColor = results[2] == QStringLiteral("🔴")   ? AppTheme::red
                              : results[2] == QStringLiteral("🟡") ? AppTheme::orange
                                                                    : AppTheme::terminalGreen;
    QCOMPARE(s.text("plasticVerdict")->style().color, QColor::fromRgba(plasticColor));
    QCOMPARE(s.text("waterVerdict")->style().color, QColor::fromRgba(AppTheme::terminalGreen));
}

void CalculatorTest::backGoesHome()
{
    ManualClock clock;
    Router router(QStringLiteral("/calculator"));
    router.resize(800, 900);
    auto *screen = qobject_cast<CalculatorScreen *>(router.currentScreen());
    QVERIFY(screen);
    QTest::mouseClick(screen->topBar()->backButton(), Qt::LeftButton);
    // The clock is not advanced after the click, so the location must change with the click itself
    // and not at the end of a page animation.
    QCOMPARE(router.location(), QStringLiteral("/"));
}

// Supplies a main function that creates the application object and runs the slots. Q_OBJECT is
// used inside this source file, so the moc output has to be included after the class; it holds the
// meta-object through which Qt Test finds the tests.
QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
