// The program in the learner's language: texts of every kind on screen,
// numbers with the language's decimal separator and the program's own
// rounding, the welcome banner's frame, and how the language is chosen.
#include "copperwhistler_app.h"
#include "models/calculator_model.h"
#include "models/facts_model.h"
#include "screens/calculator_screen.h"
#include "screens/facts_screen.h"
#include "screens/home_screen.h"
#include "screens/quiz_screen.h"
#include "support/manual_clock.h"
#include "support/test_app.h"
#include "ui/slider.h"
#include "ui/tab_strip.h"
#include "ui/text.h"
#include "utils/language.h"
#include "widgets/terminal_widget.h"

#include <QtTest>

namespace {

// A missing widget yields "<no name>" instead of a null dereference, so a renamed object shows up
// by name in the failed comparison.
QString textOf(QWidget *root, const char *name)
{
    auto *t = root->findChild<ui::Text *>(QString::fromLatin1(name));
    return t ? t->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus "_data": the data slot fills a table,
// and the test runs once per row. A new test needs both names to match.
class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    // Runs after each row, even one that failed. The language chosen by Language::use outlives the
    // test function, so without this reset a French row would leave the next test running in
    // French.
    void cleanup() { Language::use(QStringLiteral("en")); }

    void everyKindOfTextIsTranslated_data();
    void everyKindOfTextIsTranslated();
    void numbersTakeTheDecimalSeparator_data();
    void numbersTakeTheDecimalSeparator();
    void bannerFrameStaysAligned_data();
    void bannerFrameStaysAligned();
    void languageIsChosen_data();
    void languageIsChosen();
    void commandLineLanguage_data();
    void commandLineLanguage();
    void helpFollowsTheDesktopLanguage();
};

void LanguageTest::everyKindOfTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menu");     // the first mission's label
    QTest::addColumn<QString>("fact");     // the first fact of the catalogue, on the card
    QTest::addColumn<QString>("question"); // question 4, asked
    QTest::addColumn<QString>("verdict");  // the verdict for 5 of 10
    QTest::addColumn<QString>("unit");     // the carbon figure's unit line
    QTest::addColumn<QString>("trees");    // one tree, with its plural form
    QTest::addColumn<QString>("twoTrees"); // two trees: the other plural form
    QTest::newRow("en") << "en" << "[1] Sustainability Quiz"
                        << "Every minute, one garbage truck worth of plastic is dumped into our oceans."
                        << "What is the Great Pacific Garbage Patch?"
                        << "🌱 Not bad! Keep learning about sustainability." << "kg CO₂ per year"
                        << "Equivalent to 1 trees needed" << "Equivalent to 2 trees needed";
    QTest::newRow("de") << "de" << "[1] Nachhaltigkeitsquiz"
                        << "Jede Minute wird eine Müllwagenladung Plastik in unsere Meere gekippt."
                        << "Was ist der Große Pazifische Müllteppich?"
                        << "🌱 Nicht schlecht! Bleib beim Thema Nachhaltigkeit dran." << "kg CO₂ pro Jahr"
                        << "Dafür wäre 1 Baum nötig" << "Dafür wären 2 Bäume nötig";
    QTest::newRow("es") << "es" << "[1] Test de sostenibilidad"
                        << "Cada minuto se vierte en nuestros océanos el plástico de un camión de basura entero."
                        << "¿Qué es la gran mancha de basura del Pacífico?"
                        << "🌱 ¡Nada mal! Sigue aprendiendo sobre sostenibilidad." << "kg de CO₂ al año"
                        << "Haría falta 1 árbol para compensarlo" << "Harían falta 2 árboles para compensarlo";
    QTest::newRow("fr") << "fr" << "[1] Quiz durabilité"
                        << "Chaque minute, l’équivalent d’un camion-poubelle de plastique est déversé dans nos océans."
                        << QStringLiteral("Qu’est-ce que le grand vortex de déchets du Pacifique\u00A0?")
                        << QStringLiteral("🌱 Pas mal\u00A0! Continuez à vous informer sur la durabilité.")
                        << "kg de CO₂ par an" << QStringLiteral("Il faudrait 1\u00A0arbre pour absorber ce CO₂")
                        << QStringLiteral("Il faudrait 2\u00A0arbres pour absorber ce CO₂");
}

