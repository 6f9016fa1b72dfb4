// The snapshot tool renders the real program offscreen; these tests run the
// tool itself, as scripts/screenshots.sh does, and read its pictures.
#include "support/test_app.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults describe a run that did not finish: −1 differs from each exit code the tests
// expect. The image stays null when the tool left no picture.
struct Run {
    int exitCode = -1;
    QString stderrText;
    QImage image;
};

// Each test starts the tool as a separate process and judges it by exit code, error text and
// picture. The codes checked are 0 for success, 1 for a widget that is not found, 2 for refused
// arguments and 3 for an unknown location in strict mode. Pictures go to a temporary directory
// that is removed together with the test object.
class SnapshotTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void pointerHoversNothingUnlessAsked();
    void clickAndKeysReachTheSameScreen();
    void clickAtAFractionSetsASlider();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
    void seedRepeatsTheRainAndTheFacts();
    void missingWidgetFailsWithItsName();
    void unknownLocationFailsOnlyWhenStrict();
    void helpDescribesEveryOption();

private:
    Run snapshot(const QStringList &args);
    QString m_tool;
    QTemporaryDir m_dir;
    // Numbers the output files, so a run that writes no picture cannot pick up the one left by an
    // earlier run.
    int m_count = 0;
};

void SnapshotTest::initTestCase()
{
    m_tool = qEnvironmentVariable("COPPERWHISTLER_SNAPSHOT");
    // A skip in initTestCase() skips the tests of the whole class, so running the program by hand
    // without the variable is not reported as a failure.
    if (m_tool.isEmpty())
        QSKIP("COPPERWHISTLER_SNAPSHOT does not name the snapshot tool (run through ctest)");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), qPrintable(m_tool));
    QVERIFY(m_dir.isValid());
}

// Runs the tool with LOCATION SIZE MS and OUT.png filled in after args[0..2].
Run SnapshotTest::snapshot(const QStringList &args)
{
    const QString out = m_dir.filePath(QStringLiteral("shot%1.png").arg(++m_count));
    // The output path is the tool's fourth argument. "/facts 640x480 800 --hover Back@400" becomes
    // "/facts 640x480 800 shot1.png --hover Back@400", which lets callers add options at the end
    // of their list.
    QStringList full = args.mid(0, 3);
    full << out << args.mid(3);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process gets the test's own directory as its runtime directory, so it does not
    // depend on the session having one.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    const ProgramRun p = runBuiltProgram(m_tool, full, env);
    Run r;
    // The untouched result is returned here, and its exit code of −1 makes the caller's comparison
    // fail.
    if (!p.finished)
        return r;
    r.exitCode = p.exitCode;
    r.stderrText = QString::fromLocal8Bit(p.err);
    // RGB32 has no alpha channel, so comparing two images compares just their colours. A missing
    // file is left as a null image, which some tests expect.
    if (QFileInfo::exists(out))
        r.image = QImage(out).convertToFormat(QImage::Format_RGB32);
    return r;
}

void SnapshotTest::pointerHoversNothingUnlessAsked()
{
    // The back button sits in the window's top-left corner, where the
    // offscreen pointer starts: its hover circle must not show by itself.
    const Run plain = snapshot({QStringLiteral("/facts"), QStringLiteral("640x480"), QStringLiteral("800")});
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(plain.image.size(), QSize(640, 480));
    const QPoint insideCircleBesideArrow(10, 28);
    QCOMPARE(plain.image.pixelColor(insideCircleBesideArrow), QColor(Qt::black));

    // The pointer arrives at 400 ms and the picture is taken at 800 ms, which leaves the hover
    // effect 400 ms to appear.
    const Run hovered = snapshot({QStringLiteral("/facts"), QStringLiteral("640x480"), QStringLiteral("800"),
                                  QStringLiteral("--hover"), QStringLiteral("Back@400")});
    QCOMPARE(hovered.exitCode, 0);
    const QColor fill = hovered.image.pixelColor(insideCircleBesideArrow);
    // The exact shade is left open. The pixel, black in the plain picture, must now have some
    // green and no red.
    QVERIFY2(fill.green() > 0 && fill.red() == 0, qPrintable(fill.name()));
}

void SnapshotTest::clickAndKeysReachTheSameScreen()
{
    const QStringList base{QStringLiteral("/calculator"), QStringLiteral("800x600"), QStringLiteral("1500")};
    const Run first = snapshot(base);
    const Run clicked = snapshot(base + QStringList{QStringLiteral("--click"), QStringLiteral("Water Savings@600")});
    // "*2" repeats the key, so focus moves two tabs on from the first, to the tab the other run
    // clicks by name.
    const Run keyed = snapshot(base + QStringList{QStringLiteral("--key"), QStringLiteral("Ctrl+Tab*2@600")});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(clicked.exitCode, 0);
    QCOMPARE(keyed.exitCode, 0);
    // Without this check, two runs that both stayed on the first tab would agree with each other
    // and pass.
    QVERIFY2(clicked.image != first.image, "clicking a tab changed nothing");
    // Below the tab strip the two ways to the water tab show the same page.
    const QRect page(0, 140, 800, 460);
    // Rows 140 to 599 are compared. The strip above is left out, since a clicked tab and one
    // reached by keyboard need not look the same there.
    QVERIFY(clicked.image.copy(page) == keyed.image.copy(page));
}

