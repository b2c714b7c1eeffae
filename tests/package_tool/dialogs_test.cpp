/*
 * Exercises the package tool's dialogs through their widgets: the item add/edit dialog, the
 * new-package and open-package dialogs, the Save As dialog and the headings of both name lists.
 * Each test starts an app on the sample configuration with a fresh save folder and may write extra
 * template files into its ID-photo folder. It then drives the dialog's combos, lists and buttons
 * directly and checks what accept() records. Settings go in through setters before initialize()
 * fills the lists, and overwrite questions go through a scripted prompter whose queued answer
 * decides whether accept() closes the dialog.
 */
#include "cfilenameedit.h"
#include "cnamelistctrl.h"
#include "cpackagenewdlg.h"
#include "cpackageopendlg.h"
#include "cpackgeitemeditdlg.h"
#include "csaveasdlg.h"
#include "parvanetestutil.h"
#include "templatethumbnails.h"
#include "testfiles.h"
#include "thumbnailfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace parvanetest;

namespace {

// Collects the shown names of a list from top to bottom, so a whole list can be compared with one
// QStringList; an empty list gives an empty result.
QStringList rows(const CNameListCtrl *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->name(row);
    return texts;
}

// Creates a custom template as a one-section ini file at <id-photo folder>none/<paper
// folder>/<name>/<pixel folder>/<name>.ini. For example, "3x5", "MyCard" and "1568x1088" give
// none/3x5/MyCard/1568x1088/MyCard.ini. A failed write ends only this helper, but it still marks
// the test as failed.
void addCustomTemplate(const CParvaneApp &app, const QString &paperFolder, const QString &name,
    const QString &pixelFolder)
{
    ASSERT_TRUE(
        testfiles::writeBytes(QString("%1none/%2/%3/%4/%3.ini")
                                  .arg(app.GetIdPhotoFolder(), paperFolder, name, pixelFolder),
            "[sheet]\r\n"));
}

} // namespace

TEST(CPackgeItemEditDlgTest, AddModeOffersTheTemplatesOfThePaper)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    // Written out of alphabetical order, so the sorted custom list checked below shows the
    // dialog's own ordering.
    addCustomTemplate(started.app, "3x5", "MyCard", "1568x1088");
    addCustomTemplate(started.app, "3x5", "Full bleed", "1568x1088");
    addCustomTemplate(started.app, "3x5", "Another", "1568x1088");

    // The same templates whether the paper label shows the size or the folder name.
    for (const QString paper : { "3.5x5", "3x5" }) {
        // Labels any failure with the paper text, since both passes run the same checks.
        SCOPED_TRACE(paper.toStdString());
        CPackgeItemEditDlg dialog(started.app);
        dialog.SetAddMode(true);
        dialog.SetPaperName(paper);
        dialog.initialize();
        EXPECT_EQ(dialog.windowTitle(), "Add - " + paper);
        // Add mode starts from an empty item, so these are the defaults: pre-installed type, nine
        // quantities showing "1", logo on, and OK disabled until a template row is picked.
        EXPECT_EQ(dialog.typeCombo()->currentText(), "Pre-installed");
        EXPECT_EQ(dialog.quantityCombo()->count(), 9);
        EXPECT_EQ(dialog.quantityCombo()->currentText(), "1");
        EXPECT_TRUE(dialog.logoCheck()->isChecked());
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // The list shows display names such as "Full bleed print", while the accepted item below
        // stores "Full bleed".
        EXPECT_EQ(
            rows(dialog.templateList()), QStringList({ "Full bleed print", "Border", "2 up" }));

        // Index 1 refills the list with the custom templates found on disk, sorted by name, and
        // leaves no row selected, so OK stays disabled.
        dialog.typeCombo()->setCurrentIndex(1);
        EXPECT_EQ(rows(dialog.templateList()), QStringList({ "Another", "Full bleed", "MyCard" }));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        dialog.typeCombo()->setCurrentIndex(0);
        dialog.templateList()->setCurrentRow(0);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        // The nine entries start at "1", so index 4 gives quantity 5, as GetItem() confirms.
        dialog.quantityCombo()->setCurrentIndex(4);
        dialog.logoCheck()->setChecked(false);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetItem().GetTemplateName(), "Full bleed");
        EXPECT_EQ(dialog.GetItem().GetLocation(), CPackageItem::PreInstalled);
        EXPECT_EQ(dialog.GetItem().GetQuantity(), 5);
        // An unchecked logo box is recorded as 0.
        EXPECT_EQ(dialog.GetItem().GetLogo(), 0);
    }
}

