/*
 * Advances the animations from two timers started together: one repeats every 16 ms, the other
 * fires once after 8 ms and stops itself. Timer events that belong to neither go to the base
 * class.
 */
#include "ui/frame_clock.h"

#include <QTimerEvent>

namespace ui {

FrameClock::FrameClock(QObject *parent) : QAnimationDriver(parent) {}

void FrameClock::start()
{
    QAnimationDriver::start();
    m_frame.start(kFrameMs, Qt::PreciseTimer, this);
    m_early.start(kEarlyFrameMs, Qt::PreciseTimer, this);
}

void FrameClock::stop()
{
    m_frame.stop();
    m_early.stop();
    QAnimationDriver::stop();
}

void FrameClock::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == m_early.timerId())
        m_early.stop();
    else if (e->timerId() != m_frame.timerId())
        return QAnimationDriver::timerEvent(e);
    advance();
}

} // namespace ui
