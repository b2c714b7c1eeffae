/*
 * Tests for CUtlCommandLineInfo, which reads the printer name, save folder and configuration path
 * from "/prt", "/save" and "/cfg" arguments, writes them back with toolArguments, and reads and
 * writes the "/waitterminate" restart switch with its process id. The reader cases set the rules:
 * a switch may start with "/" or "-", a later value replaces an earlier one, and the save folder
 * always gains a trailing "/". The round-trip cases feed the writer's output straight into the
 * reader. The restart cases show that the wait switch, unlike the others, ignores letter case.
 */
#include "cutlcommandlineinfo.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-16 literals into a QStringList, so each case can spell out its arguments inline.
QStringList args(std::initializer_list<const char16_t *> items)
{
    QStringList list;
    for (const char16_t *item : items)
        list << QString::fromUtf16(item);
    return list;
}

} // namespace

// One reader row: the arguments, plus the printer, save folder and configuration path expected
// back, where an empty string means the value is absent.
struct ReaderCase
{
    const char *name;
    QStringList arguments;
    const char16_t *printer;
    const char16_t *save;
    const char16_t *config;
    // Expected hasAllValues(). The EmptyPrinter row shows that "/prt" with nothing after it counts
    // as missing.
    bool complete;
};

class CommandLineReader : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(CommandLineReader, ReadsPrinterSaveFolderAndConfiguration)
{
    const ReaderCase &c = GetParam();
    CUtlCommandLineInfo info;
    info.parseArguments(c.arguments);
    EXPECT_EQ(info.GetPrinterName(), QString::fromUtf16(c.printer));
    EXPECT_EQ(info.GetSaveFolder(), QString::fromUtf16(c.save));
    EXPECT_EQ(info.GetConfigPath(), QString::fromUtf16(c.config));
    EXPECT_EQ(info.hasAllValues(), c.complete);
}

// Rows worth tracing: "/save/home/u/Data" reads as "/home/u/Data/" because a separator is
// appended. A bare "/save" reads as "/" and counts as present. "/PRT", "/Save" and "/CFG" are
// ignored, so these three switches are case-sensitive. Arguments without a prefix, unknown
// switches and the "/waitterminate" pair leave all three values alone.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineReader,
    ::testing::Values(ReaderCase { "AllThree",
                          args({ u"/prtP1", u"/save/media/card/", u"/cfg/opt/k/config.xml" }),
                          u"P1", u"/media/card/", u"/opt/k/config.xml", true },
        ReaderCase { "Nothing", {}, u"", u"", u"", false },
        ReaderCase {
            "MissingPrinter", args({ u"/save/x/", u"/cfg/c.xml" }), u"", u"/x/", u"/c.xml", false },
        ReaderCase { "EmptyPrinter", args({ u"/prt", u"/save/x/", u"/cfg/c.xml" }), u"", u"/x/",
            u"/c.xml", false },
        ReaderCase { "MissingConfig", args({ u"/prtP1", u"/save/x/" }), u"P1", u"/x/", u"", false },
        ReaderCase {
            "MissingSave", args({ u"/prtP1", u"/cfg/c.xml" }), u"P1", u"", u"/c.xml", false },
        ReaderCase { "BareSaveIsPresent", args({ u"/prtP1", u"/save", u"/cfg/c.xml" }), u"P1", u"/",
            u"/c.xml", true },
        ReaderCase { "SaveGetsTrailingSeparator", args({ u"/save/home/u/Data" }), u"",
            u"/home/u/Data/", u"", false },
        ReaderCase { "MinusPrefix", args({ u"-prtP1", u"-save/x", u"-cfg/c.xml" }), u"P1", u"/x/",
            u"/c.xml", true },
        ReaderCase { "CapitalSwitchIgnored", args({ u"/PRTP1", u"/Save/x", u"/CFG/c.xml" }), u"",
            u"", u"", false },
        ReaderCase { "LaterValueWins", args({ u"/prtP1", u"/prtP2", u"/save/a", u"/save/b/" }),
            u"P2", u"/b/", u"", false },
        ReaderCase { "PlainAndUnknownIgnored",
            args({ u"prtP1", u"/pt", u"/waitterminate", u"1", u"/cfg/c.xml" }), u"", u"", u"/c.xml",
            false }),
    [](const ::testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.name); });

// Each value is glued to its switch as a single argument, with no quotes added, so the printer
// name VP 46 "S" becomes /prtVP 46 "S" and backslashes pass through unchanged.
TEST(CommandLineWriter, BuildsOneArgumentPerValueWithoutQuotingOrEscaping)
{
    const QStringList expected
        = args({ u"/prtVP 46 \"S\"", u"/saveC:\\Data\\", u"/cfg/opt/kavelo/config.xml" });
    EXPECT_EQ(CUtlCommandLineInfo::toolArguments(QStringLiteral("VP 46 \"S\""),
                  QStringLiteral("C:\\Data\\"), QStringLiteral("/opt/kavelo/config.xml")),
        expected);
}

