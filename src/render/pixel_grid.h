#pragma once

#include <cmath>

namespace render {

// The smallest logical step that lands on whole device pixels at pixel
// ratio `dpr`: 1 at whole ratios, 2 at 1.5, 4 at 1.25; 1 where none is small.
inline int gridStep(double dpr)
{
    for (int k = 1; k <= 8; ++k)
        if (const double v = k * dpr; std::abs(v - std::round(v)) < 1e-6)
            return k;
    return 1;
}

// The logical coordinate at or before `x` that starts a whole device pixel.
// A picture rendered at its own origin and laid there shows what painting
// in place shows; at a device pixel's fraction every edge inside would
// round the other way.
inline int floorToGrid(int x, double dpr)
{
    const int k = gridStep(dpr);
    return int(std::floor(double(x) / k)) * k;
}

// The device pixel where a picture drawn whole with its top-left at device
// coordinate `v` off the pixel grid (a fade laying the pixels it rendered)
// is laid, one to one: the nearest, halves up. The raster engine would
// scale it by an inexact one, several times slower, and round a half
// either way depending on the clip.
inline int laidAtPixel(double v) { return int(std::floor(v + 0.5)); }

} // namespace render
