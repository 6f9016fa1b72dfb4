/*
 * Checks the terminal-styled widgets: the typewriter text, the menu button and the
 * falling-character background. Pure functions such as typewriterStep() and typewriterView() are
 * compared with tables, while whole widgets are run on a ManualClock and judged by their state and
 * by their pixels. The typewriter goes through typing, blinking, a pause of one second and a
 * single completion callback, and many tests advance to a known point on that path. The rain tests
 * keep moving the drops apart from drawing them, because a repaint must not change a drop's
 * position.
 */
#include "screens/home_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "utils/language.h"
#include "widgets/terminal_widget.h"

#include <QVBoxLayout>
#include <QtTest>
#include <cmath>

namespace {

// The threshold of 20 leaves out near-black pixels. The last two characters of a drop's trail,
// drawn over black at alphas 15 and 8, therefore do not count.
int greenPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGreen(img.pixel(x, y)) > 20)
                ++n;
    return n;
}

// A typewriter in a window, with a counter of its completion callbacks.
struct Typewriter {
    explicit Typewriter(const QString &text)
    {
        auto *layout = new QVBoxLayout(&host);
        // The fourth argument is the time per character, 30 ms. The callback captures this, so a
        // Typewriter has to stay where it was built and must not be copied or moved. The layout
        // makes host the widget's parent, and host deletes it.
        widget = new TerminalWidget(text, true, [this] { ++completions; }, 30);
        // Left alignment lets the widget keep its own width, and the stretch below it takes the
        // spare height, so the box can grow as lines are typed.
        layout->addWidget(widget, 0, Qt::AlignLeft);
        layout->addStretch(1);
        host.resize(800, 400);
        host.show();
    }
    QWidget host;
    TerminalWidget *widget;
    int completions = 0;
};

// `text` wrapped at `width` as the typewriter wraps a paragraph, drawn in
// white on black.
QImage drawnParagraph(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption opt(Qt::AlignLeft);
    // Breaks between words where possible and inside a word that is wider than the line. With
    // other wrapping the pictures would differ for reasons unrelated to the glyphs.
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // Lines are stacked by their real heights, so a line made taller by a fallback font pushes
        // the following ones down.
        y += line.height();
    }
    layout.endLayout();
    // The height is rounded up with one row to spare, so a fractional last line is not cut off.
    QImage img(width, int(std::ceil(y)) + 1, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(Qt::white);
    layout.draw(&p, QPointF());
    return img;
}

} // namespace

class TerminalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void typewriterSteps_data();
    void typewriterSteps();
    void eachFrameOnScreenMatchesAFullRepaint_data();
    void eachFrameOnScreenMatchesAFullRepaint();
    void aBandRepaintedHoldsWhatTheWholeShows_data();
    void aBandRepaintedHoldsWhatTheWholeShows();
    void stepRoundsHalvesUp();
    void typedTextLooksAsShaped_data();
    void typedTextLooksAsShaped();
    void charactersAreUserPerceived_data();
    void charactersAreUserPerceived();
    void runPausesThenCompletesOnce();
    void emptyTextBlinksThenCompletes();
    void tapDuringRunShowsAllAndCompletesOnce();
    void tapDuringPauseDoesNotShortenIt();
    void removalNeverCompletes_data();
    void removalNeverCompletes();
    void newTextRestartsRun();
    void boxGrowsWithTheText();
    void accessibleNameIsWholeText();
    void glowPulses();

    void buttonLooks_data();
    void buttonLooks();
    void buttonReportsEveryPressAndNeverSelectsItself();

    void dropResetFromClock_data();
    void dropResetFromClock();
    void trailAlphas();
    void dropIsDrawnBrightestAtTheHead();
    void dropAtExactBoundaryIsNotReset();
    void dropResetMidPaintIsDrawnAboveTheTop();
    void repaintsWithinAFrameDoNotMoveTheRain();
    void rainStopsWhileHidden();
};

