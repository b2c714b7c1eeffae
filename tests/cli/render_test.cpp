#include "clitestutil.h"

#include "pdfpages.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clifixture;

class CliRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_save.isValid());
        const CliRun made
            = runCli(QStringList { "new-template" } + workspaceArguments(m_save.path())
                + QStringList { "--paper", kPaper, "--name", "Passport", "--passport", "35 x 45 mm",
                    "--margin", "1" });
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        m_template = made.out.trimmed();
    }

    CliRun render(const QStringList &extra) const
    {
        return runCli(QStringList { "render", m_template, "--cfg",
                          QStringLiteral(SUITE_SAMPLE_CONFIG), "--prt", kPrinter }
            + extra);
    }

    QTemporaryDir m_save;
    QString m_template;
};

TEST_F(CliRender, PngHasThePapersPixelsAndColours)
{
    const QString out = m_save.filePath("sheet.png");
    const CliRun run = render({ "--out", out });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(out);
    ASSERT_EQ(image.size(), QSize(1844, 1240));
    // Paper outside the safe area (20 px wide on 4x6), safe area between the
    // photos, and a photo's empty colour inside its first cell (30,50 with a
    // 12 px cut margin), away from the silhouette.
    EXPECT_EQ(image.pixelColor(5, 600), QColor(224, 224, 224));
    EXPECT_EQ(image.pixelColor(25, 600), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(1830, 1230), QColor(224, 224, 224));
    EXPECT_EQ(image.pixelColor(60, 80), QColor(128, 192, 255));
    EXPECT_EQ(image.pixelColor(60, 690), QColor(128, 192, 255));
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 300);

    // Guides: the head line of the first photo (viewport top 62 + head line 47).
    const QString guides = m_save.filePath("guides.png");
    ASSERT_EQ(render({ "--out", guides, "--guides" }).exitCode, 0);
    const QImage withGuides(guides);
    int yellow = 0;
    for (int y = 100; y < 120; ++y)
        yellow += withGuides.pixelColor(100, y) == QColor(255, 255, 0);
    EXPECT_GE(yellow, 1);
    for (int y = 100; y < 120; ++y)
        EXPECT_NE(image.pixelColor(100, y), QColor(255, 255, 0));
    // A preview of the print carries none of the editor's frames and handles:
    // the first photo's corner (30,50) shows its own colour and the safe area.
    EXPECT_EQ(withGuides.pixelColor(30, 51), QColor(128, 192, 255));
    EXPECT_EQ(withGuides.pixelColor(29, 49), QColor(255, 255, 255));
}

TEST_F(CliRender, PdfPageHasThePapersSize)
{
    const QString out = m_save.filePath("sheet.pdf");
    ASSERT_EQ(render({ "--out", out }).exitCode, 0);
    const QByteArray pdf = testfiles::readBytes(out);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QSizeF box = pdfpages::mediaBox(pdf);
    // 1844 x 1240 pixels at 300 dpi, in points.
    EXPECT_NEAR(box.width(), 1844 / 300.0 * 72, 0.5);
    EXPECT_NEAR(box.height(), 1240 / 300.0 * 72, 0.5);
}

// A preview is written whole or not at all: a full disk leaves no part of it.
TEST_F(CliRender, FullDiskLeavesNoHalfFile)
{
    TmpfsMount disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    disk.fill("filler");
    for (const char *name : { "sheet.png", "sheet.pdf" }) {
        const QString out = disk.path() + u'/' + QLatin1String(name);
        const CliRun run = render({ "--out", out });
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_TRUE(run.err.contains(QLatin1String("cannot be written"))) << name;
        EXPECT_FALSE(QFileInfo::exists(out)) << name;
    }
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(CliRender, ThumbnailIsTheWritersBitmap)
{
    const QString out = m_save.filePath("thumb.bmp");
    ASSERT_EQ(render({ "--out", out, "--thumbnail" }).exitCode, 0);
    EXPECT_EQ(testfiles::readBytes(out),
        testfiles::readBytes(QString(m_template).replace(".ini", ".bmp")));
}

TEST_F(CliRender, NeedsTheConfigurationAndAReadableTemplate)
{
    const CliRun noConfig = runCli({ "render", m_template, "--out", "x.png" });
    EXPECT_EQ(noConfig.exitCode, 2);
    EXPECT_TRUE(noConfig.err.contains(QLatin1String("--cfg is missing")));
    testfiles::writeBytes(m_template, "[sheet]\r\nname=Other\r\n");
    const CliRun broken = render({ "--out", m_save.filePath("x.png") });
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_TRUE(
        broken.err.contains(QLatin1String("[sheet] name \"Other\" differs from the file name")))
        << broken.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_save.filePath("x.png")));
}

} // namespace
