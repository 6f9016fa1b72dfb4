#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <vector>

class QAbstractAnimation;
class QVariantAnimation;
class QObject;

namespace ui {

// The three cubic Béziers the program animates along, named as in CSS.
namespace Easing {
QEasingCurve easeIn();       // (0.42, 0, 1, 1)
QEasingCurve easeInOut();    // (0.42, 0, 0.58, 1)
QEasingCurve easeOutQuart(); // (0.165, 0.84, 0.44, 1)
QEasingCurve easeOut();      // Material's standard decelerate, for tabs
double cubicBezier(double x1, double y1, double x2, double y2, double t);
} // namespace Easing

// One switch that makes every animation jump to its end: set when the
// desktop asks for no animations.
class Motion {
public:
    static bool reduced();
    static void setReduced(bool reduced);
    // Reads the desktop's wish (GTK's gtk-enable-animations, KDE's
    // AnimationDurationFactor) through the platform theme and environment.
    static bool desktopWantsReducedMotion();
    // Starts an animation, or jumps it to its end when motion is reduced.
    static void start(QAbstractAnimation *animation);
};

// While one lives, the animations started (through Motion::start) are kept
// waiting at their start instead, until release() starts them: a page made
// ahead of showing moves from when it shows, as if made then.
class MotionHold {
public:
    MotionHold();
    ~MotionHold();
    MotionHold(const MotionHold &) = delete;
    MotionHold &operator=(const MotionHold &) = delete;
    // Stops keeping them; those kept wait for release().
    void close();
    void release();

private:
    friend class Motion;
    std::vector<QPointer<QAbstractAnimation>> m_kept;
    MotionHold *m_outer = nullptr;
    bool m_open = true;
};

// A linear 0→1 clock of the given length owned by `parent`.
QVariantAnimation *makeClock(QObject *parent, int durationMs);

} // namespace ui