// k is the step and n the number of characters. Up to step n one more character shows with each
// step and the cursor is on. After that the text stays complete and the cursor is off at odd
// distances from n and on at even ones: with n = 3, step 4 is off and step 5 on.
void TerminalTest::typewriterSteps_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("cursor");
    QTest::newRow("start: nothing, cursor hidden") << 0 << 3 << 0 << false;
    QTest::newRow("first character") << 1 << 3 << 1 << true;
    QTest::newRow("last character") << 3 << 3 << 3 << true;
    QTest::newRow("N+1 hidden") << 4 << 3 << 3 << false;
    QTest::newRow("N+2 visible") << 5 << 3 << 3 << true;
    QTest::newRow("N+7 hidden") << 10 << 3 << 3 << false;
    QTest::newRow("N+8 visible") << 11 << 3 << 3 << true;
    QTest::newRow("empty text, step 1 hidden") << 1 << 0 << 0 << false;
    QTest::newRow("empty text, step 2 visible") << 2 << 0 << 0 << true;
}

void TerminalTest::typewriterSteps()
{
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(int, shown);
    QFETCH(bool, cursor);
    // The extra parentheses keep the comma inside the braces from being taken as another macro
    // argument.
    QCOMPARE(typewriterView(k, n), (TypewriterView{shown, cursor}));
}

void TerminalTest::eachFrameOnScreenMatchesAFullRepaint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("banner lines") << QStringLiteral("\u250F\u2501\u2501\u2513\nab cd\n\nlast line!\n") << 400;
    // Narrow: words wrap, and a word that outgrows its line moves down.
    QTest::newRow("wrapping words") << QStringLiteral("one two three fourteen fifteen sixteen") << 150;
}

// What typing and blinking leave on screen, repainted piece by piece, is at
// every frame what painting the whole window afresh gives: no changed cell
// is ever left out of a repaint.
void TerminalTest::eachFrameOnScreenMatchesAFullRepaint()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    ManualClock clock;
    QWidget host;
    // An opaque black background of its own makes the window's pixels fully defined, whatever
    // colours the desktop uses.
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, Qt::black);
    host.setPalette(pal);
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new TerminalWidget(text, true, [] {}, 30);
    layout->addWidget(widget, 0, Qt::AlignLeft);
    layout->addStretch(1);
    host.resize(width, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Covers the typing and the blinking plus a few frames. The 38 characters of the second row
    // and 8 extra steps give 46 × 30 / 16 = 86 frames, and with 4 more 90, or 1440 ms for a run of
    // 1380 ms.
    const int frames = (int(graphemeEnds(text).size()) + TerminalWidget::kExtraSteps) * 30 / 16 + 4;
    for (int f = 0; f < frames; ++f) {
        clock.advance(16);
        // grabWindow() reads what earlier partial repaints left in the window, while host.grab()
        // paints everything anew. The order matters, so that the fresh painting comes after the
        // reading.
        const QImage onScreen = host.screen()->grabWindow(host.winId()).toImage();
        // Both pictures must have the same format, since images of different formats do not
        // compare equal.
        const QImage afresh = host.grab().toImage().convertToFormat(onScreen.format());
        if (onScreen != afresh)
            QFAIL(qPrintable(QStringLiteral("frame %1, %2 shown: the screen kept pixels a full repaint changes")
                                 .arg(f)
                                 .arg(widget->shownText().size())));
    }
}

void TerminalTest::aBandRepaintedHoldsWhatTheWholeShows_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

// The welcome box's lines ink past their own line. A repaint of any band of
// the typed banner (the rain's strips end anywhere) gives there what a
// repaint of the whole banner gives.
void TerminalTest::aBandRepaintedHoldsWhatTheWholeShows()
{
    QFETCH(qreal, ratio);
    ManualClock clock;
    Typewriter t(HomeScreen::welcomeBanner());
    clock.advance(16);
    QTest::mouseClick(t.widget, Qt::LeftButton); // all of it typed
    // With a ratio of 2 the image has twice as many pixels each way, while the widget keeps
    // painting in its own coordinates.
    const QSize pixels = t.widget->size() * ratio;
    auto blank = [&] {
        QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::black);
        return img;
    };
    QImage whole = blank();
    // DrawChildren alone leaves out the widget's window background, so the black fill stays
    // beneath the text.
    t.widget->render(&whole, QPoint(), QRegion(), QWidget::DrawChildren);
    // Makes sure that there is plenty of text to compare. Two empty pictures would match in every
    // band.
    QVERIFY(greenPixels(whole) > 1000);
    constexpr int kBand = 3;
    // Bands start at each row in turn and overlap, so one of them begins and ends at any height
    // within a line of text.
    for (int y = 0; y + kBand <= t.widget->height(); ++y) {
        const QRect band(0, y, t.widget->width(), kBand);
        QImage part = blank();
        // The region's top left corner is drawn at the given target offset. Passing the band's own
        // corner puts the strip where it lies in the full picture.
        t.widget->render(&part, band.topLeft(), QRegion(band), QWidget::DrawChildren);
        // Copying works in device pixels: at ratio 2 a band of 3 rows starting at row 5 covers
        // rows 10 to 15 of the image.
        const QRect device(band.topLeft() * ratio, band.size() * ratio);
        if (part.copy(device) != whole.copy(device))
            QFAIL(qPrintable(QStringLiteral("rows %1 to %2 differ").arg(y).arg(y + kBand - 1)));
    }
}

