/*
 * Tests CConfigInfo's XML loader and the printer, paper, application and language records it
 * builds: each test loads bytes or a file, then checks what the getters return. The shared
 * kTwoPrinters document mixes valid, duplicate, empty, nested and misplaced elements. A single
 * load of it exercises document order, first-match lookups and null results for indices out of
 * range. Further tests cover the paper's safe rectangle arithmetic, the size-to-folder mapping and
 * the printf-like description formatter. They also cover malformed and unreadable input, loads
 * that append, very deep or very large documents, and the shipped sample configuration.
 */
#include "cconfiginfo.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a fresh configuration from an XML string and records a non-fatal failure if LoadFromBytes
// returns false. The object is returned either way, so the later checks still show what was read.
std::unique_ptr<CConfigInfo> load(const char *xml)
{
    auto config = std::make_unique<CConfigInfo>();
    EXPECT_TRUE(config->LoadFromBytes(QByteArray(xml)));
    return config;
}

// Printers count only as direct children of PrinterInfo. The one under Other and the one outside
// PrinterInfo are skipped, while the empty Printer still counts, giving three. The Application
// below Deep is still found, and the Other element inside Multilingualization is skipped. The
// second Paper reuses id 7. AvailableApp lists one exact application name, one that differs only
// in case and one that names no application.
const char *const kTwoPrinters = R"(<?xml version="1.0"?>
<Config>
  <PrinterInfo>
    <Printer>
      <Name>Alpha</Name><Dpi>300</Dpi><SaveFolder>Alpha/</SaveFolder>
      <Paper>
        <Size>3.5x5</Size><Id>7</Id><ModelName>A-35</ModelName>
        <Pixel type="W">1800</Pixel><Pixel type="H">1200</Pixel>
        <Pixel type="SafeW">1760</Pixel><Pixel type="SafeH">1160</Pixel>
      </Paper>
      <Paper><Size>4x6</Size><Id>7</Id></Paper>
      <AvailableApp><Name>Editor</Name><Name>editor</Name><Name>Missing</Name></AvailableApp>
      <Unknown>ignored</Unknown>
    </Printer>
    <Printer><Name>Alpha</Name><Dpi>600</Dpi></Printer>
    <Printer/>
    <Other><Printer><Name>Nested</Name></Printer></Other>
  </PrinterInfo>
  <Printer><Name>Outside</Name></Printer>
  <Deep><Application><Name>Editor</Name><Path>./Tessmark</Path><Description>d</Description></Application></Deep>
  <Multilingualization>
    <Language><Name>English</Name><Code>ENU</Code></Language>
    <Other/>
    <Language><Name>Deutsch</Name><Code>DEU</Code></Language>
  </Multilingualization>
</Config>)";

} // namespace

TEST(CConfigInfoTest, ReadsPrintersPapersApplicationsAndLanguagesInDocumentOrder)
{
    const auto config = load(kTwoPrinters);

    ASSERT_EQ(config->GetPrinterCount(), 3); // nested and outside printers are not read
    const CPrinterInfo *alpha = config->GetPrinter(0);
    EXPECT_EQ(alpha->GetName(), "Alpha");
    EXPECT_EQ(alpha->GetDpi(), 300);
    EXPECT_EQ(alpha->GetSaveFolder(), "Alpha/");
    ASSERT_EQ(alpha->GetPaperCount(), 2);
    const CPaperInfo *paper = alpha->GetPaper(0);
    EXPECT_EQ(paper->GetSize(), "3.5x5");
    EXPECT_EQ(paper->GetSizeFolderName(), "3x5");
    EXPECT_EQ(paper->GetModelName(), "A-35");
    EXPECT_EQ(paper->GetPixelSize(), QSize(1800, 1200));
    // SafeW 1760 inside W 1800 leaves (1800 - 1760) / 2 = 20 pixels on each side, so the rectangle
    // runs from 20 to 1780; vertically (1200 - 1160) / 2 = 20 gives 20 to 1180.
    EXPECT_EQ(paper->GetSafeRect(), (CRect { 20, 20, 1780, 1180 }));
    EXPECT_EQ(alpha->FindPaperById(7), paper); // the first paper with the id
    EXPECT_EQ(alpha->FindPaperById(8), nullptr);
    EXPECT_EQ(alpha->GetPaper(2), nullptr);

    // Two printers of one name are both listed; the lookup takes the first.
    EXPECT_EQ(config->FindPrinter("Alpha"), alpha);
    EXPECT_EQ(config->GetPrinter(1)->GetDpi(), 600);
    // Printer names are compared case-sensitively.
    EXPECT_EQ(config->FindPrinter("alpha"), nullptr);

    // The bare Printer element yields a record with an empty name, zero dpi and no papers rather
    // than being dropped.
    const CPrinterInfo *empty = config->GetPrinter(2);
    EXPECT_TRUE(empty->GetName().isEmpty());
    EXPECT_EQ(empty->GetDpi(), 0);
    EXPECT_EQ(empty->GetPaperCount(), 0);

    // Applications are found at any depth, here below the unrelated Deep element.
    ASSERT_NE(config->GetApp(0), nullptr);
    EXPECT_EQ(config->GetApp(0)->GetPath(), "./Tessmark");
    EXPECT_EQ(config->GetApp(0)->GetDescription(), "d");
    EXPECT_EQ(config->GetApp(1), nullptr);

    ASSERT_EQ(config->GetLanguageCount(), 2);
    EXPECT_EQ(config->GetLanguage(1)->GetName(), "Deutsch");
    EXPECT_EQ(config->GetLanguage(1)->GetCode(), "DEU");
    EXPECT_EQ(config->GetLanguage(2), nullptr);
}

