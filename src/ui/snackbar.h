#pragma once

#include "ui/text_style.h"

#include <QColor>
#include <QWidget>

class QSequentialAnimationGroup;
class QVariantAnimation;

namespace ui {

class Text;

// A transient message bar: full width at the bottom of its host, it slides
// up, stays for a while and slides away. A new message replaces the one on
// show and starts the wait afresh. All timing runs on Qt animations owned by
// the bar, so destroying the host cancels a pending hide.
class Snackbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinHeight = 48;
    static constexpr int kHorizontalPadding = 16;
    static constexpr int kVerticalPadding = 14;
    static constexpr int kSlideMs = 250;
    static constexpr int kShowMs = 4000;

    // The bar lays itself over `host` and follows its size.
    explicit Snackbar(QWidget *host);

    void showMessage(const QString &message, const TextStyle &style, const QColor &background);
    QString message() const;
    // True from the start of the slide in until the bar has slid away.
    bool isShowing() const;
    // How far the bar has risen: 0 hidden, 1 fully shown.
    double shownFraction() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void place();
    int barHeight() const;

    QWidget *m_host;
    Text *m_text;
    QColor m_background;
    double m_shown = 0;
    // How far into its top row the bar's edge lies, 0 on a whole pixel.
    double m_edge = 0;
    static constexpr double kMinEdge = 1.0 / 512;
    QVariantAnimation *m_in;
    QVariantAnimation *m_out;
    QSequentialAnimationGroup *m_run;
};

} // namespace ui