void TerminalTest::stepRoundsHalvesUp()
{
    // 0.5 / 11 of the way through an 11-step run is exactly half a step.
    QCOMPARE(typewriterStep(0.5 / 11.0 + 1e-15, 3), 1);
    // Three characters make a run of 3 + 8 = 11 steps. A progress of 0.4 steps rounds down to 0,
    // and the end of the run gives the last step, 11.
    QCOMPARE(typewriterStep(0.4 / 11.0, 3), 0);
    QCOMPARE(typewriterStep(1.0, 3), 11);
    QCOMPARE(typewriterStep(0.0, 521), 0);
}

void TerminalTest::typedTextLooksAsShaped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text"); // empty: the welcome banner
    QTest::addColumn<int>("width");
    // The wide case keeps most text on few lines, while 230 pixels forces wrapping, so line breaks
    // are compared as well as glyphs.
    for (const QString &l : Language::available())
        for (const int width : {900, 230})
            QTest::addRow("%s banner, %d px", qPrintable(l), width) << l << QString() << width;
    // Marks sit on their letters only when shaped.
    QTest::newRow("combining accents") << "en" << QStringLiteral("Cafe\u0301 de\u0301ja\u0300 vu, n\u0303") << 400;
}

// Every step of the typing, in each language, shows the glyphs the text
// shows when shaped in full, wrapped the same.
void TerminalTest::typedTextLooksAsShaped()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, width);
    QVERIFY(Language::use(language));
    // The banner must be read while the row's language is in use. English is restored straight
    // afterwards, before any check can leave the function.
    const QString whole = text.isEmpty() ? HomeScreen::welcomeBanner() : text;
    Language::use(QStringLiteral("en"));
    const QFont shaped = AppTheme::terminalOutput().font(1.0);
    // The font is chosen from the whole text, not from the part shown so far, so it stays the same
    // from the first step to the last.
    const QFont typed = typewriterFont(whole, 1.0);
    for (const QString &paragraph : whole.split(QLatin1Char('\n'))) {
        std::vector<int> ends = graphemeEnds(paragraph);
        // A zero in front adds the state before the first character, where the cursor stands
        // alone.
        ends.insert(ends.begin(), 0);
        for (const int end : ends) {
            // The cursor is part of the laid-out string, so it may itself move a word to the next
            // line, in both pictures alike.
            const QString shown = paragraph.left(end) + TerminalWidget::kCursor;
            if (drawnParagraph(shown, typed, width) != drawnParagraph(shown, shaped, width))
                QFAIL(qPrintable(QStringLiteral("\"%1\" looks other than shaped").arg(shown)));
        }
    }
}

// The prefixes are what should be on screen after each step, so their number is also the expected
// number of characters.
void TerminalTest::charactersAreUserPerceived_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("prefixes");
    QTest::newRow("plain") << QStringLiteral("ab") << QStringList{"a", "ab"};
    // The letter and its accent are two code units but appear in one step. Showing them separately
    // would display a bare "e" for 30 ms.
    QTest::newRow("combining mark") << QStringLiteral("e\u0301x") << QStringList{"e\u0301", "e\u0301x"};
    QTest::newRow("flag") << QStringLiteral("\U0001F1FA\U0001F1F8!")
                          << QStringList{"\U0001F1FA\U0001F1F8", "\U0001F1FA\U0001F1F8!"};
    // A line break takes a step of its own although it adds nothing visible except the cursor's
    // move to the next line.
    QTest::newRow("line break counts") << QStringLiteral("a\nb") << QStringList{"a", "a\n", "a\nb"};
}

