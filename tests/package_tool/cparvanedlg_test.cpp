/*
 * Drives CParvaneDlg, the package editor window, through its command slots. ScriptedDialogs
 * answers the New, Add/Edit, Open and Save As dialogs from queued values, and ScriptedPrompter
 * records every message and answers questions from a queue. The fixture starts the app for one
 * printer through StartedApp, then shows the dialog and waits until it is active, so that key
 * clicks reach it. The tests check enabled buttons and menus, list columns, in-row editors and
 * thumbnails, the order and wording of the save checks, and that failures leave the package
 * modified and the old file whole. They also check that open and save keep to the exact file
 * chosen.
 */
#include "cparvanedlg.h"

#include "cfilenameedit.h"
#include "clistbutton.h"
#include "clistcombobox.h"
#include "clistpackageitemctrl.h"
#include "cnamelistctrl.h"
#include "cpackagenewdlg.h"
#include "cpackageopendlg.h"
#include "csaveasdlg.h"
#include "namecheck.h"
#include "parvanetestutil.h"
#include "standardpackagedialogs.h"
#include "templatethumbnails.h"
#include "testfiles.h"
#include "thumbnailfixture.h"
#include "tmpfsmount.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace parvanetest;

namespace {

using enum CParvaneDlg::ButtonId;

// What the operator reads when a package name is a device name of the card.
QString deviceRefusal(const QString &name)
{
    // The full text shown when a package name is a device name. The save, Save As and in-place
    // cases compare against it.
    return "The specified package name is not available.\nPlease change the name.\nThe name \""
        + name
        + "\" is the name of a device on the memory card, which no file can bear. Please choose "
          "another name.";
}

// The default printer runs in mode 2, which gives four columns including the logo. The mode-one
// fixture below picks the printer that reads mode 1.
class CParvaneDlgTest : public ::testing::Test
{
protected:
    explicit CParvaneDlgTest(const QString &printer = QStringLiteral("Varnholt Lumo 40"))
        : started(printer)
    { }

    // The dialog needs the started app, so a failed start stops the test here. Waiting until the
    // window is active lets QTest key clicks such as Ctrl+S, Return and Escape reach the dialog.
    void SetUp() override
    {
        ASSERT_TRUE(started.ok);
        dialog = std::make_unique<CParvaneDlg>(started.app, prompter, started.volumes, dialogs);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), 5000));
    }

    // New package with the given items added through the Add command.
    void newPackage(const QString &name, const QString &paper, const QList<CPackageItem> &items)
    {
        // Each queued value is used by exactly one OnNew or OnAdd, so it is pushed just before the
        // call that uses it.
        dialogs.news.push_back({ name, paper });
        dialog->OnNew();
        for (const CPackageItem &value : items) {
            dialogs.items.push_back(value);
            dialog->OnAdd();
        }
    }

    bool enabled(CParvaneDlg::ButtonId id) const { return dialog->button(id)->isEnabled(); }
    // paperFolder is a folder name such as "3x5", not the paper size "3.5x5".
    QString pathOf(const QString &paperFolder, const QString &name) const
    {
        return started.app.GetPackageFolder() + paperFolder + "/" + name + ".txt";
    }
    // The order is Edit, Remove, Up, Down. The expected lists in the tests follow this order.
    QList<bool> moveStates() const
    {
        return { enabled(Edit), enabled(Remove), enabled(Up), enabled(Down) };
    }

    StartedApp started;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    std::unique_ptr<CParvaneDlg> dialog;
};

class CParvaneDlgModeOneTest : public CParvaneDlgTest
{
protected:
    CParvaneDlgModeOneTest()
        : CParvaneDlgTest(QStringLiteral("Varnholt Lumo 62"))
    { }
};

// Turns the menu bar into one string, "Title:entry,entry" for each menu joined by " | ", with
// separators as "-". A single comparison then covers every menu and its entries.
QString menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions()) {
        QStringList items;
        for (const QAction *entry : action->menu()->actions())
            items << (entry->isSeparator() ? "-" : entry->text());
        titles << action->text() + ":" + items.join(',');
    }
    return titles.join(" | ");
}

} // namespace

// With no package open, the File menu holds only New, Open and Exit. Every list button except New
// and Open is off.
TEST_F(CParvaneDlgTest, WithoutPackageEverythingButNewAndOpenIsOff)
{
    EXPECT_EQ(dialog->windowTitle(), "Parvane");
    EXPECT_FALSE(dialog->showsPackageMenu());
    EXPECT_EQ(menuTitles(dialog->menuBar()),
        "&File:&New\tCtrl+N,&Open\tCtrl+O,-,&Exit | &View:&Thumbnails | &Help:&About Parvane..");
    for (const CParvaneDlg::ButtonId id : { Save, Add, Edit, Remove, Up, Down })
        EXPECT_FALSE(enabled(id)) << int(id);
    EXPECT_TRUE(enabled(New));
    EXPECT_TRUE(enabled(Open));
    EXPECT_FALSE(dialog->nameEdit()->isEnabled());
    EXPECT_FALSE(dialog->itemList()->isEnabled());
    EXPECT_EQ(dialog->itemList()->columnCount(), 4);
}

