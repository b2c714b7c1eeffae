/*
 * Drives the main dialog through a long seeded random walk of user actions. After each step it
 * checks that the item list matches the package, and after each completed save that the file reads
 * back to the same items. Each parameter pairs a seed with a printer string, and Stream supplies
 * every random choice. Dialogs that the main window opens answer from ScriptedDialogs queues,
 * filled just before an action and cleared after it, so an action with nothing queued acts as a
 * cancel. Message boxes are answered by a prompter that draws from the same stream.
 */
#include "cparvanedlg.h"

#include "cfilenameedit.h"
#include "clistbutton.h"
#include "clistcombobox.h"
#include "clistpackageitemctrl.h"
#include "namecheck.h"
#include "parvanetestutil.h"
#include "randominput.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace parvanetest;
using randominput::Stream;

namespace {

// A seed and the printer its stream runs for: with the logo column (mode 2)
// and without it (mode 1).
struct RandomCase
{
    quint64 seed;
    const char *printer;
};

// Three seeds, two of them run with the first printer string.
const RandomCase kCases[] = {
    { 20261213, "Varnholt Lumo 40" },
    { 7, "Varnholt Lumo 62" },
    { 4242, "Varnholt Lumo 40" },
};
// Default number of actions per run; Stream::eventCountFromEnvironment may replace it.
constexpr int kEvents = 5000;

using enum CParvaneDlg::ButtonId;

// Paper labels the New dialog may return.
const QStringList kPapers { "3.5x5", "4x6", "5x7" };
// The pre-installed templates of the sample configuration's papers.
const QStringList kPreInstalled { "Full bleed", "Border", "2 up", "4 up" };

} // namespace

// Parvane's main dialog driven by a seeded stream of commands, list clicks
// and typing; every save must give a file that reads back to the same items.
class ParvaneRandomTest : public ::testing::TestWithParam<RandomCase>
{
protected:
    // stream is declared first, so it exists before prompter and closer are given it; the seed may
    // be overridden from the environment to replay a run.
    ParvaneRandomTest()
        : stream(Stream::seedFromEnvironment(GetParam().seed))
        , prompter(stream)
        , closer(stream)
    { }

