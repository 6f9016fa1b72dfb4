/*
 * Turns the palette constants into text styles and one complete theme. The standalone styles and
 * every style inside darkTheme() go through the same helper, so a change there reaches all text.
 * Nothing is cached: each call assembles its result again.
 */
#include "theme/app_theme.h"

using ui::TextStyle;

namespace {

// The top byte of color is kept as alpha, so values need the full 0xAARRGGBB form: 0xFF00FF00 is
// opaque green, while 0x0000FF00 would be fully transparent.
TextStyle style(double size, int weight, QRgb color, double spacing)
{
    TextStyle s;
    s.size = size;
    s.weight = weight;
    s.color = QColor::fromRgba(color);
    s.letterSpacing = spacing;
    return s;
}

} // namespace

TextStyle AppTheme::terminalOutput() { return style(14, 400, paleGreen, 0.2); }
TextStyle AppTheme::terminalCommand() { return style(16, 400, lightGreen, 0.3); }
TextStyle AppTheme::terminalPrompt() { return style(18, 700, terminalGreen, 0.5); }
TextStyle AppTheme::logoText() { return style(24, 700, terminalGreen, 2.0); }
TextStyle AppTheme::companyText() { return style(12, 300, dimGreen, 1.0); }

AppTheme::ThemeData AppTheme::darkTheme()
{
    const auto c = [](QRgb v) { return QColor::fromRgba(v); };
    ThemeData t;
    t.dark = true;
    t.colors = ColorScheme{
        .primary = c(terminalGreen), .onPrimary = c(black),
        .secondary = c(dimGreen), .onSecondary = c(black),
        .tertiary = c(lightGreen),
        .surface = c(panelBlack), .onSurface = c(terminalGreen),
        .surfaceContainerHighest = c(deepGreen),
        .background = c(backgroundGrey), .onBackground = c(white),
        .error = c(red), .onError = c(white),
    };
    t.scaffoldBackground = c(black);
    t.appBar = AppBarTheme{c(black), c(terminalGreen), 0, true, style(20, 700, terminalGreen, 0)};
    // Filled by position: the rows are display, headline, title, body and label, each running
    // large, medium, small. All fields share one type, so swapped entries still compile.
    t.text = TextTheme{
        style(32, 700, terminalGreen, 1.2), style(28, 600, terminalGreen, 1.1), style(24, 500, terminalGreen, 1.0),
        style(22, 700, lightGreen, 0.8), style(20, 600, lightGreen, 0.7), style(18, 500, lightGreen, 0.6),
        style(16, 600, terminalGreen, 0.5), style(14, 500, terminalGreen, 0.4), style(12, 400, dimGreen, 0.3),
        style(16, 400, terminalGreen, 0.2), style(14, 400, terminalGreen, 0.1), style(12, 400, dimGreen, 0.1),
        style(14, 500, paleGreen, 0.2), style(12, 400, paleGreen, 0.1), style(10, 300, dimGreen, 0.1),
    };
    t.raisedButton = RaisedButtonTheme{QMargins(24, 16, 24, 16), Qt::transparent, c(terminalGreen),
                                       c(terminalGreen), 2, 4, style(16, 600, terminalGreen, 0.5)};
    // The numbers are elevation 4, radius 8, border width 1; the button above ends with border
    // width 2, then radius 4.
    t.card = CardTheme{c(panelBlack), ui::withOpacity(c(terminalGreen), 0.3), c(dimGreen), 4, 8, 1};
    t.icon = IconTheme{24, c(terminalGreen)};
    return t;
}
