/*
 * Checks how kavelo-cli answers bad or help-only command lines. A parameterized table pairs each
 * set of arguments with an expected exit code and with text that must appear in standard output
 * and in standard error. A second test feeds new-template values and names that the New dialog
 * refuses. It checks each message and then confirms that nothing was written to the save folder.
 */
#include "clitestutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One command line and its expected outcome; name becomes the test's name through the name
// generator given to the instantiation.
struct UsageCase
{
    const char *name;
    QStringList arguments;
    int exitCode;
    // An empty part always passes, since every string contains the empty string; stderrPart works
    // the same way.
    const char *stdoutPart; // empty: not checked
    const char *stderrPart;
};

class CliUsage : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(CliUsage, ExitCodeAndMessage)
{
    const UsageCase &c = GetParam();
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String(c.stdoutPart))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.stderrPart))) << run.err.toStdString();
}

const QString kConfig = QStringLiteral(SUITE_SAMPLE_CONFIG);

// Help and version exit with 0, and each refused command line exits with 2. UnknownPrinter passes
// kConfig as the file too and checks only that the unknown printer name is echoed.
INSTANTIATE_TEST_SUITE_P(Cli, CliUsage,
    ::testing::Values(UsageCase { "NoSubcommand", {}, 2, "", "a subcommand is missing" },
        UsageCase {
            "UnknownSubcommand", { "frobnicate" }, 2, "", "unknown subcommand 'frobnicate'" },
        UsageCase { "Version", { "--version" }, 0, "kavelo-cli 1.0", "" },
        UsageCase { "Overview", { "--help" }, 0, "new-package", "" },
        UsageCase { "CheckHelp", { "check", "--help" }, 0, "--json", "" },
        UsageCase { "NewTemplateHelp", { "new-template", "--help" }, 0, "--passport", "" },
        UsageCase { "RenderHelp", { "render", "--help" }, 0, "--thumbnail", "" },
        UsageCase { "UnknownOption", { "info", "--colour" }, 2, "", "Unknown option 'colour'" },
        UsageCase { "CheckWithoutPath", { "check" }, 2, "", "no path given" },
        UsageCase { "CheckMissingPath", { "check", "/nonexistent/kavelo" }, 2, "",
            "/nonexistent/kavelo: no such file or folder" },
        UsageCase { "ConfigWithoutPrinter", { "check", "--cfg", kConfig, "/" }, 2, "",
            "--cfg and --prt go together" },
        UsageCase { "UnknownPrinter", { "info", "--cfg", kConfig, "--prt", "Lumo 1", kConfig }, 2,
            "", "Lumo 1" },
        UsageCase { "NewTemplateWithoutConfig", { "new-template", "--name", "A" }, 2, "",
            "--cfg is missing" },
        UsageCase { "RenderToGif",
            { "render", "--cfg", kConfig, "--prt", "Varnholt Lumo 40", "--out", "x.gif", "t.ini" },
            2, "", "--out must end in .png or .pdf" }),
    [](const auto &info) { return std::string(info.param.name); });

// Values the New dialog would refuse are refused with a message, and nothing is written.
TEST(CliNewTemplate, RefusesWhatTheNewDialogRefuses)
{
    // The temporary folder starts empty, so the final isEmpty check shows that no refused case
    // wrote anything.
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    // base carries the workspace, paper and name that every case shares, so the cases differ only
    // in their extra arguments.
    const QStringList base = clifixture::workspaceArguments(save.path())
        + QStringList { "--paper", clifixture::kPaper, "--name", "T" };
    const struct
    {
        QStringList extra;
        const char *message;
    } cases[] = {
        { { "--size", "35x45" }, "need --head and --face" },
        { { "--size", "300x300", "--portrait", "--margin", "2" }, "no photo of this size fits" },
        { { "--passport", "35 x 45 mm", "--count", "9" }, "--count must lie between 1 and 8" },
        { { "--passport", "35 x 45 mm", "--rotate", "45" }, "--rotate must be 0, 90, 180 or 270" },
        { { "--passport", "Unknown" }, "no passport size or custom setting \"Unknown\"" },
        { { "--free", "--paper", "9x9" }, "has no paper 9x9" },
    };
    // Every case must exit with 2 and print its message. The message is also streamed as the
    // failure note, so a failing row is easy to find.
    for (const auto &c : cases) {
        const CliRun run = runCli(QStringList { "new-template" } + base + c.extra);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    // A refused name says why, as the dialogs do.
    const struct
    {
        QString name;
        QString reason;
    } names[] = {
        { "a/b", "not usable as a template name: The name cannot contain the character \"/\"" },
        { "My Card", "cannot contain the character U+0020." },
        { "'Summer'", "the file would give it back as \"Summer\"" },
        { "\u043b\u043e\u0433\u043e",
            "\"\u043b\" (U+043B): the printer's files are written in "
            "Windows-1252" },
    };
    // The names are given with --free, which needs no size arguments, and the expected reason must
    // appear in standard error.
    for (const auto &n : names) {
        const CliRun badName
            = runCli(QStringList { "new-template" } + clifixture::workspaceArguments(save.path())
                + QStringList { "--paper", "4x6", "--name", n.name, "--free" });
        EXPECT_EQ(badName.exitCode, 2) << n.name.toStdString();
        EXPECT_TRUE(badName.err.contains(n.reason)) << badName.err.toStdString();
    }
    // Checked once, after every case has run, so a file written by any of them fails the test.
    EXPECT_TRUE(QDir(save.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

} // namespace
