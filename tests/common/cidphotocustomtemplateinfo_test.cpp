/*
 * Checks CIdPhotoCustomTemplateInfo, which keeps a printer's user-made passport templates in
 * custom_id_setting.txt inside the ID-photo folder. The file has a [printer] section naming the
 * printer and its dpi, then one section per template. Load fills the list only when the file
 * belongs to the configured printer. SaveSetting writes one template into the file without
 * touching the list; SaveAll rewrites the file from the list. Each call reports one of the kDone,
 * kNoFile, kOtherPrinter, kTooLarge or kWriteFailed codes. The fixture sets the folder and printer
 * before every test, and write() places the file bytes at the path the class itself reports.
 */
#include "cidphotocustomtemplateinfo.h"
#include "cidphotoprtinfo.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CustomSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The trailing slash is optional; the first test gets the same path with and without it.
        m_info.SetIdPhotoFolder(m_dir.path() + u'/');
        // The 300 comes back as dpi=300 in every file the class writes.
        m_info.SetPrinter("Alpha-600", 300);
    }
    QString path() const { return m_info.GetFilePath(); }
    void write(const QByteArray &bytes) { ASSERT_TRUE(testfiles::writeBytes(path(), bytes)); }

    // All fields except name and width equal those in kValidSection, so saving setting("One", 413)
    // gives exactly those bytes.
    static std::unique_ptr<CIdPhotoPassportTemplate> setting(const QString &name, int width)
    {
        auto s = std::make_unique<CIdPhotoPassportTemplate>();
        s->SetName(name);
        s->SetWidth(width);
        s->SetHeight(531);
        s->SetHeadline(47);
        s->SetFacesize(402);
        s->SetMargin(8);
        s->SetRotate(1);
        s->SetNumber(6);
        s->SetCustom(true);
        return s;
    }

    QTemporaryDir m_dir;
    CIdPhotoCustomTemplateInfo m_info;
};

// The file spells the margin key "mergin". Keys appear in the order a save writes them, so saved
// files can be compared byte for byte.
const QByteArray kValidSection = "[One]\r\nname=One\r\nwidth=413\r\nheight=531\r\nheadline=47\r\n"
                                 "facesize=402\r\nmergin=8\r\nrotate=1\r\nnum=6\r\n";

} // namespace

TEST_F(CustomSettingsTest, PathIsTheFileInTheIdPhotoFolder)
{
    EXPECT_EQ(path(), m_dir.path() + "/custom_id_setting.txt");
    m_info.SetIdPhotoFolder(m_dir.path());
    EXPECT_EQ(path(), m_dir.path() + "/custom_id_setting.txt");
}

TEST_F(CustomSettingsTest, LoadsEveryFieldOfAValidSettingInAnyPrinterNameCase)
{
    // The section, key and printer name differ in letter case from what the class was given, yet
    // the file is still taken as this printer's.
    write("[Printer]\r\nName=ALPHA-600\r\ndpi=300\r\n" + kValidSection);
    ASSERT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kDone);
    ASSERT_EQ(m_info.GetCount(), 1);
    const CIdPhotoPassportTemplate *s = m_info.GetAt(0);
    EXPECT_EQ(s->GetName(), "One");
    EXPECT_EQ(s->GetWidth(), 413);
    EXPECT_EQ(s->GetHeight(), 531);
    EXPECT_EQ(s->GetHeadline(), 47);
    EXPECT_EQ(s->GetFacesize(), 402);
    EXPECT_EQ(s->GetMargin(), 8);
    EXPECT_EQ(s->GetRotate(), 1);
    EXPECT_EQ(s->GetNumber(), 6);
    EXPECT_TRUE(s->IsCustom());
    EXPECT_EQ(m_info.GetAt(1), nullptr);
    EXPECT_EQ(m_info.GetAt(-1), nullptr);
}

TEST_F(CustomSettingsTest, MissingFileOrOtherPrinterLeavesTheListAsItWas)
{
    m_info.Add(setting("Kept", 400));
    // A missing file leaves the list as it was.
    EXPECT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kNoFile);
    EXPECT_EQ(m_info.GetCount(), 1);

    write("[printer]\r\nname=Beta-600\r\n" + kValidSection);
    // A file that names another printer is not loaded; the list still holds only "Kept".
    EXPECT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kOtherPrinter);
    ASSERT_EQ(m_info.GetCount(), 1);
    EXPECT_EQ(m_info.GetAt(0)->GetName(), "Kept");

    // Nothing is written into another printer's file.
    const QByteArray before = testfiles::readBytes(path());
    // A save into another printer's file is refused with the same code, and the bytes stay
    // unchanged.
    EXPECT_EQ(m_info.SaveSetting(*setting("New", 400)), CIdPhotoCustomTemplateInfo::kOtherPrinter);
    EXPECT_EQ(testfiles::readBytes(path()), before);
}

