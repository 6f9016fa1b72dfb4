#include "utils/chance.h"

#include <QRandomGenerator>
#include <chrono>
#include <optional>
#include <random>

namespace {

struct Fixed {
    std::mt19937_64 clock;
    std::mt19937_64 draws;
    qint64 micros;
};
std::optional<Fixed> g_fixed;

} // namespace

qint64 Chance::wallMicros()
{
    if (g_fixed) {
        // Readings a few hundred microseconds to a few milliseconds apart,
        // as drops reset within one frame or a few frames apart are.
        g_fixed->micros += qint64(g_fixed->clock() % 4000) + 1;
        return g_fixed->micros;
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int Chance::bounded(int bound)
{
    if (g_fixed)
        return int(std::uniform_int_distribution<int>(0, bound - 1)(g_fixed->draws));
    return int(QRandomGenerator::global()->bounded(bound));
}

void Chance::fix(quint64 seed)
{
    // Separate streams: how often the rain resets never shifts a fact's draw.
    // The clock starts at a plausible date (2024) plus the seed.
    g_fixed = Fixed{std::mt19937_64(seed), std::mt19937_64(seed ^ 0x9e3779b97f4a7c15ULL),
                    qint64(1718000000000000LL + qint64(seed % 1000000007ULL) * 1000)};
}
