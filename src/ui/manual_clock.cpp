#include "ui/manual_clock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>

namespace {
class Forever : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};
} // namespace

ManualClock::ManualClock() : m_keepAlive(new Forever)
{
    connect(this, &QAnimationDriver::started, this, [this] { m_startedAt = m_now; });
    install();
    m_keepAlive->start();
    QCoreApplication::processEvents();
    // The animation timer counts real time until this driver runs and adds
    // that gap to its first tick; one tick now spends it on the keep-alive,
    // so that every later animation sees only the time advanced here.
    QCoreApplication::processEvents();
    if (isRunning())
        QAnimationDriver::advance();
}

ManualClock::~ManualClock()
{
    m_keepAlive->stop();
    delete m_keepAlive;
    uninstall();
}

void ManualClock::advance(qint64 ms)
{
    QCoreApplication::processEvents();
    while (ms > 0) {
        const qint64 step = std::min<qint64>(16, ms);
        ms -= step;
        frame(step);
    }
}

void ManualClock::skip(qint64 ms)
{
    QCoreApplication::processEvents();
    frame(ms);
}

void ManualClock::frame(qint64 ms)
{
    m_now += ms;
    QAnimationDriver::advance();
    QCoreApplication::processEvents();
}
