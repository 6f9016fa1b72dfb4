#pragma once

#include <QAnimationDriver>
#include <QBasicTimer>

namespace ui {

// Drives the program's animations in real time, a frame every 16 ms from
// their start as Qt's own driver does, with one frame more half-way
// through the first interval. A curve that leaves quickly (a tab's pages)
// then shows its first step half a frame after what changed at once (the
// tab's colour), instead of a whole one; one that starts slowly loses
// nothing, its first visible step still comes at 16 ms.
class FrameClock : public QAnimationDriver {
public:
    static constexpr int kFrameMs = 16;
    static constexpr int kEarlyFrameMs = kFrameMs / 2;

    explicit FrameClock(QObject *parent = nullptr);

protected:
    void start() override;
    void stop() override;
    void timerEvent(QTimerEvent *e) override;

private:
    QBasicTimer m_frame;
    QBasicTimer m_early;
};

} // namespace ui
