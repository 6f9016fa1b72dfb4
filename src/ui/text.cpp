/*
 * Lays out and paints plain text, keeping finished layouts so that repeated size queries and
 * paints do not shape the text again. Size hints, height queries, line queries and painting all go
 * through layoutFor, which looks up a layout by width and scale or builds one. Text, style,
 * wrapping and line limit are not part of that lookup, so a setter that changes one of them has to
 * call invalidate. Colour and alignment are applied while painting and need only a repaint.
 */
#include "ui/text.h"

#include "render/layer.h"
#include "ui/text_scale.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

// One finished layout for a given width and scale. The colour is left out, which is why a colour
// change can keep it.
struct Text::Layout {
    double width = -1; // the width laid out for; < 0: unconstrained
    double scale = 1;
    QFont font;
    struct Line {
        QString text;      // as drawn (elided where cut)
        double naturalWidth;
        double baseline;   // from the top of the text
        std::unique_ptr<QTextLayout> layout;
    };
    std::vector<Line> lines;
    double height = 0;
    double maxLineWidth = 0;
};

Text::Text(const QString &text, const TextStyle &style, QWidget *parent)
    : QLabel(parent), m_text(text), m_style(style)
{
    setTextFormat(Qt::PlainText);
    // The qualified call is needed: Text::setText would return at once because m_text already
    // holds this string.
    QLabel::setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(&TextScale::instance(), &TextScale::changed, this, [this] { invalidate(); });
}

double Text::scale() const { return m_scaled ? TextScale::instance().factor() : 1.0; }

void Text::invalidate()
{
    // Dropping the cache destroys the layouts, so a reference from layoutFor must not be kept
    // across this call.
    m_cache = {};
    updateGeometry();
    render::update(this);
}

void Text::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    QLabel::setText(text);
    invalidate();
}

void Text::setStyle(const TextStyle &style)
{
    if (style == m_style)
        return;
    // The new style is given the old colour and compared with the old style; if they are equal,
    // only the colour differs and the cached layouts still fit.
    const bool geometry = !(style.withColor(m_style.color) == m_style);
    m_style = style;
    if (geometry) {
        invalidate();
    } else {
        render::update(this);
    }
}

void Text::setAlignment(Qt::Alignment a)
{
    m_align = a;
    render::update(this);
}

void Text::setWrap(bool wrap)
{
    m_wrap = wrap;
    QSizePolicy p = sizePolicy();
    p.setHeightForWidth(wrap);
    setSizePolicy(p);
    invalidate();
}

void Text::setMaxLines(int lines)
{
    m_maxLines = lines;
    invalidate();
}

void Text::setScaled(bool scaled)
{
    m_scaled = scaled;
    invalidate();
}

