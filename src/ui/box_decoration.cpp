#include "ui/box_decoration.h"

#include "render/bands.h"

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace ui {

namespace {

int g_patches = 0;

// Material/CSS convention from blur radius to Gaussian sigma.
double blurSigma(double blur) { return blur > 0 ? blur * 0.57735 + 0.5 : 0; }

// Three box blurs in a row, each a running sum along the row or column:
// within a level or two of the Gaussian of the same sigma, at a cost that
// does not grow with the blur (browsers blur box shadows the same way). A
// glow's patch is made again whenever its box changes height, several
// times a second while the banner grows, so this stays cheap.
std::array<int, 3> boxesFor(double sigma)
{
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - 3 * lower * lower - 4 * 3 * lower - 3 * 3) / (-4.0 * lower - 4);
    const int count = int(std::lround(m));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i)
        sizes[size_t(i)] = i < count ? lower : upper;
    return sizes;
}

// One box blur of `radius` along `n` values `stride` apart, edges clamped.
void boxBlurLine(const int *src, int *dst, int n, int stride, int radius)
{
    const int width = 2 * radius + 1;
    int sum = (radius + 1) * src[0];
    for (int i = 1; i <= radius; ++i)
        sum += src[std::min(i, n - 1) * stride];
    for (int i = 0; i < n; ++i) {
        dst[i * stride] = (sum + width / 2) / width;
        sum += src[std::min(i + radius + 1, n - 1) * stride] - src[std::max(i - radius, 0) * stride];
    }
}

void gaussianBlurAlpha(QImage &img, double sigma)
{
    if (sigma <= 0)
        return;
    const int w = img.width(), h = img.height();
    std::vector<int> a(size_t(w) * h), b(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = img.constScanLine(y)[x] * 256; // fixed point, less rounding
    for (int box : boxesFor(sigma)) {
        const int r = (box - 1) / 2;
        for (int y = 0; y < h; ++y)
            boxBlurLine(&a[size_t(y) * w], &b[size_t(y) * w], w, 1, r);
        for (int x = 0; x < w; ++x)
            boxBlurLine(&b[size_t(x)], &a[size_t(x)], h, w, r);
    }
    for (int y = 0; y < h; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = uchar(std::clamp((a[size_t(y) * w + x] + 128) / 256, 0, 255));
    }
}

struct Patch {
    QPixmap pixmap;
    int margin; // blur reach outside the shape
    int edge;   // size of an end slice along a stretched axis
    // The middle column (row) repeated across a tile, for drawing a long
    // edge with plain blits rather than by stretching one pixel.
    QPixmap columnTile, rowTile;
    QColor middle; // the pixel at the patch's middle, where both axes stretch
};

// How long a repeated edge tile is, and how many rows any one blit covers:
// short enough that the raster engine never hands it to its thread pool
// (see render/bands.h).
constexpr int kTile = 256;

// What a shadow patch is made from.
struct PatchKey {
    double radius, sigma;
    QRgb color;
    int width, height;
    bool operator==(const PatchKey &) const = default;
};
size_t qHash(const PatchKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.radius, k.sigma, k.color, k.width, k.height);
}

