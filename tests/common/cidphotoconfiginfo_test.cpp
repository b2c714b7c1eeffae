/*
 * Checks how CIdPhotoConfigInfo turns an XML configuration into the ID-photo entry for one
 * printer. The printer name is set first, then LoadFromBytes or Load reads the base printer list
 * and the matching IDPhotoInfo entry. Callers then reach that entry's papers, text areas and
 * passport templates through GetPrtInfo and the text-area getters. The fixture is built so that a
 * looser match would pick a different entry, and the tests check both the picked values and the
 * out-of-range answers.
 */
#include "cidphotoconfiginfo.h"

#include <gtest/gtest.h>

namespace {

// Each trap gives a wrong result if the lookup is too loose. A lower-case "alpha" entry comes
// before the real one. The matching Printer has Alpha only as its second Name. A later Alpha entry
// and a whole second IDPhotoInfo block follow it. An <Other/> element sits between the Passport
// elements. The second TextArea and the second Passport leave fields out, so their defaults can be
// checked.
const char *const kIdPhoto = R"(<Config>
  <PrinterInfo><Printer><Name>Alpha</Name><Paper><Size>4x6</Size></Paper></Printer></PrinterInfo>
  <IDPhotoInfo>
    <Printer><Name>alpha</Name><Paper><PaperSize>wrong case</PaperSize></Paper></Printer>
    <Printer>
      <Name>Other</Name><Name>Alpha</Name>
      <Paper>
        <PaperSize>4x6</PaperSize><PixelSize>1844x1240</PixelSize>
        <TextArea><PixelX>10</PixelX><PixelY>20</PixelY><PixelW>100</PixelW><PixelH>30</PixelH>
                  <Rotate>1</Rotate><Text>Date</Text></TextArea>
        <TextArea><PixelX>5</PixelX><Text>Studio</Text></TextArea>
      </Paper>
      <Paper><PaperSize>3.5x5</PaperSize><PixelSize>1568x1088</PixelSize></Paper>
      <PassportTemplate>
        <Passport><Name>35 x 45 mm</Name><Width>413</Width><Height>531</Height>
                  <Headline>47</Headline><Facesize>402</Facesize></Passport>
        <Other/>
        <Passport><Name>2 x 2 inch</Name><Width>600</Width></Passport>
      </PassportTemplate>
    </Printer>
    <Printer><Name>Alpha</Name><Paper><PaperSize>second entry</PaperSize></Paper></Printer>
  </IDPhotoInfo>
  <IDPhotoInfo><Printer><Name>Alpha</Name></Printer></IDPhotoInfo>
</Config>)";

} // namespace

