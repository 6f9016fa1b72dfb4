#include "utils/frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void writeFile(const QString &path, const QByteArray &text)
{
    // Written beside and renamed, so a reader never sees half a number.
    QFile f(path + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(text);
    f.close();
    QFile::remove(path);
    f.rename(path);
}

// Every widget paint of the window belongs to one repaint pass (the
// backing store paints all dirty widgets, then flushes, in one event). A
// queued call after the first paint of a pass runs once that pass and its
// flush have finished: that is one frame on screen.
class Probe;
Probe *g_probe = nullptr;

class Probe : public QObject {
public:
    Probe(QWidget *window, QString stampPath, QString countPath)
        : QObject(window), m_window(window), m_stampPath(std::move(stampPath)), m_countPath(std::move(countPath))
    {
        g_probe = this;
        qApp->installEventFilter(this);
        if (!m_countPath.isEmpty()) {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { writeCount(); });
            timer->start(250);
            writeCount();
        }
    }
    ~Probe() override
    {
        g_probe = nullptr;
        if (!m_countPath.isEmpty())
            writeCount();
    }

    // A flush right after the window's own repaint pass belongs to the
    // same frame on screen.
    void shown(QWidget *window)
    {
        if (window == m_window && monotonicNs() - m_lastFrameNs > 4000000)
            markFrame();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_pending && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            markFrame();
        return false;
    }

private:
    void markFrame()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, [this] { frameDone(); }, Qt::QueuedConnection);
    }
    void frameDone()
    {
        m_pending = false;
        ++m_frames;
        m_lastFrameNs = monotonicNs();
        if (m_frames == 1 && !m_stampPath.isEmpty())
            writeFile(m_stampPath, QByteArray::number(monotonicNs()) + '\n');
    }
    void writeCount()
    {
        if (m_frames != m_written) {
            writeFile(m_countPath, QByteArray::number(m_frames) + '\n');
            m_written = m_frames;
        }
    }

    QWidget *m_window;
    QString m_stampPath, m_countPath;
    bool m_pending = false;
    qint64 m_frames = 0;
    qint64 m_lastFrameNs = 0;
    qint64 m_written = -1;
};

} // namespace

void FrameProbe::frameShown(QWidget *window)
{
    if (g_probe)
        g_probe->shown(window);
}

void FrameProbe::installFromEnvironment(QWidget *window)
{
    const QString stamp = qEnvironmentVariable("COPPERWHISTLER_FIRST_FRAME_STAMP");
    const QString count = qEnvironmentVariable("COPPERWHISTLER_FRAME_COUNT");
    if (stamp.isEmpty() && count.isEmpty())
        return;
    new Probe(window, stamp, count);
}
