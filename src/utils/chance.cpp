#include "utils/chance.h"

#include <QRandomGenerator>
#include <chrono>
#include <optional>
#include <random>

namespace {

struct Fixed {
    std::function<qint64()> millis;
    std::mt19937_64 draws;
    qint64 start;      // microseconds at millisecond 0
    qint64 lastMillis; // of the latest reading
    qint64 sameMillis; // readings taken within it so far
};
std::optional<Fixed> g_fixed;

// Readings taken one after another, as the drops of a rain are made.
constexpr qint64 kMicrosBetweenReadings = 2;

} // namespace

qint64 Chance::wallMicros()
{
    if (g_fixed) {
        const qint64 ms = g_fixed->millis();
        g_fixed->sameMillis = ms == g_fixed->lastMillis ? g_fixed->sameMillis + 1 : 0;
        g_fixed->lastMillis = ms;
        return g_fixed->start + ms * 1000 + g_fixed->sameMillis * kMicrosBetweenReadings;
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

void Chance::fix(quint64 seed, std::function<qint64()> millis)
{
    // The seed picks the start (a date in 2024, to the microsecond) and
    // the draws; how often the rain resets never shifts a fact's draw.
    std::mt19937_64 pick(seed);
    const qint64 start = 1718000000000000LL + qint64(pick() % 100000000000ULL);
    g_fixed = Fixed{std::move(millis), std::mt19937_64(pick()), start, -1, 0};
}

void Chance::unfix()
{
    g_fixed.reset();
}
