/*
 * Drives the open-template dialog over template folders written to disk. Folders follow
 * category/size/name/pixel-size/name.ini. The dialog is given a root folder and a printer,
 * `initialize()` fills the size list, and picking a size fills the template list with matching
 * templates from every category. OK, or a double click, accepts a selected row, and `GetPath`
 * returns its .ini path.
 */
#include "copendlg.h"
#include "dialogtestutil.h"
#include "testfiles.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

using namespace dialogtest;

namespace {

QStringList rows(const QTreeWidget *list)
{
    // Collects the column-0 text of each top-level row, in list order.
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(0);
    return texts;
}

QTreeWidgetItem *rowNamed(const QTreeWidget *list, const QString &name)
{
    // Returns the first exact match, or null when no row has that name.
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// A printer whose papers "3.5x5" and "3x5" share the template folder "3x5";
// it has no ID-photo entry, so the pixel-size folders are "<w>x<h>".
std::unique_ptr<CPrinterInfo> printerWithTwoThreeByFives()
{
    auto printer = std::make_unique<CPrinterInfo>();
    printer->SetDpi(300);
    const struct
    {
        const char *size;
        int width, height;
    } papers[] = { { "3.5x5", 1568, 1088 }, { "3x5", 1568, 1088 }, { "4x6", 1844, 1240 } };
    // The first two papers share the same pixel size and both map to the folder "3x5".
    for (const auto &p : papers) {
        auto paper = std::make_unique<CPaperInfo>();
        paper->SetSize(QString::fromLatin1(p.size));
        paper->SetPixelSize(p.width, p.height);
        printer->AddPaper(std::move(paper));
    }
    return printer;
}

} // namespace

TEST(COpenDlgTest, ListsTheTemplatesOfTheSizeUnderEveryCategory)
{
    QTemporaryDir root;
    const QString idPhoto = root.path() + "/IDPhoto";
    // Only Passport and the two Family templates should list. NoIni lacks an .ini named after its
    // folder, WrongSize sits under another pixel size, and Wide is another paper.
    for (const char *file :
        { "none/3x5/Passport/1568x1088/Passport.ini", "studio/3x5/Family/1568x1088/Family.ini",
            "none/3x5/Family/1568x1088/Family.ini", "none/4x6/Wide/1844x1240/Wide.ini",
            "none/3x5/NoIni/1568x1088/Other.ini", // its own .ini is missing
            "none/3x5/WrongSize/1844x1240/WrongSize.ini" })
        ASSERT_TRUE(testfiles::writeBytes(idPhoto + "/" + file, "[sheet]\r\n"));

    const auto printer = printerWithTwoThreeByFives();
    for (const int size : { 0, 1 }) { // "3.5x5" and "3x5" both read the folder "3x5"
        SCOPED_TRACE(size);
        COpenDlg dialog;
        dialog.SetIdPhotoFolder(idPhoto); // without the trailing '/'
        dialog.SetPrinter(printer.get(), nullptr);
        dialog.initialize();
        EXPECT_EQ(dialog.sizeCombo()->count(), 3);
        dialog.sizeCombo()->setCurrentIndex(size);
        EXPECT_EQ(dialog.templateList()->headerItem()->text(0), "Template Name");
        // The two Family rows come from the "none" and "studio" categories.
        EXPECT_EQ(rows(dialog.templateList()), QStringList({ "Family", "Family", "Passport" }));
        EXPECT_FALSE(dialog.okButton()->isEnabled());

        // Each row opens from the category folder it was found in.
        QStringList paths;
        // A new dialog per row, since accepting ends the dialog.
        for (int row = 0; row < 2; ++row) {
            COpenDlg again;
            again.SetIdPhotoFolder(idPhoto);
            again.SetPrinter(printer.get(), nullptr);
            again.initialize();
            again.sizeCombo()->setCurrentIndex(size);
            again.templateList()->topLevelItem(row)->setSelected(true);
            EXPECT_TRUE(again.okButton()->isEnabled());
            QTest::mouseClick(again.okButton(), Qt::LeftButton);
            EXPECT_EQ(again.result(), QDialog::Accepted);
            paths << again.GetPath();
        }
        // Sorted, because which Family row comes first is not what is checked.
        paths.sort();
        EXPECT_EQ(paths,
            QStringList({ idPhoto + "/none/3x5/Family/1568x1088/Family.ini",
                idPhoto + "/studio/3x5/Family/1568x1088/Family.ini" }));
    }
}

TEST(COpenDlgTest, SizeChangeRefillsAndDoubleClickOpens)
{
    SamplePrinter sample; // pixel-size folders from the ID-photo entry
    ASSERT_TRUE(testfiles::writeBytes(
        sample.idPhotoFolder + "none/4x6/Wide/1844x1240/Wide.ini", "[sheet]\r\n"));
    ASSERT_TRUE(testfiles::writeBytes(
        sample.idPhotoFolder + "none/3x5/Card/1568x1088/Card.ini", "[sheet]\r\n"));
    COpenDlg dialog;
    dialog.SetIdPhotoFolder(sample.idPhotoFolder);
    dialog.SetPrinter(sample.printer, sample.entry);
    dialog.initialize();
    EXPECT_EQ(dialog.sizeCombo()->currentText(), "3.5x5");
    EXPECT_EQ(rows(dialog.templateList()), QStringList({ "Card" }));
    dialog.templateList()->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // Changing the size refills the list and drops the selection, so OK turns off.
    dialog.sizeCombo()->setCurrentIndex(1);
    EXPECT_EQ(rows(dialog.templateList()), QStringList({ "Wide" }));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // OK with nothing selected does nothing.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    ASSERT_TRUE(showActive(dialog));
    QTreeWidgetItem *wide = rowNamed(dialog.templateList(), "Wide");
    ASSERT_NE(wide, nullptr);
    const QRect rect = dialog.templateList()->visualItemRect(wide);
    // A single click first selects the row; the double click then accepts it.
    QTest::mouseClick(dialog.templateList()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(dialog.templateList()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPath(), sample.idPhotoFolder + "none/4x6/Wide/1844x1240/Wide.ini");
}
