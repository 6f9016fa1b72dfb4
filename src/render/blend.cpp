#include "render/blend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace render {

namespace {

// x × a / 255 for each channel, rounded as the raster engine rounds.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

#if defined(__SSE2__)
// byteMul() of four pixels by one alpha, held in every 16-bit lane.
inline __m128i mul4(__m128i x, __m128i a)
{
    const __m128i rbMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(x, 8), a);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(x, rbMask), a);
    ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
    rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half);
    return _mm_or_si128(_mm_andnot_si128(rbMask, ag), _mm_srli_epi16(rb, 8));
}

// Source-over of four premultiplied pixels (held in a vector) onto four.
inline __m128i over4(__m128i s, __m128i d)
{
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    return _mm_add_epi8(s, mul4(d, _mm_sub_epi16(_mm_set1_epi16(0xff), a)));
}
#elif defined(__aarch64__)
// 255 - alpha in every byte of its pixel.
inline uint8x16_t inverseAlpha(uint8x16_t s)
{
    const uint32x4_t a = vshrq_n_u32(vreinterpretq_u32_u8(s), 24);
    return vmvnq_u8(vreinterpretq_u8_u32(vmulq_n_u32(a, 0x01010101u)));
}

// Source-over of four premultiplied pixels onto four: each channel of the
// target times 255 - alpha, rounded as byteMul() rounds, plus the source.
inline uint8x16_t over4(uint8x16_t s, uint8x16_t d)
{
    const uint8x16_t inv = inverseAlpha(s);
    uint16x8_t lo = vmull_u8(vget_low_u8(d), vget_low_u8(inv));
    uint16x8_t hi = vmull_high_u8(d, inv);
    lo = vsraq_n_u16(lo, lo, 8); // x + (x >> 8)
    hi = vsraq_n_u16(hi, hi, 8);
    // (… + 0x80) >> 8, narrowed back to bytes.
    return vaddq_u8(s, vrshrn_high_n_u16(vrshrn_n_u16(lo, 8), hi, 8));
}

// byteMul() of four pixels by one alpha.
inline uint8x16_t mul4(uint8x16_t x, uint8x8_t a)
{
    uint16x8_t lo = vmull_u8(vget_low_u8(x), a);
    uint16x8_t hi = vmull_u8(vget_high_u8(x), a);
    lo = vsraq_n_u16(lo, lo, 8);
    hi = vsraq_n_u16(hi, hi, 8);
    return vrshrn_high_n_u16(vrshrn_n_u16(lo, 8), hi, 8);
}

// The same on two pixels, for the tail of a narrow strip.
inline uint8x8_t over2(uint8x8_t s, uint8x8_t d)
{
    const uint8x8_t inv = vget_low_u8(inverseAlpha(vcombine_u8(s, s)));
    uint16x8_t x = vmull_u8(d, inv);
    x = vsraq_n_u16(x, x, 8);
    return vadd_u8(s, vrshrn_n_u16(x, 8));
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
#elif defined(__aarch64__)
    for (; i + 4 <= n; i += 4) {
        const uint32x4_t s = vld1q_u32(src + i);
        if (vmaxvq_u32(s) == 0)
            continue; // four clear pixels: the target shows through
        const uint8x16_t d = vreinterpretq_u8_u32(vld1q_u32(dst + i));
        vst1q_u32(dst + i, vreinterpretq_u32_u8(over4(vreinterpretq_u8_u32(s), d)));
    }
    if (i + 2 <= n) {
        const uint32x2_t s = vld1_u32(src + i);
        if (vmaxv_u32(s) != 0) {
            const uint8x8_t d = vreinterpret_u8_u32(vld1_u32(dst + i));
            vst1_u32(dst + i, vreinterpret_u32_u8(over2(vreinterpret_u8_u32(s), d)));
        }
        i += 2;
    }
    if (i < n) {
        if (const quint32 s = src[i]; s != 0)
            dst[i] = vget_lane_u32(vreinterpret_u32_u8(over2(vreinterpret_u8_u32(vdup_n_u32(s)),
                                                             vreinterpret_u8_u32(vdup_n_u32(dst[i])))), 0);
        ++i;
    }
#endif
    for (; i < n; ++i) {
        const quint32 s = src[i];
        if (s >= 0xff000000u)
            dst[i] = s;
        else if (s != 0)
            dst[i] = s + byteMul(dst[i], 255 - (s >> 24));
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define COPPERWHISTLER_AVX2 1
// mul4() and over4() on eight pixels, where the processor has AVX2 (asked
// at run time: the build assumes only SSE2).
__attribute__((target("avx2"))) inline __m256i mul8(__m256i x, __m256i a)
{
    const __m256i rbMask = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80);
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(x, 8), a);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(x, rbMask), a);
    ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
    rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
    return _mm256_or_si256(_mm256_andnot_si256(rbMask, ag), _mm256_srli_epi16(rb, 8));
}

__attribute__((target("avx2"))) inline __m256i over8(__m256i s, __m256i d)
{
    __m256i a = _mm256_srli_epi32(s, 24);
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    return _mm256_add_epi8(s, mul8(d, _mm256_sub_epi16(_mm256_set1_epi16(0xff), a)));
}

