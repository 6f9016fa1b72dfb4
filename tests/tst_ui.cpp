// Drawing primitives shared by every screen.
#include "render/bands.h"
#include "render/direct_pass.h"
#include "render/fade.h"
#include "render/layer.h"
#include "render/blend.h"
#include "render/picture_memory.h"
#include "render/pixel_grid.h"
#include "support/test_app.h"
#include "ui/box_decoration.h"
#include "ui/frame_clock.h"
#include "ui/text.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QPainter>
#include <QVariantAnimation>
#include <QPixmapCache>
#include <QtTest>
#include <cmath>
#include <sys/mman.h>
#include <unistd.h>

class UiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void cachedDrawingMatchesDirect_data();
    void cachedDrawingMatchesDirect();
    void panelOfAnySizeMatchesDirect_data();
    void panelOfAnySizeMatchesDirect();
    void bandsPaintWhatOneCallPaints_data();
    void bandsPaintWhatOneCallPaints();
    void glowFollowsTheGaussianProfile_data();
    void glowFollowsTheGaussianProfile();
    void glowLandsAlikeWhereverItsPictureStarts_data();
    void glowLandsAlikeWhereverItsPictureStarts();
    void pictureOffTheGridLandsWhereTheEngineLaysIt_data();
    void pictureOffTheGridLandsWhereTheEngineLaysIt();
    void directBlendEqualsThePainter_data();
    void directBlendEqualsThePainter();
    void streamedCopyCopiesEveryByteAndNoMore_data();
    void streamedCopyCopiesEveryByteAndNoMore();
    void fadingPartBlendEqualsThePainter_data();
    void fadingPartBlendEqualsThePainter();
    void textHeightFollowsEveryWidthAskedInTurn();
    void pictureCopiesShowWhatTheWindowShows_data();
    void pictureCopiesShowWhatTheWindowShows();
    void pictureMemoryIsKeptWithinBounds();
    void disablingAHeldPageRepaintsOnlyWhatItChanges();
    void pageTakenAsShownMovesOverItsGround();
    void fadeStartingInsideAHeldPageShowsOnce();
    void fadeRepaintsOnlyWhatItsPictureHolds();
    void coveredSurfaceLeavesItsChangesToTheWindowsPass();
    void picturesMadeReadyAheadAreMappedIn();
    void frameClockShowsTheFirstStepWithinAFrame();
};

namespace {

// Largest difference of any channel between two images of one size.
int maxDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

// A background with structure, so that a shifted or misblended blit shows.
QImage canvas(double dpr, QSize size = QSize(120, 90))
{
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int y = 0; y < size.height(); y += 6)
        p.fillRect(QRect(0, y, size.width(), 3), QColor(0, 40 + y % 200, 0));
    return img;
}

// Paints itself in one colour, keeping where it painted; one that shows its
// enabled state (green, grey once disabled) tells the picture around it,
// as the kit's widgets tell their changes.
class Swatch : public QWidget {
public:
    Swatch(QWidget *parent, bool showsEnabled) : QWidget(parent), m_showsEnabled(showsEnabled) {}
    QRegion painted; // since last cleared
    int paints = 0;  // since last cleared

protected:
    void paintEvent(QPaintEvent *e) override
    {
        painted += e->region();
        ++paints;
        QPainter(this).fillRect(rect(), !m_showsEnabled ? QColor(Qt::blue) : isEnabled() ? QColor(Qt::green)
                                                                                           : QColor(Qt::gray));
    }
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::EnabledChange && m_showsEnabled)
            render::update(this);
        QWidget::changeEvent(e);
    }

private:
    bool m_showsEnabled;
};

// The intervals of the timers `o` has set, shortest first; a coarse
// timer, which may fire 5 % off, counts as negative.
QList<int> intervalsOf(QObject *o)
{
    QList<int> found;
    for (const auto &t : QAbstractEventDispatcher::instance()->registeredTimers(o))
        found.append(t.timerType == Qt::PreciseTimer ? t.interval : -t.interval);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

void UiTest::cachedDrawingMatchesDirect_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("opacitySafe");
    QTest::addColumn<bool>("cached");
    const QTransform none;
    QTest::newRow("plain") << QRectF(10, 12, 80, 50) << 1.0 << none << 1.0 << false << true;
    QTest::newRow("moved by whole pixels") << QRectF(10, 12, 80, 50) << 1.0 << QTransform::fromTranslate(7, -3) << 1.0
                                          << false << true;
    QTest::newRow("pixel ratio 2") << QRectF(10, 12, 80, 50) << 2.0 << none << 1.0 << false << true;
    QTest::newRow("fractional area") << QRectF(10.5, 12, 80, 50) << 1.0 << none << 1.0 << false << false;
    QTest::newRow("half-pixel move") << QRectF(10, 12, 80, 50) << 1.0 << QTransform::fromTranslate(0.5, 0) << 1.0
                                     << false << false;
    QTest::newRow("scaled") << QRectF(10, 12, 80, 50) << 1.0 << QTransform::fromScale(1.1, 1.1) << 1.0 << false
                            << false;
    QTest::newRow("pixel ratio 1.5") << QRectF(10, 12, 80, 50) << 1.5 << none << 1.0 << false << false;
    QTest::newRow("faded, overlapping shapes") << QRectF(10, 12, 80, 50) << 1.0 << none << 0.5 << false << false;
    QTest::newRow("faded, separate shapes") << QRectF(10, 12, 80, 50) << 1.0 << none << 0.5 << true << true;
}

