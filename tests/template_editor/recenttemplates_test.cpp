#include "recenttemplates.h"

#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecentTemplatesTest : public ::testing::Test
{
protected:
    QString settings() const { return work.filePath("config/Varnholt/Kavelo/Tessmark.ini"); }
    QString idPhoto() const { return work.filePath("save/Lumo40/IDPhoto/"); }
    QString templatePath(const QString &name, const QString &paper = "4x6") const
    {
        return idPhoto() + "none/" + paper + u'/' + name + "/1844x1240/" + name + ".ini";
    }
    // The list as a new run of the program reads it.
    QStringList reread() const
    {
        RecentTemplates list(settings());
        list.load();
        return list.paths();
    }

    QTemporaryDir work;
};

// Names a studio types, each as the only and as the most recent entry of a
// list written and read again.
TEST_F(RecentTemplatesTest, NamesSurviveTheSettingsFile)
{
    const QStringList pieces = { "Passport", "Pass Foto", " lead", "trail ", "\"quoted\"",
        "'single'", "O'Brien", "Café Müller", "Straße", "Ελληνικά", "Паспорт", "証明写真", "جواز",
        "🙂 smile", "a&b", "100%1", "key=value", "[section]", ";comment", "#hash", "tab\tinside",
        "back\\slash" };
    QStringList names = pieces;
    // Each piece also between quotes and blanks, where readers strip them.
    for (const QString &piece : pieces)
        names.append(QStringLiteral(" \"") + piece + QStringLiteral("\" "));

    RecentTemplates list(settings());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = templatePath(name);
        ASSERT_TRUE(list.add(path));
        const QStringList read = reread();
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(read.first(), path);
        EXPECT_EQ(read, list.paths());

        RecentTemplates again(settings());
        again.load();
        const QList<RecentTemplates::Entry> entries = again.entriesIn(idPhoto());
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.first(), (RecentTemplates::Entry { path, name, "4x6" }));
    }
}

TEST_F(RecentTemplatesTest, KeepsTheLastFourMostRecentFirst)
{
    RecentTemplates list(settings());
    for (const char *name : { "A", "B", "C", "D", "E" })
        list.add(templatePath(name));
    const QStringList fourLast
        = { templatePath("E"), templatePath("D"), templatePath("C"), templatePath("B") };
    EXPECT_EQ(list.paths(), fourLast);
    EXPECT_EQ(reread(), fourLast);

    // Opened again: to the top, not a second time.
    list.add(templatePath("C"));
    const QStringList moved
        = { templatePath("C"), templatePath("E"), templatePath("D"), templatePath("B") };
    EXPECT_EQ(list.paths(), moved);
    EXPECT_EQ(reread(), moved);
    // The same file named with a doubled separator is the same entry.
    list.add(templatePath("D").replace("/none/", "//none/"));
    EXPECT_EQ(reread().first(), templatePath("D"));
    EXPECT_EQ(reread().size(), 4);

    list.remove(templatePath("E"));
    EXPECT_EQ(reread(), QStringList({ templatePath("D"), templatePath("C"), templatePath("B") }));
}

// A path the file cannot hold exactly is not listed, rather than listed wrong.
TEST_F(RecentTemplatesTest, RefusesPathsTheFileCannotHold)
{
    RecentTemplates list(settings());
    ASSERT_TRUE(list.add(templatePath("A")));
    const QString cases[] = {
        templatePath("line\nbreak"),
        templatePath("return\rhere"),
        templatePath(QString(120, u'x')), // beyond a value's length
        QString(),
        "relative/none/4x6/A/1844x1240/A.ini",
    };
    for (const QString &path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(list.add(path));
        EXPECT_EQ(list.paths(), QStringList({ templatePath("A") }));
        EXPECT_EQ(reread(), QStringList({ templatePath("A") }));
    }
}

// A file edited by hand: entries that name no template path are skipped,
// and the other sections of the file stay when the list is written.
TEST_F(RecentTemplatesTest, SkipsWhatAHandEditedFileGetsWrong)
{
    const QByteArray kept = "[window]\r\nstate=1\r\n";
    ASSERT_TRUE(testfiles::writeBytes(settings(),
        kept + "[Recent File List]\r\nFile1=\r\nFile2=relative.ini\r\nFile3="
            + templatePath("A").toUtf8() + "\r\nFile4=" + templatePath("A").toUtf8()
            + "\r\nFile5=" + templatePath("E").toUtf8() + "\r\n"));
    EXPECT_EQ(reread(), QStringList({ templatePath("A") }));

    const QByteArray junk[] = {
        "\xff\xfe\x00\x01 not text",
        "C:\\Studio\\IDPhoto\\none\\4x6\\A\\1844x1240\\A.ini",
        "/studio/../etc/passwd",
        "/studio/./A.ini",
        QByteArray(4096, 'x'),
        "=",
        "\"",
    };
    for (const QByteArray &value : junk) {
        SCOPED_TRACE(value.left(40).toStdString());
        ASSERT_TRUE(testfiles::writeBytes(settings(), "[Recent File List]\r\nFile1=" + value));
        EXPECT_TRUE(reread().isEmpty());
    }

    ASSERT_TRUE(testfiles::writeBytes(settings(), kept));
    RecentTemplates list(settings());
    list.load();
    list.add(templatePath("B"));
    EXPECT_TRUE(testfiles::readBytes(settings()).startsWith(kept));
    EXPECT_EQ(reread(), QStringList({ templatePath("B") }));
}

// The menu lists templates of the printer's ID-photo folder laid out as the
// Open dialog finds them; the others stay in the file for their printer.
TEST_F(RecentTemplatesTest, ListsOnlyTemplatesOfThePrintersFolder)
{
    RecentTemplates list(settings());
    const QString other = work.filePath("save/Lumo60/IDPhoto/none/4x6/C/1844x1240/C.ini");
    for (const QString &path : { other, idPhoto() + "none/4x6/B/1844x1240/Other.ini",
             templatePath("A", "3x5"), templatePath("D") })
        ASSERT_TRUE(list.add(path));
    EXPECT_EQ(list.entriesIn(idPhoto()),
        (QList<RecentTemplates::Entry> {
            { templatePath("D"), "D", "4x6" }, { templatePath("A", "3x5"), "A", "3x5" } }));
    // The folder as the program builds it, with or without its last separator.
    EXPECT_EQ(list.entriesIn(idPhoto().chopped(1)).size(), 2);
    EXPECT_TRUE(list.entriesIn(QString()).isEmpty());
    EXPECT_EQ(list.paths().size(), 4);
    EXPECT_TRUE(list.paths().contains(other));

    RecentTemplates loose;
    loose.add(idPhoto() + "loose.ini");
    loose.add(idPhoto() + "none/4x6/C/C.ini");
    EXPECT_TRUE(loose.entriesIn(idPhoto()).isEmpty());
}

TEST_F(RecentTemplatesTest, WithoutASettingsFileTheListLivesInMemory)
{
    RecentTemplates list;
    EXPECT_TRUE(list.add(templatePath("A")));
    list.load();
    EXPECT_TRUE(list.paths().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(settings()));
}

} // namespace
