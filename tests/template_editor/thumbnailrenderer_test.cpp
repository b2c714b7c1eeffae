/*
 * Tests the 160 x 120 thumbnail renderer by painting a sheet into a CDib and checking single
 * pixels and counts of dark pixels. Each test builds a CSheet from a paper size, a safe rectangle
 * and areas, then calls render, which paints through the same RenderThumbnail call the file writer
 * uses. The paper-to-thumbnail mappings traced in the comments give the pixel coordinates each
 * test checks. The checks cover photo fills, the gap codes that keep touching photos apart, grey
 * bands beside a portrait safe area, a held thumbnail versus a generated one, thumbnail text,
 * logos, editable texts and the file thumbnail.
 */
#include "thumbnailrenderer.h"

#include "cdib.h"
#include "csheet.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBand(192, 192, 192);
const QColor kFigure(48, 48, 48);
const QColor kRed(255, 0, 0);

CImageArea *addPhoto(CSheet &sheet, const CRect &outer, const CColor &empty)
{
    CImageArea *photo = sheet.addImageArea();
    photo->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
    photo->SetEmptyColor(empty);
    return photo;
}

// Renders the 160 x 120 thumbnail into a CDib, as the template writer does.
QImage render(const CSheet &sheet, const QString &text = {}, int gapX = 2, int gapY = 1)
{
    // The thumbnail is drawn at the fixed CDib thumbnail size, so every coordinate checked below
    // lies in 0..159 across and 0..119 down.
    CDib dib;
    EXPECT_TRUE(dib.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight));
    QPainter painter(dib.GetBitmap());
    ThumbnailRenderer::RenderThumbnail(
        sheet, text, painter, CDib::kThumbnailWidth, CDib::kThumbnailHeight, gapX, gapY);
    // The painter is ended before the copy so that all of its drawing is in the bitmap that gets
    // copied.
    painter.end();
    return dib.GetBitmap()->copy();
}

int darkPixels(const QImage &image, const QRect &region)
{
    int count = 0;
    // QRect bottom() and right() are inclusive, so a 60 x 20 rectangle from (0, 0) is scanned over
    // x 0..59 and y 0..19.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += QColor(image.pixel(x, y)).lightness() < 80;
    return count;
}

const CColor kColorA(200, 100, 50);
const CColor kColorB(50, 100, 200);
const CColor kColorC(10, 160, 10);

// Safe area 1800 x 1200 at (22, 20): 160 / 1800 thumbnail pixels per paper
// pixel across, 0.1 down. Photo A ends 4 paper pixels before B starts, C starts
// 4 paper pixels right of the safe edge: both gaps vanish on the thumbnail.
void makeLandscape(CSheet &sheet)
{
    sheet.setPaperSize({ 1844, 1240 });
    sheet.setSafeRect({ 22, 20, 1822, 1220 });
    // Across: (122 - 22) * 160 / 1800 = 8.9 and (522 - 22) * 160 / 1800 = 44.4 give 9 and 44.
    // Down: (120 - 20) * 0.1 = 10 and (620 - 20) * 0.1 = 60.
    addPhoto(sheet, { 122, 120, 522, 620 }, kColorA); // thumbnail (9, 10, 44, 60)
    addPhoto(sheet, { 526, 120, 926, 620 }, kColorB); // thumbnail (45, 10, 80, 60)
    addPhoto(sheet, { 26, 700, 426, 1100 }, kColorC); // thumbnail (0, 68, 36, 108)
}

QColor toQColor(const CColor &c)
{
    return QColor(c.GetRed(), c.GetGreen(), c.GetBlue());
}

// One pixel check of the landscape sheet, rendered with gapX (gapY is always 1). label becomes the
// test name.
struct PixelCase
{
    const char *label;
    int gapX;
    QPoint point;
    CColor expected;
};

