#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The language the program speaks. English is built in (it is the source
// text); every other language is a translation embedded at build time, one
// per file under translations/. Numbers keep the program's own rounding and
// take the language's decimal separator.
namespace Language {

inline constexpr auto kSource = "en";

// The codes of every language the program can speak, sorted: "de", "en", …
QStringList available();
// Whether `code` (a language code such as "de", or a locale name such as
// "de_AT" or "de-AT") names an available language; its code, or empty.
QString match(const QString &code);
// The first available language of a list of the desktop's UI languages
// (most wanted first, as QLocale::uiLanguages gives them), else English.
QString choose(const QStringList &uiLanguages);
// The language the desktop asks for.
QString fromDesktop();

// `source` of `context` in the language `code`, without installing anything:
// for text needed before the application exists.
QString translate(const QString &code, const char *context, const char *source);

// Speaks `code` from now on: loads its translation (and Qt's own, where
// installed) and makes its locale the default. English removes them.
// Returns false, changing nothing, for an unknown code.
bool use(const QString &code);
QString current();

// A figure written by the program's rules (digits, '.', '-') in the
// current language: its decimal separator, nothing else changed.
QString number(const std::string &formatted);
QString number(long long value);

} // namespace Language
