/*
 * Checks LogoImageCheck, which decides from a logo file's bytes and name whether the file is
 * accepted and, if not, which refusal code applies. It also checks CLogoArea::LoadImage, which
 * applies that decision to a file path. Helpers build JPEG and BMP bytes in memory, some edited
 * byte by byte in their headers, so each refusal can be reached. walk feeds bytes straight to the
 * JPEG marker walker checkJpeg, while load and check take the bytes with a file name whose
 * extension picks the format. An accepted logo keeps its file size and is shown reduced by an
 * integer divisor; a refused one leaves the area at its placeholder.
 */
#include "clogoarea.h"
#include "logoimagecheck.h"
#include "testfiles.h"
#include "testimages.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Check = LogoImageCheck;
using testimages::encode;
using testimages::picture;

QByteArray jpeg(int width, int height, bool progressive = false)
{
    // With progressive set the encoder writes a progressive JPEG, which the checks refuse as
    // kProgressiveJpeg.
    return encode(picture(width, height), "JPEG", progressive);
}

// Offset of the byte after the first baseline frame marker (0xFF 0xC0).
int frameHeaderOffset(const QByteArray &bytes)
{
    // If no baseline marker exists, indexOf gives -1 and the result is 1.
    return int(bytes.indexOf(QByteArray::fromHex("ffc0"))) + 2;
}

// A JPEG whose three components carry the given sampling factor bytes.
QByteArray jpegSampled(uchar y, uchar cb, uchar cr)
{
    QByteArray bytes = jpeg(16, 16);
    const int frame = frameHeaderOffset(bytes);
    // In the baseline frame layout the marker is followed by length (2 bytes), precision (1),
    // height (2), width (2) and component count (1), then three bytes per component: identifier,
    // sampling factors, table. That puts the three factor bytes at 9, 12 and 15.
    bytes[frame + 9] = char(y);
    bytes[frame + 12] = char(cb);
    bytes[frame + 15] = char(cr);
    return bytes;
}

// Start marker, an APP0 segment, then a frame header of the given marker,
// with components sampled by the given factor bytes.
QByteArray jpegHeader(uchar marker, QList<uchar> factors)
{
    QByteArray bytes = QByteArray::fromHex("ffd8"
                                           "ffe00006"
                                           "4a464900");
    bytes += char(0xFF);
    bytes += char(marker);
    bytes += QByteArray::fromHex("0011"
                                 "08"
                                 "0010"
                                 "0010");
    // With three components the result is 29 bytes, the last nine of them component entries;
    // FrameHeaderCut keeps only the first 17 and ComponentsCut drops the final byte.
    bytes += char(factors.size());
    for (int i = 0; i < factors.size(); ++i) {
        // Component identifiers run from 1; each entry is identifier, sampling factor byte, then
        // table 0.
        bytes += char(i + 1);
        bytes += char(factors[i]);
        bytes += char(0);
    }
    return bytes;
}

// A 32-bit BMP, which Qt's writer does not make.
QByteArray bmp32(int width, int height)
{
    // 54 is the 14-byte file header plus the 40-byte info header. Rows of 4-byte pixels need no
    // padding, so the pixel data is width * 4 * height zero bytes.
    QByteArray bytes(54 + width * 4 * height, '\0');
    char *b = bytes.data();
    b[0] = 'B';
    b[1] = 'M';
    // Offsets follow the BMP layout: file size at 2, pixel data offset at 10, info header size at
    // 14, width at 18, height at 22, planes at 26 and bits per pixel at 28, all little-endian.
    qToLittleEndian<quint32>(bytes.size(), b + 2);
    qToLittleEndian<quint32>(54, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(32, b + 28);
    return bytes;
}

// The bytes with a 20000-byte metadata segment put after the start marker.
QByteArray withLargeSegment(const QByteArray &jpegBytes)
{
    QByteArray segment = QByteArray::fromHex("ffe1");
    // A segment length counts its own two bytes, so 20000 data bytes give 20002, written
    // big-endian as 78 and 34 (78 * 256 + 34 = 20002).
    segment += char(20002 >> 8);
    segment += char(20002 & 0xFF);
    segment += QByteArray(20000, 'x');
    // The segment goes right after the two-byte start marker, pushing the frame header beyond the
    // first 20000 bytes.
    return jpegBytes.left(2) + segment + jpegBytes.mid(2);
}

int walk(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // checkJpeg reads from a QIODevice, so the bytes are wrapped in a read-only buffer.
    return Check::checkJpeg(buffer);
}

struct WalkCase
{
    const char *name;
    QByteArray bytes;
    int expected;
};

class JpegWalkTest : public ::testing::TestWithParam<WalkCase>
{
};

} // namespace

