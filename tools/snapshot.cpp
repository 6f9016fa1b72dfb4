// Renders any location of the program at any window size, after any amount
// of animation time and a scripted list of clicks, key presses and hovers,
// into a PNG: offscreen, with no display, and in a fraction of the real time
// (animations run on a manual clock).
#include "copperwhistler_app.h"
#include "ui/manual_clock.h"
#include "ui/text_scale.h"
#include "utils/language.h"
#include "utils/app_router.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

const char kUsage[] =
    "Usage: copperwhistler-snapshot LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png [OPTION]...\n"
    "Opens the program at LOCATION in a WIDTHxHEIGHT window, lets MILLISECONDS of\n"
    "animation time pass, playing the actions below at their times, and saves the\n"
    "window as a PNG. No display is needed; the pointer rests outside the window\n"
    "unless --hover puts it somewhere.\n"
    "\n"
    "  --click NAME[:FX,FY]@MS  click the widget NAME (object name or accessible\n"
    "                           name) at MS; FX,FY place the click at fractions of\n"
    "                           its width and height (default 0.5,0.5)\n"
    "  --key KEY[*N]@MS         press KEY (Qt key syntax: A, 1, N, Return, Tab,\n"
    "                           Right, Ctrl+Tab, ...) N times at MS, on the widget\n"
    "                           with keyboard focus (or the window)\n"
    "  --hover NAME[:FX,FY]@MS  rest the pointer over NAME from MS on\n"
    "  --scale F                the desktop's text scale (the program clamps it\n"
    "                           to 0.8..1.2)\n"
    "  --lang CODE              the language (default en, whatever the desktop's)\n"
    "  --strict-location        fail (exit 3) when LOCATION has no screen of its\n"
    "                           own and would show the not-found screen\n"
    "  -h, --help               show this help\n"
    "\n"
    "Actions at the same time run in the order given. Exit status: 0 saved,\n"
    "1 an action or the save failed, 2 bad arguments, 3 no such location\n"
    "(with --strict-location).\n";

int usageError(const QString &why)
{
    std::fprintf(stderr, "copperwhistler-snapshot: %s\n(try --help)\n", qPrintable(why));
    return 2;
}

struct Action {
    enum class Kind { Click, Key, Hover } kind;
    int at = 0;
    QString name;            // widget for clicks and hovers
    QPointF fraction{0.5, 0.5};
    QKeySequence keys;       // for key presses
    int repeat = 1;
};

// "TARGET@MS": the target and the time, or nothing when malformed.
std::optional<std::pair<QString, int>> splitAt(const QString &arg)
{
    const qsizetype at = arg.lastIndexOf(QLatin1Char('@'));
    if (at <= 0)
        return std::nullopt;
    bool ok = false;
    const int ms = arg.mid(at + 1).toInt(&ok);
    if (!ok || ms < 0)
        return std::nullopt;
    return std::make_pair(arg.left(at), ms);
}

// "NAME" or "NAME:FX,FY".
bool parseWidgetTarget(const QString &text, Action &a)
{
    a.name = text;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        const QStringList xy = text.mid(colon + 1).split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double fx = xy.value(0).toDouble(&okX), fy = xy.value(1).toDouble(&okY);
        if (xy.size() == 2 && okX && okY) {
            if (fx < 0 || fx > 1 || fy < 0 || fy > 1)
                return false;
            a.name = text.left(colon);
            a.fraction = {fx, fy};
        }
    }
    return !a.name.isEmpty();
}

// "KEY" or "KEY*N".
bool parseKeyTarget(const QString &text, Action &a)
{
    QString key = text;
    const qsizetype star = text.lastIndexOf(QLatin1Char('*'));
    if (star > 0) {
        bool ok = false;
        const int n = text.mid(star + 1).toInt(&ok);
        if (ok) {
            if (n < 1)
                return false;
            a.repeat = n;
            key = text.left(star);
        }
    }
    a.keys = QKeySequence::fromString(key, QKeySequence::PortableText);
    return !a.keys.isEmpty() && a.keys[0].key() != Qt::Key_unknown;
}

// The widget called `name` that is actually on screen; when several are (a
// page transition shows two screens), the one showing the most of itself.
QWidget *findShown(QWidget *window, const QString &name)
{
    QWidget *best = nullptr;
    qint64 bestArea = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName() != name && w->accessibleName() != name)
            continue;
        if (!w->isVisible())
            continue;
        qint64 area = 0;
        for (const QRect &r : w->visibleRegion())
            area += qint64(r.width()) * r.height();
        if (area > bestArea) {
            best = w;
            bestArea = area;
        }
    }
    return best;
}

QPoint pointIn(const QWidget *w, QPointF fraction)
{
    return QPoint(qBound(0, int(w->width() * fraction.x()), w->width() - 1),
                  qBound(0, int(w->height() * fraction.y()), w->height() - 1));
}

