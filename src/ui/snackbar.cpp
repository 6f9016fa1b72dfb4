/*
 * Slides a message bar up from the bottom edge of its host, holds it there and slides it away. One
 * sequential group runs the slide in, the pause and the slide out; both slides write the risen
 * fraction to m_shown and call place(), which turns it into geometry. showMessage() can interrupt
 * a run at any stage and starts again from the height reached. The host's resizes arrive through
 * an event filter.
 */
#include "ui/snackbar.h"

#include "render/layer.h"
#include "ui/motion.h"
#include "ui/text.h"

#include <QEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace ui {

Snackbar::Snackbar(QWidget *host)
    : QWidget(host), m_host(host), m_text(new Text({}, {}, this)), m_in(new QVariantAnimation(this)),
      m_out(new QVariantAnimation(this)), m_run(new QSequentialAnimationGroup(this))
{
    setObjectName(QStringLiteral("snackbar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_in->setDuration(kSlideMs);
    m_in->setEasingCurve(Easing::easeOut());
    // The start value is left to showMessage(), which takes it from the current height on each
    // run.
    m_in->setEndValue(1.0);
    m_out->setDuration(kSlideMs);
    m_out->setEasingCurve(Easing::easeIn());
    m_out->setStartValue(1.0);
    m_out->setEndValue(0.0);
    for (QVariantAnimation *a : {m_in, m_out}) {
        connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_shown = v.toDouble();
            place();
        });
    }
    m_run->addAnimation(m_in);
    m_run->addPause(kShowMs);
    m_run->addAnimation(m_out);
    // A group stopped midway does not emit finished, so replacing a message does not hide the bar.
    connect(m_run, &QAbstractAnimation::finished, this, [this] {
        m_shown = 0;
        hide();
    });

    host->installEventFilter(this);
    hide();
}

void Snackbar::showMessage(const QString &message, const TextStyle &style, const QColor &background)
{
    // Nothing may be running while the start value and durations change; m_shown keeps the height
    // reached.
    m_run->stop();
    m_text->setText(message);
    m_text->setStyle(style);
    m_background = background;
    setAccessibleName(message);
    // A bar already up stays where it is and only restarts its wait.
    m_in->setStartValue(m_shown);
    show();
    raise();
    // Needs the new text and style in place, since the bar's height comes from them.
    place();
    render::update(this);
    // Without motion the bar appears and goes at once, but it still stays
    // its full time: the wait is reading time, not an animation to skip.
    const int slide = Motion::reduced() ? 0 : kSlideMs;
    m_in->setDuration(slide);
    m_out->setDuration(slide);
    if (slide == 0) {
        m_shown = 1;
        place();
    }
    m_run->start();
}

QString Snackbar::message() const { return m_text->text(); }

// Asks relative to the host, so a hidden host does not make a current message count as gone.
bool Snackbar::isShowing() const { return isVisibleTo(m_host); }

int Snackbar::barHeight() const
{
    const int textWidth = std::max(1, m_host->width() - 2 * kHorizontalPadding);
    // Text 20 high gives 20 + 28 = 48, just the minimum, and text 40 high gives 68.
    return std::max(kMinHeight, m_text->heightForWidth(textWidth) + 2 * kVerticalPadding);
}

void Snackbar::place()
{
    const int h = barHeight();
    const int w = m_host->width();
    // The bar keeps its full height and the host clips what hangs below: in a host 600 high, a bar
    // of 48 at 0.5 has its top at 576.
    setGeometry(0, m_host->height() - int(std::lround(h * m_shown)), w, h);
    m_text->setGeometry(kHorizontalPadding, 0, std::max(0, w - 2 * kHorizontalPadding), h);
}

bool Snackbar::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden bar can wait, as showMessage() places it afresh.
    if (watched == m_host && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void Snackbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
}

} // namespace ui
