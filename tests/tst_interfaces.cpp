// What the program takes from the desktop and gives back to it, apart from
// pictures: the settings it reads at start-up, run through the real program
// as a desktop starts it; every sentence it announces to a screen reader;
// and every form of its command line with what it writes to which stream
// and the status it exits with.
#include "models/quiz_model.h"
#include "scene.h"
#include "support/test_app.h"
#include "ui/announce.h"
#include "utils/language.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Resolved from the folder of the test's own executable, not the working directory, so the tests
// may be started from anywhere; the program has to lie one folder above the test binary.
// initTestCase() checks that it is there.
QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../copperwhistler");
}

// A desktop's environment: the language variables and the settings folders
// of the test's own choosing, nothing inherited that could decide for it.
QProcessEnvironment desktop(const QTemporaryDir &config, const QStringList &vars)
{
    // Starts empty instead of copying the test's own environment, so a language or font variable
    // set on the developer's machine can't change a result.
    QProcessEnvironment env;
    // Each is copied only when set: inserting an unset one would hand the program an empty value,
    // which is not the same as no variable.
    for (const char *keep : {"PATH", "HOME", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(keep))
            env.insert(QLatin1String(keep), qEnvironmentVariable(keep));
    // Runs the program without a display server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    // The user's and the system's settings get separate folders under one temporary folder. Their
    // names, "user" and "system", are what the rows of startUpTakesTheDesktopsSettings_data() use
    // as the first item of a file entry.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("system")));
    // A default that vars can still change. LC_ALL outranks LC_MESSAGES and LANG, so a row about
    // either of those has to clear it first with "LC_ALL=".
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Applied last, so that a row can replace or remove whatever was set above. Each entry needs
    // an equals sign.
    for (const QString &v : vars) {
        // Splits at the first equals sign, so a value may hold further ones. "LANG=fr_FR.UTF-8"
        // gives eq = 4, name "LANG" and value "fr_FR.UTF-8"; "LC_ALL=" leaves nothing after the
        // sign and removes the variable.
        const qsizetype eq = v.indexOf(QLatin1Char('='));
        if (v.mid(eq + 1).isEmpty())
            env.remove(v.left(eq));
        else
            env.insert(v.left(eq), v.mid(eq + 1));
    }
    return env;
}

// Runs the program on a desktop with no settings files, for tests that care only about arguments
// and variables. The temporary folder lives until the run has returned, then goes with everything
// the program wrote there.
ProgramRun runProgram(const QStringList &args, const QStringList &vars)
{
    QTemporaryDir config;
    return runBuiltProgram(program(), args, desktop(config, vars));
}

} // namespace

// Each test is driven by a table: QtTest calls the _data function first, then the test once per
// row, which reads its columns by name with QFETCH. Column names and types must therefore agree
// between the two. The start-up and command line tests run the built program as a separate
// process, while the announcements are observed inside this one.
class InterfacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void startUpTakesTheDesktopsSettings_data();
    void startUpTakesTheDesktopsSettings();
    void announcements_data();
    void announcements();
    void commandLine_data();
    void commandLine();
};

void InterfacesTest::initTestCase()
{
    prepareTestApplication();
    // A skip here skips the whole class, including announcements(), which does not start the
    // program itself.
    if (!QFile::exists(program()))
        QSKIP("the program is not built beside the tests");
}

// ---------------------------------------------------------------------------
// Start-up

