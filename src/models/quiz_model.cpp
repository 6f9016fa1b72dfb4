/*
 * Holds the quiz's question bank as English text and turns that text into the current language on
 * request. The two halves meet only through the strings: questions() returns entries whose texts
 * are marked for Qt's translation tools, and translate() uses such a text as the lookup key. A
 * caller therefore takes an entry first and passes each piece it shows through translate(). The
 * context name "QuizData" must be the same in the markers and in the lookup, or no translation is
 * found.
 */
#include "models/quiz_model.h"

#include <QCoreApplication>

// Returns a reference to a function-local static, so the first call pays for building the vector
// and later calls only hand it out. C++ makes that first construction happen once even when
// threads arrive together. As the vector is const, it never grows, and references to its entries
// stay good for as long as it exists.
const std::vector<QuizQuestion> &QuizData::questions()
{
    // Each entry gives, in the order of QuizQuestion's fields, the question, its four options, the
    // zero-based index of the right one and the explanation. The index counts positions, so
    // reordering options means changing it too: in the plastic bottle question 3 picks "450+
    // years", the fourth option, shown as D. QT_TRANSLATE_NOOP leaves its literal as it is and
    // only marks it for extraction. A literal split over two lines is joined by the compiler into
    // one key, so the space before the break is part of the text.
    static const std::vector<QuizQuestion> bank = {
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "What percentage of plastic waste is actually recycled globally?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "9%")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "25%")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "50%")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "75%"))},
         0,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Only about 9% of plastic waste ever produced has been recycled. Most ends up in "
                        "landfills or the environment."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Which type of plastic is most commonly recycled?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "PVC (#3)")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "PET (#1)")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "PS (#6)")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "PP (#5)"))},
         1,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "PET (Polyethylene Terephthalate) bottles are the most commonly recycled plastics worldwide."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "How long does it take for a plastic bottle to decompose?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "10 years")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "50 years")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "100 years")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "450+ years"))},
         3,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Plastic bottles can take 450 years or more to decompose in the environment."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "What is the Great Pacific Garbage Patch?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "A recycling facility")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "A massive collection of marine debris")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "An island made of plastic")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "A conservation area"))},
         1,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "The Great Pacific Garbage Patch is a massive collection of marine debris in the North "
                        "Pacific Ocean."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Which country produces the most plastic waste per capita?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "China")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "India")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "United States")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Indonesia"))},
         2,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "The United States produces the most plastic waste per capita, despite having advanced "
                        "recycling infrastructure."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "What does the recycling symbol number on plastic indicate?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Quality rating")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Type of plastic resin")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Times it can be recycled")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Manufacturing date"))},
         1,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "The number indicates the type of plastic resin used, helping recyclers sort materials "
                        "properly."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "How much plastic enters the ocean every year?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "1 million tons")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "8 million tons")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "20 million tons")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "50 million tons"))},
         1,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Approximately 8 million metric tons of plastic waste enters the ocean annually."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "What is 'microplastic'?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Recyclable plastic")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Plastic pieces smaller than 5mm")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Biodegradable plastic")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Compressed plastic waste"))},
         1,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Microplastics are tiny plastic particles less than 5mm in size that pollute our "
                        "environment."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Which everyday item releases the most microplastics?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Plastic bags")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Water bottles")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Synthetic clothing")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Food packaging"))},
         2,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Washing synthetic clothing releases millions of microplastic fibers into water systems."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "What is the most effective way to reduce plastic pollution?")),
         {QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Recycling more")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Using biodegradable plastics")),
          QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Reducing single-use plastics")), QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Ocean cleanup"))},
         2,
         QStringLiteral(QT_TRANSLATE_NOOP("QuizData", "Reducing single-use plastic consumption is the most effective way to combat plastic "
                        "pollution at its source."))},
    };
    // Safe to return by reference because the static outlives the call; a caller that keeps the
    // reference sees the same entries each time.
    return bank;
}

// Looks the text up anew on each call, so a change of language shows the next time a caller asks,
// with no need to rebuild the bank. Answers are matched by index and not by wording, so
// translating the options cannot change which one is correct.
QString QuizData::translate(const QString &text)
{
    // Qt's lookup takes the key as UTF-8 bytes; the temporary array from toUtf8() lives until the
    // whole expression ends, long enough for the call. When no installed translator knows the key,
    // Qt returns the source text, so the English appears. Rewording an entry changes its key, and
    // its old translation no longer matches.
    return QCoreApplication::translate("QuizData", text.toUtf8().constData());
}
