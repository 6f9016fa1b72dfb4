#include "ui/snackbar.h"

#include "render/layer.h"
#include "ui/motion.h"
#include "ui/text.h"

#include <QEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <cmath>

namespace ui {

Snackbar::Snackbar(QWidget *host)
    : QWidget(host), m_host(host), m_text(new Text({}, {}, this)), m_in(new QVariantAnimation(this)),
      m_out(new QVariantAnimation(this)), m_run(new QSequentialAnimationGroup(this))
{
    setObjectName(QStringLiteral("snackbar"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_in->setDuration(kSlideMs);
    m_in->setEasingCurve(Easing::easeOut());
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
    // The slide away starts from its beginning once the wait is over. Were
    // it the group's next part, a wait that ends late (Qt times a lone pause
    // on a coarse timer) would start it that much into its slide.
    connect(m_run, &QAbstractAnimation::finished, m_out, [this] { m_out->start(); });
    connect(m_out, &QAbstractAnimation::finished, this, [this] {
        m_shown = 0;
        hide();
    });

    host->installEventFilter(this);
    hide();
}

void Snackbar::showMessage(const QString &message, const TextStyle &style, const QColor &background)
{
    m_run->stop();
    m_out->stop();
    m_text->setText(message);
    m_text->setStyle(style);
    m_background = background;
    setAccessibleName(message);
    // A bar already up stays where it is and only restarts its wait.
    m_in->setStartValue(m_shown);
    show();
    raise();
    place();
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
    // The bar's top edge follows the curve to a fraction of a pixel, drawn
    // as a row of partial cover: towards the ends of the slide it moves less
    // than a pixel a frame, and whole pixels would stand still there. The
    // widget reaches down a row further while it stands between two.
    const double top = m_host->height() - h * m_shown;
    const int row = int(std::floor(top));
    m_edge = top - row;
    if (m_edge < kMinEdge) // too little cover to show
        m_edge = 0;
    setGeometry(0, row, w, h + (m_edge > 0 ? 1 : 0));
    // The text keeps to whole pixels, where the bar as a whole stood.
    const int textTop = m_host->height() - int(std::lround(h * m_shown)) - row;
    m_text->setGeometry(kHorizontalPadding, textTop, std::max(0, w - 2 * kHorizontalPadding), h);
    render::update(this);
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
    if (m_edge <= 0) {
        p.fillRect(rect(), m_background);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, m_edge, width(), height() - m_edge), m_background);
}

} // namespace ui
