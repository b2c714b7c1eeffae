/*
 * Checks CDib against a 160 x 120, 24-bit bitmap file layout. The tests check the exact bytes of
 * the header and pixels, a round trip through a file, reading a file written by Qt, and refusing
 * damaged files. Each refusal must leave no bitmap behind. patternedThumbnail gives every pixel
 * its own value, so any swapped channel, row or column changes the bytes.
 */
#include "cdib.h"
#include "testfiles.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A thumbnail whose pixels all differ in position and channel: red counts
// columns, green counts rows, blue is fixed.
CDib patternedThumbnail()
{
    CDib dib;
    dib.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
    QImage &image = *dib.GetBitmap();
    // Columns 0..159 and rows 0..119 both fit in 0..255, so every pixel keeps its exact value.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x, y, 7));
    }
    return dib;
}

// The 58 bytes before the pixels of a 160 x 120 thumbnail, as the format lays them out.
QByteArray thumbnailHeader()
{
    return QByteArray::fromHex(
        "424d"
        "3ae10000"
        "00000000"
        "3a000000" // file header
        "28000000"
        "a0000000"
        "78000000"
        "0100"
        "1800" // size, 160, 120, planes, bits
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"
        "00000000"); // compression, image size, resolutions, colours, 4 zero bytes
}

// The array must already hold offset + 4 bytes. Every damage case calls this on a full-size
// thumbnail file.
void putLe32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

TEST(Dib, CreateMakesABlack24BitBitmap)
{
    CDib dib;
    EXPECT_EQ(dib.GetBitmap(), nullptr);
    ASSERT_TRUE(dib.Create(3, 2));
    ASSERT_NE(dib.GetBitmap(), nullptr);
    EXPECT_EQ(dib.GetBitmap()->size(), QSize(3, 2));
    EXPECT_EQ(dib.GetBitmap()->pixelColor(2, 1), QColor(Qt::black));
    // 3 x 2 pixels at 3 bytes each gives 18.
    EXPECT_EQ(dib.pixelByteCount(), 18);

    dib.Clear();
    EXPECT_EQ(dib.GetBitmap(), nullptr);
    EXPECT_EQ(dib.pixelByteCount(), 0);
    EXPECT_TRUE(dib.toBytes().isEmpty());

    // After Clear, a refused size must not create a bitmap.
    EXPECT_FALSE(dib.Create(0, 120));
    EXPECT_FALSE(dib.Create(160, -1));
    EXPECT_EQ(dib.GetBitmap(), nullptr);
}

TEST(Dib, ThumbnailFileHasTheExactLayout)
{
    const QByteArray bytes = patternedThumbnail().toBytes();
    // 58 header bytes + 160 x 120 x 3 = 57658.
    ASSERT_EQ(bytes.size(), 57658);
    EXPECT_EQ(CDib::kThumbnailFileSize, 57658);
    // Compared as hex so a failure prints readable bytes.
    EXPECT_EQ(bytes.left(58).toHex(), thumbnailHeader().toHex());

    // Rows bottom-up, each pixel blue, green, red, no padding.
    const auto pixelAt
        = [&](int x, int fileRow) { return bytes.mid(58 + fileRow * 480 + x * 3, 3); };
    // File row 0 is image row 119: blue 7, green 119 (0x77), red 0.
    EXPECT_EQ(pixelAt(0, 0), QByteArray::fromHex("077700")); // bottom-left: (0, 119)
    EXPECT_EQ(pixelAt(5, 119), QByteArray::fromHex("070005")); // top row
    // Column 159 is red 0x9f, still on image row 119.
    EXPECT_EQ(pixelAt(159, 0), QByteArray::fromHex("07779f"));

    // Another bitmap reader sees the same picture.
    const QImage decoded = QImage::fromData(bytes, "BMP");
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
        patternedThumbnail().GetBitmap()->convertToFormat(QImage::Format_RGB32));
}

TEST(Dib, SavedThumbnailReadsBackUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Sheet.bmp");
    const CDib written = patternedThumbnail();
    ASSERT_TRUE(written.Save(path));
    EXPECT_EQ(testfiles::readBytes(path), written.toBytes());

    CDib read;
    // The existing 4 x 4 bitmap must be replaced by the loaded one.
    read.Create(4, 4);
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.width(), 160);
    EXPECT_EQ(read.height(), 120);
    EXPECT_EQ(read.pixelByteCount(), 57600);
    EXPECT_EQ(*read.GetBitmap(), *written.GetBitmap());
    EXPECT_EQ(read.toBytes(), written.toBytes());
}

