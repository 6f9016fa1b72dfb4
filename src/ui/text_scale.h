#pragma once

#include <QObject>

namespace ui {

// The user's text-size preference, bounded so that no screen breaks.
double clampTextScale(double factor);

// The application-wide text-scale factor every text is drawn with.
// It follows the platform's font scaling (the primary screen's logical DPI
// over 96 on Linux) and can be set directly by tests and tools.
class TextScale : public QObject {
    Q_OBJECT
public:
    static TextScale &instance();

    double factor() const { return m_factor; }
    // Takes a raw platform factor and applies the clamp.
    void setSystemFactor(double raw);
    // Starts following the platform's font scaling.
    void followPlatform();

Q_SIGNALS:
    void changed(double factor);

private:
    TextScale() = default;
    void readPlatform();
    double m_factor = 1.0;
    bool m_following = false;
};

} // namespace ui
