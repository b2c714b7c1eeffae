/*
 * Checks that new-template and new-package write the same bytes as the program's own document and
 * package code. A command-line template is compared file by file with one saved through
 * saveThroughDocument, from a record built by CNewSheetRules as the New dialog would build it. A
 * package is compared with CPackageData's serialization of the same items. The other tests check
 * refusals: exit code 1 with the document's or the package rules' message, 2 for a bad quantity,
 * and an empty save folder afterwards.
 */
#include "clitestutil.h"

#include "cidphotoconfiginfo.h"
#include "cidphotoprtinfo.h"
#include "cmeasureinfo.h"
#include "cnewsheetrules.h"
#include "cpackagedata.h"
#include "cprinterinfo.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace clifixture;

// The same ID-photo template saved through the template document, as Tessmark
// does after its New dialog: 35 x 45 mm passport size, 1 mm cut margin, the
// largest count.
void savePassportThroughDocument(const QString &saveFolder, const QString &name)
{
    CIdPhotoConfigInfo config;
    config.SetPrinterName(kPrinter);
    ASSERT_TRUE(config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG)));
    const CPrinterInfo *printer = config.FindPrinter(kPrinter);
    ASSERT_NE(printer, nullptr);
    const int dpi = printer->GetDpi();
    const int paperIndex = 1; // 4x6
    // The safe rect bounds where photos may go; both the largest count and the record's layout are
    // worked out inside it.
    const CRect safe = printer->GetPaper(paperIndex)->GetSafeRect();
    const CIdPhotoPassportTemplate *size
        = config.GetPrtInfo()->GetPassportInfo().FindByName(QStringLiteral("35 x 45 mm"));
    ASSERT_NE(size, nullptr);

    CNewSheetRules::Choice choice;
    // takePreset fills the choice from the passport size at the printer's dpi. The margin is then
    // set on its own, converted to pixels from the millimetre text "1".
    CNewSheetRules::takePreset(choice, *size, CMeasureInfo::Millimetre, dpi);
    choice.margin = CMeasureInfo::MarginTextToPixel(QStringLiteral("1"), dpi, true);
    // The count is worked out last because how many cells fit depends on the size and margin
    // already set. With 35 x 45 mm and a 1 mm margin on this paper it must be 8.
    choice.number = CNewSheetRules::maxPhotoCount(choice, safe, dpi);
    ASSERT_EQ(choice.number, 8);

    QString error;
    ASSERT_TRUE(clifixture::saveThroughDocument(
        saveFolder, CNewSheetRules::makeRecord(paperIndex, name, choice, safe), error))
        << error.toStdString();
}

TEST(CliNewTemplate, SavesTheBytesOfTheTemplateDocument)
{
    QTemporaryDir byCli;
    QTemporaryDir byDocument;
    ASSERT_TRUE(byCli.isValid() && byDocument.isValid());
    const QStringList arguments = QStringList { "new-template" } + workspaceArguments(byCli.path())
        + QStringList { "--paper", kPaper, "--name", "Passport", "--passport", "35 x 45 mm",
              "--margin", "1" };
    const CliRun run = runCli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // new-template prints the path of the .ini it saved on standard output; trimmed, that output
    // must equal this path below the save folder.
    const QString expected
        = byCli.filePath("Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini");
    EXPECT_EQ(run.out.trimmed(), expected);
    savePassportThroughDocument(byDocument.path(), QStringLiteral("Passport"));

    const auto made = filesBelow(byCli.path());
    // Exactly one .bmp and one .ini are made. QMap keys come sorted, so the .bmp is listed first.
    ASSERT_EQ(made.keys(),
        QStringList({ "Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.bmp",
            "Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini" }));
    // Comparing the maps checks both paths and bytes, so any difference in layout or file content
    // between the two writers fails here.
    EXPECT_EQ(made, filesBelow(byDocument.path()));

    // A second run leaves the template alone unless told to replace it.
    testfiles::writeBytes(expected, "changed");
    const CliRun again = runCli(arguments);
    // An existing template is a refusal with exit code 1, and the marker bytes read back prove the
    // file was not rewritten.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("already exists and is left untouched")));
    EXPECT_EQ(testfiles::readBytes(expected), QByteArray("changed"));
    const CliRun forced = runCli(arguments + QStringList { "--force" });
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_EQ(filesBelow(byCli.path()), filesBelow(byDocument.path()));
}

TEST(CliNewTemplate, TellsTheDocumentsSaveRefusal)
{
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    // Free style has no photo: Tessmark's Save refuses it.
    const CliRun run = runCli(QStringList { "new-template" } + workspaceArguments(save.path())
        + QStringList { "--paper", kPaper, "--name", "Empty", "--free" });
    // The document's refusal is passed on with exit code 1 and with Tessmark's message quoted.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        QLatin1String("not saved (Tessmark: \"Failed to save. There is no photo area.\")")))
        << run.err.toStdString();
    // A single newline means the refusal is reported on one line, with nothing else on standard
    // error.
    EXPECT_EQ(run.err.count(u'\n'), 1);
}