// saveRead is the folder the reader gives back once the trailing separator is added, for example
// "E:\" becomes "E:\/".
struct RoundTripCase
{
    const char16_t *printer;
    const char16_t *save;
    const char16_t *config;
    const char16_t *saveRead;
};

class CommandLineRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(CommandLineRoundTrip, ToolReadsExactlyWhatTheLauncherWrote)
{
    const RoundTripCase &c = GetParam();
    CUtlCommandLineInfo info;
    info.parseArguments(CUtlCommandLineInfo::toolArguments(
        QString::fromUtf16(c.printer), QString::fromUtf16(c.save), QString::fromUtf16(c.config)));
    EXPECT_EQ(info.GetPrinterName(), QString::fromUtf16(c.printer));
    EXPECT_EQ(info.GetSaveFolder(), QString::fromUtf16(c.saveRead));
    EXPECT_EQ(info.GetConfigPath(), QString::fromUtf16(c.config));
    EXPECT_TRUE(info.hasAllValues());
}

// Values that look like switches survive the trip: "-prt /cfg" as a printer name and "/save" as a
// configuration path are read back unchanged. This works because only the start of each argument
// picks its switch. A save folder of "/" already ends with a separator, so nothing is added to it.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRoundTrip,
    ::testing::Values(
        RoundTripCase { u"P1", u"/media/card/", u"/opt/k/config.xml", u"/media/card/" },
        RoundTripCase { u"Studio \"A\" 2", u"/home/u/My Photos", u"/home/u/k k/config.xml",
            u"/home/u/My Photos/" },
        RoundTripCase { u"a\\\\b\\", u"E:\\", u"C:\\\\Tools\\config.xml\\\"", u"E:\\/" },
        RoundTripCase { u"-prt /cfg", u"/", u"/save", u"/" }));

// The switch and the id are written as two separate arguments, and waitTerminateProcessId reads
// 4242 back from them.
TEST(RestartSwitch, WriterGivesSwitchAndDecimalId)
{
    EXPECT_EQ(CUtlCommandLineInfo::restartArguments(4242), args({ u"/waitterminate", u"4242" }));
    EXPECT_EQ(
        CUtlCommandLineInfo::waitTerminateProcessId(CUtlCommandLineInfo::restartArguments(4242)),
        4242);
}

// processId 0 is the expected result whenever no wait should happen.
struct WaitCase
{
    const char *name;
    QStringList arguments;
    qint64 processId;
};

class RestartSwitchReader : public ::testing::TestWithParam<WaitCase>
{
};

TEST_P(RestartSwitchReader, FindsTheProcessToWaitFor)
{
    EXPECT_EQ(
        CUtlCommandLineInfo::waitTerminateProcessId(GetParam().arguments), GetParam().processId);
}

// Traces: " 77x" gives 77, because only the leading number counts. "-5" gives 0. In
// "/waitterminate /waitterminate 9" the second switch is taken as the id, so the result is 0. A
// later switch replaces the id even with "x", which gives 0, but a final switch with no argument
// after it keeps the earlier 12.
INSTANTIATE_TEST_SUITE_P(Cases, RestartSwitchReader,
    ::testing::Values(WaitCase { "None", {}, 0 },
        WaitCase { "Plain", args({ u"/waitterminate", u"1234" }), 1234 },
        WaitCase { "CapitalsAndMinus", args({ u"-WaitTerminate", u"1234" }), 1234 },
        WaitCase { "LastArgument", args({ u"x", u"/waitterminate" }), 0 },
        WaitCase { "NoDigits", args({ u"/waitterminate", u"abc" }), 0 },
        WaitCase { "LeadingNumberRule", args({ u"/waitterminate", u" 77x" }), 77 },
        WaitCase { "NegativeIsNoWait", args({ u"/waitterminate", u"-5" }), 0 },
        WaitCase { "NotASwitch", args({ u"waitterminate", u"1234" }), 0 },
        WaitCase { "LongerName", args({ u"/waitterminatex", u"1234" }), 0 },
        WaitCase { "IdIsSkipped", args({ u"/waitterminate", u"/waitterminate", u"9" }), 0 },
        WaitCase { "LaterReplaces", args({ u"/waitterminate", u"1", u"/WAITTERMINATE", u"2" }), 2 },
        WaitCase { "LaterWithoutDigitsReplaces",
            args({ u"/waitterminate", u"12", u"/waitterminate", u"x" }), 0 },
        WaitCase { "LaterWithoutIdKeepsEarlier",
            args({ u"/waitterminate", u"12", u"/waitterminate" }), 12 }),
    [](const ::testing::TestParamInfo<WaitCase> &info) { return std::string(info.param.name); });