// With one row, Edit and Remove are on, and the Up and Down buttons are off. With three rows and
// the last selected, only Up of the two is on; the first row enables only Down, and the middle row
// enables both. Removing the middle row keeps index 1. Removing what is now the last row selects
// row 0. Removing the last remaining row turns Save off again but leaves Add on.
TEST_F(CParvaneDlgTest, NewPackageAndTheEnablingRules)
{
    newPackage("Wedding", "3.5x5", {});
    EXPECT_TRUE(dialog->showsPackageMenu());
    EXPECT_EQ(menuTitles(dialog->menuBar()),
        "&File:&New\tCtrl+N,&Open...\tCtrl+O,&Save\tCtrl+S,Save &As...,&Close,-,E&xit"
        " | &View:&Thumbnails | &Help:&About Parvane..");
    EXPECT_EQ(dialog->nameEdit()->text(), "Wedding");
    EXPECT_EQ(dialog->paperLabel()->text(), "3.5x5");
    EXPECT_TRUE(enabled(Add));
    EXPECT_FALSE(enabled(Save)); // no row yet
    EXPECT_FALSE(dialog->saveAction()->isEnabled());
    EXPECT_FALSE(dialog->package().IsModified());

    dialogs.items.push_back(item("Full bleed", 1, 3));
    dialog->OnAdd();
    EXPECT_EQ(dialogs.itemPapers, QStringList({ "3.5x5" }));
    EXPECT_TRUE(enabled(Save));
    EXPECT_TRUE(dialog->saveAsAction()->isEnabled());
    EXPECT_TRUE(dialog->package().IsModified());
    EXPECT_EQ(dialog->itemList()->item(0, 0)->text(), "Full bleed print");
    EXPECT_EQ(dialog->itemList()->item(0, 1)->text(), "Pre-installed");
    EXPECT_EQ(dialog->itemList()->item(0, 2)->text(), "3");
    EXPECT_EQ(dialog->itemList()->item(0, 3)->text(), "     *");
    EXPECT_EQ(moveStates(), QList<bool>({ true, true, false, false }));

    dialog->nameEdit()->clear();
    EXPECT_FALSE(enabled(Save));
    dialog->nameEdit()->setText("Wedding");

    dialogs.items.push_back(item("MyCard", 2, 1, 0));
    dialog->OnAdd();
    dialogs.items.push_back(item("Border", 1));
    dialog->OnAdd();
    // The last added row is selected.
    EXPECT_EQ(dialog->itemList()->currentRow(), 2);
    EXPECT_EQ(moveStates(), QList<bool>({ true, true, true, false }));
    dialog->itemList()->selectRow(0);
    EXPECT_EQ(moveStates(), QList<bool>({ true, true, false, true }));
    dialog->itemList()->selectRow(1);
    EXPECT_EQ(moveStates(), QList<bool>({ true, true, true, true }));

    // Removing rows down to none.
    dialog->OnRemove();
    EXPECT_EQ(dialog->itemList()->currentRow(), 1); // the same index
    dialog->OnRemove();
    EXPECT_EQ(dialog->itemList()->currentRow(), 0); // the row before the removed last one
    dialog->OnRemove();
    EXPECT_EQ(moveStates(), QList<bool>({ false, false, false, false }));
    EXPECT_FALSE(enabled(Save));
    EXPECT_TRUE(enabled(Add));
}

// Ninety-nine adds reach kMaxPackageItems and turn Add off. The hundredth OnAdd returns without
// using its queued item. Removing one row turns Add back on.
TEST_F(CParvaneDlgTest, TheNinetyNinthAddDisablesAdd)
{
    newPackage("Many", "4x6", {});
    for (int i = 0; i < CPackageData::kMaxPackageItems; ++i) {
        dialogs.items.push_back(item(QString("T%1").arg(i)));
        dialog->OnAdd();
    }
    EXPECT_EQ(dialog->package().GetCount(), 99);
    EXPECT_FALSE(enabled(Add));
    dialogs.items.push_back(item("One too many"));
    dialog->OnAdd();
    EXPECT_EQ(dialog->package().GetCount(), 99);
    EXPECT_EQ(dialogs.items.size(), 1u); // the dialog was not even shown
    dialog->OnRemove();
    EXPECT_TRUE(enabled(Add));
}

// Each section saves first, so the modified flag starts unset. Drop-down index 6 is quantity 7,
// since the entries start at 1. Choosing an entry writes the value and hides the drop-down. OnEdit
// passes false as the add flag. Moving Z down twice stops at the last row; moving it up twice
// brings it to the top. The drop-downs and logo toggles move with their rows.
TEST_F(CParvaneDlgTest, EditMoveAndInPlaceEditsMarkThePackage)
{
    newPackage("P", "4x6", { item("A"), item("B"), item("C") });
    const QString path = pathOf("4x6", "P");
    ASSERT_TRUE(dialog->SavePackage(path, "P"));
    ASSERT_FALSE(dialog->package().IsModified());

    CListPackageItemCtrl *list = dialog->itemList();
    // Choosing "7" in the drop-down of the third row.
    list->selectRow(2);
    list->ShowEditor(2, CListPackageItemCtrl::QuantityColumn);
    CListComboBox *combo = list->comboAt(2);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    combo->setCurrentIndex(6);
    emit combo->activated(6);
    EXPECT_EQ(list->item(2, 2)->text(), "7");
    EXPECT_EQ(dialog->package().GetAt(2)->GetQuantity(), 7);
    EXPECT_TRUE(dialog->package().IsModified());
    EXPECT_FALSE(combo->isVisible());

    // Clicking the logo toggle of a row that is not selected selects it first.
    dialog->SavePackage(path, "P");
    list->selectRow(2);
    CListButton *toggle = list->buttonAt(0);
    ASSERT_TRUE(toggle->isVisible());
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(list->item(0, 3)->text(), "     -");
    EXPECT_EQ(dialog->package().GetAt(0)->GetLogo(), 0);
    EXPECT_TRUE(dialog->package().IsModified());

    // Edit through the item dialog, then move down and up.
    dialog->SavePackage(path, "P");
    list->selectRow(1);
    dialogs.items.push_back(item("Z", 2, 4, 0));
    dialog->OnEdit();
    EXPECT_EQ(dialogs.itemAddFlags.last(), false);
    EXPECT_EQ(list->item(1, 0)->text(), "Z");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(dialog->package().IsModified());
    dialog->OnDown();
    EXPECT_EQ(list->item(2, 0)->text(), "Z");
    EXPECT_EQ(list->currentRow(), 2);
    dialog->OnDown(); // on the last row: nothing
    dialog->OnUp();
    dialog->OnUp();
    EXPECT_EQ(list->item(0, 0)->text(), "Z");
    EXPECT_EQ(list->item(1, 2)->text(), "1"); // the in-row controls followed their rows
    EXPECT_EQ(list->comboAt(2)->currentText(), "7");
    EXPECT_FALSE(list->buttonAt(1)->isChecked());

    // Close asks; No discards.
    prompter.queueAnswer(Prompter::Answer::No);
    dialog->OnClose();
    EXPECT_EQ(prompter.texts().last(), "Save changed to P ?");
    EXPECT_FALSE(dialog->isPackageOpen());
    EXPECT_EQ(dialog->package().GetCount(), 0);
}

