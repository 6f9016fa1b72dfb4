#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// One fact of the catalogue; immutable once made.
struct GreenFact {
    const QString fact;     // the sentence shown to the user
    const QString category; // a plain name; a category exists while a fact carries it
    const QString emoji;    // one emoji, possibly several code points long
};

// The built-in, read-only catalogue of facts and its two queries.
class FactsData {
public:
    FactsData() = delete;

    // The 25 facts in catalogue order, made once and shared for the life of
    // the process. Screens tell facts apart by address, so the list never
    // changes and its elements never move.
    static const std::vector<GreenFact> &facts();

    // The facts whose category equals `category` exactly (case-sensitive),
    // in catalogue order; a new list the caller may change freely.
    static QList<const GreenFact *> getFactsByCategory(const QString &category);

    // Each category once, sorted by code unit (case-sensitive); a new list.
    static QStringList getCategories();

    // A fact's sentence or a category name in the current language; the
    // catalogue itself holds the English, by which categories are matched.
    static QString translate(const QString &text);
};
