#pragma once

#include <QImage>
#include <cmath>

namespace render {

// A picture of `pixels` device pixels at pixel ratio `dpr`, premultiplied
// ARGB, its pixels not yet drawn. One as large as a page comes from memory
// kept for pictures: the first drawing into fresh memory costs more than
// the drawing itself (each page of it faulted in, and on a virtual machine
// backed by its host too), and every page moving in over another needs a
// few such pictures for as long as it moves. Memory given back is kept for
// the next (a few pictures' worth).
QImage newPicture(const QSize &pixels, double dpr);

// The device pixels of a picture of `logical` at pixel ratio `dpr`: every
// pixel the size touches.
inline QSize picturePixels(const QSize &logical, double dpr)
{
    return QSize(int(std::ceil(logical.width() * dpr)), int(std::ceil(logical.height() * dpr)));
}

// A copy of `area` of `image`, premultiplied ARGB, made as newPicture
// makes its pictures.
QImage copyPicture(const QImage &image, const QRect &area);

// Makes ready, off the interface's thread, memory for as many pictures of
// `pixels` as are kept, its pages mapped in, so that the first pages to
// move do not wait for fresh memory in their first frame. Returns at once;
// memory already kept that is large enough counts.
void preparePictures(const QSize &pixels);
// Returns once the memory asked for so far is ready.
void waitForPreparedPictures();
// How many pictures a page moving in over another needs at once (the page
// beneath, the page fading in, and the pictures inside that one), and how
// many are kept.
constexpr int kPicturesForAMove = 4;

// How many bytes of picture memory are kept for use again.
std::size_t keptPictureBytes();

} // namespace render