// In mode 1 there are three columns. With thumbnails off the name column is 240 wide, and the logo
// toggles are disabled and hidden. Quantity 12 is not an entry in the drop-down, so nothing is
// selected; index 1 sets quantity 2 and marks the package.
TEST_F(CParvaneDlgModeOneTest, ThreeColumnsAndNoLogoToggle)
{
    newPackage("P", "4x6", { item("A", 1, 12), item("B") });
    CListPackageItemCtrl *list = dialog->itemList();
    EXPECT_EQ(list->columnCount(), 3);
    dialog->thumbnailsAction()->trigger();
    EXPECT_EQ(list->columnWidth(0), 240);
    EXPECT_FALSE(list->buttonAt(0)->isEnabled());
    EXPECT_FALSE(list->buttonAt(0)->isVisible());
    // 12 is not offered: no selection in the drop-down.
    EXPECT_EQ(list->comboAt(0)->currentIndex(), -1);
    EXPECT_EQ(list->comboAt(1)->currentText(), "1");

    dialog->SavePackage(pathOf("4x6", "P"), "P");
    list->selectRow(1);
    list->ShowEditor(1, CListPackageItemCtrl::QuantityColumn);
    list->comboAt(1)->setCurrentIndex(1);
    emit list->comboAt(1)->activated(1);
    EXPECT_EQ(dialog->package().GetAt(1)->GetQuantity(), 2);
    EXPECT_TRUE(dialog->package().IsModified());
}

// Every column has a fixed width. Thumbnails start on and widen the name column from 200 to 272,
// and rows grow to 52. Turning them off restores kRowHeight.
TEST_F(CParvaneDlgTest, ColumnWidthsAreFixed)
{
    CListPackageItemCtrl *list = dialog->itemList();
    const QHeaderView *header = list->horizontalHeader();
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::Fixed);
    // Thumbnails widen the name column by their own width and a gap, and grow the rows.
    ASSERT_TRUE(dialog->thumbnailsAction()->isChecked());
    EXPECT_EQ(list->columnWidth(0), 272);
    EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), 52);
    dialog->thumbnailsAction()->trigger();
    EXPECT_EQ(list->columnWidth(0), 200);
    EXPECT_EQ(list->columnWidth(3), 60);
    EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), CListPackageItemCtrl::kRowHeight);
}

// Templates live under the ID-photo folder at none/<paper folder>/<name>/1568x1088/<name>.ini.
// Card has the quadrant bitmap, Bare has no bitmap, and Gone has no file. Bare and Gone both get
// the neutral tile. Full bleed gets the pre-installed tile for its display name. The pixel scan
// requires more than 100 pixels of each quadrant colour in the selected name cell, so selection
// does not tint the thumbnail.
TEST_F(CParvaneDlgTest, TheItemListShowsEachTemplatesThumbnail)
{
    const QString card = started.app.GetIdPhotoFolder() + "none/3x5/Card/1568x1088/Card.ini";
    ASSERT_TRUE(testfiles::writeBytes(card, "[sheet]\r\n"));
    placeQuadrants(card);
    // Without a bitmap beside it.
    ASSERT_TRUE(testfiles::writeBytes(
        started.app.GetIdPhotoFolder() + "none/3x5/Bare/1568x1088/Bare.ini", "[sheet]\r\n"));
    newPackage("P", "3.5x5",
        { item("Card", CPackageItem::Custom), item("Full bleed"),
            item("Bare", CPackageItem::Custom), item("Gone", CPackageItem::Custom) });
    CListPackageItemCtrl *list = dialog->itemList();
    const auto decoration = [list](int row) {
        return list->item(row, CListPackageItemCtrl::NameColumn)
            ->data(Qt::DecorationRole)
            .value<QIcon>()
            .pixmap(TemplateThumbnails::kShownSize)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    TemplateThumbnails &thumbnails = started.app.thumbnails();
    const QImage cardImage = decoration(0);
    EXPECT_EQ(cardImage.size(), TemplateThumbnails::kShownSize);
    expectQuadrants(cardImage, cardImage.rect());
    EXPECT_EQ(decoration(1), thumbnails.preInstalledTile("Full bleed print"));
    EXPECT_EQ(decoration(2), thumbnails.neutralTile());
    EXPECT_EQ(decoration(3), thumbnails.neutralTile());
    EXPECT_GE(list->rowHeight(0), TemplateThumbnails::kShownSize.height());

    // What the operator sees: the fixture's four colours in the name cell of the
    // first row, untinted while the row is selected.
    list->selectRow(0);
    const QImage shown = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(0, CListPackageItemCtrl::NameColumn));
    for (const QuadrantColour &quadrant : kQuadrants) {
        int found = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                found += shown.pixel(x, y) == quadrant.colour.rgb();
        }
        EXPECT_GT(found, 100) << quadrant.colour.name().toStdString();
    }

    // View > Thumbnails hides them and the rows shrink to the plain list's; the
    // package is not touched.
    ASSERT_TRUE(dialog->SavePackage(pathOf("3x5", "P"), "P"));
    dialog->thumbnailsAction()->trigger();
    EXPECT_FALSE(dialog->thumbnailsAction()->isChecked());
    for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_TRUE(decoration(row).isNull()) << row;
    EXPECT_EQ(list->rowHeight(0), CListPackageItemCtrl::kRowHeight);
    EXPECT_FALSE(dialog->package().IsModified());
    dialog->thumbnailsAction()->trigger();
    expectQuadrants(decoration(0), cardImage.rect());
}