// The shadow of a rounded rectangle, to be drawn in slices. Along an axis
// that is stretched, the patch's shape spans two ends that each reach the
// blur's whole extent inside it, around one middle pixel: that middle lies
// farther than the blur from either end and carries the shadow of a long
// straight edge, so it can be stretched to any length. An axis given an
// exact length (a box too short to slice that way) is blurred at that
// length and drawn as it is.
const Patch &patchFor(double radius, double sigma, QRgb color, QSize exact)
{
    // Looked up at every step of a pulsing glow: a key made of its numbers.
    static QCache<PatchKey, Patch> cache(64);
    const PatchKey key{radius, sigma, color, exact.width(), exact.height()};
    if (Patch *p = cache.object(key))
        return *p;
    const int margin = int(std::ceil(sigma * 3));
    const int end = int(std::ceil(radius)) + margin + 1;
    const QSize shape(exact.width() > 0 ? exact.width() : 2 * end + 1,
                      exact.height() > 0 ? exact.height() : 2 * end + 1);
    const QSize size = shape + QSize(2 * margin, 2 * margin);
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::black);
        const double r = std::min(radius, std::min(shape.width(), shape.height()) / 2.0);
        mp.drawRoundedRect(QRectF(QPointF(margin, margin), QSizeF(shape)), r, r);
    }
    gaussianBlurAlpha(mask, sigma);
    QImage colored(size, QImage::Format_ARGB32_Premultiplied);
    colored.fill(Qt::transparent);
    {
        QPainter cp(&colored);
        cp.drawImage(0, 0, mask);
        cp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        cp.fillRect(colored.rect(), QColor::fromRgb(color));
    }
    const int edge = margin + end;
    QImage columns(kTile, size.height(), QImage::Format_ARGB32_Premultiplied);
    QImage rows(size.width(), kTile, QImage::Format_ARGB32_Premultiplied);
    const int midX = exact.width() > 0 ? 0 : edge, midY = exact.height() > 0 ? 0 : edge;
    for (int y = 0; y < size.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(columns.scanLine(y)), kTile, colored.pixel(midX, y));
    for (int y = 0; y < kTile; ++y)
        std::memcpy(rows.scanLine(y), colored.constScanLine(midY), size_t(size.width()) * 4);
    auto *patch = new Patch{QPixmap::fromImage(colored), margin, edge, QPixmap::fromImage(columns),
                            QPixmap::fromImage(rows), QColor::fromRgba(qUnpremultiply(colored.pixel(midX, midY)))};
    ++g_patches;
    // Counted by area, so that a few large exact patches cannot crowd out
    // the small ones every glow shares.
    cache.insert(key, patch, std::max(1, size.width() * size.height() / 40000));
    return *cache.object(key);
}

// How one axis of a patch maps onto the box: its slices' spans on the
// screen and in the patch.
struct AxisSlices {
    int count = 0;
    int dst[3][2];
    int src[3][2];
};

AxisSlices slicesFor(int from, int to, int patchSize, int edge, bool stretched)
{
    AxisSlices a;
    if (!stretched) {
        a.count = 1;
        a.dst[0][0] = from, a.dst[0][1] = to, a.src[0][0] = 0, a.src[0][1] = patchSize;
        return a;
    }
    a.count = 3;
    const int ends[3][2] = {{from, from + edge}, {from + edge, to - edge}, {to - edge, to}};
    const int srcs[3][2] = {{0, edge}, {edge, patchSize - edge}, {patchSize - edge, patchSize}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            a.dst[i][j] = ends[i][j], a.src[i][j] = srcs[i][j];
    return a;
}

} // namespace

int shadowPatchesMade() { return g_patches; }

namespace {
// Whether `area` lies on whole device pixels of p's device, so that a
// picture made of it blits to the same pixels. The device transform holds
// the pixel ratio besides any move; only a whole ratio keeps whole logical
// pixels on whole device pixels.
bool onWholePixels(QPainter &p, const QRectF &area, double dpr)
{
    const QTransform t = p.deviceTransform();
    return QRectF(area.toAlignedRect()) == area && t.type() <= QTransform::TxScale && t.m11() == dpr &&
           t.m22() == dpr && dpr == std::round(dpr) && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}
} // namespace

void drawCached(QPainter &p, const QRectF &area, const QString &key, const std::function<void(QPainter &)> &paint,
                bool opacitySafe)
{
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect whole = area.toAlignedRect();
    if (!onWholePixels(p, area, dpr) || whole.isEmpty() || (p.opacity() < 1 && !opacitySafe)) {
        paint(p);
        return;
    }
    const QString fullKey = QStringLiteral("ui:%1:%2x%3@%4").arg(key).arg(whole.width()).arg(whole.height()).arg(dpr);
    QPixmap pm;
    if (!QPixmapCache::find(fullKey, &pm)) {
        QImage img(whole.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p.renderHints());
            ip.translate(-whole.topLeft());
            paint(ip);
        }
        pm = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(fullKey, pm);
    }
    render::drawPixmapInBands(p, whole.topLeft(), pm);
}