void InterfacesTest::startUpTakesTheDesktopsSettings_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("vars");      // NAME=VALUE; an empty value unsets
    // A flat list taken three items at a time; a row that needs two files would list six items.
    QTest::addColumn<QStringList>("files");     // user|system, path, text
    QTest::addColumn<QString>("report");        // the lines expected, in order

    const QString gtk3 = QStringLiteral("gtk-3.0/settings.ini"), gtk4 = QStringLiteral("gtk-4.0/settings.ini");
    const QString off = QStringLiteral("[Settings]\ngtk-enable-animations=false\n");
    // Builds the complete report, so a row names only what differs from a plain start at "/". The
    // placeholders follow the order of the lines, not of the parameters: ratio comes last as a
    // parameter but fills %5, ahead of location and texts. The texts go through fromUtf8 because
    // some hold letters outside ASCII.
    auto report = [](const char *language, const char *figure, bool reduced, const char *scale,
                     const char *location = "/", const char *texts = "", const char *ratio = "1.00") {
        return QStringLiteral("language: %1\nfigure 1.5: %2\nreduced motion: %3\ntext scale: %4\npixel ratio: %5\n"
                              "location: %6\nfirst texts: %7\n")
            .arg(QLatin1String(language), QLatin1String(figure), reduced ? QStringLiteral("yes") : QStringLiteral("no"),
                 QLatin1String(scale), QLatin1String(ratio), QLatin1String(location), QString::fromUtf8(texts));
    };
    const QStringList none;
    QTest::newRow("a plain desktop") << none << none << none << report("en", "1.5", false, "1.00");
    // LC_ALL is still C.UTF-8 here, so the row also shows LANGUAGE winning over it. The figure's
    // decimal comma follows the language too.
    QTest::newRow("LANGUAGE German") << none << QStringList{"LANGUAGE=de"} << none << report("de", "1,5", false, "1.00");
    // Neither it nor pt is among the program's languages (de, en, es, fr), so es is taken, and fr
    // after it is not reached.
    QTest::newRow("LANGUAGE list, first known")
        << none << QStringList{"LANGUAGE=it:pt:es:fr"} << none << report("es", "1,5", false, "1.00");
    // With LC_ALL cleared and neither LANGUAGE nor LC_MESSAGES set, LANG is all that is left to
    // decide.
    QTest::newRow("LANG when nothing else")
        << none << QStringList{"LC_ALL=", "LANG=fr_FR.UTF-8"} << none << report("fr", "1,5", false, "1.00");
    QTest::newRow("LC_MESSAGES before LANG")
        << none << QStringList{"LC_ALL=", "LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << none
        << report("de", "1,5", false, "1.00");
    QTest::newRow("an unknown language is English")
        << none << QStringList{"LANGUAGE=ja"} << none << report("en", "1.5", false, "1.00");
    QTest::newRow("--lang over the desktop")
        << QStringList{"--lang", "fr"} << QStringList{"LANGUAGE=de"} << none << report("fr", "1,5", false, "1.00");
    QTest::newRow("GTK 3 without animations")
        << none << none << QStringList{"user", gtk3, off} << report("en", "1.5", true, "1.00");
    QTest::newRow("GTK 4, 0") << none << none
                              << QStringList{"user", gtk4, "[Settings]\ngtk-enable-animations=0\n"}
                              << report("en", "1.5", true, "1.00");
    // The counterpart of the rows above: a settings file that is present but leaves animations on
    // must not reduce motion.
    QTest::newRow("GTK animations on") << none << none
                                       << QStringList{"user", gtk3, "[Settings]\ngtk-enable-animations=true\n"}
                                       << report("en", "1.5", false, "1.00");
    QTest::newRow("KDE factor 0") << none << none
                                  << QStringList{"user", "kdeglobals", "[KDE]\nAnimationDurationFactor=0\n"}
                                  << report("en", "1.5", true, "1.00");
    // The same file as in the GTK 3 row, but in the folder that XDG_CONFIG_DIRS names, with none
    // in the user's.
    QTest::newRow("system-wide GTK") << none << none << QStringList{"system", gtk3, off}
                                     << report("en", "1.5", true, "1.00");
    // Qt turns a font DPI above 96 into a pixel ratio: everything grows,
    // the texts with it; below 96 only the texts shrink, to the clamp.
    QTest::newRow("font DPI 192: twice the pixels")
        << none << QStringList{"QT_FONT_DPI=192"} << none << report("en", "1.5", false, "1.00", "/", "", "2.00");
    // 48 / 96 would be 0.50, which the clamp raises to 0.80.
    QTest::newRow("font DPI 48: small text, clamped")
        << none << QStringList{"QT_FONT_DPI=48"} << none << report("en", "1.5", false, "0.80");
    // 84 / 96 = 0.875, above the clamp and reported with two decimals as 0.88. The pixel ratio
    // stays 1.00.
    QTest::newRow("font DPI 84: text a little smaller")
        << none << QStringList{"QT_FONT_DPI=84"} << none << report("en", "1.5", false, "0.88");
    // Language, text scale, reduced motion and location together, to show that none of them
    // displaces another. The texts are expected in German as well.
    QTest::newRow("all at once, at the facts")
        << QStringList{"/facts"} << QStringList{"LANGUAGE=de", "QT_FONT_DPI=84"} << QStringList{"user", gtk3, off}
        << report("de", "1,5", true, "0.88", "/facts", "GRÜNE FAKTEN | Nach Kategorie filtern");
    // The location is reported as it was given, although the screen shown is the error page; the
    // program still exits with 0.
    QTest::newRow("a location without a screen")
        << QStringList{"/nowhere"} << none << none
        << report("en", "1.5", false, "1.00", "/nowhere", "Error 404 | Page not found in the matrix...");
}

