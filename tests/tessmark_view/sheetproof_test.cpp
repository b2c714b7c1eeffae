/*
 * Renders a sheet holding an ID photo and an editable caption into a SheetProof for each listed
 * printer's first paper, and checks the image's size, resolution, sampled colours and guides, and
 * its PNG and PDF output. SetUp loads the configuration, sizes the sheet from the paper, places
 * both areas and reads their rectangles back. It sets the scale, scroll and selection last, and
 * the first test checks that rendering leaves them untouched. Separate tests cover choosing a
 * format from a file extension and placeOnPage on an A4 page at 600 dpi.
 */
#include "cconfiginfo.h"
#include "ceditabletextarea.h"
#include "cimagearea.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "pdfpages.h"
#include "sheetpainter.h"
#include "sheetproof.h"
#include "testfiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct PrinterCase
{
    const char *config; // below tests/data, or empty for the sample
    const char *printer;
};

// Lets gtest name each parameterised case by its printer in its output.
void PrintTo(const PrinterCase &c, std::ostream *os)
{
    *os << c.printer;
}

// Compares red, green and blue separately and ignores alpha, so a tolerance of 0 requires equal
// channels.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// QRect's right() and bottom() are inclusive, so QRect(0, 0, 2, 2) visits four pixels; a pixel
// counts when its grey level is below 64.
int blackPixels(const QImage &image, const QRect &r)
{
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += qGray(image.pixel(x, y)) < 64;
    return count;
}