// Texts of each kind of source, read off the screens that show them.
void LanguageTest::everyKindOfTextIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, menu);
    QFETCH(QString, fact);
    QFETCH(QString, question);
    QFETCH(QString, verdict);
    QFETCH(QString, unit);
    QFETCH(QString, trees);
    QFETCH(QString, twoTrees);
    // Comes before any screen is constructed, so each one builds its texts in this language;
    // switching the language under a living screen is not covered here.
    QVERIFY(Language::use(language));
    // Declared ahead of the screens so that it is destroyed after them. The test moves it forward
    // by hand and does not wait in real time.
    ManualClock clock;

    HomeScreen home;
    home.resize(1000, 900);
    home.show();
    clock.advance(3000);
    QCOMPARE(home.missionButton(0)->label(), menu);

    // Fact 1 is the only one left to draw.
    FactsScreen facts([](int) { return 0; });
    facts.resize(1000, 900);
    facts.show();
    // The card shows the fact between straight quotes, so these belong to the text searched for.
    // On failure the message lists the texts the screen does show, joined by "|".
    QVERIFY2(findText(&facts, u'"' + fact + u'"'), qPrintable(shownTexts(&facts).join(u'|')));

    QuizScreen quiz;
    quiz.resize(1000, 900);
    quiz.show();
    auto *advance = quiz.findChild<QAbstractButton *>(QStringLiteral("advanceButton"));
    // One call deals with one question: the key picks the option, the click moves on to the next
    // question or, after the tenth, to the result.
    auto answer = [&](Qt::Key key) {
        QTest::keyClick(&quiz, key);
        advance->click();
    };
    // Three answers lead to question 4, whose text is compared next. Only the first of these is
    // right; the A for questions 2 and 3 is a deliberate miss.
    for (int i = 0; i < 3; ++i)
        answer(Qt::Key_A);
    QCOMPARE(textOf(&quiz, "questionText"), question);
    // Five right in all: question 1 (A), then 4 to 7.
    for (Qt::Key k : {Qt::Key_B, Qt::Key_C, Qt::Key_B, Qt::Key_B, Qt::Key_A, Qt::Key_A, Qt::Key_A})
        answer(k);
    // Three answers plus seven make ten. The score is 1 from the first batch plus 4 from the
    // second, whose last three A's miss, which gives the 5 the verdict is picked for. Checking
    // completion first tells a changed number of questions from a changed verdict.
    QVERIFY(quiz.isCompleted());
    QCOMPARE(quiz.score(), 5);
    QCOMPARE(textOf(&quiz, "verdictText"), verdict);

    CalculatorScreen calc;
    calc.resize(1000, 900);
    calc.show();
    // The unit line is looked for on the second tab, index 1. The switch is animated, so the clock
    // is moved on before the texts are read.
    calc.tabController()->animateTo(1);
    clock.advance(400);
    QVERIFY2(findText(&calc, unit), qPrintable(shownTexts(&calc).join(u'|')));
    // 3.5 kg of CO₂ a year: one tree.
    calc.findChild<ui::Slider *>(QStringLiteral("Annual Plastic Waste (kg)"))->setValue(3.5);
    QCOMPARE(textOf(&calc, "carbonTrees"), trees);
    // 7 kg of plastic, 42 kg of CO₂: two trees.
    calc.findChild<ui::Slider *>(QStringLiteral("Annual Plastic Waste (kg)"))->setValue(7);
    // The label is read a second time after the slider moves, so this also proves that it is
    // rewritten on each change. Two trees are needed because noun and verb may both change: "wäre
    // 1 Baum" becomes "wären 2 Bäume".
    QCOMPARE(textOf(&calc, "carbonTrees"), twoTrees);
}

