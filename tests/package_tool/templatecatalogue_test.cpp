/*
 * Checks how TemplateCatalogue finds a printer's templates. Pixel-size folder names come from the
 * ID-photo list or, past it, from a paper's pixel width and height. Pre-installed names come from
 * the package list. Custom templates are the category/paper/name/pixel/name.ini files under the
 * ID-photo folder. Each test builds a catalogue from the fixture's two configs, both loaded from
 * kConfig for printer Alpha, and a root in a temporary directory.
 */
#include "templatecatalogue.h"

#include "cidphotoconfiginfo.h"
#include "cpackageconfiginfo.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Two papers paired with ID-photo entries, a third beyond the ID-photo list.
const char *const kConfig = R"(<Config>
  <PrinterInfo><Printer><Name>Alpha</Name><Dpi>300</Dpi>
    <Paper><Size>3.5x5</Size><Pixel type="W">1568</Pixel><Pixel type="H">1088</Pixel></Paper>
    <Paper><Size>4x6</Size><Pixel type="W">1844</Pixel><Pixel type="H">1240</Pixel></Paper>
    <Paper><Size>5x7</Size><Pixel type="W">2138</Pixel><Pixel type="H">1548</Pixel></Paper>
  </Printer></PrinterInfo>
  <IDPhotoInfo><Printer><Name>Alpha</Name>
    <Paper><PaperSize>3.5x5</PaperSize><PixelSize>P35</PixelSize></Paper>
    <Paper><PaperSize>4x6</PaperSize><PixelSize>P46</PixelSize></Paper>
  </Printer></IDPhotoInfo>
  <PackageInfo><Printer><Name>Alpha</Name>
    <Paper><PaperSize>3.5x5</PaperSize><Pre-Installed>
      <TemplateName>Full bleed</TemplateName><TemplateName>Border</TemplateName>
    </Pre-Installed></Paper>
  </Printer></PackageInfo>
</Config>)";

class TemplateCatalogueTest : public ::testing::Test
{
protected:
    // Both configs get the printer name before loading; a failed load stops the test here, before
    // any catalogue is built.
    void SetUp() override
    {
        config.SetPrinterName("Alpha");
        idPhoto.SetPrinterName("Alpha");
        ASSERT_TRUE(config.LoadFromBytes(kConfig));
        ASSERT_TRUE(idPhoto.LoadFromBytes(kConfig));
        // The trailing slash matters: names are joined straight onto this root, and paths are
        // compared after cutting off exactly its length.
        idPhotoFolder = dir.path() + "/IDPhoto/";
    }

    // A template file as the template editor lays it out.
    void addTemplate(
        const QString &category, const QString &paper, const QString &name, const QString &pixel)
    {
        // For example none, 3x5, Card, P35 gives IDPhoto/none/3x5/Card/P35/Card.ini: the ini is
        // named after the template folder, not the pixel folder.
        const QString path
            = QString("%1%2/%3/%4/%5/%4.ini").arg(idPhotoFolder, category, paper, name, pixel);
        ASSERT_TRUE(testfiles::writeBytes(path, "[sheet]\r\n"));
    }

    QTemporaryDir dir;
    QString idPhotoFolder;
    CPackageConfigInfo config;
    CIdPhotoConfigInfo idPhoto { CIdPhotoConfigInfo::PassportSizes::Ignore };
};

} // namespace

TEST_F(TemplateCatalogueTest, SizeNameAndFolderNameReachTheSameTemplates)
{
    addTemplate("none", "3x5", "Card", "P35");
    addTemplate("none", "3x5", "alpha", "P35");
    addTemplate("studio", "3x5", "Card", "P35");
    // Not listed: the pixel folder must be the paper's folder name, P35 here, not the pixel
    // dimensions.
    addTemplate("none", "3x5", "WrongPixel", "1568x1088");
    // Not listed either: the paper folder must be 3x5, not the size name, even though both names
    // are asked for below.
    addTemplate("none", "3.5x5", "UnderSizeName", "P35");
    // The folders below are decoys: a template folder without its ini, a category without papers,
    // an ini lying directly in the paper folder, and a folder named like the ini.
    QDir().mkpath(idPhotoFolder + "none/3x5/NoIni/P35");
    QDir().mkpath(idPhotoFolder + "empty");
    ASSERT_TRUE(testfiles::writeBytes(idPhotoFolder + "none/3x5/file.ini", "x"));
    QDir().mkpath(idPhotoFolder + "none/3x5/Dir/P35/Dir.ini"); // a folder, not a file

    const TemplateCatalogue catalogue(config, idPhoto, "Alpha", idPhotoFolder);
    for (const QString paper : { "3.5x5", "3x5" }) {
        SCOPED_TRACE(paper.toStdString());
        EXPECT_EQ(catalogue.pixelSizeFolderName(paper), "P35");
        // Names are sorted without regard to case, so alpha precedes Card, and a name found under
        // two categories appears twice.
        EXPECT_EQ(catalogue.customTemplates(paper), QStringList({ "alpha", "Card", "Card" }));
        EXPECT_EQ(catalogue.preInstalledTemplates(paper), QStringList({ "Full bleed", "Border" }));
        // Each with its own file; a name under two categories in the order of their paths.
        QStringList files;
        for (const TemplateCatalogue::CustomTemplate &entry : catalogue.customTemplateFiles(paper))
            files << entry.name + " " + entry.path.mid(idPhotoFolder.size());
        EXPECT_EQ(files,
            QStringList({ "alpha none/3x5/alpha/P35/alpha.ini", "Card none/3x5/Card/P35/Card.ini",
                "Card studio/3x5/Card/P35/Card.ini" }));
    }
}