// Builds the QRect from the width and height rather than the right and bottom edges.
QRect rectOf(const CObjectArea &area)
{
    const CRect r = area.GetPaperRect();
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The first paper of a printer with an ID photo and an editable text on
// it, drawn as the editor shows it: a quarter scale, scrolled, the photo
// selected.
class SheetProofTest : public ::testing::TestWithParam<PrinterCase>
{
protected:
    void SetUp() override
    {
        // An empty config string selects the sample configuration instead of a file under the test
        // data.
        const QString path = *GetParam().config
            ? testfiles::dataPath(QLatin1String(GetParam().config))
            : QStringLiteral(SUITE_SAMPLE_CONFIG);
        ASSERT_TRUE(config.Load(path));
        const CPrinterInfo *printer = config.FindPrinter(QLatin1String(GetParam().printer));
        ASSERT_NE(printer, nullptr);
        // The printer's resolution is the one every test renders the proof at.
        dpi = printer->GetDpi();
        const CPaperInfo *paper = printer->GetPaper(0);
        ASSERT_NE(paper, nullptr);
        sheet.setPaperSize(paper->GetPixelSize());
        sheet.setSafeRect(paper->GetSafeRect());
        safe = paper->GetSafeRect();

        // Placed as the sheet places areas (it may align them), then read back.
        CImageArea *area = sheet.addImageArea();
        area->SetPaperRect(safe.left + 100, safe.top + 100, safe.left + 513, safe.top + 631);
        // Read back after placing because the sheet may have moved the area; a 413 by 531 request
        // is only what was asked for.
        photo = rectOf(*area);
        area->SetEmptyColor(CColor(128, 192, 255));
        area->SetPhotoType(CImageArea::kIdPhoto);
        area->SetHeadLine(60);
        area->SetFaceSize(354);
        CEditableTextArea *caption = sheet.addEditableTextArea();
        caption->SetPaperRect(safe.left + 700, safe.top + 100, safe.left + 1300, safe.top + 220);
        text = rectOf(*caption);
        caption->SetCaption(QStringLiteral("Ölçü \"Ž\" Фото"));
        sheet.setScale(0.25);
        sheet.setScrollPosition(QPoint(37, 11));
        sheet.selectArea(CObjectArea::kTypeImage, 0);
        // Taken from the area rather than the literal above, so the check follows whatever colour
        // the area actually keeps.
        empty = QColor(area->GetEmptyColor().GetRed(), area->GetEmptyColor().GetGreen(),
            area->GetEmptyColor().GetBlue());
    }

    // The sheet's own points, checked on an image of the paper at full size
    // within a colour tolerance.
    void expectSheetColours(const QImage &image, int tolerance) const
    {
        // Paper outside the printable area, the printable area, the photo's
        // empty colour in its corner and its head line only with the guides.
        EXPECT_TRUE(
            near(image.pixelColor(safe.left / 2, 600), SheetPainter::kPaperColor, tolerance));
        EXPECT_TRUE(
            near(image.pixelColor(safe.left + 50, 600), SheetPainter::kSafeColor, tolerance));
        // Both samples sit 20 pixels below the photo's top, above the head line at 60, so they see
        // the empty colour and not a guide.
        EXPECT_TRUE(near(image.pixelColor(photo.left() + 10, photo.top() + 20), empty, tolerance));
        EXPECT_TRUE(near(image.pixelColor(photo.right() - 10, photo.top() + 20), empty, tolerance));
        EXPECT_GT(blackPixels(image, text), 50);
        // The 40-pixel band starting 10 pixels below the caption must be free of dark pixels, so
        // the text stays inside its box.
        EXPECT_EQ(blackPixels(image, QRect(text.left(), text.bottom() + 10, text.width(), 40)), 0);
    }

    CConfigInfo config;
    CSheet sheet;
    // Paper-pixel rectangles, valid for sampling only on an image at the paper's full size.
    CRect safe;
    QRect photo;
    QRect text;
    QColor empty;
    int dpi = 0;
};

const PrinterCase kPrinters[] = {
    { "", "Varnholt Lumo 40" },
    { "config/odd-offsets/config.xml", "Odd Offsets 320" },
};

TEST_P(SheetProofTest, ImageIsThePaperAtPrintResolutionWhateverTheView)
{
    const SheetProof proof(sheet, dpi, false);
    ASSERT_EQ(proof.image().size(), sheet.paperSize());
    expectSheetColours(proof.image(), 0);
    // Dots per metre times 0.0254 gives dots per inch; at 300 dpi that is about 11811 times
    // 0.0254, which rounds to 300.
    EXPECT_EQ(qRound(proof.image().dotsPerMeterX() * 0.0254), dpi);
    // The editor's sheet keeps its mapping and selection.
    EXPECT_EQ(sheet.scale(), 0.25);
    // The origin is the negated scroll position: a scroll of (37, 11) gives (-37, -11).
    EXPECT_EQ(sheet.origin(), QPoint(-37, -11));
    EXPECT_TRUE(sheet.imageAreas().front()->isSelected());
}

TEST_P(SheetProofTest, GuidesOnlyWhenAskedForEvenOnTheSelectedPhoto)
{
    // 60 pixels below the photo's top matches SetHeadLine(60), where the guide is drawn when
    // guides are requested.
    const QPoint headLine(photo.left() + 5, photo.top() + 60);
    EXPECT_NE(
        SheetProof(sheet, dpi, false).image().pixelColor(headLine), SheetPainter::kGuideColor);
    EXPECT_EQ(SheetProof(sheet, dpi, true).image().pixelColor(headLine), SheetPainter::kGuideColor);
}

TEST_P(SheetProofTest, PngHasThePapersPixels)
{
    const SheetProof proof(sheet, dpi, false);
    const QByteArray png = proof.encode(SheetProof::Format::Png, QStringLiteral("test"));
    // Every PNG stream begins with byte 0x89 followed by "PNG".
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(read, proof.image());
    EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), dpi);
}

