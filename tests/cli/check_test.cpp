/*
 * Runs the command-line program's check command against a temporary save folder and asserts its
 * exit codes and reports. The folder holds what new-template writes plus hand-edited copies of it.
 * The tests cover the JSON report and the one-line-per-problem report, progress lines on large
 * folders, and the early stop on SIGINT. Each fixture copy starts from the text of the "Good"
 * template and changes one thing, so each faulty file is expected to give exactly one finding of
 * its own kind.
 */
#include "clitestutil.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace clifixture;

// Templates sit under this folder, then a folder named after the template, then the pixel-size
// folder. For example, templatePath(save, "Good") is
// save/Lumo40/IDPhoto/none/4x6/Good/1844x1240/Good.ini.
const QString kTemplates = QStringLiteral("Lumo40/IDPhoto/none/4x6/");
const QString kPixelFolder = QStringLiteral("/1844x1240/");

QString templatePath(const QString &save, const QString &name)
{
    return save + u'/' + kTemplates + name + kPixelFolder + name + QStringLiteral(".ini");
}

// A copy of the template "Good" under another name, its text changed by edit.
void copyTemplate(const QString &save, const QString &name,
    const std::function<void(QByteArray &)> &edit = {}, bool thumbnail = true)
{
    // This must run after new-template has made "Good". The name line is rewritten so that each
    // copy names itself.
    QByteArray text = testfiles::readBytes(templatePath(save, QStringLiteral("Good")));
    text.replace("name=Good", "name=" + name.toLatin1());
    if (edit)
        edit(text);
    const QString path = templatePath(save, name);
    ASSERT_TRUE(testfiles::writeBytes(path, text));
    // The thumbnail is the .bmp beside the .ini. NoThumb passes false here, so its missing
    // thumbnail is its one expected fault.
    if (thumbnail) {
        ASSERT_TRUE(QFile::copy(templatePath(save, QStringLiteral("Good")).replace(".ini", ".bmp"),
            QString(path).replace(".ini", ".bmp")));
    }
}

QByteArray packageText(int sections, const QByteArray &layout, const QByteArray &location)
{
    // Sections are numbered from print1 with CRLF line ends. For example, packageText(2, "A",
    // "sd") gives [print1] and [print2], each with layout=A and location=sd.
    QByteArray text;
    for (int i = 1; i <= sections; ++i)
        text += "[print" + QByteArray::number(i) + "]\r\nlayout=" + layout
            + "\r\nlocation=" + location + "\r\n";
    return text;
}

// A save folder with one good template and package and one fault of each kind.
class CliCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_save.isValid());
        const QString save = m_save.path();
        // new-template writes the Good template that every copy below is based on; without exit
        // code 0 there is nothing to copy.
        const CliRun made = runCli(QStringList { "new-template" } + workspaceArguments(save)
            + QStringList { "--paper", kPaper, "--name", "Good", "--passport", "35 x 45 mm" });
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

        copyTemplate(save, "NoPhoto", [](QByteArray &t) {
            // The first photo turned into an editable text, its copies dropped.
            t.replace("object=8", "object=1");
            t.replace("type=1700", "type=1800\r\nline1=Hello");
        });
        copyTemplate(save, "Overlap", [](QByteArray &t) {
            // The second photo moved onto the first, 100 pixels to the right.
            const QByteArray key = "viewport=";
            const qsizetype first = t.indexOf(key);
            QList<QByteArray> values
                = t.mid(first + key.size(), t.indexOf('\r', first) - first - key.size()).split(',');
            values[0] = QByteArray::number(values[0].toInt() + 100);
            const QByteArray place = key + values.join(',');
            // Searching from [o1] skips the first viewport line, so the second photo's line is the
            // one replaced.
            const qsizetype second = t.indexOf(key, t.indexOf("[o1]"));
            t.replace(second, t.indexOf('\r', second) - second, place);
        });
        // 51 objects is expected to be reported as more than the 50 areas a sheet holds.
        copyTemplate(save, "TooMany", [](QByteArray &t) { t.replace("object=8", "object=51"); });
        copyTemplate(save, "Logo", [](QByteArray &t) {
            // The object count goes from 8 to 9 so that the appended [o8] section, the ninth
            // object, is counted.
            t.replace("object=8", "object=9");
            t.chop(1); // the closing NUL
            // Named as a path to a file outside the template's folder, which
            // does not count: the logo is looked for beside the template.
            t += "[o8]\r\ntype=1900\r\nviewport=1600,1000,100,100\r\nrot=0\r\n"
                 "filename=../brand.jpg\r\n\r\n";
            // The NUL removed above goes back as the file's last byte, after the new section.
            t += '\0';
        });
        // The logo image does exist, but only at ../brand.jpg. The expected finding is the missing
        // file beside the template.
        QImage logo(8, 6, QImage::Format_RGB888);
        logo.fill(Qt::darkRed);
        ASSERT_TRUE(logo.save(logoOutsideItsFolder(), "JPG"));
        copyTemplate(save, "Caption",
            [](QByteArray &t) { t.replace("caption=A\r\n", "caption=Passports\r\n"); });
        copyTemplate(save, "NoThumb", {}, false);
        copyTemplate(save, "Ribbon", [](QByteArray &t) { t.replace("ribbon=2", "ribbon=9"); });

        const QString packages = save + QStringLiteral("/Lumo40/PackagePrint/4x6/");
        // Good.txt gets two sections: packageText(1, ...) is called twice and the second is
        // renamed from print1 to print2, so the numbering has no gap.
        testfiles::writeBytes(packages + "Good.txt",
            packageText(1, "Full bleed", "printer")
                + packageText(1, "Good", "sd").replace("print1", "print2"));
        testfiles::writeBytes(packages + "NotListed.txt", packageText(1, "8 up", "printer"));
        testfiles::writeBytes(packages + "NoCustom.txt", packageText(1, "Gone", "sd"));
        // 100 sections are written, print1 to print100. print100 is expected to be the one section
        // not read, as it lies beyond print99.
        testfiles::writeBytes(packages + "Hundred.txt", packageText(100, "Border", "printer"));
    }

    QStringList checkArguments() const
    {
        // The first five items are "check" and the --cfg and --prt pairs. Tests take them with
        // mid(0, 5) to check named files instead of the whole save folder.
        return { "check", "--cfg", QStringLiteral(SUITE_SAMPLE_CONFIG), "--prt", kPrinter,
            m_save.path() };
    }

    QString logoOutsideItsFolder() const
    {
        // The folder above the Logo template's own folder, matching the ../brand.jpg that the
        // template names.
        return QFileInfo(templatePath(m_save.path(), "Logo")).absolutePath() + "/../brand.jpg";
    }

    QTemporaryDir m_save;
};

