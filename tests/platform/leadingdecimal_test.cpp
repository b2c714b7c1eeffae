/*
 * Checks leadingDecimal, which reads the number at the start of a text. It takes '.', ',' and the
 * given locale point as the decimal point and stops at a second point or any other character. It
 * saturates at the double range and gives 0 when no number is there. localeDecimalPoint gives the
 * default locale's point.
 */
#include "leadingdecimal.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <limits>

struct LeadingDecimalCase
{
    const char16_t *text;
    char16_t localePoint;
    double expected;
};

class LeadingDecimalTest : public ::testing::TestWithParam<LeadingDecimalCase>
{
};

TEST_P(LeadingDecimalTest, ReadsTheLeadingDecimalFraction)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(leadingDecimal(QStringView(c.text), QChar(c.localePoint)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

// 400 nines overflow a double, and a 1 after 400 zeros lies below the smallest subnormal, so both
// reach the limits.
const QString kHugeWhole = QString(400, u'9');
const QString kTinyFraction = QStringLiteral("0.") + QString(400, u'0') + u'1';

// Leading blanks and a sign are skipped, a bare point or sign is no number, and neither exponents
// nor inf or nan are read.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingDecimalTest,
    ::testing::Values(LeadingDecimalCase { u"1.5", u'.', 1.5 },
        LeadingDecimalCase { u" \t-2.25mm", u'.', -2.25 }, LeadingDecimalCase { u"+.5", u'.', 0.5 },
        LeadingDecimalCase { u"5.", u'.', 5.0 }, LeadingDecimalCase { u"1.2.3", u'.', 1.2 },
        // '.' and ',' are both decimal points in every locale, never thousands separators.
        LeadingDecimalCase { u"1,5", u'.', 1.5 }, LeadingDecimalCase { u"1,5", u',', 1.5 },
        LeadingDecimalCase { u"1.5", u',', 1.5 }, LeadingDecimalCase { u"1,2.5", u',', 1.2 },
        LeadingDecimalCase { u"1.2,5", u'.', 1.2 }, LeadingDecimalCase { u"1,000", u'.', 1.0 },
        // A locale's own point counts only in that locale.
        LeadingDecimalCase { u"1\u066b5", u'\u066b', 1.5 },
        LeadingDecimalCase { u"1\u066b5", u'.', 1.0 }, LeadingDecimalCase { u"1e3", u'.', 1.0 },
        LeadingDecimalCase { u"", u'.', 0.0 }, LeadingDecimalCase { u".", u'.', 0.0 },
        LeadingDecimalCase { u"-", u'.', 0.0 }, LeadingDecimalCase { u"inf", u'.', 0.0 },
        LeadingDecimalCase { u"nan", u'.', 0.0 }));

TEST(LeadingDecimal, SaturatesInsteadOfOverflowing)
{
    EXPECT_EQ(leadingDecimal(kHugeWhole), std::numeric_limits<double>::max());
    EXPECT_EQ(
        leadingDecimal(QStringLiteral("-") + kHugeWhole), -std::numeric_limits<double>::max());
    EXPECT_EQ(leadingDecimal(kTinyFraction), 0.0);
}

TEST(LeadingDecimal, LocalePointFollowsTheDefaultLocale)
{
    // The default locale is restored at the end so later tests keep it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(localeDecimalPoint(), QChar(u','));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(localeDecimalPoint(), QChar(u'.'));
    QLocale::setDefault(saved);
}