void drawSliced(QPainter &p, const QRectF &area, int corner, const QString &key,
                const std::function<void(QPainter &, const QRectF &)> &paint, const QColor &middle)
{
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect whole = area.toAlignedRect();
    constexpr int span = 128; // straight edge kept in the picture, per piece
    if (!onWholePixels(p, area, dpr) || p.opacity() < 1 || whole.width() < 2 * corner + 2 ||
        whole.height() < 2 * corner + 2) {
        drawCached(p, area, key, [&](QPainter &q) { paint(q, area); });
        return;
    }
    // One picture of a box with straight edges `span` long serves every
    // size: its corners and edge pieces are what the box's own painting
    // gives there, since a corner's pixels depend on the corner alone.
    const QSize canon(2 * corner + span, 2 * corner + span);
    const QString fullKey = QStringLiteral("ui:sliced:%1:%2@%3").arg(key).arg(corner).arg(dpr);
    QPixmap pm;
    if (!QPixmapCache::find(fullKey, &pm)) {
        QImage img(canon * int(dpr), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p.renderHints());
            paint(ip, QRectF(QPointF(0, 0), QSizeF(canon)));
        }
        pm = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(fullKey, pm);
    }
    // Each axis: the near end, the straight middle in pieces, the far end.
    struct Piece {
        int at, from, length;
    };
    auto piecesOf = [&](int length) {
        std::vector<Piece> pieces{{0, 0, corner}};
        for (int at = corner; at < length - corner; at += span)
            pieces.push_back({at, corner, std::min(span, length - corner - at)});
        pieces.push_back({length - corner, corner + span, corner});
        return pieces;
    };
    const std::vector<Piece> xs = piecesOf(whole.width()), ys = piecesOf(whole.height());
    const QRect visible = render::paintedArea(p);
    const int band = render::bandRowsFor(p);
    const int scale = int(dpr);
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t j = 0; j < ys.size(); ++j) {
            const QRect target(whole.left() + xs[i].at, whole.top() + ys[j].at, xs[i].length, ys[j].length);
            if (!visible.isNull() && !visible.intersects(target))
                continue;
            // The middle holds the fill alone.
            if (i > 0 && i + 1 < xs.size() && j > 0 && j + 1 < ys.size()) {
                if (middle.alpha() > 0)
                    render::fillInBands(p, QRegion(visible.isNull() ? target : target & visible), middle);
                continue;
            }
            render::forEachBand(target, visible, band, [&](int y, int h) {
                p.drawPixmap(QRect(target.left(), target.top() + y, target.width(), h), pm,
                             QRect(xs[i].from * scale, (ys[j].from + y) * scale, target.width() * scale, h * scale));
            });
        }
}

namespace {
// Draws `source` of `pixmap` into `target` (same size), in bands of rows;
// bands outside `visible` (when not null) are left out.
void blitInBands(QPainter &p, const QRect &target, const QPixmap &pixmap, const QRect &source, const QRect &visible,
                 int band)
{
    render::forEachBand(target, visible, band, [&](int y, int h) {
        p.drawPixmap(QRect(target.left(), target.top() + y, target.width(), h), pixmap,
                     QRect(source.left(), source.top() + y, source.width(), h));
    });
}
} // namespace

namespace {
struct StretchKey {
    qint64 pixmap;
    double x, y, width, height;
    int toWidth, toHeight;
    bool smooth;
    bool operator==(const StretchKey &) const = default;
};
size_t qHash(const StretchKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.pixmap, k.x, k.y, k.width, k.height, k.toWidth, k.toHeight, k.smooth);
}