TEST_F(CliCheck, FindsOneFaultOfEachKindAsJson)
{
    const CliRun run = runCli(checkArguments() + QStringList { "--json" });
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    // 8 templates are Good and its seven copies; 4 packages are Good, NotListed, NoCustom and
    // Hundred.
    EXPECT_EQ(document.value("templates").toInt(), 8);
    EXPECT_EQ(document.value("packages").toInt(), 4);

    // Findings are keyed by file name alone, so a second finding for one file shows up as a list
    // of size two.
    QMap<QString, QStringList> problems; // file name -> code, problem and message
    for (const QJsonValue &value : document.value("problems").toArray()) {
        const QJsonObject p = value.toObject();
        problems[QFileInfo(p.value("path").toString()).fileName()].append(p.value("code").toString()
            + " | " + p.value("problem").toString() + " | " + p.value("message").toString());
    }
    const QMap<QString, QString> expected {
        { "NoPhoto.ini", "no-photo | no photo area | Failed to save. There is no photo area." },
        { "Overlap.ini",
            "photos-overlap | photo \"A\" at 50,66,416,532 overlaps photo \"A\" at 150,66,416,532 "
            "| Failed to save. Areas are overlapped." },
        { "TooMany.ini",
            "too-many-areas | [sheet] object 51 is more than the 50 areas a sheet holds | Failed "
            "to open the file. Invalid format." },
        { "Caption.ini",
            "caption-too-long | [o0] caption \"Passports\" is longer than 8 characters | Failed "
            "to open the file. Invalid format." },
        { "Logo.ini",
            "logo-missing | logo file \""
                + QFileInfo(templatePath(m_save.path(), "Logo")).absolutePath()
                + "/brand.jpg\" is missing" },
        { "NoThumb.ini",
            "thumbnail-invalid | thumbnail \"NoThumb.bmp\" is missing or not the 160 x 120 "
            "bitmap of 57658 bytes" },
        { "Ribbon.ini",
            "ribbon-not-a-paper | [sheet] ribbon 9 is no paper of printer \"Varnholt Lumo 40\" | "
            "Failed to open the file." },
        { "NotListed.txt",
            "template-not-listed | item 1: pre-installed template \"8 up\" is not listed for "
            "paper 4x6" },
        { "NoCustom.txt", "custom-template-missing | item 1: custom template \"Gone\" is missing" },
        { "Hundred.txt",
            "sections-not-read | 1 section(s) not read: beyond print99, after a gap or of an "
            "unknown name or location | 1 section(s) of this package file could not be read." },
    };
    // Equal key lists mean that Good.ini and Good.txt have no finding and that every faulty file
    // has one.
    EXPECT_EQ(problems.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        ASSERT_EQ(problems.value(it.key()).size(), 1) << it.key().toStdString();
        // A prefix match, so any text after the expected part is not checked; some entries give no
        // message part at all.
        EXPECT_TRUE(problems.value(it.key()).first().startsWith(it.value()))
            << problems.value(it.key()).first().toStdString();
    }
}