TEST_P(SheetProofTest, PdfPageHasThePapersPhysicalSizeAndPixels)
{
    const SheetProof proof(sheet, dpi, false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("proof.pdf"));
    // The proof must report that the file was written before the test reads it back.
    ASSERT_EQ(proof.write(path, SheetProof::Format::Pdf, QStringLiteral("test")),
        AtomicWrite::Result::Written);
    // The PDF writer sizes pages in whole points (1/72 inch): within half a
    // point, 0.18 mm, of the paper.
    const QSizeF box = pdfpages::mediaBox(testfiles::readBytes(path));
    // Pixels become points as width times 72 over dpi; for example, 1844 pixels at 300 dpi is
    // 442.56 points.
    EXPECT_NEAR(box.width(), sheet.paperSize().width() * 72.0 / dpi, 0.5);
    EXPECT_NEAR(box.height(), sheet.paperSize().height() * 72.0 / dpi, 0.5);
    QString error;
    const QImage page = pdfpages::rasterise(path, dpi, error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    // Rounding the page to whole points lets the rasterised size differ from the paper by a pixel
    // or two.
    EXPECT_NEAR(page.width(), sheet.paperSize().width(), 2);
    EXPECT_NEAR(page.height(), sheet.paperSize().height(), 2);
    expectSheetColours(page, 0);
}

INSTANTIATE_TEST_SUITE_P(Printers, SheetProofTest, ::testing::ValuesIn(kPrinters));

TEST(SheetProofFormatTest, ExtensionDecidesInAnyCase)
{
    using F = SheetProof::Format;
    const struct
    {
        const char *path;
        std::optional<F> format;
    } cases[] = {
        { "/tmp/sheet.pdf", F::Pdf },
        { "/tmp/Sheet.PDF", F::Pdf },
        { "/tmp/a b/\"Ölçü\" Фото.png", F::Png },
        { "/tmp/sheet.Png", F::Png },
        { "/tmp/sheet.jpg", std::nullopt },
        { "/tmp/sheet", std::nullopt },
        { "/tmp/sheet.pdf.txt", std::nullopt },
        { "/tmp/pdf", std::nullopt },
    };
    // Only the last extension counts and its case is ignored; "/tmp/pdf" has no extension at all,
    // and ".pdf.txt" ends in txt.
    for (const auto &c : cases)
        EXPECT_EQ(SheetProof::formatOf(QString::fromUtf8(c.path)), c.format) << c.path;
}

// A 6 x 4 inch sheet at 300 dpi on a 600 dpi A4 page whose printable area
// lies off its middle, as on printers with a wider bottom margin.
class SheetProofPlacementTest : public ::testing::Test
{
protected:
    SheetProofPlacementTest()
    {
        // 1800 by 1200 pixels at 300 dpi is 6 by 4 inches.
        sheet.setPaperSize({ 1800, 1200 });
        sheet.setSafeRect(CRect(0, 0, 1800, 1200));
    }

    CSheet sheet;
    // A4 at 600 dpi is about 4960.6 by 7015.7 device pixels.
    const QRectF paper { 0, 0, 210 / 25.4 * 600, 297 / 25.4 * 600 };
    // Margins of 236 left, 150 top, 100 right and 600 bottom put the printable centre off the
    // paper's centre.
    const QRectF printable = paper.adjusted(236, 150, -100, -600);
};

TEST_F(SheetProofPlacementTest, TrueSizeCentredOnThePaper)
{
    // At true size, 1800 pixels at 300 dpi become 3600 pixels at 600 dpi, centred on the whole
    // paper rather than on the printable area.
    const QRectF placed = SheetProof(sheet, 300, false).placeOnPage(paper, printable, 600, false);
    EXPECT_DOUBLE_EQ(placed.width(), 3600);
    EXPECT_DOUBLE_EQ(placed.height(), 2400);
    EXPECT_DOUBLE_EQ(placed.center().x(), paper.center().x());
    EXPECT_DOUBLE_EQ(placed.center().y(), paper.center().y());
}

TEST_F(SheetProofPlacementTest, FitFillsThePrintableAreaKeepingTheShape)
{
    // The printable area is about 4624.6 by 6265.7, so the width limits the fit: the height is
    // 4624.6 times 2/3, about 3083.1, centred on the printable area.
    const QRectF placed = SheetProof(sheet, 300, false).placeOnPage(paper, printable, 600, true);
    EXPECT_NEAR(placed.width(), printable.width(), 0.01);
    EXPECT_NEAR(placed.height(), printable.width() * 2 / 3, 0.01);
    EXPECT_NEAR(placed.center().x(), printable.center().x(), 0.01);
    EXPECT_NEAR(placed.center().y(), printable.center().y(), 0.01);
}

} // namespace
