// Renders any location of the program at any window size, after any amount
// of animation time and a scripted list of clicks, key presses, hovers and
// wheel turns, into a PNG: offscreen, with no display, and in a fraction of
// the real time (animations run on a manual clock).
#include "copperwhistler_app.h"
#include "scene.h"
#include "utils/app_router.h"

#include <QApplication>
#include <QImage>
#include <cstdio>

namespace {

// First part of the help. --help prints this, Scene::kOptionsHelp and kUsageEnd back to back, so
// the blank line ending this text separates it from the options.
const char kUsage[] =
    "Usage: copperwhistler-snapshot LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png [OPTION]...\n"
    "Opens the program at LOCATION in a WIDTHxHEIGHT window, lets MILLISECONDS of\n"
    "animation time pass, playing the actions below at their times, and saves the\n"
    "window as the screen shows it as a PNG. MILLISECONDS may list rising instants\n"
    "(100,300,500): the PNG then holds a picture of each, side by side. No display\n"
    "is needed; the pointer rests outside the window unless --hover puts it\n"
    "somewhere. QT_SCALE_FACTOR=2 renders at twice the pixel ratio.\n"
    "\n";
const char kUsageEnd[] =
    "  -h, --help               show this help\n"
    "\n"
    "Actions at the same time run in the order given; a picture at the time of an\n"
    "action shows what it did. Exit status: 0 saved, 1 an action or the save\n"
    "failed, 2 bad arguments, 3 no such location (with --strict-location).\n";

// Returns the exit status as well as printing the reason, so main can report and leave in one
// statement.
int usageError(const QString &why)
{
    std::fprintf(stderr, "copperwhistler-snapshot: %s\n(try --help)\n", qPrintable(why));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication is constructed, which loads the platform plugin; it also
    // overrides any value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Looked for before the count check, so --help alone works and exits with 0.
    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        std::fputs(Scene::kOptionsHelp, stdout);
        std::fputs(kUsageEnd, stdout);
        return 0;
    }
    // The program's name plus four positional arguments make 5; anything from index 5 on is an
    // option, and args.mid(5) is empty when there are none.
    if (args.size() < 5)
        return usageError(QStringLiteral("expected LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png"));
    const QString out = args[4];
    QString error;
    const std::optional<Scene> scene = Scene::parse(args[1], args[2], args[3], args.mid(5), &error);
    if (!scene)
        return usageError(error);
    if (!out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return usageError(QStringLiteral("the output '%1' should be a .png file").arg(out));
    // Without --strict-location an unmatched location is still played.
    if (scene->strictLocation && !AppRouter::match(scene->location)) {
        std::fprintf(stderr, "copperwhistler-snapshot: %s has no screen of its own\n", qPrintable(scene->location));
        return 3;
    }

    CopperwhistlerApp::prepareApplication(scene->language);
    const Scene::Result result = scene->play();
    // A failed action leaves no file, even if some pictures were taken.
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "copperwhistler-snapshot: %s\n", qPrintable(result.error));
        return 1;
    }
    // Times 100,300,500 give three pictures, joined here into one image. save returns false when
    // the file can't be written.
    if (!filmstrip(result.pictures).save(out, "PNG")) {
        std::fprintf(stderr, "copperwhistler-snapshot: could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
