#include "ansicodec.h"

#include <gtest/gtest.h>

namespace {

struct ByteCase
{
    unsigned char byte;
    char16_t codePoint;
};

class AnsiCodecByteTest : public ::testing::TestWithParam<ByteCase>
{
};

TEST_P(AnsiCodecByteTest, MapsByteAndCodePointBothWays)
{
    const auto &c = GetParam();
    const QByteArray byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(AnsiCodec::toUnicode(byte), QString(QChar(c.codePoint)));
    EXPECT_EQ(AnsiCodec::fromUnicode(QString(QChar(c.codePoint))), byte);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnsiCodecByteTest,
    ::testing::Values(ByteCase { 0x00, 0x0000 }, ByteCase { 'A', u'A' }, ByteCase { 0x7F, 0x007F },
        ByteCase { 0x80, 0x20AC }, // euro sign
        ByteCase { 0x81, 0x0081 }, // unassigned: same code point, as on Windows
        ByteCase { 0x8A, 0x0160 }, ByteCase { 0x8D, 0x008D }, ByteCase { 0x8F, 0x008F },
        ByteCase { 0x90, 0x0090 }, ByteCase { 0x92, 0x2019 }, ByteCase { 0x99, 0x2122 },
        ByteCase { 0x9D, 0x009D }, ByteCase { 0x9F, 0x0178 }, ByteCase { 0xA0, 0x00A0 },
        ByteCase { 0xE9, 0x00E9 }, ByteCase { 0xFF, 0x00FF }));

TEST(AnsiCodecTest, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = AnsiCodec::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(AnsiCodec::fromUnicode(text), all);
}

struct EncodeCase
{
    const char16_t *text;
    const char *bytes;
};

class AnsiCodecEncodeTest : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(AnsiCodecEncodeTest, ReplacesWhatTheCodePageLacks)
{
    const auto &c = GetParam();
    EXPECT_EQ(AnsiCodec::fromUnicode(QStringView(c.text)), QByteArray(c.bytes))
        << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, AnsiCodecEncodeTest,
    ::testing::Values(EncodeCase { u"", "" },
        EncodeCase { u"Pa\u00DFbild 35x45",
            "Pa\xDF"
            "bild 35x45" },
        EncodeCase { u"\u0100x", "?x" }, // Latin A with macron is not in the code page
        EncodeCase { u"\u20AD", "?" }, // the code point after the euro sign
        EncodeCase { u"a\U0001F600b", "a?b" }, // a surrogate pair is one character
        EncodeCase { u"a\xD800"
                     "b",
            "a?b" }, // lone high surrogate
        EncodeCase { u"a\xDC00", "a?" }, // lone low surrogate at the end
        EncodeCase { u"e\u0301t\u00E9", "\xE9t\xE9" }, // combining accent joins its letter
        EncodeCase { u"x\u0301", "x?" }, // no precomposed form: letter and "?"
        EncodeCase { u"\u0301", "?" }));

} // namespace