TEST(CConfigInfoTest, AvailableApplicationsResolveByExactName)
{
    const auto config = load(kTwoPrinters);

    // The count includes names that resolve to nothing; each index is resolved separately when it
    // is asked for.
    EXPECT_EQ(config->GetAvailableAppCount(0), 3);
    EXPECT_EQ(config->GetAvailableApp(0, 0), config->GetApp(0));
    EXPECT_EQ(config->GetAvailableApp(0, 1), nullptr); // differs in letter case only
    EXPECT_EQ(config->GetAvailableApp(0, 2), nullptr); // no such application
    EXPECT_EQ(config->GetAvailableApp(0, 3), nullptr);
    // A printer index out of range finds nothing instead of failing.
    EXPECT_EQ(config->GetAvailableAppCount(9), 0);
    EXPECT_EQ(config->GetAvailableApp(9, 0), nullptr);
    EXPECT_EQ(config->GetAvailableApp(-1, 0), nullptr);
}

TEST(CConfigInfoTest, PrinterNameByIndexLeavesTheOutputAloneWhenOutOfRange)
{
    const auto config = load(kTwoPrinters);
    QString name = "unchanged";
    EXPECT_FALSE(config->GetPrinterName(5, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(config->GetPrinterName(0, name));
    EXPECT_EQ(name, "Alpha");
}

TEST(CConfigInfoTest, SafeRectangleIsCentredWithMarginsRoundedTowardZero)
{
    struct Case
    {
        int w, h, safeW, safeH;
        CRect expected;
    };
    // Each margin is (pixel size - safe size) / 2 in integer division. So 1801 - 1760 = 41 gives
    // 20, and a safe area larger than the paper gives a negative margin: (1700 - 1760) / 2 = -30.
    // With zero safe sizes both edges fall on the centre, 1844 / 2 = 922 and 1240 / 2 = 620.
    const Case cases[] = {
        { 1801, 1201, 1760, 1160, { 20, 20, 1780, 1180 } },
        { 1700, 1100, 1760, 1160, { -30, -30, 1730, 1130 } },
        { 1844, 1240, 0, 0, { 922, 620, 922, 620 } },
    };
    for (const Case &c : cases) {
        // The attribute is named a here, not type: the Pixel kind comes from the first attribute's
        // value, whatever that attribute is called.
        const QByteArray xml = QStringLiteral(
            "<PrinterInfo><Printer><Paper><Pixel a=\"W\">%1</Pixel><Pixel a=\"H\">%2</Pixel>"
            "<Pixel a=\"SafeW\">%3</Pixel><Pixel "
            "a=\"SafeH\">%4</Pixel></Paper></Printer></PrinterInfo>")
                                   .arg(c.w)
                                   .arg(c.h)
                                   .arg(c.safeW)
                                   .arg(c.safeH)
                                   .toUtf8();
        CConfigInfo config;
        config.LoadFromBytes(xml);
        EXPECT_EQ(config.GetPrinter(0)->GetPaper(0)->GetSafeRect(), c.expected)
            << c.w << "x" << c.h;
    }
}

TEST(CConfigInfoTest, SizeFolderNameMapsOnlyTheExactSizeName)
{
    // Only the exact string 3.5x5 is rewritten. An upper-case X or any other size passes through
    // unchanged, and an empty size stays empty.
    const std::pair<const char *, const char *> cases[] = { { "3.5x5", "3x5" },
        { "3.5X5", "3.5X5" }, { "3x5", "3x5" }, { "4x6", "4x6" }, { "", "" } };
    for (const auto &[size, folder] : cases) {
        CPaperInfo paper;
        paper.SetSize(size);
        EXPECT_EQ(paper.GetSize(), size);
        EXPECT_EQ(paper.GetSizeFolderName(), folder);
    }
}

TEST(CConfigInfoTest, PaperDescriptionGivesTheSafeAreaInThreeUnits)
{
    const QString format = QStringLiteral("%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)");
    // At 300 dpi, 1528 pixels is 5.093 inches, shown as 5.09, and 5.093 x 25.4 = 129.37 mm,
    // truncated to 129. Likewise 1048 pixels gives 3.49 inches and 88 mm. Doubling the dpi halves
    // the inch and millimetre figures, and zero dpi gives zeros for both, while the pixel counts
    // never change.
    const struct
    {
        int dpi;
        const char *line;
    } cases[] = {
        { 300, "L40-35 (5.09x3.49inch) (129x88mm) (1528x1048pixel)" }, // 129.37 x 88.73 truncated
        { 600, "L40-35 (2.55x1.75inch) (64x44mm) (1528x1048pixel)" },
        { 0, "L40-35 (0.00x0.00inch) (0x0mm) (1528x1048pixel)" },
    };
    CPaperInfo paper;
    paper.SetModelName(QStringLiteral("L40-35"));
    // Only the rectangle's width and height, 1528 x 1048, reach the text; its offsets 36 and 24 do
    // not.
    paper.SetSafeRect(CRect(36, 24, 36 + 1528, 24 + 1048));
    for (const auto &c : cases)
        EXPECT_EQ(paper.GetDescription(format, c.dpi), QString::fromLatin1(c.line)) << c.dpi;
    // A translated format keeps its own words around the same numbers.
    EXPECT_EQ(
        paper.GetDescription(QStringLiteral("%s (%.2fx%.2f Zoll) (%dx%d mm) (%dx%d Pixel)"), 300),
        QStringLiteral("L40-35 (5.09x3.49 Zoll) (129x88 mm) (1528x1048 Pixel)"));
}

TEST(CConfigInfoTest, PaperDescriptionFillsOnlyItsOwnConversions)
{
    // A faulty translation shows its conversions instead of reading values
    // that are not there or of another kind.
    const struct
    {
        const char *format;
        const char *line;
    } cases[] = {
        { "%s %.2f %.2f %d %d %d %d %s %d", "M 1.00 2.00 25 50 300 600 %s %d" },
        { "%d %s %n %p %x", "%d %s %n %p %x" },
        { "%s %.1000000000f %.2s", "M %.1000000000f %.2s" },
        { "100%% %s%", "100% M%" },
        { "%s%.3", "M%.3" },
        { "%s %f", "M 1.000000" },
    };
    // Conversions are matched by position to seven values: the name, two inch figures, two
    // millimetre counts and two pixel counts. A conversion is filled only when its kind fits its
    // value. A mismatched kind, a position past the seventh, an unknown letter, a huge precision
    // or an unfinished conversion is copied unchanged. A double %% becomes a single %, a lone
    // trailing % stays, and a bare %f gets six decimals.
    CPaperInfo paper;
    paper.SetModelName(QStringLiteral("M"));
    // 300 x 600 pixels at 300 dpi gives 1.00 x 2.00 inches and 25.4 x 50.8 mm, truncated to 25 x
    // 50.
    paper.SetSafeRect(CRect(0, 0, 300, 600));
    for (const auto &c : cases)
        EXPECT_EQ(
            paper.GetDescription(QString::fromLatin1(c.format), 300), QString::fromLatin1(c.line))
            << c.format;
    // The model name is a value, never a format: its "%" signs stay.
    const char16_t *names[]
        = { u"", u"Lumo %s %d %n", u"Épreuve \"4\u00D76\"", u"\u30D5\u30A9\u30C8 100%" };
    for (const char16_t *name : names) {
        CPaperInfo paper;
        paper.SetModelName(QString::fromUtf16(name));
        paper.SetSafeRect(CRect(0, 0, 300, 600));
        EXPECT_EQ(
            paper.GetDescription(QStringLiteral("%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)"), 300),
            QString::fromUtf16(name) + QStringLiteral(" (1.00x2.00inch) (25x50mm) (300x600pixel)"));
    }
}

TEST(CConfigInfoTest, MalformedElementsReadAsEmptyValues)
{
    // Elements without text, a Pixel without attributes, unknown Pixel kinds and
    // an element whose first child is an element are read without failing.
    const auto config = load(R"(<r><PrinterInfo><Printer>
        <Name/><Dpi></Dpi><SaveFolder><b>x</b></SaveFolder>
        <Paper><Size/><Id>  12abc</Id><Pixel>1800</Pixel><Pixel a="Depth">5</Pixel>
               <Pixel a="W" b="H">640</Pixel><Pixel a="H"/></Paper>
        <AvailableApp><Name/></AvailableApp>
      </Printer></PrinterInfo>
      <Application><Name/><Path/></Application>
      <Multilingualization><Language><Code/></Language></Multilingualization></r>)");

    const CPrinterInfo *printer = config->GetPrinter(0);
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->GetName().isEmpty());
    // An empty Dpi reads as 0, and a SaveFolder whose content is the b element reads as empty
    // rather than taking the child's text.
    EXPECT_EQ(printer->GetDpi(), 0);
    EXPECT_TRUE(printer->GetSaveFolder().isEmpty());
    const CPaperInfo *paper = printer->GetPaper(0);
    // The id takes the leading digits after whitespace, so "  12abc" gives 12.
    EXPECT_EQ(paper->GetId(), 12);
    // A Pixel with no attribute or with the kind Depth changes nothing, and the empty H element
    // sets the height to 0.
    EXPECT_EQ(paper->GetPixelSize(), QSize(640, 0)); // the first attribute in document order counts
    EXPECT_EQ(printer->GetAvailableAppName(0), "");
    // The empty available name finds the application whose name is empty too.
    EXPECT_EQ(config->GetAvailableApp(0, 0), config->GetApp(0));
    EXPECT_TRUE(config->GetLanguage(0)->GetCode().isEmpty());
}

TEST(CConfigInfoTest, AFileWithoutPrinterInfoStillYieldsApplicationsAndLanguages)
{
    const auto config = load("<r><Application><Name>A</Name></Application>"
                             "<Multilingualization><Language><Code>ENU</Code></Language>"
                             "</Multilingualization></r>");
    // Applications and languages are collected even when no PrinterInfo element exists.
    EXPECT_EQ(config->GetPrinterCount(), 0);
    EXPECT_NE(config->GetApp(0), nullptr);
    EXPECT_EQ(config->GetLanguageCount(), 1);
}

TEST(CConfigInfoTest, LoadAppendsToWhatWasReadBefore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    ASSERT_TRUE(testfiles::writeBytes(
        path, "<PrinterInfo><Printer><Name>P</Name></Printer></PrinterInfo>"));
    CConfigInfo config;
    EXPECT_TRUE(config.Load(path));
    EXPECT_TRUE(config.Load(path));
    // Load does not clear earlier results, so reading the same file twice lists its printer twice;
    // a fresh configuration needs a new object.
    EXPECT_EQ(config.GetPrinterCount(), 2);
}

TEST(CConfigInfoTest, BadFilesGiveAnEmptyConfiguration)
{
    QTemporaryDir dir;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) & 0xff));
    const QByteArray valid = testfiles::readBytes(SUITE_SAMPLE_CONFIG);
    // Every case still makes LoadFromBytes return true while leaving the object empty. Even the
    // two-roots and mismatched cases, whose first elements are well formed, keep no printer, so
    // nothing from a partial parse survives.
    const std::pair<const char *, QByteArray> cases[] = {
        { "empty", QByteArray() },
        { "truncated", valid.left(valid.size() / 2) },
        { "binary", binary },
        { "not xml", "Name=Alpha\r\n" },
        { "two roots", "<PrinterInfo><Printer/></PrinterInfo><PrinterInfo/>" },
        { "mismatched", "<PrinterInfo><Printer></PrinterInfo></Printer>" },
    };
    for (const auto &[what, bytes] : cases) {
        CConfigInfo config;
        EXPECT_TRUE(config.LoadFromBytes(bytes)) << what;
        EXPECT_EQ(config.GetPrinterCount(), 0) << what;
        EXPECT_EQ(config.GetApp(0), nullptr) << what;
        EXPECT_EQ(config.GetLanguageCount(), 0) << what;
    }
    // A missing file and a directory also give true with nothing read, so the return value does
    // not report these failures.
    CConfigInfo missing;
    EXPECT_TRUE(missing.Load(dir.filePath("no-such.xml")));
    EXPECT_EQ(missing.GetPrinterCount(), 0);
    CConfigInfo directory;
    EXPECT_TRUE(directory.Load(dir.path()));
    EXPECT_EQ(directory.GetPrinterCount(), 0);
}

