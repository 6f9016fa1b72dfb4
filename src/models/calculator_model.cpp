/*
 * Computes plastic, emission and water figures from plain numbers, picks verdicts for them and
 * writes numbers as text. The functions keep no state and can be called in any order. Amounts stay
 * unrounded doubles until treesFor, showersFor or formatFixed rounds them, with halves going away
 * from zero.
 */
#include "models/calculator_model.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <system_error>

namespace CalculatorModel {

namespace {
constexpr std::uint32_t kRed = 0xFFF44336;
constexpr std::uint32_t kOrange = 0xFFFF9800;
constexpr std::uint32_t kTerminalGreen = 0xFF00FF00;
} // namespace

// Sums grams, then converts to kilograms: 10 bottles and 10 bags are 200 + 50 = 250 g, or 0.25.
double weeklyWaste(double bottles, double bags, double containers, double straws, double cups)
{
    return (bottles * kGramsPerBottle + bags * kGramsPerBag + containers * kGramsPerContainer +
            straws * kGramsPerStraw + cups * kGramsPerCup) /
           1000;
}

double yearlyWaste(double weekly) { return 52 * weekly; }

// The rate is a percentage, not a fraction: 100 kg at 50 gives 600 - 50 * 0.88 = 556.
double yearlyEmissions(double plasticKg, double recyclingRate)
{
    return plasticKg * 6 - ((recyclingRate / 100) * plasticKg) * 0.88;
}

long long treesFor(double emissionsKg) { return roundHalfAwayFromZero(emissionsKg / 21); }

// Bottles and containers count 52 weeks, bags 12 months: 5, 4 and 3 give 780 + 48 + 312 = 1140.
double waterSaved(double bottlesPerWeek, double bagsPerMonth, double containersPerWeek)
{
    return bottlesPerWeek * 3 * 52 + bagsPerMonth * 12 + containersPerWeek * 2 * 52;
}

long long showersFor(double litres) { return roundHalfAwayFromZero(litres / 65); }

// The limits are exclusive and tested from the highest down: exactly 50 is moderate, exactly 20 is
// green.
Verdict plasticVerdict(double yearlyKg)
{
    if (yearlyKg > 50)
        return {QT_TRANSLATE_NOOP("CalculatorModel", "🔴 High plastic consumption! Consider switching to reusables."), kRed};
    if (yearlyKg > 20)
        return {QT_TRANSLATE_NOOP("CalculatorModel", "🟡 Moderate usage. Room for improvement!"), kOrange};
    return {QT_TRANSLATE_NOOP("CalculatorModel", "🟢 Great job! Keep reducing plastic use!"), kTerminalGreen};
}

Verdict waterVerdict(double litres)
{
    if (litres > 5000)
        return {QT_TRANSLATE_NOOP("CalculatorModel", "🌊 Amazing water conservation!"), kTerminalGreen};
    if (litres > 1000)
        return {QT_TRANSLATE_NOOP("CalculatorModel", "💧 Good progress!"), kTerminalGreen};
    return {QT_TRANSLATE_NOOP("CalculatorModel", "💦 Every drop counts!"), kTerminalGreen};
}

std::string formatFixed(double value, int decimals)
{
    // Answered first, because frexp leaves the exponent unspecified for infinities and NaN.
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    decimals = std::max(0, decimals);
    // A double m·2^e (53-bit m) has an exact decimal expansion ending at
    // most 53 − e digits after the point. Printing that many digits gives
    // the exact value, so the digit after the last kept one decides the
    // rounding alone: printf-style rounding would round halves to even.
    int exponent = 0;
    std::frexp(value, &exponent);
    // At least one digit beyond those kept, so that frac[decimals] exists. The cap of 1100 loses
    // nothing, as no double needs more than 1074 decimals.
    const int exact = std::max(decimals + 1, std::min(1100, 53 - exponent));
    char buf[1500];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, exact);
    if (res.ec != std::errc())
        return "nan";
    std::string digits(buf, res.ptr);
    const auto point = digits.find('.');
    std::string intPart = digits.substr(0, point);
    std::string frac = digits.substr(point + 1);
    // 0.125 at two decimals keeps "012" and sees a 5, so it becomes "0.13".
    const bool up = frac[decimals] >= '5'; // the rest is exact: ≥ 5 is at least half
    std::string kept = intPart + frac.substr(0, decimals);
    if (up) {
        // Carries through trailing nines: 9.96 at one decimal keeps "99", which turns to "00" and
        // then "100".
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    // Measured after the carry, which may have added a digit: "100" with one decimal splits into
    // "10" and "0".
    const std::size_t intLen = kept.size() - decimals;
    std::string out = kept.substr(0, intLen);
    if (decimals > 0)
        out += '.' + kept.substr(intLen);
    // Judged on the rounded digits, so -0.04 at one decimal gives "0.0".
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !zero)
        out.insert(out.begin(), '-');
    return out;
}

long long roundHalfAwayFromZero(double value) { return std::llround(value); }

} // namespace CalculatorModel