void InterfacesTest::startUpTakesTheDesktopsSettings()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, vars);
    QFETCH(QStringList, files);
    QFETCH(QString, report);
    QTemporaryDir config;
    // Writes the row's files before the program starts. An empty list writes none.
    for (int i = 0; i + 2 < files.size(); i += 3) {
        const QString path = config.filePath(files[i] + QLatin1Char('/') + files[i + 1]);
        // The temporary folder starts out empty, so the folders leading to the file have to be
        // made before it can be opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is closed when f goes out of scope at the end of each pass, which puts its text
        // on disk before the program reads it.
        f.write(files[i + 2].toUtf8());
    }
    const QString reportPath = config.filePath(QStringLiteral("report"));
    QProcessEnvironment env = desktop(config, vars);
    // Added after desktop() has applied the row's variables, so no row can redirect the report.
    env.insert(QStringLiteral("COPPERWHISTLER_STARTUP_REPORT"), reportPath);
    // The report ends the program once written.
    const ProgramRun run = runBuiltProgram(program(), args, env);
    // Checked before the report is read, so that a crash or a refusal shows the program's own
    // error output instead of a missing file.
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    QFile f(reportPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares the report as one text: a missing, additional or reordered line fails just as a
    // wrong value does.
    QCOMPARE(QString::fromUtf8(f.readAll()), report);
}

// ---------------------------------------------------------------------------
// Screen reader announcements

