/*
 * Checks TemplateThumbnails. A custom template's thumbnail is the .bmp beside its .ini, scaled to
 * kShownSize. A bitmap that is missing, broken, not a usable bitmap or larger than kMaxBitmapBytes
 * gives the neutral tile. A pre-installed template gets a drawn tile with its name. A bitmap is
 * not read again while its size and modification time stay the same, and the cache keeps only the
 * bitmaps used last. The Quadrants fixture supplies the bitmap and the colour checks.
 */
#include "templatethumbnails.h"

#include "testfiles.h"
#include "thumbnailfixture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

using namespace parvanetest;

namespace {

class TemplateThumbnailsTest : public ::testing::Test
{
protected:
    // Gives dir/name.ini; placeQuadrants and the tests put the bitmap at dir/name.bmp beside it.
    QString templatePath(const QString &name) const { return dir.path() + "/" + name + ".ini"; }

    QTemporaryDir dir;
    TemplateThumbnails thumbnails;
};

} // namespace

TEST_F(TemplateThumbnailsTest, ACustomThumbnailIsTheBitmapBesideTheTemplateScaled)
{
    placeQuadrants(templatePath("Card"));
    const QImage image = thumbnails.customThumbnail(templatePath("Card"));
    EXPECT_EQ(image.size(), TemplateThumbnails::kShownSize);
    // Checking the quadrant centres over the whole image shows the 160 x 120 fixture is stretched
    // to fill kShownSize, not framed inside it.
    expectQuadrants(image, image.rect());
}

TEST_F(TemplateThumbnailsTest, AMissingOrBrokenBitmapGivesTheNeutralTile)
{
    const QByteArray sound = testfiles::readBytes(testfiles::dataPath("thumbnails/Quadrants.bmp"));
    QByteArray eightBit = sound;
    eightBit[28] = 8; // bits per pixel
    // The first 54 bytes are the two bitmap headers, so "header only" has no pixels, and "cut
    // short" ends halfway through them.
    const std::pair<const char *, QByteArray> cases[] = {
        { "empty", QByteArray() },
        { "header only", sound.left(54) },
        { "cut short", sound.left(sound.size() / 2) },
        { "eight bits", eightBit },
        { "not a bitmap", QByteArray(100, 'x') },
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = templatePath(name);
        ASSERT_TRUE(testfiles::writeBytes(dir.path() + "/" + name + ".bmp", bytes));
        EXPECT_EQ(thumbnails.customThumbnail(path), thumbnails.neutralTile());
    }
    EXPECT_EQ(thumbnails.customThumbnail(templatePath("missing")), thumbnails.neutralTile());
    // A folder bearing the bitmap's name is no readable file and gives the neutral tile as well.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder.bmp"));
    EXPECT_EQ(thumbnails.customThumbnail(templatePath("folder")), thumbnails.neutralTile());

    // Far larger than any thumbnail: not read at all, even though it starts as one.
    QFile huge(dir.path() + "/huge.bmp");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(sound);
    // Resizing pads the valid fixture with zeros, so only its size can make it fail.
    ASSERT_TRUE(huge.resize(TemplateThumbnails::kMaxBitmapBytes + 1));
    huge.close();
    EXPECT_EQ(thumbnails.customThumbnail(templatePath("huge")), thumbnails.neutralTile());

    const QImage neutral = thumbnails.neutralTile();
    EXPECT_EQ(neutral.size(), TemplateThumbnails::kShownSize);
    EXPECT_EQ(neutral.pixelColor(neutral.width() / 2, neutral.height() / 2), QColor(224, 224, 224));
}

