/*
 * Keeps one bounded text-scale factor for the whole process and signals when it changes.
 */
#include "ui/text_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui {

double clampTextScale(double factor)
{
    return std::clamp(factor, 0.8, 1.2);
}

TextScale &TextScale::instance()
{
    static TextScale *scale = new TextScale; // lives as long as the process
    return *scale;
}

void TextScale::setSystemFactor(double raw)
{
    // Comparing after the clamp avoids needless signals: raw values of 1.3 and 1.5 both give 1.2.
    const double f = clampTextScale(raw);
    if (qFuzzyCompare(f, m_factor))
        return;
    m_factor = f;
    Q_EMIT changed(m_factor);
}

void TextScale::readPlatform()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setSystemFactor(screen->logicalDotsPerInch() / 96.0);
}

void TextScale::followPlatform()
{
    // A second call would connect every handler again.
    if (m_following)
        return;
    m_following = true;
    auto watch = [this](QScreen *screen) {
        // A change on any screen triggers a fresh read, but readPlatform looks only at the primary
        // one: 120 DPI gives 1.25, clamped to 1.2.
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { readPlatform(); });
    };
    for (QScreen *s : QGuiApplication::screens())
        watch(s);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { readPlatform(); });
    readPlatform();
}

} // namespace ui
