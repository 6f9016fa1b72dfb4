/*
 * Fills, blends and copies rectangles of 32-bit pixels directly in QImage memory, without a
 * QPainter. Blending and copying first clip the transfer to both images, then walk the two by
 * their own strides; blending hands each row to a source-over routine that uses SSE2 where
 * available. The pixel routines do not check formats themselves: they assume four bytes a pixel
 * and premultiplied colour, which is what the format test accepts.
 */
#include "ui/blend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui {

namespace {

// x × a / 255 for each channel, rounded as the raster engine rounds.
inline quint32 byteMul(quint32 x, quint32 a)
{
    // Two channels are multiplied at once, each with 16 bits of room. The largest sum, 65025 + 254
    // + 128 = 65407, still fits, so nothing carries into the neighbour. For 200 × 128: 25600 + 100
    // + 128 = 25828, and the high byte is 100.
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

#if defined(__SSE2__)
// Source-over of four premultiplied pixels (held in a vector) onto four.
inline __m128i over4(__m128i s, __m128i d)
{
    const __m128i rbMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    __m128i a = _mm_srli_epi32(s, 24);
    // Copies each pixel's alpha into both of its 16-bit lanes, so one multiply scales two
    // channels.
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i inv = _mm_sub_epi16(full, a);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), inv);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, rbMask), inv);
    ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
    rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half);
    // Alpha and green already sit in the high bytes where they belong; red and blue move down to
    // theirs.
    d = _mm_or_si128(_mm_andnot_si128(rbMask, ag), _mm_srli_epi16(rb, 8));
    // Bytes cannot overflow: a premultiplied channel is at most its alpha a, and the scaled target
    // at most 255 - a.
    return _mm_add_epi8(s, d);
}
#endif

void overRow(quint32 *dst, const quint32 *src, int n)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff)
            continue; // four clear pixels: the target shows through
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), over4(s, d));
    }
    // A strip a glyph wide leaves a pixel or three: the same arithmetic on
    // a part of a vector.
    if (i + 2 <= n) {
        // The 64-bit load zeroes the upper half, so the test for clear pixels still compares the
        // whole vector.
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xffff) {
            const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(dst + i));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(dst + i), over4(s, d));
        }
        i += 2;
    }
    if (i < n) {
        if (const quint32 s = src[i]; s != 0)
            dst[i] = quint32(_mm_cvtsi128_si32(over4(_mm_cvtsi32_si128(int(s)), _mm_cvtsi32_si128(int(dst[i])))));
        ++i;
    }
#endif
    // With SSE2 nothing is left by now: a row of 7 went as 4, 2 and 1.
    for (; i < n; ++i) {
        const quint32 s = src[i];
        if (s >= 0xff000000u)
            dst[i] = s;
        else if (s != 0)
            dst[i] = s + byteMul(dst[i], 255 - (s >> 24));
    }
}

// Clips a transfer of `from` (source pixels) to `at` (target pixels) to
// both images; false when nothing is left.
bool clipTransfer(const QImage &source, QRect &from, QPoint &at, const QImage &target)
{
    const QRect src = from & source.rect();
    // Whatever was cut from the source's left or top moves the target point by as much: a `from`
    // starting at x -2 with `at` x 5 lands at x 7.
    const QRect dst(at + (src.topLeft() - from.topLeft()), src.size());
    const QRect inside = dst & target.rect();
    if (inside.isEmpty())
        return false;
    // The cut made by the target is carried back to the source, so both rectangles keep the same
    // size.
    from = QRect(src.topLeft() + (inside.topLeft() - dst.topLeft()), inside.size());
    at = inside.topLeft();
    return true;
}

} // namespace

bool blendable(const QImage &image)
{
    const QImage::Format f = image.format();
    return !image.isNull() &&
           (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied);
}

void fillOpaque(QImage &target, const QRect &area, QRgb color)
{
    const QRect r = area & target.rect();
    // The colour's own alpha is overridden, so the area ends up opaque.
    const quint32 value = 0xff000000u | color;
    const qsizetype stride = target.bytesPerLine();
    uchar *row = target.bits() + r.top() * stride + r.left() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
        std::fill_n(reinterpret_cast<quint32 *>(row), r.width(), value);
}

// An opaque target stays opaque, since 255 scaled by 255 - a gives exactly 255 - a.
void blendOver(QImage &target, QPoint at, const QImage &source, const QRect &from)
{
    QRect src = from;
    if (!clipTransfer(source, src, at, target))
        return;
    const qsizetype toStride = target.bytesPerLine(), fromStride = source.bytesPerLine();
    uchar *to = target.bits() + at.y() * toStride + at.x() * 4;
    const uchar *row = source.constBits() + src.top() * fromStride + src.left() * 4;
    for (int y = 0; y < src.height(); ++y, to += toStride, row += fromStride)
        overRow(reinterpret_cast<quint32 *>(to), reinterpret_cast<const quint32 *>(row), src.width());
}

void copyPixels(const QImage &source, const QRect &area, QImage &target, QPoint at)
{
    QRect src = area;
    if (!clipTransfer(source, src, at, target))
        return;
    const qsizetype toStride = target.bytesPerLine(), fromStride = source.bytesPerLine();
    uchar *to = target.bits() + at.y() * toStride + at.x() * 4;
    const uchar *row = source.constBits() + src.top() * fromStride + src.left() * 4;
    // Alpha is copied too, so clear source pixels replace the target's instead of letting them
    // show through.
    for (int y = 0; y < src.height(); ++y, to += toStride, row += fromStride)
        std::memcpy(to, row, size_t(src.width()) * 4);
}

} // namespace ui