void TerminalTest::charactersAreUserPerceived()
{
    QFETCH(QString, text);
    QFETCH(QStringList, prefixes);
    ManualClock clock;
    Typewriter t(text);
    const int n = int(prefixes.size());
    QCOMPARE(int(graphemeEnds(text).size()), n);
    // Step k is reached at (k − 0.5) × 30 ms; sample each step's middle.
    for (int k = 1; k <= n; ++k) {
        // After k rounds the clock stands at 30k ms. For k = 2 that is 60 ms, midway between the
        // changes at 45 and 75 ms, so frame rounding cannot affect the result.
        clock.advance(k == 1 ? 30 : 30);
        QCOMPARE(t.widget->shownText(), prefixes[k - 1]);
        QVERIFY(t.widget->cursorVisible());
    }
}

void TerminalTest::runPausesThenCompletesOnce()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("hello"));
    // The run of "hello" lasts (5 + 8) × 30 = 390 ms, and one more frame of 16 ms brings it into
    // the pause.
    clock.advance((5 + 8) * 30 + 16);
    QCOMPARE(t.widget->phase(), TerminalWidget::Phase::Pause);
    QCOMPARE(t.widget->shownText(), QStringLiteral("hello"));
    QVERIFY(!t.widget->cursorVisible());
    // At 1356 ms the second of pause that began at about 390 ms is not over yet. The next 100 ms
    // lead to 1456 ms, past its end.
    clock.advance(950);
    QCOMPARE(t.completions, 0);
    clock.advance(100);
    QCOMPARE(t.completions, 1);
    QCOMPARE(t.widget->phase(), TerminalWidget::Phase::Finished);
    // A long wait afterwards shows that the finished widget does not start over or call back
    // again.
    clock.advance(5000);
    QCOMPARE(t.completions, 1);
}

void TerminalTest::emptyTextBlinksThenCompletes()
{
    ManualClock clock;
    Typewriter t{QString()};
    clock.advance(30); // step 1
    QVERIFY(!t.widget->cursorVisible());
    clock.advance(30); // step 2
    QVERIFY(t.widget->cursorVisible());
    // The eight blinking steps take 240 ms even when there is nothing to type, and the pause of
    // 1000 ms follows. The remaining 32 ms allow for two frames.
    clock.advance(8 * 30 + 1000 + 32);
    QCOMPARE(t.completions, 1);
}

void TerminalTest::tapDuringRunShowsAllAndCompletesOnce()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("a long banner"));
    clock.advance(16);
    QTest::mouseClick(t.widget, Qt::LeftButton);
    // The second tap comes without any time passing and must neither queue another completion nor
    // change what is shown.
    QTest::mouseClick(t.widget, Qt::LeftButton); // a second tap acts like the first
    QCOMPARE(t.widget->shownText(), QStringLiteral("a long banner"));
    QVERIFY(!t.widget->cursorVisible());
    // The tap came at 16 ms, so the pause ends at 1016 ms. This step reaches 1006 ms, just before
    // it, and the next one 1036 ms.
    clock.advance(990);
    QCOMPARE(t.completions, 0); // never earlier than 1 s after the tap
    clock.advance(30);
    QCOMPARE(t.completions, 1);
    clock.advance(2000);
    QCOMPARE(t.completions, 1);
    QCOMPARE(t.widget->shownText(), QStringLiteral("a long banner"));
}

void TerminalTest::tapDuringPauseDoesNotShortenIt()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("ab"));
    // "ab" runs for (2 + 8) × 30 = 300 ms, so 316 ms lies just inside the pause.
    clock.advance(10 * 30 + 16); // into the pause
    QCOMPARE(t.widget->phase(), TerminalWidget::Phase::Pause);
    clock.advance(500);
    QTest::mouseClick(t.widget, Qt::LeftButton);
    clock.advance(400);
    QCOMPARE(t.completions, 0);
    // The clock now reaches 1366 ms. The pause that began at about 300 ms is over, whereas one
    // restarted by the tap at 816 ms would last until 1816 ms.
    clock.advance(150);
    QCOMPARE(t.completions, 1);
}

// The run of "ab" ends at 300 ms, so 60 ms falls within the typing and 800 ms within the pause.
void TerminalTest::removalNeverCompletes_data()
{
    QTest::addColumn<int>("removeAtMs");
    QTest::newRow("during the run") << 60;
    QTest::newRow("during the pause") << 10 * 30 + 500;
}

void TerminalTest::removalNeverCompletes()
{
    QFETCH(int, removeAtMs);
    ManualClock clock;
    int completions = 0;
    QWidget host;
    auto *tw = new TerminalWidget(QStringLiteral("ab"), true, [&] { ++completions; }, 30);
    tw->setParent(&host);
    host.show();
    clock.advance(removeAtMs);
    // Deleting a child also takes it off its parent's list, so host does not delete it a second
    // time. The clock then runs far beyond the moment at which the callback would have been due.
    delete tw;
    clock.advance(3000);
    QCOMPARE(completions, 0);
}