// A cached shape looks as it would painted directly (to rounding), is made
// once for repeated draws, and is painted directly wherever a blit could
// not land on the same pixels.
void UiTest::cachedDrawingMatchesDirect()
{
    QFETCH(QRectF, area);
    QFETCH(double, dpr);
    QFETCH(QTransform, transform);
    QFETCH(double, opacity);
    QFETCH(bool, opacitySafe);
    QFETCH(bool, cached);
    QPixmapCache::clear();

    int painted = 0;
    // A translucent rounded fill with a border over it (they overlap), or
    // two shapes side by side (they do not).
    const auto shape = [&](QPainter &p) {
        ++painted;
        p.setRenderHint(QPainter::Antialiasing);
        if (opacitySafe) {
            p.fillRect(QRectF(area.x(), area.y(), area.width() / 2, area.height()), QColor(0, 255, 65, 200));
            p.fillRect(QRectF(area.center().x(), area.y(), area.width() / 2, area.height()), QColor(255, 0, 0, 90));
            return;
        }
        p.setPen(QPen(QColor(0, 255, 65), 2));
        p.setBrush(QColor(10, 10, 10, 230));
        p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
    };

    QImage direct = canvas(dpr), viaCache = canvas(dpr);
    {
        QPainter p(&direct);
        p.setTransform(transform);
        p.setOpacity(opacity);
        shape(p);
    }
    painted = 0;
    for (int i = 0; i < 2; ++i) {
        viaCache = canvas(dpr);
        QPainter p(&viaCache);
        p.setTransform(transform);
        p.setOpacity(opacity);
        ui::drawCached(p, area, QStringLiteral("test"), shape, opacitySafe);
    }
    QCOMPARE(painted, cached ? 1 : 2);
    QVERIFY2(maxDifference(direct, viaCache) <= (cached ? 2 : 0),
             qPrintable(QString::number(maxDifference(direct, viaCache))));
}

void UiTest::panelOfAnySizeMatchesDirect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("border");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<double>("dpr");
    const QColor panel = QColor::fromRgbF(0.04f, 0.04f, 0.04f, 0.8f);
    QTest::newRow("welcome box, wider than one piece") << QSize(700, 310) << 8.0 << 1.0 << panel << 1.0;
    QTest::newRow("the same a line taller") << QSize(700, 328) << 8.0 << 1.0 << panel << 1.0;
    QTest::newRow("card, thick border") << QSize(333, 141) << 12.0 << 2.0 << QColor(10, 10, 10, 230) << 1.0;
    QTest::newRow("square corners") << QSize(260, 40) << 0.0 << 1.0 << panel << 1.0;
    QTest::newRow("border only") << QSize(300, 90) << 8.0 << 1.0 << QColor(Qt::transparent) << 1.0;
    QTest::newRow("just past the corners") << QSize(20, 20) << 8.0 << 1.0 << panel << 1.0;
    QTest::newRow("smaller than its corners") << QSize(12, 30) << 8.0 << 1.0 << panel << 1.0;
    QTest::newRow("pixel ratio 2") << QSize(300, 150) << 8.0 << 1.0 << panel << 2.0;
}

// A box's decoration is drawn from one picture of its corners and edges
// whatever its size: every pixel is what a picture of the whole box gives.
void UiTest::panelOfAnySizeMatchesDirect()
{
    QFETCH(QSize, size);
    QFETCH(double, radius);
    QFETCH(double, border);
    QFETCH(QColor, fill);
    QFETCH(double, dpr);
    ui::BoxDecoration deco;
    deco.fill = fill;
    deco.borderColor = QColor(0, 255, 65);
    deco.borderWidth = border;
    deco.radius = radius;
    const QRectF box(QPointF(7, 5), QSizeF(size));
    auto background = [&] { return canvas(dpr, size + QSize(20, 20)); };
    // The whole box drawn once into its own picture and blitted, as it was
    // drawn before the pieces.
    QImage whole = background(), viaPieces = background();
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = deco.effectiveRadius(box);
        ui::drawCached(p, box, QStringLiteral("whole %1x%2").arg(size.width()).arg(size.height()), [&](QPainter &q) {
            if (fill.alpha() > 0) {
                q.setPen(Qt::NoPen);
                q.setBrush(fill);
                q.drawRoundedRect(box, r, r);
            }
            const double h = border / 2;
            QPen pen(deco.borderColor, border);
            pen.setJoinStyle(Qt::MiterJoin);
            q.setPen(pen);
            q.setBrush(Qt::NoBrush);
            q.drawRoundedRect(box.adjusted(h, h, -h, -h), std::max(0.0, r - h), std::max(0.0, r - h));
        });
    }
    for (int i = 0; i < 2; ++i) { // made, then taken from the cache
        QImage img = background();
        QPainter p(&img);
        deco.paint(p, box);
        p.end();
        viaPieces = img;
    }
    QVERIFY2(maxDifference(whole, viaPieces) == 0, qPrintable(QString::number(maxDifference(whole, viaPieces))));
}

void UiTest::bandsPaintWhatOneCallPaints_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<double>("dpr");
    QRegion strips(QRect(3, 0, 9, 77));
    strips += QRect(40, 20, 30, 64);
    strips += QRect(50, 70, 7, 20);
    QTest::newRow("one short rect") << QRegion(QRect(5, 5, 50, 10)) << 1.0;
    QTest::newRow("rows not a multiple of a band") << QRegion(QRect(0, 1, 120, 89)) << 1.0;
    QTest::newRow("overlapping strips") << strips << 1.0;
    QTest::newRow("pixel ratio 2") << strips << 2.0;
}