// The View menu's choice is the operator's: a dialog of the next run starts
// with the thumbnails as they were left.
TEST_F(CParvaneDlgTest, TheThumbnailChoiceHoldsForTheNextRun)
{
    // Each call builds a fresh app and dialog that read the same settings file. This shows the
    // View choice is stored there, and that the list and the menu action agree when a dialog
    // starts.
    const QString settings = started.saveDir.filePath("appdata/Varnholt/Kavelo/Parvane.ini");
    started.app.setViewSettingsPath(settings);
    const auto nextRunShowsThumbnails = [&] {
        StartedApp next;
        next.app.setViewSettingsPath(settings);
        CParvaneDlg later(next.app, prompter, next.volumes, dialogs);
        EXPECT_EQ(later.itemList()->thumbnailsShown(), later.thumbnailsAction()->isChecked());
        return later.thumbnailsAction()->isChecked();
    };
    EXPECT_TRUE(nextRunShowsThumbnails());
    dialog->thumbnailsAction()->trigger();
    EXPECT_FALSE(nextRunShowsThumbnails());
    dialog->thumbnailsAction()->trigger();
    EXPECT_TRUE(nextRunShowsThumbnails());
}

// Every case uses a new dialog and prompter, so each shows at most its one message. The empty name
// is refused first. The device-name rule matches only exact names: com1, Clock and LPT0 are
// refused, while COM10 and CLOCK1 save. A leading dot is refused by the name check, whatever file
// exists. An existing file triggers the overwrite question, and No leaves it alone. The modified
// flag stays set exactly when the save fails.
TEST_F(CParvaneDlgTest, SaveChecksInTheirOrder)
{
    newPackage("Card", "3.5x5", { item("Full bleed", 1, 3), item("MyCard", 2, 1, 0) });
    const QString folder = started.app.GetPackageFolder() + "3x5/";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testfiles::writeBytes(folder + "ro.txt", "old"));
    QFile::setPermissions(folder + "ro.txt", QFileDevice::ReadOwner);
    ASSERT_TRUE(testfiles::writeBytes(folder + ".hidden.txt", "old"));
    ASSERT_TRUE(testfiles::writeBytes(folder + ".both.txt", "old"));
    QFile::setPermissions(folder + ".both.txt", QFileDevice::ReadOwner);
    ASSERT_TRUE(testfiles::writeBytes(folder + "Other.txt", "old"));

    struct Case
    {
        QString name;
        QString message; // empty: saved
        QList<Prompter::Answer> answers;
    } const cases[] = {
        { "", "Failed to save. The package name is not set.", {} },
        { "com1", deviceRefusal("com1"), {} },
        { "Clock", deviceRefusal("Clock"), {} },
        { "LPT0", deviceRefusal("LPT0"), {} },
        { "a b",
            "The specified package name is not available.\nPlease change the name.\n"
                + NameCheck::message(NameCheck::check(u"a b")),
            {} },
        { "'Summer'",
            "The specified package name is not available.\nPlease change the name.\n"
                + NameCheck::message(NameCheck::check(u"'Summer'")),
            {} },
        { "ro",
            "Failed to save. This file is read only.\r\nPlease change the attribute or package "
            "name.",
            {} },
        // A name typed anew may not hide its file, whatever is there already.
        { ".both",
            "The specified package name is not available.\nPlease change the name.\n"
                + NameCheck::message(NameCheck::check(u".both")),
            {} },
        { ".hidden",
            "The specified package name is not available.\nPlease change the name.\n"
                + NameCheck::message(NameCheck::check(u".hidden")),
            {} },
        { "Other", "Other\nAlready exists.\nDo you want to overwrite it?",
            { Prompter::Answer::No } },
        { "COM10", "", {} },
        { "CLOCK1", "", {} },
        { "Card", "", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ScriptedPrompter local;
        for (const Prompter::Answer answer : c.answers)
            local.queueAnswer(answer);
        CParvaneDlg probe(started.app, local, started.volumes, dialogs);
        dialogs.news.push_back({ "x", "3.5x5" });
        probe.OnNew();
        dialogs.items.push_back(item("Full bleed", 1, 3));
        probe.OnAdd();
        probe.nameEdit()->setText(c.name);
        const bool saved = probe.SavePackage(folder + c.name + ".txt", c.name);
        EXPECT_EQ(saved, c.message.isEmpty());
        EXPECT_EQ(local.texts(), c.message.isEmpty() ? QStringList() : QStringList({ c.message }));
        EXPECT_EQ(probe.package().IsModified(), !saved);
    }
    EXPECT_EQ(testfiles::readBytes(folder + "Other.txt"), "old");
    EXPECT_EQ(testfiles::readBytes(folder + "ro.txt"), "old");

    // An empty list: message 108 first of all.
    CParvaneDlg empty(started.app, prompter, started.volumes, dialogs);
    EXPECT_FALSE(empty.SavePackage(folder + "e.txt", ""));
    EXPECT_EQ(prompter.texts().last(),
        "Failed to save. No layout is set. \r\nPlease set more than one layout.");
}

// Ctrl+S goes through the keyboard shortcut, and the file written matches the same golden file as
// the data test. Saving again under the current name asks nothing. Typing a new name whose file
// exists asks first; Yes overwrites it and makes that name current.
TEST_F(CParvaneDlgTest, SaveWritesTheGoldenFileIntoThePaperFolder)
{
    newPackage("Card", "3.5x5", { item("Full bleed", 1, 3), item("MyCard", 2, 1, 0) });
    ASSERT_TRUE(enabled(Save));
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
    const QString path = pathOf("3x5", "Card");
    EXPECT_EQ(testfiles::readBytes(path),
        testfiles::readBytes(testfiles::dataPath("package/two_items.txt")));
    EXPECT_FALSE(dialog->package().IsModified());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // Saving again under the same name over the file asks nothing.
    dialog->package().GetAt(0)->SetQuantity(2);
    dialog->OnSave();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(dialog->currentPackageName(), "Card");

    // A new name whose file exists asks first; Yes overwrites.
    ASSERT_TRUE(testfiles::writeBytes(pathOf("3x5", "Old"), "old"));
    dialog->nameEdit()->setText("Old");
    dialog->package().GetAt(0)->SetQuantity(3);
    prompter.queueAnswer(Prompter::Answer::Yes);
    dialog->OnSave();
    EXPECT_EQ(
        prompter.texts(), QStringList({ "Old\nAlready exists.\nDo you want to overwrite it?" }));
    EXPECT_EQ(dialog->currentPackageName(), "Old");
    EXPECT_EQ(testfiles::readBytes(pathOf("3x5", "Old")),
        testfiles::readBytes(testfiles::dataPath("package/two_items.txt")));
}

