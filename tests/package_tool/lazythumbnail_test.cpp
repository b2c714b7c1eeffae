/*
 * Checks LazyThumbnail, a row icon that reads its template bitmap only when its decoration is
 * first asked for and keeps that image afterwards. It also covers its three sources: a template
 * path, a pre-installed name and none at all.
 */
#include "lazythumbnail.h"

#include "thumbnailfixture.h"

#include <QTemporaryDir>

using namespace parvanetest;

namespace {

// Renders the decoration as the list would, at the shown size in RGB32, for exact image
// comparison.
QImage shown(const LazyThumbnail &thumbnail)
{
    return thumbnail.decoration()
        .value<QIcon>()
        .pixmap(TemplateThumbnails::kShownSize)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The bitmap is read when the row is first painted, not when the list is filled,
// and the row keeps what it read.
TEST(LazyThumbnailTest, ReadsTheBitmapWhenFirstShown)
{
    QTemporaryDir dir;
    TemplateThumbnails thumbnails;
    const QString path = dir.path() + "/Card.ini";
    // Built before the bitmap exists, so a read at construction would have found nothing.
    const LazyThumbnail row(thumbnails, { false, path });
    ASSERT_TRUE(row.isSet());
    placeQuadrants(path);
    expectQuadrants(shown(row), QRect(QPoint(), TemplateThumbnails::kShownSize));

    // A second render after the bitmap is deleted proves that no re-read takes place.
    ASSERT_TRUE(QFile::remove(dir.path() + "/Card.bmp"));
    expectQuadrants(shown(row), QRect(QPoint(), TemplateThumbnails::kShownSize));
}

TEST(LazyThumbnailTest, SourcesAndNone)
{
    TemplateThumbnails thumbnails;
    // A default-built row is unset and has no decoration at all, while a row with no path gets the
    // neutral tile.
    EXPECT_FALSE(LazyThumbnail().isSet());
    EXPECT_FALSE(LazyThumbnail().decoration().isValid());
    EXPECT_EQ(
        shown(LazyThumbnail(thumbnails, { true, "2 up" })), thumbnails.preInstalledTile("2 up"));
    EXPECT_EQ(shown(LazyThumbnail(thumbnails, { false, QString() })), thumbnails.neutralTile());
}
