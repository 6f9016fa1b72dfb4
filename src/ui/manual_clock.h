#pragma once

#include <QAnimationDriver>

class QAbstractAnimation;

// Drives every Qt animation from a counter that is advanced by hand, so time
// moves forward instantly and exactly: tests and the snapshot tool never
// wait through an animation.
class ManualClock : public QAnimationDriver {
public:
    ManualClock();
    ~ManualClock() override;

    // Moves time forward by `ms` in frames of at most 16 ms, processing
    // events after every frame so that started animations register.
    void advance(qint64 ms);
    // Moves time forward by `ms` in a single frame, as a late wake-up does.
    void skip(qint64 ms);
    // Milliseconds advanced since the clock was made.
    qint64 now() const { return m_now; }
    // Qt reads the driver's time as time since it was last started.
    qint64 elapsed() const override { return m_now - m_startedAt; }

private:
    // One frame `ms` long, and the events it causes.
    void frame(qint64 ms);
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
    // Keeps the driver running for the clock's whole life. Otherwise Qt
    // stops it whenever only pauses are left and times those pauses (a
    // QPauseAnimation on its own) with a wall-clock timer instead.
    QAbstractAnimation *m_keepAlive;
};