// Each case gives a new dialog a single fake volume at "/". A true first field gives "isn't
// supported", and 71680 bytes of room gives "no capacity". The package stays modified in both. A
// folder standing where the file should be makes the open fail.
TEST_F(CParvaneDlgTest, DriveAndWriteFailuresKeepThePackageModified)
{
    newPackage("Card", "4x6", { item("Border") });
    const QString folder = started.app.GetPackageFolder();
    struct Case
    {
        FakeVolumes::Volume volume;
        QString message;
    } const cases[] = {
        { { "/", true, false, quint64(1) << 30, 0 }, "The selected drive isn't supported." },
        { { "/", false, false, 71680, 0 }, "The selected drive has no capacity." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        FakeVolumes volumes;
        volumes.add(c.volume);
        ScriptedPrompter local;
        CParvaneDlg probe(started.app, local, volumes, dialogs);
        dialogs.news.push_back({ "Card", "4x6" });
        probe.OnNew();
        dialogs.items.push_back(item("Border"));
        probe.OnAdd();
        EXPECT_FALSE(probe.SavePackage(probe.packagePath(), "Card"));
        EXPECT_EQ(local.texts(), QStringList({ c.message }));
        EXPECT_TRUE(probe.package().IsModified());
    }

    // A folder where the file should be: it cannot be created.
    ASSERT_TRUE(QDir().mkpath(folder + "4x6/Card.txt/inside"));
    EXPECT_FALSE(dialog->SavePackage(dialog->packagePath(), "Card"));
    EXPECT_EQ(prompter.texts().last(), "Failed to open the file.");
    EXPECT_TRUE(dialog->package().IsModified());
}

// The save folder is on a 64 KiB tmpfs, while the drive check reads started.volumes, which reports
// room. So only the write itself runs out of space. The message names the file, the package stays
// modified, and the old file is unchanged.
TEST_F(CParvaneDlgTest, AFullCardIsReportedAndKeepsTheOldPackage)
{
    TmpfsMount card(QStringLiteral("64k"));
    if (!card.isMounted())
        GTEST_SKIP() << card.reason().toStdString();
    // The drive check passes (the volume claims room); the write itself runs out.
    CParvaneApp app;
    ScriptedPrompter startPrompter;
    ASSERT_TRUE(app.InitInstance({ "/prtVarnholt Lumo 40", "/save" + card.path(),
                                     QStringLiteral("/cfg" SUITE_SAMPLE_CONFIG) },
        startPrompter));
    const QString path = app.GetPackageFolder() + "4x6/Card.txt";
    const QByteArray before = "[print1]\r\nlayout=Old\r\nlocation=printer\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, before));
    card.fill("filler");
    CParvaneDlg probe(app, prompter, started.volumes, dialogs);
    dialogs.news.push_back({ "Card", "4x6" });
    probe.OnNew();
    for (int i = 0; i < CPackageData::kMaxPackageItems; ++i) {
        dialogs.items.push_back(item(QString(200, QChar('x')) + QString::number(i), 2, 9, 0));
        probe.OnAdd();
    }
    EXPECT_FALSE(probe.SavePackage(path, "Card"));
    EXPECT_EQ(prompter.texts(), QStringList({ "Failed to save the file. Please check the file." }));
    EXPECT_TRUE(probe.package().IsModified());
    EXPECT_EQ(testfiles::readBytes(path), before);
}

// The Save As dialog is offered the current package's path. CON is refused without creating a file
// or changing the name. Copy then saves, becomes the name, and clears the modified flag.
TEST_F(CParvaneDlgTest, SaveAsChecksTheNameItSavesUnder)
{
    newPackage("Card", "4x6", { item("Border") });
    dialogs.saveAs.push_back({ pathOf("4x6", "CON"), "CON" });
    dialog->OnSaveAs();
    EXPECT_EQ(dialogs.saveAsPaths, QStringList({ pathOf("4x6", "Card") }));
    EXPECT_EQ(prompter.texts(), QStringList({ deviceRefusal("CON") }));
    EXPECT_FALSE(QFile::exists(pathOf("4x6", "CON")));
    EXPECT_EQ(dialog->nameEdit()->text(), "Card");

    dialogs.saveAs.push_back({ pathOf("4x6", "Copy"), "Copy" });
    dialog->OnSaveAs();
    EXPECT_TRUE(QFile::exists(pathOf("4x6", "Copy")));
    EXPECT_EQ(dialog->nameEdit()->text(), "Copy");
    EXPECT_EQ(dialog->currentPackageName(), "Copy");
    EXPECT_FALSE(dialog->package().IsModified());
}

// Yes saves the package to its own file, and New then goes ahead. Cancel before Open leaves the
// queued open dialog unused, and Cancel before Exit leaves the result at 0 with the package still
// open. Yes followed by a refused save, here the device name NUL, acts like Cancel. No discards
// the changes, and Open then reads the file. unansweredAsks of 0 shows that every queued answer
// was used.
TEST_F(CParvaneDlgTest, AskToSaveAnswers)
{
    // Yes saves and closes.
    newPackage("Yes", "4x6", { item("Border") });
    prompter.queueAnswer(Prompter::Answer::Yes);
    dialogs.news.push_back({ "Next", "5x7" });
    dialog->OnNew();
    EXPECT_TRUE(QFile::exists(pathOf("4x6", "Yes")));
    EXPECT_EQ(dialog->nameEdit()->text(), "Next");

    // Cancel keeps the package and abandons the command.
    dialogs.items.push_back(item("Border"));
    dialog->OnAdd();
    prompter.queueAnswer(Prompter::Answer::Cancel);
    dialogs.opens.push_back({ pathOf("4x6", "Yes"), "4x6", "Yes" });
    dialog->OnOpen();
    EXPECT_EQ(dialog->nameEdit()->text(), "Next");
    EXPECT_EQ(dialogs.opens.size(), 1u);
    prompter.queueAnswer(Prompter::Answer::Cancel);
    dialog->OnExit();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->isPackageOpen());

    // Yes with a failing save counts as Cancel.
    dialog->nameEdit()->setText("NUL");
    prompter.queueAnswer(Prompter::Answer::Yes);
    dialog->OnClose();
    EXPECT_TRUE(dialog->isPackageOpen());

    // No discards; Open then reads the file.
    prompter.queueAnswer(Prompter::Answer::No);
    dialog->OnOpen();
    EXPECT_EQ(dialog->nameEdit()->text(), "Yes");
    EXPECT_EQ(dialog->paperLabel()->text(), "4x6");
    EXPECT_EQ(dialog->package().GetCount(), 1);
    EXPECT_FALSE(dialog->package().IsModified());
    EXPECT_EQ(dialog->itemList()->currentRow(), 0);
    EXPECT_FALSE(QFile::exists(pathOf("5x7", "Next")));
    EXPECT_EQ(prompter.unansweredAsks(), 0);
}

