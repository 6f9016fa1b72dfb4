#include "ui/text_style.h"

#include <cmath>

namespace ui {

QColor withOpacity(QColor c, double p)
{
    c.setAlpha(int(std::lround(255.0 * p)));
    return c;
}

QFont TextStyle::font(double scale) const
{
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