TEST_F(TemplateCatalogueTest, PixelSizeFolderAndUnknownPapers)
{
    const TemplateCatalogue catalogue(config, idPhoto, "Alpha", idPhotoFolder);
    // 4x6 has an ID-photo entry, so its folder is P46; 6x8 is no paper of the printer and gets an
    // empty name.
    EXPECT_EQ(catalogue.pixelSizeFolderName("4x6"), "P46");
    EXPECT_EQ(catalogue.pixelSizeFolderName("5x7"), "2138x1548"); // beyond the ID-photo list
    EXPECT_EQ(catalogue.pixelSizeFolderName("6x8"), "");
    EXPECT_TRUE(catalogue.preInstalledTemplates("4x6").isEmpty());
    EXPECT_TRUE(catalogue.customTemplates("6x8").isEmpty());

    // A printer missing from every list resolves no paper at all.
    const TemplateCatalogue otherPrinter(config, idPhoto, "Nobody", idPhotoFolder);
    EXPECT_EQ(otherPrinter.pixelSizeFolderName("4x6"), "");
    EXPECT_EQ(otherPrinter.resolvePaper("4x6"), nullptr);
}

TEST_F(TemplateCatalogueTest, LinksUnreadableFoldersAndMissingRoots)
{
    addTemplate("none", "4x6", "Real", "P46");
    // A link to a template folder counts; a link loop and a dangling link do not hang or count.
    ASSERT_EQ(symlink((idPhotoFolder + "none/4x6/Real").toLocal8Bit().constData(),
                  (idPhotoFolder + "none/4x6/Linked").toLocal8Bit().constData()),
        0);
    ASSERT_EQ(symlink((idPhotoFolder + "none").toLocal8Bit().constData(),
                  (idPhotoFolder + "none/4x6/Loop").toLocal8Bit().constData()),
        0);
    ASSERT_EQ(symlink("/nonexistent", (idPhotoFolder + "dangling").toLocal8Bit().constData()), 0);
    QDir().mkpath(idPhotoFolder + "locked/4x6");
    // With all permissions cleared the folder cannot be read, and the listing below is expected to
    // pass over it.
    QFile::setPermissions(idPhotoFolder + "locked", QFileDevice::Permissions());

    const TemplateCatalogue catalogue(config, idPhoto, "Alpha", idPhotoFolder);
    // "Linked" holds Real.ini, not Linked.ini.
    EXPECT_EQ(catalogue.customTemplates("4x6"), QStringList({ "Real" }));
    // Permissions are restored so the temporary directory can be removed when the test ends.
    QFile::setPermissions(idPhotoFolder + "locked",
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(
        TemplateCatalogue::listCustomTemplates(dir.path() + "/missing/", "4x6", "P46").isEmpty());
    EXPECT_TRUE(TemplateCatalogue::listCustomTemplates("", "4x6", "P46").isEmpty());
}

TEST_F(TemplateCatalogueTest, ThousandsOfTemplates)
{
    // The templates spread over three categories, c0 to c2, and have four-digit zero-padded names,
    // so sorted order is numeric order across all categories.
    for (int i = 0; i < 1000; ++i)
        addTemplate(
            QString("c%1").arg(i % 3), "4x6", QString("T%1").arg(i, 4, 10, QChar('0')), "P46");
    const QStringList names = TemplateCatalogue::listCustomTemplates(idPhotoFolder, "4x6", "P46");
    ASSERT_EQ(names.size(), 1000);
    EXPECT_EQ(names.first(), "T0000");
    EXPECT_EQ(names.last(), "T0999");
}