TEST(CConfigInfoTest, DeeplyNestedAndVeryLargeFilesAreReadWithoutFailing)
{
    // Two hundred thousand nested elements lie between the printer and the application, which must
    // still be found at that depth without the load failing.
    const int depth = 200000;
    QByteArray deep = "<PrinterInfo><Printer><Name>P</Name></Printer>";
    deep += QByteArray("<a>").repeated(depth) + "<Application><Name>Deep</Name></Application>"
        + QByteArray("</a>").repeated(depth) + "</PrinterInfo>";
    CConfigInfo nested;
    EXPECT_TRUE(nested.LoadFromBytes(deep));
    EXPECT_EQ(nested.GetPrinterCount(), 1);
    ASSERT_NE(nested.GetApp(0), nullptr);
    EXPECT_EQ(nested.GetApp(0)->GetName(), "Deep");

    // Twenty thousand printers with a paper each: about 3 MB of XML.
    QByteArray large = "<PrinterInfo>";
    for (int i = 0; i < 20000; ++i) {
        large += "<Printer><Name>P" + QByteArray::number(i)
            + "</Name><Dpi>300</Dpi>"
              "<Paper><Size>4x6</Size><Pixel t=\"W\">1844</Pixel><Pixel "
              "t=\"H\">1240</Pixel></Paper></Printer>";
    }
    large += "</PrinterInfo>";
    CConfigInfo big;
    EXPECT_TRUE(big.LoadFromBytes(large));
    ASSERT_EQ(big.GetPrinterCount(), 20000);
    // Lookup by name reaches the last of twenty thousand printers at the index matching its place
    // in the document.
    EXPECT_EQ(big.FindPrinter("P19999"), big.GetPrinter(19999));
}

