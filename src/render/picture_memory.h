#pragma once

#include <QImage>

namespace render {

// A picture of `pixels` device pixels at pixel ratio `dpr`, premultiplied
// ARGB, its pixels not yet drawn. One as large as a page comes from memory
// kept for pictures: the first drawing into fresh memory costs more than
// the drawing itself (each page of it faulted in, and on a virtual machine
// backed by its host too), and every page moving in over another needs a
// few such pictures for as long as it moves.
QImage newPicture(const QSize &pixels, double dpr);

// A copy of `area` of `image`, premultiplied ARGB, made as newPicture
// makes its pictures.
QImage copyPicture(const QImage &image, const QRect &area);

// Has `count` pictures of `pixels` made ready in the background, so that
// the first page to move does not wait for their memory either.
void preparePictures(const QSize &pixels, int count);

// How many bytes of picture memory are kept for use again.
std::size_t keptPictureBytes();

} // namespace render
