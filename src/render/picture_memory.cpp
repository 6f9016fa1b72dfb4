#include "render/picture_memory.h"

#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace render {

namespace {

// Smaller pictures come and go with little cost.
constexpr std::size_t kKeptFrom = std::size_t(1) << 20;
// As many as a page moving in over another uses at once (the page
// beneath, the page fading in, and the pictures inside that one).
constexpr std::size_t kKeptBlocks = 4;
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Block {
    uchar *pixels = nullptr;
    std::size_t bytes = 0;
    void *start = nullptr; // of the whole allocation
    std::size_t length = 0;
};

// Never destroyed: a picture may be given back as the program ends.
struct Kept {
    std::mutex mutex;
    std::vector<Block> blocks; // free for use again
};
Kept &kept()
{
    static auto *k = new Kept;
    return *k;
}

Block allocate(std::size_t bytes)
{
    Block b;
#if defined(__linux__)
    // On a large page where the kernel gives them: fewer faults to map in.
    const std::size_t length = bytes + kLargePage;
    void *start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start != MAP_FAILED) {
        const auto at = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
        b.pixels = reinterpret_cast<uchar *>(at);
#if defined(MADV_HUGEPAGE)
        madvise(b.pixels, bytes, MADV_HUGEPAGE);
#endif
        b.bytes = bytes;
        b.start = start;
        b.length = length;
    }
#else
    if (void *p = std::malloc(bytes)) {
        b.pixels = static_cast<uchar *>(p);
        b.bytes = bytes;
        b.start = p;
    }
#endif
    return b;
}

void release(const Block &b)
{
#if defined(__linux__)
    munmap(b.start, b.length);
#else
    std::free(b.start);
#endif
}

// Kept for the next picture; beyond the few kept, the smallest goes.
void keep(const Block &b)
{
    Block dropped;
    {
        std::lock_guard<std::mutex> lock(kept().mutex);
        kept().blocks.push_back(b);
        if (kept().blocks.size() <= kKeptBlocks)
            return;
        auto smallest = std::min_element(kept().blocks.begin(), kept().blocks.end(),
                                         [](const Block &x, const Block &y) { return x.bytes < y.bytes; });
        dropped = *smallest;
        kept().blocks.erase(smallest);
    }
    release(dropped);
}

// The smallest kept block that holds `bytes`, else a new one.
Block take(std::size_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(kept().mutex);
        auto best = kept().blocks.end();
        for (auto it = kept().blocks.begin(); it != kept().blocks.end(); ++it)
            if (it->bytes >= bytes && (best == kept().blocks.end() || it->bytes < best->bytes))
                best = it;
        if (best != kept().blocks.end()) {
            const Block b = *best;
            kept().blocks.erase(best);
            return b;
        }
    }
    return allocate(bytes);
}

void giveBack(void *info)
{
    auto *b = static_cast<Block *>(info);
    keep(*b);
    delete b;
}

std::size_t bytesFor(const QSize &pixels) { return std::size_t(std::max(pixels.width(), 0)) * 4 * std::size_t(std::max(pixels.height(), 0)); }

} // namespace

QImage newPicture(const QSize &pixels, double dpr)
{
    QImage image;
    const std::size_t bytes = bytesFor(pixels);
    if (bytes >= kKeptFrom) {
        const Block b = take(bytes);
        if (b.pixels)
            image = QImage(b.pixels, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
                           QImage::Format_ARGB32_Premultiplied, giveBack, new Block(b));
    }
    if (image.isNull() && !pixels.isEmpty())
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage copyPicture(const QImage &image, const QRect &area)
{
    const QRect from = area & image.rect();
    QImage copy = newPicture(from.size(), image.devicePixelRatio());
    if (copy.isNull())
        return copy;
    // RGB32 is premultiplied ARGB that is opaque throughout (0xffRRGGBB).
    const bool direct =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    const QImage source = direct ? image : image.copy(from).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPoint at = direct ? from.topLeft() : QPoint();
    for (int y = 0; y < from.height(); ++y) {
        const uchar *row = source.constScanLine(at.y() + y) + qsizetype(at.x()) * 4;
        std::memcpy(copy.scanLine(y), row, std::size_t(from.width()) * 4);
    }
    return copy;
}

void preparePictures(const QSize &pixels, int count)
{
    const std::size_t bytes = bytesFor(pixels);
    if (bytes < kKeptFrom || count <= 0)
        return;
    QThreadPool::globalInstance()->start([bytes, count] {
        for (int i = 0; i < count; ++i) {
            {
                // Those kept for a smaller window give way as these come.
                std::lock_guard<std::mutex> lock(kept().mutex);
                const auto ready = std::count_if(kept().blocks.begin(), kept().blocks.end(),
                                                 [bytes](const Block &b) { return b.bytes >= bytes; });
                if (ready >= count)
                    return;
            }
            Block b = allocate(bytes);
            if (!b.pixels)
                return;
            std::memset(b.pixels, 0, b.bytes); // every page mapped in now
            keep(b);
        }
    });
}

std::size_t keptPictureBytes()
{
    std::lock_guard<std::mutex> lock(kept().mutex);
    std::size_t sum = 0;
    for (const Block &b : kept().blocks)
        sum += b.bytes;
    return sum;
}

} // namespace render
