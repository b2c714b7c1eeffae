// Every value the template and settings writers write must come back equal
// through the reader. Generated values run through the real writers and
// readers, field by field, against the checks that guard each field.
#include "cidphotoconfiginfo.h"
#include "cidphotocustomtemplateinfo.h"
#include "cmosellfile.h"
#include "csheet.h"
#include "namecheck.h"
#include "profilefile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kPrinter = u"Varnholt Lumo 40"_s;
constexpr int kRibbon4x6 = 2;

// Base texts of every kind the world sends, each of a total length (with
// suffix) or as they are, dressed in blanks and quotes on either side or both.
QStringList generatedValues(const QString &suffix = {})
{
    QStringList bases { u"Summer"_s, u"a=b"_s, u"a;b"_s, u";a"_s, u"[x"_s, u"x]"_s, u"caf\u00e9"_s,
        u"Gr\u00fc\u00dfe \u20ac5"_s, u"\u043b\u043e\u0433\u043e\u0442\u0438\u043f"_s,
        u"\u65e5\u672c"_s };
    for (const int length : { 255, 256 })
        bases.append(QString(length - suffix.size(), u'x'));
    const QStringList dress { u"%1"_s, u" %1"_s, u"%1 "_s, u"'%1'"_s, u"\"%1\""_s, u"'%1"_s,
        u"%1'"_s, u"\"%1"_s, u"'%1\""_s };
    QStringList values;
    for (const QString &base : bases) {
        for (const QString &pattern : dress)
            values.append(pattern.arg(base + suffix));
    }
    return values;
}

