/*
 * Tests NameCheck::check, which sorts a newly entered name into a Fault, and NameCheck::message,
 * which turns that fault into an English reason. The tests also cover checkStored, a looser test
 * for names already kept in files that only asks whether the name reads back unchanged.
 */
#include "namecheck.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using Fault = NameCheck::Fault;

struct NameCase
{
    const char *label;
    QString name;
    Fault fault;
    QString inMessage; // a part of the English reason that names the fault
};

class NameCheckTest : public ::testing::TestWithParam<NameCase>
{
};

} // namespace

// A fault-free row leaves inMessage empty, and every string contains the empty string, so only the
// emptiness of the message is tested for those rows.
TEST_P(NameCheckTest, SaysWhyANewNameIsRefused)
{
    const auto &c = GetParam();
    const NameCheck::Result result = NameCheck::check(c.name);
    EXPECT_EQ(result.fault, c.fault);
    const QString message = NameCheck::message(result, false);
    EXPECT_EQ(message.isEmpty(), c.fault == Fault::None);
    EXPECT_TRUE(message.contains(c.inMessage)) << message.toStdString();
}

// Traces: a blank is shown only by its code point ("U+0020"), while a visible character is quoted.
// ".." is TrailingDot, not LeadingDot. 256 x's are NotKept, because they would come back as 255
// x's, whereas 33 x's are TooLong. Device names match in any case and with an extension, but not
// "CONTACT", "COMX", "LPT10" or "photo.prn".
INSTANTIATE_TEST_SUITE_P(Cases, NameCheckTest,
    ::testing::Values(NameCase { "Plain", u"Passport_35x45"_s, Fault::None, {} },
        NameCase { "Symbols", u"(1)~!#$%&+-,;=@[]`{}"_s, Fault::None, {} },
        NameCase { "OneSidedQuote", u"'Summer"_s, Fault::None, {} },
        NameCase { "Empty", u""_s, Fault::Empty, u"enter a name"_s },
        NameCase { "Blank", u"My Card"_s, Fault::Character, u"character U+0020."_s },
        NameCase { "Separator", u"a/b"_s, Fault::Character, u"character \"/\" (U+002F)"_s },
        NameCase { "Accent", u"caf\u00e9"_s, Fault::Character, u"\"\u00e9\" (U+00E9)"_s },
        NameCase { "NonLatin", u"\u043b\u043e\u0433\u043e"_s, Fault::OutsideCodePage,
            u"\"\u043b\" (U+043B): the printer's files are written in Windows-1252"_s },
        NameCase {
            "OutsideTheBasicPlane", u"a\U0001F600"_s, Fault::OutsideCodePage, u"(U+1F600)"_s },
        NameCase { "TrailingDot", u"name."_s, Fault::TrailingDot, u"end with \".\""_s },
        NameCase { "DotsOnly", u".."_s, Fault::TrailingDot, u"end with \".\""_s },
        NameCase { "LeadingDot", u".x"_s, Fault::LeadingDot,
            u"begin with \".\": such files are hidden"_s },
        NameCase { "InnerDot", u"v1.2"_s, Fault::None, {} },
        NameCase { "SingleQuotePair", u"'Summer'"_s, Fault::NotKept,
            u"\"'Summer'\" cannot be stored as it is: the file would give it back as "
            u"\"Summer\""_s },
        NameCase { "QuotesOnly", u"''"_s, Fault::NotKept, u"give it back as \"\""_s },
        NameCase { "TooLong", QString(256, u'x'), Fault::NotKept, QString(255, u'x') + u'"' },
        NameCase { "LongestName", QString(32, u'x'), Fault::None, {} },
        NameCase { "OneCharacterTooMany", QString(33, u'x'), Fault::TooLong,
            u"longer than 32 characters"_s },
        NameCase { "Device", u"CON"_s, Fault::DeviceName, u"\"CON\" is the name of a device"_s },
        NameCase { "DeviceAnyCase", u"nUl"_s, Fault::DeviceName, u"\"nUl\""_s },
        NameCase { "DeviceWithExtension", u"Aux.txt"_s, Fault::DeviceName, u"\"Aux.txt\""_s },
        NameCase { "PortDevice", u"com9"_s, Fault::DeviceName, u"device"_s },
        NameCase { "PrinterPortDevice", u"LPT1.ini"_s, Fault::DeviceName, u"device"_s },
        NameCase { "ClockDevice", u"CLOCK$"_s, Fault::DeviceName, u"device"_s },
        NameCase { "DeviceNameInsideAName", u"CONTACT"_s, Fault::None, {} },
        NameCase { "PortWithoutNumber", u"COMX"_s, Fault::None, {} },
        NameCase { "PortWithTwoDigits", u"LPT10"_s, Fault::None, {} },
        NameCase { "DeviceAfterTheDot", u"photo.prn"_s, Fault::None, {} }),
    [](const auto &info) { return std::string(info.param.label); });

// A stored name passes if it reads back unchanged. A blank, an accent and a trailing dot do. An
// empty name, a quote pair, a leading blank, a Cyrillic letter and 256 characters do not.
TEST(NameCheck, AStoredNameOnlyHasToReadBack)
{
    // Names the field would not let through but which the files keep exactly.
    for (const QString &name : { u"My Card"_s, u"caf\u00e9"_s, u"name."_s })
        EXPECT_TRUE(NameCheck::checkStored(name).isAccepted()) << name.toStdString();
    for (const QString &name : { u""_s, u"'Summer'"_s, u" x"_s, u"\u043b"_s, QString(256, u'x') })
        EXPECT_FALSE(NameCheck::checkStored(name).isAccepted()) << name.toStdString();
}
