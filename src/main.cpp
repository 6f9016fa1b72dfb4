#include "copperwhistler_app.h"
#include "ui/frame_clock.h"
#include "utils/frame_probe.h"
#include "utils/startup_report.h"

#include <QApplication>
#include <cstdio>
#include <malloc.h>

int main(int argc, char *argv[])
{
    // Read the command line before Qt so that --help works without a display.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CommandLine cl = parseCommandLine(args);
    switch (cl.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(cl.message.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(cl.message.toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // Image buffers (page pictures, cached shapes) come and go with each
    // screen. A fixed threshold keeps every one of them in its own mapping,
    // returned when freed, instead of glibc raising the threshold after the
    // first free and keeping later ones in a heap that never shrinks.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("copperwhistler"));
    QApplication::setApplicationVersion(QStringLiteral(COPPERWHISTLER_VERSION));
    CopperwhistlerApp::prepareApplication(cl.language);

    // The program's own animation clock, in place of Qt's (tests install
    // a manual one instead).
    ui::FrameClock clock;
    clock.install();

    CopperwhistlerApp window(cl.location);
    FrameProbe::installFromEnvironment(&window);
    window.show();
    StartupReport::writeFromEnvironment(window);
    return app.exec();
}
