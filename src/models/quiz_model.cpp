#include "models/quiz_model.h"

const std::vector<QuizQuestion> &QuizData::questions()
{
    static const std::vector<QuizQuestion> bank = {
        {QStringLiteral("What percentage of plastic waste is actually recycled globally?"),
         {QStringLiteral("9%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%")},
         0,
         QStringLiteral("Only about 9% of plastic waste ever produced has been recycled. Most ends up in "
                        "landfills or the environment.")},
        {QStringLiteral("Which type of plastic is most commonly recycled?"),
         {QStringLiteral("PVC (#3)"), QStringLiteral("PET (#1)"), QStringLiteral("PS (#6)"), QStringLiteral("PP (#5)")},
         1,
         QStringLiteral("PET (Polyethylene Terephthalate) bottles are the most commonly recycled plastics worldwide.")},
        {QStringLiteral("How long does it take for a plastic bottle to decompose?"),
         {QStringLiteral("10 years"), QStringLiteral("50 years"), QStringLiteral("100 years"),
          QStringLiteral("450+ years")},
         3,
         QStringLiteral("Plastic bottles can take 450 years or more to decompose in the environment.")},
        {QStringLiteral("What is the Great Pacific Garbage Patch?"),
         {QStringLiteral("A recycling facility"), QStringLiteral("A massive collection of marine debris"),
          QStringLiteral("An island made of plastic"), QStringLiteral("A conservation area")},
         1,
         QStringLiteral("The Great Pacific Garbage Patch is a massive collection of marine debris in the North "
                        "Pacific Ocean.")},
        {QStringLiteral("Which country produces the most plastic waste per capita?"),
         {QStringLiteral("China"), QStringLiteral("India"), QStringLiteral("United States"), QStringLiteral("Indonesia")},
         2,
         QStringLiteral("The United States produces the most plastic waste per capita, despite having advanced "
                        "recycling infrastructure.")},
        {QStringLiteral("What does the recycling symbol number on plastic indicate?"),
         {QStringLiteral("Quality rating"), QStringLiteral("Type of plastic resin"),
          QStringLiteral("Times it can be recycled"), QStringLiteral("Manufacturing date")},
         1,
         QStringLiteral("The number indicates the type of plastic resin used, helping recyclers sort materials "
                        "properly.")},
        {QStringLiteral("How much plastic enters the ocean every year?"),
         {QStringLiteral("1 million tons"), QStringLiteral("8 million tons"), QStringLiteral("20 million tons"),
          QStringLiteral("50 million tons")},
         1,
         QStringLiteral("Approximately 8 million metric tons of plastic waste enters the ocean annually.")},
        {QStringLiteral("What is 'microplastic'?"),
         {QStringLiteral("Recyclable plastic"), QStringLiteral("Plastic pieces smaller than 5mm"),
          QStringLiteral("Biodegradable plastic"), QStringLiteral("Compressed plastic waste")},
         1,
         QStringLiteral("Microplastics are tiny plastic particles less than 5mm in size that pollute our "
                        "environment.")},
        {QStringLiteral("Which everyday item releases the most microplastics?"),
         {QStringLiteral("Plastic bags"), QStringLiteral("Water bottles"), QStringLiteral("Synthetic clothing"),
          QStringLiteral("Food packaging")},
         2,
         QStringLiteral("Washing synthetic clothing releases millions of microplastic fibers into water systems.")},
        {QStringLiteral("What is the most effective way to reduce plastic pollution?"),
         {QStringLiteral("Recycling more"), QStringLiteral("Using biodegradable plastics"),
          QStringLiteral("Reducing single-use plastics"), QStringLiteral("Ocean cleanup")},
         2,
         QStringLiteral("Reducing single-use plastic consumption is the most effective way to combat plastic "
                        "pollution at its source.")},
    };
    return bank;
}
