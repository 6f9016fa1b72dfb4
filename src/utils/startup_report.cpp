#include "utils/startup_report.h"

#include "copperwhistler_app.h"
#include "ui/motion.h"
#include "ui/text.h"
#include "ui/text_scale.h"
#include "utils/app_router.h"
#include "utils/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

void StartupReport::writeFromEnvironment(const CopperwhistlerApp &window)
{
    const QString path = qEnvironmentVariable("COPPERWHISTLER_STARTUP_REPORT");
    if (path.isEmpty())
        return;
    QStringList texts;
    if (QWidget *screen = window.router()->currentScreen())
        for (ui::Text *t : screen->findChildren<ui::Text *>())
            if (t->isVisibleTo(&window) && !t->text().isEmpty() && texts.size() < 2)
                texts << t->text();
    const QString report = QStringLiteral("language: %1\nfigure 1.5: %2\nreduced motion: %3\ntext scale: %4\n"
                                          "pixel ratio: %5\nlocation: %6\nfirst texts: %7\n")
                               .arg(Language::current(), Language::number("1.5"),
                                    ui::Motion::reduced() ? QStringLiteral("yes") : QStringLiteral("no"),
                                    QString::number(ui::TextScale::instance().factor(), 'f', 2),
                                    QString::number(window.devicePixelRatioF(), 'f', 2), window.router()->location(), texts.join(QStringLiteral(" | ")));
    // Written beside and renamed, so a reader never sees half a report.
    QFile f(path + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(report.toUtf8());
    f.close();
    QFile::remove(path);
    f.rename(path);
    // The report is all its reader wants: the program ends, normally and
    // by itself, so that a test only waits for it, natively or under an
    // emulator, and the sanitizers check it at exit.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