TEST(Dib, PaintedBitmapIsWrittenAs24Bit)
{
    CDib dib;
    dib.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
    {
        // The painter is destroyed at the closing brace, so painting has finished before toBytes
        // reads the pixels.
        QPainter painter(dib.GetBitmap());
        painter.fillRect(0, 0, 160, 60, QColor(192, 192, 192));
        painter.fillRect(0, 60, 160, 60, QColor(10, 20, 30));
    }
    const QByteArray bytes = dib.toBytes();
    ASSERT_EQ(bytes.size(), 57658);
    // The first file row is the bottom image row (y 60..119): QColor(10, 20, 30) is written blue
    // first, as 1e 14 0a. The last three bytes are the top-right pixel, 192 grey.
    EXPECT_EQ(bytes.mid(58, 3), QByteArray::fromHex("1e140a")); // bottom half
    EXPECT_EQ(bytes.right(3), QByteArray::fromHex("c0c0c0")); // top half
}

TEST(Dib, ReadsABitmapWrittenByAnotherProgram)
{
    // Qt writes a 54-byte header with the pixels straight after it.
    QImage image(CDib::kThumbnailWidth, CDib::kThumbnailHeight, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3));
    image.setPixelColor(159, 0, QColor(200, 100, 50));
    QTemporaryDir dir;
    const QString path = dir.filePath("other.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));

    CDib dib;
    ASSERT_TRUE(dib.Load(path));
    EXPECT_EQ(dib.GetBitmap()->pixelColor(159, 0), QColor(200, 100, 50));
    // The top-right and bottom-left pixels show that Load puts the file's bottom-up rows back the
    // right way round.
    EXPECT_EQ(dib.GetBitmap()->pixelColor(0, 119), QColor(1, 2, 3));
}

TEST(Dib, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Sheet.bmp");
    ASSERT_TRUE(testfiles::writeBytes(path, "previous"));

    // A CDib with no bitmap refuses to save, and the existing file keeps its bytes.
    EXPECT_FALSE(CDib().Save(path)); // nothing to write
    EXPECT_EQ(testfiles::readBytes(path), QByteArray("previous"));
    EXPECT_FALSE(patternedThumbnail().Save(dir.filePath("missing/Sheet.bmp")));
}

struct DamagedFile
{
    const char *name;
    std::function<void(QByteArray &)> damage;
};

class DibRefusesTest : public ::testing::TestWithParam<DamagedFile>
{
};

// Each case damages a valid thumbnail file and checks two paths. loadFromBytes and Load must both
// fail and clear the 2 x 2 bitmap made just before.
TEST_P(DibRefusesTest, LeavesNoBitmap)
{
    QByteArray bytes = patternedThumbnail().toBytes();
    GetParam().damage(bytes);
    CDib dib;
    dib.Create(2, 2);
    EXPECT_FALSE(dib.loadFromBytes(bytes));
    EXPECT_EQ(dib.GetBitmap(), nullptr);
    EXPECT_EQ(dib.pixelByteCount(), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath("bad.bmp");
    ASSERT_TRUE(testfiles::writeBytes(path, bytes));
    dib.Create(2, 2);
    EXPECT_FALSE(dib.Load(path));
    EXPECT_EQ(dib.GetBitmap(), nullptr);
}

// Each case changes one header field or the length of an otherwise valid file. The last lambda
// turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(Damage, DibRefusesTest,
    ::testing::Values(DamagedFile { "Empty", [](QByteArray &b) { b.clear(); } },
        DamagedFile { "ShorterThanFileHeader", [](QByteArray &b) { b.truncate(13); } },
        DamagedFile { "ShorterThanInfoHeader", [](QByteArray &b) { b.truncate(40); } },
        DamagedFile { "OnePixelByteShort", [](QByteArray &b) { b.chop(1); } },
        DamagedFile { "PixelOffsetPastTheEnd", [](QByteArray &b) { putLe32(b, 10, 60000); } },
        DamagedFile { "PixelOffsetInsideTheHeader", [](QByteArray &b) { putLe32(b, 10, 20); } },
        DamagedFile { "NotABitmap", [](QByteArray &b) { b[0] = 'X'; } },
        DamagedFile { "HeightLargerThanThePixels", [](QByteArray &b) { putLe32(b, 22, 121); } },
        DamagedFile { "HugeWidthAndHeight",
            [](QByteArray &b) {
                putLe32(b, 18, 0x7fffffff);
                putLe32(b, 22, 0x7fffffff);
            } },
        DamagedFile { "TopDownRows", [](QByteArray &b) { putLe32(b, 22, quint32(-120)); } },
        DamagedFile { "ZeroWidth", [](QByteArray &b) { putLe32(b, 18, 0); } },
        DamagedFile { "ThirtyTwoBits", [](QByteArray &b) { b[28] = 32; } },
        DamagedFile { "Compressed", [](QByteArray &b) { b[30] = 1; } },
        DamagedFile { "InfoHeaderTooSmall", [](QByteArray &b) { putLe32(b, 14, 12); } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dib, LoadRefusesMissingFilesAndFolders)
{
    QTemporaryDir dir;
    CDib dib;
    EXPECT_FALSE(dib.Load(dir.filePath("none.bmp")));
    // A folder path must fail like a missing file.
    EXPECT_FALSE(dib.Load(dir.path()));
    EXPECT_EQ(dib.GetBitmap(), nullptr);
}
