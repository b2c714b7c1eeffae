/*
 * Tests CPackageData, the ordered list of CPackageItem entries that is saved as a sectioned text
 * file with [printN] sections and layout, location, qty and logo keys. Items are built with
 * makeItem and turned into Expected values by itemsOf; operator== and operator<< let gtest compare
 * and print whole lists. The tests cover the reading rules and limits, byte-exact golden files,
 * template names the file could not keep, keeping the old file intact when a write fails, and how
 * list operations and item setters drive the modified flag.
 */
#include "cpackagedata.h"

#include "profilefile.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A by-value snapshot of one item's four fields, so that whole lists can be compared with
// EXPECT_EQ.
struct Expected
{
    QString name;
    int location;
    int quantity;
    int logo;
};

// Quantity and logo default to 1. The location must always be given.
std::unique_ptr<CPackageItem> makeItem(
    const QString &name, int location, int quantity = 1, int logo = 1)
{
    auto item = std::make_unique<CPackageItem>();
    item->SetTemplateName(name);
    item->SetLocation(location);
    item->SetQuantity(quantity);
    item->SetLogo(logo);
    return item;
}

// Walks GetAt for every index below GetCount, so the snapshot keeps the package's order.
std::vector<Expected> itemsOf(const CPackageData &package)
{
    std::vector<Expected> items;
    for (int i = 0; i < package.GetCount(); ++i) {
        const CPackageItem *item = package.GetAt(i);
        items.push_back(
            { item->GetTemplateName(), item->GetLocation(), item->GetQuantity(), item->GetLogo() });
    }
    return items;
}

// Together with operator<< below, this lets EXPECT_EQ compare vectors of Expected and print them
// when they differ.
bool operator==(const Expected &a, const Expected &b)
{
    return a.name == b.name && a.location == b.location && a.quantity == b.quantity
        && a.logo == b.logo;
}

std::ostream &operator<<(std::ostream &out, const Expected &e)
{
    return out << '{' << e.name.toStdString() << ',' << e.location << ',' << e.quantity << ','
               << e.logo << '}';
}

// The first line where two files differ, for a readable failure.
std::string firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    // Splitting on '\n' leaves any '\r' at the end of each line, so a line-ending difference shows
    // in the message. value(i) yields an empty array past the end, so extra lines in the longer
    // file compare against empty ones.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i))
            return "line " + std::to_string(i + 1) + ": got \"" + a.value(i).toStdString()
                + "\", want \"" + e.value(i).toStdString() + '"';
    }
    return "same";
}

} // namespace