// Splitting into bands changes nothing on screen: not a row lost, doubled
// (a translucent colour would show it) or shifted.
void UiTest::bandsPaintWhatOneCallPaints()
{
    QFETCH(QRegion, region);
    QFETCH(double, dpr);
    const QColor color(0, 255, 65, 120);

    QImage once = canvas(dpr), banded = canvas(dpr);
    {
        QPainter p(&once);
        p.setClipRegion(region);
        p.fillRect(QRect(0, 0, 120, 90), color);
    }
    {
        QPainter p(&banded);
        render::fillInBands(p, region, color);
    }
    QCOMPARE(maxDifference(once, banded), 0);

    // A pixmap of 77 rows, drawn whole and in bands.
    QPixmap pm(QSize(50, 77) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(color);
        p.setPen(QPen(Qt::green, 1));
        p.drawEllipse(QRectF(1, 1, 48, 75));
    }
    once = canvas(dpr);
    banded = canvas(dpr);
    {
        QPainter p(&once);
        p.drawPixmap(QPoint(7, 9), pm);
    }
    {
        QPainter p(&banded);
        render::drawPixmapInBands(p, QPoint(7, 9), pm);
    }
    QCOMPARE(maxDifference(once, banded), 0);
}

void UiTest::glowFollowsTheGaussianProfile_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("blur");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("dpr");
    // The program's glows: the welcome box and question card (0.2, 20, 2),
    // the completion and fact cards (0.3, 30, 5); boxes taller than the
    // blur, and one shorter than it, whose two edges' glows meet. The same
    // box and corners blurred more: a glow of its own, not the last one
    // drawn for that shape. Above a ratio of 1 the patch is stretched to
    // device pixels.
    for (double dpr : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("welcome box at %g", dpr) << QSize(700, 360) << 0.2 << 20.0 << 2.0 << dpr;
        QTest::addRow("welcome box, blurred more at %g", dpr) << QSize(700, 360) << 0.2 << 30.0 << 2.0 << dpr;
        QTest::addRow("question card, short at %g", dpr) << QSize(700, 40) << 0.2 << 20.0 << 2.0 << dpr;
        QTest::addRow("completion card at %g", dpr) << QSize(500, 420) << 0.3 << 30.0 << 5.0 << dpr;
        QTest::addRow("banner at its faintest at %g", dpr) << QSize(520, 130) << 0.1 << 10.0 << 1.0 << dpr;
    }
}

// Down the middle of the box's long edge, the glow drawn above and inside
// the box is a box shadow's Gaussian: the shape (the box grown by the
// spread) blurred with sigma = blur / sqrt(3) + 0.5, at the colour's alpha.
void UiTest::glowFollowsTheGaussianProfile()
{
    QFETCH(QSize, box);
    QFETCH(double, opacity);
    QFETCH(double, blur);
    QFETCH(double, spread);
    QFETCH(double, dpr);
    const int pad = 140;
    QImage img((box + QSize(2 * pad, 2 * pad)) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        ui::paintBoxShadow(p, QRectF(QPointF(pad, pad), QSizeF(box)), 8,
                           ui::BoxShadow{QColor(0, 255, 0, int(std::lround(255 * opacity))), blur, spread, {}});
    }
    const double sigma = std::round((blur * 0.57735 + 0.5) * 2) / 2;
    const double top = pad - spread, bottom = pad + box.height() + spread;
    auto expected = [&](double y) {
        const double k = sigma * std::sqrt(2.0);
        return 255 * opacity * 0.5 * (std::erf((bottom - y) / k) - std::erf((top - y) / k));
    };
    const int x = img.width() / 2;
    QString profile;
    int worst = 0;
    const int from = int((pad - 3 * sigma - spread) * dpr), to = int((pad + std::min(box.height() / 2.0, 3 * sigma)) * dpr);
    for (int y = from; y < to; y += 2) {
        const int drawn = qGreen(img.pixel(x, y));
        const double want = expected((y + 0.5) / dpr);
        worst = std::max(worst, int(std::lround(std::abs(drawn - want))));
        profile += QStringLiteral(" %1/%2").arg(drawn).arg(want, 0, 'f', 0);
    }
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("drawn/expected green down the edge:") + profile));
}

void UiTest::glowLandsAlikeWhereverItsPictureStarts_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<double>("blur");
    QTest::addColumn<double>("radius");
    for (double dpr : {1.25, 1.5, 2.0}) {
        QTest::addRow("%g, wide and rounded", dpr) << dpr << 24.0 << 4.0;
        QTest::addRow("%g, narrow and square", dpr) << dpr << 15.0 << 0.0;
    }
}

// A glow painted into a picture that starts within it (a layer keeping part
// of a screen) holds the pixels painting it in place gives, wherever on a
// whole device pixel that picture starts: its edges round alike on either
// side of the picture's origin.
void UiTest::glowLandsAlikeWhereverItsPictureStarts()
{
    QFETCH(double, dpr);
    QFETCH(double, blur);
    QFETCH(double, radius);
    const QSize size(200, 150);
    const QRectF box(42, 40, 101, 63);
    const ui::BoxShadow glow{QColor(0, 255, 65, 140), blur, 1, {}};
    QImage inPlace(size * dpr, QImage::Format_ARGB32_Premultiplied);
    inPlace.setDevicePixelRatio(dpr);
    inPlace.fill(Qt::transparent);
    {
        QPainter p(&inPlace);
        ui::paintBoxShadow(p, box, radius, glow);
    }
    const int step = render::gridStep(dpr);
    for (int start = 0; start <= 60; start += step) {
        QImage kept(inPlace.size(), inPlace.format());
        kept.setDevicePixelRatio(dpr);
        kept.fill(Qt::transparent);
        {
            QPainter p(&kept);
            p.translate(-start, -start);
            ui::paintBoxShadow(p, box, radius, glow);
        }
        const int at = int(std::lround(start * dpr));
        const QImage part = inPlace.copy(QRect(at, at, kept.width() - at, kept.height() - at));
        QVERIFY2(maxDifference(part, kept.copy(part.rect())) == 0, qPrintable(QStringLiteral("from %1").arg(start)));
    }
}