void SnapshotTest::clickAtAFractionSetsASlider()
{
    const QStringList base{QStringLiteral("/calculator"), QStringLiteral("800x600"), QStringLiteral("1200")};
    // The pair after the colon is a position inside the widget as fractions of its width and
    // height: 0,0.5 is the middle of the left edge and 1,0.5 the middle of the right edge.
    const Run atStart = snapshot(base + QStringList{QStringLiteral("--click"), QStringLiteral("Plastic Bags:0,0.5@600")});
    const Run atEnd = snapshot(base + QStringList{QStringLiteral("--click"), QStringLiteral("Plastic Bags:1,0.5@600")});
    // The click at 500 ms puts the slider at its start, so End at 600 ms has the whole range to
    // cross and cannot succeed by leaving the value alone.
    const Run twice = snapshot(base + QStringList{QStringLiteral("--click"), QStringLiteral("Plastic Bags:0,0.5@500"),
                                                  QStringLiteral("--key"), QStringLiteral("End@600")});
    QCOMPARE(atStart.exitCode, 0);
    QCOMPARE(atEnd.exitCode, 0);
    QCOMPARE(twice.exitCode, 0);
    QVERIFY2(atStart.image != atEnd.image, "the click did not move the slider");
    // A click gives the slider keyboard focus without a focus mark: End
    // then takes it to the same place as a click at its far end.
    QVERIFY(twice.image == atEnd.image);
}

// Rows hold the arguments without an output path and a fragment of the expected message. Apart
// from "too few", each begins with three positional arguments, and the path is inserted after
// them.
void SnapshotTest::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString loc = QStringLiteral("/"), size = QStringLiteral("200x200"), ms = QStringLiteral("100");
    QTest::newRow("too few") << QStringList{loc, size} << QStringLiteral("expected LOCATION");
    QTest::newRow("size without x") << QStringList{loc, QStringLiteral("200"), ms} << QStringLiteral("bad window size");
    QTest::newRow("zero size") << QStringList{loc, QStringLiteral("0x200"), ms} << QStringLiteral("bad window size");
    QTest::newRow("negative time") << QStringList{loc, size, QStringLiteral("-5")} << QStringLiteral("bad time");
    QTest::newRow("unknown option") << QStringList{loc, size, ms, QStringLiteral("--zoom"), QStringLiteral("2")}
                                    << QStringLiteral("unknown option '--zoom'");
    QTest::newRow("option without value") << QStringList{loc, size, ms, QStringLiteral("--click")}
                                          << QStringLiteral("--click needs a value");
    QTest::newRow("no time") << QStringList{loc, size, ms, QStringLiteral("--click"), QStringLiteral("mission1")}
                             << QStringLiteral("should end in @MILLISECONDS");
    // The key is due at 200 ms but the last picture is taken at 100 ms, so it could not affect any
    // picture.
    QTest::newRow("after the snapshot") << QStringList{loc, size, ms, QStringLiteral("--key"), QStringLiteral("A@200")}
                                        << QStringLiteral("comes after the last picture");
    // Several instants may be given, separated by commas, but they have to rise.
    QTest::newRow("instants not rising") << QStringList{loc, size, QStringLiteral("300,200")} << QStringLiteral("bad time");
    QTest::newRow("no notches") << QStringList{loc, size, ms, QStringLiteral("--scroll"), QStringLiteral("x*0@50")}
                                << QStringLiteral("bad --scroll target");
    QTest::newRow("notches not given") << QStringList{loc, size, ms, QStringLiteral("--scroll"), QStringLiteral("x@50")}
                                       << QStringLiteral("bad --scroll target");
    QTest::newRow("bad seed") << QStringList{loc, size, ms, QStringLiteral("--seed"), QStringLiteral("-3x")}
                              << QStringLiteral("bad seed");
    QTest::newRow("unknown key") << QStringList{loc, size, ms, QStringLiteral("--key"), QStringLiteral("Bogus@50")}
                                 << QStringLiteral("bad --key target");
    QTest::newRow("zero repeats") << QStringList{loc, size, ms, QStringLiteral("--key"), QStringLiteral("A*0@50")}
                                  << QStringLiteral("bad --key target");
    QTest::newRow("fraction outside") << QStringList{loc, size, ms, QStringLiteral("--click"), QStringLiteral("x:1.5,0@50")}
                                      << QStringLiteral("bad --click target");
    QTest::newRow("bad scale") << QStringList{loc, size, ms, QStringLiteral("--scale"), QStringLiteral("big")}
                               << QStringLiteral("bad scale");
}

