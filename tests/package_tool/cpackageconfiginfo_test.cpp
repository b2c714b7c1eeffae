/*
 * Checks that CPackageConfigInfo, once given a printer name, reads both the base printer list and
 * that printer's PackageInfo entry from configuration bytes. configWith wraps a fragment in a
 * configuration holding one base printer, so GetPrinterCount shows the base part was read as well.
 * SetPrinterName is called before LoadFromBytes in every case, and the last test shows that
 * loading fails without it.
 */
#include "cpackageconfiginfo.h"

#include <gtest/gtest.h>

namespace {

// Puts the fragment after PrinterInfo inside the Config root. An empty fragment leaves only the
// base printer "Alpha".
QByteArray configWith(const QByteArray &packageInfo)
{
    return "<Config><PrinterInfo><Printer><Name>Alpha</Name></Printer></PrinterInfo>" + packageInfo
        + "</Config>";
}

} // namespace

TEST(CPackageConfigInfoTest, ApplicationMode)
{
    // Only 2 gives mode 2, and a leading blank inside the element is tolerated. A value of 3,
    // text, an empty element, a missing element, or the entry of a printer whose name differs only
    // in case all fall back to 1.
    struct Case
    {
        const char *label;
        QByteArray printer;
        int mode;
    } const cases[] = {
        { "2 after the name", "<Name>Alpha</Name><ApplicationMode>2</ApplicationMode>", 2 },
        { "2 before the name", "<ApplicationMode> 2</ApplicationMode><Name>Alpha</Name>", 2 },
        { "3", "<Name>Alpha</Name><ApplicationMode>3</ApplicationMode>", 1 },
        { "text", "<Name>Alpha</Name><ApplicationMode>two</ApplicationMode>", 1 },
        { "empty element", "<Name>Alpha</Name><ApplicationMode/>", 1 },
        { "missing", "<Name>Alpha</Name>", 1 },
        { "other printer", "<Name>alpha</Name><ApplicationMode>2</ApplicationMode>", 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        CPackageConfigInfo config;
        config.SetPrinterName("Alpha");
        ASSERT_TRUE(config.LoadFromBytes(
            configWith("<PackageInfo><Printer>" + c.printer + "</Printer></PackageInfo>")));
        EXPECT_EQ(config.GetApplicationMode(), c.mode);
        EXPECT_EQ(config.GetPrinterCount(), 1); // the base configuration is read as well
    }
}

// The matching printer is the second Printer of the first PackageInfo. The later Alpha entry and
// the second PackageInfo are never read, and unknown elements such as Other are skipped. Of the
// three Paper children, two are 4x6; FindPaper returns the first of them, and it is
// case-sensitive. Its template names keep the duplicate Border, giving a count of 3. Index 3 is
// past the end, so it gives an empty name and a null paper.
TEST(CPackageConfigInfoTest, ReadsTheFirstMatchingPrinterOnly)
{
    CPackageConfigInfo config;
    config.SetPrinterName("Alpha");
    ASSERT_TRUE(config.LoadFromBytes(configWith(R"(
      <PackageInfo>
        <Other/>
        <Printer><Name>Beta</Name><Paper><PaperSize>4x6</PaperSize></Paper></Printer>
        <Printer>
          <Name>Alpha</Name><ApplicationMode>2</ApplicationMode>
          <Paper><PaperSize>4x6</PaperSize>
            <Pre-Installed><TemplateName>Full bleed</TemplateName><Other>x</Other>
              <TemplateName>Border</TemplateName><TemplateName>Border</TemplateName>
            </Pre-Installed></Paper>
          <Paper><PaperSize>5x7</PaperSize></Paper>
          <Paper><PaperSize>4x6</PaperSize><Pre-Installed><TemplateName>Late</TemplateName>
            </Pre-Installed></Paper>
        </Printer>
        <Printer><Name>Alpha</Name><Paper><PaperSize>later</PaperSize></Paper></Printer>
      </PackageInfo>
      <PackageInfo><Printer><Name>Alpha</Name></Printer></PackageInfo>)")));
    const CPackagePrtInfo *printer = config.GetPackagePrinter();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->GetName(), "Alpha");
    EXPECT_EQ(config.GetApplicationMode(), 2);
    ASSERT_EQ(printer->GetPaperCount(), 3);
    const CPackagePaperInfo *paper = printer->FindPaper("4x6");
    ASSERT_EQ(paper, printer->GetPaper(0)); // the first of two wins
    EXPECT_EQ(paper->GetTemplateCount(), 3);
    EXPECT_EQ(paper->GetTemplateName(2), "Border");
    EXPECT_EQ(paper->GetTemplateName(3), "");
    EXPECT_EQ(printer->GetPaper(1)->GetTemplateCount(), 0);
    EXPECT_EQ(printer->FindPaper("4X6"), nullptr);
    EXPECT_EQ(printer->GetPaper(3), nullptr);
}

// Without a printer name the load fails outright. With a name, broken bytes still load
// successfully but leave no package printer, and the mode falls back to 1.
TEST(CPackageConfigInfoTest, WithoutPrinterNameOrEntry)
{
    CPackageConfigInfo unnamed;
    EXPECT_FALSE(unnamed.LoadFromBytes(configWith("")));

    CPackageConfigInfo config;
    config.SetPrinterName("Alpha");
    EXPECT_TRUE(config.LoadFromBytes("<Config><PackageInfo>broken"));
    EXPECT_EQ(config.GetPackagePrinter(), nullptr);
    EXPECT_EQ(config.GetApplicationMode(), 1);
}
