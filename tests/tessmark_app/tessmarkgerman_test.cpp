// Tessmark in German: the built TessmarkDEU.qm, chosen by the user settings.
#include "cmainframe.h"
#include "cmoselleditorapp.h"
#include "cresourcemanager.h"
#include "namecheck.h"
#include "prooffiledialog.h"
#include "proofprintdialog.h"
#include "scripteddialogs.h"
#include "scriptedprompter.h"
#include "sheeteditstep.h"
#include "tessmarkstrings.h"
#include "testfiles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Every text of the string table has a German translation with its placeholders.
TEST(TessmarkGermanTest, TranslationCoversEveryNumberedText)
{
    // The translator loaded from these bytes keeps using them, so data is declared before
    // translator and is therefore destroyed after it.
    QFile file(QStringLiteral(TESSMARK_GERMAN_QM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TESSMARK_GERMAN_QM;
    const QByteArray data = file.readAll();
    QTranslator translator;
    ASSERT_TRUE(translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size()));
    // Installing the translator application-wide is what makes TessmarkStrings::text return
    // German; it is removed at the end so later tests in the same process see untranslated texts.
    QCoreApplication::installTranslator(&translator);

    int texts = 0;
    // Every number the table could hold, so entries added later are checked too.
    for (int id = 0; id < 1000; ++id) {
        // Any integer is cast to an Id, and numbers with no entry give an empty source text and
        // are skipped.
        const auto key = TessmarkStrings::Id(id);
        const QString source = TessmarkStrings::sourceText(key);
        if (source.isEmpty())
            continue;
        ++texts;
        const QString german = TessmarkStrings::text(key);
        // A German text identical to its source counts as untranslated, so even a text that is
        // legitimately the same in both languages fails here.
        EXPECT_NE(german, source) << "id " << id << " is not translated";
        // Each placeholder and line break must occur as often in German as in the source, e.g. a
        // source with two "%d" needs exactly two in its translation.
        for (const char *placeholder : { "%s", "%1", "%2", "%d", "%.2f", "\n" })
            EXPECT_EQ(german.count(placeholder), source.count(placeholder)) << "id " << id;
    }
    // Without this check, the loop would pass with nothing checked if no number below 1000 held a
    // text.
    EXPECT_GT(texts, 0);
    // Spot check that text() really goes through the installed translator.
    EXPECT_EQ(TessmarkStrings::text(TessmarkStrings::UnitInch), "Zoll");
    QCoreApplication::removeTranslator(&translator);
}

// Every step the Edit menu can name has its German name.
TEST(TessmarkGermanTest, EveryUndoStepIsTranslated)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(TESSMARK_GERMAN_QM)));
    // Covers every kind from 0 up to and including Edit.
    for (int kind = 0; kind <= SheetEditStep::Edit; ++kind) {
        const QString source = SheetEditStep::sourceName(SheetEditStep::Kind(kind));
        // The translator is queried directly in the "Tessmark" context before it is installed; an
        // empty result means there is no entry for that source name.
        EXPECT_FALSE(translator.translate("Tessmark", source.toUtf8().constData()).isEmpty())
            << source.toStdString();
    }
    // Only now installed, to check that name() itself goes through the application's translators.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(SheetEditStep::name(SheetEditStep::DeleteArea), "Bereich löschen");
    QCoreApplication::removeTranslator(&translator);
}

// Tessmark and Parvane offer a paper in the same German words.
TEST(TessmarkGermanTest, BothToolsDescribeAPaperAlike)
{
    // The other tool's .qm file is looked up in the same folder as the German Tessmark file, so
    // both must be built side by side.
    const QString folder = QFileInfo(QStringLiteral(TESSMARK_GERMAN_QM)).absolutePath() + u'/';
    // The key must match the source text byte for byte, because translate looks it up by context
    // and exact source.
    const char *source = "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)";
    QStringList lines;
    for (const auto &[file, context] :
        { std::pair { "TessmarkDEU.qm", "Tessmark" }, std::pair { "ParvaneDEU.qm", "Parvane" } }) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder + QLatin1String(file))) << file;
        lines.append(translator.translate(context, source));
    }
    // Without this, the equality below would also pass if both files lacked the entry.
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[0], lines[1]);
}