void SnapshotTest::badArgumentsAreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QStringList full = args;
    // The "too few" row is passed on as it stands, because adding a path would turn it into three
    // arguments.
    if (full.size() >= 3)
        full.insert(3, m_dir.filePath(QStringLiteral("refused.png")));
    const ProgramRun p = runBuiltProgram(m_tool, full);
    QVERIFY(p.finished);
    QCOMPARE(p.exitCode, 2);
    const QString err = QString::fromLocal8Bit(p.err);
    QVERIFY2(err.contains(message), qPrintable(err));
    // Rows share this file name, so a picture written by one refused run would also make the later
    // rows fail.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("refused.png"))));
}

void SnapshotTest::seedRepeatsTheRainAndTheFacts()
{
    // The rain and the drawn fact come from chance: a seed repeats both
    // exactly, another seed (or none) gives other pictures.
    const QStringList home{QStringLiteral("/"), QStringLiteral("480x400"), QStringLiteral("900")};
    // The N key at 700 ms draws another fact, and the picture follows at 1200 ms, so the seed has
    // to govern that draw as well as the first screen.
    const QStringList facts{QStringLiteral("/facts"), QStringLiteral("480x700"), QStringLiteral("1200"),
                            QStringLiteral("--key"), QStringLiteral("N@700")};
    for (const QStringList &base : {home, facts}) {
        // Runs a and b are separate processes with the same seed, so equal pictures cannot come
        // from state kept in memory. Run c changes nothing but the seed.
        const Run a = snapshot(base + QStringList{QStringLiteral("--seed"), QStringLiteral("7")});
        const Run b = snapshot(base + QStringList{QStringLiteral("--seed"), QStringLiteral("7")});
        const Run c = snapshot(base + QStringList{QStringLiteral("--seed"), QStringLiteral("8")});
        QCOMPARE(a.exitCode, 0);
        QVERIFY2(a.image == b.image, qPrintable(base.first()));
        QVERIFY2(a.image != c.image, qPrintable(base.first()));
    }
}

void SnapshotTest::missingWidgetFailsWithItsName()
{
    const Run r = snapshot({QStringLiteral("/"), QStringLiteral("400x600"), QStringLiteral("100"), QStringLiteral("--click"),
                            QStringLiteral("noSuchButton@50")});
    QCOMPARE(r.exitCode, 1);
    // The message names the moment of the action, 50 ms, because the widget is looked for when the
    // click is due and not when the arguments are read.
    QVERIFY2(r.stderrText.contains(QStringLiteral("no widget named 'noSuchButton' is shown at 50 ms")),
             qPrintable(r.stderrText));
    QVERIFY(r.image.isNull());
}

void SnapshotTest::unknownLocationFailsOnlyWhenStrict()
{
    // The not-found screen is a picture like any other...
    const QStringList args{QStringLiteral("/nowhere"), QStringLiteral("400x600"), QStringLiteral("100")};
    const Run plain = snapshot(args);
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(!plain.image.isNull());
    // ...unless the caller wants a real screen, as the README pictures do.
    const Run strict = snapshot(args + QStringList{QStringLiteral("--strict-location")});
    // Strict mode has its own exit code, and no picture is left behind that could pass for a real
    // screen.
    QCOMPARE(strict.exitCode, 3);
    QVERIFY2(strict.stderrText.contains(QStringLiteral("/nowhere has no screen of its own")), qPrintable(strict.stderrText));
    QVERIFY(strict.image.isNull());
    // The option must not disturb a location that does have a screen.
    const Run known = snapshot({QStringLiteral("/facts"), QStringLiteral("400x600"), QStringLiteral("100"),
                                QStringLiteral("--strict-location")});
    QCOMPARE(known.exitCode, 0);
}

void SnapshotTest::helpDescribesEveryOption()
{
    // Help works without the positional arguments. It goes to standard output with exit code 0,
    // unlike the refusals, which use standard error.
    const ProgramRun p = runBuiltProgram(m_tool, {QStringLiteral("--help")});
    QVERIFY(p.finished);
    QCOMPARE(p.exitCode, 0);
    const QString out = QString::fromLocal8Bit(p.out);
    for (const char *opt : {"--click", "--key", "--hover", "--scroll", "--scale", "--lang", "--reduced-motion", "--seed",
                            "--strict-location", "LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png"})
        QVERIFY2(out.contains(QLatin1String(opt)), opt);
}

} // namespace

QTEST_MAIN(SnapshotTest)
#include "tst_snapshot.moc"
