/*
 * Checks the template file reader, writer and validator against a hand-written Passport template,
 * a set of small byte templates and a file system whose card can fill, turn read-only or vanish. A
 * shared fixture loads the sample printer configuration, makes a small JPEG logo in a temporary
 * folder and works out the template's path in the fixed folder layout. The helpers build sheets,
 * describe their areas as text and list the written section order, so a read sheet and a built
 * sheet can be compared as plain strings. Parameterised suites give one fault per case for
 * validation, for reading hostile files and for failed saves on the card.
 */
#include "cmosellfile.h"

#include "cdib.h"
#include "cidphotoconfiginfo.h"
#include "csheet.h"
#include "filesystemhook.h"
#include "profilefile.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace {

// Printer whose papers the fixture's read context uses; the constructor looks it up in the loaded
// sample configuration by this name.
const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
constexpr int kRibbon4x6 = 2; // paper "4x6" of the sample configuration, 1844 x 1240

// "first difference at line N: <expected> | <actual>", or empty when equal.
QString firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return {};
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        QByteArray x = a.value(i);
        QByteArray y = b.value(i);
        if (x == y)
            continue;
        if (x.endsWith('\r'))
            x.chop(1);
        if (y.endsWith('\r'))
            y.chop(1);
        return QStringLiteral("first difference at line %1: expected \"%2\", written \"%3\"")
            .arg(QString::number(i + 1), QString::fromLatin1(x), QString::fromLatin1(y));
    }
    return QStringLiteral("same lines, different bytes");
}

// Sets the boundary to the sheet's cut margin, so callers set the margin before adding photos. The
// tracker rectangle is updated last because it follows the paper rectangle.
CImageArea *addPhoto(CSheet &sheet, const QString &caption, const CRect &outer)
{
    CImageArea *photo = sheet.addImageArea();
    photo->SetCaption(caption);
    photo->SetBoundary(sheet.cutMargin());
    photo->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
    sheet.updateTrackerRect(*photo);
    return photo;
}

// Sets caption, paper rectangle and rotation on any area type that has these setters, then updates
// its tracker. It returns the area so a caller can chain a further setter, as the logo file name
// below.
template <typename Area>
Area *place(CSheet &sheet, Area *area, const QString &caption, const CRect &r, int rotation)
{
    area->SetCaption(caption);
    area->SetPaperRect(r.left, r.top, r.right, r.bottom);
    area->SetRotation(rotation);
    sheet.updateTrackerRect(*area);
    return area;
}

// The sheet of tests/data/templates/Passport.ini: groups "B" and "A" listed
// so that both the representative of "B" and the group order change on
// writing, two file-information areas, a logo whose file is gone, a logo that
// exists and an editable text outside ASCII.
void buildPassportSheet(CSheet &sheet, const QString &logoFolder)
{
    // The paper size and ribbon come first and the cut margin before any photo, because addPhoto
    // copies the margin into each photo's boundary.
    sheet.setPaperSize(QSize(1844, 1240));
    sheet.setScale(0.25);
    sheet.setCutMargin(8);
    sheet.setRibbon(kRibbon4x6);
    sheet.setName("Passport");
    sheet.setTrimMark(true);
    sheet.setTrimMarkLength(35);
    sheet.setFileInfo(true);

    const auto groupB = [&](const CRect &outer) {
        CImageArea *p = addPhoto(sheet, "B", outer);
        p->SetEmptyColor(CColor(255, 255, 255));
        p->SetRotation(1);
        p->SetFaceSize(484);
        p->SetPhotoType(CImageArea::kPortrait);
    };
    const auto groupA = [&](const CRect &outer) {
        CImageArea *p = addPhoto(sheet, "A", outer);
        p->SetEmptyColor(CColor(128, 192, 255));
        p->SetHeadLine(60);
        p->SetFaceSize(300);
    };
    // Group "B" is listed first at 600,600, but its member at 600,0 is nearer the corner and so
    // becomes its representative. Group "A" has a photo at 0,0, so "A" is written before "B".
    groupB({ 600, 600, 1000, 1100 });
    groupA({ 0, 0, 400, 500 });
    groupB({ 600, 0, 1000, 500 });
    groupA({ 1200, 600, 1600, 1100 });
    groupA({ 0, 600, 400, 1100 });

    place(sheet, sheet.addTextArea(), "Studio name", { 40, 1160, 640, 1210 }, 0);
    place(sheet, sheet.addTextArea(), "Date", { 1200, 1160, 1600, 1210 }, 2);
    // The first logo points at a file that is never created. The golden test expects no copy of
    // it, and the read test drops it from the expected sheet.
    place(sheet, sheet.addLogoArea(), "gone.png", { 1200, 0, 1400, 200 }, 0)
        ->SetFileName(logoFolder + "/gone.png");
    place(sheet, sheet.addLogoArea(), "brand.jpg", { 1600, 0, 1800, 160 }, 3)
        ->SetFileName(logoFolder + "/brand.jpg");
    place(sheet, sheet.addEditableTextArea(), QString::fromUtf8("Grüße €5"),
        { 400, 1100, 800, 1140 }, 0);
}