// Both tools that name files tell why a name is refused in German too.
class NameCheckGermanTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(NameCheckGermanTest, EveryReasonIsTranslatedWithItsDetails)
{
    const QString path = QFileInfo(QStringLiteral(TESSMARK_GERMAN_QM)).absolutePath() + u'/'
        + QLatin1String(GetParam());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray data = file.readAll();
    QTranslator translator;
    ASSERT_TRUE(translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size()));
    QCoreApplication::installTranslator(&translator);

    // Each name is refused for a different reason, and detail is the part of that reason, such as
    // the offending character, quoted text or length limit, that must survive translation.
    const struct
    {
        QString name;
        QString detail; // what the German text must still show
    } cases[] = {
        { QString(), QString() },
        { QStringLiteral("a b"), QStringLiteral("U+0020") },
        { QStringLiteral("\u043b"), QStringLiteral("\"\u043b\" (U+043B)") },
        { QStringLiteral("name."), QStringLiteral("\u201e.\u201c") },
        { QStringLiteral(".name"), QStringLiteral("\u201e.\u201c beginnen") },
        { QStringLiteral("'Summer'"), QStringLiteral("\u201e'Summer'\u201c") },
        { QStringLiteral("lpt1.txt"), QStringLiteral("\u201elpt1.txt\u201c") },
        { QString(33, u'x'), QStringLiteral("32 Zeichen") },
    };
    for (const auto &c : cases) {
        const NameCheck::Result result = NameCheck::check(c.name);
        // An accepted name has no refusal message, so the case list itself is wrong if this fails.
        ASSERT_FALSE(result.isAccepted());
        const QString german = NameCheck::message(result);
        // The German message must differ from the one returned with false as the second argument.
        EXPECT_NE(german, NameCheck::message(result, false)) << c.name.toStdString();
        EXPECT_TRUE(german.contains(c.detail)) << german.toStdString();
    }
    QCoreApplication::removeTranslator(&translator);
}

// The test name keeps the first seven characters of the file name, which avoids the '.' in the
// full name that gtest rejects in parameter names.
INSTANTIATE_TEST_SUITE_P(Tools, NameCheckGermanTest,
    ::testing::Values("TessmarkDEU.qm", "ParvaneDEU.qm"),
    [](const auto &info) { return std::string(info.param).substr(0, 7); });

// The language of the user settings reaches the messages and the window.
TEST(TessmarkGermanTest, GermanSettingsGiveAGermanProgram)
{
    // The language is set as DEU in the user settings file under the temporary application-data
    // folder.
    QTemporaryDir appData;
    ASSERT_TRUE(testfiles::writeBytes(
        appData.filePath("Varnholt/Kavelo/user_config.ini"), "[language]\r\nname=DEU\r\n"));
    // The folders and program file are set before Init, and LoadLanguage follows it; even with an
    // empty translations folder, the German file must be the one loaded.
    CResourceManager resources;
    resources.setAppDataFolder(appData.path());
    resources.setProgramFile(QStringLiteral(TESSMARK_PROGRAM));
    resources.setTranslationsFolder(QString());
    resources.Init();
    resources.LoadLanguage();
    EXPECT_TRUE(resources.loadedLanguageFile().endsWith("/TessmarkDEU.qm"));

    CMosellEditorApp app;
    ScriptedPrompter prompter;
    // Started with no arguments, the app refuses to run, and its only prompt must be the German
    // message.
    EXPECT_FALSE(app.InitInstance({}, prompter));
    EXPECT_EQ(prompter.texts(), QStringList({ "Bitte starten Sie das Programm über Kavelo." }));

    ScriptedDialogs dialogs;
    // The frame is created after the language is loaded, so its menus are built with the German
    // texts.
    CMainFrame frame(prompter, dialogs);
    const QList<QAction *> menus = frame.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.first()->text(), "&Datei");
    // An action text holds the label and the shortcut separated by a tab, and section splits them.
    EXPECT_EQ(frame.openAction()->text().section(u'\t', 0, 0), "Ö&ffnen...");
    // The key is named in the menu's language too, through Qt's own translation.
    EXPECT_EQ(frame.openAction()->text().section(u'\t', 1), "Strg+O");
    EXPECT_EQ(menus.at(1)->text(), "&Bearbeiten");
    EXPECT_EQ(frame.undoAction()->text().section(u'\t', 0, 0), "&Rückgängig");
    EXPECT_EQ(frame.toolRedoAction()->text(), "Wiederholen");
    EXPECT_EQ(frame.exportProofAction()->text(), "Probedruck &exportieren...\tStrg+E");
    EXPECT_EQ(frame.printProofAction()->text(), "Probedruck &drucken...\tStrg+P");
    // Both dialogs are built without a parent only to read their texts, and their check boxes are
    // found by object name, so renaming those objects breaks this test.
    const ProofFileDialog proofFile(nullptr, QStringLiteral("/tmp/Passport.pdf"));
    EXPECT_EQ(proofFile.windowTitle(), "Probedruck exportieren");
    EXPECT_EQ(proofFile.nameFilters().first(), "PDF-Dokument (*.pdf)");
    auto *guides = proofFile.findChild<QCheckBox *>("proofGuides");
    ASSERT_NE(guides, nullptr);
    EXPECT_TRUE(guides->text().startsWith("&Hilfslinien"));
    QPrinter printer;
    const ProofPrintDialog proofPrint(printer, nullptr);
    auto *fit = proofPrint.findChild<QCheckBox *>("proofFitToPage");
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->text(), "An Seite &anpassen");
    EXPECT_EQ(frame.noRecentAction()->text(), "Zuletzt verwendete Vorlagen");
    // Only the first line is compared, with %1 left unfilled.
    EXPECT_EQ(TessmarkStrings::text(TessmarkStrings::RecentTemplateGone).section(u'\n', 0, 0),
        "Die Vorlage %1 ist nicht mehr vorhanden:");
    resources.FreeLanguage();
}

} // namespace
