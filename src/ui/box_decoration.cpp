#include "ui/box_decoration.h"

#include "ui/bands.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>
#include <vector>

namespace ui {

namespace {

int g_patches = 0;

// Material/CSS convention from blur radius to Gaussian sigma.
double blurSigma(double blur) { return blur > 0 ? blur * 0.57735 + 0.5 : 0; }

void gaussianBlurAlpha(QImage &img, double sigma)
{
    if (sigma <= 0)
        return;
    const int r = int(std::ceil(sigma * 3));
    std::vector<float> k(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; ++i) {
        k[i + r] = std::exp(-(i * i) / (2 * sigma * sigma));
        sum += k[i + r];
    }
    for (auto &v : k)
        v /= sum;
    const int w = img.width(), h = img.height();
    std::vector<float> src(w * h), tmp(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src[y * w + x] = img.constScanLine(y)[x];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = 0;
            for (int i = -r; i <= r; ++i) {
                const int xx = std::clamp(x + i, 0, w - 1);
                a += src[y * w + xx] * k[i + r];
            }
            tmp[y * w + x] = a;
        }
    for (int y = 0; y < h; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            float a = 0;
            for (int i = -r; i <= r; ++i) {
                const int yy = std::clamp(y + i, 0, h - 1);
                a += tmp[yy * w + x] * k[i + r];
            }
            line[x] = uchar(std::clamp(int(std::lround(a)), 0, 255));
        }
    }
}

struct Patch {
    QPixmap pixmap;
    int margin;  // blur reach outside the shape
    int corner;  // corner size inside the shape
};

// A square patch: the shadow of a small rounded square whose sides are
// only corners, so the middle row/column can be stretched for any box.
const Patch &patchFor(double radius, double sigma, QRgb color)
{
    static QCache<QString, Patch> cache(64);
    const QString key = QStringLiteral("%1/%2/%3").arg(radius, 0, 'f', 2).arg(sigma, 0, 'f', 2).arg(color, 0, 16);
    if (Patch *p = cache.object(key))
        return *p;
    const int margin = int(std::ceil(sigma * 3));
    const int corner = int(std::ceil(radius)) + 1;
    const int core = 2 * corner + 1;
    const int size = core + 2 * margin;
    QImage mask(size, size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::black);
        mp.drawRoundedRect(QRectF(margin, margin, core, core), radius, radius);
    }
    gaussianBlurAlpha(mask, sigma);
    QImage colored(size, size, QImage::Format_ARGB32_Premultiplied);
    colored.fill(Qt::transparent);
    {
        QPainter cp(&colored);
        cp.drawImage(0, 0, mask);
        cp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        cp.fillRect(colored.rect(), QColor::fromRgb(color));
    }
    auto *patch = new Patch{QPixmap::fromImage(colored), margin, corner};
    ++g_patches;
    cache.insert(key, patch, 1);
    return *cache.object(key);
}

} // namespace

int shadowPatchesMade() { return g_patches; }

void drawCached(QPainter &p, const QRectF &area, const QString &key, const std::function<void(QPainter &)> &paint,
                bool opacitySafe)
{
    const QTransform t = p.deviceTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect whole = area.toAlignedRect();
    // The device transform holds the pixel ratio besides any move; only a
    // whole ratio keeps whole logical pixels on whole device pixels.
    const bool wholePixels = QRectF(whole) == area && t.type() <= QTransform::TxScale && t.m11() == dpr &&
                             t.m22() == dpr && dpr == std::round(dpr) && t.dx() == std::round(t.dx()) &&
                             t.dy() == std::round(t.dy());
    if (!wholePixels || whole.isEmpty() || (p.opacity() < 1 && !opacitySafe)) {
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
    drawPixmapInBands(p, whole.topLeft(), pm);
}

void paintBoxShadow(QPainter &p, const QRectF &box, double radius, const BoxShadow &shadow)
{
    if (shadow.color.alpha() == 0)
        return;
    const QRectF shape = box.adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread)
                             .translated(shadow.offset);
    const double r = std::max(0.0, radius + shadow.spread);
    // Quantise the blur so a pulsing glow reuses a handful of patches.
    const double sigma = std::round(blurSigma(shadow.blur) * 2) / 2;
    const Patch &patch = patchFor(r, sigma, shadow.color.rgb());
    const int m = patch.margin, c = patch.corner;
    const QRect outer = shape.adjusted(-m, -m, m, m).toAlignedRect();
    if (outer.width() < 2 * (m + c) + 1 || outer.height() < 2 * (m + c) + 1) {
        // Too small to slice: draw the whole patch scaled.
        p.save();
        p.setOpacity(p.opacity() * shadow.color.alphaF());
        p.drawPixmap(outer, patch.pixmap);
        p.restore();
        return;
    }
    const int e = m + c; // edge size of each slice
    const int size = patch.pixmap.width();
    const int mid = size - 2 * e;
    p.save();
    p.setOpacity(p.opacity() * shadow.color.alphaF());
    // The slices never overlap, so the painter's opacity may fade them as one.
    const QString key = QStringLiteral("glow:%1/%2/%3").arg(r, 0, 'f', 2).arg(sigma, 0, 'f', 2).arg(shadow.color.rgb(), 0, 16);
    drawCached(
        p, QRectF(outer), key,
        [&](QPainter &q) {
            const int L = outer.left(), T = outer.top(), R = outer.right() + 1, B = outer.bottom() + 1;
            const auto piece = [&](int x0, int y0, int x1, int y1, int sx, int sy, int sw, int sh) {
                q.drawPixmap(QRect(x0, y0, x1 - x0, y1 - y0), patch.pixmap, QRect(sx, sy, sw, sh));
            };
            piece(L, T, L + e, T + e, 0, 0, e, e);
            piece(R - e, T, R, T + e, size - e, 0, e, e);
            piece(L, B - e, L + e, B, 0, size - e, e, e);
            piece(R - e, B - e, R, B, size - e, size - e, e, e);
            piece(L + e, T, R - e, T + e, e, 0, mid, e);
            piece(L + e, B - e, R - e, B, e, size - e, mid, e);
            piece(L, T + e, L + e, B - e, 0, e, e, mid);
            piece(R - e, T + e, R, B - e, size - e, e, e, mid);
            piece(L + e, T + e, R - e, B - e, e, e, mid, mid);
        },
        true);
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
    drawCached(p, rect, key, [&](QPainter &q) {
        if (filled) {
            q.setPen(Qt::NoPen);
            q.setBrush(fill);
            q.drawRoundedRect(rect, r, r);
        }
        if (bordered) {
            // The border is drawn inside the box's outline.
            const double h = borderWidth / 2;
            QPen pen(borderColor, borderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            q.setPen(pen);
            q.setBrush(Qt::NoBrush);
            const double ir = std::max(0.0, r - h);
            q.drawRoundedRect(rect.adjusted(h, h, -h, -h), ir, ir);
        }
    });
    p.restore();
}

} // namespace ui