// Moving the platform's cursor makes Qt send the same enter, leave and move
// events as a real pointer would.
void restPointer(const QPoint &global)
{
    QCursor::setPos(global);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() < 5)
        return usageError(QStringLiteral("expected LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png"));

    const QString location = AppRouter::normalise(args[1]);
    const QStringList wh = args[2].split(QLatin1Char('x'));
    bool okW = false, okH = false, okT = false;
    const int w = wh.value(0).toInt(&okW), h = wh.value(1).toInt(&okH);
    if (wh.size() != 2 || !okW || !okH || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return usageError(QStringLiteral("bad window size '%1' (expected e.g. 1280x800)").arg(args[2]));
    const int ms = args[3].toInt(&okT);
    if (!okT || ms < 0)
        return usageError(QStringLiteral("bad time '%1' (expected milliseconds, e.g. 4000)").arg(args[3]));
    const QString out = args[4];
    if (!out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return usageError(QStringLiteral("the output '%1' should be a .png file").arg(out));

    std::vector<Action> actions;
    double scale = 1.0;
    QString language = QString::fromLatin1(Language::kSource);
    bool strictLocation = false;
    for (int i = 5; i < args.size(); i += 2) {
        const QString &opt = args[i];
        if (opt == QLatin1String("--strict-location")) {
            strictLocation = true;
            --i; // takes no value
            continue;
        }
        if (i + 1 >= args.size())
            return usageError(QStringLiteral("%1 needs a value").arg(opt));
        const QString &value = args[i + 1];
        if (opt == QLatin1String("--lang")) {
            language = Language::match(value);
            if (language.isEmpty())
                return usageError(QStringLiteral("unknown language '%1' (known: %2)")
                                      .arg(value, Language::available().join(QStringLiteral(", "))));
            continue;
        }
        if (opt == QLatin1String("--scale")) {
            bool ok = false;
            scale = value.toDouble(&ok);
            if (!ok || scale <= 0)
                return usageError(QStringLiteral("bad scale '%1'").arg(value));
            continue;
        }
        Action a{};
        if (opt == QLatin1String("--click"))
            a.kind = Action::Kind::Click;
        else if (opt == QLatin1String("--key"))
            a.kind = Action::Kind::Key;
        else if (opt == QLatin1String("--hover"))
            a.kind = Action::Kind::Hover;
        else
            return usageError(QStringLiteral("unknown option '%1'").arg(opt));
        const auto target = splitAt(value);
        if (!target)
            return usageError(QStringLiteral("%1 '%2' should end in @MILLISECONDS").arg(opt, value));
        a.at = target->second;
        if (a.at > ms)
            return usageError(QStringLiteral("%1 '%2' comes after the snapshot at %3 ms").arg(opt, value).arg(ms));
        const bool ok = a.kind == Action::Kind::Key ? parseKeyTarget(target->first, a)
                                                    : parseWidgetTarget(target->first, a);
        if (!ok)
            return usageError(QStringLiteral("bad %1 target '%2'").arg(opt, target->first));
        actions.push_back(a);
    }
    if (strictLocation && !AppRouter::match(location)) {
        std::fprintf(stderr, "copperwhistler-snapshot: %s has no screen of its own\n", qPrintable(location));
        return 3;
    }
    std::stable_sort(actions.begin(), actions.end(), [](const Action &x, const Action &y) { return x.at < y.at; });

    ManualClock clock;
    CopperwhistlerApp::prepareApplication(language);
    ui::TextScale::instance().setSystemFactor(scale);
    CopperwhistlerApp window(location);
    window.setMinimumSize(1, 1);
    window.resize(w, h);

    // The offscreen platform's pointer starts at (0, 0), which would hover
    // whatever sits in the window's top-left corner (the back button) in
    // every picture. Park it well outside the window before showing it.
    QPoint rest(-10 * w - 100, -10 * h - 100);
    QCursor::setPos(rest);
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();

    int now = 0;
    for (const Action &a : actions) {
        if (a.at > now) {
            clock.advance(a.at - now);
            now = a.at;
        }
        switch (a.kind) {
        case Action::Kind::Key: {
            for (int n = 0; n < a.repeat; ++n)
                for (int k = 0; k < a.keys.count(); ++k) {
                    // The window's own focus widget: offscreen, the window
                    // may never become the active one.
                    QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
                    QTest::keyClick(target, a.keys[k].key(), a.keys[k].keyboardModifiers());
                    QCoreApplication::processEvents();
                }
            break;
        }
        case Action::Kind::Click:
        case Action::Kind::Hover: {
            QWidget *target = findShown(&window, a.name);
            if (!target) {
                std::fprintf(stderr, "copperwhistler-snapshot: no widget named '%s' is shown at %d ms\n",
                             qPrintable(a.name), a.at);
                return 1;
            }
            const QPoint local = pointIn(target, a.fraction);
            if (a.kind == Action::Kind::Hover) {
                rest = target->mapToGlobal(local);
                restPointer(rest);
            } else {
                restPointer(target->mapToGlobal(local));
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                QCoreApplication::processEvents();
                // Back to where the pointer rests, so nothing stays hovered
                // merely because it was clicked.
                restPointer(rest);
            }
            break;
        }
        }
    }
    if (ms > now)
        clock.advance(ms - now);
    QCoreApplication::processEvents();
    const QImage img = window.grab().toImage();
    if (!img.save(out, "PNG")) {
        std::fprintf(stderr, "copperwhistler-snapshot: could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