void LanguageTest::numbersTakeTheDecimalSeparator_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    // Halfway cases keep the program's rounding (half away from zero, on the
    // exact binary value); no language adds digit grouping.
    const struct {
        // 0.125 is exact in binary, a true half, and goes up to 0.13. 2.065 is stored slightly
        // below its decimal value, so it is no half and gives 2.06. -0.04 rounds to zero and must
        // lose its minus sign.
        double value;
        int decimals;
        // One expected text for English, one shared by German, Spanish and French, which all use
        // the comma.
        const char *en, *comma;
    } cases[] = {{0.125, 2, "0.13", "0,13"},     {2.065, 2, "2.06", "2,06"}, {12.5, 0, "13", "13"},
                 {1200.0, 1, "1200.0", "1200,0"}, {-0.04, 1, "0.0", "0,0"},   {12120, 0, "12120", "12120"}};
    // Four languages times six cases make 24 rows. Language, value and decimals go into the row's
    // name, as in "de 0.125/2", so a failure can be traced to its case.
    for (const char *lang : {"en", "de", "es", "fr"})
        for (const auto &c : cases)
            QTest::addRow("%s %g/%d", lang, c.value, c.decimals)
                << QString::fromLatin1(lang) << c.value << c.decimals
                << QString::fromLatin1(qstrcmp(lang, "en") == 0 ? c.en : c.comma);
}

void LanguageTest::numbersTakeTheDecimalSeparator()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QVERIFY(Language::use(language));
    // Two steps: formatFixed rounds to the wanted decimals, then Language::number adapts the
    // result to the language. Rounding thus stays the same in all of them, and only the separator
    // differs.
    QCOMPARE(Language::number(CalculatorModel::formatFixed(value, decimals)), shown);
}

void LanguageTest::bannerFrameStaysAligned_data()
{
    QTest::addColumn<QString>("language");
    // Rows come from the program's own list, so a language added there is checked without a change
    // here.
    for (const QString &l : Language::available())
        QTest::newRow(qPrintable(l)) << l;
}

// The box's seven lines stay 66 characters wide with the words translated;
// in English the banner is exactly the one the program always showed.
void LanguageTest::bannerFrameStaysAligned()
{
    QFETCH(QString, language);
    QVERIFY(Language::use(language));
    const QStringList lines = HomeScreen::welcomeBanner().split(u'\n');
    // The split keeps empty parts, so the break after the ninth line adds an empty tenth. A wrong
    // count ends the test here, which keeps the indexes used below, up to 8, within the list.
    QCOMPARE(lines.size(), 10); // nine lines, each ended by a line break
    for (int i = 0; i < 7; ++i) {
        // size() counts UTF-16 units. That equals the number of characters only while the box
        // holds none that needs two units, such as an emoji.
        QCOMPARE(lines[i].size(), 66);
        // Unicode's box-drawing characters start at 0x2500. A letter or space at either end lies
        // below that, so a line that lost its border fails even when its width is right.
        QVERIFY(lines[i].front().unicode() >= 0x2500 && lines[i].back().unicode() >= 0x2500);
    }
    QCOMPARE(lines[1].trimmed(), QStringLiteral("┃                      COPPERWHISTLER                            ┃"));
    if (language == QLatin1String("en")) {
        QCOMPARE(int(graphemeEnds(HomeScreen::welcomeBanner()).size()), 521);
        QCOMPARE(lines[2], QStringLiteral("┃                 Sustainability Command Center                  ┃"));
    } else {
        // Translated wording is not pinned, only that the ninth line no longer opens with the
        // English word.
        QVERIFY(!lines[8].startsWith(QLatin1String("Welcome")));
    }
}

void LanguageTest::languageIsChosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian, as a locale name") << QStringList{"de_AT"} << "de";
    // The order of the list decides, not the closeness of the match: "pt-BR" is passed over as
    // unknown, then "fr-CA" counts as French although "es" further on matches exactly.
    QTest::newRow("first known wins") << QStringList{"pt-BR", "fr-CA", "es"} << "fr";
    QTest::newRow("English") << QStringList{"en-GB"} << "en";
    QTest::newRow("unknown only") << QStringList{"ja-JP", "C"} << "en";
    QTest::newRow("nothing") << QStringList{} << "en";
}

