#pragma once

#include "ui/text_style.h"

#include <QLabel>
#include <QTextLayout>
#include <array>
#include <memory>

namespace ui {

// Shows a string in a TextStyle: wrapping, alignment, line height, an
// optional line limit with an ellipsis, and the application's text scale.
// A QLabel underneath so that screen readers see static text for free; the
// painting and sizing are ours and the layout is cached.
class Text : public QLabel {
    Q_OBJECT
public:
    explicit Text(const QString &text = {}, const TextStyle &style = {}, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setStyle(const TextStyle &style);
    const TextStyle &style() const { return m_style; }
    void setColor(const QColor &c) { setStyle(m_style.withColor(c)); }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return m_align; }
    void setWrap(bool wrap);
    void setMaxLines(int lines); // 0: no limit
    // Sizes are not multiplied by the application's text scale (rain glyphs).
    void setScaled(bool scaled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int w) const override;

    // The lines as laid out for the current width: tests read wrapping here.
    QStringList visibleLines() const;
    int lineCount() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;

private:
    struct Layout;
    const Layout &layoutFor(double width) const;
    void invalidate();
    double scale() const;

    QString m_text;
    TextStyle m_style;
    Qt::Alignment m_align = Qt::AlignLeft;
    bool m_wrap = true;
    int m_maxLines = 0;
    bool m_scaled = true;
    // Layouts kept: [0] unconstrained (the size hint), then the widths asked
    // for most recently, newest first. A layout pass asks for the size hint
    // and heights at several widths (the column's, the box's less its
    // padding, a minimum) in turn; fewer slots re-laid the text each time.
    mutable std::array<std::shared_ptr<Layout>, 6> m_cache;
};

} // namespace ui
