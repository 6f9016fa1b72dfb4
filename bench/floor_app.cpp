// The floor the program's figures are measured against: the barest Qt
// Widgets window, built with the same Qt and build type and carrying the
// same measurement hook.
//   bench-floor            a 1280 x 800 window with one QLabel
//   bench-floor --repaint  the same window repainting its whole area at
//                          60 Hz (a 16 ms timer and a full-window widget
//                          that paints a fill and a line of text)
#include "utils/frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Repainter : public QWidget {
public:
    Repainter()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this] {
            ++m_frame;
            update();
        });
        timer->start(16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, (m_frame * 3) % 64, 0));
        p.setPen(Qt::green);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("frame %1").arg(m_frame));
    }

private:
    int m_frame = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool repaint = app.arguments().contains(QStringLiteral("--repaint"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    if (repaint)
        layout->addWidget(new Repainter);
    else
        layout->addWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(1280, 800);
    FrameProbe::installFromEnvironment(&window);
    window.show();
    return app.exec();
}
