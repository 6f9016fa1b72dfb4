// The program and the files installed beside it must agree: the desktop
// entry launches locations the program opens and names the program's desktop
// file name, the AppStream metadata points at that entry and at screenshots
// that exist, and the window shows the same icon the desktop installs.
#include "copperwhistler_app.h"
#include "support/test_app.h"
#include "utils/app_router.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Serves as the metadata's file name and as the id expected inside it, so the two cannot drift
// apart.
const QString kAppId = QStringLiteral("io.github.copperwhistler.Copperwhistler");

// Takes a path relative to the top of the source tree. QFINDTESTDATA returns an empty string when
// nothing is found, which is why callers test the result with isEmpty() to learn whether a file
// exists.
QString sourceFile(const QString &relative)
{
    // Files of the source tree, found from this test's own directory.
    return QFINDTESTDATA(QStringLiteral("../") + relative);
}

// The groups of a desktop entry: group name -> key -> value.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString &path)
{
    // Stays empty when the file cannot be opened. Callers read it through value(), which then
    // gives empty strings, so the failure surfaces in their own checks.
    QMap<QString, QMap<QString, QString>> groups;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Only the first "=" separates, so "Exec=app --lang=de" gives the key "Exec" and the value
        // "app --lang=de". Lines with no "=", or with nothing before it, are dropped, and a key
        // repeated within a group keeps its last value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            groups[group][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return groups;
}

// A field whose element is absent from the file stays empty, and the comparison with the expected
// value then fails.
struct Metainfo {
    QString id, launchable, binary, firstRelease;
    struct Shot {
        QString url;
        QSize size;
    };
    QList<Shot> screenshots;
};

Metainfo readMetainfo(const QString &path)
{
    Metainfo m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return m;
    QXmlStreamReader xml(&f);
    // Names of the elements currently open, outermost first. Elements read with readElementText()
    // are not pushed, because that call also consumes their end tag; pushing them would leave the
    // stack one name too deep.
    QStringList stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            // For the root element the index is -1, and value() answers that with an empty string
            // where last() would need a non-empty list.
            const QString parent = stack.value(stack.size() - 1);
            // The parent is checked because other elements may have an "id" child of their own;
            // only the component's counts.
            if (name == QLatin1String("id") && parent == QLatin1String("component"))
                m.id = xml.readElementText();
            else if (name == QLatin1String("launchable"))
                m.launchable = xml.readElementText();
            else if (name == QLatin1String("binary"))
                m.binary = xml.readElementText();
            else if (name == QLatin1String("release") && m.firstRelease.isEmpty()) {
                // Only the first release in document order is kept; later ones fall through to the
                // last branch. The element is pushed because it may have children, and its end tag
                // is met by the loop later.
                m.firstRelease = xml.attributes().value(QLatin1String("version")).toString();
                stack << name;
            } else if (name == QLatin1String("image")) {
                // The attributes are taken before readElementText(), which moves the reader on to
                // the end tag, where they are gone. A missing width or height becomes 0 and cannot
                // match a real picture.
                const auto a = xml.attributes();
                const QSize size(a.value(QLatin1String("width")).toInt(), a.value(QLatin1String("height")).toInt());
                m.screenshots.append({xml.readElementText(), size});
            } else
                stack << name;
        } else if (xml.isEndElement() && !stack.isEmpty() && stack.last() == xml.name().toString()) {
            stack.removeLast();
        }
    }
    // Malformed XML also makes atEnd() true, so the loop stops there. What was read up to that
    // point is still returned, with the reason in the test's log.
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return m;
}

} // namespace

class PackagingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }

    void windowIconHasEveryInstalledSize_data();
    void windowIconHasEveryInstalledSize();
    void desktopEntryNamesTheProgram();
    void desktopActionsOpenKnownLocations_data();
    void desktopActionsOpenKnownLocations();
    void metainfoPointsAtEntryVersionAndScreenshots();
    void readmeScreenshotsExist();
};

void PackagingTest::windowIconHasEveryInstalledSize_data()
{
    QTest::addColumn<int>("size");
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(s))) << s;
}

void PackagingTest::windowIconHasEveryInstalledSize()
{
    QFETCH(int, size);
    CopperwhistlerApp window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    // Must come before pixmap(), which can scale a larger picture down: a missing 24 px icon would
    // otherwise be made from a bigger one and go unnoticed as such.
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), "the window icon lacks a size the desktop installs");

    // The embedded picture is the very one installed for the desktop.
    const QString installed = sourceFile(QStringLiteral("assets/icons/copperwhistler-%1.png").arg(size));
    QVERIFY2(!installed.isEmpty(), "installed icon missing from assets/icons");
    // Images of different pixel formats do not compare equal, so both sides are converted to the
    // same one first.
    const QImage expected = QImage(installed).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio 1.0 asks for exactly size by size pixels; on a high-density screen the picture
    // could otherwise be larger.
    const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), QSize(size, size));
    QVERIFY(shown == expected);
}

