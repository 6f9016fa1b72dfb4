#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace ui {

// The one family every terminal text is set in; embedded in the binary.
inline const QString kTerminalFamily = QStringLiteral("Source Code Pro");

// Registers the embedded fonts (terminal and icons) the first time any
// style or icon needs them, so a first frame without text pays nothing.
void ensureFonts();

// A colour at opacity p: the colour with its alpha byte set to round(255 × p).
QColor withOpacity(QColor c, double p);

// A value type describing how a run of text looks. Sizes are logical pixels.
struct TextStyle {
    QString family = kTerminalFamily;
    double size = 14;
    int weight = 400;
    bool italic = false;
    QColor color = Qt::white;
    double letterSpacing = 0;
    std::optional<double> lineHeight; // a multiplier of the size

    TextStyle withSize(double s) const { auto t = *this; t.size = s; return t; }
    TextStyle withColor(QColor c) const { auto t = *this; t.color = c; return t; }
    TextStyle withWeight(int w) const { auto t = *this; t.weight = w; return t; }
    TextStyle withItalic(bool i = true) const { auto t = *this; t.italic = i; return t; }
    TextStyle withLetterSpacing(double s) const { auto t = *this; t.letterSpacing = s; return t; }
    TextStyle withLineHeight(double h) const { auto t = *this; t.lineHeight = h; return t; }

    // The font for this style with the text-scale factor applied to its size.
    QFont font(double scale = 1.0) const;

    bool operator==(const TextStyle &) const = default;
};

} // namespace ui
