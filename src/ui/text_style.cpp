#include "ui/text_style.h"

#include <QFontDatabase>
#include <cmath>

namespace ui {

QColor withOpacity(QColor c, double p)
{
    c.setAlpha(int(std::lround(255.0 * p)));
    return c;
}

void ensureFonts()
{
    static const bool loaded = [] {
        for (const char *file : {"SourceCodePro-Light.ttf", "SourceCodePro-Regular.ttf", "SourceCodePro-Medium.ttf",
                                 "SourceCodePro-Semibold.ttf", "SourceCodePro-Bold.ttf", "SourceCodePro-LightIt.ttf",
                                 "SourceCodePro-It.ttf", "material-icons.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file));
            if (id < 0)
                qWarning("Could not load embedded font %s", file);
        }
        return true;
    }();
    (void)loaded;
}

QFont TextStyle::font(double scale) const
{
    ensureFonts();
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(size * scale))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setKerning(true);
    // Emoji and CJK come from the system through fallback; keep hinting light
    // so the terminal glyphs keep their shapes at small sizes.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace ui