// Two items written with Write must match the golden file byte for byte. The first item has
// quantity 3, and the second has the custom location and logo off.
TEST(CPackageDataTest, WritesTheGoldenFile)
{
    CPackageData package;
    package.Add(makeItem("Full bleed", CPackageItem::PreInstalled, 3, 1));
    package.Add(makeItem("MyCard", CPackageItem::Custom, 1, 0));
    QTemporaryDir dir;
    const QString path = dir.filePath("two_items.txt");
    ASSERT_TRUE(package.Write(path));
    const QByteArray golden = testfiles::readBytes(testfiles::dataPath("package/two_items.txt"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(testfiles::readBytes(path), golden)
        << firstDifference(testfiles::readBytes(path), golden);
    EXPECT_TRUE(package.IsModified()); // only the save procedure clears it
}

// Reading the ANSI golden file gives three items, including a non-ASCII name. Writing them back
// with WriteBytes reproduces the file's bytes exactly, so reading and writing use the same
// single-byte encoding. Nothing is left unread, and a fresh read does not mark the package
// modified.
TEST(CPackageDataTest, ReadsAndWritesBackTheAnsiGoldenFile)
{
    const QString golden = testfiles::dataPath("package/three_items_ansi.txt");
    CPackageData package;
    ASSERT_TRUE(package.Read(golden));
    const std::vector<Expected> want = {
        { "Border", CPackageItem::PreInstalled, 1, 1 },
        { QString::fromUtf8("Caf\xc3\xa9 Card"), CPackageItem::Custom, 9, 0 },
        { "2 up", CPackageItem::PreInstalled, 2, 1 },
    };
    EXPECT_EQ(itemsOf(package), want);
    EXPECT_FALSE(package.IsModified());
    EXPECT_EQ(package.unreadSectionCount(), 0);

    QByteArray bytes;
    ASSERT_TRUE(package.WriteBytes(bytes));
    EXPECT_EQ(bytes, testfiles::readBytes(golden));
}

// One reading case: the raw bytes, the items expected in order, and how many sections are left
// unread.
struct ReadCase
{
    const char *label;
    QByteArray file;
    std::vector<Expected> items;
    int unread;
};

// The 120-section file is kept to 99 items, leaving 21 unread. Sections that end the list count as
// unread. In the "No Value" case print2 and print3 give 2. In the gap case the header and print4
// give 2. Location SD reads as 2 and Printer as 1. qty 0, negative or a word become 1. A quantity
// beyond int clamps to 2147483647.
TEST(CPackageDataTest, ReadingRules)
{
    QByteArray hundredTwenty;
    for (int n = 1; n <= 120; ++n)
        hundredTwenty += "[print" + QByteArray::number(n) + "]\r\nlayout=T\r\n";
    const std::vector<Expected> ninetyNine(99, Expected { "T", 1, 1, 1 });

    const ReadCase cases[] = {
        { "quantity 0, -2 and a word read as 1",
            "[print1]\nlayout=A\nqty=0\n[print2]\nlayout=B\nqty=-2\n[print3]\nlayout=C\nqty=many\n",
            { { "A", 1, 1, 1 }, { "B", 1, 1, 1 }, { "C", 1, 1, 1 } }, 0 },
        { "logo word and negative read as no logo, 5 as logo",
            "[print1]\nlayout=A\nlogo=yes\n[print2]\nlayout=B\nlogo=-1\n[print3]\nlayout=C\nlogo="
            "5\n",
            { { "A", 1, 1, 0 }, { "B", 1, 1, 0 }, { "C", 1, 1, 5 } }, 0 },
        { "empty layout is a name; other capitalisation of locations",
            "[PRINT1]\nlayout=\nlocation=SD\n[print2]\nLAYOUT=B\nLocation=Printer\n",
            { { "", 2, 1, 1 }, { "B", 1, 1, 1 } }, 0 },
        { "No Value ends the list, exact case only",
            "[print1]\nlayout=no value\n[print2]\nlayout=No Value\n[print3]\nlayout=C\n",
            { { "no value", 1, 1, 1 } }, 2 },
        { "unknown location ends the list there",
            "[print1]\nlayout=A\nlocation=sd\n[print2]\nlayout=B\nlocation=usb\n[print3]\nlayout="
            "C\n",
            { { "A", 2, 1, 1 } }, 2 },
        { "a gap ends the list; other sections are not read",
            "[header]\nx=1\n[print1]\nlayout=A\n[print2]\nlayout=B\n[print4]\nlayout=D\n",
            { { "A", 1, 1, 1 }, { "B", 1, 1, 1 } }, 2 },
        { "blanks around the equals sign and a huge quantity",
            "[print1]\n layout = A \nqty = 99999999999999\n", { { "A", 1, 2147483647, 1 } }, 0 },
        { "120 sections give 99 items", hundredTwenty, ninetyNine, 21 },
        { "no first section", "[print2]\nlayout=B\n", {}, 1 },
        { "binary garbage", QByteArray("\x00\xff[\x01]\n=\n[print1\n\x80\x81=\r\r\n", 22), {}, 0 },
        { "empty file", "", {}, 0 },
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.label);
        CPackageData package;
        package.SetModified(true);
        // ReadBytes succeeds exactly when at least one item was read, so an empty file or a file
        // without [print1] fails.
        EXPECT_EQ(package.ReadBytes(c.file), !c.items.empty());
        EXPECT_EQ(itemsOf(package), c.items);
        EXPECT_EQ(package.unreadSectionCount(), c.unread);
        EXPECT_TRUE(package.IsModified()); // reading leaves the flag alone
    }
}

// Sections beyond the limit are not read into items. Item 98 having qty 99 shows that the first 99
// sections are kept in order, and the remaining 9901 are counted as unread.
TEST(CPackageDataTest, TenThousandSectionsReadInBoundedTime)
{
    QByteArray file;
    for (int n = 1; n <= 10000; ++n)
        file += "[print" + QByteArray::number(n) + "]\r\nlayout=Template " + QByteArray::number(n)
            + "\r\nlocation=sd\r\nqty=" + QByteArray::number(n) + "\r\n";
    CPackageData package;
    ASSERT_TRUE(package.ReadBytes(file));
    EXPECT_EQ(package.GetCount(), CPackageData::kMaxPackageItems);
    EXPECT_EQ(package.GetAt(98)->GetQuantity(), 99);
    EXPECT_EQ(package.unreadSectionCount(), 10000 - 99);
}

// A failed read also empties the list, so the item added beforehand is gone.
TEST(CPackageDataTest, MissingFileFailsWithAnEmptyList)
{
    CPackageData package;
    package.Add(makeItem("A", 1));
    EXPECT_FALSE(package.Read("/nonexistent/package.txt"));
    EXPECT_EQ(package.GetCount(), 0);
}

// The file is more than 2 MiB, past the size limit. Read fails, reads no items, and sets
// wasTooLarge.
TEST(CPackageDataTest, FileTooLargeForAPackageReadsNothingAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Huge.txt");
    const QByteArray head = "[print1]\r\nlayout=Border\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, head + QByteArray(2 * 1024 * 1024, ';')));
    CPackageData package;
    EXPECT_FALSE(package.Read(path));
    EXPECT_TRUE(package.wasTooLarge());
    EXPECT_EQ(package.GetCount(), 0);
    // The next file read clears it.
    ASSERT_TRUE(testfiles::writeBytes(path, head));
    EXPECT_TRUE(package.Read(path));
    EXPECT_FALSE(package.wasTooLarge());
}

// Only keys that differ from the defaults are written. location is always written, and any value
// other than 2 is written as printer. qty 1 and qty 0 are left out, as are logo 1 and logo 5; only
// logo 0 is written.
TEST(CPackageDataTest, WritesOnlyKeysThatDifferFromTheDefaults)
{
    CPackageData package;
    package.Add(makeItem("One", CPackageItem::PreInstalled, 1, 1));
    package.Add(makeItem("Five", 7, 1, 5)); // any location but 2 is "printer"; logo 5 is on
    package.Add(makeItem("Zero", CPackageItem::Custom, 0, 0)); // quantity 0 is not recorded
    QByteArray bytes;
    ASSERT_TRUE(package.WriteBytes(bytes));
    EXPECT_EQ(bytes,
        "[print1]\r\nlayout=One\r\nlocation=printer\r\n"
        "[print2]\r\nlayout=Five\r\nlocation=printer\r\n"
        "[print3]\r\nlayout=Zero\r\nlocation=sd\r\nlogo=0\r\n");
}

// Rewriting after removing the first and last of five items leaves only print1 to print3. Sections
// from the longer earlier save do not survive, and the remaining items are renumbered from T1.
TEST(CPackageDataTest, SavingAShrunkPackageLeavesOnlyItsSections)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    CPackageData package;
    for (int i = 0; i < 5; ++i)
        package.Add(makeItem(QString("T%1").arg(i), 1));
    ASSERT_TRUE(package.Write(path));
    package.RemoveAt(4);
    package.RemoveAt(0);
    ASSERT_TRUE(package.Write(path));
    EXPECT_EQ(ProfileFile(path).sectionNames(), QStringList({ "print1", "print2", "print3" }));
    CPackageData back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.GetAt(0)->GetTemplateName(), "T1");
    EXPECT_EQ(back.GetAt(2)->GetTemplateName(), "T3");
}