void UiTest::pictureOffTheGridLandsWhereTheEngineLaysIt_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QPoint>("at"); // logical
    // Wide, so that an inexact scale of one would move its far pixels.
    for (double dpr : {1.25, 1.5, 1.75, 1.1, 1.33})
        for (const QPoint at : {QPoint(1, 3), QPoint(5, 2), QPoint(347, 213), QPoint(1021, 799)})
            QTest::addRow("%g at %d,%d", dpr, at.x(), at.y()) << dpr << at;
}

// Off the pixel grid a fade lays the pixels it rendered one to one on the
// nearest device pixel: away from halves, where the raster engine's own
// scaled drawing lands, to the bit; on a half, the one after it.
void UiTest::pictureOffTheGridLandsWhereTheEngineLaysIt()
{
    QFETCH(double, dpr);
    QFETCH(QPoint, at);
    QImage picture(1203, 37, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < picture.height(); ++j)
        for (int i = 0; i < picture.width(); ++i) {
            const int a = (i * 7 + j * 13) % 256;
            picture.setPixel(i, j, qRgba(a * (i % 3) / 2, a * (j % 2), a / 3, a));
        }
    picture.setDevicePixelRatio(dpr);
    const QSize target(int(std::ceil((at.x() + 2) * dpr)) + picture.width(),
                       int(std::ceil((at.y() + 2) * dpr)) + picture.height());
    QImage ground(target, QImage::Format_ARGB32_Premultiplied);
    ground.fill(qRgba(0, 40, 0, 255));
    const QRect area(at, QSize(1, 1)); // a fade's buffer is laid from the area's top-left
    auto draw = [&](const std::function<void(QPainter &)> &paint) {
        QImage out = ground;
        out.setDevicePixelRatio(dpr);
        QPainter p(&out);
        p.setOpacity(0.6);
        paint(p);
        p.end();
        out.setDevicePixelRatio(1);
        return out;
    };
    const QImage faded = draw([&](QPainter &p) { render::layFaded(&p, area, picture, 1.0); });
    const double x = at.x() * dpr, y = at.y() * dpr;
    QImage flat = picture;
    flat.setDevicePixelRatio(1);
    QImage oneToOne = ground;
    {
        QPainter p(&oneToOne);
        p.setOpacity(0.6);
        p.drawImage(QPoint(int(std::floor(x + 0.5)), int(std::floor(y + 0.5))), flat);
    }
    QCOMPARE(maxDifference(faded, oneToOne), 0);
    const bool half = std::abs(x - std::floor(x) - 0.5) < 1e-6 || std::abs(y - std::floor(y) - 0.5) < 1e-6;
    if (!half)
        QCOMPARE(maxDifference(draw([&](QPainter &p) { p.drawImage(at, picture); }), oneToOne), 0);
}

void UiTest::directBlendEqualsThePainter_data()
{
    QTest::addColumn<QImage::Format>("targetFormat");
    QTest::addColumn<QRect>("from"); // of the 64 x 48 source
    QTest::addColumn<QPoint>("at");  // in the 80 x 60 target
    QTest::newRow("a drop's strip") << QImage::Format_RGB32 << QRect(3, 0, 11, 48) << QPoint(20, 5);
    QTest::newRow("one pixel wide") << QImage::Format_RGB32 << QRect(7, 2, 1, 30) << QPoint(0, 0);
    QTest::newRow("wide, odd width") << QImage::Format_RGB32 << QRect(0, 0, 63, 20) << QPoint(9, 31);
    QTest::newRow("premultiplied target") << QImage::Format_ARGB32_Premultiplied << QRect(1, 1, 17, 9) << QPoint(4, 4);
    QTest::newRow("cut by the target's edges") << QImage::Format_RGB32 << QRect(0, 0, 64, 48) << QPoint(40, -10);
    // Every split of a row into whole vectors and the two- and one-pixel
    // tails, from an odd source column onto an odd target column.
    for (int w = 2; w <= 9; ++w)
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels wide").arg(w)))
            << QImage::Format_RGB32 << QRect(49 + w % 2, 0, w, 48) << QPoint(13, 7);
}

void UiTest::directBlendEqualsThePainter()
{
    // Every kind of pixel a layer holds: clear, opaque, and each alpha with
    // colours at and below it, over a target of varied opaque colours.
    QFETCH(QImage::Format, targetFormat);
    QFETCH(QRect, from);
    QFETCH(QPoint, at);
    QImage source(64, 48, QImage::Format_ARGB32_Premultiplied);
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const quint32 r = next();
            const int a = (r >> 24) % 5 == 0 ? 0 : (r >> 24) % 5 == 1 ? 255 : int(r >> 24);
            auto c = [&](int shift) { return a == 0 ? 0 : int((r >> shift) & 0xff) % (a + 1); };
            source.setPixel(x, y, qRgba(c(0), c(8), c(16), a));
        }
    // Runs of clear pixels that fill whole vectors, and runs broken by a
    // single faint pixel at either end of a vector, which must still be laid.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 30; x < 46; ++x) {
            const bool faint = y % 2 == 1 && (x == 33 || x == 42);
            source.setPixel(x, y, faint ? qRgba(3, 1, 2, 4) : 0);
        }
    QImage target(80, 60, targetFormat);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            target.setPixel(x, y, 0xff000000u | (next() >> 8));
    QImage expected = target.copy();
    {
        QPainter p(&expected);
        p.drawImage(QRect(at, from.size()), source, from);
    }
    QVERIFY(render::blendable(target));
    render::blendOver(target, at, source, from);
    QCOMPARE(target, expected);

    render::fillOpaque(target, QRect(5, 6, 13, 7), qRgb(1, 2, 3));
    QPainter(&expected).fillRect(QRect(5, 6, 13, 7), QColor(1, 2, 3));
    QCOMPARE(target, expected);

    // An opaque picture is copied as the painter draws it.
    QImage opaque(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            opaque.setPixel(x, y, 0xff000000u | (next() >> 8));
    QPainter(&expected).drawImage(QRect(at, from.size()), opaque, from);
    render::copyPixels(opaque, from, target, at);
    QCOMPARE(target, expected);
}