class ValueRoundTripTest : public ::testing::Test
{
protected:
    ValueRoundTripTest()
    {
        config.SetPrinterName(kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        context.printer = config.FindPrinter(kPrinter);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(context.printer, nullptr);
    }

    // A sheet of one photo, to which each test adds the area it needs.
    static void buildSheet(CSheet &sheet)
    {
        sheet.setPaperSize(QSize(1844, 1240));
        sheet.setRibbon(kRibbon4x6);
        CImageArea *photo = sheet.addImageArea();
        photo->SetCaption(u"A"_s);
        photo->SetPaperRect(20, 20, 420, 520);
    }

    // The sheet written as name and read back from the bytes alone.
    bool writeAndRead(const CSheet &sheet, CSheet &read, const QString &name = u"T"_s) const
    {
        const QByteArray bytes = CMosellFile::toBytes(sheet, name);
        return file.readBytes(bytes, dir.filePath(name + u".ini"_s), read, context);
    }

    CIdPhotoConfigInfo config;
    CMosellFile::ReadContext context { nullptr, &config };
    CMosellFile file;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ValueRoundTripTest, TemplateNameIsRefusedUnlessItReadsBack)
{
    CSheet sheet;
    buildSheet(sheet);
    for (const QString &name : generatedValues()) {
        const QByteArray bytes = CMosellFile::toBytes(sheet, name);
        const bool readsBack = ProfileFile::fromBytes(bytes).readString(u"sheet", u"name") == name
            && file.validateBytes(bytes, name + u".ini"_s);
        // An existing name is saved again exactly when the file keeps it ...
        EXPECT_EQ(NameCheck::checkStored(name).isAccepted(), readsBack) << name.toStdString();
        // ... and a new name is never accepted unless it does.
        if (NameCheck::check(name).isAccepted()) {
            EXPECT_TRUE(readsBack) << name.toStdString();
        }
    }
}

TEST_F(ValueRoundTripTest, TypedCaptionAndTextAreKeptAsTheReaderSeesThem)
{
    for (const QString &typed : generatedValues()) {
        // What the bars store for a typed caption or text; empty keeps the old one.
        const QString stored = ProfileFile::readBack(typed).value_or(QString());
        CSheet sheet;
        buildSheet(sheet);
        if (!stored.isEmpty()) {
            sheet.imageAreas()[0]->SetCaption(stored);
            CEditableTextArea *text = sheet.addEditableTextArea();
            text->SetCaption(stored);
            text->SetPaperRect(500, 20, 700, 60);
        }
        CSheet read;
        ASSERT_TRUE(writeAndRead(sheet, read)) << typed.toStdString();
        const QString expected = stored.isEmpty() ? u"A"_s : stored;
        EXPECT_EQ(read.imageAreas()[0]->GetCaption(), expected) << typed.toStdString();
        if (!stored.isEmpty()) {
            ASSERT_EQ(read.editableTextAreas().size(), 1u);
            EXPECT_EQ(read.editableTextAreas()[0]->GetCaption(), stored) << typed.toStdString();
        }
        // Stored as typed exactly when the file would keep the typed text.
        EXPECT_EQ(stored == typed, ProfileFile::keepsValue(typed)) << typed.toStdString();
    }
}

TEST_F(ValueRoundTripTest, LogoFileNameIsRefusedUnlessItReadsBack)
{
    const QString logos = dir.filePath(u"logos"_s);
    const QString templateFile = dir.filePath(u"IDPhoto/none/4x6/T/1844x1240/T.ini"_s);
    ASSERT_TRUE(QDir().mkpath(logos));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(templateFile).absolutePath()));
    int written = 0;
    for (const QString &name : generatedValues(u".bmp"_s)) {
        const QString source = logos + u'/' + name;
        if (!testfiles::writeBytes(source, "logo")) {
            // Only a name longer than the file system allows cannot be made.
            EXPECT_GT(name.toUtf8().size(), 255) << name.toStdString();
            EXPECT_FALSE(ProfileFile::keepsValue(name)) << name.toStdString();
            continue;
        }
        CSheet sheet;
        buildSheet(sheet);
        CLogoArea *logo = sheet.addLogoArea();
        logo->SetFileName(source);
        logo->SetPaperRect(500, 20, 700, 220);
        ASSERT_TRUE(file.Write(templateFile, sheet)) << name.toStdString();
        ++written;
        CSheet read;
        ASSERT_TRUE(file.Read(templateFile, read, context)) << name.toStdString();
        ASSERT_EQ(read.logoFiles().size(), 1);
        const QString copy = read.logoFiles().first();
        const bool readsBack = QFileInfo(copy).fileName() == name && QFileInfo::exists(copy);
        // The logo choice refuses exactly the names whose copy the printer would not find.
        EXPECT_EQ(ProfileFile::keepsValue(name), readsBack) << name.toStdString();
    }
    EXPECT_GT(written, 0);
}

TEST_F(ValueRoundTripTest, CustomSettingNameIsRefusedUnlessItReadsBack)
{
    for (const QString &name : generatedValues()) {
        QFile::remove(dir.filePath(CIdPhotoCustomTemplateInfo::kFileName));
        CIdPhotoCustomTemplateInfo settings;
        settings.SetIdPhotoFolder(dir.path());
        settings.SetPrinter(kPrinter, 300);
        CIdPhotoPassportTemplate setting;
        setting.SetName(name);
        setting.SetWidth(413);
        setting.SetHeight(531);
        setting.SetHeadline(47);
        setting.SetFacesize(402);
        setting.SetMargin(10);
        setting.SetRotate(0);
        setting.SetNumber(6);
        setting.SetCustom(true);
        const bool saved = settings.SaveSetting(setting) == CIdPhotoCustomTemplateInfo::kDone;
        CIdPhotoCustomTemplateInfo reread;
        reread.SetIdPhotoFolder(dir.path());
        reread.SetPrinter(kPrinter, 300);
        reread.Load();
        const bool readsBack = reread.GetCount() == 1 && reread.GetAt(0)->GetName() == name
            && reread.FindByName(name) == reread.GetAt(0);
        EXPECT_EQ(saved, readsBack) << name.toStdString();
        if (NameCheck::check(name).isAccepted()) {
            EXPECT_TRUE(readsBack) << name.toStdString();
        }
    }
}
