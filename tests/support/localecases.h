#pragma once

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace localecases {

// The locales every number field is tried in: C and American English write a
// decimal point, German and French a decimal comma.
struct LocaleCase
{
    const char *name;
    QLocale::Language language;
    QLocale::Territory territory;

    QLocale locale() const
    {
        return language == QLocale::C ? QLocale::c() : QLocale(language, territory);
    }
    // The separator the locale shows numbers with.
    QChar point() const { return locale().decimalPoint().at(0); }
};

inline const LocaleCase kLocales[] = {
    { "C", QLocale::C, QLocale::AnyTerritory },
    { "en_US", QLocale::English, QLocale::UnitedStates },
    { "de_DE", QLocale::German, QLocale::Germany },
    { "fr_FR", QLocale::French, QLocale::France },
};

inline std::string localeName(const ::testing::TestParamInfo<LocaleCase> &info)
{
    return info.param.name;
}

// The text with each '.' shown as the locale's separator: "1.50" in de_DE is "1,50".
inline QString shown(const LocaleCase &locale, const char *text)
{
    return QString::fromLatin1(text).replace(u'.', locale.point());
}

// Switches the default locale (the one QLocale() gives the program) for one
// scope and puts the old one back.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    QLocale m_saved;
};

} // namespace localecases