// The second name holds a line break and a section header. Write refuses it, and the file from
// before is left exactly as it was.
TEST(CPackageDataTest, AnUnwritableItemLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    const QByteArray before = "[print1]\r\nlayout=Old\r\nlocation=printer\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, before));
    CPackageData package;
    package.Add(makeItem("Good", 1));
    package.Add(makeItem("Broken\r\n[print9]", 1)); // would read back as another section
    EXPECT_FALSE(package.Write(path));
    EXPECT_EQ(testfiles::readBytes(path), before);
}

// Template names as the world sends them, one item each: a name the file keeps
// is written and reads back as it was; one it would change is refused, since
// the package would then name another template, or none.
TEST(CPackageDataTest, TemplateNamesReadBackUnchangedOrAreNotWritten)
{
    // Names that keep their exact form are written and read back: Windows-1252 characters, inner
    // quotes, and up to 255 characters. Surrounding quotes, leading or trailing blanks, characters
    // outside that code page, and 256 characters are refused. firstUnkeptItem then reports index
    // 1, the second item; it reports -1 when nothing is refused.
    const struct
    {
        QString name;
        bool kept;
    } cases[] = {
        { "Passport", true },
        { QString::fromUtf8("Café Nr. 1"), true },
        { QString::fromUtf8("Ärzte 'A' €"), true },
        { QString::fromUtf8("Zoë \"35 x 45\""), true },
        { QString(255, QChar('x')), true },
        { "\"Quoted\"", false },
        { "'Single'", false },
        { " Leading", false },
        { "Trailing ", false },
        { QString::fromUtf8("東京"), false },
        { QString::fromUtf8("Паспорт"), false },
        { QString(256, QChar('x')), false },
    };
    for (const auto &c : cases) {
        CPackageData package;
        package.Add(makeItem("Border", 1));
        package.Add(makeItem(c.name, 2));
        QByteArray bytes;
        EXPECT_EQ(package.WriteBytes(bytes), c.kept) << c.name.toStdString();
        EXPECT_EQ(package.firstUnkeptItem(), c.kept ? -1 : 1) << c.name.toStdString();
        if (!c.kept)
            continue;
        CPackageData back;
        ASSERT_TRUE(back.ReadBytes(bytes));
        EXPECT_EQ(itemsOf(back), itemsOf(package)) << c.name.toStdString();
    }
}