// `source` of `pixmap` stretched to `to` device pixels, as drawing it there
// would sample it. At a fractional pixel ratio a glow's pieces are stretched
// from the patch's logical pixels; the raster engine blends a stretched
// picture several times slower than one laid one to one, and a glow draws
// the same pieces again and again (a side's tiles, every frame it pulses).
const QPixmap &stretched(const QPixmap &pixmap, const QRectF &source, QSize to, bool smooth)
{
    static QCache<StretchKey, QPixmap> cache(16 * 1024); // KB
    const StretchKey key{pixmap.cacheKey(), source.x(), source.y(), source.width(), source.height(),
                         to.width(), to.height(), smooth};
    if (const QPixmap *kept = cache.object(key))
        return *kept;
    QImage img(to, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        ip.drawPixmap(QRectF(QPointF(0, 0), QSizeF(to)), pixmap, source);
    }
    QPixmap made = QPixmap::fromImage(std::move(img));
    const int cost = std::max(1, int(qint64(to.width()) * to.height() * 4 / 1024));
    if (cost > cache.maxCost()) { // kept only until it is drawn
        static QPixmap last;
        last = made;
        return last;
    }
    cache.insert(key, new QPixmap(made), cost);
    return *cache.object(key);
}
} // namespace

void paintBoxShadow(QPainter &p, const QRectF &box, double radius, const BoxShadow &shadow)
{
    if (shadow.color.alpha() == 0)
        return;
    const QRectF shape = box.adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread)
                             .translated(shadow.offset);
    const double r = std::max(0.0, radius + shadow.spread);
    // Quantise the blur so a pulsing glow reuses a handful of patches.
    const double sigma = std::round(blurSigma(shadow.blur) * 2) / 2;
    const int m = int(std::ceil(sigma * 3));
    const QRect outer = shape.adjusted(-m, -m, m, m).toAlignedRect();
    const int edge = m + int(std::ceil(r)) + m + 1; // as patchFor makes it
    // An axis too short for two whole ends is blurred at its own length.
    const bool sliceX = outer.width() > 2 * edge + 1, sliceY = outer.height() > 2 * edge + 1;
    const QSize exact(sliceX ? 0 : outer.width() - 2 * m, sliceY ? 0 : outer.height() - 2 * m);
    const Patch &patch = patchFor(r, sigma, shadow.color.rgb(), exact);
    const QRect visible = render::paintedArea(p);
    const int band = render::bandRowsFor(p);
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.save();
    p.setOpacity(p.opacity() * shadow.color.alphaF());
    std::optional<render::InDevicePixels> device;
    // Above a ratio of 1 the patch's logical pixels are stretched: in device
    // pixels they are stretched once and kept (stretched()).
    if (dpr != 1 && p.deviceTransform().type() <= QTransform::TxScale)
        device.emplace(p);
    const int deviceBand = render::deviceBandRowsFor(p);
    // `rowsAlike`: every row of `source` is the same (a side's tile), so a
    // band of device rows may take any rows of it.
    auto blit = [&](const QRect &target, const QPixmap &pixmap, const QRect &source, bool rowsAlike = false) {
        if (!device) {
            blitInBands(p, target, pixmap, source, visible, band);
            return;
        }
        const QRect to = device->map(target);
        const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
        if (!rowsAlike || to.height() <= deviceBand) {
            p.drawPixmap(to.topLeft(), stretched(pixmap, QRectF(source), to.size(), smooth));
            return;
        }
        render::forEachBand(to, {}, deviceBand, [&](int y, int h) {
            p.drawPixmap(QPoint(to.left(), to.top() + y),
                         stretched(pixmap, QRectF(source.left(), source.top(), source.width(), h / dpr),
                                   QSize(to.width(), h), smooth));
        });
    };
    // Drawn from the patch each time, piece by piece: corners as they are,
    // edges from their tiles, the middle as a flat fill; the pieces never
    // overlap, so the painter's opacity fades them as one. Pieces outside
    // what is repainted are skipped.
    const AxisSlices xs = slicesFor(outer.left(), outer.right() + 1, patch.pixmap.width(), patch.edge, sliceX);
    const AxisSlices ys = slicesFor(outer.top(), outer.bottom() + 1, patch.pixmap.height(), patch.edge, sliceY);
    for (int i = 0; i < xs.count; ++i)
        for (int j = 0; j < ys.count; ++j) {
            const QRect target(QPoint(xs.dst[i][0], ys.dst[j][0]), QPoint(xs.dst[i][1] - 1, ys.dst[j][1] - 1));
            if (target.isEmpty() || (!visible.isNull() && !visible.intersects(target)))
                continue;
            const bool stretchX = xs.count == 3 && i == 1, stretchY = ys.count == 3 && j == 1;
            const QRect source(QPoint(xs.src[i][0], ys.src[j][0]), QPoint(xs.src[i][1] - 1, ys.src[j][1] - 1));
            if (stretchX && stretchY) {
                const QRect middle = visible.isNull() ? target : target & visible;
                if (device) {
                    const QRect to = device->map(middle);
                    render::forEachBand(to, {}, deviceBand, [&](int y, int h) {
                        p.fillRect(QRect(to.left(), to.top() + y, to.width(), h), patch.middle);
                    });
                } else {
                    render::fillInBands(p, QRegion(middle), patch.middle);
                }
            } else if (stretchX) { // top or bottom edge: the column tile along it
                for (int x = target.left(); x <= target.right(); x += kTile) {
                    const QRect piece(x, target.top(), std::min(kTile, target.right() + 1 - x), target.height());
                    if (visible.isNull() || visible.intersects(piece))
                        blit(piece, patch.columnTile, QRect(0, source.top(), piece.width(), piece.height()));
                }
            } else if (stretchY) { // a side: the row tile down it
                for (int y = target.top(); y <= target.bottom(); y += kTile) {
                    const QRect piece(target.left(), y, target.width(), std::min(kTile, target.bottom() + 1 - y));
                    if (visible.isNull() || visible.intersects(piece))
                        blit(piece, patch.rowTile, QRect(source.left(), 0, piece.width(), piece.height()), true);
                }
            } else {
                blit(target, patch.pixmap, source);
            }
        }
    device.reset();
    p.restore();
}

