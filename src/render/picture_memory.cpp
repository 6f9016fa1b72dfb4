#include "render/picture_memory.h"

#include "render/blend.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace render {

namespace {

// Smaller pictures come and go with little cost.
constexpr std::size_t kKeptFrom = std::size_t(1) << 20;
constexpr std::size_t kKeptBlocks = kPicturesForAMove;
// Memory pages are 4 KB or larger: a write every 4 KB reaches each one.
constexpr std::size_t kPageBytes = 4096;

struct Block {
    uchar *pixels = nullptr;
    std::size_t bytes = 0;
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

// The thread that makes memory ready: its own, at idle priority, so that
// it runs only where a core has nothing else to do, never in a frame's
// way. Never destroyed, like the memory it fills.
QThreadPool &preparer()
{
    static auto *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setThreadPriority(QThread::IdlePriority);
        return p;
    }();
    return *pool;
}

Block allocate(std::size_t bytes)
{
    Block b;
    void *p = nullptr;
#ifdef MADV_HUGEPAGE
    // On whole huge pages where the system gives them: mapped in by a fault
    // per 2 MB instead of one per 4 KB (four pictures of a 2x window were
    // 15,000 faults, 40 ms of a core). The tail short of a whole huge page
    // keeps small ones, so no more is resident than asked.
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    if (posix_memalign(&p, kHugePage, bytes) == 0)
        madvise(p, bytes, MADV_HUGEPAGE);
    else
        p = nullptr;
#else
    p = std::malloc(bytes);
#endif
    if (p) {
        b.pixels = static_cast<uchar *>(p);
        b.bytes = bytes;
    }
    return b;
}

void release(const Block &b) { std::free(b.pixels); }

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

std::size_t bytesFor(const QSize &pixels)
{
    return std::size_t(std::max(pixels.width(), 0)) * 4 * std::size_t(std::max(pixels.height(), 0));
}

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
    if (blendable(image))
        copyPixels(image, from, copy, QPoint());
    else
        copyPixels(image.copy(from).convertToFormat(QImage::Format_ARGB32_Premultiplied), QRect(QPoint(), from.size()),
                   copy, QPoint());
    return copy;
}

void preparePictures(const QSize &pixels)
{
    const std::size_t bytes = bytesFor(pixels);
    if (bytes < kKeptFrom)
        return;
    int missing = int(kKeptBlocks);
    {
        std::lock_guard<std::mutex> lock(kept().mutex);
        missing -= int(std::count_if(kept().blocks.begin(), kept().blocks.end(),
                                     [bytes](const Block &b) { return b.bytes >= bytes; }));
    }
    if (missing <= 0)
        return;
    preparer().start([bytes, missing] {
        for (int i = 0; i < missing; ++i) {
            const Block b = allocate(bytes);
            if (!b.pixels)
                return;
            // A write to every page maps it in, here rather than in a
            // frame. Through volatile: zeroing fresh memory is a write the
            // compiler may drop, as it knows that memory to be zero.
            auto *pixels = static_cast<volatile uchar *>(b.pixels);
            for (std::size_t at = 0; at < bytes; at += kPageBytes)
                pixels[at] = 0;
            keep(b);
        }
    });
}

void waitForPreparedPictures() { preparer().waitForDone(); }

std::size_t keptPictureBytes()
{
    std::lock_guard<std::mutex> lock(kept().mutex);
    std::size_t sum = 0;
    for (const Block &b : kept().blocks)
        sum += b.bytes;
    return sum;
}

} // namespace render