// A UTF-8 package file may name a template Windows-1252 cannot hold; the package
// is read, but not written back in the printer's encoding with that name changed.
TEST(CPackageDataTest, ANameFromAUtf8FileThatAnsiLacksIsNotWritten)
{
    // The bytes start with a UTF-8 byte-order mark, so the name is read in full, including the
    // characters Windows-1252 lacks. WriteBytes then refuses to write it.
    CPackageData package;
    ASSERT_TRUE(package.ReadBytes(QByteArray("\xef\xbb\xbf[print1]\r\nlayout=")
        + QString::fromUtf8("Zoë 東京").toUtf8() + "\r\nlocation=sd\r\n"));
    EXPECT_EQ(package.GetAt(0)->GetTemplateName(), QString::fromUtf8("Zoë 東京"));
    QByteArray bytes;
    EXPECT_FALSE(package.WriteBytes(bytes));
}

// The test runs on a 64 KiB tmpfs and is skipped when that cannot be mounted. The filler takes up
// the free space, so writing 99 long items fails. The old file stays whole, and listing hidden
// files as well shows that no temporary file is left behind.
TEST(CPackageDataTest, AFullDiskLeavesThePreviousFileWhole)
{
    TmpfsMount disk(QStringLiteral("64k"));
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.path() + "/p.txt";
    const QByteArray before = "[print1]\r\nlayout=Old\r\nlocation=printer\r\n";
    ASSERT_TRUE(testfiles::writeBytes(path, before));
    disk.fill("filler");
    CPackageData package;
    for (int i = 0; i < CPackageData::kMaxPackageItems; ++i)
        package.Add(makeItem(QString(200, QChar('x')) + QString::number(i), 2, 9, 0));
    EXPECT_FALSE(package.Write(path));
    EXPECT_EQ(testfiles::readBytes(path), before);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "filler", "p.txt" })); // no temporary file left behind
}

// The out-of-range calls change nothing. The moves trace as follows. From A,B,C, DetachAt(0)
// leaves B,C, and InsertAt(0, A, true) gives B,A,C. DetachAt(2) then leaves B,A, and InsertAt(1,
// C, false) gives B,C,A. Detaching alone does not mark the package; inserting with true does.
// RemoveAll also leaves the flag unset.
TEST(CPackageDataTest, ListOperationsAndTheModifiedFlag)
{
    CPackageData package;
    package.Add(makeItem("A", 1));
    package.Add(makeItem("B", 1));
    package.Add(makeItem("C", 1));
    package.SetModified(false);

    // Out of range changes nothing.
    package.RemoveAt(3);
    package.RemoveAt(-1);
    EXPECT_EQ(package.DetachAt(3), nullptr);
    EXPECT_EQ(package.GetAt(-1), nullptr);
    EXPECT_EQ(package.GetAt(3), nullptr);
    EXPECT_FALSE(package.IsModified());

    // Down from 0, then up from 2.
    auto item = package.DetachAt(0);
    EXPECT_FALSE(package.IsModified());
    package.InsertAt(0, std::move(item), true);
    EXPECT_TRUE(package.IsModified());
    item = package.DetachAt(2);
    package.InsertAt(1, std::move(item), false);
    QStringList order;
    for (int i = 0; i < package.GetCount(); ++i)
        order << package.GetAt(i)->GetTemplateName();
    EXPECT_EQ(order, QStringList({ "B", "C", "A" }));

    // The setters of an owned item mark the package.
    package.SetModified(false);
    package.GetAt(1)->SetQuantity(4);
    EXPECT_TRUE(package.IsModified());
    package.SetModified(false);
    package.GetAt(1)->SetLogo(0);
    EXPECT_TRUE(package.IsModified());

    // A copy belongs to nobody.
    package.SetModified(false);
    CPackageItem copy(*package.GetAt(1));
    copy.SetTemplateName("X");
    EXPECT_FALSE(package.IsModified());

    package.RemoveAll();
    EXPECT_EQ(package.GetCount(), 0);
    EXPECT_FALSE(package.IsModified());
}

// At location 1, "Full bleed" in any case is shown as "Full bleed print". At location 2 the name
// is shown unchanged. FromDisplayName reverses this only at location 1: it matches
// case-insensitively and returns the stored spelling.
TEST(CPackageItemTest, DisplayNames)
{
    struct Case
    {
        QString name;
        int location;
        QString display;
    } const cases[] = {
        { "Full bleed", 1, "Full bleed print" },
        { "FULL BLEED", 1, "Full bleed print" },
        { "Full bleed", 2, "Full bleed" },
        { "Border", 1, "Border" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(CPackageItem::ToDisplayName(c.name, c.location), c.display);
    }
    EXPECT_EQ(CPackageItem::FromDisplayName("full bleed PRINT", 1), "Full bleed");
    EXPECT_EQ(CPackageItem::FromDisplayName("Full bleed print", 2), "Full bleed print");
}