TEST(CPackgeItemEditDlgTest, EachTemplateIsShownWithItsThumbnail)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    addCustomTemplate(started.app, "3x5", "MyCard", "1568x1088");
    addCustomTemplate(started.app, "3x5", "Bare", "1568x1088");
    // Only MyCard gets a bitmap; "Bare" has none and must show the neutral tile.
    const QString myCard = started.app.GetIdPhotoFolder() + "none/3x5/MyCard/1568x1088/MyCard.ini";
    placeQuadrants(myCard);

    CPackgeItemEditDlg dialog(started.app);
    dialog.SetAddMode(true);
    dialog.SetPaperName("3.5x5");
    dialog.initialize();
    // Shown so rows are painted; the lazy thumbnail test shows that bitmaps are read when a row is
    // first drawn.
    dialog.show();
    CNameListCtrl *list = dialog.templateList();
    // Renders a row's icon at the shown tile size in RGB32, so it compares pixel for pixel with
    // the images TemplateThumbnails builds.
    const auto decoration = [list](int row) {
        return list->topLevelItem(row)
            ->data(0, Qt::DecorationRole)
            .value<QIcon>()
            .pixmap(TemplateThumbnails::kShownSize)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    TemplateThumbnails &thumbnails = started.app.thumbnails();
    ASSERT_EQ(list->count(), 3);
    // Each pre-installed row's icon must equal the tile built for the name in that row; the row
    // index is streamed to tell failures apart.
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(decoration(row), thumbnails.preInstalledTile(list->name(row))) << row;

    dialog.typeCombo()->setCurrentIndex(1);
    ASSERT_EQ(rows(list), QStringList({ "Bare", "MyCard" }));
    // The template without a bitmap gets the neutral tile, while MyCard's four quadrants fill the
    // whole tile.
    EXPECT_EQ(decoration(0), thumbnails.neutralTile());
    expectQuadrants(decoration(1), QRect(QPoint(), TemplateThumbnails::kShownSize));
    list->setCurrentRow(1);
    // The selected value of a custom row is its ini path, not its shown name.
    EXPECT_EQ(list->selectedValue(), myCard);

    // Drawn in the row beside the name, untinted while the row is selected.
    ASSERT_TRUE(list->topLevelItem(1)->isSelected());
    // Grabs the viewport as painted and counts the exact-colour pixels of each quadrant inside the
    // selected row's rectangle.
    const QImage shown = list->viewport()->grab().toImage();
    const QRect rowRect = list->visualItemRect(list->topLevelItem(1));
    // The row must be at least as tall as the tile, or quadrants would be clipped.
    EXPECT_GE(rowRect.height(), TemplateThumbnails::kShownSize.height());
    for (const QuadrantColour &quadrant : kQuadrants) {
        int found = 0;
        for (int y = rowRect.top(); y <= rowRect.bottom(); ++y) {
            for (int x = rowRect.left(); x <= rowRect.right(); ++x)
                found += shown.pixel(x, y) == quadrant.colour.rgb();
        }
        // Requires more than 100 pixels of each quadrant colour within the row.
        EXPECT_GT(found, 100) << quadrant.colour.name().toStdString();
    }
}

TEST(CPackgeItemEditDlgTest, EditMode)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    addCustomTemplate(started.app, "4x6", "Full bleed", "1844x1240");

    // A custom template named "Full bleed" keeps its name.
    CPackgeItemEditDlg dialog(started.app);
    dialog.SetAddMode(false);
    dialog.SetPaperName("4x6");
    // The stored name differs in case from the custom template "Full bleed". Row 0 is still
    // selected, and accept() records the template's own spelling.
    dialog.SetItem(item("full BLEED", CPackageItem::Custom, 4, 0));
    dialog.initialize();
    EXPECT_EQ(dialog.windowTitle(), "Edit - 4x6");
    EXPECT_EQ(dialog.typeCombo()->currentText(), "Custom");
    // Quantity 4 and logo 0 come from the item set above.
    EXPECT_EQ(dialog.quantityCombo()->currentText(), "4");
    EXPECT_FALSE(dialog.logoCheck()->isChecked());
    EXPECT_EQ(dialog.templateList()->currentRow(), 0);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.GetItem().GetTemplateName(), "Full bleed");
    EXPECT_EQ(dialog.GetItem().GetLocation(), CPackageItem::Custom);

    // A template no longer offered and a quantity the list lacks.
    CPackgeItemEditDlg gone(started.app);
    gone.SetAddMode(false);
    gone.SetPaperName("4x6");
    // "Vanished" matches no offered template, and 12 is beyond the nine quantity entries, so
    // neither the list nor the combo gets a selection.
    gone.SetItem(item("Vanished", CPackageItem::PreInstalled, 12, 1));
    gone.initialize();
    EXPECT_FALSE(gone.okButton()->isEnabled());
    EXPECT_EQ(gone.quantityCombo()->currentIndex(), -1);
    // With no template row, OK is disabled and accept() leaves the dialog unaccepted.
    gone.accept();
    EXPECT_NE(gone.result(), QDialog::Accepted);
    // Row 3 of the pre-installed list is "4 up", as the accepted name shows.
    gone.templateList()->setCurrentRow(3);
    EXPECT_TRUE(gone.okButton()->isEnabled());
    gone.accept();
    EXPECT_EQ(gone.GetItem().GetTemplateName(), "4 up");
    EXPECT_EQ(gone.GetItem().GetQuantity(), 0); // not recorded in the file; reads back as 1
}