// fadingPartRow() eight pixels at a time from pixel i; returns the pixels
// done. Streamed, dst + i must lie on 32 bytes.
template <bool Streamed>
__attribute__((target("avx2"))) int fadingPartRowAvx2(quint32 *dst, const quint32 *under, const quint32 *beneath,
                                                       const quint32 *part, int i, int n, quint32 partAlpha,
                                                       quint32 alpha)
{
    const __m256i pa = _mm256_set1_epi16(short(partAlpha)), wa = _mm256_set1_epi16(short(alpha));
    for (; i + 8 <= n; i += 8) {
        __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(beneath + i));
        if (partAlpha) {
            const __m256i f = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(part + i));
            if (!_mm256_testz_si256(f, f))
                q = over8(mul8(f, pa), q);
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(under + i));
        const __m256i out = over8(alpha == 255 ? q : mul8(q, wa), d);
        if constexpr (Streamed)
            _mm256_stream_si256(reinterpret_cast<__m256i *>(dst + i), out);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i), out);
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// One row of blendWithFadingPart: q = part at partAlpha over beneath, then
// q at alpha over under, into dst; each step rounded as the raster
// engine's blend.
void fadingPartRow(quint32 *dst, const quint32 *under, const quint32 *beneath, const quint32 *part, int n,
                   quint32 partAlpha, quint32 alpha)
{
    if (!part)
        partAlpha = 0;
    int i = 0;
#if defined(COPPERWHISTLER_AVX2)
    if (hasAvx2()) {
        // Where the target is only written, past the caches: it is not
        // read back, and a line written in place is read in first.
        if (under != dst && n >= 64) {
            i = int(((32 - (reinterpret_cast<std::uintptr_t>(dst) & 31)) & 31) / 4);
            fadingPartRow(dst, under, beneath, part, i, partAlpha, alpha);
            i = fadingPartRowAvx2<true>(dst, under, beneath, part, i, n, partAlpha, alpha);
        } else {
            i = fadingPartRowAvx2<false>(dst, under, beneath, part, 0, n, partAlpha, alpha);
        }
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i pa = _mm_set1_epi16(short(partAlpha)), wa = _mm_set1_epi16(short(alpha));
    for (; i + 4 <= n; i += 4) {
        __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i *>(beneath + i));
        if (partAlpha) {
            const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i *>(part + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(f, zero)) != 0xffff)
                q = over4(mul4(f, pa), q);
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(under + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), over4(alpha == 255 ? q : mul4(q, wa), d));
    }
#elif defined(__aarch64__)
    const uint8x8_t pa = vdup_n_u8(uint8_t(partAlpha)), wa = vdup_n_u8(uint8_t(alpha));
    for (; i + 4 <= n; i += 4) {
        uint8x16_t q = vreinterpretq_u8_u32(vld1q_u32(beneath + i));
        if (partAlpha) {
            const uint32x4_t f = vld1q_u32(part + i);
            if (vmaxvq_u32(f) != 0)
                q = over4(mul4(vreinterpretq_u8_u32(f), pa), q);
        }
        const uint8x16_t d = vreinterpretq_u8_u32(vld1q_u32(under + i));
        vst1q_u32(dst + i, vreinterpretq_u32_u8(over4(alpha == 255 ? q : mul4(q, wa), d)));
    }
#endif
    for (; i < n; ++i) {
        quint32 q = beneath[i];
        if (partAlpha && part[i]) {
            const quint32 f = byteMul(part[i], partAlpha);
            q = f + byteMul(q, 255 - (f >> 24));
        }
        if (alpha != 255)
            q = byteMul(q, alpha);
        dst[i] = q + byteMul(under[i], 255 - (q >> 24));
    }
}

// Clips a transfer of `from` (source pixels) to `at` (target pixels) to
// both images; false when nothing is left.
bool clipTransfer(const QImage &source, QRect &from, QPoint &at, const QImage &target)
{
    const QRect src = from & source.rect();
    const QRect dst(at + (src.topLeft() - from.topLeft()), src.size());
    const QRect inside = dst & target.rect();
    if (inside.isEmpty())
        return false;
    from = QRect(src.topLeft() + (inside.topLeft() - dst.topLeft()), inside.size());
    at = inside.topLeft();
    return true;
}

// Calls rows(first, end) over the rows of an area of `size`. Bound by
// memory, two cores move a large area faster than one does: such an area
// is shared with a thread of its own, half the rows each.
template <typename Rows>
void byRows(QSize size, const Rows &rows)
{
    constexpr qint64 kTwoThreadsFrom = 256 * 1024; // pixels
    const int height = size.height();
    if (qint64(size.width()) * height >= kTwoThreadsFrom) {
        std::thread other;
        try {
            other = std::thread(rows, height / 2, height);
        } catch (const std::system_error &) { // no thread to be had: alone
            rows(0, height);
            return;
        }
        rows(0, height / 2);
        other.join();
    } else {
        rows(0, height);
    }
}

