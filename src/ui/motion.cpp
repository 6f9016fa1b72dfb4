#include "ui/motion.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantAnimation>
#include <QtGlobal>
#include <cmath>
#include <optional>

namespace ui {
namespace Easing {

namespace {
QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return c;
}
} // namespace

QEasingCurve easeIn() { return bezier(0.42, 0, 1, 1); }
QEasingCurve easeInOut() { return bezier(0.42, 0, 0.58, 1); }
QEasingCurve easeOutQuart() { return bezier(0.165, 0.84, 0.44, 1); }
QEasingCurve easeOut() { return bezier(0.2, 0, 0, 1); }

double cubicBezier(double x1, double y1, double x2, double y2, double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    auto coord = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    // Solve x(s) = t by bisection; x is monotonic for these curves.
    double lo = 0, hi = 1, s = t;
    for (int i = 0; i < 60; ++i) {
        s = (lo + hi) / 2;
        if (coord(x1, x2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return coord(y1, y2, (lo + hi) / 2);
}

} // namespace Easing

namespace {
bool g_reduced = false;
}

bool Motion::reduced() { return g_reduced; }
void Motion::setReduced(bool reduced) { g_reduced = reduced; }

namespace {
// The first of the config folders (the user's, then the system's) whose
// file sets the key decides, as the desktops themselves read them.
std::optional<QString> firstSetting(const QString &file, const QString &key)
{
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = dir + file;
        if (!QFile::exists(path))
            continue;
        QSettings settings(path, QSettings::IniFormat);
        const QVariant v = settings.value(key);
        if (v.isValid())
            return v.toString().trimmed().toLower();
    }
    return std::nullopt;
}
} // namespace

bool Motion::desktopWantsReducedMotion()
{
    // Only files are read: asking a settings daemon would delay the start.
    // GTK desktops: gtk-enable-animations in either toolkit's settings file.
    for (const char *file : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"}) {
        const auto v = firstSetting(QLatin1String(file), QStringLiteral("Settings/gtk-enable-animations"));
        if (v && (*v == QLatin1String("false") || *v == QLatin1String("0") || *v == QLatin1String("no")))
            return true;
    }
    // KDE: AnimationDurationFactor 0 in kdeglobals.
    if (const auto v = firstSetting(QStringLiteral("/kdeglobals"), QStringLiteral("KDE/AnimationDurationFactor"))) {
        bool ok = false;
        const double factor = v->toDouble(&ok);
        if (ok && factor <= 0.0)
            return true;
    }
    return false;
}

namespace {
MotionHold *g_hold = nullptr;
}

void Motion::start(QAbstractAnimation *animation)
{
    if (g_hold && !g_reduced) {
        g_hold->m_kept.emplace_back(animation);
        return;
    }
    animation->start();
    if (g_reduced)
        animation->setCurrentTime(animation->totalDuration() < 0 ? 0 : animation->totalDuration());
}

MotionHold::MotionHold() : m_outer(g_hold) { g_hold = this; }

MotionHold::~MotionHold() { close(); }

void MotionHold::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (g_hold == this)
        g_hold = m_outer;
}

void MotionHold::release()
{
    close();
    std::vector<QPointer<QAbstractAnimation>> kept;
    kept.swap(m_kept);
    // One started meanwhile by other means has its own time already.
    for (const QPointer<QAbstractAnimation> &a : kept)
        if (a && a->state() == QAbstractAnimation::Stopped && a->currentTime() == 0)
            Motion::start(a);
}

QVariantAnimation *makeClock(QObject *parent, int durationMs)
{
    auto *a = new QVariantAnimation(parent);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(durationMs);
    return a;
}

} // namespace ui