void InterfacesTest::announcements_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QStringList>("alerts");
    // The expected sentences take an answer's wording from the quiz's own data, so rewording an
    // option doesn't break them. The letters and scores are written out and do depend on the order
    // of questions and options.
    const auto &q = QuizData::questions();
    QTest::newRow("right") << "/quiz 900x800 800 --key A@700" << QStringList{"Correct. Score: 1/1"};
    // The second key picks the right answer, but the question is already answered: no second
    // sentence is expected and the score stays 0/1.
    QTest::newRow("wrong, then a second tap")
        << "/quiz 900x800 900 --key C@700 --key A@800"
        << QStringList{QStringLiteral("Wrong. The right answer is A: %1. Score: 0/1").arg(q[0].options[0])};
    // Return moves on to the next question. The score counts right answers over questions answered
    // so far, so a right second answer after a wrong first gives 1/2.
    QTest::newRow("second question right after a wrong first")
        << "/quiz 900x800 1000 --key D@700 --key Return@800 --key B@900"
        << QStringList{QStringLiteral("Wrong. The right answer is A: %1. Score: 0/1").arg(q[0].options[0]),
                       "Correct. Score: 1/2"};
    // Eight right answers, then A twice where C is right: the score stops at 8 while the count
    // goes on to 10, and 8 of 10 makes 80%. The last Return leaves the tenth question and brings
    // the eleventh sentence.
    QTest::newRow("completed")
        << "/quiz 900x800 2700 --key A@700 --key Return@800 --key B@900 --key Return@1000 --key D@1100 "
           "--key Return@1200 --key B@1300 --key Return@1400 --key C@1500 --key Return@1600 --key B@1700 "
           "--key Return@1800 --key B@1900 --key Return@2000 --key B@2100 --key Return@2200 --key A@2300 "
           "--key Return@2400 --key A@2500 --key Return@2600"
        << QStringList{"Correct. Score: 1/1", "Correct. Score: 2/2", "Correct. Score: 3/3", "Correct. Score: 4/4",
                       "Correct. Score: 5/5", "Correct. Score: 6/6", "Correct. Score: 7/7", "Correct. Score: 8/8",
                       QStringLiteral("Wrong. The right answer is C: %1. Score: 8/9").arg(q[8].options[2]),
                       QStringLiteral("Wrong. The right answer is C: %1. Score: 8/10").arg(q[9].options[2]),
                       "Quiz completed. Score 8 of 10, 80%."};
    // The same first eight keys as in the row above, then C for the last two questions, which
    // makes all ten right.
    QTest::newRow("German, to the end")
        << "/quiz 900x800 2700 --key A@700 --key Return@800 --key B@900 --key Return@1000 --key D@1100 "
           "--key Return@1200 --key B@1300 --key Return@1400 --key C@1500 --key Return@1600 --key B@1700 "
           "--key Return@1800 --key B@1900 --key Return@2000 --key B@2100 --key Return@2200 --key C@2300 "
           "--key Return@2400 --key C@2500 --key Return@2600 --lang de"
        << QStringList{"Richtig. Punkte: 1/1", "Richtig. Punkte: 2/2", "Richtig. Punkte: 3/3", "Richtig. Punkte: 4/4",
                       "Richtig. Punkte: 5/5", "Richtig. Punkte: 6/6", "Richtig. Punkte: 7/7", "Richtig. Punkte: 8/8",
                       "Richtig. Punkte: 9/9", "Richtig. Punkte: 10/10", "Quiz beendet. 10 von 10 Punkten, 100\u00A0%."};
    // The language's own spacing: a no-break space before % and, in French, before the colon.
    QTest::newRow("Spanish, wrong") << "/quiz 900x800 900 --key B@700 --lang es"
                                    << QStringList{"Incorrecto. La respuesta correcta es la A: 9\u00A0%. Puntos: 0/1"};
    QTest::newRow("French, wrong")
        << "/quiz 900x800 900 --key D@700 --lang fr"
        << QStringList{"Mauvaise r\u00E9ponse. La bonne r\u00E9ponse est A\u00A0: 9\u00A0%. Score\u00A0: 0/1"};
    // An empty list is a real expectation here: any sentence announced while moving on or sharing
    // fails the row.
    QTest::newRow("the facts announce nothing") << "/facts 900x1000 1200 --key N@700 --click shareButton@800"
                                                << QStringList{};
}

