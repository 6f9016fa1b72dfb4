/*
 * Holds the fixed list of facts and answers questions about it. The list is built once and shared:
 * getFactsByCategory hands out pointers into it, and getCategories collects the category names
 * that can be passed back as a filter. Everything stored and compared is the English source text;
 * translate() turns a sentence or category into the current language, so filter first and
 * translate for display.
 */
#include "models/facts_model.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Built at the first call and kept until the program ends; C++ makes sure that this happens once
// even if several threads arrive together. Each entry gives the sentence, its category and its
// emoji, in that order. QT_TRANSLATE_NOOP leaves the English text as it is and only marks it for
// the translation tools, under the same "FactsData" context that translate() looks in. A new entry
// needs the mark on both strings, and must spell an existing category exactly as before or it
// starts a new one.
const std::vector<GreenFact> &FactsData::facts()
{
    // Emoji are written as escapes: several carry an invisible variation
    // selector (U+FE0F) or are a regional-indicator pair, which an editor
    // would silently lose or merge.
    static const std::vector<GreenFact> catalogue = {
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Every minute, one garbage truck worth of plastic is dumped into our oceans.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Ocean Pollution")), u"\U0001F30A"_s}, // 1
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "A single plastic bag takes up to 1,000 years to degrade in a landfill.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Decomposition")), u"\U0001F6CD\uFE0F"_s}, // 2
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "The average person eats 70,000 microplastics each year.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Health Impact")), u"\U0001F37D\uFE0F"_s}, // 3
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Recycling one ton of plastic saves 7.4 cubic yards of landfill space.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Recycling Benefits")), u"\u267B\uFE0F"_s}, // 4
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "By 2050, there could be more plastic than fish in the ocean by weight.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Future Projections")), u"\U0001F41F"_s}, // 5
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Over 1 million marine animals die each year from plastic pollution.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Wildlife Impact")), u"\U0001F422"_s}, // 6
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "91% of plastic waste isn't recycled globally.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Recycling Stats")), u"\U0001F4CA"_s}, // 7
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Plastic production has increased by 200-fold since 1950.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Production Growth")), u"\U0001F4C8"_s}, // 8
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "A plastic water bottle takes 450 years to decompose.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Decomposition")), u"\U0001F376"_s}, // 9
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "The Great Pacific Garbage Patch is 3 times the size of France.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Ocean Pollution")), u"\U0001F5FA\uFE0F"_s}, // 10
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Humans have produced 8.3 billion metric tons of plastic since 1950.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Production Stats")), u"\U0001F3ED"_s}, // 11
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "500 billion plastic cups are used globally every year.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Single-Use Stats")), u"\u2615"_s}, // 12
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Plastic bottles require up to 700 years to dissolve.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Decomposition")), u"\U0001F9F4"_s}, // 13
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "73% of beach litter worldwide is plastic.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Beach Pollution")), u"\U0001F3D6\uFE0F"_s}, // 14
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "1 million plastic bottles are bought every minute globally.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Consumption")), u"\u23F1\uFE0F"_s}, // 15
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Microplastics have been found in 83% of tap water samples worldwide.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Water Pollution")), u"\U0001F6B0"_s}, // 16
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Only 1 in 5 plastic bottles are recycled.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Recycling Stats")), u"\u267B\uFE0F"_s}, // 17
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Plastic accounts for 10% of all waste we generate.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Waste Stats")), u"\U0001F5D1\uFE0F"_s}, // 18
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Energy Savings")), u"\U0001F4A1"_s}, // 19
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Plastic bags are used for an average of 12 minutes before being thrown away.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Usage Stats")), u"\u23F0"_s}, // 20
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Future Projections")), u"\U0001F4C5"_s}, // 21
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Recycling plastic saves 88% of the energy required to produce plastic from raw materials.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Energy Savings")), u"\u26A1"_s}, // 22
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Americans throw away 35 billion plastic bottles every year.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Waste Stats")), u"\U0001F1FA\U0001F1F8"_s}, // 23
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Plastic straws take up to 200 years to decompose.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Decomposition")), u"\U0001F964"_s}, // 24
        {QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "The carbon footprint of plastic is about 6kg CO2 per kg of plastic.")),
         QStringLiteral(QT_TRANSLATE_NOOP("FactsData", "Carbon Impact")), u"\U0001F321\uFE0F"_s}, // 25
    };
    // Returned by reference, so callers share the one list. Being const it never grows or moves,
    // which keeps the address of each fact valid.
    return catalogue;
}

// Compares the whole name, case included, with the English category, and keeps the order of the
// list: "Decomposition" gives facts 2, 9, 13 and 24. A name that matches nothing, such as a
// translated one, gives an empty list. The pointers belong to the catalogue and must not be
// deleted.
QList<const GreenFact *> FactsData::getFactsByCategory(const QString &category)
{
    QList<const GreenFact *> out;
    // The loop variable has to be a reference: with a copy, the addresses stored below would point
    // at a local object that is gone after each turn.
    for (const GreenFact &f : facts())
        if (f.category == category)
            out.append(&f);
    return out;
}

// Derives the names from the facts themselves, so a category appears as soon as one entry uses it
// and there is no second list to keep in step. The 25 facts give 17 names, from "Beach Pollution"
// to "Wildlife Impact".
QStringList FactsData::getCategories()
{
    // The duplicate check searches the names gathered so far, which is cheap for a list this
    // short.
    QStringList out;
    for (const GreenFact &f : facts())
        if (!out.contains(f.category))
            out.append(f.category);
    // QString's ordering compares UTF-16 code units, case-sensitively.
    std::sort(out.begin(), out.end());
    // Sorted by the English names, so the order is the same in every language but need not be
    // alphabetical once the names are translated.
    return out;
}

// Expects a sentence or category exactly as the catalogue holds it, since the English text is
// itself the lookup key. When no translation is found, Qt returns the source text, so the reader
// sees English rather than a blank.
QString FactsData::translate(const QString &text)
{
    // Qt takes the key as UTF-8 bytes. The temporary array from toUtf8() lives until the end of
    // this statement, long enough for the call; a pointer saved from it for later use would
    // dangle.
    return QCoreApplication::translate("FactsData", text.toUtf8().constData());
}