TEST_P(JpegWalkTest, GivesTheResultOfTheFirstFrameHeader)
{
    EXPECT_EQ(walk(GetParam().bytes), GetParam().expected);
}

// A sampling byte holds the horizontal factor in its high four bits and the vertical factor in the
// low four. 0x22 luminance with 0x11 chroma is 4:2:0, while 0x42 or unequal chroma is refused. The
// marker byte picks the frame type: 0xC0 baseline, 0xC1 extended, and 0xC2 or 0xCA progressive.
INSTANTIATE_TEST_SUITE_P(Headers, JpegWalkTest,
    ::testing::Values(
        WalkCase { "Sampled420", jpegHeader(0xC0, { 0x22, 0x11, 0x11 }), Check::kAccepted },
        WalkCase { "Sampled422", jpegHeader(0xC0, { 0x21, 0x11, 0x11 }), Check::kAccepted },
        WalkCase { "Sampled444", jpegHeader(0xC0, { 0x11, 0x11, 0x11 }), Check::kAccepted },
        WalkCase { "FrameHeaderFarIntoTheFile",
            withLargeSegment(jpegHeader(0xC0, { 0x42, 0x11, 0x11 })), Check::kUnsupportedSampling },
        WalkCase { "ExtendedFrame", jpegHeader(0xC1, { 0x22, 0x11, 0x11 }), Check::kAccepted },
        WalkCase { "ChromaSampledUnequally", jpegHeader(0xC0, { 0x22, 0x21, 0x11 }),
            Check::kUnsupportedSampling },
        WalkCase {
            "Luminance4x2", jpegHeader(0xC0, { 0x42, 0x11, 0x11 }), Check::kUnsupportedSampling },
        WalkCase { "FirstFactorZero", jpegHeader(0xC0, { 0x02, 0x11, 0x11 }),
            Check::kUnsupportedSampling },
        WalkCase { "Progressive", jpegHeader(0xC2, { 0x22, 0x11, 0x11 }), Check::kProgressiveJpeg },
        WalkCase { "ProgressiveArithmetic", jpegHeader(0xCA, { 0x22, 0x11, 0x11 }),
            Check::kProgressiveJpeg },
        WalkCase { "OneComponent", jpegHeader(0xC0, { 0x11 }), Check::kBadFrameHeader },
        WalkCase { "FourComponents", jpegHeader(0xC0, { 0x11, 0x11, 0x11, 0x11 }),
            Check::kBadFrameHeader },
        WalkCase { "FrameHeaderCut", jpegHeader(0xC0, { 0x22, 0x11, 0x11 }).left(17),
            Check::kBadFrameHeader },
        WalkCase { "ComponentsCut", jpegHeader(0xC0, { 0x22, 0x11, 0x11 }).chopped(1),
            Check::kBadFrameHeader },
        WalkCase { "NoStartMarker", QByteArray::fromHex("89504e470d0a1a0a"), Check::kFailed },
        WalkCase { "Empty", QByteArray(), Check::kFailed },
        WalkCase {
            "EndsBeforeAFrameHeader", QByteArray::fromHex("ffd8ffe000064a4649"), Check::kFailed },
        WalkCase { "ZeroSegmentLength", QByteArray::fromHex("ffd8ffe00000ffc0"), Check::kFailed },
        WalkCase { "SegmentPastTheEnd", QByteArray::fromHex("ffd8ffe0fffe0000"), Check::kFailed },
        WalkCase { "FillBytesInTwoByteSteps",
            QByteArray::fromHex("ffd80000abcd") + jpegHeader(0xC0, { 0x11, 0x11, 0x11 }).mid(2),
            Check::kAccepted }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LogoImageCheck, EachRefusalHasItsMessage)
{
    // Each refusal code paired with the string identifier messageFor must give; the two frame
    // problems share one message.
    const std::pair<int, int> messages[] = { { Check::kFailed, 114 }, { Check::kTooLarge, 115 },
        { Check::kProgressiveJpeg, 116 }, { Check::kUnsupportedSampling, 117 },
        { Check::kBadFrameHeader, 117 }, { Check::kUnsupportedBmp, 130 } };
    for (const auto &[result, id] : messages) {
        SCOPED_TRACE(result);
        ASSERT_TRUE(Check::messageFor(result).has_value());
        EXPECT_EQ(int(*Check::messageFor(result)), id);
        // The identifier must also have text behind it in TessmarkStrings.
        EXPECT_FALSE(TessmarkStrings::text(*Check::messageFor(result)).isEmpty());
    }
    // An accepted file has no message, so callers show one only for a refusal.
    EXPECT_FALSE(Check::messageFor(Check::kAccepted).has_value());
    EXPECT_FALSE(Check::messageFor(7).has_value());
    EXPECT_EQ(TessmarkStrings::sourceText(TessmarkStrings::ImageTooLarge),
        QStringLiteral("Failed to open image file. The image size is too large."));
}

TEST(LogoImageCheck, ShownSizeKeepsSmallImagesAndDividesLargeOnes)
{
    // shownSize divides both sides by the smallest integer that brings the longer side to at most
    // 2048, truncating. 8000 needs 4 (2000); 2049 needs 2 (1024, while 3 becomes 1); 6000 needs 3
    // (while 10 becomes 3).
    EXPECT_EQ(Check::shownSize(QSize(2048, 100)), QSize(2048, 100));
    EXPECT_EQ(Check::shownSize(QSize(8000, 8000)), QSize(2000, 2000));
    EXPECT_EQ(Check::shownSize(QSize(2049, 3)), QSize(1024, 1));
    EXPECT_EQ(Check::shownSize(QSize(10, 6000)), QSize(3, 2000));
}

struct FileCase
{
    const char *name;
    QByteArray bytes;
    const char *fileName;
    int expected;
};

class LogoFileTest : public ::testing::TestWithParam<FileCase>
{
};

// Through CLogoArea::LoadImage on a real file, and through the bytes entry.
TEST_P(LogoFileTest, LoadImageGivesTheCode)
{
    const FileCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(c.fileName);
    // The file is written under the case's own name, since the extension chooses which format
    // check runs.
    ASSERT_TRUE(testfiles::writeBytes(path, c.bytes));

    CLogoArea area;
    area.SetFileName(path);
    EXPECT_EQ(area.LoadImage(), c.expected);
    // The bytes entry must give the same code as the path through CLogoArea.
    EXPECT_EQ(Check::load(c.bytes, c.fileName).result, c.expected);
    if (c.expected == Check::kAccepted) {
        EXPECT_FALSE(area.IsPlaceholder());
        EXPECT_EQ(area.GetFileName(), path);
    } else {
        // A refusal drops the file name and returns the area to the placeholder, whose width is
        // kPlaceholderSize.
        EXPECT_TRUE(area.IsPlaceholder());
        EXPECT_TRUE(area.GetFileName().isEmpty());
        EXPECT_EQ(area.GetImageWidth(), CLogoArea::kPlaceholderSize);
    }
}

// 8000 pixels on a side is accepted and 8001 is not. Size ranks above the other refusals, so a
// progressive JPEG or a PNG that is too large reports kTooLarge. A JPEG named .bmp is judged as a
// BMP; 8, 32 and 1 bit BMPs are refused while the 24-bit one passes. A one-component grey JPEG
// fails its frame header.
INSTANTIATE_TEST_SUITE_P(Files, LogoFileTest,
    ::testing::Values(FileCase { "Jpeg", jpeg(40, 30), "logo.jpg", Check::kAccepted },
        FileCase { "JpegExtensionInCapitals", jpeg(40, 30), "logo.JPEG", Check::kAccepted },
        FileCase { "JpeExtension", jpeg(40, 30), "logo.jpe", Check::kAccepted },
        FileCase {
            "JpegWithLargeMetadata", withLargeSegment(jpeg(40, 30)), "logo.jpg", Check::kAccepted },
        FileCase { "Jpeg8000Wide", jpeg(8000, 2), "logo.jpg", Check::kAccepted },
        FileCase { "Jpeg8001Wide", jpeg(8001, 2), "logo.jpg", Check::kTooLarge },
        FileCase { "Jpeg8001High", jpeg(2, 8001), "logo.jpg", Check::kTooLarge },
        FileCase { "ProgressiveJpeg", jpeg(40, 30, true), "logo.jpg", Check::kProgressiveJpeg },
        FileCase {
            "SizeRanksBeforeProgressive", jpeg(8001, 2, true), "logo.jpg", Check::kTooLarge },
        FileCase { "Jpeg422", jpegSampled(0x21, 0x11, 0x11), "logo.jpg", Check::kAccepted },
        FileCase { "JpegLuminance4x2", jpegSampled(0x42, 0x11, 0x11), "logo.jpg",
            Check::kUnsupportedSampling },
        FileCase { "GreyJpeg", encode(picture(40, 30, QImage::Format_Grayscale8), "JPEG"),
            "logo.jpg", Check::kBadFrameHeader },
        FileCase { "PngNamedJpeg", encode(picture(40, 30), "PNG"), "logo.jpg", Check::kFailed },
        FileCase { "Png", encode(picture(40, 30), "PNG"), "logo.png", Check::kFailed },
        FileCase { "LargePng", encode(picture(8001, 1), "PNG"), "logo.png", Check::kTooLarge },
        FileCase { "Bmp24", encode(picture(40, 30), "BMP"), "logo.bmp", Check::kAccepted },
        FileCase { "Bmp8", encode(picture(40, 30, QImage::Format_Indexed8), "BMP"), "logo.BMP",
            Check::kUnsupportedBmp },
        FileCase { "Bmp32", bmp32(40, 30), "logo.bmp", Check::kUnsupportedBmp },
        FileCase { "Bmp1", encode(picture(40, 30, QImage::Format_Mono), "BMP"), "logo.bmp",
            Check::kUnsupportedBmp },
        FileCase { "JpegNamedBmp", jpeg(40, 30), "logo.bmp", Check::kUnsupportedBmp },
        FileCase { "Garbage", QByteArray(4096, char(0xA5)), "logo.jpg", Check::kFailed },
        FileCase { "NoExtension", jpeg(40, 30), "logo", Check::kFailed }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LogoImageCheck, AcceptedLogoKeepsTheFileSizeAndIsShownSmaller)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.jpg");
    ASSERT_TRUE(testfiles::writeBytes(path, jpeg(4100, 12)));

    CLogoArea area;
    area.SetFileName(path);
    ASSERT_EQ(area.LoadImage(), Check::kAccepted);
    EXPECT_EQ(area.GetImageWidth(), 4100);
    EXPECT_EQ(area.GetImageHeight(), 12);
    // 4100 needs a divisor of 3, so the shown bitmap is 1366 by 4 while the reported size stays
    // 4100 by 12.
    EXPECT_EQ(area.GetBitmap().size(), QSize(1366, 4));
    EXPECT_GT(area.GetBitmap().pixelColor(700, 2).blue(), 150);

    // A refused file afterwards brings the placeholder back.
    ASSERT_TRUE(testfiles::writeBytes(path, jpeg(40, 30, true)));
    // Loading the same path again with new bytes must replace the accepted image.
    area.SetFileName(path);
    EXPECT_EQ(area.LoadImage(), Check::kProgressiveJpeg);
    EXPECT_TRUE(area.IsPlaceholder());
    EXPECT_EQ(area.GetImageWidth(), CLogoArea::kPlaceholderSize);
}

TEST(LogoImageCheck, LargeBmpIsSampledRowByRowTheRightWayUp)
{
    // Left half red, right half blue; the top two rows green instead of red.
    QImage image(4100, 6, QImage::Format_RGB888);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4100; ++x)
            image.setPixelColor(x, y, x < 2050 ? (y < 2 ? Qt::green : Qt::red) : Qt::blue);
    }
    // At 4100 wide the image is shown at a third: 1366 by 2.
    const Check::Outcome outcome = Check::load(encode(image, "BMP"), "logo.bmp");
    ASSERT_EQ(outcome.result, Check::kAccepted);
    EXPECT_EQ(outcome.fileSize, QSize(4100, 6));
    ASSERT_EQ(outcome.shown.size(), QSize(1366, 2));
    // BMP rows are stored bottom-up; a read that flipped the image would put red at the top.
    EXPECT_EQ(outcome.shown.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(outcome.shown.pixelColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(outcome.shown.pixelColor(1365, 1), QColor(Qt::blue));
}

TEST(LogoImageCheck, CheckReadsHeadersOnly)
{
    // check stops after the headers: it reports the size but leaves shown null.
    const Check::Outcome outcome = Check::check(jpeg(300, 200), "logo.jpg");
    EXPECT_EQ(outcome.result, Check::kAccepted);
    EXPECT_EQ(outcome.fileSize, QSize(300, 200));
    EXPECT_TRUE(outcome.shown.isNull());
}

// Damaged files: each gives its defined result and nothing is decoded at a
// size the header merely claims.
TEST(LogoImageCheck, DamagedFilesAreRefused)
{
    // Cut anywhere before its scan, the file cannot be read at all.
    const QByteArray good = jpeg(64, 48);
    // The cut lengths fall inside the start marker, early in the file, in the frame header's size
    // fields and in its component entries.
    const int frame = frameHeaderOffset(good);
    for (int length : { 1, 2, 20, frame + 4, frame + 12 }) {
        SCOPED_TRACE(length);
        EXPECT_EQ(Check::load(good.left(length), "logo.jpg").result, Check::kFailed);
    }

    // Claimed 20000 x 20000 in the frame header.
    QByteArray huge = good;
    // Height sits 3 bytes past the marker and width 5, after length and precision. A claimed 20000
    // exceeds the 8000 limit and must be refused from the header alone.
    qToBigEndian<quint16>(20000, huge.data() + frameHeaderOffset(good) + 3);
    qToBigEndian<quint16>(20000, huge.data() + frameHeaderOffset(good) + 5);
    EXPECT_EQ(Check::load(huge, "logo.jpg").result, Check::kTooLarge);

    // A 24-bit BMP header claiming 8000 x 8000 with the pixels missing.
    QByteArray bmp = encode(picture(4, 4), "BMP");
    // Width sits at offset 18 and height at 22. Only 4 x 4 pixels follow, so the claimed size must
    // not be decoded.
    qToLittleEndian<qint32>(8000, bmp.data() + 18);
    qToLittleEndian<qint32>(8000, bmp.data() + 22);
    EXPECT_EQ(Check::load(bmp, "logo.bmp").result, Check::kFailed);

    // A small 24-bit BMP cut short in its pixels.
    EXPECT_EQ(
        Check::load(encode(picture(40, 30), "BMP").left(100), "logo.bmp").result, Check::kFailed);

    // The whole file is segments that never reach a frame header.
    QByteArray segments = QByteArray::fromHex("ffd8");
    // 1000 four-byte segments, none a frame header; the walk must stop at the end of the data with
    // kFailed.
    for (int i = 0; i < 1000; ++i)
        segments += QByteArray::fromHex("fffe0002");
    EXPECT_EQ(walk(segments), Check::kFailed);
}

TEST(LogoImageCheck, MissingFileFolderAndPipeGiveFailed)
{
    QTemporaryDir dir;
    CLogoArea area;
    EXPECT_EQ(area.LoadImage(), Check::kFailed); // no file name
    area.SetFileName(dir.filePath("gone.jpg"));
    EXPECT_EQ(area.LoadImage(), Check::kFailed);
    // A folder is refused by check too.
    EXPECT_EQ(Check::check(dir.path()).result, Check::kFailed);

    // A pipe named like an image is refused without waiting for a writer.
    const QString pipe = dir.filePath("pipe.jpg");
    // Opening a FIFO for reading blocks until a writer opens it, so the test would hang if
    // LoadImage opened it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    area.SetFileName(pipe);
    EXPECT_EQ(area.LoadImage(), Check::kFailed);
}