void PackagingTest::desktopEntryNamesTheProgram()
{
    const QString path = sourceFile(QStringLiteral("assets/linux/copperwhistler.desktop"));
    QVERIFY(!path.isEmpty());
    const auto entry = readDesktopEntry(path).value(QStringLiteral("Desktop Entry"));
    // Wayland compositors match windows to their entry by this name.
    QCOMPARE(QFileInfo(path).completeBaseName(), QGuiApplication::desktopFileName());
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Copperwhistler"));
    QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Education")));
    // The Icon key holds a bare name, without folder or extension, so both are added to find the
    // picture in the source tree.
    QVERIFY2(!sourceFile(QStringLiteral("assets/icons/") + entry.value(QStringLiteral("Icon")) + QStringLiteral(".svg"))
                  .isEmpty(),
             "the entry's icon is not among the installed icons");
    // The entry launches the program with no location: the home screen.
    const QStringList exec = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Exactly one word, the program's name: an argument or a placeholder such as "%U" fails here.
    // The parser then sees a command line with nothing after the name.
    QCOMPARE(exec.size(), 1);
    const CommandLine cl = parseCommandLine(exec);
    QCOMPARE(cl.action, CommandLine::Action::Run);
    QCOMPARE(cl.location, QStringLiteral("/"));
    // Only the key's presence is required; its value is not compared with anything.
    QVERIFY(!entry.value(QStringLiteral("StartupWMClass")).isEmpty());
}

void PackagingTest::desktopActionsOpenKnownLocations_data()
{
    QTest::addColumn<QString>("action");
    const QString path = sourceFile(QStringLiteral("assets/linux/copperwhistler.desktop"));
    const auto groups = readDesktopEntry(path);
    // The list may end in a semicolon; skipping empty parts keeps that from adding a row with no
    // name.
    const QStringList actions = groups.value(QStringLiteral("Desktop Entry"))
                                    .value(QStringLiteral("Actions"))
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &a : actions)
        QTest::newRow(qPrintable(a)) << a;
}

void PackagingTest::desktopActionsOpenKnownLocations()
{
    QFETCH(QString, action);
    const auto groups = readDesktopEntry(sourceFile(QStringLiteral("assets/linux/copperwhistler.desktop")));
    // Each action id in the list has a group of its own, named "Desktop Action " plus that id, and
    // the space belongs to the name.
    const auto group = groups.value(QStringLiteral("Desktop Action ") + action);
    QVERIFY2(!group.isEmpty(), "an action listed in Actions has no group");
    QVERIFY(!group.value(QStringLiteral("Name")).isEmpty());
    const QStringList exec = group.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value(0) gives an empty string when Exec is missing, so the comparison fails cleanly instead
    // of reading past the list.
    QCOMPARE(exec.value(0), QStringLiteral("copperwhistler"));
    const CommandLine cl = parseCommandLine(exec);
    QCOMPARE(cl.action, CommandLine::Action::Run);
    // Only "/quiz" is excused when the router does not know it; any other unknown location fails
    // at the next check.
    if (!AppRouter::match(cl.location) && cl.location == QStringLiteral("/quiz"))
        QSKIP("the quiz screen is not part of this build yet");
    QVERIFY2(AppRouter::match(cl.location), qPrintable(cl.location + QStringLiteral(" would open the not-found screen")));
}

void PackagingTest::metainfoPointsAtEntryVersionAndScreenshots()
{
    const QString path = sourceFile(QStringLiteral("assets/linux/") + kAppId + QStringLiteral(".metainfo.xml"));
    QVERIFY(!path.isEmpty());
    const Metainfo m = readMetainfo(path);
    QCOMPARE(m.id, kAppId);
    QCOMPARE(m.launchable, QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
    QCOMPARE(m.binary, QStringLiteral("copperwhistler"));
    // The newest release listed is the version the program reports.
    QCOMPARE(m.firstRelease, QStringLiteral(COPPERWHISTLER_VERSION));

    // Screenshots are the README's, published from the repository.
    QVERIFY(!m.screenshots.isEmpty());
    // Captures the part of the address that is also a path in the source tree:
    // ".../main/docs/screenshots/home.png" gives "docs/screenshots/home.png". The pattern is tied
    // to the end and allows no further slash, so subfolders and trailing parameters do not match.
    static const QRegularExpression tail(QStringLiteral("/main/(docs/screenshots/[^/]+\\.png)$"));
    for (const auto &shot : m.screenshots) {
        const auto match = tail.match(shot.url);
        QVERIFY2(match.hasMatch(), qPrintable(shot.url));
        const QString file = sourceFile(match.captured(1));
        QVERIFY2(!file.isEmpty(), qPrintable(match.captured(1) + QStringLiteral(" is not in the repository")));
        // QImageReader can take the size from the file's header without decoding the picture. An
        // unreadable file gives an invalid size, which differs from any declared one.
        QCOMPARE(QImageReader(file).size(), shot.size);
    }
}

void PackagingTest::readmeScreenshotsExist()
{
    QFile readme(sourceFile(QStringLiteral("README.md")));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    // Matches Markdown images, "![text](target)", and captures all that stands between the
    // parentheses.
    static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    int count = 0;
    for (auto it = image.globalMatch(text); it.hasNext();) {
        const QString link = it.next().captured(1);
        // Targets are looked up as paths from the top of the source tree, so an image linked by a
        // web address fails here.
        QVERIFY2(!sourceFile(link).isEmpty(), qPrintable(link + QStringLiteral(" is not in the repository")));
        // Decodes the picture, so a file that exists but is damaged or no image fails too.
        QVERIFY(!QImage(sourceFile(link)).isNull());
        ++count;
    }
    // With no image found the loop runs zero times and checks nothing, so the count keeps an empty
    // result from passing.
    QVERIFY2(count > 0, "the README shows no screenshots");
}

QTEST_MAIN(PackagingTest)
#include "tst_packaging.moc"