// One setting section whose keys are varied; the loaded count says whether it was kept.
struct SectionCase
{
    const char *label;
    const char *keys;
    // kept tells whether section [S] should survive the load.
    bool kept;
};

class CustomSettingSectionTest : public CustomSettingsTest,
                                 public ::testing::WithParamInterface<SectionCase>
{
};

TEST_P(CustomSettingSectionTest, KeepsOnlyValidSettings)
{
    // The varied section [S] comes before [One], so a rejected section must not stop later ones.
    // Its keys end lines with a bare \n while the rest use \r\n, so both line ends are read.
    write(QByteArray("[printer]\r\nname=Alpha-600\r\n[S]\r\n") + GetParam().keys + kValidSection);
    ASSERT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kDone);
    // 2 means [S] was kept next to [One]; 1 means it was dropped.
    EXPECT_EQ(m_info.GetCount(), GetParam().kept ? 2 : 1);
    EXPECT_EQ(m_info.GetAt(m_info.GetCount() - 1)->GetName(), "One"); // later sections still load
}

// Zero headline and face size are allowed, and rotate=3 is the highest accepted value. A zero
// width or count, an empty name, rotate=4, or a missing headline, rotate or mergin key each drops
// the section.
INSTANTIATE_TEST_SUITE_P(Sections, CustomSettingSectionTest,
    ::testing::Values(
        SectionCase { "FaceSizeZero",
            "name=S\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nrotate=3\nnum=1\n",
            true },
        SectionCase { "WidthZero",
            "name=S\nwidth=0\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nrotate=0\nnum=1\n",
            false },
        SectionCase { "NumberZero",
            "name=S\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nrotate=0\nnum=0\n",
            false },
        SectionCase { "NoHeadline",
            "name=S\nwidth=1\nheight=1\nfacesize=0\nmergin=0\nrotate=0\nnum=1\n", false },
        SectionCase { "NoRotate",
            "name=S\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nnum=1\n", false },
        SectionCase { "NoMargin",
            "name=S\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nrotate=0\nnum=1\n", false },
        SectionCase { "EmptyName",
            "name=\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nrotate=0\nnum=1\n",
            false },
        SectionCase { "RotationAboveThree",
            "name=S\nwidth=1\nheight=1\nheadline=0\nfacesize=0\nmergin=0\nrotate=4\nnum=1\n",
            false }),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(CustomSettingsTest, LoadsSettingsWhoseNamesTogetherExceedTheFirstListingBuffer)
{
    QByteArray bytes = "[printer]\r\nname=Alpha-600\r\n";
    // The names run from Setting100 to Setting139, ten characters each: 400 characters before any
    // separators.
    constexpr int kCount = 40; // 40 names of 10 characters: far beyond 254
    for (int i = 0; i < kCount; ++i) {
        const QByteArray name = "Setting" + QByteArray::number(100 + i);
        bytes += "[" + name + "]\r\nname=" + name
            + "\r\nwidth=4\r\nheight=4\r\nheadline=0\r\nfacesize=0\r\nmergin=0\r\nrotate=0\r\nnum="
              "1\r\n";
    }
    write(bytes);
    ASSERT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kDone);
    ASSERT_EQ(m_info.GetCount(), kCount);
    // Index 39 holds 100+39, so sections keep their file order.
    EXPECT_EQ(m_info.GetAt(kCount - 1)->GetName(), "Setting139");
}

TEST_F(CustomSettingsTest, SaveSettingCreatesTheFileInKeyOrder)
{
    ASSERT_EQ(m_info.SaveSetting(*setting("One", 413)), CIdPhotoCustomTemplateInfo::kDone);
    EXPECT_EQ(
        testfiles::readBytes(path()), "[printer]\r\nname=Alpha-600\r\ndpi=300\r\n" + kValidSection);
    // SaveSetting only writes the file. The in-memory list is still empty.
    EXPECT_EQ(m_info.GetCount(), 0); // the caller adds a new setting itself
}