// Calls each(to, from, pixels) for every row of `from` in `source`, laid
// with its top-left at `at` in `target`, both clipped to the images; with
// `shared`, a large area's rows are shared as byRows shares them.
template <typename Each>
void transferRows(QImage &target, QPoint at, const QImage &source, const QRect &from, const Each &each,
                  bool shared = false)
{
    QRect src = from;
    if (!clipTransfer(source, src, at, target))
        return;
    const qsizetype toStride = target.bytesPerLine(), fromStride = source.bytesPerLine();
    uchar *to = target.bits() + at.y() * toStride + at.x() * 4;
    const uchar *row = source.constBits() + src.top() * fromStride + src.left() * 4;
    const int width = src.width();
    auto rows = [&](int first, int end) {
        for (int y = first; y < end; ++y)
            each(to + y * toStride, row + y * fromStride, width);
    };
    if (shared)
        byRows(src.size(), rows);
    else
        rows(0, src.height());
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
    const quint32 value = 0xff000000u | color;
    const qsizetype stride = target.bytesPerLine();
    uchar *row = target.bits() + r.top() * stride + r.left() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
        std::fill_n(reinterpret_cast<quint32 *>(row), r.width(), value);
}

void clearPixels(QImage &target, const QRect &area)
{
    const QRect r = area & target.rect();
    const qsizetype stride = target.bytesPerLine();
    uchar *row = target.bits() + r.top() * stride + r.left() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
        std::memset(row, 0, size_t(r.width()) * 4);
}

void blendOver(QImage &target, QPoint at, const QImage &source, const QRect &from)
{
    transferRows(target, at, source, from, [](uchar *to, const uchar *row, int n) {
        overRow(reinterpret_cast<quint32 *>(to), reinterpret_cast<const quint32 *>(row), n);
    });
}

int constAlpha(double opacity)
{
    // The engine keeps an opacity in whole 256ths, cut off, and blends in
    // 255ths.
    const int in256 = std::clamp(int(opacity * 256), 0, 256);
    return (in256 * 255) >> 8;
}

void blendWithFadingPart(QImage &target, QPoint at, const QImage &beneath, const QRect &from, const QImage *part,
                         QPoint partAt, int partAlpha, int alpha, const QImage *under, QPoint underAt)
{
    if (alpha <= 0 && !under)
        return;
    const QPoint toPart = partAt - from.topLeft();
    QRect src = from;
    QPoint dst = at;
    if (!clipTransfer(beneath, src, dst, target))
        return;
    const QRect inPart = src.translated(toPart);
    if (part && !part->rect().contains(inPart))
        return;
    const QRect inUnder(underAt + (dst - at), src.size());
    if (under && !under->rect().contains(inUnder))
        return;
    const qsizetype toStride = target.bytesPerLine(), fromStride = beneath.bytesPerLine();
    uchar *to = target.bits() + dst.y() * toStride + dst.x() * 4;
    const uchar *row = beneath.constBits() + src.top() * fromStride + src.left() * 4;
    const qsizetype partStride = part ? part->bytesPerLine() : 0;
    const uchar *partRow = part ? part->constBits() + inPart.top() * partStride + inPart.left() * 4 : nullptr;
    const qsizetype underStride = under ? under->bytesPerLine() : toStride;
    const uchar *underRow = under ? under->constBits() + inUnder.top() * underStride + inUnder.left() * 4 : to;
    const int width = src.width();
    const quint32 a = quint32(std::clamp(alpha, 0, 255));
    auto rows = [=](int first, int end) {
        for (int y = first; y < end; ++y)
            fadingPartRow(reinterpret_cast<quint32 *>(to + y * toStride),
                          reinterpret_cast<const quint32 *>(underRow + y * underStride),
                          reinterpret_cast<const quint32 *>(row + y * fromStride),
                          partRow ? reinterpret_cast<const quint32 *>(partRow + y * partStride) : nullptr, width,
                          quint32(partAlpha), a);
        streamedCopiesDone();
    };
    byRows(src.size(), rows);
}

namespace {
void copyRow(uchar *to, const uchar *row, int n) { std::memcpy(to, row, size_t(n) * 4); }
} // namespace

void copyPixels(const QImage &source, const QRect &area, QImage &target, QPoint at)
{
    transferRows(target, at, source, area, copyRow);
}

void copyPixelsShared(const QImage &source, const QRect &area, QImage &target, QPoint at)
{
    transferRows(target, at, source, area, copyRow, true);
}

void streamCopy(uchar *to, const uchar *from, size_t bytes)
{
#if defined(__SSE2__)
    const size_t head = std::min(bytes, size_t(-reinterpret_cast<std::uintptr_t>(to) & 15));
    std::memcpy(to, from, head);
    to += head, from += head, bytes -= head;
    for (; bytes >= 64; bytes -= 64, to += 64, from += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 48));
        _mm_stream_si128(reinterpret_cast<__m128i *>(to), a);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + 48), d);
    }
#endif
    std::memcpy(to, from, bytes);
}

void streamedCopiesDone()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace render