TEST(CPackgeItemEditDlgTest, ModeOneHidesTheLogoChoiceButKeepsIt)
{
    // A printer string under which the logo group box is hidden.
    StartedApp started("Varnholt Lumo 62");
    ASSERT_TRUE(started.ok);
    CPackgeItemEditDlg dialog(started.app);
    dialog.SetAddMode(false);
    dialog.SetPaperName("4x6");
    dialog.SetItem(item("Border", 1, 2, 0));
    dialog.initialize();
    // The group box is found by its object name. It is hidden and its check box disabled, yet
    // accept() still writes the item's logo value 0.
    EXPECT_TRUE(dialog.findChild<QGroupBox *>("1012")->isHidden());
    EXPECT_FALSE(dialog.logoCheck()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.GetItem().GetLogo(), 0);
}

TEST(CPackageNewDlgTest, PaperThenNameThenOverwriteQuestion)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    ScriptedPrompter prompter;
    CPackageNewDlg dialog(started.app, prompter);
    dialog.initialize();
    // The sample configuration offers three papers. Each entry shows the name, the size in inches
    // to two decimals, then millimetres and pixels.
    ASSERT_EQ(dialog.paperCombo()->count(), 3);
    EXPECT_EQ(
        dialog.paperCombo()->itemText(0), "L40-35 (5.09x3.49inch) (129x88mm) (1528x1048pixel)");
    // No paper is preselected, which keeps the name field and OK disabled until one is chosen.
    EXPECT_EQ(dialog.paperCombo()->currentIndex(), -1);
    EXPECT_FALSE(dialog.nameEdit()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    dialog.paperCombo()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.nameEdit()->isEnabled());
    // The file-name edit drops the space and the question mark as they are typed, leaving
    // "Wedding".
    QTest::keyClicks(dialog.nameEdit(), "Wed ding?");
    EXPECT_EQ(dialog.nameEdit()->text(), "Wedding");
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // A file with this name in folder "3x5", which belongs to the paper reported as "3.5x5", makes
    // accept() ask before overwriting.
    ASSERT_TRUE(testfiles::writeBytes(started.app.GetPackageFolder() + "3x5/Wedding.txt", "x"));
    // A No answer leaves the dialog open; the question names the package.
    prompter.queueAnswer(Prompter::Answer::No);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.texts(),
        QStringList({ "Wedding\nAlready exists.\nDo you want to overwrite it?" }));
    prompter.queueAnswer(Prompter::Answer::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPaperName(), "3.5x5");
    EXPECT_EQ(dialog.GetPackageName(), "Wedding");
    // Accepting only returns the choice; the existing file's contents are untouched.
    EXPECT_EQ(testfiles::readBytes(started.app.GetPackageFolder() + "3x5/Wedding.txt"), "x");
}

