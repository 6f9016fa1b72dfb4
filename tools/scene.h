#pragma once

#include <QImage>
#include <QKeySequence>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QPoint>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

// A scripted run of the whole program, offscreen and on the manual clock:
// open a location in a window of a given size, let animation time pass
// while clicks, key presses, hovers and wheel turns play at their times,
// and take pictures of the window as the screen shows it at given instants.
// The snapshot tool and the reference pictures both play scenes.
struct Scene {
    struct Action {
        enum class Kind { Click, Key, Hover, Scroll, Go } kind = Kind::Click;
        int at = 0;
        QString name;             // widget for clicks, hovers and wheel turns; location to go to
        QPointF fraction{0.5, 0.5};
        QKeySequence keys;        // for key presses
        int repeat = 1;           // key presses; wheel notches (down > 0)
    };

    QString location = QStringLiteral("/");
    QSize size{1280, 800};
    std::vector<int> shots;       // instants of the pictures, ascending
    QString language;             // empty: English
    double textScale = 1.0;       // the desktop's, before the program's clamp
    bool reducedMotion = false;
    std::optional<quint64> seed;  // repeat the rain and the facts' draws
    bool strictLocation = false;
    std::vector<Action> actions;  // in order of time

    static const char kOptionsHelp[];

    // LOCATION, WIDTHxHEIGHT, MS[,MS...] and the options; nothing (with
    // the reason in `error`) when any of them is malformed.
    static std::optional<Scene> parse(const QString &location, const QString &size, const QString &times,
                                      const QStringList &options, QString *error);
    // The same from one line, "LOCATION WxH MS[,MS...] [OPTION]...", where
    // 'single quotes' hold a word with spaces.
    static std::optional<Scene> parse(const QString &line, QString *error);

    struct Result {
        std::vector<QImage> pictures; // one per shot, in device pixels
        QString error;                // an action that could not be played
    };
    // Plays the scene in this process (a QApplication must exist) and puts
    // the process-wide settings it changed back as they were.
    Result play() const;
};

// Turns the wheel `notches` notches (down > 0) at `at` in the window, as a
// real wheel does.
void turnWheel(QWidget &window, QPoint at, int notches);

// Pictures side by side, in order, on black with a small gap: a filmstrip.
QImage filmstrip(const std::vector<QImage> &frames);

// What the screen shows of `window`: the frames as they were painted into its
// backing store and flushed, at device resolution (not a fresh rendering).
QImage windowPixels(QWidget &window);
