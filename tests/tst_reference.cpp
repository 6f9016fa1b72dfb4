// Pictures of every state a user can bring a screen into, as the screen
// shows them, compared with approved pictures kept in tests/reference/. A
// picture catches whatever changed in its state, whether or not a point test
// looks there: a colour, a casing, an emoji, a place, a fill, a separator.
// Animations are pinned as filmstrips: a few instants side by side, so that
// a duration, a curve or a direction that changes shows.
//
// Each row is a scene for the snapshot tool's player (tools/scene.h): the
// location, the window size, the instants of the pictures, and the actions.
// The rain and the drawn facts are seeded, time runs on the manual clock.
//
// The suite runs this test at pixel ratio 1 and again at 2
// (QT_SCALE_FACTOR); each row names the ratios it runs at.
//
// On a mismatch the test writes the expected picture, the actual one and
// their difference side by side into the build folder and names the file.
// After an intended change, scripts/approve-references.sh approves the new
// pictures (COPPERWHISTLER_APPROVE=1 runs of this test write them into
// tests/reference/), and the changed PNGs show in review.
#include "copperwhistler_app.h"
#include "scene.h"
#include "support/test_app.h"

#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

// Anti-aliasing may round a little differently from build to build (an
// optimised and a sanitised one): a channel may differ by kChannelSlack
// levels anywhere, and up to kStrayPixels pixels may differ by more.
constexpr int kChannelSlack = 3;
constexpr int kStrayPixels = 6;

struct Row {
    const char *name;
    const char *scene;
    int ratios; // a bit per pixel ratio: 1, 2; and asan
};
constexpr int x1 = 1, x2 = 2, both = x1 | x2;
// The sanitized build looks for memory faults, not for other pictures: it
// runs the rows marked asan, one for each way of drawing a screen (each
// screen, layout, animation, scroll, focus mark, ratio and the decimal
// comma), and leaves the rows that only vary the data (every facts
// category, every verdict, every language) to the optimised build.
constexpr int asan = 4;
#ifdef COPPERWHISTLER_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The quiz's right answers in order are A B D B C B B B C C.
// Widget names with spaces stand in single quotes.
#define TEN_RIGHT "--key A@700 --key Return@800 --key B@900 --key Return@1000 --key D@1100 --key Return@1200 " \
                  "--key B@1300 --key Return@1400 --key C@1500 --key Return@1600 --key B@1700 --key Return@1800 " \
                  "--key B@1900 --key Return@2000 --key B@2100 --key Return@2200 --key C@2300 --key Return@2400 " \
                  "--key C@2500"
// Ten answers by their letters, each but the last followed by Return.
#define ANSWERS(a, b, c, d, e, f, g, h, i, j)                                                                  \
    "--key " a "@700 --key Return@800 --key " b "@900 --key Return@1000 --key " c "@1100 --key Return@1200 " \
    "--key " d "@1300 --key Return@1400 --key " e "@1500 --key Return@1600 --key " f "@1700 --key Return@1800 " \
    "--key " g "@1900 --key Return@2000 --key " h "@2100 --key Return@2200 --key " i "@2300 --key Return@2400 " \
    "--key " j "@2500"
#define SEED " --seed 1"