TEST(CConfigInfoTest, SampleConfigurationDescribesEveryPrinterCompletely)
{
    CConfigInfo config;
    ASSERT_TRUE(config.Load(SUITE_SAMPLE_CONFIG));
    // The shipped sample must describe at least three printers. Each must have 300 dpi, a save
    // folder and at least three papers, each paper's safe area starting inside the paper with
    // positive width. Each printer's two available applications must all resolve to an
    // application.
    ASSERT_GE(config.GetPrinterCount(), 3);
    for (int p = 0; p < config.GetPrinterCount(); ++p) {
        const CPrinterInfo *printer = config.GetPrinter(p);
        SCOPED_TRACE(printer->GetName().toStdString());
        EXPECT_EQ(printer->GetDpi(), 300);
        EXPECT_FALSE(printer->GetSaveFolder().isEmpty());
        EXPECT_GE(printer->GetPaperCount(), 3);
        for (int i = 0; i < printer->GetPaperCount(); ++i) {
            const CPaperInfo *paper = printer->GetPaper(i);
            const CRect safe = paper->GetSafeRect();
            EXPECT_GT(safe.left, 0);
            EXPECT_GT(safe.Width(), 0);
            EXPECT_LE(safe.right, paper->GetPixelWidth());
            EXPECT_LE(safe.bottom, paper->GetPixelHeight());
        }
        EXPECT_EQ(config.GetAvailableAppCount(p), 2);
        for (int k = 0; k < config.GetAvailableAppCount(p); ++k)
            EXPECT_NE(config.GetAvailableApp(p, k), nullptr);
    }
    ASSERT_EQ(config.GetLanguageCount(), 2);
    EXPECT_EQ(config.GetLanguage(0)->GetCode(), "ENU");
    EXPECT_EQ(config.GetLanguage(1)->GetCode(), "DEU");
}
