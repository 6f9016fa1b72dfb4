/*
 * Turns a written description of a run (location, window size, picture times, timed actions) into
 * a Scene, plays it on a clock moved by hand and returns the pictures asked for. Scene::parse
 * checks every word and leaves rising picture times and actions sorted by time, and Scene::play
 * relies on both as it merges the two into one timeline. Playing changes settings shared by the
 * whole process (language, reduced motion, text scale, chance, cursor), so it notes the old
 * language, motion and scale first and puts them back after the window is gone. The widget helpers
 * need a running QApplication, since input and painting go through its events. filmstrip joins the
 * pictures of one run side by side.
 */
#include "scene.h"

#include "copperwhistler_app.h"
#include "ui/manual_clock.h"
#include "ui/motion.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/chance.h"
#include "utils/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

// The count after * is optional for --key but required for --scroll, as parseKeyTarget and
// parseScrollTarget enforce. Keep this text in step with the branches in Scene::parse.
const char Scene::kOptionsHelp[] =
    "  --click NAME[:FX,FY]@MS  click the widget NAME (object name, accessible\n"
    "                           name or a button's text) at MS; FX,FY place the\n"
    "                           click at fractions of its width and height\n"
    "                           (default 0.5,0.5)\n"
    "  --key KEY[*N]@MS         press KEY (Qt key syntax: A, 1, N, Return, Tab,\n"
    "                           Right, Ctrl+Tab, ...) N times at MS, on the widget\n"
    "                           with keyboard focus (or the window)\n"
    "  --hover NAME[:FX,FY]@MS  rest the pointer over NAME from MS on\n"
    "  --scroll NAME[:FX,FY]*N@MS  turn the wheel N notches over NAME at MS\n"
    "                           (down; a negative N turns it up)\n"
    "  --go LOCATION@MS         open LOCATION at MS, as the desktop would ask it\n"
    "  --scale F                the desktop's text scale (the program clamps it\n"
    "                           to 0.8..1.2)\n"
    "  --lang CODE              the language (default en, whatever the desktop's)\n"
    "  --reduced-motion         as when the desktop asks for no animations\n"
    "  --seed N                 the rain and the drawn facts repeat for N (by\n"
    "                           default they differ from run to run)\n"
    "  --strict-location        fail (exit 3) when LOCATION has no screen of its\n"
    "                           own and would show the not-found screen\n";