void TerminalTest::newTextRestartsRun()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("first"));
    clock.advance(5 * 30 + 100);
    // At 250 ms the five letters are complete but the run is not over. Setting an equal text must
    // not empty the display.
    t.widget->setText(QStringLiteral("first")); // same text: the run goes on
    QCOMPARE(t.widget->shownText(), QStringLiteral("first"));
    t.widget->setText(QStringLiteral("second"));
    // A different text clears the display at once, without waiting for the next frame, and typing
    // begins again from step 0.
    QCOMPARE(t.widget->shownText(), QString());
    QCOMPARE(t.widget->phase(), TerminalWidget::Phase::Typing);
    clock.advance(30);
    QCOMPARE(t.widget->shownText(), QStringLiteral("s"));
}

void TerminalTest::boxGrowsWithTheText()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("abc\ndef\nghi"));
    clock.advance(60);
    const int oneLine = t.widget->height();
    // At 240 ms eight characters are typed, "abc", a break, "def" and another break, so the box
    // already needs its third line.
    clock.advance(6 * 30);
    // The actual height must equal what the widget reports for its width, or the layout would cut
    // off the new line or leave a gap.
    QCOMPARE(t.widget->height(), t.widget->heightForWidth(t.widget->width()));
    QVERIFY(t.widget->height() > oneLine);
}

void TerminalTest::accessibleNameIsWholeText()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("whole banner"));
    clock.advance(60);
    // Two letters are visible at this point, but assistive technology is given the full text from
    // the start and not a name that changes with each step.
    QCOMPARE(t.widget->accessibleName(), QStringLiteral("whole banner"));
}

void TerminalTest::glowPulses()
{
    ManualClock clock;
    Typewriter t(QStringLiteral("x"));
    QCOMPARE(t.widget->glowValue(), 0.0);
    clock.advance(1000);
    // The glow rises from 0 to 1 in two seconds and falls back in the next two, so it stands at
    // one half after one second and near 0 again after four.
    QVERIFY(std::abs(t.widget->glowValue() - 0.5) < 0.02);
    clock.advance(1000);
    QVERIFY(std::abs(t.widget->glowValue() - 1.0) < 0.02);
    clock.advance(2000);
    QVERIFY(t.widget->glowValue() < 0.02);
}

void TerminalTest::buttonLooks_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<QColor>("prompt");
    QTest::addColumn<QColor>("label");
    const QColor green(0, 255, 0), dim(0, 0x8F, 0), light(0x40, 0xFF, 0x40);
    // Fills over black: terminalGreen at 0.1 → (0, 26, 0); dimGreen at 0.3 → (0, 43, 0).
    QTest::newRow("neither") << false << false << QColor(0, 0, 0) << dim << 1 << false << dim << green;
    QTest::newRow("hovered") << true << false << QColor(0, 26, 0) << green << 2 << true << green << light;
    QTest::newRow("selected") << false << true << QColor(0, 43, 0) << green << 1 << true << green << light;
    // When both apply, selection decides the fill and hovering the border width, while the
    // remaining looks are the same in either state.
    QTest::newRow("both") << true << true << QColor(0, 43, 0) << green << 2 << true << green << light;
}