QTEST_MAIN(UiTest)
// Layout passes ask a wrapped text for its height at several widths in turn;
// every answer, however often a width comes back, is the height a text
// laid out only at that width has.
void UiTest::streamedCopyCopiesEveryByteAndNoMore_data()
{
    QTest::addColumn<int>("toOffset"); // from a 64-byte boundary
    QTest::addColumn<int>("fromOffset");
    QTest::addColumn<int>("bytes");
    QTest::newRow("nothing") << 3 << 5 << 0;
    QTest::newRow("less than the way to alignment") << 3 << 0 << 7;
    QTest::newRow("aligned, whole blocks") << 0 << 0 << 256;
    QTest::newRow("aligned, a tail") << 0 << 8 << 64 + 17;
    QTest::newRow("a head, blocks and a tail") << 5 << 11 << 1000;
    QTest::newRow("a head and whole blocks") << 12 << 1 << 4 + 128;
    QTest::newRow("a row of a page at 2x, unaligned") << 4 << 4 << 2561 * 4;
}

// The copy of the page left as it is covered goes through it: a byte
// dropped or written past the row shows as a wrong pixel beneath the slide.
void UiTest::streamedCopyCopiesEveryByteAndNoMore()
{
    QFETCH(int, toOffset);
    QFETCH(int, fromOffset);
    QFETCH(int, bytes);
    constexpr int kGuard = 64;
    alignas(64) static uchar from[64 + 16384], to[64 + 16384 + kGuard];
    for (size_t i = 0; i < sizeof from; ++i)
        from[i] = uchar(i * 7 + 1);
    std::memset(to, 0xee, sizeof to);
    render::streamCopy(to + toOffset, from + fromOffset, size_t(bytes));
    render::streamedCopiesDone();
    QVERIFY(std::memcmp(to + toOffset, from + fromOffset, size_t(bytes)) == 0);
    for (int i = 0; i < toOffset; ++i)
        QCOMPARE(to[i], uchar(0xee));
    for (int i = toOffset + bytes; i < toOffset + bytes + kGuard; ++i)
        QCOMPARE(to[i], uchar(0xee));
}

void UiTest::fadingPartBlendEqualsThePainter_data()
{
    QTest::addColumn<double>("partOpacity");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QImage::Format>("targetFormat");
    QTest::addColumn<int>("width"); // of the area laid
    QTest::addColumn<bool>("fromUnder"); // what the target shows read from a picture of it
    QTest::addColumn<int>("height");
    QTest::newRow("halfway") << 0.5 << 0.5 << QImage::Format_RGB32 << 40 << false << 25;
    // The engine keeps an opacity in whole 256ths, cut off, not rounded.
    QTest::newRow("between 256ths") << 0.40516 << 0.94475 << QImage::Format_RGB32 << 40 << false << 25;
    QTest::newRow("just under a 256th") << 0.0039 << 0.9999 << QImage::Format_RGB32 << 40 << false << 25;
    QTest::newRow("the part not yet showing") << 0.0 << 0.7 << QImage::Format_RGB32 << 40 << false << 25;
    QTest::newRow("the whole opaque") << 0.3 << 1.0 << QImage::Format_RGB32 << 40 << false << 25;
    QTest::newRow("both opaque") << 1.0 << 1.0 << QImage::Format_RGB32 << 40 << false << 25;
    QTest::newRow("premultiplied target") << 0.25 << 0.6 << QImage::Format_ARGB32_Premultiplied << 40 << false << 25;
    // A vector's worth and its tail.
    QTest::newRow("narrow, odd") << 0.8 << 0.35 << QImage::Format_RGB32 << 7 << false << 25;
    // The page beneath read from its own picture, not from the window.
    QTest::newRow("over a picture beneath") << 0.6 << 0.45 << QImage::Format_RGB32 << 40 << true << 25;
    QTest::newRow("over a picture beneath, narrow") << 0.6 << 0.45 << QImage::Format_RGB32 << 5 << true << 25;
    // Wide enough to be written past the caches, from a pixel off their
    // lines' alignment.
    QTest::newRow("over a picture beneath, wide") << 0.6 << 0.45 << QImage::Format_RGB32 << 150 << true << 25;
    QTest::newRow("over a picture beneath, wide, the part not yet showing")
        << 0.0 << 0.8 << QImage::Format_RGB32 << 97 << true << 25;
    // Large enough to be laid by two threads, half each.
    QTest::newRow("over a picture beneath, large") << 0.6 << 0.45 << QImage::Format_RGB32 << 700 << true << 400;
    QTest::newRow("large, into the window") << 0.3 << 0.8 << QImage::Format_RGB32 << 700 << false << 401;
}

