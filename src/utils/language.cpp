/*
 * Picks the interface language and loads its translations from the embedded resources. Codes pass
 * through match(), which cuts them to the language subtag and answers with an empty string if
 * available() lacks it. choose() runs a preference list through it, use() switches the
 * translators, the default locale and g_current together, and translate() looks up one text
 * without switching anything. number() depends on the default locale that use() sets.
 */
#include "utils/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

const QString kPrefix = QStringLiteral("copperwhistler_");
const QString kFolder = QStringLiteral(":/i18n");

QString g_current = QString::fromLatin1(kSource);
QTranslator *g_program = nullptr;
QTranslator *g_qt = nullptr;

// "de_AT", "de-AT", "DE" → "de"; the language subtag only.
QString primary(const QString &name)
{
    // The cut at the dot serves names without a region: "de.UTF-8" becomes "de.UTF", then "de".
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).toLower();
}

// Takes the pointer by reference, so the global itself becomes null and a second drop does
// nothing.
void drop(QTranslator *&t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
    t = nullptr;
}

} // namespace

QStringList available()
{
    QStringList codes{QString::fromLatin1(kSource)};
    const QStringList files = QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &f : files)
        codes << f.mid(kPrefix.size()).chopped(3);
    codes.sort();
    // The source language is listed up front and may have a file as well.
    codes.removeDuplicates();
    return codes;
}

QString match(const QString &code)
{
    const QString p = primary(code.trimmed());
    return available().contains(p) ? p : QString();
}

QString choose(const QStringList &uiLanguages)
{
    // The first preference with a translation wins, so the list's order matters.
    for (const QString &l : uiLanguages)
        if (const QString m = match(l); !m.isEmpty())
            return m;
    return QString::fromLatin1(kSource);
}

QString fromDesktop() { return choose(QLocale::system().uiLanguages()); }

QString translate(const QString &code, const char *context, const char *source)
{
    const QString m = match(code);
    if (!m.isEmpty() && m != QLatin1String(kSource)) {
        QTranslator t;
        if (t.load(kPrefix + m, kFolder)) {
            const QString s = t.translate(context, source);
            // An empty result means the file has no entry for this text.
            if (!s.isEmpty())
                return s;
        }
    }
    return QString::fromUtf8(source);
}

bool use(const QString &code)
{
    const QString m = match(code);
    // Checked before anything is dropped, so an unknown code leaves the current language in place.
    if (m.isEmpty())
        return false;
    drop(g_program);
    drop(g_qt);
    g_current = m;
    if (m == QLatin1String(kSource)) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }
    QLocale::setDefault(QLocale(m));
    g_program = new QTranslator;
    if (g_program->load(kPrefix + m, kFolder))
        QCoreApplication::installTranslator(g_program);
    // Qt's own texts (a scroll bar's menu, say), where they are installed.
    g_qt = new QTranslator;
    if (g_qt->load(QStringLiteral("qtbase_") + m, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(g_qt);
    return true;
}

QString current() { return g_current; }

QString number(const std::string &formatted)
{
    QString s = QString::fromStdString(formatted);
    const QString point = QLocale().decimalPoint();
    // With a German locale "3.14" becomes "3,14".
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

QString number(long long value) { return QString::number(value); }

} // namespace Language