// print4 follows a gap, so it is counted as unread, and the one warning starts with that count. A
// file whose only section is not an item opens nothing.
TEST_F(CParvaneDlgTest, OpenWarnsAboutSectionsItCannotKeep)
{
    const QString path = pathOf("3x5", "Gap");
    ASSERT_TRUE(testfiles::writeBytes(
        path, "[print1]\r\nlayout=A\r\n[print2]\r\nlayout=B\r\n[print4]\r\nlayout=D\r\n"));
    dialogs.opens.push_back({ path, "3x5", "Gap" });
    dialog->OnOpen();
    EXPECT_EQ(dialog->package().GetCount(), 2);
    EXPECT_EQ(dialog->paperLabel()->text(), "3x5");
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.texts().first().startsWith("1 section(s)"));

    // A file without items opens nothing.
    ASSERT_TRUE(testfiles::writeBytes(pathOf("3x5", "Empty"), "[other]\r\n"));
    dialogs.opens.push_back({ pathOf("3x5", "Empty"), "3x5", "Empty" });
    dialog->OnOpen();
    EXPECT_FALSE(dialog->isPackageOpen());
}

// A file too large for a package (here 2 MiB) opens nothing and says why.
TEST_F(CParvaneDlgTest, OpenRefusesAFileTooLargeForAPackage)
{
    // The file is 2 MiB, past the 1048576-byte limit the message names. Nothing is opened, and the
    // one message says why.
    const QString path = pathOf("4x6", "Huge");
    const QByteArray head = "[print1]\r\nlayout=Border\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, head + QByteArray(2 * 1024 * 1024, ';')));
    dialogs.opens.push_back({ path, "4x6", "Huge" });
    dialog->OnOpen();
    EXPECT_FALSE(dialog->isPackageOpen());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.texts().first(),
        "Failed to open the file.\nIt is larger than 1048576 bytes, more than any package file.");
}

// Return leaves the package open. Escape on an unmodified package accepts the dialog without
// asking anything.
TEST_F(CParvaneDlgTest, EscAndEnter)
{
    newPackage("P", "4x6", {});
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isPackageOpen());
    QTest::keyClick(dialog.get(), Qt::Key_Escape); // unmodified: closes without asking
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// The logo toggles are widgets, one per row, placed over the logo cell and visible only while
// their row is in view. processEvents lets them follow the scroll. Row 39 has logo 39 % 2 = 1, so
// its toggle is checked.
TEST_F(CParvaneDlgTest, LogoTogglesFollowScrolling)
{
    QList<CPackageItem> many;
    for (int i = 0; i < 40; ++i)
        many << item(QString("T%1").arg(i), 1, 1, i % 2);
    newPackage("Long", "4x6", many);
    CListPackageItemCtrl *list = dialog->itemList();
    list->scrollToTop();
    QApplication::processEvents();
    EXPECT_TRUE(list->buttonAt(0)->isVisible());
    EXPECT_FALSE(list->buttonAt(39)->isVisible());
    list->scrollToBottom();
    QApplication::processEvents();
    EXPECT_FALSE(list->buttonAt(0)->isVisible());
    ASSERT_TRUE(list->buttonAt(39)->isVisible());
    EXPECT_TRUE(list->buttonAt(39)->isChecked());
    // The toggle sits in its row's logo cell.
    const QRect cell = list->visualRect(list->model()->index(39, CListPackageItemCtrl::LogoColumn));
    EXPECT_TRUE(cell.contains(list->buttonAt(39)->geometry().center()));
}