TEST_F(CliCheck, PrintsOneLinePerProblemAndChecksNamedFiles)
{
    const CliRun run = runCli(checkArguments());
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    // Ten problems, one line each on standard error: seven from templates and three from packages.
    EXPECT_EQ(lines.size(), 10) << run.err.toStdString();
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith(m_save.path())) << line.toStdString();
    // The rule broken is named on the problem's line.
    EXPECT_TRUE(lines.contains(templatePath(m_save.path(), "Caption")
        + ": [o0] caption \"Passports\" is longer than 8 characters (Tessmark: \"Failed to open "
          "the file. Invalid format.\")"))
        << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QLatin1String("8 template(s) and 4 package(s) checked, 10 problem(s)")));

    // The good files alone pass, without a configuration as well.
    const QString good = templatePath(m_save.path(), "Good");
    const QString package = m_save.filePath("Lumo40/PackagePrint/4x6/Good.txt");
    // The good template and the good package, checked without --cfg and --prt, still exit with 0.
    EXPECT_EQ(runCli({ "check", good, package }).exitCode, 0);
    // mid(0, 5) drops the save folder, so only the two named files are checked.
    const CliRun named = runCli(checkArguments().mid(0, 5) + QStringList { good, package });
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
}

// Guides and trim marks no sheet can hold are refused by check and by render
// alike, before anything is drawn.
TEST_F(CliCheck, RefusesGuidesAndTrimMarksNoSheetHolds)
{
    // Each case writes a value at or near the limits of a 32-bit int over an existing key of Good.
    const struct
    {
        const char *name;
        QByteArray key;
        QByteArray value;
        const char *reason;
    } cases[] = {
        { "Face", "facesize", "2000000000", "[o0] facesize 2000000000 is out of range" },
        { "Head", "headline", "-2000000000", "[o0] headline -2000000000 is out of range" },
        { "Trim", "trim_mark_len", "2147483647",
            "[sheet] trim_mark_len 2147483647 is out of range" },
    };
    for (const auto &c : cases) {
        copyTemplate(m_save.path(), c.name, [&c](QByteArray &t) {
            const qsizetype at = t.indexOf(c.key + '=');
            ASSERT_GE(at, 0) << c.name;
            // The replacement runs from the key up to the line's CR, so only that key's value
            // changes.
            t.replace(at, t.indexOf('\r', at) - at, c.key + '=' + c.value);
        });
        const QString path = templatePath(m_save.path(), c.name);
        const CliRun check = runCli(checkArguments().mid(0, 5) + QStringList { path });
        EXPECT_EQ(check.exitCode, 1) << c.name;
        EXPECT_TRUE(check.err.contains(QLatin1String(c.reason))) << check.err.toStdString();
        const CliRun render = runCli({ "render", path, "--cfg", QStringLiteral(SUITE_SAMPLE_CONFIG),
            "--prt", kPrinter, "--out", m_save.filePath("sheet.png") });
        // render is expected to exit with 2, not 1 as check does, and to leave no sheet.png.
        EXPECT_EQ(render.exitCode, 2) << c.name;
        EXPECT_TRUE(render.err.contains(QLatin1String(c.reason))) << render.err.toStdString();
        // Each case uses the same output path, so this also shows that no earlier case left a file
        // behind.
        EXPECT_FALSE(QFile::exists(m_save.filePath("sheet.png")));
    }
}

// A package file too large to be one (here 2 MiB) is named as such by check
// and info instead of being read as empty.
TEST_F(CliCheck, NamesAPackageFileTooLargeToRead)
{
    const QString path = m_save.filePath("Lumo40/PackagePrint/4x6/Huge.txt");
    // One valid section followed by 2 MiB (2097152 bytes) of ';', twice the 1048576-byte limit the
    // report names.
    ASSERT_TRUE(testfiles::writeBytes(
        path, packageText(1, "Border", "printer") + QByteArray(2 * 1024 * 1024, ';')));
    const CliRun check = runCli({ "check", "--json", path });
    EXPECT_EQ(check.exitCode, 1) << check.err.toStdString();
    const QJsonArray problems
        = QJsonDocument::fromJson(check.out.toUtf8()).object().value("problems").toArray();
    ASSERT_EQ(problems.size(), 1) << check.out.toStdString();
    const QJsonObject problem = problems.first().toObject();
    EXPECT_EQ(problem.value("code").toString(), "file-too-large");
    EXPECT_EQ(problem.value("problem").toString(), "the file is larger than 1048576 bytes");
    EXPECT_EQ(problem.value("message").toString(),
        "Failed to open the file. It is larger than 1048576 bytes, more than any package file.");

    const CliRun info = runCli({ "info", path });
    // info is expected to fail with exit code 2 and to print only the path and the problem text.
    EXPECT_EQ(info.exitCode, 2);
    EXPECT_EQ(info.err.trimmed(), path + ": the file is larger than 1048576 bytes");
}

