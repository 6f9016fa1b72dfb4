#include "support/manual_clock.h"
#include "support/test_app.h"
#include "theme/app_theme.h"
#include "widgets/terminal_widget.h"
#include "ui/layout.h"

#include <QVBoxLayout>
#include <QtTest>

class TerminalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void bannerGrowsLineByLine();
    void rainShows();
};

static int greenPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGreen(img.pixel(x, y)) > 20)
                ++n;
    return n;
}

void TerminalTest::rainShows()
{
    ManualClock clock;
    auto *bg = new MatrixBackground(new QWidget);
    bg->resize(400, 400);
    bg->show();
    clock.advance(500);
    qDebug() << bg->isRaining() << bg->drops()[0].y << bg->drops()[0].x;
    QVERIFY(greenPixels(bg->grab().toImage()) > 0);
    delete bg;
    auto *bg2 = new MatrixBackground(ui::makeScrollArea(new QWidget));
    bg2->resize(400, 400);
    bg2->show();
    clock.advance(500);
    QVERIFY(greenPixels(bg2->grab().toImage()) > 0);
    delete bg2;
}

void TerminalTest::bannerGrowsLineByLine()
{
    ManualClock clock;
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *tw = new TerminalWidget(QStringLiteral("abc\ndef\nghi"), true, [] {}, 30);
    layout->addWidget(tw, 0, Qt::AlignLeft);
    layout->addStretch(1);
    host.resize(400, 300);
    host.show();
    clock.advance(30 * 2);
    const int h1 = tw->height();
    clock.advance(30 * 6);
    QCOMPARE(tw->height(), tw->heightForWidth(tw->width()));
    QVERIFY(tw->height() > h1);
}

QTEST_MAIN(TerminalTest)
#include "tst_terminal.moc"