// Slot 0 holds the unconstrained layout and the other slots hold wrapped ones, newest first. The
// returned reference is owned by the cache and lasts only until its slot is replaced or the cache
// is cleared. Without wrapping, every width is treated as unconstrained.
const Text::Layout &Text::layoutFor(double width) const
{
    const double s = scale();
    if (!m_wrap)
        width = -1;
    if (width < 0) {
        if (m_cache[0] && m_cache[0]->scale == s)
            return *m_cache[0];
    } else {
        for (size_t i = 1; i < m_cache.size(); ++i) {
            if (m_cache[i] && m_cache[i]->width == width && m_cache[i]->scale == s) {
                // Most recent first, so the least recent width goes first.
                std::rotate(m_cache.begin() + 1, m_cache.begin() + i, m_cache.begin() + i + 1);
                return *m_cache[1];
            }
        }
    }

    auto lay = std::make_shared<Layout>();
    lay->width = width;
    lay->scale = s;
    lay->font = m_style.font(s);
    const QFontMetricsF fm(lay->font);
    const double ascent = fm.ascent(), descent = fm.descent();
    const double px = lay->font.pixelSize();
    // A set line height multiplies the pixel size: 1.5 at 16 px gives a 24 px box. With ascent 15
    // and descent 5 the baseline then lies at 18, leaving 3 px above the glyphs and 1 px below.
    const double lineBox = m_style.lineHeight ? *m_style.lineHeight * px : std::ceil(ascent + descent);
    // Extra line height is shared above and below in the ratio of ascent to descent.
    const double baselineInBox = m_style.lineHeight ? ascent / (ascent + descent) * lineBox : ascent;

    QTextOption opt;
    opt.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Each newline starts a new paragraph. An empty paragraph still yields one line, so blank
    // lines keep their height.
    const QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    double y = 0;
    bool cut = false;
    for (int p = 0; p < paragraphs.size() && !cut; ++p) {
        // This first layout only finds where the lines break. Each line gets its own layout
        // further down, because the text drawn can differ from the source range once it is trimmed
        // or elided.
        QTextLayout tl(paragraphs[p], lay->font);
        tl.setTextOption(opt);
        tl.setCacheEnabled(true);
        tl.beginLayout();
        std::vector<std::pair<int, int>> ranges;
        for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
            line.setLineWidth(width < 0 ? 1e6 : width);
            ranges.emplace_back(line.textStart(), line.textLength());
        }
        tl.endLayout();
        for (size_t i = 0; i < ranges.size(); ++i) {
            QString lineText = paragraphs[p].mid(ranges[i].first, ranges[i].second);
            // A limit of 0 never matches. With a limit of 2, this is true while the second line is
            // being built, and the line is cut only if more text follows.
            const bool last = m_maxLines > 0 && int(lay->lines.size()) == m_maxLines - 1;
            const bool more = i + 1 < ranges.size() || p + 1 < paragraphs.size();
            if (last && more) {
                // Eliding starts from all the remaining text, with later paragraphs joined by
                // spaces, so the last line is filled up to the ellipsis instead of stopping at its
                // wrap point.
                QString rest = paragraphs[p].mid(ranges[i].first);
                for (int q = p + 1; q < paragraphs.size(); ++q)
                    rest += QLatin1Char(' ') + paragraphs[q];
                const QFontMetricsF efm(lay->font);
                lineText = width < 0 ? lineText + QChar(0x2026)
                                     : efm.elidedText(rest, Qt::ElideRight, width);
                cut = true;
            }
            const bool wrapped = i + 1 < ranges.size();
            if (wrapped) // the space at a wrap point is not shown
                while (lineText.endsWith(QLatin1Char(' ')))
                    lineText.chop(1);
            Layout::Line line;
            line.text = lineText;
            line.layout = std::make_unique<QTextLayout>(lineText, lay->font);
            QTextOption one;
            one.setWrapMode(QTextOption::NoWrap);
            line.layout->setTextOption(one);
            line.layout->setCacheEnabled(true);
            line.layout->beginLayout();
            QTextLine tline = line.layout->createLine();
            tline.setLineWidth(1e6);
            tline.setPosition(QPointF(0, 0));
            line.layout->endLayout();
            // Trailing spaces count: a prompt "> " keeps its gap.
            line.naturalWidth = tline.horizontalAdvance();
            line.baseline = y + baselineInBox;
            lay->maxLineWidth = std::max(lay->maxLineWidth, line.naturalWidth);
            lay->lines.push_back(std::move(line));
            y += lineBox;
            if (cut)
                break;
        }
    }
    lay->height = y;
    if (width < 0) {
        m_cache[0] = lay;
    } else {
        // Rotation brings the oldest slot to position 1, where it is overwritten: a, b, c, d, e
        // becomes e, a, b, c, d, and the new layout replaces e.
        std::rotate(m_cache.begin() + 1, m_cache.end() - 1, m_cache.end());
        m_cache[1] = lay;
    }
    return *lay;
}

QSize Text::sizeHint() const
{
    const Layout &l = layoutFor(-1);
    // Rounding up keeps the hint from being narrower than the longest line, which would make it
    // wrap at its own preferred width.
    const int w = int(std::ceil(l.maxLineWidth));
    if (!m_wrap)
        return QSize(w, int(std::ceil(l.height)));
    return QSize(w, heightForWidth(w));
}

QSize Text::minimumSizeHint() const
{
    if (!m_wrap)
        return sizeHint();
    // A wrapping text can shrink to a few characters; its height then
    // comes from heightForWidth.
    const QFontMetricsF fm(m_style.font(scale()));
    const int w = int(std::ceil(fm.horizontalAdvance(QStringLiteral("MMMM"))));
    // Taking the smaller width keeps the minimum of a very short text from exceeding its size
    // hint.
    return QSize(std::min(w, sizeHint().width()), int(std::ceil(fm.height())));
}

int Text::heightForWidth(int w) const
{
    if (!m_wrap)
        return sizeHint().height();
    // A negative width would select the unconstrained layout, so widths below 1 are raised to 1.
    return int(std::ceil(layoutFor(std::max(1, w)).height));
}

QStringList Text::visibleLines() const
{
    QStringList out;
    for (const auto &line : layoutFor(width()).lines)
        out << line.text;
    return out;
}

int Text::lineCount() const { return int(layoutFor(width()).lines.size()); }

void Text::paintEvent(QPaintEvent *)
{
    const Layout &l = layoutFor(width());
    if (l.lines.empty())
        return;
    QPainter p(this);
    p.setPen(m_style.color);
    // Only vertical centring is handled; any other vertical alignment starts at the top.
    const double extraY = m_align & Qt::AlignVCenter ? (height() - l.height) / 2 : 0;
    for (const auto &line : l.lines) {
        double x = 0;
        if (m_align & Qt::AlignHCenter)
            x = (width() - line.naturalWidth) / 2;
        else if (m_align & Qt::AlignRight)
            x = width() - line.naturalWidth;
        const QTextLine tl = line.layout->lineAt(0);
        // draw expects the top of the line, so the ascent is taken off the baseline: baseline 18
        // with ascent 15 draws at 3.
        line.layout->draw(&p, QPointF(x, extraY + line.baseline - tl.ascent()));
    }
}

void Text::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        invalidate();
    QLabel::changeEvent(e);
}

} // namespace ui
