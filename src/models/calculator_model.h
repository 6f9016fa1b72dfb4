#pragma once

#include <cstdint>
#include <string>

// The arithmetic behind the impact calculators: plain functions on the
// slider values, in 64-bit reals, in the order the formulas are written.
// Nothing here is stored; the screen recomputes everything at each redraw.
namespace CalculatorModel {

// Grams of plastic per item thrown away.
inline constexpr double kGramsPerBottle = 20;
inline constexpr double kGramsPerBag = 5;
inline constexpr double kGramsPerContainer = 30;
inline constexpr double kGramsPerStraw = 0.5;
inline constexpr double kGramsPerCup = 10;

// Weekly plastic waste in kilograms from items thrown away per week.
double weeklyWaste(double bottles, double bags, double containers, double straws, double cups);
// Yearly plastic waste in kilograms from the weekly figure.
double yearlyWaste(double weekly);

// Yearly kilograms of CO₂ from kilograms of plastic a year and the
// percentage of it recycled.
double yearlyEmissions(double plasticKg, double recyclingRate);
// Trees needed to absorb a yearly amount of CO₂ (21 kg per tree).
long long treesFor(double emissionsKg);

// Litres of water saved a year by reusable bottles and containers (per
// week) and reusable bags (per month).
double waterSaved(double bottlesPerWeek, double bagsPerMonth, double containersPerWeek);
// The same amount in showers (65 litres each).
long long showersFor(double litres);

struct Verdict {
    const char *text;   // UTF-8, emoji included; English (translation context "CalculatorModel")
    std::uint32_t color; // 0xAARRGGBB
    bool operator==(const Verdict &) const = default;
};

// The verdict on a yearly plastic waste, judged on the unrounded value.
Verdict plasticVerdict(double yearlyKg);
// The verdict on the litres saved a year, judged on the unrounded value.
Verdict waterVerdict(double litres);

// The double's exact value rounded to `decimals` digits after the point,
// halfway cases away from zero; no thousands separators, never "-0".
std::string formatFixed(double value, int decimals);
// To the nearest integer, halfway cases away from zero.
long long roundHalfAwayFromZero(double value);

} // namespace CalculatorModel