// A picture with a part fading inside it, laid in one pass, gives the
// pixels that the painter gives drawing the part over the rest at its
// opacity and then the whole at its own.
void UiTest::fadingPartBlendEqualsThePainter()
{
    QFETCH(double, partOpacity);
    QFETCH(double, opacity);
    QFETCH(QImage::Format, targetFormat);
    QFETCH(int, width);
    QFETCH(bool, fromUnder);
    QFETCH(int, height);
    quint32 seed = 4242;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // The part: clear, opaque and translucent pixels; the rest: a page's
    // ground, opaque, with translucent marks on it; the target: opaque.
    const auto pixels = [&](QSize size, int clearEvery, bool opaque) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const quint32 r = next();
                const int a = opaque ? 255 : (r >> 24) % clearEvery == 0 ? 0 : (r >> 24) % 3 == 0 ? 255 : int(r >> 24);
                auto c = [&](int shift) { return a == 0 ? 0 : int((r >> shift) & 0xff) % (a + 1); };
                img.setPixel(x, y, qRgba(c(0), c(8), c(16), a));
            }
        return img;
    };
    const QImage part = pixels(QSize(std::max(50, width + 10), height + 5), 4, false);
    const QImage beneath = pixels(QSize(std::max(60, width + 20), height + 15), 1, true);
    QImage target = pixels(QSize(std::max(70, width + 30), height + 25), 1, true).convertToFormat(targetFormat);
    const QRect from(3, 4, width, height); // of the picture
    const QPoint partAt(6, 1);          // the part's pixel at from's top-left
    const QPoint at(11, 9);             // in the target
    QImage whole = beneath.copy();
    {
        QPainter p(&whole);
        p.setOpacity(partOpacity);
        p.drawImage(QRect(from.topLeft(), from.size()), part, QRect(partAt, from.size()));
    }
    QImage expected = target.copy();
    {
        QPainter p(&expected);
        p.setOpacity(opacity);
        p.drawImage(QRect(at, from.size()), whole, from);
    }
    // The picture beneath lies elsewhere than the target: its pixel at
    // `at` is `underAt`.
    const QPoint underAt(2, 3);
    QImage under(target.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    under.fill(Qt::red);
    render::copyPixels(target, target.rect(), under, underAt - at);
    if (fromUnder)
        target.fill(Qt::blue); // what the window held before: overwritten
    render::blendWithFadingPart(target, at, beneath, from, &part, partAt, render::constAlpha(partOpacity),
                                render::constAlpha(opacity), fromUnder ? &under : nullptr, underAt);
    if (fromUnder) {
        expected = expected.copy(QRect(at, from.size()));
        target = target.copy(QRect(at, from.size()));
    }
    QCOMPARE(target, expected);
}

void UiTest::textHeightFollowsEveryWidthAskedInTurn()
{
    const QString words = QStringLiteral("Every piece of plastic ever made still exists in some form, "
                                         "broken into ever smaller pieces that travel the oceans.");
    ui::Text text(words);
    const QList<int> widths{120, 480, 200, 90, 640, 300, 160, 120, 480, 90, 640, 120, 60, 300, 200};
    QSet<int> heights;
    for (int round = 0; round < 2; ++round) {
        for (int w : widths) {
            ui::Text fresh(words);
            QCOMPARE(text.heightForWidth(w), fresh.heightForWidth(w));
            heights << fresh.heightForWidth(w);
        }
    }
    QVERIFY2(heights.size() >= 5, "the widths should give different heights");
}

// A page about to be covered is pictured from the window's pixels: the
// copy holds them exactly, opaque where the window keeps no alpha, in a
// picture that may have held another before.
void UiTest::pictureCopiesShowWhatTheWindowShows_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("premultiplied, small") << int(QImage::Format_ARGB32_Premultiplied) << QSize(90, 70);
    QTest::newRow("premultiplied, a window") << int(QImage::Format_ARGB32_Premultiplied) << QSize(1300, 900);
    QTest::newRow("no alpha, a window") << int(QImage::Format_RGB32) << QSize(1300, 900);
    QTest::newRow("16 bits") << int(QImage::Format_RGB16) << QSize(1300, 900);
}