TEST(CIdPhotoConfigInfoTest, ReadsTheFirstEntryOfThePrinterExactly)
{
    CIdPhotoConfigInfo config;
    // The name must be set before loading; the last test shows that a load without one fails.
    config.SetPrinterName("Alpha");
    ASSERT_TRUE(config.LoadFromBytes(kIdPhoto));
    EXPECT_EQ(config.GetPrinterCount(), 1); // the base configuration is read as well

    const CIdPhotoPrtInfo *entry = config.GetPrtInfo();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), "Alpha");
    // Two papers can only come from the middle Printer, because the "wrong case" and "second
    // entry" entries each hold one paper.
    ASSERT_EQ(entry->GetPaperCount(), 2);
    EXPECT_EQ(entry->GetPaper(0)->GetPixelSize(), "1844x1240");
    EXPECT_EQ(entry->GetPaper(2), nullptr);
    // FindPaper compares sizes with letter case, so "3.5X5" finds nothing; FindByName below
    // ignores case.
    EXPECT_EQ(entry->FindPaper("3.5x5"), entry->GetPaper(1));
    EXPECT_EQ(entry->FindPaper("3.5X5"), nullptr);

    ASSERT_EQ(config.GetTextAreaCount("4x6"), 2);
    const TextAreaInfo *first = config.GetTextArea("4x6", 0);
    // Left and top are PixelX and PixelY; right and bottom add the sizes: 10+100=110 and 20+30=50.
    EXPECT_EQ(first->rect, (CRect { 10, 20, 110, 50 }));
    EXPECT_EQ(first->rotate, 1);
    EXPECT_EQ(first->text, "Date");
    const TextAreaInfo *last = config.GetTextArea("4x6", 1);
    // Missing PixelY, PixelW and PixelH read as 0, so the box collapses to left=right=5 and
    // top=bottom=0.
    EXPECT_EQ(last->rect, (CRect { 5, 0, 5, 0 }));
    EXPECT_EQ(last->rotate, 0);
    EXPECT_EQ(config.GetTextArea("4x6", 2), nullptr);
    EXPECT_EQ(config.GetTextArea("4x6", -1), nullptr);
    // A paper without text areas and a paper size the entry lacks both give 0 rather than an
    // error.
    EXPECT_EQ(config.GetTextAreaCount("3.5x5"), 0);
    EXPECT_EQ(config.GetTextAreaCount("5x7"), 0);

    const CIdPhotoPassportInfo &passports = entry->GetPassportInfo();
    ASSERT_EQ(passports.GetCount(), 2);
    const CIdPhotoPassportTemplate *size = passports.GetAt(0);
    EXPECT_EQ(size->GetName(), "35 x 45 mm");
    EXPECT_EQ(size->GetWidth(), 413);
    EXPECT_EQ(size->GetHeight(), 531);
    EXPECT_EQ(size->GetHeadline(), 47);
    EXPECT_EQ(size->GetFacesize(), 402);
    EXPECT_FALSE(size->IsCustom());
    // The second Passport has no Height, which reads as 0. <Other/> is skipped, so only two
    // templates exist.
    EXPECT_EQ(passports.GetAt(1)->GetHeight(), 0);
    EXPECT_EQ(passports.GetAt(2), nullptr);
    EXPECT_EQ(passports.FindByName("2 X 2 INCH"), passports.GetAt(1));
    EXPECT_EQ(passports.FindByName("3 x 4 cm"), nullptr);
}

// Text boxes at the ends of the int range: an edge that would pass the range
// stays at its limit instead of wrapping round to the other side.
TEST(CIdPhotoConfigInfoTest, TextAreaEdgesStayWithinTheIntRange)
{
    // Each row feeds one string to both PixelX and PixelY and another to both PixelW and PixelH,
    // so the expected box is square. For example, 2000000000+2000000000 passes INT_MAX and the
    // right edge stays at INT_MAX; INT_MIN+(-1) stays at INT_MIN; INT_MIN+INT_MAX gives -1, which
    // fits.
    const struct
    {
        const char *x, *w;
        int left, right;
    } cases[] = {
        { "10", "100", 10, 110 }, { "2147483647", "50", INT_MAX, INT_MAX },
        { "2000000000", "2000000000", 2000000000, INT_MAX },
        { "-2147483648", "-1", INT_MIN, INT_MIN }, { "-2147483648", "2147483647", INT_MIN, -1 },
        { "99999999999", "5", INT_MAX, INT_MAX }, // the number itself saturates
    };
    for (const auto &c : cases) {
        // The root element here is named C and PixelW comes before PixelY, yet the load still
        // succeeds. Neither the root name nor the order of elements inside TextArea decides the
        // result.
        const QByteArray xml = QByteArray("<C><PrinterInfo><Printer><Name>A</Name></Printer>"
                                          "</PrinterInfo><IDPhotoInfo><Printer><Name>A</Name>"
                                          "<Paper><PaperSize>4x6</PaperSize><TextArea><PixelX>")
            + c.x + "</PixelX><PixelW>" + c.w + "</PixelW><PixelY>" + c.x + "</PixelY><PixelH>"
            + c.w + "</PixelH></TextArea></Paper></Printer></IDPhotoInfo></C>";
        CIdPhotoConfigInfo config;
        config.SetPrinterName("A");
        ASSERT_TRUE(config.LoadFromBytes(xml));
        const TextAreaInfo *area = config.GetTextArea("4x6", 0);
        ASSERT_NE(area, nullptr);
        // Printing the row's input shows which case failed.
        EXPECT_EQ(area->rect, (CRect { c.left, c.left, c.right, c.right })) << c.x << '+' << c.w;
    }
}