    void SetUp() override
    {
        // A failed start stops the test before a dialog is built on an unstarted app.
        ASSERT_TRUE(started.ok);
        dialog = std::make_unique<CParvaneDlg>(started.app, prompter, started.volumes, dialogs);
        dialog->show();
        // Activates the window and waits up to 5000 ms, so keyboard shortcuts pressed later reach
        // it.
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), 5000));
    }

    void TearDown() override
    {
        // Destroys the dialog while the app, prompter and queues it was given still exist.
        dialog->hide();
        dialog.reset();
    }

    // A name the New dialog and Tessmark would take: it passes the name check.
    QString checkedName()
    {
        // Tries up to five random names no longer than kMaxLength and falls back to "pkg" when
        // none passes.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QString name = stream.name(NameCheck::kMaxLength);
            if (NameCheck::check(name).isAccepted())
                return name;
        }
        return QStringLiteral("pkg");
    }

    CPackageItem someItem()
    {
        // Picks a custom item with chance 40 and a pre-installed one otherwise. The quantity lies
        // between 1 and the largest offered, and the logo is off with chance 30.
        const bool custom = stream.chance(40);
        return item(custom ? checkedName() : stream.pick(kPreInstalled),
            custom ? CPackageItem::Custom : CPackageItem::PreInstalled,
            stream.between(1, CPackageItem::kMaxOfferedQuantity), stream.chance(30) ? 0 : 1);
    }

    void clickButton(CParvaneDlg::ButtonId id)
    {
        QPushButton *button = dialog->button(id);
        // Disabled buttons are skipped, so no random action clicks what a user could not.
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks a cell of a random row; on the quantity and logo columns that
    // opens the row's drop-down.
    void clickRow(int column)
    {
        CListPackageItemCtrl *list = dialog->itemList();
        // Does nothing on an empty or disabled list.
        if (list->rowCount() == 0 || !list->isEnabled())
            return;
        const int row = stream.between(0, list->rowCount() - 1);
        // Scrolls first so the cell is on screen and its visualRect lies inside the viewport.
        list->scrollToItem(list->item(row, column));
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void newPackage()
    {
        // Sometimes nothing is queued, so the New dialog reads as cancelled. Clearing afterwards
        // keeps an unused answer from leaking into a later action.
        if (stream.chance(85))
            dialogs.news.push_back({ checkedName(), stream.pick(kPapers) });
        if (stream.chance(70))
            clickButton(New);
        else
            randominput::pressShortcut(dialog.get(), Qt::Key_N);
        dialogs.news.clear();
    }

    void add()
    {
        dialogs.items.push_back(someItem());
        clickButton(Add);
        dialogs.items.clear();
    }

    void edit()
    {
        clickRow(CListPackageItemCtrl::NameColumn);
        if (stream.chance(85))
            dialogs.items.push_back(someItem());
        clickButton(Edit);
        dialogs.items.clear();
    }

    void quantity()
    {
        clickRow(CListPackageItemCtrl::QuantityColumn);
        CListPackageItemCtrl *list = dialog->itemList();
        // Returns when the current row has no visible combo.
        CListComboBox *combo = list->comboAt(list->currentRow());
        if (!combo || !combo->isVisible())
            return;
        const int index = stream.between(0, combo->count() - 1);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal for a user's pick, so it is emitted
        // by hand.
        emit combo->activated(index);
        combo->hidePopup();
    }

    void logo()
    {
        CListPackageItemCtrl *list = dialog->itemList();
        if (list->rowCount() == 0)
            return;
        CListButton *toggle = list->buttonAt(stream.between(0, list->rowCount() - 1));
        if (toggle && toggle->isVisible() && toggle->isEnabled())
            QTest::mouseClick(toggle, Qt::LeftButton);
    }

    void typeName()
    {
        CFileNameEdit *field = dialog->nameEdit();
        if (!field->isEnabled())
            return;
        field->setFocus();
        if (stream.chance(50)) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        randominput::typeText(field, stream.fieldText().left(40));
    }

    void close()
    {
        if (dialog->isPackageOpen())
            dialog->OnClose();
    }

    void save()
    {
        // Read before the click, because only a save that was possible and met nothing but Yes
        // answers must have written the file.
        const bool enabled = dialog->button(Save)->isEnabled();
        const qsizetype before = prompter.messages().size();
        if (stream.chance(70))
            clickButton(Save);
        else
            randominput::pressShortcut(dialog.get(), Qt::Key_S);
        if (enabled && prompter.onlyYesSince(before))
            checkSaved();
    }

    // Save As with a new name, as its dialog gives it: the package's paper
    // folder and a name that passes the name check.
    void saveAs()
    {
        if (!dialog->saveAsAction()->isEnabled() || !dialog->isVisible())
            return;
        const QString name = checkedName();
        // The new file goes in the current package's folder, named by CPackageData::FileName from
        // the checked name.
        const QString folder = QFileInfo(dialog->packagePath()).absolutePath();
        dialogs.saveAs.push_back({ folder + u'/' + CPackageData::FileName(name), name });
        const qsizetype before = prompter.messages().size();
        dialog->saveAsAction()->trigger();
        dialogs.saveAs.clear();
        if (prompter.onlyYesSince(before))
            checkSaved();
    }

    // Opens a package saved before; the list shows what its file holds.
    void open()
    {
        if (saved.isEmpty())
            return;
        // Queues the answer the Open dialog would give: the path, the file's folder name as the
        // paper folder, and the base name.
        const QString path = stream.pick(saved);
        const QString name = QFileInfo(path).completeBaseName();
        dialogs.opens.push_back({ path, QFileInfo(path).dir().dirName(), name });
        if (stream.chance(70))
            clickButton(Open);
        else
            randominput::pressShortcut(dialog.get(), Qt::Key_O);
        dialogs.opens.clear();
        // Compares only when the open took effect: the named package is current and unmodified.
        if (dialog->isPackageOpen() && dialog->currentPackageName() == name
            && !dialog->package().IsModified()) {
            CPackageData read;
            read.Read(path);
            expectSameItems(read, dialog->package());
        }
    }

    void expectSameItems(const CPackageData &read, const CPackageData &shown)
    {
        const std::string where = stream.where().toStdString();
        ASSERT_EQ(read.GetCount(), shown.GetCount()) << where;
        // Every section of the file must have been read as an item.
        EXPECT_EQ(read.unreadSectionCount(), 0) << where;
        for (int i = 0; i < shown.GetCount(); ++i) {
            const CPackageItem &a = *read.GetAt(i);
            const CPackageItem &b = *shown.GetAt(i);
            EXPECT_EQ(a.GetTemplateName(), b.GetTemplateName()) << where << ", item " << i;
            EXPECT_EQ(a.GetLocation(), b.GetLocation()) << where << ", item " << i;
            EXPECT_EQ(a.GetQuantity(), b.GetQuantity()) << where << ", item " << i;
            // Logo values are compared only as zero or non-zero.
            EXPECT_EQ(a.GetLogo() != 0, b.GetLogo() != 0) << where << ", item " << i;
        }
    }

    // The file of a save that went through reads back to the items shown.
    void checkSaved()
    {
        const QString path = dialog->packagePath();
        // A completed save clears the modified flag.
        ASSERT_FALSE(dialog->package().IsModified()) << stream.where().toStdString();
        CPackageData read;
        ASSERT_TRUE(read.Read(path)) << stream.where().toStdString() << ": " << path.toStdString();
        expectSameItems(read, dialog->package());
        // Each saved path is recorded once, for later opens.
        if (!saved.contains(path))
            saved.append(path);
        ++saves;
    }

    // The list shows the package, row by row.
    void checkList()
    {
        const CListPackageItemCtrl *list = dialog->itemList();
        const CPackageData &package = dialog->package();
        ASSERT_EQ(list->rowCount(), package.GetCount()) << stream.where().toStdString();
        for (int row = 0; row < package.GetCount(); ++row) {
            ASSERT_EQ(list->item(row, CListPackageItemCtrl::NameColumn)->text(),
                package.GetAt(row)->ToDisplayName())
                << stream.where().toStdString() << ", row " << row;
            ASSERT_EQ(list->item(row, CListPackageItemCtrl::QuantityColumn)->text(),
                QString::number(package.GetAt(row)->GetQuantity()))
                << stream.where().toStdString() << ", row " << row;
        }
        // The package never exceeds the item limit, however many adds were tried.
        ASSERT_LE(package.GetCount(), CPackageData::kMaxPackageItems);
    }

    Stream stream;
    randominput::RandomPrompter prompter;
    randominput::ModalCloser closer;
    StartedApp started { QString::fromLatin1(GetParam().printer) };
    ScriptedDialogs dialogs;
    std::unique_ptr<CParvaneDlg> dialog;
    QStringList saved; // the package files saved so far
    int saves = 0;
};

TEST_P(ParvaneRandomTest, EverySaveReadsBackToTheSameItems)
{
    // Each kind has a name, a weight and an action; the weights sum to 85, with add the most
    // frequent at 14.
    const QList<Stream::Kind> kinds {
        { "new", 3, [this] { newPackage(); } },
        { "add", 14, [this] { add(); } },
        { "edit", 6, [this] { edit(); } },
        { "select", 8, [this] { clickRow(CListPackageItemCtrl::NameColumn); } },
        { "up", 7, [this] { clickButton(Up); } },
        { "down", 7, [this] { clickButton(Down); } },
        { "remove", 6, [this] { clickButton(Remove); } },
        { "quantity", 7, [this] { quantity(); } },
        { "logo", 6, [this] { logo(); } },
        { "type name", 5, [this] { typeName(); } },
        { "close", 1, [this] { close(); } },
        { "save", 10, [this] { save(); } },
        { "save as", 2, [this] { saveAs(); } },
        { "open", 3, [this] { open(); } },
    };
    // Runs the events and checks the list after each one.
    stream.run(Stream::eventCountFromEnvironment(kEvents), kinds, [this] { checkList(); });
    // More than 10 saves must have completed, so the file checks really ran; the seed is printed
    // so the run can be replayed.
    EXPECT_GT(saves, 10) << "seed " << stream.seed();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ParvaneRandomTest, ::testing::ValuesIn(kCases));