void LanguageTest::languageIsChosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // The list is handed in as an argument, so the rows give the same result whatever desktop the
    // tests run on.
    QCOMPARE(Language::choose(uiLanguages), chosen);
}

void LanguageTest::commandLineLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("location");
    using A = CommandLine::Action;
    QTest::newRow("known") << QStringList{"--lang", "de", "/quiz"} << int(A::Run) << "de" << "/quiz";
    QTest::newRow("known, with =") << QStringList{"--lang=es"} << int(A::Run) << "es" << "/";
    // Territory and encoding are dropped from "fr_FR.UTF-8", leaving "fr". The option may also
    // come after the location.
    QTest::newRow("locale name") << QStringList{"/facts", "--lang", "fr_FR.UTF-8"} << int(A::Run) << "fr" << "/facts";
    QTest::newRow("unknown") << QStringList{"--lang", "xx"} << int(A::Error) << "" << "/";
    QTest::newRow("missing code") << QStringList{"--lang"} << int(A::Error) << Language::fromDesktop() << "/";
    // The expected language is asked for at run time, since it depends on the machine the tests
    // run on.
    QTest::newRow("none: the desktop's") << QStringList{} << int(A::Run) << Language::fromDesktop() << "/";
}

void LanguageTest::commandLineLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, language);
    QFETCH(QString, location);
    // The parser expects the whole argument list, program name first, so the name is put in front
    // of each row's arguments.
    const CommandLine cl = parseCommandLine(QStringList{"copperwhistler"} + args);
    QCOMPARE(int(cl.action), action);
    QCOMPARE(cl.location, location);
    if (cl.action == CommandLine::Action::Error) {
        // One line, and the caller exits with status 2.
        QCOMPARE(cl.message.count(u'\n'), 1);
        // A refused command line has no language to run in, so that column is not compared for the
        // error rows.
        return;
    }
    QCOMPARE(cl.language, language);
}

// The real program, as a user's shell starts it: the desktop's language
// decides, --lang overrides it, an unknown code is refused with status 2.
void LanguageTest::helpFollowsTheDesktopLanguage()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../copperwhistler");
    if (!QFile::exists(program))
        QSKIP("the program is not built beside the tests");
    auto run = [&](const QString &language, const QStringList &args, int *status = nullptr) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), language);
        // LC_ALL outranks LANG and the other LC_ variables, so the tester's own locale cannot leak
        // into the result, and its UTF-8 encoding suits the decoding below.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const ProgramRun r = runBuiltProgram(program, args, env, 10000);
        if (status)
            *status = r.exitCode;
        // Both streams are joined, so the checks hold whether a text goes to standard output or to
        // standard error.
        return QString::fromUtf8(r.out + r.err);
    };
    QVERIFY(run(QStringLiteral("de"), {QStringLiteral("--help")}).startsWith(QLatin1String("Aufruf: copperwhistler")));
    // LANGUAGE may hold several codes separated by colons, in order of preference; the first must
    // win.
    QVERIFY(run(QStringLiteral("fr:de"), {QStringLiteral("--help")}).startsWith(QLatin1String("Utilisation")));
    QVERIFY(run(QStringLiteral("de"), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")})
                .startsWith(QLatin1String("Usage: copperwhistler")));
    // The codes are compared as one string, in this order, so adding a language means changing
    // this line.
    QVERIFY(run(QString(), {QStringLiteral("--help")}).contains(QLatin1String("de, en, es, fr")));
    int status = 0;
    // Spanish is available from the environment here, yet the unknown code must be refused, not
    // replaced by the desktop's language.
    const QString refused = run(QStringLiteral("es"), {QStringLiteral("--lang"), QStringLiteral("xx")}, &status);
    QCOMPARE(status, 2);
    QCOMPARE(refused.count(u'\n'), 1);
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
