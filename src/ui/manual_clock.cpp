#include "ui/manual_clock.h"

#include <QCoreApplication>

ManualClock::ManualClock()
{
    install();
    QCoreApplication::processEvents();
}

ManualClock::~ManualClock()
{
    uninstall();
}

void ManualClock::advance(qint64 ms)
{
    QCoreApplication::processEvents();
    while (ms > 0) {
        const qint64 step = std::min<qint64>(16, ms);
        m_now += step;
        ms -= step;
        QAnimationDriver::advance();
        QCoreApplication::processEvents();
    }
}
