/*
 * Reads the command line into a CommandLine, applies the process-wide look and language, and
 * builds the window around its Router. parseCommandLine creates no application object, so main can
 * call it first and exit on help, version or an error. prepareApplication uses qApp and therefore
 * needs a QApplication, and main calls it before making the window. Inside the window, resizes
 * restart one timer, and its timeout prepares picture memory for the size the window has by then.
 */
#include "copperwhistler_app.h"

#include "app_icon.h"
#include "render/layer.h"
#include "render/picture_memory.h"
#include "theme/app_theme.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/language.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// The command line speaks the language it chose, before the application
// (and its installed translations) exists.
class CommandLineText {
public:
    explicit CommandLineText(const QString &language) : m_language(language) {}
    // The context must stay the same as in the QT_TRANSLATE_NOOP marks below: those only tag a
    // text for translation and hand it back unchanged.
    QString operator()(const char *source) const { return Language::translate(m_language, "CommandLine", source); }

private:
    QString m_language;
};

} // namespace

// Two passes over the arguments: the first finds only the language, the second does everything
// else. The second stops at the first argument that settles the outcome, so "--help --bogus" shows
// the help while "--bogus --help" is an error.
CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine cl;
    // The language first: every message below is in it.
    QString asked;
    bool askedLanguage = false;
    // Starts at 1 because argument 0 is the program's name. The last language given wins: "--lang
    // de --lang=fr" asks for fr. A "--lang" with nothing after it is passed over here and reported
    // by the second pass.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang") && i + 1 < arguments.size()) {
            asked = arguments[i + 1];
            askedLanguage = true;
        } else if (a.startsWith(QLatin1String("--lang="))) {
            // "--lang=" is 7 characters long, so "--lang=de" leaves "de". askedLanguage is kept
            // apart from the text so that an empty code still counts as a request and does not
            // fall back to the desktop's language.
            asked = a.mid(7);
            askedLanguage = true;
        }
    }
    cl.language = askedLanguage ? Language::match(asked) : Language::fromDesktop();
    const CommandLineText text(cl.language.isEmpty() ? QString::fromLatin1(Language::kSource) : cl.language);
    // Captures cl by reference and returns a copy of it, so that "return fail(...)" both fills in
    // the error and ends the parse.
    auto fail = [&](const QString &message) {
        cl.action = CommandLine::Action::Error;
        cl.message = QStringLiteral("copperwhistler: ") + message + QLatin1Char('\n');
        return cl;
    };
    if (askedLanguage && cl.language.isEmpty())
        //: %1 is the code asked for, %2 the codes known, e.g. "de, en, es, fr".
        return fail(QString(text(QT_TRANSLATE_NOOP("CommandLine", "unknown language '%1' (known: %2)")))
                        .arg(asked, Language::available().join(QStringLiteral(", "))));

    bool haveLocation = false;
    bool optionsDone = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (!optionsDone && (a == QLatin1String("-h") || a == QLatin1String("--help"))) {
            cl.action = CommandLine::Action::Help;
            cl.message = QString(text(QT_TRANSLATE_NOOP(
                                     "CommandLine",
                                     "Usage: copperwhistler [--lang CODE] [LOCATION]\n"
                                     "Learn about plastic pollution and sustainable habits in a retro terminal.\n\n"
                                     "  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)\n"
                                     "  --lang CODE    the language: %1 (default: the desktop's)\n"
                                     "  -h, --help     show this help and exit\n"
                                     "  -v, --version  show the version and exit\n")))
                             .arg(Language::available().join(QStringLiteral(", ")));
            return cl;
        }
        if (!optionsDone && (a == QLatin1String("-v") || a == QLatin1String("--version"))) {
            cl.action = CommandLine::Action::Version;
            cl.message = QStringLiteral("copperwhistler " COPPERWHISTLER_VERSION "\n");
            return cl;
        }
        // From here on everything is a location, even "-h" or a second "--".
        if (!optionsDone && a == QLatin1String("--")) {
            optionsDone = true;
            continue;
        }
        if (!optionsDone && a == QLatin1String("--lang")) {
            if (i + 1 >= arguments.size())
                return fail(text(QT_TRANSLATE_NOOP("CommandLine", "--lang needs a language code (try --help)")));
            // Steps over the code, which the first pass has already read; otherwise "--lang de"
            // would take "de" as the location.
            ++i;
            continue;
        }
        if (!optionsDone && a.startsWith(QLatin1String("--lang=")))
            continue;
        // A lone "-" is not treated as an option; it falls through to be the location.
        if (!optionsDone && a.startsWith(QLatin1Char('-')) && a.size() > 1)
            return fail(QString(text(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1' (try --help)"))).arg(a));
        if (haveLocation)
            return fail(QString(text(QT_TRANSLATE_NOOP(
                                    "CommandLine", "only one location may be given, not also '%1' (try --help)")))
                            .arg(a));
        haveLocation = true;
        cl.location = AppRouter::normalise(a);
    }
    return cl;
}

void CopperwhistlerApp::prepareApplication(const QString &language)
{
    Language::use(language.isEmpty() ? QString::fromLatin1(Language::kSource) : language);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Copperwhistler"));
    QGuiApplication::setDesktopFileName(QStringLiteral("copperwhistler"));
    QGuiApplication::setWindowIcon(appIcon());

    // The single theme, whatever brightness the desktop prefers.
    const auto theme = AppTheme::darkTheme();
    QPalette pal;
    pal.setColor(QPalette::Window, theme.scaffoldBackground);
    pal.setColor(QPalette::WindowText, theme.colors.onSurface);
    pal.setColor(QPalette::Base, theme.colors.surface);
    pal.setColor(QPalette::Text, theme.colors.onSurface);
    pal.setColor(QPalette::Button, theme.colors.surface);
    pal.setColor(QPalette::ButtonText, theme.colors.primary);
    pal.setColor(QPalette::Highlight, theme.colors.secondary);
    pal.setColor(QPalette::HighlightedText, theme.colors.onSecondary);
    pal.setColor(QPalette::ToolTipBase, theme.colors.surface);
    pal.setColor(QPalette::ToolTipText, theme.colors.primary);
    QApplication::setPalette(pal);
    // Named, not loaded: the embedded fonts register on first use, after
    // the home screen's first frame (which has no text) is on screen.
    QFont font(ui::kTerminalFamily);
    // The theme's size is cut to whole pixels, as setPixelSize takes an int.
    font.setPixelSize(int(theme.text.bodyMedium.size));
    QApplication::setFont(font);
    qApp->setStyleSheet(QStringLiteral(
        "QToolTip { color: #00FF00; background: #0D0D0D; border: 1px solid #008F00; "
        "font-family: 'Source Code Pro'; font-size: 12px; padding: 4px; }"));

    ui::TextScale::instance().followPlatform();
    ui::Motion::setReduced(ui::Motion::desktopWantsReducedMotion());
}

CopperwhistlerApp::CopperwhistlerApp(const QString &initialLocation, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Copperwhistler"));
    setObjectName(QStringLiteral("CopperwhistlerApp"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Set on this widget, black replaces the theme's Window colour here and in child widgets that
    // set none of their own; the other roles stay as they were.
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setMinimumSize(ui::Desktop::kMinWidth, ui::Desktop::kMinHeight);
    m_settled = new QTimer(this);
    // Each start() begins the wait anew: resizes at 0, 100 and 200 ms give a single timeout, at
    // 500 ms.
    m_settled->setSingleShot(true);
    m_settled->setInterval(kSettleMs);
    connect(m_settled, &QTimer::timeout, this, [this] {
        // Not while anything fades: mapping the memory in costs a core for
        // tens of milliseconds at 2x, which the fade would share. A few
        // seconds at most: a picture left faded must not keep it waiting.
        if (render::LayerEffect::anyFading() && ++m_settleWaits < kSettleWaits) {
            // With kSettleWaits at 10, the first nine timeouts may wait again and the tenth goes
            // ahead regardless, about 3 seconds after the last resize.
            m_settled->start();
            return;
        }
        m_settleWaits = 0;
        render::preparePictures(render::picturePixels(size(), devicePixelRatioF()));
    });
    // Stands in for the screen's size when there is no primary screen.
    QSize available(ui::Desktop::kOpeningWidth, ui::Desktop::kTallestNeed + ui::Desktop::kTitleBarAllowance);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry().size();
    // Qt holds back the resize event of a window not yet shown, so resizeEvent() does not run
    // before m_router is set below. For the same reason the router gets its first geometry by
    // hand.
    resize(ui::openingSize(available));

    m_router = new Router(initialLocation, this);
    m_router->setGeometry(rect());

    // The desktop's quit keys (Ctrl+Q) close the window, as in any program.
    auto *quit = new QShortcut(QKeySequence::Quit, this);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void CopperwhistlerApp::resizeEvent(QResizeEvent *)
{
    m_router->setGeometry(rect());
    // A new size gets the full allowance of waits again, whatever an earlier fade used up.
    m_settleWaits = 0;
    m_settled->start();
}