class LandscapeThumbnailTest : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(LandscapeThumbnailTest, FillsPhotosAndKeepsVanishingGapsVisible)
{
    CSheet sheet;
    makeLandscape(sheet);
    const QImage image = render(sheet, {}, GetParam().gapX, 1);
    EXPECT_EQ(QColor(image.pixel(GetParam().point)), toQColor(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Pixels, LandscapeThumbnailTest,
    ::testing::Values(PixelCase { "AInside", 2, { 10, 11 }, kColorA },
        PixelCase { "ARightKeptTwoPixelsBack", 2, { 41, 11 }, kColorA },
        PixelCase { "GapBeforeBWithCode2", 2, { 42, 11 }, CColor(255, 255, 255) },
        PixelCase { "ARightWithCode1", 1, { 42, 11 }, kColorA },
        PixelCase { "GapBeforeBWithCode1", 1, { 43, 11 }, CColor(255, 255, 255) },
        PixelCase { "BStartsWhereMapped", 2, { 45, 11 }, kColorB },
        PixelCase { "BRightEdgeIsExclusive", 2, { 80, 11 }, CColor(255, 255, 255) },
        PixelCase { "GapAtSafeEdgeBeforeC", 2, { 1, 70 }, CColor(255, 255, 255) },
        PixelCase { "CAfterTheGap", 2, { 2, 70 }, kColorC },
        PixelCase { "SafeAreaIsWhite", 2, { 150, 100 }, CColor(255, 255, 255) },
        PixelCase { "HeadOfSilhouette", 2, { 25, 22 }, CColor(48, 48, 48) }),
    [](const auto &info) { return std::string(info.param.label); });

// Only one photo is on this sheet, so its mapped edges are drawn as they are: 70 and 59 are the
// last filled pixels, and 71 and 60 are already white.
TEST(ThumbnailRendererTest, PortraitSafeAreaIsSqueezedBetweenGreyBands)
{
    // Safe area 1200 x 1800: drawn 108 pixels wide from x = 26.
    CSheet sheet;
    sheet.setPaperSize({ 1240, 1844 });
    sheet.setSafeRect({ 20, 22, 1220, 1822 });
    addPhoto(sheet, { 120, 322, 520, 922 }, kColorA); // thumbnail (35, 20, 71, 60)
    const QImage image = render(sheet);

    const struct
    {
        QPoint point;
        QColor expected;
    } cases[] = {
        { { 25, 5 }, kBand },
        { { 26, 5 }, kWhite },
        { { 133, 5 }, kWhite },
        { { 134, 5 }, kBand },
        { { 159, 119 }, kBand },
        { { 34, 21 }, kWhite },
        { { 35, 21 }, toQColor(kColorA) },
        { { 70, 59 }, toQColor(kColorA) },
        { { 71, 21 }, kWhite },
        { { 35, 60 }, kWhite },
    };
    for (const auto &c : cases)
        EXPECT_EQ(QColor(image.pixel(c.point)), c.expected) << c.point.x() << ", " << c.point.y();
}

// With no photo, the sheet renders plain white even though the thumbnail text flag is on, a text
// is passed in and an editable text area holds a caption.
TEST(ThumbnailRendererTest, SheetWithoutPhotosIsPlainWhiteWithoutText)
{
    CSheet sheet;
    sheet.setPaperSize({ 1844, 1240 });
    sheet.setSafeRect({ 22, 20, 1822, 1220 });
    sheet.setThumbnailTextFlag(true);
    CEditableTextArea *text = sheet.addEditableTextArea();
    text->SetPaperRect(100, 100, 900, 300);
    text->SetCaption("Studio");
    const QImage image = render(sheet, "Name");
    EXPECT_EQ(darkPixels(image, image.rect()), 0);
    EXPECT_EQ(QColor(image.pixel(80, 60)), kWhite);
}

// A held 2 x 2 red thumbnail fills both opposite corners of the 160 x 120 image only while auto
// thumbnail is off. Turning it back on renders photo A at its mapped place.
TEST(ThumbnailRendererTest, HeldThumbnailIsStretchedWhenNotGenerated)
{
    CSheet sheet;
    makeLandscape(sheet);
    auto held = std::make_unique<CDib>();
    ASSERT_TRUE(held->Create(2, 2));
    held->GetBitmap()->fill(kRed);
    sheet.setThumbnail(std::move(held));

    sheet.setAutoThumbnail(false);
    EXPECT_EQ(QColor(render(sheet).pixel(10, 11)), kRed);
    EXPECT_EQ(QColor(render(sheet).pixel(159, 119)), kRed);
    sheet.setAutoThumbnail(true);
    EXPECT_EQ(QColor(render(sheet).pixel(10, 11)), toQColor(kColorA));
}

TEST(ThumbnailRendererTest, ThumbnailTextIsDrawnOnlyWhenItsFlagIsOn)
{
    CSheet sheet;
    makeLandscape(sheet);
    auto held = std::make_unique<CDib>();
    ASSERT_TRUE(held->Create(2, 2));
    held->GetBitmap()->fill(kRed);
    sheet.setThumbnail(std::move(held));
    sheet.setAutoThumbnail(false);

    // Bold 13-point text at 96 pixels per inch: the first line is under 20 pixels tall.
    const QRect firstLine(0, 0, 60, 20);
    // With the flag still off, the text "HHHH" leaves the first line free of dark pixels.
    EXPECT_EQ(darkPixels(render(sheet, "HHHH"), firstLine), 0);
    sheet.setThumbnailTextFlag(true);
    const QImage image = render(sheet, "HHHH");
    // With the flag on, the text is drawn at the top left over the red held thumbnail. Nothing
    // dark lies below y = 20, and an empty text draws nothing.
    EXPECT_GT(darkPixels(image, firstLine), 40);
    EXPECT_EQ(darkPixels(image, QRect(0, 20, 160, 100)), 0);
    EXPECT_EQ(darkPixels(render(sheet, {}), firstLine), 0);
}

TEST(ThumbnailRendererTest, LogosAndEditableTextsAreDrawnInTheirPlaces)
{
    CSheet sheet;
    makeLandscape(sheet);
    CLogoArea *logo = sheet.addLogoArea();
    logo->SetPaperRect(1022, 120, 1422, 520); // thumbnail (89, 10, 125, 50)
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    logo->setLoadedImage(blue, 40, 40);
    CEditableTextArea *text = sheet.addEditableTextArea();
    text->SetPaperRect(1022, 700, 1822, 1100); // thumbnail (89, 68, 160, 108)
    text->SetCaption("II");
    const QImage image = render(sheet);
    // Pixel (107, 30) lies inside the logo's mapped rectangle (89, 10, 125, 50), so the 40 x 40
    // blue image is scaled into it.
    EXPECT_EQ(QColor(image.pixel(107, 30)), QColor(Qt::blue));
    EXPECT_GT(darkPixels(image, QRect(89, 68, 71, 40)), 0);
}

TEST(ThumbnailRendererTest, FileThumbnailIsTheWritersSizeDrawnWithItsGapCodes)
{
    CSheet sheet;
    makeLandscape(sheet);
    const std::unique_ptr<CDib> dib = ThumbnailRenderer::MakeFileThumbnail(sheet, {});
    ASSERT_NE(dib, nullptr);
    // The file thumbnail must have the byte size the writer expects, and it must equal a render
    // with kFileGapX and kFileGapY. The landscape sheet's vanishing gaps make it differ from a
    // render with codes 1, 1.
    EXPECT_EQ(dib->toBytes().size(), CDib::kThumbnailFileSize);
    EXPECT_EQ(*dib->GetBitmap(),
        render(sheet, {}, ThumbnailRenderer::kFileGapX, ThumbnailRenderer::kFileGapY));
    EXPECT_NE(*dib->GetBitmap(), render(sheet, {}, 1, 1)); // the gap codes matter here
}

} // namespace