// With German user settings the tools' messages come in German.
TEST(CliNewTemplate, TellsTheRefusalInTheUsersLanguage)
{
    QTemporaryDir save;
    QTemporaryDir settings;
    ASSERT_TRUE(save.isValid() && settings.isValid());
    // The settings file below XDG_CONFIG_HOME sets the language to DEU, which must turn the quoted
    // refusal into German.
    ASSERT_TRUE(testfiles::writeBytes(
        settings.filePath("Varnholt/Kavelo/user_config.ini"), "[language]\r\nname=DEU\r\n"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    const CliRun run = runCli(QStringList { "new-template" } + workspaceArguments(save.path())
            + QStringList { "--paper", kPaper, "--name", "Empty", "--free" },
        environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        QString::fromUtf8("(Tessmark: \"Speichern fehlgeschlagen. Es gibt keinen Fotobereich.\")")))
        << run.err.toStdString();
}

TEST(CliNewPackage, SavesTheBytesOfThePackageModel)
{
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    // A custom template named Passport is made first, so the Passport:sd item has a template to
    // find.
    ASSERT_EQ(
        runCli(QStringList { "new-template" } + workspaceArguments(save.path())
            + QStringList { "--paper", kPaper, "--name", "Passport", "--passport", "35 x 45 mm" })
            .exitCode,
        0);
    // As the expected items show, printer gives a pre-installed item, sd a custom one, a number
    // sets the quantity and nologo clears the logo. An item without these parts has quantity 1 and
    // a logo.
    const CliRun run = runCli(QStringList { "new-package" } + workspaceArguments(save.path())
        + QStringList { "--paper", kPaper, "--name", "Wedding", "--item", "Full bleed print:2",
            "--item", "Passport:sd:nologo", "--item", "4 up:printer" });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString path = save.filePath("Lumo40/PackagePrint/4x6/Wedding.txt");
    EXPECT_EQ(run.out.trimmed(), path);

    CPackageData package;
    const struct
    {
        const char *name;
        int location;
        int quantity;
        int logo;
    } items[] = { { "Full bleed", CPackageItem::PreInstalled, 2, 1 },
        { "Passport", CPackageItem::Custom, 1, 0 }, { "4 up", CPackageItem::PreInstalled, 1, 1 } };
    for (const auto &i : items) {
        auto item = std::make_unique<CPackageItem>();
        item->SetTemplateName(QString::fromLatin1(i.name));
        item->SetLocation(i.location);
        item->SetQuantity(i.quantity);
        item->SetLogo(i.logo);
        package.Add(std::move(item));
    }
    // The expected bytes come from CPackageData itself, so any difference from what the package
    // code writes fails the test.
    QByteArray expected;
    ASSERT_TRUE(package.WriteBytes(expected));
    EXPECT_EQ(testfiles::readBytes(path), expected);
}

TEST(CliNewPackage, RefusesAsParvanesSaveDoes)
{
    QTemporaryDir save;
    ASSERT_TRUE(save.isValid());
    const QStringList base = QStringList { "new-package" } + workspaceArguments(save.path())
        + QStringList { "--paper", kPaper };
    // Name and template refusals exit with 1, like a refused save. A quantity of 12, outside 1 to
    // 9, is an argument error and exits with 2.
    const struct
    {
        QStringList extra;
        int exitCode;
        const char *message;
    } cases[] = {
        { { "--name", "CON", "--item", "Border" }, 1,
            "The specified package name is not available." },
        { { "--name", ".x", "--item", "Border" }, 1, "The name cannot begin with \".\"" },
        { { "--name", "x.", "--item", "Border" }, 1, "The name cannot end with \".\"" },
        { { "--name", "P", "--item", "Missing:sd" }, 1, "no custom template \"Missing\"" },
        { { "--name", "P", "--item", "8 up:printer" }, 1, "no pre-installed template \"8 up\"" },
        { { "--name", "P", "--item", "Border:12" }, 2, "a quantity of 1 to 9" },
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(base + c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    QStringList hundred = base + QStringList { "--name", "Big" };
    // The loop runs kMaxPackageItems + 1 times, one item past the limit. The message expects 100
    // items against 99.
    for (int i = 0; i <= CPackageData::kMaxPackageItems; ++i)
        hundred << "--item"
                << "Border";
    const CliRun big = runCli(hundred);
    EXPECT_EQ(big.exitCode, 1);
    EXPECT_TRUE(big.err.contains(QLatin1String("100 items, more than the 99")));
    // After every refusal, including the oversized package, the save folder still holds nothing.
    EXPECT_TRUE(QDir(save.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

} // namespace