namespace {

// A one-item package file in the writer's own form. The qty line appears only above 1, as the
// writer leaves out the default.
QByteArray onePackage(const QByteArray &layout, int quantity = 1)
{
    QByteArray bytes = "[print1]\r\nlayout=" + layout + "\r\nlocation=printer\r\n";
    if (quantity > 1)
        bytes += "qty=" + QByteArray::number(quantity) + "\r\n";
    return bytes;
}

// Includes hidden files and sorts by name, so any extra or renamed file would change the list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// A case-sensitive folder: every file is listed under its own name, the chosen
// row opens exactly that file, and Save writes back to it under its real name.
TEST_F(CParvaneDlgTest, OpenAndSaveKeepToTheFileChosen)
{
    // Three files differ only in the case of the name or of the extension. Each is listed under
    // its own name, and the chosen row opens exactly that file. Saving writes back to the same
    // file: the folder listing stays the same, and no Caps.txt appears beside Caps.TXT.
    const QString folder = started.app.GetPackageFolder() + "3x5/";
    const struct Case
    {
        QString row;
        QString file;
        QByteArray layout;
    } cases[] = {
        { "abc", "abc.txt", "Lower" },
        { "ABC", "ABC.txt", "Upper" },
        { "Caps", "Caps.TXT", "Caps" },
    };
    for (const Case &c : cases)
        ASSERT_TRUE(testfiles::writeBytes(folder + c.file, onePackage(c.layout)));
    const QStringList files = filesIn(folder);

    CPackageOpenDlg open(started.app);
    open.initialize();
    ASSERT_EQ(open.paperCombo()->currentText(), "3.5x5");
    QStringList listed;
    for (int row = 0; row < open.packageList()->count(); ++row)
        listed << open.packageList()->name(row);
    listed.sort(Qt::CaseSensitive);
    EXPECT_EQ(listed, QStringList({ "ABC", "Caps", "abc" }));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        for (int row = 0; row < open.packageList()->count(); ++row) {
            if (open.packageList()->name(row) == c.row)
                open.packageList()->setCurrentRow(row);
        }
        open.accept();
        ASSERT_EQ(open.GetPath(), folder + c.file);
        dialogs.opens.push_back({ open.GetPath(), open.GetPaperFolder(), open.GetPackageName() });
        dialog->OnOpen();
        ASSERT_EQ(dialog->package().GetCount(), 1);
        EXPECT_EQ(dialog->package().GetAt(0)->GetTemplateName(), c.layout);
        EXPECT_EQ(dialog->nameEdit()->text(), c.row);

        dialog->package().GetAt(0)->SetQuantity(4);
        dialog->OnSave();
        EXPECT_TRUE(prompter.messages().isEmpty());
        EXPECT_FALSE(dialog->package().IsModified());
        EXPECT_EQ(testfiles::readBytes(folder + c.file), onePackage(c.layout, 4));
        EXPECT_EQ(filesIn(folder), files);
    }
    // Each file was written once, with its own items.
    for (const Case &c : cases)
        EXPECT_EQ(testfiles::readBytes(folder + c.file), onePackage(c.layout, 4));
}

// A name typed over in another capitalisation names another package on a
// case-sensitive folder, and the overwrite question comes first; two names of
// one file, as on the printer's FAT card, are still the package's own file.
TEST_F(CParvaneDlgTest, ANameInOtherCapitalsAsksUnlessItIsTheSameFile)
{
    // In the first case ABC.txt is a separate file. Saving under ABC asks first; No keeps both
    // files, and the name stays abc. In the second case ABC.txt is a hard link to abc.txt, so it
    // is the same file and the save asks nothing. abc.txt ends with the same content in both
    // cases.
    const QString folder = started.app.GetPackageFolder() + "3x5/";
    const struct Case
    {
        const char *label;
        bool sameFile;
    } cases[] = { { "two files", false }, { "two names of one file", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(testfiles::writeBytes(folder + "abc.txt", onePackage("Lower")));
        if (c.sameFile)
            ASSERT_EQ(::link(QFile::encodeName(folder + "abc.txt").constData(),
                          QFile::encodeName(folder + "ABC.txt").constData()),
                0);
        else
            ASSERT_TRUE(testfiles::writeBytes(folder + "ABC.txt", onePackage("Upper")));

        ScriptedPrompter local;
        CParvaneDlg probe(started.app, local, started.volumes, dialogs);
        dialogs.opens.push_back({ folder + "abc.txt", "3x5", "abc" });
        probe.OnOpen();
        probe.nameEdit()->setText("ABC");
        if (!c.sameFile)
            local.queueAnswer(Prompter::Answer::No);
        probe.OnSave();
        if (c.sameFile) {
            EXPECT_TRUE(local.messages().isEmpty());
            EXPECT_EQ(probe.currentPackageName(), "ABC");
        } else {
            EXPECT_EQ(local.texts(),
                QStringList({ "ABC\nAlready exists.\nDo you want to overwrite it?" }));
            EXPECT_EQ(testfiles::readBytes(folder + "ABC.txt"), onePackage("Upper"));
            EXPECT_EQ(probe.currentPackageName(), "abc");
        }
        EXPECT_EQ(testfiles::readBytes(folder + "abc.txt"), onePackage("Lower"));
    }
}

// The name field limits typing only: a package whose name is longer keeps it
// whole, and Save writes to the file it came from.
TEST_F(CParvaneDlgTest, ALongNameSurvivesOpenAndSave)
{
    // The 40-character name is longer than NameCheck::kMaxLength. Opening keeps it whole, typing
    // adds nothing, and Save writes to the same file without creating another. Save As shows the
    // full name and path. A new package's typed name is cut to kMaxLength.
    const QString name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789wxyz";
    ASSERT_EQ(name.size(), 40);
    const QString folder = started.app.GetPackageFolder() + "3x5/";
    ASSERT_TRUE(testfiles::writeBytes(folder + name + ".txt", onePackage("Border")));
    dialogs.opens.push_back({ folder + name + ".txt", "3x5", name });
    dialog->OnOpen();
    EXPECT_EQ(dialog->nameEdit()->text(), name);

    // Typing adds nothing to a name already past the limit.
    dialog->nameEdit()->setFocus();
    dialog->nameEdit()->end(false);
    QTest::keyClicks(dialog->nameEdit(), "Q");
    EXPECT_EQ(dialog->nameEdit()->text(), name);

    dialog->package().GetAt(0)->SetQuantity(2);
    dialog->OnSave();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(testfiles::readBytes(folder + name + ".txt"), onePackage("Border", 2));
    EXPECT_EQ(filesIn(folder), QStringList({ name + ".txt" }));
    EXPECT_EQ(dialog->currentPackageName(), name);

    // "Save as" offers the whole name and, kept, the same file.
    CSaveAsDlg saveAs(prompter);
    saveAs.SetTarget(dialog->packagePath());
    EXPECT_EQ(saveAs.GetName(), name);
    EXPECT_EQ(saveAs.GetPath(), folder + name + ".txt");

    // A new package's name is still cut at 32 typed characters.
    dialogs.news.push_back({ "n", "4x6" });
    dialog->OnNew();
    dialog->nameEdit()->clear();
    QTest::keyClicks(dialog->nameEdit(), name);
    EXPECT_EQ(dialog->nameEdit()->text(), name.left(NameCheck::kMaxLength));
}

namespace {

// The real "Save as" dialog; the other dialogs scripted.
class RealSaveAsDialogs : public ScriptedDialogs
{
public:
    // Only runSaveAs goes to StandardPackageDialogs. Every other dialog still comes from the
    // queues.
    RealSaveAsDialogs(const CParvaneApp &app, Prompter &prompter)
        : m_real(app, prompter)
    { }
    std::optional<SaveAsTarget> runSaveAs(QWidget *parent, const QString &path) override
    {
        return m_real.runSaveAs(parent, path);
    }

private:
    StandardPackageDialogs m_real;
};

} // namespace

// runSaveAs blocks in its own modal loop, so a timer polls every 10 ms for the CSaveAsDlg and
// types the name once. The overwrite question is asked exactly once, and the single queued Yes is
// used up. Other.txt then holds the new package, which becomes current and unmodified.
TEST_F(CParvaneDlgTest, SaveAsOntoAnotherPackageAsksOnce)
{
    const QString folder = started.app.GetPackageFolder() + "4x6/";
    ASSERT_TRUE(testfiles::writeBytes(folder + "Other.txt", onePackage("Old")));
    RealSaveAsDialogs real(started.app, prompter);
    CParvaneDlg main(started.app, prompter, started.volumes, real);
    real.news.push_back({ "Card", "4x6" });
    main.OnNew();
    real.items.push_back(item("Border", 1, 3));
    main.OnAdd();

    bool typed = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *saveAs = qobject_cast<CSaveAsDlg *>(QApplication::activeModalWidget());
        if (!saveAs || typed)
            return;
        typed = true;
        saveAs->nameEdit()->setText("Other");
        saveAs->saveButton()->click();
    });
    driver.start(10);
    prompter.queueAnswer(Prompter::Answer::Yes);
    main.OnSaveAs();
    driver.stop();

    ASSERT_TRUE(typed);
    EXPECT_EQ(
        prompter.texts(), QStringList({ "Other\nAlready exists.\nDo you want to overwrite it?" }));
    EXPECT_EQ(prompter.unansweredAsks(), 0);
    EXPECT_EQ(testfiles::readBytes(folder + "Other.txt"), onePackage("Border", 3));
    EXPECT_EQ(main.currentPackageName(), "Other");
    EXPECT_FALSE(main.package().IsModified());
}