// A page is disabled as it closes, its content held as a picture over a
// ground that paints itself: the window shows what that changed at once,
// and nothing else is painted again.
// A surface that paints its changes into the window itself leaves them,
// while something lies over it (a page moving in), to the window's pass of
// the same frame: a repaint asked for before them in the frame takes them
// in, and nothing is sent again on its own with the surface a step behind.
void UiTest::coveredSurfaceLeavesItsChangesToTheWindowsPass()
{
    QWidget window;
    window.resize(200, 100);
    auto *surface = new Swatch(&window, false);
    surface->setGeometry(window.rect());
    auto *pass = new render::DirectPass(
        surface, {[](QImage &target, QPoint origin, double, const QRect &pixels) {
                      render::fillOpaque(target, pixels.translated(origin), qRgb(0, 0, 255));
                  },
                  [](QPainter &p, const QRect &area) { p.fillRect(area, Qt::blue); }});
    auto *cover = new Swatch(&window, false);
    cover->setGeometry(100, 0, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    surface->painted = QRegion();
    surface->paints = 0;
    // A frame: the page over the surface moves, then the surface's strips.
    // One pass paints the surface once: the strips and beneath the cover.
    cover->update();
    pass->add(QRect(10, 10, 20, 20));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(surface->painted.contains(QRect(10, 10, 20, 20)));
    QCOMPARE(surface->paints, 1);
    QCOMPARE(pass->frames(), 0);

    // Uncovered, it paints them itself, with no pass of the window's.
    cover->hide();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    surface->paints = 0;
    pass->add(QRect(10, 10, 20, 20));
    QCoreApplication::processEvents();
    QCOMPARE(pass->frames(), 1);
    QCOMPARE(surface->paints, 0);
}

void UiTest::disablingAHeldPageRepaintsOnlyWhatItChanges()
{
    QWidget window;
    window.resize(200, 100);
    auto *page = new QWidget(&window);
    page->setGeometry(window.rect());
    auto *ground = new Swatch(page, false);
    ground->setGeometry(page->rect());
    auto *content = new QWidget(page);
    content->setGeometry(page->rect());
    auto *shows = new Swatch(content, true);
    shows->setGeometry(0, 0, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    (new render::LayerEffect(content))->setHeld(true);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const auto shown = [&window](QPoint at) {
        return static_cast<QImage *>(window.backingStore()->paintDevice())->pixelColor(at * window.devicePixelRatioF());
    };
    QCOMPARE(shown(QPoint(50, 50)), QColor(Qt::green));
    ground->painted = QRegion();

    render::disableQuietly(page);
    QVERIFY(!shows->isEnabled() && !ground->isEnabled());
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QCOMPARE(shown(QPoint(50, 50)), QColor(Qt::gray));
    QCOMPARE(shown(QPoint(150, 50)), QColor(Qt::blue));
    // Beneath what changed, and there only.
    QCOMPARE(ground->painted, QRegion(shows->geometry()));
}

void UiTest::pictureCopiesShowWhatTheWindowShows()
{
    QFETCH(int, format);
    QFETCH(QSize, size);
    QImage window(size, QImage::Format(format));
    window.setDevicePixelRatio(1.5);
    quint32 seed = 7;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            window.setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    {
        // Whatever a kept picture held before is of no account.
        QImage before = render::newPicture(size, 1.5);
        before.fill(Qt::red);
    }
    const QRect area(17, 9, size.width() - 40, size.height() - 30);
    const QImage copy = render::copyPicture(window, area);
    QCOMPARE(copy.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(copy.devicePixelRatio(), 1.5);
    QCOMPARE(copy, window.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// A page pictured from the window's pixels over a plain ground is laid as
// they are, opaque, wherever it moves; what changes in it afterwards is
// rendered as the page paints it and laid over the ground, not copied.
void UiTest::pageTakenAsShownMovesOverItsGround()
{
    Swatch window(nullptr, false); // the ground, plain blue
    window.resize(200, 100);
    auto *page = new QWidget(&window);
    page->setGeometry(0, 0, 100, 100);
    auto *shows = new Swatch(page, true);
    shows->setGeometry(20, 20, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const auto shown = [&window](QPoint at) {
        return static_cast<QImage *>(window.backingStore()->paintDevice())->pixelColor(at * window.devicePixelRatioF());
    };
    {
        render::ShownPixels pixels(page);
        render::LayerEffect *layer = render::addLayerQuietly(page);
        layer->holdAsShown();
        const QImage taken = pixels.take();
        QVERIFY(!taken.isNull()); // the page's pixels as the window shows them
        layer->takeShown(taken);
    }
    page->move(10, 0);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QCOMPARE(shown(QPoint(45, 40)), QColor(Qt::green));
    QCOMPARE(shown(QPoint(15, 10)), QColor(Qt::blue));
    QCOMPARE(shown(QPoint(5, 10)), QColor(Qt::blue)); // where it lay
    // Its top half changed, how is not known: rendered, the ground shows
    // where it paints nothing.
    render::changed(page, QRect(0, 0, 100, 50));
    shows->setEnabled(false);
    page->move(20, 0);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QCOMPARE(shown(QPoint(25, 10)), QColor(Qt::blue));
    QCOMPARE(shown(QPoint(55, 30)), QColor(Qt::gray));
    QCOMPARE(shown(QPoint(25, 90)), QColor(Qt::blue));
}

// A fade that starts inside a held page whose picture already holds the
// widget: the page's picture lets go of it there, and it shows once, at its
// opacity, over what lies beneath it.
void UiTest::fadeStartingInsideAHeldPageShowsOnce()
{
    Swatch window(nullptr, false); // the ground, plain blue
    window.resize(200, 100);
    auto *page = new QWidget(&window);
    page->setGeometry(window.rect());
    auto *inner = new Swatch(page, true);
    inner->setGeometry(20, 20, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    (new render::LayerEffect(page))->setHeld(true);
    render::repaint(page);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const auto shown = [&window](QPoint at) {
        return static_cast<QImage *>(window.backingStore()->paintDevice())->pixelColor(at * window.devicePixelRatioF());
    };
    QCOMPARE(shown(QPoint(40, 40)), QColor(Qt::green));
    render::setWidgetOpacity(inner, 0.5);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const QColor afresh = window.grab().toImage().pixelColor(QPoint(40, 40) * window.devicePixelRatioF());
    const QColor now = shown(QPoint(40, 40));
    QVERIFY2(std::abs(now.green() - afresh.green()) <= 2 && std::abs(now.blue() - afresh.blue()) <= 2,
             qPrintable(QStringLiteral("%1 where a full repaint shows %2").arg(now.name(), afresh.name())));
    QVERIFY(afresh.green() > 100 && afresh.green() < 160 && afresh.blue() > 100); // half and half
}

// A page fading in over a ground, holding one box and clear elsewhere: a
// step of its opacity repaints the ground beneath the box alone, and a box
// shown in its clear part after the step still shows in that frame. At
// any ratio (QT_SCALE_FACTOR): the box's edges fall inside device pixels.
void UiTest::fadeRepaintsOnlyWhatItsPictureHolds()
{
    Swatch window(nullptr, false); // the ground, plain blue
    window.resize(200, 120);
    auto *page = new QWidget(&window);
    page->setGeometry(window.rect());
    auto *box = new Swatch(page, true);
    box->setGeometry(30, 21, 41, 33);
    auto *later = new Swatch(page, true);
    later->setGeometry(120, 70, 30, 30);
    later->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    render::setWidgetOpacity(page, 0.2);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const auto shown = [&window](QPoint at) {
        return static_cast<QImage *>(window.backingStore()->paintDevice())->pixelColor(at * window.devicePixelRatioF());
    };
    const auto sameAsAfresh = [&window, &shown](QPoint at) {
        const QColor afresh = window.grab().toImage().pixelColor(at * window.devicePixelRatioF());
        const QColor now = shown(at);
        return std::abs(now.green() - afresh.green()) <= 2 && std::abs(now.blue() - afresh.blue()) <= 2;
    };

    window.painted = QRegion();
    render::setWidgetOpacity(page, 0.5);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    // Beneath the box, a pixel or so around it, and where the hidden one
    // lies (its picture is not known): nowhere else.
    QVERIFY((QRegion(box->geometry()) - window.painted).isEmpty());
    QVERIFY(!window.painted.intersects(QRect(100, 0, 100, 60)));
    QVERIFY(!window.painted.intersects(QRect(0, 80, 100, 40)));
    QVERIFY(sameAsAfresh(QPoint(50, 37)));
    QVERIFY(shown(QPoint(50, 37)).green() > 100); // half and half

    // Shown after the step, in the same frame.
    render::setWidgetOpacity(page, 0.7);
    later->show();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QVERIFY(sameAsAfresh(QPoint(135, 85)));
    QVERIFY(sameAsAfresh(QPoint(50, 37)));
    QVERIFY(shown(QPoint(135, 85)).green() > 150);
}

// Memory for pictures as large as a page is kept for the next page to move,
// a few pictures' worth and no more, whatever sizes come and go.
void UiTest::pictureMemoryIsKeptWithinBounds()
{
    const QSize page(1600, 1000);
    const std::size_t bytes = std::size_t(page.width()) * page.height() * 4;
    {
        std::vector<QImage> many;
        for (int i = 0; i < 7; ++i)
            many.push_back(render::newPicture(page - QSize(0, 40 * i), 1.25));
        for (const QImage &p : many)
            QCOMPARE(p.devicePixelRatio(), 1.25);
    }
    QVERIFY(render::keptPictureBytes() <= 4 * bytes);
    QVERIFY(render::keptPictureBytes() >= bytes); // the largest are kept
    // A kept picture serves the next one that fits.
    const uchar *first = nullptr;
    {
        const QImage a = render::newPicture(page, 1);
        first = a.constBits();
    }
    const QImage b = render::newPicture(page, 1);
    QCOMPARE(b.constBits(), first);
    // Small pictures are made afresh and never kept.
    const std::size_t kept = render::keptPictureBytes();
    { const QImage small = render::newPicture(QSize(64, 64), 1); }
    QCOMPARE(render::keptPictureBytes(), kept);
}

// Memory made ready while idle serves the next pictures of that size with
// every page already mapped in, so their first frame does not fault them
// in one by one; asked again, it keeps nothing more.
void UiTest::picturesMadeReadyAheadAreMappedIn()
{
    const QSize page(1700, 1100); // larger than any picture above
    const std::size_t bytes = std::size_t(page.width()) * page.height() * 4;
    render::preparePictures(page);
    render::waitForPreparedPictures();
    const std::size_t kept = render::keptPictureBytes();
    QVERIFY(kept >= render::kPicturesForAMove * bytes);
    render::preparePictures(page);
    render::waitForPreparedPictures();
    QCOMPARE(render::keptPictureBytes(), kept);

    const QImage picture = render::newPicture(page, 2);
    QCOMPARE(render::keptPictureBytes(), kept - bytes);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    const auto from = reinterpret_cast<std::uintptr_t>(picture.constBits()) & ~std::uintptr_t(pageBytes - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(picture.constBits()) + bytes;
    std::vector<unsigned char> resident((to - from + pageBytes - 1) / pageBytes);
    QCOMPARE(mincore(reinterpret_cast<void *>(from), to - from, resident.data()), 0);
    const auto missing = std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return !(r & 1); });
    QCOMPARE(missing, 0);
}

// The program's clock steps an animation half a frame after its start, so
// that a quick curve's first step is not a whole frame late, and from then
// on every frame counted from the start; once nothing runs it sets no timer
// at all. Waits a frame or two of real time, never an animation's length.
void UiTest::frameClockShowsTheFirstStepWithinAFrame()
{
    // Notes the timers it sets as it starts (read later, a slow machine
    // may have spent the early one already) and, at its first step, how
    // long until the next whole frame: half a frame or less when that
    // step came early, a whole one when it came with a frame.
    struct Watched : ui::FrameClock {
        QList<int> atStart;
        int untilFrameAtFirstStep = -1;
        int steps = 0;
        void start() override
        {
            ui::FrameClock::start();
            atStart = intervalsOf(this);
        }
        void advance() override
        {
            if (steps++ == 0)
                for (const auto &t : QAbstractEventDispatcher::instance()->registeredTimers(this))
                    if (t.interval == kFrameMs)
                        untilFrameAtFirstStep = QAbstractEventDispatcher::instance()->remainingTime(t.timerId);
            ui::FrameClock::advance();
        }
    } clock;
    clock.install();
    QVERIFY(intervalsOf(&clock).isEmpty());

    QVariantAnimation move;
    move.setDuration(1000);
    move.setStartValue(0.0);
    move.setEndValue(1.0);
    int steps = 0;
    connect(&move, &QVariantAnimation::valueChanged, this, [&steps] { ++steps; });
    move.start();
    const int atStart = steps;
    QTRY_VERIFY(clock.isRunning());
    QCOMPARE(clock.atStart, (QList<int>{ui::FrameClock::kEarlyFrameMs, ui::FrameClock::kFrameMs}));
    QVERIFY(ui::FrameClock::kEarlyFrameMs < ui::FrameClock::kFrameMs);

    // The early step comes once; the frames go on.
    QTRY_VERIFY(steps > atStart);
    QVERIFY(move.currentTime() > 0);
    QVERIFY2(clock.untilFrameAtFirstStep >= 0 &&
                 clock.untilFrameAtFirstStep <= ui::FrameClock::kFrameMs - ui::FrameClock::kEarlyFrameMs,
             qPrintable(QStringLiteral("%1 ms to the next frame").arg(clock.untilFrameAtFirstStep)));
    QCOMPARE(intervalsOf(&clock), QList<int>{ui::FrameClock::kFrameMs});
    const int afterFirst = steps;
    QTRY_VERIFY(steps > afterFirst);
    QCOMPARE(intervalsOf(&clock), QList<int>{ui::FrameClock::kFrameMs});

    move.stop();
    QTRY_VERIFY(!clock.isRunning());
    QVERIFY(intervalsOf(&clock).isEmpty());
    clock.uninstall();
}

#include "tst_ui.moc"