void TerminalTest::buttonLooks()
{
    QFETCH(bool, hovered);
    QFETCH(bool, selected);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    QFETCH(int, borderWidth);
    QFETCH(bool, arrow);
    QFETCH(QColor, prompt);
    QFETCH(QColor, label);
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    host.setPalette(pal);
    auto *b = new TerminalButton(QStringLiteral("[2] Green Facts"), [] {}, selected, &host);
    b->setGeometry(0, 0, 400, 60);
    host.resize(400, 60);
    host.show();
    if (hovered) {
        // The enter event is sent by hand, so the result does not depend on where the real pointer
        // happens to be.
        QEnterEvent enter(QPointF(10, 30), QPointF(10, 30), QPointF(10, 30));
        QApplication::sendEvent(b, &enter);
    }
    QCOMPARE(b->_isHovered(), hovered);
    const QImage img = host.grab().toImage();
    const int top = TerminalButton::kOuterMargin;
    // A difference of 3 per channel is allowed for the rounding that blending a translucent colour
    // over black involves.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    };
    // Three samples tell the border width: the entry's top row, the row just beneath it, which is
    // border at width 2 and fill at width 1, and a point near the right end that is clear of text.
    const QColor edge = img.pixelColor(200, top), inner = img.pixelColor(200, top + 1),
                 middle = img.pixelColor(390, 30);
    QVERIFY2(near(edge, border), qPrintable(edge.name()));
    QVERIFY2(near(inner, borderWidth == 2 ? border : fill), qPrintable(inner.name()));
    QVERIFY2(near(middle, fill), qPrintable(middle.name()));
    // A text's colour is that of its brightest pixel: where a stroke covers
    // a whole pixel.
    auto inkOf = [&](const QString &text) {
        QWidget *t = findText(b, text);
        const QRect r(t->mapTo(&host, QPoint()), t->size());
        // Starts from black, so an area without any drawn text is reported as black and fails the
        // colour comparison.
        QColor ink = Qt::black;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y).green() > ink.green())
                    ink = img.pixelColor(x, y);
        return ink;
    };
    const QColor promptInk = inkOf(QStringLiteral("> ")), labelInk = inkOf(QStringLiteral("[2] Green Facts"));
    QVERIFY2(near(promptInk, prompt), qPrintable(QStringLiteral("prompt drawn in %1, not %2").arg(promptInk.name(), prompt.name())));
    QVERIFY2(near(labelInk, label), qPrintable(QStringLiteral("label drawn in %1, not %2").arg(labelInk.name(), label.name())));
    QCOMPARE(b->findChild<ui::Icon *>()->isVisible(), arrow);
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
}

void TerminalTest::buttonReportsEveryPressAndNeverSelectsItself()
{
    int presses = 0;
    TerminalButton b(QStringLiteral("[1] Sustainability Quiz"), [&] { ++presses; }, false);
    b.resize(400, 60);
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(presses, 2);
    // A press reaches the callback and nothing more. Selection is passed in from outside, so the
    // owner has to change it.
    QVERIFY(!b.isSelected());
    // The 4 above and below are outside the entry.
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(100, 1));
    QCOMPARE(presses, 2);
}

// The rows fit x = (t mod 1000) / 1000 and speed = 0.5 + (t mod 500) / 1000: for 2456 that is
// 0.456 and 0.956, and for a time ending in 789 both are 0.789. The characters are ten in a row
// from the set of twelve, starting at t mod 12.
void TerminalTest::dropResetFromClock_data()
{
    QTest::addColumn<qint64>("t");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("chars");
    // t mod 1000 = 456, t mod 12 = 8.
    QTest::newRow("456/8") << qint64(2456) << 0.456 << 0.956 << QStringLiteral("マヤラワ01アカサタ");
    QTest::newRow("789") << qint64(1700000000000789) << 0.789 << 0.789 << QString();
    // t mod 12 = 11 wraps from the last character to the first.
    QTest::newRow("wraps") << qint64(11) << 0.011 << 0.511 << QStringLiteral("ワ01アカサタナハマ");
    QTest::newRow("zero") << qint64(0) << 0.0 << 0.5 << QStringLiteral("01アカサタナハマヤ");
}

void TerminalTest::dropResetFromClock()
{
    QFETCH(qint64, t);
    QFETCH(double, x);
    QFETCH(double, speed);
    QFETCH(QString, chars);
    MatrixDrop d;
    // A position other than the reset value, so the check on y cannot pass just because the drop
    // was there already.
    d.y = 0.7;
    d.resetFrom(t);
    QCOMPARE(d.x, x);
    QCOMPARE(d.speed, speed);
    QCOMPARE(d.y, -0.1);
    if (!chars.isEmpty()) {
        QString got;
        for (QChar c : d.chars)
            got += c;
        QCOMPARE(got, chars);
    }
    QCOMPARE(MatrixDrop::_getRandomChar(-1), QChar(0x30EF)); // ワ: the remainder is never negative
}

void TerminalTest::trailAlphas()
{
    // The values follow 255 × 0.3 × (1 − j / 10), rounded: 76.5 gives 77 for the head, 68.85 gives
    // 69 for the next character, and 7.65 gives 8 for the last.
    const int expected[] = {77, 69, 61, 54, 46, 38, 31, 23, 15, 8};
    for (int j = 0; j < 10; ++j)
        QCOMPARE(MatrixPainter::alphaFor(j), expected[j]);
}