// A package saved in place under the name its file already has saves again
// when that name reads back; a file that is read-only or hidden is still refused.
TEST_F(CParvaneDlgTest, AStoredNameSavesAgainInPlace)
{
    // "x." and "My Card" save in place even though the name check refuses such names when they are
    // typed. A hidden file or a read-only file is still refused, as is CON. A refused save leaves
    // the file with quantity 1.
    const QString folder = started.app.GetPackageFolder() + "3x5/";
    const QString readOnly
        = "Failed to save. This file is read only.\r\nPlease change the attribute or package name.";
    const QString hidden
        = "Failed to save. This file is hidden.\r\nPlease change the attribute or package name.";
    const struct Case
    {
        QString name;
        bool readOnlyFile;
        QString message; // empty: saved
    } cases[] = {
        { "x.", false, "" },
        { "My Card", false, "" },
        { ".hidden", false, hidden },
        { ".both", true, readOnly },
        // No file on the card can bear a device name, whichever way the name came.
        { "CON", false,
            "The specified package name is not available.\nPlease change the name.\n"
                + NameCheck::message(NameCheck::check(u"CON")) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = folder + c.name + ".txt";
        ASSERT_TRUE(testfiles::writeBytes(path, onePackage("Border")));
        if (c.readOnlyFile)
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        ScriptedPrompter local;
        CParvaneDlg probe(started.app, local, started.volumes, dialogs);
        dialogs.opens.push_back({ path, "3x5", c.name });
        probe.OnOpen();
        ASSERT_TRUE(probe.isPackageOpen());
        probe.package().GetAt(0)->SetQuantity(2);
        probe.OnSave();
        EXPECT_EQ(local.texts(), c.message.isEmpty() ? QStringList() : QStringList { c.message });
        EXPECT_EQ(testfiles::readBytes(path), onePackage("Border", c.message.isEmpty() ? 2 : 1));
    }
}

// New and "Save as" refuse a name that would hide its file or lose its last
// dot on the card, and say why.
TEST_F(CParvaneDlgTest, DotsAtTheEndsAreRefusedWhereANameIsEntered)
{
    // The New dialog with ".x" or "x." shows the name check's reason and is not accepted. Save As
    // under the same name shows the prefixed refusal, creates no file and keeps "Card". Closing
    // with No discards the package, so the next name starts from an empty window.
    for (const QString &name : { QStringLiteral(".x"), QStringLiteral("x.") }) {
        SCOPED_TRACE(name.toStdString());
        const QString reason = NameCheck::message(NameCheck::check(name));
        ASSERT_FALSE(reason.isEmpty());

        ScriptedPrompter local;
        CPackageNewDlg newDialog(started.app, local);
        newDialog.initialize();
        newDialog.paperCombo()->setCurrentIndex(0);
        QTest::keyClicks(newDialog.nameEdit(), name);
        ASSERT_EQ(newDialog.nameEdit()->text(), name);
        newDialog.accept();
        EXPECT_NE(newDialog.result(), QDialog::Accepted);
        EXPECT_EQ(local.texts(), QStringList { reason });

        newPackage("Card", "4x6", { item("Border") });
        const QString path = pathOf("4x6", name);
        dialogs.saveAs.push_back({ path, name });
        dialog->OnSaveAs();
        EXPECT_EQ(prompter.texts().last(),
            "The specified package name is not available.\nPlease change the name.\n" + reason);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(dialog->currentPackageName(), "Card");
        prompter.queueAnswer(Prompter::Answer::No);
        dialog->OnClose();
    }
}