const Row kRows[] = {
    // Home: the reveal instant by instant, at rest, and what a user does there.
    {"home-welcome-fades-in", "/ 640x600 0,300,450,600,800" SEED, x1 | asan},
    {"home-menu-slides-in", "/ 640x600 2300,2450,2700,3300" SEED, x1 | asan},
    {"home-at-rest", "/ 1280x800 17500" SEED, x1 | asan},
    {"home-typing-hovered", "/ 1280x800 4000 --hover mission2@3500" SEED, x1 | asan},
    {"home-chosen", "/ 1280x800 3600 --click mission3@3500" SEED, x1 | asan},
    {"home-focus-mark", "/ 1280x800 3600 --key Tab@3400 --key Tab@3500" SEED, x1},
    {"home-compact", "/ 390x844 4000" SEED, x1 | asan},
    {"home-short-scrolled", "/ 700x480 4000 --scroll homeContent*2@3600" SEED, x1 | asan},
    {"home-reduced-motion", "/ 1280x800 400 --reduced-motion" SEED, x1 | asan},
    // The banner tapped: the same rest as above in a third of the rain.
    {"home-at-rest-small", "/ 640x480 5500 --click welcomeBanner@3400" SEED, x2 | asan},
    // Page transitions: a screen slides in and fades in over home, and home
    // over a screen; the not-found screen only fades.
    {"slide-home-to-quiz", "/ 640x480 3300,3420,3540,3660,3780,3900 --key 1@3000" SEED, both | asan},
    {"slide-quiz-to-home", "/quiz 640x480 600,720,840,960,1080,1200 --key Escape@600" SEED, x1 | asan},
    {"fade-to-not-found", "/quiz 640x480 600,675,750,825,900 --go /no/such/place@600" SEED, x1 | asan},
    {"slide-reduced-motion", "/ 640x480 3300,3316 --key 1@3000 --reduced-motion" SEED, x1 | asan},

    // Quiz.
    {"quiz-unanswered", "/quiz 900x800 700", x1},
    {"quiz-question-fades-in", "/quiz 900x800 0,125,250,375,500", x1 | asan},
    {"quiz-right", "/quiz 900x800 1100 --key A@700", both},
    // The top bar's back button under the pointer: its hover layer is round.
    {"quiz-back-hovered", "/quiz 900x800 1100 --hover Back@700", x1},
    {"quiz-wrong-by-click", "/quiz 900x800 1100 --click optionB@700", x1 | asan},
    {"quiz-wrong-by-key", "/quiz 900x800 1100 --key C@700", x1},
    {"quiz-second-tap-ignored", "/quiz 900x800 1100 --key A@700 --click optionB@900", x1},
    {"quiz-next-question-fades-in", "/quiz 900x800 800,925,1050,1175,1300 --key A@700 --key Return@800", x1 | asan},
    {"quiz-answer-scrolls-into-view", "/quiz 900x520 700,800,900,1000,1100 --key A@700", x1 | asan},
    {"quiz-last-question", "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "B", "C", "B", "B", "B", "C", "A") " --reduced-motion", x1},
    // The completion view comes in (with motion), then each verdict at rest.
    // Reduced motion reaches the verdicts without a fade per question,
    // which would cost most of this test's time.
    {"quiz-complete-ten-right", "/quiz 900x800 2600,2725,2850,2975,3200 " TEN_RIGHT " --key Return@2600", x1 | asan},
    {"quiz-complete-seven-right",
     "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "B", "C", "B", "B", "A", "A", "A") " --key Return@2600 --reduced-motion", x1},
    {"quiz-complete-five-right",
     "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "B", "C", "A", "A", "A", "A", "A") " --key Return@2600 --reduced-motion", x1},
    {"quiz-complete-three-right",
     "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "A", "A", "A", "A", "A", "A", "A") " --key Return@2600 --reduced-motion", x1},
    {"quiz-try-again", "/quiz 900x800 2900,3100,3300 " TEN_RIGHT " --key Return@2600 --click tryAgainButton@2800", x1},
    {"quiz-focus-on-option", "/quiz 900x800 700 --key Tab@600 --key Tab@650", x1 | asan},
    {"quiz-compact-right", "/quiz 390x844 1100 --key B@700", x1},
    {"quiz-larger-text", "/quiz 900x800 1100 --key A@700 --scale 2", x1 | asan},

    // Facts: the card of every category, the filter, the history, the snack bar.
    {"facts-opened", "/facts 900x1000 800" SEED, both},
    {"facts-card-fades-and-rises", "/facts 900x1000 800,900,1000,1150,1400 --key N@800" SEED, x1 | asan},
    {"facts-history", "/facts 900x1000 3200 --key N@800 --key N@1600 --key N@2400" SEED, x1 | asan},
    {"facts-snackbar-rises", "/facts 900x1000 800,880,960,1050 --click shareButton@800" SEED, x1 | asan},
    {"facts-snackbar-leaves", "/facts 900x1000 4800,4880,4960,5050 --click shareButton@800" SEED, x1 | asan},
    {"facts-tag-focus", "/facts 900x1000 900 --key Tab@800 --key Tab@850" SEED, x1},
    {"facts-compact", "/facts 390x844 800" SEED, x1 | asan},
    {"facts-all-again", "/facts 900x1000 2400 --click Decomposition@800 --click All@1600" SEED, x1 | asan},
    {"facts-beach-pollution", "/facts 900x1000 1600 --click 'Beach Pollution@800'" SEED, x1},
    {"facts-carbon-impact", "/facts 900x1000 1600 --click 'Carbon Impact@800'" SEED, x1},
    {"facts-consumption", "/facts 900x1000 1600 --click Consumption@800" SEED, x1},
    {"facts-decomposition", "/facts 900x1000 1600 --click Decomposition@800" SEED, x1},
    {"facts-energy-savings", "/facts 900x1000 1600 --click 'Energy Savings@800'" SEED, x1},
    {"facts-future-projections", "/facts 900x1000 1600 --click 'Future Projections@800'" SEED, x1},
    {"facts-health-impact", "/facts 900x1000 1600 --click 'Health Impact@800'" SEED, x1},
    {"facts-ocean-pollution", "/facts 900x1000 1600 --click 'Ocean Pollution@800'" SEED, x1},
    {"facts-production-growth", "/facts 900x1000 1600 --click 'Production Growth@800'" SEED, x1},
    {"facts-production-stats", "/facts 900x1000 1600 --click 'Production Stats@800'" SEED, x1},
    {"facts-recycling-benefits", "/facts 900x1000 1600 --click 'Recycling Benefits@800'" SEED, x1},
    {"facts-recycling-stats", "/facts 900x1000 1600 --click 'Recycling Stats@800'" SEED, x1},
    {"facts-single-use-stats", "/facts 900x1000 1600 --click 'Single-Use Stats@800'" SEED, x1},
    {"facts-usage-stats", "/facts 900x1000 1600 --click 'Usage Stats@800'" SEED, x1},
    {"facts-waste-stats", "/facts 900x1000 1600 --click 'Waste Stats@800'" SEED, x1},
    {"facts-water-pollution", "/facts 900x1000 1600 --click 'Water Pollution@800'" SEED, x1},
    {"facts-wildlife-impact", "/facts 900x1000 1600 --click 'Wildlife Impact@800'" SEED, x1},

    // Calculators: each tab at zero, at a middle value and at its maxima,
    // each verdict colour; side by side, one column and compact.
    {"plastic-zero", "/calculator 1280x940 700", x1},
    {"plastic-moderate",
     "/calculator 1280x940 1000 --click 'Plastic Bottles:0,0.5@700' --key Right*20@700 --click 'Plastic Straws:0,0.5@800' "
     "--key Right*3@800",
     x1},
    {"plastic-maxima",
     "/calculator 1280x940 1000 --click 'Plastic Bottles:1,0.5@700' --click 'Plastic Bags:1,0.5@700' "
     "--click 'Takeaway Containers:1,0.5@700' --click 'Plastic Straws:1,0.5@700' --click 'Disposable Cups:1,0.5@700'",
     x1 | asan},
    {"plastic-one-column-great",
     "/calculator 900x940 1000 --click 'Plastic Bottles:0,0.5@700' --key Right*10@700 --click 'Plastic Bags:0,0.5@800' "
     "--key Right*7@800",
     both},
    {"plastic-compact", "/calculator 390x844 1000 --click 'Plastic Bottles:0,0.5@700' --key Right*30@700", x1},
    {"plastic-short-scrolled", "/calculator 1280x560 1200 --scroll plasticWastePanel:0.1,0.5*3@900", x1 | asan},
    {"plastic-slider-focus", "/calculator 1280x940 800 --key Tab*3@700", x1 | asan},
    {"tabs-move-to-carbon", "/calculator 1280x940 700,775,850,925,1000 --click 'Carbon Footprint@700'", x1 | asan},
    {"carbon-zero", "/calculator 1280x940 1100 --click 'Carbon Footprint@700'", x1},
    {"carbon-one-tree",
     "/calculator 1280x940 1300 --click 'Carbon Footprint@700' --click 'Annual Plastic Waste (kg):0,0.5@1100' "
     "--key Right*5@1100",
     x1},
    {"carbon-middle",
     "/calculator 1280x940 1300 --click 'Carbon Footprint@700' --click 'Annual Plastic Waste (kg):0,0.5@1100' "
     "--key Right*40@1100 --click 'Recycling Rate (%):0,0.5@1200' --key Right*30@1200",
     x1 | asan},
    {"carbon-maxima",
     "/calculator 1280x940 1300 --click 'Carbon Footprint@700' --click 'Annual Plastic Waste (kg):1,0.5@1100' "
     "--click 'Recycling Rate (%):1,0.5@1200'",
     x1},
    {"water-zero", "/calculator 1280x940 1100 --click 'Water Savings@700'", x1},
    {"water-good-progress",
     "/calculator 1280x940 1300 --click 'Water Savings@700' --click 'Reusable Bottles/Week:0,0.5@1100' --key Right*10@1100",
     x1},
    {"water-maxima",
     "/calculator 1280x940 1300 --click 'Water Savings@700' --click 'Reusable Bottles/Week:1,0.5@1100' "
     "--click 'Reusable Bags/Month:1,0.5@1100' --click 'Reusable Containers/Week:1,0.5@1100'",
     x1},
    {"water-compact-one-shower",
     "/calculator 390x844 1300 --key Ctrl+Tab*2@700 --click 'Reusable Bags/Month:0,0.5@1100' --key Right*6@1100",
     x1 | asan},

    // The not-found screen, a short and a long path.
    {"not-found-short", "/nowhere 640x480 100", both},
    {"not-found-long-path",
     "/a/very/long/path/that/nobody/would/type/by/hand/but/a/link/might/carry/all/the/same/to/the/program 390x700 100",
     x1 | asan},
    {"not-found-focus-mark", "/nowhere 640x480 200 --key Tab@100 --key Backtab@150", x1},

    // Every shipped language: the texts, the banner's frame, the decimal
    // comma on every figure and the plural forms in their order.
    {"de-home", "/ 1280x800 400 --reduced-motion --lang de" SEED, x1},
    {"es-home", "/ 1280x800 400 --reduced-motion --lang es" SEED, x1},
    {"fr-home", "/ 1280x800 400 --reduced-motion --lang fr" SEED, x1},
    {"de-home-compact", "/ 390x844 400 --reduced-motion --lang de" SEED, x1},
    {"de-quiz-wrong", "/quiz 900x800 1100 --key B@700 --lang de", x1},
    {"es-quiz-right", "/quiz 900x800 1100 --key A@700 --lang es", x1},
    {"fr-quiz-wrong", "/quiz 900x800 1100 --key B@700 --lang fr", x1},
    {"de-quiz-complete", "/quiz 900x800 2700 " TEN_RIGHT " --key Return@2600 --lang de --reduced-motion", x1},
    {"es-quiz-complete", "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "B", "C", "B", "B", "A", "A", "A") " --key Return@2600 --lang es --reduced-motion", x1},
    {"fr-quiz-complete", "/quiz 900x800 2700 " ANSWERS("A", "B", "D", "A", "A", "A", "A", "A", "A", "A") " --key Return@2600 --lang fr --reduced-motion", x1},
    {"de-facts", "/facts 900x1000 800 --lang de" SEED, x1},
    {"es-facts-snackbar", "/facts 900x1000 1100 --click shareButton@800 --lang es" SEED, x1},
    {"fr-facts-compact", "/facts 390x844 800 --lang fr" SEED, both | asan},
    {"de-plastic", "/calculator 1280x940 1000 --click 'Plastic Straws:0,0.5@700' --key Right*5@700 --lang de", both | asan},
    {"es-plastic-compact", "/calculator 390x844 1000 --click 'Plastic Straws:0,0.5@700' --key Right*5@700 --lang es", x1},
    {"fr-plastic", "/calculator 1280x940 1000 --click 'Plastic Straws:0,0.5@700' --key Right*5@700 --lang fr", x1},
    {"de-carbon-one-tree",
     "/calculator 1280x940 1300 --key Ctrl+Tab@700 --click 'Annual Plastic Waste (kg):0,0.5@1100' --key Right*5@1100 --lang de",
     x1},
    {"fr-carbon-one-tree",
     "/calculator 1280x940 1300 --key Ctrl+Tab@700 --click 'Annual Plastic Waste (kg):0,0.5@1100' --key Right*5@1100 --lang fr",
     x1},
    {"es-carbon-trees",
     "/calculator 1280x940 1300 --key Ctrl+Tab@700 --click 'Annual Plastic Waste (kg):0,0.5@1100' --key Right*40@1100 "
     "--click 'Recycling Rate (%):0,0.5@1200' --key Right*30@1200 --lang es",
     x1},
    {"de-water", "/calculator 1280x940 1300 --key Ctrl+Tab*2@700 --click 'Reusable Bottles/Week:0,0.5@1100' --key Right*10@1100 --lang de", x1},
    {"es-water-one-shower",
     "/calculator 1280x940 1300 --key Ctrl+Tab*2@700 --click 'Reusable Bags/Month:0,0.5@1100' --key Right*6@1100 --lang es", x1},
    {"fr-water", "/calculator 1280x940 1300 --key Ctrl+Tab*2@700 --click 'Reusable Bottles/Week:0,0.5@1100' --key Right*10@1100 --lang fr", x1},
    {"de-not-found", "/nowhere 640x480 100 --lang de", x1},
    {"es-not-found", "/nowhere 640x480 100 --lang es", x1},
    {"fr-not-found", "/nowhere 640x480 100 --lang fr", x1},
};

int processRatio()
{
    return qRound(qApp->devicePixelRatio());
}

QString referencePath(const QString &name, int ratio)
{
    return QStringLiteral(COPPERWHISTLER_REFERENCE_DIR "/") + name +
           (ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio)) + QStringLiteral(".png");
}

struct Comparison {
    int beyondSlack = 0; // pixels that differ by more than the slack
    int worst = 0;       // the largest difference of a channel
    QPoint worstAt;
    QImage difference;   // red where beyond the slack, the expected dimmed elsewhere
    bool matches() const { return beyondSlack <= kStrayPixels; }
};

Comparison compare(const QImage &expected, const QImage &actual)
{
    Comparison c;
    c.difference = QImage(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        const QRgb *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(c.difference.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const int diff = std::max({std::abs(qRed(e[x]) - qRed(a[x])), std::abs(qGreen(e[x]) - qGreen(a[x])),
                                       std::abs(qBlue(e[x]) - qBlue(a[x]))});
            if (diff > c.worst) {
                c.worst = diff;
                c.worstAt = QPoint(x, y);
            }
            if (diff > kChannelSlack) {
                ++c.beyondSlack;
                d[x] = qRgb(255, 0, 0);
            } else {
                d[x] = qRgb(qRed(e[x]) / 4, qGreen(e[x]) / 4, qBlue(e[x]) / 4);
            }
        }
    }
    return c;
}

bool savePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the strongest compression: pictures stay small in the tree
    return writer.write(image);
}

// Expected, actual and difference side by side, with labels.
QImage reviewSheet(const QImage &expected, const QImage &actual, const QImage &difference)
{
    constexpr int kLabel = 20;
    const QImage strip = filmstrip({expected, actual, difference});
    QImage sheet(strip.width(), strip.height() + kLabel, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    p.drawImage(0, kLabel, strip);
    p.setPen(Qt::white);
    const int w = (strip.width() - 16) / 3;
    const char *labels[] = {"expected", "actual", "difference (red: beyond the slack)"};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(i * (w + 8) + 4, 0, w, kLabel), Qt::AlignVCenter | Qt::AlignLeft, QLatin1String(labels[i]));
    return sheet;
}

} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void screenMatchesItsApprovedPicture_data();
    void screenMatchesItsApprovedPicture();
    void everyApprovedPictureHasItsRow();

private:
    bool m_approve = false;
};

void ReferenceTest::initTestCase()
{
    prepareTestApplication();
    m_approve = qEnvironmentVariableIntValue("COPPERWHISTLER_APPROVE") != 0;
}

void ReferenceTest::screenMatchesItsApprovedPicture_data()
{
    QTest::addColumn<QString>("scene");
    const int ratio = processRatio();
    for (const Row &row : kRows)
        if ((row.ratios & ratio) && (!kSanitized || (row.ratios & asan)))
            QTest::newRow(row.name) << QString::fromUtf8(row.scene);
}

void ReferenceTest::screenMatchesItsApprovedPicture()
{
    QFETCH(QString, scene);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const int ratio = processRatio();
    QString error;
    const std::optional<Scene> s = Scene::parse(scene, &error);
    QVERIFY2(s, qPrintable(error));
    const Scene::Result played = s->play();
    QVERIFY2(played.error.isEmpty(), qPrintable(played.error));
    const QImage actual = filmstrip(played.pictures).convertToFormat(QImage::Format_RGB32);

    const QString path = referencePath(name, ratio);
    QImage expected;
    if (QFileInfo::exists(path))
        expected = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
    const bool sameSize = !expected.isNull() && expected.size() == actual.size();
    const Comparison c = sameSize ? compare(expected, actual) : Comparison{};
    if (sameSize && c.matches())
        return;

    if (m_approve) {
        QVERIFY2(savePng(actual, path), qPrintable(path));
        qInfo("approved %s", qPrintable(path));
        return;
    }
    const QString dir = QStringLiteral(COPPERWHISTLER_REFERENCE_FAILURES_DIR);
    const QString actualPath = dir + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".actual.png");
    savePng(actual, actualPath);
    if (expected.isNull())
        QFAIL(qPrintable(QStringLiteral("no approved picture %1; this run's is %2 (scripts/approve-references.sh "
                                        "approves it)")
                             .arg(path, actualPath)));
    if (!sameSize)
        QFAIL(qPrintable(QStringLiteral("the picture is %1x%2, the approved one %3x%4; this run's is %5")
                             .arg(actual.width())
                             .arg(actual.height())
                             .arg(expected.width())
                             .arg(expected.height())
                             .arg(actualPath)));
    const QString sheetPath = dir + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".review.png");
    savePng(reviewSheet(expected, actual, c.difference), sheetPath);
    QFAIL(qPrintable(QStringLiteral("%1 pixels differ by more than %2 levels (%3 may), the most by %4 at (%5, %6); "
                                    "expected, actual and difference: %7")
                         .arg(c.beyondSlack)
                         .arg(kChannelSlack)
                         .arg(kStrayPixels)
                         .arg(c.worst)
                         .arg(c.worstAt.x())
                         .arg(c.worstAt.y())
                         .arg(sheetPath)));
}

// A picture whose row is gone would be approved for nothing, and its
// state no longer checked without anyone noticing.
void ReferenceTest::everyApprovedPictureHasItsRow()
{
    QSet<QString> expected;
    for (const Row &row : kRows)
        for (int ratio : {1, 2})
            if (row.ratios & ratio)
                expected.insert(QFileInfo(referencePath(QString::fromLatin1(row.name), ratio)).fileName());
    QStringList orphans;
    const QDir dir(QStringLiteral(COPPERWHISTLER_REFERENCE_DIR));
    for (const QString &file : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
        if (!expected.contains(file))
            orphans << file;
    if (m_approve) {
        for (const QString &file : orphans)
            QFile::remove(dir.filePath(file));
        return;
    }
    QVERIFY2(orphans.isEmpty(), qPrintable(QStringLiteral("approved pictures without a row: %1 "
                                                          "(scripts/approve-references.sh removes them)")
                                               .arg(orphans.join(QStringLiteral(", ")))));
}

QTEST_MAIN(ReferenceTest)
#include "tst_reference.moc"