// Formats a rectangle as "left,top,right,bottom" so that rectangles compare inside describe's
// text.
QString rectText(const CRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// Builds one line holding every property the read-back tests compare. The photo-only and logo-only
// fields are added through dynamic_cast, so one function serves all area lists. A logo contributes
// only its file name, because the read sheet points into the template folder and the built one
// into the logo folder.
QString describe(const CObjectArea &area)
{
    QString text = QStringLiteral("%1 '%2' paper %3 tracker %4 rot %5")
                       .arg(area.GetType())
                       .arg(area.GetCaption(), rectText(area.GetPaperRect()),
                           rectText(area.GetTrackerRect()))
                       .arg(area.GetRotation());
    if (const auto *photo = dynamic_cast<const CImageArea *>(&area)) {
        text += QStringLiteral(" colour %1 resize %2 type %3 guides %4/%5 boundary %6")
                    .arg(photo->GetEmptyColorRef())
                    .arg(photo->GetResize())
                    .arg(photo->GetPhotoType())
                    .arg(photo->GetHeadLine())
                    .arg(photo->GetFaceSize())
                    .arg(photo->GetBoundary());
    }
    if (const auto *logo = dynamic_cast<const CLogoArea *>(&area))
        text += " file " + QFileInfo(logo->GetFileName()).fileName();
    return text;
}

// Keeps the list's order; a caller that ignores order sorts the result.
template <typename List> QStringList describeAll(const List &list)
{
    QStringList texts;
    for (const auto &area : list)
        texts.append(describe(*area));
    return texts;
}

class MosellFileTest : public ::testing::Test
{
protected:
    // The configuration is loaded in the constructor so the printer pointer in context is ready
    // before SetUp. SetUp asserts it is not null, because a failed assertion can only stop a test
    // from SetUp.
    MosellFileTest()
    {
        config.SetPrinterName(kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        context.printer = config.FindPrinter(kPrinter);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(context.printer, nullptr);
        // Writes the 8x6 logo as JPEG and keeps its exact bytes, so tests can check that a copy
        // beside the template is byte for byte the original.
        logoFolder = dir.filePath("logos");
        QImage logo(8, 6, QImage::Format_RGB888);
        logo.fill(Qt::darkRed);
        ASSERT_TRUE(QDir().mkpath(logoFolder));
        ASSERT_TRUE(logo.save(logoFolder + "/brand.jpg", "JPG"));
        logoBytes = testfiles::readBytes(logoFolder + "/brand.jpg");
        // The base folder ends with a slash on purpose; the layout test expects exactly one
        // separator in the joined path.
        templateFile = CMosellFile::templatePath(
            dir.filePath("IDPhoto/"), CMosellFile::kCategoryFolder, "4x6", "Passport", "1844x1240");
        // The template's folder must exist before any Write, since the tests never create it
        // themselves.
        QDir().mkpath(QFileInfo(templateFile).absolutePath());
    }

    QString templateFolder() const { return QFileInfo(templateFile).absolutePath(); }

    CIdPhotoConfigInfo config;
    // The printer member starts as null and is set in the constructor, once the configuration has
    // been loaded.
    CMosellFile::ReadContext context { nullptr, &config };
    QTemporaryDir dir;
    QString logoFolder;
    QByteArray logoBytes; // a small JPEG
    QString templateFile;
    CMosellFile file;
};

// Read once and cached for the whole run; every test compares against the same bytes.
const QByteArray &golden()
{
    static const QByteArray bytes
        = testfiles::readBytes(testfiles::dataPath("templates/Passport.ini"));
    return bytes;
}

} // namespace

TEST_F(MosellFileTest, FolderLayoutUsesTheFixedNamesAndOneSeparator)
{
    // The category folder constant yields "none" in the path, and the file takes the template's
    // name with ".ini".
    EXPECT_EQ(templateFile, dir.filePath("IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"));
    EXPECT_EQ(CMosellFile::templatePath("/s/IDPhoto", "none", "3x5", "X", "1568x1088"),
        "/s/IDPhoto/none/3x5/X/1568x1088/X.ini");
    // Only the last extension is replaced or removed, so dots in folder names and in the name
    // itself survive.
    EXPECT_EQ(CMosellFile::thumbnailPath("/a.b/c/Pass.port.ini"), "/a.b/c/Pass.port.bmp");
    EXPECT_EQ(CMosellFile::templateName("/a.b/c/Pass.port.ini"), "Pass.port");

    const CIdPhotoPrtInfo *idPrinter = config.GetPrtInfo();
    ASSERT_NE(idPrinter, nullptr);
    const CPaperInfo *paper = context.printer->GetPaper(1);
    // Paper 1 of the sample printer has a matching ID-photo paper, whose pixel size names the
    // folder.
    EXPECT_EQ(CMosellFile::pixelSizeFolderName(*paper, 1, idPrinter), "1844x1240");
    // No ID-photo paper at that position: the paper's own pixel size.
    CPaperInfo odd;
    odd.SetPixelSize(1200, 1800);
    EXPECT_EQ(CMosellFile::pixelSizeFolderName(odd, 99, idPrinter), "1200x1800");
    EXPECT_EQ(CMosellFile::pixelSizeFolderName(odd, 0, nullptr), "1200x1800");
}

// The representatives and the group order depend on the paper only, not on
// where the window shows the sheet: with scroll (100, 0) the view corners
// would put group "B" first.
struct WindowState
{
    QPoint centring;
    QPoint scroll;
};

class MosellFileGoldenTest : public MosellFileTest,
                             public ::testing::WithParamInterface<WindowState>
{
};

TEST_P(MosellFileGoldenTest, WriterBytesEqualTheHandWrittenFile)
{
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    sheet.setCentringOffset(GetParam().centring);
    sheet.setScrollPosition(GetParam().scroll);

    ASSERT_TRUE(file.Write(templateFile, sheet));
    const QByteArray written = testfiles::readBytes(templateFile);
    ASSERT_FALSE(golden().isEmpty());
    EXPECT_TRUE(written == golden()) << firstDifference(golden(), written).toStdString();
    // Writing copies the existing logo next to the template unchanged and creates nothing for the
    // vanished one.
    EXPECT_EQ(testfiles::readBytes(templateFolder() + "/brand.jpg"), logoBytes);
    EXPECT_FALSE(QFileInfo::exists(templateFolder() + "/gone.png"));
    // The in-memory serialiser gives the same bytes as a full Write, without touching any file.
    EXPECT_EQ(CMosellFile::toBytes(sheet, "Passport"), golden());
}

INSTANTIATE_TEST_SUITE_P(WindowStates, MosellFileGoldenTest,
    ::testing::Values(WindowState { { 0, 0 }, { 0, 0 } }, WindowState { { 0, 0 }, { 100, 0 } },
        WindowState { { 300, 40 }, { 0, 0 } }, WindowState { { 0, 0 }, { 0, 700 } }),
    [](const auto &info) {
        // Builds the gtest name from the four numbers, for example "Centring300x40Scroll0x0",
        // which keeps the names unique and readable.
        const WindowState &w = info.param;
        return QStringLiteral("Centring%1x%2Scroll%3x%4")
            .arg(w.centring.x())
            .arg(w.centring.y())
            .arg(w.scroll.x())
            .arg(w.scroll.y())
            .toStdString();
    });

TEST_F(MosellFileTest, HandWrittenFileReadsBackAsTheSameSheet)
{
    // The logo is put beside the template, because reading looks for it there.
    ASSERT_TRUE(testfiles::writeBytes(templateFile, golden()));
    ASSERT_TRUE(QFile::copy(logoFolder + "/brand.jpg", templateFolder() + "/brand.jpg"));
    ASSERT_TRUE(file.Validate(templateFile));

    CSheet read;
    ASSERT_TRUE(file.Read(templateFile, read, context));

    CSheet expected;
    buildPassportSheet(expected, logoFolder);
    // Index 0 is the "gone.png" logo, the first logo that buildPassportSheet adds.
    expected.removeArea(CObjectArea::kTypeLogo, 0); // the vanished logo is not in the file
    EXPECT_EQ(read.name(), "Passport");
    EXPECT_EQ(read.ribbon(), kRibbon4x6);
    EXPECT_TRUE(read.trimMark());
    EXPECT_EQ(read.trimMarkLength(), 35);
    EXPECT_EQ(read.cutMargin(), 8);
    EXPECT_TRUE(read.hasFileInfo());
    EXPECT_TRUE(read.autoThumbnail());
    EXPECT_EQ(read.logoFiles(), QStringList { templateFolder() + "/brand.jpg" });
    ASSERT_EQ(read.logoAreas().size(), 1u);
    EXPECT_FALSE(read.logoAreas()[0]->IsPlaceholder()); // the copy's image is loaded
    EXPECT_EQ(read.logoAreas()[0]->GetImageWidth(), 8);

    // The writer reorders photo groups (see buildPassportSheet), so read order differs from build
    // order and both lists are sorted before comparing.
    QStringList readPhotos = describeAll(read.imageAreas());
    QStringList expectedPhotos = describeAll(expected.imageAreas());
    readPhotos.sort();
    expectedPhotos.sort();
    EXPECT_EQ(readPhotos, expectedPhotos);
    EXPECT_EQ(describeAll(read.textAreas()), describeAll(expected.textAreas()));
    EXPECT_EQ(describeAll(read.logoAreas()), describeAll(expected.logoAreas()));
    EXPECT_EQ(describeAll(read.editableTextAreas()), describeAll(expected.editableTextAreas()));

    // Written again (the logo now lies beside the template), nothing changes.
    ASSERT_TRUE(file.Write(templateFile, read));
    EXPECT_EQ(testfiles::readBytes(templateFile), golden());
    EXPECT_EQ(testfiles::readBytes(templateFolder() + "/brand.jpg"), logoBytes);
}

// A logo name is a name in the template's folder, where the printer looks for
// it: one written as a path (by hand, or by another program) never reads, nor
// copies onto the card at the next save, a file from anywhere else.
TEST_F(MosellFileTest, LogoNameNeverLeadsOutOfTheTemplatesFolder)
{
    // Three forms point outside the template folder: a relative path, an absolute path, and a
    // relative path behind "sub/..". Each is tried with and without a copy of the logo beside the
    // template.
    const QString outside = QDir(templateFolder()).relativeFilePath(logoFolder) + u'/';
    const QString prefixes[] = { outside, logoFolder + u'/', QStringLiteral("sub/../") + outside };
    for (const QString &prefix : prefixes) {
        for (const bool besideTemplate : { false, true }) {
            SCOPED_TRACE((prefix
                + (besideTemplate ? QStringLiteral(" beside") : QStringLiteral(" outside only")))
                             .toStdString());
            const QString beside = templateFolder() + QStringLiteral("/brand.jpg");
            QFile::remove(beside);
            if (besideTemplate)
                ASSERT_TRUE(QFile::copy(logoFolder + QStringLiteral("/brand.jpg"), beside));
            QByteArray bytes = golden();
            // Only the logo line of the golden file is changed, so any difference in reading comes
            // from the prefix.
            bytes.replace("filename=brand.jpg", "filename=" + prefix.toUtf8() + "brand.jpg");
            ASSERT_TRUE(testfiles::writeBytes(templateFile, bytes));

            CSheet read;
            ASSERT_TRUE(file.Read(templateFile, read, context));
            // Whatever the prefix, the logo resolves to the bare file name in the template folder.
            // It is a placeholder when no file lies there.
            EXPECT_EQ(read.logoFiles(), QStringList { beside });
            ASSERT_EQ(read.logoAreas().size(), 1u);
            EXPECT_EQ(read.logoAreas()[0]->IsPlaceholder(), !besideTemplate);

            ASSERT_TRUE(file.Write(templateFile, read));
            // Saving creates no file beside the template when there was none, so nothing from
            // outside is copied in.
            EXPECT_EQ(QFileInfo::exists(beside), besideTemplate);
        }
    }
}

namespace {

struct OrderCase
{
    const char *name;
    // Outer rectangles are 8 by 8 at these corners; list order matters for ties.
    std::vector<std::pair<QString, QPoint>> photos; // caption and outer top-left, list order
    QStringList expected; // per section: "type caption-or-copyplace left,top"
};

// Serialises the sheet as "T" and reads it back through ProfileFile to list each object section in
// file order. Sections of type "100" are identified by their copyplace value and the others by
// caption, each followed by the first two numbers of the viewport.
QStringList writtenOrder(const CSheet &sheet)
{
    const ProfileFile profile = ProfileFile::fromBytes(CMosellFile::toBytes(sheet, "T"));
    QStringList sections;
    // A missing "object" count reads as 0, which gives an empty list.
    for (int i = 0; i < profile.readInt(u"sheet", u"object", 0); ++i) {
        const QString s = QStringLiteral("o%1").arg(i);
        const QString type = profile.readString(s, u"type");
        const QString id = type == "100" ? profile.readString(s, u"copyplace")
                                         : profile.readString(s, u"caption");
        sections.append(
            type + ' ' + id + ' ' + profile.readString(s, u"viewport").section(',', 0, 1));
    }
    return sections;
}

class PhotoOrderTest : public ::testing::TestWithParam<OrderCase>
{
};

} // namespace

TEST_P(PhotoOrderTest, RepresentativeIsTheNearestCornerAndGroupsGoByDistance)
{
    CSheet sheet;
    sheet.setPaperSize(QSize(4000, 4000));
    sheet.setScale(1.0);
    // Scale 1.0 keeps tracker and paper rectangles equal, and the large paper holds every corner
    // used.
    for (const auto &[caption, corner] : GetParam().photos)
        addPhoto(sheet, caption, { corner.x(), corner.y(), corner.x() + 8, corner.y() + 8 });
    EXPECT_EQ(writtenOrder(sheet), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoOrderTest,
    ::testing::Values(OrderCase { "NearestOfAGroupLeads",
                          { { "A", { 40, 40 } }, { "A", { 10, 10 } }, { "A", { 70, 70 } } },
                          { "1700 A 10,10", "100 10,10,8,8 40,40", "100 10,10,8,8 70,70" } },
        OrderCase { "NearerGroupFirst", { { "B", { 50, 0 } }, { "A", { 0, 30 } } },
            { "1700 A 0,30", "1700 B 50,0" } },
        OrderCase { "CaptionsDifferingInCaseAreTwoGroups",
            { { "A", { 0, 0 } }, { "a", { 20, 0 } } }, { "1700 A 0,0", "1700 a 20,0" } },
        OrderCase { "EqualDistanceKeepsTheEarlier",
            { { "A", { 30, 40 } }, { "B", { 0, 0 } }, { "A", { 40, 30 } } },
            { "1700 B 0,0", "1700 A 30,40", "100 30,40,8,8 40,30" } },
        OrderCase { "FirstOfEachCaptionMovesAhead",
            { { "A", { 0, 0 } }, { "A", { 40, 0 } }, { "C", { 80, 0 } }, { "B", { 20, 0 } } },
            { "1700 A 0,0", "1700 B 20,0", "1700 C 80,0", "100 0,0,8,8 40,0" } },
        OrderCase { "NoPhotos", {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// A small valid template named "T"; each case replaces one line of it.
QByteArray smallTemplate(const QByteArray &from = {}, const QByteArray &to = {})
{
    // Five sections referenced by "object=5". Only the first occurrence of the search text is
    // replaced, so a case hits the section whose line matches first. For example, "rot=1" occurs
    // only in o4 and "rot=3" only in o0.
    QByteArray text
        = "[sheet]\r\nname=T\r\nobject=5\r\nribbon=2\r\ncut_mergin=8\r\n\r\n"
          "[o0]\r\ntype=1700\r\nemptycolor=1,2,3\r\ncaption=ABCDEFGH\r\nrot=3\r\n"
          "viewport=0,0,400,500\r\n\r\n"
          "[o1]\r\ntype=100\r\ncopyplace=0,0,400,500\r\nviewport=400,0,400,500\r\n\r\n"
          "[o2]\r\ntype=1600\r\nviewport=40,1160,600,52\r\nrot=0\r\n\r\n"
          "[o3]\r\ntype=1900\r\nviewport=0,600,100,100\r\nrot=0\r\nfilename=l.jpg\r\n\r\n"
          "[o4]\r\ntype=1800\r\nviewport=200,600,100,40\r\nrot=1\r\nline1=Hi\r\n";
    if (!from.isEmpty())
        text.replace(from, to);
    // The trailing NUL byte stays in the file, and the "Sound" case shows that a valid file may
    // end with it.
    return text + '\0';
}

// The "object" count and the number of sections written are separate, so the tests can announce
// more, fewer or a negative count. All photos share caption "A" and sit 8 pixels apart along the
// top.
QByteArray manyPhotos(int object, int sections)
{
    QByteArray text
        = "[sheet]\r\nname=T\r\nribbon=1\r\nobject=" + QByteArray::number(object) + "\r\n";
    for (int i = 0; i < sections; ++i)
        text += "[o" + QByteArray::number(i)
            + "]\r\ntype=1700\r\nemptycolor=0,0,0\r\ncaption=A\r\n"
              "viewport="
            + QByteArray::number(i * 8) + ",0,8,8\r\n";
    return text;
}

// A file with exactly one fault, the code of the rule it breaks (empty for a
// sound file) and the reason given for it.
struct ValidateCase
{
    const char *name;
    QByteArray bytes;
    const char *code;
    const char *reason;
};

class ValidateTest : public ::testing::TestWithParam<ValidateCase>
{
};

// The copy section comes before the photo it points at, and that photo's caption has nine
// characters.
const QByteArray kCopyBeforeItsPhoto
    = "[sheet]\r\nname=T\r\nobject=2\r\nribbon=2\r\n"
      "[o0]\r\ntype=100\r\ncopyplace=0,0,8,8\r\nviewport=8,0,8,8\r\n"
      "[o1]\r\ntype=1700\r\nemptycolor=1,2,3\r\n"
      "caption=ABCDEFGHI\r\nviewport=0,0,8,8\r\n";

} // namespace

TEST_P(ValidateTest, NamesTheFirstRuleBroken)
{
    // The same bytes go through the three entry points: the detailed fault, the boolean check, and
    // opening, which also reads.
    const ValidateCase &c = GetParam();
    const CMosellFile file;
    const TemplateFault fault = file.validationOfBytes(c.bytes, "T.ini");
    EXPECT_EQ(fault.code(), QString::fromLatin1(c.code));
    EXPECT_EQ(fault.text(), QString::fromUtf8(c.reason));
    EXPECT_EQ(file.validateBytes(c.bytes, "T.ini"), !fault.isFault());
    // Opening reports the same fault and reads nothing of a faulty file.
    CSheet sheet;
    EXPECT_EQ(file.openBytes(c.bytes, "T.ini", sheet, {}).text(), fault.text());
    // A refused file leaves the target sheet empty, so opening never half-reads a faulty file.
    if (fault.isFault()) {
        EXPECT_EQ(sheet.totalAreaCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidateTest,
    ::testing::Values(ValidateCase { "Sound", smallTemplate(), "", "" },
        ValidateCase { "NameInOtherCase", smallTemplate("name=T", "name=t"), "", "" },
        ValidateCase { "OtherName", smallTemplate("name=T", "name=Wallet"), "name-differs",
            "[sheet] name \"Wallet\" differs from the file name \"T\"" },
        ValidateCase { "RibbonZero", smallTemplate("ribbon=2", "ribbon=0"), "ribbon-missing",
            "[sheet] ribbon is missing or 0, so the template names no paper" },
        ValidateCase { "CaptionOfNine", smallTemplate("caption=ABCDEFGH", "caption=Passports"),
            "caption-too-long", "[o0] caption \"Passports\" is longer than 8 characters" },
        ValidateCase { "CaptionOfEightAccented",
            smallTemplate("caption=ABCDEFGH", "caption=\xc4\xd6\xdc\xe4\xf6\xfc\xdf\xe9"), "", "" },
        ValidateCase { "NoCaption", smallTemplate("caption=ABCDEFGH", "caption="), "caption-empty",
            "[o0] caption is empty" },
        ValidateCase { "CopyBeforeItsPhotoChecksThePhoto", kCopyBeforeItsPhoto, "caption-too-long",
            "[o1] caption \"ABCDEFGHI\" is longer than 8 characters" },
        ValidateCase { "CopyPlaceOffByOne",
            smallTemplate("copyplace=0,0,400,500", "copyplace=0,0,400,501"), "copyplace-no-photo",
            "[o1] copyplace matches no photo" },
        ValidateCase { "RotationFour", smallTemplate("rot=1", "rot=4"), "rot-out-of-range",
            "[o4] rot 4 is not 0 to 3" },
        ValidateCase { "NegativeRotation", smallTemplate("rot=3", "rot=-1"), "rot-out-of-range",
            "[o0] rot -1 is not 0 to 3" },
        ValidateCase { "UnknownType", smallTemplate("type=1600", "type=1500"), "type-unknown",
            "[o2] type 1500 is unknown" },
        ValidateCase { "EmptyLine1", smallTemplate("line1=Hi", "line1="), "line1-empty",
            "[o4] line1 is empty" },
        ValidateCase { "NoFileName", smallTemplate("filename=l.jpg", "x=1"), "filename-empty",
            "[o3] filename is empty" },
        ValidateCase { "NoColourOfPhoto", smallTemplate("emptycolor=1,2,3", ""), "emptycolor-empty",
            "[o0] emptycolor is empty" },
        ValidateCase { "EmptyViewport", smallTemplate("viewport=200,600,100,40", "viewport="),
            "viewport-empty", "[o4] viewport is empty or the section is missing" },
        ValidateCase { "SectionMissing", smallTemplate("object=5", "object=6"), "viewport-empty",
            "[o5] viewport is empty or the section is missing" },
        ValidateCase { "HugeObject", smallTemplate("object=5", "object=2147483647"),
            "too-many-areas", "[sheet] object 2147483647 is more than the 50 areas a sheet holds" },
        ValidateCase { "NegativeObject", smallTemplate("object=5", "object=-3"), "", "" },
        ValidateCase { "FiftyAreas", manyPhotos(50, 50), "", "" },
        ValidateCase { "MoreAreasThanASheetHolds", manyPhotos(51, 51), "too-many-areas",
            "[sheet] object 51 is more than the 50 areas a sheet holds" },
        ValidateCase { "HugeViewport", smallTemplate("viewport=400,0", "viewport=400,99999999999"),
            "viewport-out-of-range", "[o1] viewport \"400,99999999999,400,500\" is out of range" },
        ValidateCase { "HugeCutMargin", smallTemplate("cut_mergin=8", "cut_mergin=2000000000"),
            "cut-margin-out-of-range", "[sheet] cut_mergin 2000000000 is out of range" },
        ValidateCase { "HugeTrimMarkLength",
            smallTemplate("cut_mergin=8", "cut_mergin=8\r\ntrim_mark_len=2147483647"),
            "trim-mark-len-out-of-range", "[sheet] trim_mark_len 2147483647 is out of range" },
        ValidateCase { "NegativeTrimMarkLength",
            smallTemplate("cut_mergin=8", "cut_mergin=8\r\ntrim_mark_len=-2147483648"),
            "trim-mark-len-out-of-range", "[sheet] trim_mark_len -2147483648 is out of range" },
        ValidateCase { "TrimMarkLengthAtTheLimit",
            smallTemplate("cut_mergin=8", "cut_mergin=8\r\ntrim_mark_len=1048576"), "", "" },
        ValidateCase { "HugeFaceSize", smallTemplate("rot=3", "rot=3\r\nfacesize=2000000000"),
            "facesize-out-of-range", "[o0] facesize 2000000000 is out of range" },
        ValidateCase {
            "FaceSizeAtTheLimit", smallTemplate("rot=3", "rot=3\r\nfacesize=1048576"), "", "" },
        ValidateCase { "HugeNegativeHeadLine",
            smallTemplate("rot=3", "rot=3\r\nheadline=-2000000000\r\nfacesize=2000000000"),
            "headline-out-of-range", "[o0] headline -2000000000 is out of range" },
        ValidateCase { "Empty", QByteArray(), "name-differs",
            "[sheet] name \"\" differs from the file name \"T\"" },
        ValidateCase { "TooLarge", QByteArray(ProfileFile::kMaxFileSize + 1, ' '), "file-too-large",
            "the file is larger than 1048576 bytes" },
        ValidateCase { "Garbage", QByteArray("\x00\xff[[==\r\n]]\n\x01", 12), "name-differs",
            "[sheet] name \"\" differs from the file name \"T\"" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MosellFileTest, ReadingFillsDefaultsAndTakesNumbersFromTheEnd)
{
    // The name is missing, so it comes from the file name with only the last extension removed,
    // giving "Name.v1". The second photo has no emptycolor, and the three type-1600 sections take
    // the paper's texts in turn.
    const QByteArray bytes = "[sheet]\r\nribbon=2\r\nobject=5\r\ncut_mergin=6\r\n"
                             "[o0]\r\ntype=1700\r\nemptycolor= 9 , 8,7\r\ncaption=A\r\n"
                             "viewport=400,500\r\n"
                             "[o1]\r\ntype=1700\r\ncaption=B\r\nviewport=1, 2 ,300,200\r\n"
                             "[o2]\r\ntype=1600\r\nviewport=0,0,8,8\r\n"
                             "[o3]\r\ntype=1600\r\nviewport=0,0,8,8\r\n"
                             "[o4]\r\ntype=1600\r\nviewport=0,0,8,8\r\n";
    CSheet sheet;
    ASSERT_TRUE(file.readBytes(bytes, "/x/Name.v1.ini", sheet, context));
    EXPECT_EQ(sheet.name(), "Name.v1");
    EXPECT_EQ(sheet.trimMarkLength(), 35); // 3 mm at 300 dpi
    EXPECT_EQ(sheet.cutMargin(), 8);
    ASSERT_EQ(sheet.imageAreas().size(), 2u);
    const CImageArea &a = *sheet.imageAreas()[0];
    // Viewport "400,500" gives 0,0,400,500, so the two numbers fill the last two places. The
    // viewport is the paper rectangle shrunk by the cut margin of 8 on each side.
    EXPECT_EQ(a.GetPaperRect(), CRect(0, 0, 400, 500));
    EXPECT_EQ(a.GetViewport(), CRect(8, 8, 392, 492));
    EXPECT_EQ(a.GetEmptyColor(), CColor(9, 8, 7));
    EXPECT_EQ(a.GetResize(), 2);
    EXPECT_EQ(a.GetPhotoType(), CImageArea::kIdPhoto);
    EXPECT_EQ(a.GetHeadLine(), 0);
    EXPECT_EQ(a.GetFaceSize(), 500); // the viewport's height
    // The tracker is a quarter of the paper rectangle: 400 by 500 becomes 100 by 125.
    EXPECT_EQ(a.GetTrackerRect(), CRect(0, 0, 100, 125));
    const CImageArea &b = *sheet.imageAreas()[1];
    EXPECT_EQ(b.GetPaperRect(), CRect(0, 2, 300, 202));
    EXPECT_EQ(b.GetEmptyColor(), CColor(9, 8, 7)); // no colour: the previous photo's
    // The paper's texts in turn, from the start again after the last.
    QStringList texts;
    for (const auto &text : sheet.textAreas())
        texts.append(text->GetCaption());
    EXPECT_EQ(texts, (QStringList { "Studio name", "Date", "Studio name" }));
    EXPECT_TRUE(sheet.hasFileInfo());
}

TEST_F(MosellFileTest, SheetWithoutFileInformationGetsThePapersBoxesSwitchedOff)
{
    CSheet sheet;
    // Only the first "type=1600" is replaced, turning o2 into a type-1800 section with a line1.
    // That leaves no type-1600 section, so file information is off.
    ASSERT_TRUE(file.readBytes(
        smallTemplate("type=1600", "type=1800\r\nline1=X"), "T.ini", sheet, context));
    EXPECT_FALSE(sheet.hasFileInfo());
    ASSERT_EQ(sheet.textAreas().size(), 2u);
    EXPECT_EQ(sheet.textAreas()[1]->GetCaption(), "Date");
    // The paper's boxes are still created but switched off. The "Date" box keeps its own place,
    // 1404,1160 to 1804,1212, from the paper.
    EXPECT_EQ(sheet.textAreas()[1]->GetPaperRect(), CRect(1404, 1160, 1804, 1212));
    EXPECT_EQ(sheet.editableTextAreas().size(), 2u);
    // Without configuration a file-information area reads "TEXT".
    CSheet bare;
    // An empty read context has no printer configuration at all.
    ASSERT_TRUE(file.readBytes(smallTemplate(), "T.ini", bare, {}));
    EXPECT_EQ(bare.textAreas()[0]->GetCaption(), "TEXT");
}

namespace {

struct HostileCase
{
    const char *name;
    QByteArray bytes;
    bool readOk;
    int photos; // photo areas made before reading stopped
};

class HostileReadTest : public ::testing::TestWithParam<HostileCase>
{
};

} // namespace

TEST_P(HostileReadTest, StopsWhereTheFileStopsMakingSense)
{
    CSheet sheet;
    // Reading may fail but must stop at a point where the sheet is consistent. The sheet never
    // holds more than the maximum area count, even when the file announces more.
    EXPECT_EQ(CMosellFile().readBytes(GetParam().bytes, "T.ini", sheet, {}), GetParam().readOk);
    EXPECT_EQ(sheet.imageAreas().size(), std::size_t(GetParam().photos));
    EXPECT_LE(sheet.totalAreaCount(), CSheet::kMaxAreaCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileReadTest,
    ::testing::Values(HostileCase { "HugeObject", manyPhotos(2147483647, 3), false, 3 },
        HostileCase { "MoreSectionsThanASheetHolds", manyPhotos(60, 60), false, 50 },
        HostileCase { "NegativeObject", manyPhotos(-5, 3), true, 0 },
        HostileCase { "RibbonMissing", smallTemplate("ribbon=2\r\n", ""), false, 0 },
        HostileCase {
            "CopyOfNothing", smallTemplate("copyplace=0,0,400,500", "copyplace=1"), false, 1 },
        HostileCase { "HugeNumbers",
            smallTemplate(
                "viewport=400,0,400,500", "viewport=2147483647,2147483647,2147483647,2147483647"),
            false, 1 },
        HostileCase {
            "NegativeCutMargin", smallTemplate("cut_mergin=8", "cut_mergin=-99999999"), false, 0 },
        HostileCase { "UnknownType", smallTemplate("type=1800", "type=7"), false, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MosellFileDamageTest, EveryFilePassingTheCheckIsReadCompletely)
{
    // Every truncation of the hand-written file, and random damage to it:
    // each one that passes the check is read without a failure and gives
    // exactly the areas its "object" count announces.
    const CMosellFile file;
    int passed = 0;
    int refused = 0;
    // Each input goes through validate, read and open. Opening must fault exactly when validation
    // fails, and every valid input must read without failure. The area count must equal the
    // announced count, with negative counts taken as zero.
    const auto check = [&](const QByteArray &bytes) {
        const bool valid = file.validateBytes(bytes, "Passport.ini");
        CSheet sheet;
        const bool read = file.readBytes(bytes, "Passport.ini", sheet, {});
        CSheet opened;
        const TemplateFault fault = file.openBytes(bytes, "Passport.ini", opened, {});
        EXPECT_EQ(fault.isFault(), !valid) << bytes.toStdString();
        if (!valid) {
            ++refused;
            return;
        }
        ++passed;
        const int announced = ProfileFile::fromBytes(bytes).readInt(u"sheet", u"object", 0);
        EXPECT_TRUE(read) << bytes.toStdString();
        EXPECT_EQ(sheet.totalAreaCount(), std::max(announced, 0)) << bytes.toStdString();
        EXPECT_EQ(opened.totalAreaCount(), sheet.totalAreaCount()) << bytes.toStdString();
    };
    // Every prefix of the golden file, from empty to complete, is checked.
    for (qsizetype n = 0; n <= golden().size(); ++n)
        check(golden().left(n));
    // A fixed seed makes the 300 damaged files the same on every run. Each gets four random bytes
    // at random places.
    QRandomGenerator random(4);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = golden();
        for (int k = 0; k < 4; ++k)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        check(bytes);
    }
    // The damage must reach both sides of the check for the rule to be tried.
    EXPECT_GT(passed, 20);
    EXPECT_GT(refused, 50);
}

TEST(MosellFileDamageTest, LongValuesAreCutAndLineBreaksNeverMakeNewLines)
{
    CSheet sheet;
    sheet.setRibbon(1);
    // A 300-character text is longer than one value may be; reading back gives its first 255
    // characters.
    auto *text = place(sheet, sheet.addEditableTextArea(), QString(300, u'x'), { 0, 0, 8, 8 }, 0);
    CSheet injected;
    injected.setRibbon(1);
    // The line breaks in this text could start a new section and reset the ribbon if written raw.
    // The file must stay valid and keep ribbon 1.
    place(injected, injected.addEditableTextArea(), "a\r\n[sheet]\nribbon=0\r", { 0, 0, 8, 8 }, 0);

    CSheet longRead;
    ASSERT_TRUE(CMosellFile().readBytes(CMosellFile::toBytes(sheet, "T"), "T.ini", longRead, {}));
    EXPECT_EQ(longRead.editableTextAreas()[0]->GetCaption(), text->GetCaption().left(255));
    CSheet injectedRead;
    const QByteArray bytes = CMosellFile::toBytes(injected, "T");
    ASSERT_TRUE(CMosellFile().validateBytes(bytes, "T.ini"));
    ASSERT_TRUE(CMosellFile().readBytes(bytes, "T.ini", injectedRead, {}));
    EXPECT_EQ(injectedRead.ribbon(), 1);
    // Each break inside the text becomes a space, and the trailing one leaves nothing, so the text
    // stays on one line.
    EXPECT_EQ(injectedRead.editableTextAreas()[0]->GetCaption(), "a  [sheet] ribbon=0");
}

TEST_F(MosellFileTest, SaveDeletesOnlyStrayImagesOfTheTemplatesOwnFolder)
{
    const QString folder = templateFolder();
    // The names mix image extensions in other cases with a text file and the logo's own name. The
    // test expects every image file except the logo to be removed.
    for (const char *name : { "old.BMP", "other.JPG", "x.jpe", "y.jpeg", "notes.txt", "brand.jpg" })
        ASSERT_TRUE(testfiles::writeBytes(folder + '/' + name, "old"));
    // A folder named like an image must survive, so only files are deleted.
    ASSERT_TRUE(QDir().mkpath(folder + "/sub.jpg"));
    ASSERT_TRUE(testfiles::writeBytes(CMosellFile::thumbnailPath(templateFile), "old thumbnail"));
    const QString elsewhere = dir.filePath("Pictures/Passport.ini");
    ASSERT_TRUE(testfiles::writeBytes(dir.filePath("Pictures/holiday.jpg"), "mine"));

    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    // No generated thumbnail is passed, so the existing thumbnail file is left as it was.
    ASSERT_TRUE(file.Write(templateFile, sheet));
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left,
        (QStringList { "Passport.bmp", "Passport.ini", "brand.jpg", "notes.txt", "sub.jpg" }));
    EXPECT_EQ(testfiles::readBytes(folder + "/brand.jpg"), logoBytes);
    EXPECT_EQ(testfiles::readBytes(CMosellFile::thumbnailPath(templateFile)), "old thumbnail");

    // A folder not laid out as <name>/<pixel size>/ is not the template's own.
    ASSERT_TRUE(file.Write(elsewhere, sheet));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Pictures/holiday.jpg")));
}

namespace {

std::unique_ptr<CDib> thumbnailOf(const QColor &color)
{
    // Makes a thumbnail of the standard size filled with one colour, so a read-back pixel shows
    // which one was written.
    auto dib = std::make_unique<CDib>();
    dib->Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
    dib->GetBitmap()->fill(color);
    return dib;
}

} // namespace

TEST_F(MosellFileTest, ThumbnailIsWrittenWhenGeneratedAndReadBack)
{
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    const auto generated = thumbnailOf(QColor(10, 20, 30));
    const QString thumbnail = CMosellFile::thumbnailPath(templateFile);

    // A held thumbnail with the flag off is kept as it is.
    sheet.setThumbnail(thumbnailOf(Qt::white));
    sheet.setAutoThumbnail(false);
    // With the flag off, the generated thumbnail is ignored and no thumbnail file is written.
    ASSERT_TRUE(file.Write(templateFile, sheet, generated.get()));
    EXPECT_FALSE(QFileInfo::exists(thumbnail));

    sheet.setAutoThumbnail(true);
    ASSERT_TRUE(file.Write(templateFile, sheet, generated.get()));
    EXPECT_EQ(QFileInfo(thumbnail).size(), CDib::kThumbnailFileSize);
    CSheet read;
    ASSERT_TRUE(file.Read(templateFile, read, context));
    ASSERT_NE(read.thumbnail(), nullptr);
    // A pixel inside the image shows the generated thumbnail's colour came back.
    EXPECT_EQ(read.thumbnail()->GetBitmap()->pixelColor(80, 60), QColor(10, 20, 30));
    EXPECT_TRUE(read.autoThumbnail());
    EXPECT_FALSE(read.thumbnailTextFlag());

    // A thumbnail shorter than its header promises: the sheet has none.
    ASSERT_TRUE(testfiles::writeBytes(thumbnail, testfiles::readBytes(thumbnail).left(1000)));
    CSheet damaged;
    ASSERT_TRUE(file.Read(templateFile, damaged, context));
    EXPECT_EQ(damaged.thumbnail(), nullptr);
    EXPECT_TRUE(damaged.autoThumbnail());
}

TEST_F(MosellFileTest, NameWrittenIsTheFilesSoSavingUnderANewNameStaysOpenable)
{
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    // The template must be written under "Renamed", the name taken from the path, or the
    // name-differs rule would refuse it on opening.
    sheet.setName("Old"); // a Save As has not renamed the sheet yet
    const QString renamed = CMosellFile::templatePath(
        dir.filePath("IDPhoto"), CMosellFile::kCategoryFolder, "4x6", "Renamed", "1844x1240");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(renamed).absolutePath()));
    ASSERT_TRUE(file.Write(renamed, sheet));
    EXPECT_TRUE(testfiles::readBytes(renamed).startsWith("[sheet]\r\nname=Renamed\r\n"));
    EXPECT_TRUE(file.Validate(renamed));
}

TEST_F(MosellFileTest, OversizedFileIsRefusedUnread)
{
    QByteArray bytes = golden();
    // Padding of the maximum file size in comment-like lines before the first object pushes the
    // file over the limit, so it is refused before any area is read.
    bytes.insert(bytes.indexOf("[o0]"), QByteArray(ProfileFile::kMaxFileSize, ';'));
    ASSERT_TRUE(testfiles::writeBytes(templateFile, bytes));
    CSheet sheet;
    EXPECT_FALSE(file.Validate(templateFile));
    EXPECT_FALSE(file.Read(templateFile, sheet, context));
    EXPECT_EQ(sheet.totalAreaCount(), 0);
    // The same file without the padding is sound.
    ASSERT_TRUE(testfiles::writeBytes(templateFile, golden()));
    EXPECT_TRUE(file.Validate(templateFile));
}

// New names are checked in full before they reach the writer; the writer only
// refuses a name its own file would give back changed.
TEST_F(MosellFileTest, NameTheFileWouldNotKeepWritesNothing)
{
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    // Each name would read back differently from its file name: empty, in quotes, or with a
    // leading blank. Write refuses each one before creating anything.
    for (const char *name : { ".ini", "'quoted'.ini", "\"quoted\".ini", " blank.ini" }) {
        const QString path = templateFolder() + '/' + name;
        EXPECT_FALSE(file.Write(path, sheet)) << name;
        EXPECT_FALSE(QFileInfo::exists(path)) << name;
    }
    // The folder was empty after SetUp and must stay so, with no leftover temporaries.
    EXPECT_TRUE(QDir(templateFolder()).isEmpty());
}

TEST_F(MosellFileTest, FailedSaveLeavesThePreviousTemplateIntact)
{
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    const auto oldThumbnail = thumbnailOf(Qt::red);
    ASSERT_TRUE(file.Write(templateFile, sheet, oldThumbnail.get()));
    const QString thumbnail = CMosellFile::thumbnailPath(templateFile);

    // A second logo whose copy cannot be made: a folder stands where it would go.
    ASSERT_TRUE(testfiles::writeBytes(logoFolder + "/blocked.png", "new logo"));
    // A folder standing at the copy's path makes the new logo's copy fail partway through the
    // save.
    ASSERT_TRUE(QDir().mkpath(templateFolder() + "/blocked.png"));
    place(sheet, sheet.addLogoArea(), "blocked.png", { 0, 1100, 100, 1200 }, 0)
        ->SetFileName(logoFolder + "/blocked.png");
    // Without an error, the changed caption would alter the template, so unchanged golden bytes
    // show nothing was replaced.
    sheet.imageAreas()[0]->SetCaption("C");
    EXPECT_FALSE(file.Write(templateFile, sheet, thumbnailOf(Qt::blue).get()));

    EXPECT_EQ(testfiles::readBytes(templateFile), golden());
    EXPECT_EQ(testfiles::readBytes(thumbnail), oldThumbnail->toBytes());
    QStringList left = QDir(templateFolder()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(
        left, (QStringList { "Passport.bmp", "Passport.ini", "brand.jpg" })); // no temporaries
}

namespace {

// What happens to the card while a template set is saved onto it, and when.
enum class CardFault {
    // Room is left for the logo copy and the thumbnail only; the template file does not fit.
    FullBeforeTheTemplateFile, // room for the logo copy and the thumbnail only
    ReadOnlyBefore,
    PulledBefore,
    SyncRefused,
    // The failure is injected as EROFS when the template's temporary file is renamed into place.
    ReadOnlyAtTheTemplateFile, // the kernel turned it read-only between two renames
    PulledAtTheTemplateFile,
};

struct CardFaultCase
{
    const char *name;
    CardFault fault;
    // When true, the new thumbnail was renamed into place before the failure, while the old
    // template file stays.
    bool thumbnailReplaced; // renamed before the failure; the old template file stays
};

// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const CardFaultCase &c, std::ostream *out)
{
    *out << c.name;
}

class TemplateSetFaultTest : public MosellFileTest,
                             public ::testing::WithParamInterface<CardFaultCase>
{
};

// Lists hidden entries too, so temporary files starting with a dot would show up.
QStringList namesIn(const QString &folder)
{
    QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

TEST_P(TemplateSetFaultTest, FailedSaveIsReportedAndThePreviousTemplateStillOpens)
{
    const CardFaultCase &c = GetParam();
    // The guard resets the hooks when the test ends; a 256 KiB tmpfs stands in for the card, and
    // the test is skipped where it cannot be mounted.
    FileSystemHook::Guard hook;
    TmpfsMount card(QStringLiteral("256k"));
    if (!card.isMounted())
        GTEST_SKIP() << card.reason().toStdString();
    // The template name has characters outside ASCII, so the saving path is tested with them.
    const QString path = CMosellFile::templatePath(card.path() + "/IDPhoto/",
        CMosellFile::kCategoryFolder, "4x6", QString::fromUtf8("Pässe Ünal"), "1844x1240");
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    // The first save must succeed, and its bytes, thumbnail and folder listing are the state a
    // failed save must keep.
    ASSERT_TRUE(file.Write(path, sheet, thumbnailOf(Qt::red).get()));
    const QString thumbnail = CMosellFile::thumbnailPath(path);
    const QByteArray oldTemplate = testfiles::readBytes(path);
    const QByteArray oldThumbnail = testfiles::readBytes(thumbnail);
    const QStringList oldNames = namesIn(folder);
    const auto newThumbnail = thumbnailOf(Qt::blue);
    sheet.imageAreas()[0]->SetCaption("C");

    switch (c.fault) {
    case CardFault::FullBeforeTheTemplateFile:
        // One page for the logo copy, fifteen for the thumbnail, none for the template.
        ASSERT_TRUE(card.fillLeaving("filler", 16 * 4096));
        break;
    case CardFault::ReadOnlyBefore:
        ASSERT_TRUE(card.remountReadOnly());
        break;
    case CardFault::PulledBefore:
        ASSERT_TRUE(card.pull());
        break;
    case CardFault::SyncRefused:
        FileSystemHook::failSync(EIO);
        break;
    case CardFault::ReadOnlyAtTheTemplateFile:
        FileSystemHook::failNaming(path, EROFS);
        break;
    case CardFault::PulledAtTheTemplateFile:
        // The card is pulled from inside the hook, just before the template's rename.
        FileSystemHook::beforeNaming(path, [&card] { ASSERT_TRUE(card.pull()); });
        break;
    }
    EXPECT_FALSE(file.Write(path, sheet, newThumbnail.get()));
    // The hooks are cleared before the checks, so the reads below are not disturbed.
    FileSystemHook::clear();
    // A pulled card takes its mount point with it, and nothing more can be checked.
    if (!card.isMounted()) {
        EXPECT_FALSE(QFileInfo::exists(card.path()));
        return;
    }
    EXPECT_EQ(testfiles::readBytes(path), oldTemplate);
    EXPECT_EQ(testfiles::readBytes(thumbnail),
        c.thumbnailReplaced ? newThumbnail->toBytes() : oldThumbnail);
    EXPECT_EQ(namesIn(folder), oldNames); // no temporary file left
    CSheet read;
    EXPECT_TRUE(file.Validate(path));
    ASSERT_TRUE(file.Read(path, read, context));
    // The caption was changed to "C" before the failed save; "A" shows the previous template was
    // read.
    EXPECT_EQ(read.imageAreas()[0]->GetCaption(), "A");
}

INSTANTIATE_TEST_SUITE_P(Card, TemplateSetFaultTest,
    ::testing::Values(
        CardFaultCase { "FullBeforeTheTemplateFile", CardFault::FullBeforeTheTemplateFile, false },
        CardFaultCase { "ReadOnlyBefore", CardFault::ReadOnlyBefore, false },
        CardFaultCase { "PulledBefore", CardFault::PulledBefore, false },
        CardFaultCase { "SyncRefused", CardFault::SyncRefused, false },
        CardFaultCase { "ReadOnlyAtTheTemplateFile", CardFault::ReadOnlyAtTheTemplateFile, true },
        CardFaultCase { "PulledAtTheTemplateFile", CardFault::PulledAtTheTemplateFile, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MosellFileTest, SavedSetIsOnTheDiskBeforeSuccess)
{
    FileSystemHook::Guard hook;
    CSheet sheet;
    buildPassportSheet(sheet, logoFolder);
    ASSERT_TRUE(file.Write(templateFile, sheet, thumbnailOf(Qt::red).get()));
    // The count is three file syncs, one each for the logo copy, the thumbnail and the template,
    // plus one sync of the folder, all before Write returns true.
    EXPECT_EQ(FileSystemHook::fileSyncs(), 3); // logo copy, thumbnail, template
    EXPECT_EQ(FileSystemHook::folderSyncs(), 1);
}