TEST_F(CustomSettingsTest, SaveSettingUpdatesASectionOfAnotherLetterCaseInPlace)
{
    write(
        "[printer]\r\nname=alpha-600\r\ndpi=150\r\n[VISA]\r\nname=VISA\r\nwidth=1\r\nnote=mine\r\n"
        "[Other]\r\nname=Other\r\n");
    // [VISA] matches "Visa" regardless of letter case, so the section is updated in place. Its
    // header keeps its case, the name and width values are replaced, and the unknown "note" key
    // stays. Missing keys are added at the end of the section. The [printer] section takes this
    // printer's spelling and dpi 300 in place of 150, and [Other] is untouched.
    ASSERT_EQ(m_info.SaveSetting(*setting("Visa", 413)), CIdPhotoCustomTemplateInfo::kDone);
    EXPECT_EQ(testfiles::readBytes(path()),
        "[printer]\r\nname=Alpha-600\r\ndpi=300\r\n[VISA]\r\nname=Visa\r\nwidth=413\r\nnote="
        "mine\r\n"
        "height=531\r\nheadline=47\r\nfacesize=402\r\nmergin=8\r\nrotate=1\r\nnum=6\r\n"
        "[Other]\r\nname=Other\r\n");
    ASSERT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kDone);
    // [Other] has no size keys, so the load rejects it and only VISA remains.
    ASSERT_EQ(m_info.GetCount(), 1);
    EXPECT_EQ(m_info.FindByName("visa"), m_info.GetAt(0));
    EXPECT_EQ(m_info.GetAt(0)->GetWidth(), 413);
    EXPECT_EQ(m_info.FindByName("Other"), nullptr);
}

TEST_F(CustomSettingsTest, SaveAllRewritesTheFileFromTheList)
{
    // [Gone] is not in the list, so SaveAll drops it.
    write("[printer]\r\nname=Alpha-600\r\n[Gone]\r\nname=Gone\r\nwidth=1\r\n");
    m_info.Add(setting("One", 413));
    m_info.Add(setting("Two", 500));
    ASSERT_EQ(m_info.SaveAll(), CIdPhotoCustomTemplateInfo::kDone);
    // The second expected section is kValidSection with One→Two and 413→500.
    const QByteArray two = QByteArray(kValidSection).replace("One", "Two").replace("413", "500");
    EXPECT_EQ(testfiles::readBytes(path()),
        "[printer]\r\nname=Alpha-600\r\ndpi=300\r\n" + kValidSection + two);
}

TEST_F(CustomSettingsTest, ASettingNamedPrinterIsRefusedAndLeavesTheFileUsable)
{
    ASSERT_EQ(m_info.SaveSetting(*setting("One", 413)), CIdPhotoCustomTemplateInfo::kDone);
    const QByteArray before = testfiles::readBytes(path());
    EXPECT_EQ(
        m_info.SaveSetting(*setting("Printer", 413)), CIdPhotoCustomTemplateInfo::kWriteFailed);
    EXPECT_EQ(testfiles::readBytes(path()), before);
    EXPECT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kDone);
    EXPECT_EQ(m_info.GetCount(), 1);
}

// A file larger than any settings file (here 2 MiB) is neither read nor
// written into, and the caller hears why.
TEST_F(CustomSettingsTest, FileTooLargeIsReportedAndKept)
{
    m_info.Add(setting("Kept", 400));
    const QByteArray huge
        = "[printer]\r\nname=Alpha-600\r\n" + kValidSection + QByteArray(2 * 1024 * 1024, ';');
    write(huge);
    EXPECT_EQ(m_info.Load(), CIdPhotoCustomTemplateInfo::kTooLarge);
    ASSERT_EQ(m_info.GetCount(), 1);
    EXPECT_EQ(m_info.GetAt(0)->GetName(), "Kept");
    EXPECT_EQ(m_info.SaveSetting(*setting("New", 400)), CIdPhotoCustomTemplateInfo::kTooLarge);
    // The too-large file is not rewritten by the refused save.
    EXPECT_EQ(testfiles::readBytes(path()), huge);
}

TEST_F(CustomSettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    // The folder does not exist, so nothing can be written there.
    m_info.SetIdPhotoFolder(m_dir.path() + "/missing/");
    m_info.Add(setting("One", 413));
    EXPECT_EQ(m_info.SaveSetting(*setting("One", 413)), CIdPhotoCustomTemplateInfo::kWriteFailed);
    EXPECT_EQ(m_info.SaveAll(), CIdPhotoCustomTemplateInfo::kWriteFailed);
    // Neither save creates the missing folder, so no file appears.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST(CIdPhotoPrtInfoTest, OwnsItsCustomSettings)
{
    CIdPhotoPrtInfo entry;
    // Add takes ownership of the template through a unique_ptr, and the entry keeps it in its own
    // list.
    entry.GetCustomTemplateInfo().Add(std::make_unique<CIdPhotoPassportTemplate>());
    EXPECT_EQ(entry.GetCustomTemplateInfo().GetCount(), 1);
}