TEST_F(TemplateThumbnailsTest, ABitmapIsReadAgainOnlyWhenItsFileChanged)
{
    const QString path = templatePath("Card");
    placeQuadrants(path);
    const QString bitmap = dir.path() + "/Card.bmp";
    // The original modification time is kept so it can be set back after the pixels change.
    const QDateTime written = QFileInfo(bitmap).lastModified();
    const QImage first = thumbnails.customThumbnail(path);

    // Other pixels of the same size and time: the scaled picture is kept.
    QByteArray grey = testfiles::readBytes(bitmap);
    // Every byte after the 54 header bytes becomes 0x80, giving a grey picture of exactly the same
    // file size.
    grey.replace(54, grey.size() - 54, QByteArray(grey.size() - 54, char(0x80)));
    ASSERT_TRUE(testfiles::writeBytes(bitmap, grey));
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(thumbnails.customThumbnail(path), first);

    // A later modification time reads the file again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    const QImage again = thumbnails.customThumbnail(path);
    // (10, 10) lies where the fixture is red, so grey proves the file was read again.
    EXPECT_EQ(again.pixelColor(10, 10), QColor(128, 128, 128));

    // Once gone, the neutral tile, and the picture comes back with the file.
    ASSERT_TRUE(QFile::remove(bitmap));
    EXPECT_EQ(thumbnails.customThumbnail(path), thumbnails.neutralTile());
    // The file is written anew, so it is read again and the quadrants return over the shown size.
    placeQuadrants(path);
    expectQuadrants(
        thumbnails.customThumbnail(path), QRect(QPoint(), TemplateThumbnails::kShownSize));
}

// Only the bitmaps used last stay cached; an older one is read again.
TEST_F(TemplateThumbnailsTest, TheCacheKeepsTheBitmapsUsedLast)
{
    // Room for two bitmaps: after A, B and C are read in turn, A has been dropped while B and C
    // remain.
    TemplateThumbnails two(TemplateThumbnails::kShownSize, 2);
    QHash<QString, QDateTime> written;
    for (const QString name : { "A", "B", "C" }) {
        placeQuadrants(templatePath(name));
        written.insert(name, QFileInfo(dir.path() + "/" + name + ".bmp").lastModified());
        two.customThumbnail(templatePath(name));
    }
    // Grey pixels behind the same size and time in A (dropped) and C (kept).
    for (const QString name : { "A", "C" }) {
        const QString bitmap = dir.path() + "/" + name + ".bmp";
        QByteArray grey = testfiles::readBytes(bitmap);
        grey.replace(54, grey.size() - 54, QByteArray(grey.size() - 54, char(0x80)));
        ASSERT_TRUE(testfiles::writeBytes(bitmap, grey));
        QFile file(bitmap);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written.value(name), QFileDevice::FileModificationTime));
    }
    // C is asked for first: still cached, it shows the fixture's red despite its grey file; A is
    // then read again and shows grey.
    EXPECT_EQ(two.customThumbnail(templatePath("C")).pixelColor(10, 10), QColor(200, 30, 30));
    EXPECT_EQ(two.customThumbnail(templatePath("A")).pixelColor(10, 10), QColor(128, 128, 128));
}

TEST_F(TemplateThumbnailsTest, APreInstalledTemplateIsATileWithItsName)
{
    const QImage tile = thumbnails.preInstalledTile("Full bleed print");
    ASSERT_EQ(tile.size(), TemplateThumbnails::kShownSize);
    EXPECT_NE(tile, thumbnails.neutralTile());
    EXPECT_EQ(tile.pixelColor(0, 0), QColor(160, 160, 160)); // the frame
    EXPECT_EQ(tile.pixelColor(2, 2), QColor(Qt::white)); // the paper
    // The name is drawn: dark pixels inside the frame, different for another name.
    int dark = 0;
    // The outermost row and column on each side are skipped so the frame itself is not counted as
    // dark.
    for (int y = 1; y < tile.height() - 1; ++y) {
        for (int x = 1; x < tile.width() - 1; ++x)
            dark += qGray(tile.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 20);
    EXPECT_NE(tile, thumbnails.preInstalledTile("2 up"));
    // Drawing is repeatable: the same name gives an equal tile.
    EXPECT_EQ(thumbnails.preInstalledTile("Full bleed print"), tile);
    // Names beyond Latin letters and longer than the tile are drawn without fault.
    for (const QString &name :
        { QString("Ölbild ‚Groß‘"), QString("証明写真 3 × 4"), QString(200, u'W') })
        EXPECT_EQ(thumbnails.preInstalledTile(name).size(), TemplateThumbnails::kShownSize);
}