TEST(CliCheckWalk, ReportsProgressOnLargeFolders)
{
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    ASSERT_EQ(runCli(QStringList { "new-template" } + workspaceArguments(save.path())
                  + QStringList { "--paper", kPaper, "--name", "Good", "--passport", "35 x 45 mm" })
                  .exitCode,
        0);
    // Copies without thumbnails: a finding each, which does not matter here.
    const QByteArray text = testfiles::readBytes(templatePath(save.path(), "Good"));
    // 600 copies plus Good make 601 files. The test expects progress lines at 250 and 500 only,
    // and 600 findings, one for each copy without a thumbnail.
    constexpr int kCopies = 600;
    for (int i = 0; i < kCopies; ++i) {
        const QByteArray name = "T" + QByteArray::number(i);
        QByteArray copy = text;
        copy.replace("name=Good", "name=" + name);
        ASSERT_TRUE(testfiles::writeBytes(templatePath(save.path(), name), copy));
    }
    // A single template folder holds one file, so no progress line is expected.
    const CliRun small = runCli({ "check", save.filePath("Lumo40/IDPhoto/none/4x6/Good") });
    EXPECT_EQ(small.exitCode, 0) << small.err.toStdString();
    EXPECT_FALSE(small.err.contains(QLatin1String("files checked")));

    const CliRun large = runCli({ "check", "--json", save.path() });
    EXPECT_EQ(large.exitCode, 1);
    const QStringList progress = large.err.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(progress,
        QStringList({ "check: 250 of 601 files checked", "check: 500 of 601 files checked" }));
    EXPECT_EQ(
        QJsonDocument::fromJson(large.out.toUtf8()).object().value("problems").toArray().size(),
        kCopies);
}

// Ctrl+C is taken between two batches of files: the walk waits on a named
// pipe given first, the signal comes while it reads it, and the batches after
// the first are not checked.
TEST(CliCheckWalk, CtrlCEndsTheWalkBetweenFiles)
{
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    ASSERT_EQ(runCli(QStringList { "new-template" } + workspaceArguments(save.path())
                  + QStringList { "--paper", kPaper, "--name", "Good", "--passport", "35 x 45 mm" })
                  .exitCode,
        0);
    const QByteArray text = testfiles::readBytes(templatePath(save.path(), "Good"));
    // The 60 copies, Good and the pipe make up the 62 files counted in the interrupt message.
    for (int i = 0; i < 60; ++i) {
        QByteArray copy = text;
        copy.replace("name=Good", "name=T" + QByteArray::number(i));
        ASSERT_TRUE(
            testfiles::writeBytes(templatePath(save.path(), "T" + QString::number(i)), copy));
    }
    const QByteArray pipe = save.filePath("Slow.ini").toLocal8Bit();
    // A FIFO named like a template. The check blocks on it until the test opens and then closes
    // the writing end.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);

    QProcess process;
    process.start(QStringLiteral(KAVELO_CLI_PROGRAM),
        { "check", "--json", QString::fromLocal8Bit(pipe), save.filePath("Lumo40") });
    ASSERT_TRUE(process.waitForStarted(10000));
    // The writer's end opens once the check has opened the pipe for reading.
    int writer = -1;
    for (int tries = 0; writer < 0 && tries < 600 && process.state() == QProcess::Running;
         ++tries) {
        // With O_NONBLOCK, opening a FIFO for writing fails while no reader has it open, so
        // success means the check has reached the pipe. The loop gives up after 600 tries at 50
        // ms, about 30 s, or as soon as the process ends.
        writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer < 0)
            QThread::msleep(50);
    }
    ASSERT_GE(writer, 0) << "the check never opened the pipe";
    ::kill(pid_t(process.processId()), SIGINT);
    // The signal is sent while the check waits on the pipe. The pause gives it time to arrive
    // before closing the only writer hands the reader end of file.
    QThread::msleep(100);
    ::close(writer);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        FAIL() << "the check did not end after Ctrl+C";
    }
    const QByteArray err = process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus 2, the number of SIGINT, the usual exit code after a Ctrl+C.
    EXPECT_EQ(process.exitCode(), 130) << err.toStdString();
    EXPECT_TRUE(err.contains("check: interrupted after 50 of 62 files")) << err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // The default of true makes a missing "complete" field fail the test instead of passing it.
    EXPECT_FALSE(document.value("complete").toBool(true));
    EXPECT_EQ(document.value("templates").toInt(), 50);
}

} // namespace
