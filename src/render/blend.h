#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace render {

// Pixel work straight on images, for the few narrow areas a frame repaints:
// one tight loop per row, where the painter would set up a blend per row of
// a strip a few pixels wide. Results equal the raster engine's to the bit.
// Both images are 32-bit premultiplied (or RGB32 for the target); areas
// are in device pixels and must lie inside the images.

// Whether `image` can be written by these routines.
bool blendable(const QImage &image);

// Fills `area` of `target` with the opaque colour `color`.
void fillOpaque(QImage &target, const QRect &area, QRgb color);

// Lays `source`'s `from` area over `target` with its top-left at `at`
// (source-over, as QPainter draws a premultiplied image at full opacity).
void blendOver(QImage &target, QPoint at, const QImage &source, const QRect &from);

// The constant alpha (0 to 255) the raster engine blends an image with at
// painter opacity `opacity`.
int constAlpha(double opacity);

// Lays, with its top-left at `at` in `target`, the `from` area of a picture
// whose part fades within it: `beneath` is the picture without the part,
// `part` the part's own picture (`partAt` its pixel at from's top-left),
// laid over it at `partAlpha`, and the whole at `alpha` over the target;
// both alphas as constAlpha gives them. The same as painting the picture
// whole, then laying it, in one pass; `part` (null: none) must hold all of
// the area. With `under`, what the target holds there is read from it
// (`underAt` its pixel at `at`), and the target only written.
void blendWithFadingPart(QImage &target, QPoint at, const QImage &beneath, const QRect &from, const QImage *part,
                         QPoint partAt, int partAlpha, int alpha, const QImage *under = nullptr,
                         QPoint underAt = QPoint());

// Makes `area` of `target` transparent.
void clearPixels(QImage &target, const QRect &area);

// Copies `area` of `source` into `target` with its top-left at `at`.
void copyPixels(const QImage &source, const QRect &area, QImage &target, QPoint at);

// Copies `bytes` from `from` to `to` past the caches, for a copy far larger
// than they are, whose target is not read again soon: row by row, a plain
// copy first reads every line it is about to overwrite, and costs three
// times as much here. Call streamedCopiesDone() before another thread
// reads what was copied.
void streamCopy(uchar *to, const uchar *from, size_t bytes);
void streamedCopiesDone();
// copyPixels for a large area: shared by two threads.
void copyPixelsShared(const QImage &source, const QRect &area, QImage &target, QPoint at);

} // namespace render