double BoxDecoration::effectiveRadius(const QRectF &rect) const
{
    if (radius < 0)
        return std::min(rect.width(), rect.height()) / 2;
    return std::min(radius, std::min(rect.width(), rect.height()) / 2);
}

QMarginsF BoxDecoration::shadowExtent() const
{
    if (!shadow)
        return {};
    const double reach = std::ceil(blurSigma(shadow->blur) * 3) + shadow->spread + 1;
    return QMarginsF(reach - shadow->offset.x(), reach - shadow->offset.y(), reach + shadow->offset.x(),
                     reach + shadow->offset.y());
}

void BoxDecoration::paint(QPainter &p, const QRectF &rect) const
{
    const double r = effectiveRadius(rect);
    if (shadow)
        paintBoxShadow(p, rect, r, *shadow);
    const bool filled = fill.alpha() > 0;
    const bool bordered = borderWidth > 0 && borderColor.alpha() > 0;
    if (!filled && !bordered)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString key = QStringLiteral("box:%1/%2/%3/%4")
                            .arg(filled ? fill.rgba() : 0, 0, 16)
                            .arg(bordered ? borderColor.rgba() : 0, 0, 16)
                            .arg(borderWidth)
                            .arg(r);
    // Corners reach the radius and the border in from each side; past
    // them each row and column of an edge is the same all along.
    const int corner = int(std::ceil(std::max(r, borderWidth))) + 1;
    drawSliced(p, rect, corner, key, [&](QPainter &q, const QRectF &box) {
        if (filled) {
            q.setPen(Qt::NoPen);
            q.setBrush(fill);
            q.drawRoundedRect(box, r, r);
        }
        if (bordered) {
            // The border is drawn inside the box's outline.
            const double h = borderWidth / 2;
            QPen pen(borderColor, borderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            q.setPen(pen);
            q.setBrush(Qt::NoBrush);
            const double ir = std::max(0.0, r - h);
            q.drawRoundedRect(box.adjusted(h, h, -h, -h), ir, ir);
        }
    }, filled ? fill : QColor(Qt::transparent));
    p.restore();
}

} // namespace ui
