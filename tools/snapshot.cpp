// Renders any location of the program at any window size, after any amount
// of animation time, into a PNG, offscreen and with no display.
#include "copperwhistler_app.h"
#include "ui/manual_clock.h"
#include "ui/text_scale.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdio>

namespace {
int usage()
{
    std::fputs("Usage: copperwhistler-snapshot LOCATION WIDTHxHEIGHT MILLISECONDS OUT.png "
               "[--scale F] [--click OBJECTNAME@MS]... [--key KEY@MS]...\n", stderr);
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return usage();
    const QString location = args[1];
    const QStringList wh = args[2].split(QLatin1Char('x'));
    bool okW = false, okH = false, okT = false;
    const int w = wh.value(0).toInt(&okW), h = wh.value(1).toInt(&okH);
    const int ms = args[3].toInt(&okT);
    if (!okW || !okH || !okT || w <= 0 || h <= 0 || ms < 0)
        return usage();
    const QString out = args[4];

    struct Action {
        int at;
        QString what;
        bool key;
    };
    std::vector<Action> actions;
    double scale = 1.0;
    for (int i = 5; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--scale")) {
            scale = args[i + 1].toDouble();
            continue;
        }
        const bool key = args[i] == QLatin1String("--key");
        if (!key && args[i] != QLatin1String("--click"))
            return usage();
        const QStringList parts = args[i + 1].split(QLatin1Char('@'));
        actions.push_back({parts.value(1).toInt(), parts.value(0), key});
    }
    std::sort(actions.begin(), actions.end(), [](const Action &a, const Action &b) { return a.at < b.at; });

    ManualClock clock;
    CopperwhistlerApp::prepareApplication();
    ui::TextScale::instance().setSystemFactor(scale);
    CopperwhistlerApp window(location);
    window.setMinimumSize(1, 1);
    window.resize(w, h);
    window.show();
    QCoreApplication::processEvents();

    int now = 0;
    for (const Action &a : actions) {
        if (a.at > now) {
            clock.advance(a.at - now);
            now = a.at;
        }
        if (a.key) {
            const QKeySequence seq(a.what);
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            if (!seq.isEmpty())
                QTest::keyClick(target, Qt::Key(seq[0].key()), seq[0].keyboardModifiers());
        } else {
            QWidget *target = nullptr;
            for (QWidget *wdg : window.findChildren<QWidget *>(a.what))
                if (wdg->isVisible())
                    target = wdg;
            if (!target) {
                std::fprintf(stderr, "no visible widget named %s\n", qPrintable(a.what));
                return 1;
            }
            QTest::mouseClick(target, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
    }
    if (ms > now)
        clock.advance(ms - now);
    QCoreApplication::processEvents();
    const QImage img = window.grab().toImage();
    if (!img.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