TEST(CIdPhotoConfigInfoTest, PackageToolVariantIgnoresPassportSizes)
{
    // With PassportSizes::Ignore, papers are still read but the passport list stays empty.
    CIdPhotoConfigInfo config(CIdPhotoConfigInfo::PassportSizes::Ignore);
    config.SetPrinterName("Alpha");
    ASSERT_TRUE(config.LoadFromBytes(kIdPhoto));
    ASSERT_NE(config.GetPrtInfo(), nullptr);
    EXPECT_EQ(config.GetPrtInfo()->GetPaperCount(), 2);
    EXPECT_EQ(config.GetPrtInfo()->GetPassportInfo().GetCount(), 0);
}

TEST(CIdPhotoConfigInfoTest, WithoutAnEntryTheLoadSucceedsAndWithoutAPrinterNameItFails)
{
    CIdPhotoConfigInfo unknown;
    unknown.SetPrinterName("Nobody");
    // An unknown printer is not a load failure. Later queries answer null or 0.
    EXPECT_TRUE(unknown.LoadFromBytes(kIdPhoto));
    EXPECT_EQ(unknown.GetPrtInfo(), nullptr);
    EXPECT_EQ(unknown.GetTextAreaCount("4x6"), 0);
    EXPECT_EQ(unknown.GetTextArea("4x6", 0), nullptr);

    CIdPhotoConfigInfo unnamed;
    // Without a printer name the load fails, and the base printer list stays empty as well.
    EXPECT_FALSE(unnamed.LoadFromBytes(kIdPhoto));
    EXPECT_EQ(unnamed.GetPrinterCount(), 0);
    EXPECT_EQ(unnamed.GetPrtInfo(), nullptr);
}

TEST(CIdPhotoConfigInfoTest, SampleConfigurationPairsIdPhotoPapersWithPrinterPapers)
{
    CConfigInfo base;
    ASSERT_TRUE(base.Load(SUITE_SAMPLE_CONFIG));
    // Each printer in the sample configuration must have an ID-photo entry whose papers line up
    // index by index with its base papers.
    for (int p = 0; p < base.GetPrinterCount(); ++p) {
        const CPrinterInfo *printer = base.GetPrinter(p);
        SCOPED_TRACE(printer->GetName().toStdString());
        CIdPhotoConfigInfo config;
        config.SetPrinterName(printer->GetName());
        ASSERT_TRUE(config.Load(SUITE_SAMPLE_CONFIG));
        const CIdPhotoPrtInfo *entry = config.GetPrtInfo();
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->GetPaperCount(), printer->GetPaperCount());
        for (int i = 0; i < printer->GetPaperCount(); ++i) {
            const CPaperInfo *paper = printer->GetPaper(i);
            EXPECT_EQ(entry->GetPaper(i)->GetPaperSize(), paper->GetSize());
            // The pixel size text is width "x" height; for example, 1844 and 1240 give
            // "1844x1240".
            EXPECT_EQ(entry->GetPaper(i)->GetPixelSize(),
                QStringLiteral("%1x%2").arg(paper->GetPixelWidth()).arg(paper->GetPixelHeight()));
            EXPECT_GE(config.GetTextAreaCount(paper->GetSize()), 1);
        }
        const CIdPhotoPassportInfo &passports = entry->GetPassportInfo();
        EXPECT_GE(passports.GetCount(), 6);
        for (const char *name : { "35 x 45 mm", "2 x 2 inch", "33 x 48 mm", "40 x 50 mm" }) {
            const CIdPhotoPassportTemplate *size = passports.FindByName(name);
            ASSERT_NE(size, nullptr) << name;
            // Headline plus face size must fit inside the photo height, for example 47+402=449 <
            // 531.
            EXPECT_GT(size->GetFacesize(), size->GetHeadline());
            EXPECT_LT(size->GetHeadline() + size->GetFacesize(), size->GetHeight());
        }
    }
}
