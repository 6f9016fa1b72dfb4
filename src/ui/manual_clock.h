#pragma once

#include <QAnimationDriver>

// Drives every Qt animation from a counter the test advances, so time moves
// forward instantly and exactly: no test sleeps through an animation.
class ManualClock : public QAnimationDriver {
public:
    ManualClock();
    ~ManualClock() override;

    // Moves time forward by `ms` in frames of at most 16 ms, processing
    // events after every frame so that started animations register.
    void advance(qint64 ms);
    qint64 elapsed() const override { return m_now; }

private:
    qint64 m_now = 0;
};
