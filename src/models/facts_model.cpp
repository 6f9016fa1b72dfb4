#include "models/facts_model.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

const std::vector<GreenFact> &FactsData::facts()
{
    // Emoji are written as escapes: several carry an invisible variation
    // selector (U+FE0F) or are a regional-indicator pair, which an editor
    // would silently lose or merge.
    static const std::vector<GreenFact> catalogue = {
        {u"Every minute, one garbage truck worth of plastic is dumped into our oceans."_s,
         u"Ocean Pollution"_s, u"\U0001F30A"_s}, // 1
        {u"A single plastic bag takes up to 1,000 years to degrade in a landfill."_s,
         u"Decomposition"_s, u"\U0001F6CD\uFE0F"_s}, // 2
        {u"The average person eats 70,000 microplastics each year."_s,
         u"Health Impact"_s, u"\U0001F37D\uFE0F"_s}, // 3
        {u"Recycling one ton of plastic saves 7.4 cubic yards of landfill space."_s,
         u"Recycling Benefits"_s, u"\u267B\uFE0F"_s}, // 4
        {u"By 2050, there could be more plastic than fish in the ocean by weight."_s,
         u"Future Projections"_s, u"\U0001F41F"_s}, // 5
        {u"Over 1 million marine animals die each year from plastic pollution."_s,
         u"Wildlife Impact"_s, u"\U0001F422"_s}, // 6
        {u"91% of plastic waste isn't recycled globally."_s,
         u"Recycling Stats"_s, u"\U0001F4CA"_s}, // 7
        {u"Plastic production has increased by 200-fold since 1950."_s,
         u"Production Growth"_s, u"\U0001F4C8"_s}, // 8
        {u"A plastic water bottle takes 450 years to decompose."_s,
         u"Decomposition"_s, u"\U0001F376"_s}, // 9
        {u"The Great Pacific Garbage Patch is 3 times the size of France."_s,
         u"Ocean Pollution"_s, u"\U0001F5FA\uFE0F"_s}, // 10
        {u"Humans have produced 8.3 billion metric tons of plastic since 1950."_s,
         u"Production Stats"_s, u"\U0001F3ED"_s}, // 11
        {u"500 billion plastic cups are used globally every year."_s,
         u"Single-Use Stats"_s, u"\u2615"_s}, // 12
        {u"Plastic bottles require up to 700 years to dissolve."_s,
         u"Decomposition"_s, u"\U0001F9F4"_s}, // 13
        {u"73% of beach litter worldwide is plastic."_s,
         u"Beach Pollution"_s, u"\U0001F3D6\uFE0F"_s}, // 14
        {u"1 million plastic bottles are bought every minute globally."_s,
         u"Consumption"_s, u"\u23F1\uFE0F"_s}, // 15
        {u"Microplastics have been found in 83% of tap water samples worldwide."_s,
         u"Water Pollution"_s, u"\U0001F6B0"_s}, // 16
        {u"Only 1 in 5 plastic bottles are recycled."_s,
         u"Recycling Stats"_s, u"\u267B\uFE0F"_s}, // 17
        {u"Plastic accounts for 10% of all waste we generate."_s,
         u"Waste Stats"_s, u"\U0001F5D1\uFE0F"_s}, // 18
        {u"The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours."_s,
         u"Energy Savings"_s, u"\U0001F4A1"_s}, // 19
        {u"Plastic bags are used for an average of 12 minutes before being thrown away."_s,
         u"Usage Stats"_s, u"\u23F0"_s}, // 20
        {u"If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills."_s,
         u"Future Projections"_s, u"\U0001F4C5"_s}, // 21
        {u"Recycling plastic saves 88% of the energy required to produce plastic from raw materials."_s,
         u"Energy Savings"_s, u"\u26A1"_s}, // 22
        {u"Americans throw away 35 billion plastic bottles every year."_s,
         u"Waste Stats"_s, u"\U0001F1FA\U0001F1F8"_s}, // 23
        {u"Plastic straws take up to 200 years to decompose."_s,
         u"Decomposition"_s, u"\U0001F964"_s}, // 24
        {u"The carbon footprint of plastic is about 6kg CO2 per kg of plastic."_s,
         u"Carbon Impact"_s, u"\U0001F321\uFE0F"_s}, // 25
    };
    return catalogue;
}

QList<const GreenFact *> FactsData::getFactsByCategory(const QString &category)
{
    QList<const GreenFact *> out;
    for (const GreenFact &f : facts())
        if (f.category == category)
            out.append(&f);
    return out;
}

QStringList FactsData::getCategories()
{
    QStringList out;
    for (const GreenFact &f : facts())
        if (!out.contains(f.category))
            out.append(f.category);
    // QString's ordering compares UTF-16 code units, case-sensitively.
    std::sort(out.begin(), out.end());
    return out;
}
