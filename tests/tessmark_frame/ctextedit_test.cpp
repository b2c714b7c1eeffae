/*
 * Checks CTextEdit's character filter two ways: IsCharAllowed is asked about single characters,
 * one per parameterised case, and simulated typing must drop refused characters and stop the text
 * at kMaxLength.
 */
#include "ctextedit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct CharCase
{
    const char *name;
    QChar c;
    bool accepted;
};

class CTextEditCharTest : public ::testing::TestWithParam<CharCase>
{
};

TEST_P(CTextEditCharTest, TypedCharacterIsAcceptedOnlyWhenPrintableAsciiAndNoBackslash)
{
    CTextEdit edit;
    EXPECT_EQ(edit.IsCharAllowed(GetParam().c, false), GetParam().accepted);
}

// The last lambda names each instance after its case's name field, so a failure reads as, for
// example, Characters/CTextEditCharTest.Backslash/…; these names must stay unique and be letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Characters, CTextEditCharTest,
    ::testing::Values(CharCase { "LowerLetter", u'a', true },
        CharCase { "UpperLetter", u'Z', true }, CharCase { "Digit", u'7', true },
        CharCase { "Space", u' ', true }, CharCase { "Tilde", u'~', true },
        CharCase { "QuotationMark", u'"', true }, CharCase { "Solidus", u'/', true },
        CharCase { "VerticalLine", u'|', true }, CharCase { "Backslash", u'\\', false },
        CharCase { "Tab", u'\t', false }, CharCase { "Delete", QChar(127), false },
        CharCase { "AccentedLetter", QChar(0xe9), false },
        CharCase { "NoBreakSpace", QChar(0xa0), false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CTextEditTest, TypingDropsRefusedCharactersAndStopsAtThirtyTwo)
{
    CTextEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("Studio \\Varnholt: 1+1=2"));
    // The backslash is the only refused character in the typed string, so the text comes back with
    // just that one character removed.
    EXPECT_EQ(edit.text(), QStringLiteral("Studio Varnholt: 1+1=2"));

    // Cleared so the length check starts from empty text.
    edit.clear();
    QTest::keyClicks(&edit, QString(40, u'x'));
    // Forty typed keys leave exactly kMaxLength characters, so keys past the limit are dropped.
    EXPECT_EQ(edit.text(), QString(CTextEdit::kMaxLength, u'x'));
}

} // namespace
