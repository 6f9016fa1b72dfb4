#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One multiple-choice question of the bank. Built once from its four values
// and never changed afterwards.
struct QuizQuestion {
    const QString question;
    const QStringList options;    // in display order, labelled A, B, C, D
    const int correctAnswerIndex; // zero-based position in options
    const QString explanation;
};

// The built-in question bank, asked in this order.
class QuizData {
public:
    QuizData() = delete;

    // Built on first use and shared read-only for the life of the process.
    static const std::vector<QuizQuestion> &questions();

    // A text of the bank (question, option or explanation) in the current
    // language; the bank itself holds the English.
    static QString translate(const QString &text);
};