namespace {

// "TARGET@MS": the target and the time, or nothing when malformed.
std::optional<std::pair<QString, int>> splitAt(const QString &arg)
{
    // The last @ splits, so a name may itself hold one: "a@b@500" gives "a@b" and 500. The test
    // below turns down both a missing @ (-1) and an empty target (0).
    const qsizetype at = arg.lastIndexOf(QLatin1Char('@'));
    if (at <= 0)
        return std::nullopt;
    bool ok = false;
    const int ms = arg.mid(at + 1).toInt(&ok);
    if (!ok || ms < 0)
        return std::nullopt;
    return std::make_pair(arg.left(at), ms);
}

// "TEXT*N": the text and N, or the whole text and nothing.
std::pair<QString, std::optional<int>> splitRepeat(const QString &text)
{
    // A star that no whole number follows stays part of the text: "Tab*3" gives "Tab" and 3, while
    // "Ctrl+*" comes back whole, with no count.
    const qsizetype star = text.lastIndexOf(QLatin1Char('*'));
    if (star > 0) {
        bool ok = false;
        const int n = text.mid(star + 1).toInt(&ok);
        if (ok)
            return {text.left(star), n};
    }
    return {text, std::nullopt};
}

// "NAME" or "NAME:FX,FY".
bool parseWidgetTarget(const QString &text, Scene::Action &a)
{
    // The whole text is the name unless two numbers follow the last colon, so a button text such
    // as "Time: 5" still works as a name.
    a.name = text;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        const QStringList xy = text.mid(colon + 1).split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double fx = xy.value(0).toDouble(&okX), fy = xy.value(1).toDouble(&okY);
        // "OK:0.25,0.5" gives the name "OK" and a point a quarter across and halfway down. Two
        // numbers outside 0..1 are an error, not part of a name.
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
bool parseKeyTarget(const QString &text, Scene::Action &a)
{
    const auto [key, n] = splitRepeat(text);
    if (n) {
        if (*n < 1)
            return false;
        a.repeat = *n;
    }
    // A key sequence can hold several chords separated by commas; play presses them one after the
    // other, and the count repeats the whole sequence.
    a.keys = QKeySequence::fromString(key, QKeySequence::PortableText);
    return !a.keys.isEmpty() && a.keys[0].key() != Qt::Key_unknown;
}

// "NAME[:FX,FY]*N".
bool parseScrollTarget(const QString &text, Scene::Action &a)
{
    // The count comes off first, so that the fractions are last when the rest is parsed:
    // "list:0.5,0.2*-3" leaves "list:0.5,0.2" and -3. The sign is the direction, so only zero is
    // refused.
    const auto [target, n] = splitRepeat(text);
    if (!n || *n == 0)
        return false;
    a.repeat = *n;
    return parseWidgetTarget(target, a);
}

// The widget called `name` that is actually on screen; when several are (a
// page transition shows two screens), the one showing the most of itself.
QWidget *findShown(QWidget *window, const QString &name)
{
    QWidget *best = nullptr;
    // Starting from zero with a strict comparison means that a widget entirely scrolled away or
    // covered is never chosen, and that the first of two equal ones wins. Null comes back when
    // nothing qualifies.
    qint64 bestArea = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(w);
        // Names are compared exactly, case included; a button's text counts with any & that marks
        // its mnemonic.
        if (w->objectName() != name && w->accessibleName() != name && !(button && button->text() == name))
            continue;
        if (!w->isVisible())
            continue;
        qint64 area = 0;
        // isVisible stays true for a widget scrolled out of view, so the area that can really be
        // painted decides. The region's rectangles don't overlap, so their areas can be added.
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
    // Fraction 1 would land one pixel past the edge: in a widget 200 wide it gives 200, which is
    // held to 199. The widget must be at least one pixel each way, which findShown's area test
    // ensures.
    return QPoint(qBound(0, int(w->width() * fraction.x()), w->width() - 1),
                  qBound(0, int(w->height() * fraction.y()), w->height() - 1));
}

// Moving the platform's cursor makes Qt send the same enter, leave and move
// events as a real pointer would.
void restPointer(const QPoint &global)
{
    QCursor::setPos(global);
    // Delivers the resulting events now, so that hover effects are in place before the caller goes
    // on.
    QCoreApplication::processEvents();
}

} // namespace

// What the screen shows of the window: the frames as they were painted into
// its backing store and flushed, not a fresh rendering of the widgets. The
// offscreen screen keeps that picture as the store's image; its own
// grabWindow would crop it to the logical size at ratios above 1.
QImage windowPixels(QWidget &window)
{
    // Lets pending repaints reach the backing store before it is read.
    QCoreApplication::processEvents();
    // The store is measured in device pixels: a 1280x800 window at ratio 1.25 takes 1600x1000 of
    // them.
    const QSize device = (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
    if (QBackingStore *store = window.backingStore())
        if (QPaintDevice *pd = store->paintDevice(); pd && pd->devType() == QInternal::Image) {
            // The cast holds only because devType said the device is an image. The copy keeps
            // later painting out of this picture.
            QImage shown = static_cast<QImage *>(pd)->copy(QRect(QPoint(), device));
            shown.setDevicePixelRatio(window.devicePixelRatioF());
            return shown.convertToFormat(QImage::Format_RGB32);
        }
    // For platforms whose backing store is not an image.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// On failure the result is empty and the reason goes to error, which may be null; on success error
// is left untouched.
std::optional<Scene> Scene::parse(const QString &location, const QString &size, const QString &times,
                                  const QStringList &options, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    Scene s;
    s.location = AppRouter::normalise(location);
    const QStringList wh = size.split(QLatin1Char('x'));
    bool okW = false, okH = false;
    // value() gives an empty string for a missing part, and toInt fails on that, so "1280" is
    // refused without a separate index check.
    const int w = wh.value(0).toInt(&okW), h = wh.value(1).toInt(&okH);
    if (wh.size() != 2 || !okW || !okH || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return fail(QStringLiteral("bad window size '%1' (expected e.g. 1280x800)").arg(size));
    s.size = QSize(w, h);
    for (const QString &t : times.split(QLatin1Char(','))) {
        bool ok = false;
        const int ms = t.toInt(&ok);
        // Times must strictly rise, so "100,300,300" fails. Splitting yields at least one part and
        // an empty one doesn't convert, so shots has a last element from here on.
        if (!ok || ms < 0 || (!s.shots.empty() && ms <= s.shots.back()))
            return fail(QStringLiteral("bad time '%1' (expected milliseconds, e.g. 4000, or rising "
                                       "instants, e.g. 100,300,500)")
                            .arg(times));
        s.shots.push_back(ms);
    }
    for (int i = 0; i < options.size(); ++i) {
        const QString &opt = options[i];
        if (opt == QLatin1String("--strict-location")) {
            s.strictLocation = true;
            continue;
        }
        if (opt == QLatin1String("--reduced-motion")) {
            s.reducedMotion = true;
            continue;
        }
        if (i + 1 >= options.size())
            return fail(QStringLiteral("%1 needs a value").arg(opt));
        // Every option past the two plain switches takes the next word as its value, and the
        // increment keeps the loop from reading that word as an option.
        const QString &value = options[++i];
        if (opt == QLatin1String("--lang")) {
            s.language = Language::match(value);
            if (s.language.isEmpty())
                return fail(QStringLiteral("unknown language '%1' (known: %2)")
                                .arg(value, Language::available().join(QStringLiteral(", "))));
            continue;
        }
        if (opt == QLatin1String("--scale")) {
            bool ok = false;
            s.textScale = value.toDouble(&ok);
            if (!ok || s.textScale <= 0)
                return fail(QStringLiteral("bad scale '%1'").arg(value));
            continue;
        }
        if (opt == QLatin1String("--seed")) {
            bool ok = false;
            s.seed = value.toULongLong(&ok);
            if (!ok)
                return fail(QStringLiteral("bad seed '%1'").arg(value));
            continue;
        }
        Action a{};
        if (opt == QLatin1String("--click"))
            a.kind = Action::Kind::Click;
        else if (opt == QLatin1String("--key"))
            a.kind = Action::Kind::Key;
        else if (opt == QLatin1String("--hover"))
            a.kind = Action::Kind::Hover;
        else if (opt == QLatin1String("--scroll"))
            a.kind = Action::Kind::Scroll;
        else if (opt == QLatin1String("--go"))
            a.kind = Action::Kind::Go;
        else
            return fail(QStringLiteral("unknown option '%1'").arg(opt));
        // "OK@1500" becomes the target "OK" and the time 1500.
        const auto target = splitAt(value);
        if (!target)
            return fail(QStringLiteral("%1 '%2' should end in @MILLISECONDS").arg(opt, value));
        a.at = target->second;
        // An action later than the last picture could not show in any of them. One at the same
        // instant is allowed, because play acts before it takes that picture.
        if (a.at > s.shots.back())
            return fail(QStringLiteral("%1 '%2' comes after the last picture at %3 ms").arg(opt, value).arg(s.shots.back()));
        bool ok = false;
        switch (a.kind) {
        case Action::Kind::Key:
            ok = parseKeyTarget(target->first, a);
            break;
        case Action::Kind::Scroll:
            ok = parseScrollTarget(target->first, a);
            break;
        case Action::Kind::Go:
            // For a location, name holds the path to open and not a widget's name.
            a.name = target->first;
            ok = a.name.startsWith(QLatin1Char('/'));
            break;
        default:
            ok = parseWidgetTarget(target->first, a);
        }
        if (!ok)
            return fail(QStringLiteral("bad %1 target '%2'").arg(opt, target->first));
        s.actions.push_back(a);
    }
    // Stable, so actions given for the same instant run in the order they were written.
    std::stable_sort(s.actions.begin(), s.actions.end(), [](const Action &x, const Action &y) { return x.at < y.at; });
    return s;
}

// Splits one line into words and hands them to the other overload. Quotes may open or close inside
// a word: 'Start now'@500 is the single word "Start now@500".
std::optional<Scene> Scene::parse(const QString &line, QString *error)
{
    // Words apart by spaces; 'single quotes' hold a word with spaces.
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (QChar c : line) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            // Set by the quote itself, so that '' counts as an empty word instead of vanishing.
            inWord = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    if (words.size() < 3) {
        if (error)
            *error = QStringLiteral("expected LOCATION WIDTHxHEIGHT MILLISECONDS");
        return std::nullopt;
    }
    return parse(words[0], words[1], words[2], words.mid(3), error);
}

// Runs the scene from 0 ms to its last picture. If an action's widget isn't shown, the run stops
// there, and the result carries the error with the pictures taken so far.
Scene::Result Scene::play() const
{
    Result result;
    const QString languageBefore = Language::current();
    const bool reducedBefore = ui::Motion::reduced();
    const double scaleBefore = ui::TextScale::instance().factor();

    // The seeded chance below reads this clock by reference, so the clock is declared before the
    // window's block and must live until Chance::unfix.
    ManualClock clock;
    // Language, motion and text scale are set before the window exists, so that it is built with
    // them.
    Language::use(language.isEmpty() ? QString::fromLatin1(Language::kSource) : language);
    ui::Motion::setReduced(reducedMotion);
    ui::TextScale::instance().setSystemFactor(textScale);
    if (seed)
        Chance::fix(*seed, [&clock] { return clock.now(); });
    {
        // The window lives in this inner block so that it is destroyed before the old settings
        // return.
        CopperwhistlerApp window(location);
        // An explicit minimum takes precedence over the one a layout asks for, so the window can
        // be made as small as the scene wants.
        window.setMinimumSize(1, 1);
        window.resize(size);

        // The offscreen platform's pointer starts at (0, 0), which would
        // hover whatever sits in the window's top-left corner (the back
        // button) in every picture. Park it well outside the window.
        QPoint rest(-10 * size.width() - 100, -10 * size.height() - 100);
        QCursor::setPos(rest);
        window.show();
        window.activateWindow();
        QCoreApplication::processEvents();

        int now = 0;
        // Moves the clock by the difference only, and never back: from 100, passTo(300) advances
        // 200 and passTo(100) does nothing.
        auto passTo = [&](int t) {
            if (t > now) {
                clock.advance(t - now);
                now = t;
            }
        };
        // Kept between calls, so each picture is taken once and in order.
        auto shot = shots.begin();
        auto takeShotsBefore = [&](int t) {
            // The pictures due before time t; one at the instant of an
            // action shows what that action did.
            for (; shot != shots.end() && *shot <= t; ++shot) {
                passTo(*shot);
                result.pictures.push_back(windowPixels(window));
            }
        };
        for (const Action &a : actions) {
            // The helper includes its own limit, hence the 1 taken off. With pictures at 100 and
            // 300 and a click at 300, only the first is taken here; the second waits until after
            // the click.
            takeShotsBefore(a.at - 1);
            passTo(a.at);
            if (a.kind == Action::Kind::Key) {
                for (int n = 0; n < a.repeat; ++n)
                    for (int k = 0; k < a.keys.count(); ++k) {
                        // The window's own focus widget: offscreen, the
                        // window may never become the active one.
                        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
                        // The focus widget is looked up again for each press, because a key such
                        // as Tab may have moved the focus.
                        QTest::keyClick(target, a.keys[k].key(), a.keys[k].keyboardModifiers());
                        QCoreApplication::processEvents();
                    }
                continue;
            }
            if (a.kind == Action::Kind::Go) {
                window.router()->go(a.name);
                QCoreApplication::processEvents();
                continue;
            }
            // Looked up only now, since earlier actions and the passing of time may have changed
            // what is on screen.
            QWidget *target = findShown(&window, a.name);
            if (!target) {
                result.error = QStringLiteral("no widget named '%1' is shown at %2 ms").arg(a.name).arg(a.at);
                break;
            }
            const QPoint local = pointIn(target, a.fraction);
            switch (a.kind) {
            case Action::Kind::Hover:
                // Remembered, so that a later click brings the pointer back here and the hover
                // lasts.
                rest = target->mapToGlobal(local);
                restPointer(rest);
                break;
            case Action::Kind::Click:
                // The pointer arrives before the press, so the widget gets its enter event first,
                // as with a real mouse.
                restPointer(target->mapToGlobal(local));
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                QCoreApplication::processEvents();
                // Back to where the pointer rests, so nothing stays hovered
                // merely because it was clicked.
                restPointer(rest);
                break;
            case Action::Kind::Scroll:
                // turnWheel expects a point in the window's coordinates, while pointIn gave one in
                // the widget's.
                turnWheel(window, target->mapTo(&window, local), a.repeat);
                break;
            case Action::Kind::Key:
            case Action::Kind::Go:
                break;
            }
        }
        // Takes whatever is still due after the last action, the final picture included.
        if (result.error.isEmpty())
            takeShotsBefore(shots.back());
        window.hide();
    }
    // Must come before the clock goes out of scope, because the function given to Chance::fix
    // refers to it.
    if (seed)
        Chance::unfix();
    QCursor::setPos(-100000, -100000);
    QCoreApplication::processEvents();
    Language::use(languageBefore);
    ui::Motion::setReduced(reducedBefore);
    ui::TextScale::instance().setSystemFactor(scaleBefore);
    return result;
}

// Positive notches turn the wheel down and negative ones up, at a point in the window's
// coordinates.
void turnWheel(QWidget &window, QPoint at, int notches)
{
    // A real wheel reaches the deepest widget under the pointer, and what
    // that widget leaves goes on to its parents (the scroll area). Qt lets
    // only spontaneous wheel events go on, so this one passes for one.
    QWidget *under = window.childAt(at);
    // childAt gives null where no child lies under the point; the window then takes the event
    // itself.
    if (!under)
        under = &window;
    for (int n = 0; n < std::abs(notches); ++n) {
        // Qt counts 120 per notch and scrolls down for negative values, so -3 notches become three
        // events of +120. Both positions name the same point, first within the receiving widget
        // and then on the screen.
        QWheelEvent e(QPointF(under->mapFrom(&window, at)), QPointF(window.mapToGlobal(at)), QPoint(),
                      QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        // notify, as QTest does: sendEvent would clear the flag.
        qApp->notify(under, &e);
        // Lets each notch take effect before the next one is sent.
        QCoreApplication::processEvents();
    }
}

QImage filmstrip(const std::vector<QImage> &frames)
{
    // A single frame is returned as it is, its device pixel ratio included.
    if (frames.size() == 1)
        return frames.front();
    constexpr int kGap = 8;
    int width = 0, height = 0;
    for (const QImage &f : frames) {
        // The gap goes only between frames: three frames 100 wide make 100 + 108 + 108 = 316, and
        // they are drawn at x = 0, 108 and 216.
        width += f.width() + (width ? kGap : 0);
        height = std::max(height, f.height());
    }
    QImage strip(width, height, QImage::Format_RGB32);
    // This grey shows in the gaps and below frames shorter than the tallest, as all are aligned at
    // the top.
    strip.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&strip);
    int x = 0;
    for (const QImage &f : frames) {
        QImage plain = f;
        // The strip is measured in pixels, but a frame with ratio 2 would be drawn at half its
        // size. The change is made on a copy, which leaves the caller's frame alone.
        plain.setDevicePixelRatio(1);
        p.drawImage(x, 0, plain);
        x += f.width() + kGap;
    }
    return strip;
}
