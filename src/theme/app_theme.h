/*
 * Compile-time colours feed both the standalone styles and the nested structs that darkTheme()
 * gathers into one ThemeData. The structs are plain aggregates without constructors, which lets
 * them be filled with brace lists. Their defaulted equality compares member by member, so two
 * themes are equal only when every nested field is.
 */
#pragma once

#include "ui/text_style.h"

#include <QColor>
#include <QMargins>

// The application's single look: palette, named text styles and the theme.
// No instances; every accessor builds a fresh, equal value.
class AppTheme {
public:
    AppTheme() = delete;

    // Each value reads 0xAARRGGBB, with FF in front for full opacity; dimGreen, 0xFF008F00, is
    // alpha 255, red 0, green 143, blue 0.
    static constexpr QRgb terminalGreen = 0xFF00FF00;
    static constexpr QRgb dimGreen = 0xFF008F00;
    static constexpr QRgb lightGreen = 0xFF40FF40;
    static constexpr QRgb paleGreen = 0xFF80FF80;
    static constexpr QRgb deepGreen = 0xFF004000;
    static constexpr QRgb panelBlack = 0xFF0D0D0D;
    static constexpr QRgb backgroundGrey = 0xFF121212;
    static constexpr QRgb black = 0xFF000000;
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb red = 0xFFF44336;
    static constexpr QRgb orange = 0xFFFF9800;

    static ui::TextStyle terminalOutput();
    static ui::TextStyle terminalCommand();
    static ui::TextStyle terminalPrompt();
    static ui::TextStyle logoText();
    static ui::TextStyle companyText();

    // The theme is built with designated initialisers, which must follow this declaration order; a
    // colour left out there would stay an invalid QColor.
    struct ColorScheme {
        QColor primary, onPrimary, secondary, onSecondary, tertiary;
        QColor surface, onSurface, surfaceContainerHighest;
        QColor background, onBackground, error, onError;
        bool operator==(const ColorScheme &) const = default;
    };

    struct TextTheme {
        ui::TextStyle displayLarge, displayMedium, displaySmall;
        ui::TextStyle headlineLarge, headlineMedium, headlineSmall;
        ui::TextStyle titleLarge, titleMedium, titleSmall;
        ui::TextStyle bodyLarge, bodyMedium, bodySmall;
        ui::TextStyle labelLarge, labelMedium, labelSmall;
        bool operator==(const TextTheme &) const = default;
    };

    struct AppBarTheme {
        QColor background, foreground;
        double elevation = 0;
        bool centerTitle = true;
        ui::TextStyle titleStyle;
        bool operator==(const AppBarTheme &) const = default;
    };

    struct RaisedButtonTheme {
        QMargins padding;
        QColor fill, content, border;
        double borderWidth = 0;
        double radius = 0;
        ui::TextStyle label;
        bool operator==(const RaisedButtonTheme &) const = default;
    };

    // Three colours and then three doubles sit side by side and are set by position, so reordering
    // them changes the card's look without a compile error.
    struct CardTheme {
        QColor fill, shadow, border;
        double elevation = 0, radius = 0, borderWidth = 0;
        bool operator==(const CardTheme &) const = default;
    };

    struct IconTheme {
        double size = 24;
        QColor color;
        bool operator==(const IconTheme &) const = default;
    };

    // A default-constructed value has dark set but holds invalid colours; darkTheme() fills in the
    // rest.
    struct ThemeData {
        bool dark = true;
        ColorScheme colors;
        QColor scaffoldBackground;
        AppBarTheme appBar;
        TextTheme text;
        RaisedButtonTheme raisedButton;
        CardTheme card;
        IconTheme icon;
        bool operator==(const ThemeData &) const = default;
    };

    // Returned by value, so a caller can alter its copy without affecting later calls.
    static ThemeData darkTheme();
};