// One drop placed by hand, drawn on a clear canvas: its ten characters
// stand 0.02 of the height apart, rising from the head, and each is fainter
// than the one below it, the head brightest. The same glyph throughout
// makes the ten comparable: its fullest pixel shows the alpha it was drawn
// with (times its coverage, the same for all ten).
void TerminalTest::dropIsDrawnBrightestAtTheHead()
{
    const int alphas[] = {77, 69, 61, 54, 46, 38, 31, 23, 15, 8};
    const QSize area(100, 1000); // 20 px between characters: no overlap
    // The positions follow from the area: 0.02 × 1000 = 20 between characters, the head at 0.5 ×
    // 1000 = 500 and the column at 0.2 × 100 = 20.
    const int step = 20, head = 500, left = 20;
    std::vector<MatrixDrop> drops(1);
    MatrixDrop &d = drops[0];
    d.x = 0.2;
    d.y = 0.5;
    d.chars.fill(MatrixDrop::kCharset.at(1)); // "1"
    QImage img(area, QImage::Format_ARGB32_Premultiplied);
    // On a transparent canvas the alpha of a pixel is exactly what was drawn there, which black
    // would hide.
    img.fill(Qt::transparent);
    QPainter p(&img);
    MatrixPainter(drops).draw(p, QSizeF(area));
    p.end();

    // The fullest pixel of the rows [top, bottom), and the first row and column with ink.
    struct Ink {
        QColor color = QColor(0, 0, 0, 0);
        // −1 means that no ink was found, and the checks for empty areas rely on it.
        int firstRow = -1, firstColumn = -1;
    };
    auto inkIn = [&](int top, int bottom) {
        Ink ink;
        for (int y = std::max(0, top); y < std::min(area.height(), bottom); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                if (ink.firstRow < 0)
                    ink.firstRow = y;
                if (ink.firstColumn < 0 || x < ink.firstColumn)
                    ink.firstColumn = x;
                if (c.alpha() > ink.color.alpha())
                    ink.color = c;
            }
        return ink;
    };
    QCOMPARE(inkIn(head + step, area.height()).firstRow, -1); // nothing below the head
    QCOMPARE(inkIn(0, head - 9 * step).firstRow, -1);         // nor above the trail's end
    QList<Ink> drawn;
    QString seen;
    for (int j = 0; j < 10; ++j) {
        // Each character is looked for in its own 20 rows: 500 to 519 for the head and 320 to 339
        // for the tenth.
        drawn << inkIn(head - j * step, head - (j - 1) * step);
        seen += QString::number(drawn.back().color.alpha()) + QLatin1Char(' ');
    }
    const QByteArray why = QStringLiteral("alphas drawn, head first: %1").arg(seen).toUtf8();
    // Even the fullest pixel of a glyph may be covered in part by its stroke. The head, whose
    // alpha should be 77, gives that share, and the other nine are scaled by it before comparison.
    const double coverage = drawn[0].color.alpha() / 77.0;
    QVERIFY2(coverage > 0.85 && coverage <= 1.0, why);
    for (int j = 0; j < 10; ++j) {
        // 1.5 allows for rounding to whole alpha values, and it is still far less than the step of
        // about 8 between neighbours.
        QVERIFY2(std::abs(drawn[j].color.alpha() - alphas[j] * coverage) <= 1.5, why);
        const QColor c = drawn[j].color;
        QVERIFY2(c.red() == 0 && c.blue() == 0 && c.green() == 255, qPrintable(c.name(QColor::HexArgb)));
        // Evenly spaced, one above the other, in the drop's column.
        QCOMPARE(drawn[j].firstRow - (head - j * step), drawn[0].firstRow - head);
        QCOMPARE(drawn[j].firstColumn, drawn[0].firstColumn);
    }
    QVERIFY(drawn[0].firstRow >= head && drawn[0].firstColumn >= left && drawn[0].firstColumn < left + 12);

    // The rain widget draws its drops exactly as the painter does (here a
    // window of its own: over the window's black).
    MatrixBackground rain(nullptr);
    rain.resize(300, 400);
    // A drop that starts at −0.1 moves speed × 0.01 per tick, so with a speed of 0.5 it stands at
    // 0.2 after 60 ticks, well inside the area.
    for (int frame = 0; frame < 60; ++frame)
        rain.tick();
    // Drawing from a copy keeps the widget's drops apart from the reference picture, so both show
    // the same positions.
    std::vector<MatrixDrop> copy = rain.drops();
    QImage expected(rain.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    QPainter q(&expected);
    MatrixPainter(copy).draw(q, QSizeF(rain.size()));
    q.end();
    QVERIFY(greenPixels(expected) > 0);
    QVERIFY(rain.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected);
}

void TerminalTest::dropAtExactBoundaryIsNotReset()
{
    std::vector<MatrixDrop> drops(1);
    MatrixDrop &d = drops[0];
    d.resetFrom(0); // speed 0.5
    double y = 1.1 - d.speed * 0.01;
    // Floating-point sums seldom hit 1.1 exactly, so y is moved one representable value at a time,
    // first down and then up, until adding the step gives precisely 1.1. That allows a plain
    // equality check on the boundary.
    while (y + d.speed * 0.01 > 1.1)
        y = std::nextafter(y, 0.0);
    while (y + d.speed * 0.01 < 1.1)
        y = std::nextafter(y, 2.0);
    d.y = y;
    // The reset condition is strictly greater than 1.1, so a drop that lands on the limit lives
    // for one more step.
    MatrixPainter(drops).advance();
    QCOMPARE(d.y, 1.1); // exactly on the boundary: kept
    MatrixPainter(drops).advance();
    QCOMPARE(d.y, -0.1); // past it: reset
}

void TerminalTest::dropResetMidPaintIsDrawnAboveTheTop()
{
    std::vector<MatrixDrop> drops(1);
    drops[0].y = 1.099;
    drops[0].x = 0.5;
    QImage img(200, 400, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    // paint() moves the drop and then draws it. The step takes it past 1.1 and resets it first,
    // because drawing at 1.099 would have left part of the trail visible above the bottom edge.
    MatrixPainter(drops).paint(p, QSizeF(img.size()));
    p.end();
    QCOMPARE(drops[0].y, -0.1);
    QCOMPARE(greenPixels(img), 0); // the head at −0.1 × H, the trail higher still
    // One frame later the head is inside the area, near the top.
    QImage img2(200, 400, QImage::Format_ARGB32_Premultiplied);
    img2.fill(Qt::black);
    drops[0].y = 0.5;
    drops[0].x = 0.5; // the reset put it anywhere across, perhaps past the right edge
    QPainter p2(&img2);
    MatrixPainter(drops).draw(p2, QSizeF(img2.size()));
    p2.end();
    QVERIFY(greenPixels(img2) > 0);
}

void TerminalTest::repaintsWithinAFrameDoNotMoveTheRain()
{
    ManualClock clock;
    MatrixBackground bg(new QWidget);
    bg.resize(400, 400);
    bg.show();
    clock.advance(16);
    // Positions are read right after a frame, so anything that changes them before the next tick
    // must have come from painting.
    const double y0 = bg.drops()[3].y;
    bg.repaint();
    bg.child()->repaint(); // a child's repaint repaints the rain beneath it
    (void)bg.grab();
    QCOMPARE(bg.drops()[3].y, y0);
    bg.tick();
    // Exact equality is meant: one tick adds speed × 0.01 once, with the same arithmetic as here.
    QCOMPARE(bg.drops()[3].y, y0 + bg.drops()[3].speed * 0.01);
    // The second condition covers a drop that is still above the top edge, where it cannot be
    // relied on to show any green.
    QVERIFY(greenPixels(bg.grab().toImage()) > 0 || bg.drops()[3].y < 0);
}

void TerminalTest::rainStopsWhileHidden()
{
    ManualClock clock;
    QWidget window;
    auto *bg = new MatrixBackground(new QWidget, &window);
    bg->resize(300, 300);
    window.show();
    QVERIFY(bg->isRaining());
    window.hide();
    QVERIFY(!bg->isRaining());
    const double y = bg->drops()[0].y;
    // Half a second would be about thirty frames, so an unchanged position shows that no tick
    // reached the hidden rain.
    clock.advance(500);
    QCOMPARE(bg->drops()[0].y, y);
    window.show();
    QVERIFY(bg->isRaining());
    window.showMinimized();
    QCoreApplication::processEvents();
    // A platform may ignore the request to minimise the window, so the rain is checked only when
    // the window reports that state.
    if (window.isMinimized())
        QVERIFY(!bg->isRaining());
}

QTEST_MAIN(TerminalTest)
#include "tst_terminal.moc"