TEST(CPackageOpenDlgTest, ListsThePackagesOfThePaperFolder)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    const QString folder = started.app.GetPackageFolder();
    // Only .txt files count as packages, whatever the case of the extension. The .ini file, the
    // other paper's package and the folder named like a package (made below) are left out.
    for (const char *name : { "3x5/b.txt", "3x5/A.TXT", "3x5/notes.ini", "4x6/Other.txt" })
        ASSERT_TRUE(testfiles::writeBytes(folder + name, "x"));
    ASSERT_TRUE(QDir().mkpath(folder + "3x5/folder.txt"));

    CPackageOpenDlg dialog(started.app);
    dialog.initialize();
    // The first paper is selected at start, and its folder's packages are listed by base name.
    EXPECT_EQ(dialog.paperCombo()->currentText(), "3.5x5");
    EXPECT_EQ(rows(dialog.packageList()), QStringList({ "A", "b" }));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.packageList()->setCurrentRow(0);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // Changing the paper refills the list and drops the selection, so OK is disabled again.
    dialog.paperCombo()->setCurrentIndex(1);
    EXPECT_EQ(rows(dialog.packageList()), QStringList({ "Other" }));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.paperCombo()->setCurrentIndex(2);
    EXPECT_TRUE(rows(dialog.packageList()).isEmpty()); // no folder yet
    dialog.paperCombo()->setCurrentIndex(0);
    dialog.packageList()->setCurrentRow(0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPackageName(), "A");
    EXPECT_EQ(dialog.GetPaperFolder(), "3x5");
    // The path keeps the file's own extension capitals.
    EXPECT_EQ(dialog.GetPath(), folder + "3x5/A.TXT");
}

TEST(CSaveAsDlgTest, SplitsThePathAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    CSaveAsDlg dialog(prompter);
    // SetTarget splits the path into folder and base name; the edit shows only the name.
    dialog.SetTarget(dir.path() + "/Card.txt");
    EXPECT_EQ(dialog.nameEdit()->text(), "Card");
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    dialog.nameEdit()->clear();
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    // GetPath rebuilds the path from the folder, the edited name and ".txt".
    dialog.nameEdit()->setText("Copy");
    EXPECT_EQ(dialog.GetPath(), dir.path() + "/Copy.txt");

    // An existing file under the new name brings the overwrite question: No keeps the dialog open,
    // Yes accepts it.
    ASSERT_TRUE(testfiles::writeBytes(dir.path() + "/Copy.txt", "x"));
    prompter.queueAnswer(Prompter::Answer::No);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    prompter.queueAnswer(Prompter::Answer::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), "Copy");
    // One question per accept(), two in all.
    EXPECT_EQ(prompter.messages().size(), 2);

    // A kept name keeps the file, whatever the capitals of its extension.
    CSaveAsDlg caps(prompter);
    caps.SetTarget(dir.path() + "/Caps.TXT");
    EXPECT_EQ(caps.GetPath(), dir.path() + "/Caps.TXT");
    caps.nameEdit()->setText("Caps2");
    // The original extension is kept only while the name is unchanged; a new name gets a
    // lower-case ".txt".
    EXPECT_EQ(caps.GetPath(), dir.path() + "/Caps2.txt");
}

// Both name lists show their column heading, in the operator's language.
TEST(ParvaneNameListsTest, ShowTheirHeadings)
{
    StartedApp started;
    ASSERT_TRUE(started.ok);
    // The macro holds the path of the compiled German translation; its bytes are loaded into a
    // fresh translator only in the German case.
    QFile file(QStringLiteral(PARVANE_GERMAN_QM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << PARVANE_GERMAN_QM;
    const QByteArray german = file.readAll();
    // Each case lists the headings expected for the template list and the package list in one
    // language.
    const struct Case
    {
        bool german;
        QString templateHeading;
        QString packageHeading;
    } cases[] = {
        { false, "Template name", "Package name" },
        { true, "Vorlagenname", "Paketname" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.packageHeading.toStdString());
        QTranslator translator;
        if (c.german) {
            ASSERT_TRUE(translator.load(
                reinterpret_cast<const uchar *>(german.constData()), german.size()));
            // Installed before the dialogs are built, so the dialogs created next pick up the
            // German headings.
            QCoreApplication::installTranslator(&translator);
        }
        CPackgeItemEditDlg item(started.app);
        item.SetPaperName("4x6");
        CPackageOpenDlg open(started.app);
        // Shown so the headers and viewports have real sizes for the width check.
        item.show();
        open.show();
        for (const auto &[list, heading] :
            { std::pair(static_cast<CNameListCtrl *>(item.templateList()), c.templateHeading),
                std::pair(static_cast<CNameListCtrl *>(open.packageList()), c.packageHeading) }) {
            EXPECT_FALSE(list->isHeaderHidden());
            EXPECT_TRUE(list->header()->isVisible());
            EXPECT_EQ(list->headerItem()->text(0), heading);
            // One column across the list, short of the vertical scroll bar's room.
            EXPECT_EQ(list->columnCount(), 1);
            EXPECT_EQ(list->columnWidth(0), list->viewport()->width() - 20);
        }
        // Removed at the end of each pass, so the next case starts from the untranslated texts.
        QCoreApplication::removeTranslator(&translator);
    }
}