void InterfacesTest::announcements()
{
    QFETCH(QString, scene);
    QFETCH(QStringList, alerts);
    QString error;
    const std::optional<Scene> s = Scene::parse(scene, &error);
    // A mistyped scene fails with the parser's message, before the observer is installed.
    QVERIFY2(s, qPrintable(error));
    QStringList said;
    // Collects sentences in the order they are announced. One that its source widget doesn't carry
    // as its accessible description is recorded with a prefix, so the comparison at the end fails
    // and shows it; a QVERIFY in here would only return from the lambda.
    ui::observeAnnouncements([&said](QWidget *source, const QString &message) {
        // What a screen reader reads from the alert's source is the message.
        said << (QAccessible::queryAccessibleInterface(source)->text(QAccessible::Description) == message
                     ? message
                     : QStringLiteral("(not on its source) ") + message);
    });
    const Scene::Result r = s->play();
    // Taken away before the next check, which may return early: the lambda refers to said, a local
    // that is gone once this function ends.
    ui::observeAnnouncements({});
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    // One sentence a line, so that a failure shows them all.
    QCOMPARE(said.join(QLatin1Char('\n')), alerts.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------
// Command line

void InterfacesTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("vars");
    // 0 when help or the version was asked for, 2 when the command line is refused.
    QTest::addColumn<int>("status");
    // Both streams are compared in every row, so text on the wrong stream fails: help and version
    // belong on standard output, refusals on standard error, and the other stream stays empty.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString help = QStringLiteral(
        "Usage: copperwhistler [--lang CODE] [LOCATION]\n"
        "Learn about plastic pollution and sustainable habits in a retro terminal.\n\n"
        "  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)\n"
        "  --lang CODE    the language: de, en, es, fr (default: the desktop's)\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n");
    // The version macro is a string literal joined to its neighbours when compiled, so the
    // expected text follows the version the tests are built with.
    const QString version = QStringLiteral("copperwhistler " COPPERWHISTLER_VERSION "\n");
    // Fixes the language, so that the messages can be compared word for word.
    const QStringList en{"LANGUAGE=en"};
    QTest::newRow("--help") << QStringList{"--help"} << en << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << en << 0 << help << QString();
    // Help wins over opening a location, even when the location comes first.
    QTest::newRow("help after a location") << QStringList{"/quiz", "--help"} << en << 0 << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << en << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << en << 0 << version << QString();
    // Naming a language changes nothing in the version line.
    QTest::newRow("version in any language") << QStringList{"--lang", "de", "-v"} << en << 0 << version << QString();
    // The expected text comes from the translation itself. Its source has %1 where the help above
    // spells out the language codes; arg() fills them in afterwards.
    QTest::newRow("German help")
        << QStringList{"--help"} << QStringList{"LANGUAGE=de"} << 0
        << Language::translate(QStringLiteral("de"), "CommandLine",
                               "Usage: copperwhistler [--lang CODE] [LOCATION]\n"
                               "Learn about plastic pollution and sustainable habits in a retro terminal.\n\n"
                               "  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)\n"
                               "  --lang CODE    the language: %1 (default: the desktop's)\n"
                               "  -h, --help     show this help and exit\n"
                               "  -v, --version  show the version and exit\n")
               .arg(QStringLiteral("de, en, es, fr"))
        << QString();
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << en << 2 << QString()
                                    << QStringLiteral("copperwhistler: unknown option '--frobnicate' (try --help)\n");
    QTest::newRow("unknown short option") << QStringList{"-x"} << en << 2 << QString()
                                          << QStringLiteral("copperwhistler: unknown option '-x' (try --help)\n");
    QTest::newRow("unknown language")
        << QStringList{"--lang", "xx"} << en << 2 << QString()
        << QStringLiteral("copperwhistler: unknown language 'xx' (known: de, en, es, fr)\n");
    // The option stands last, so there is no argument left to take as its code.
    QTest::newRow("--lang without a code") << QStringList{"--lang"} << en << 2 << QString()
                                           << QStringLiteral("copperwhistler: --lang needs a language code (try --help)\n");
    // The message names the second location, the one that was too many.
    QTest::newRow("two locations")
        << QStringList{"/quiz", "/facts"} << en << 2 << QString()
        << QStringLiteral("copperwhistler: only one location may be given, not also '/facts' (try --help)\n");
    // Only the message is translated; the program's name before it and the line break after it are
    // added outside the translation.
    QTest::newRow("refused in the desktop's language")
        << QStringList{"--frobnicate"} << QStringList{"LANGUAGE=de"} << 2 << QString()
        << QStringLiteral("copperwhistler: ")
               + QString(Language::translate(QStringLiteral("de"), "CommandLine", "unknown option '%1' (try --help)"))
                     .arg(QStringLiteral("--frobnicate"))
               + QLatin1Char('\n');
}

void InterfacesTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, vars);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ProgramRun run = runProgram(args, vars);
    // Comes first because the output and the exit status mean little for a run that did not end by
    // itself.
    QVERIFY(run.finished);
    // Standard error is compared ahead of the rest because the first mismatch ends the test: when
    // the program refuses unexpectedly, the failure shows its reason rather than just a differing
    // status.
    QCOMPARE(QString::fromUtf8(run.err), err);
    QCOMPARE(QString::fromUtf8(run.out), out);
    QCOMPARE(run.exitCode, status);
}

// Creates the application object before any test runs; applicationDirPath() in program() depends
// on it.
QTEST_MAIN(InterfacesTest)
#include "tst_interfaces.moc"
