/*
 * Drives the launcher dialog through its real controls in a shown window, with fake volumes, a
 * prompter that records every message and a fake folder chooser in place of the system. Each test
 * writes a configuration of printers and tools, opens the dialog, picks a folder, then clicks
 * tools or buttons and checks enabled states, the folder field and the recorded messages. Tool
 * runs use a real probe program linked into the working folder. The tests expect the probe to
 * write its arguments to probe-args.txt and to end once probe-exit is written, so they poll with a
 * timeout. Restarts go through a starter callback that only records its call.
 */
#include "clauncherdlg.h"

#include "coptiondlg.h"
#include "cresourcemanager.h"
#include "fakevolumes.h"
#include "kavelostrings.h"
#include "launchertestutil.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <signal.h>

using launchertest::configXml;
using launchertest::FakeChooser;
using launchertest::waitFor;

namespace {

// Upper bound, 15 seconds, for each poll that waits on the probe: its argument file appearing, its
// end, or its process going away.
constexpr int kProcessTimeoutMs = 15000;

// Alive and not yet ended (an ended process may wait as a zombie for its reaper).
bool isRunning(qint64 pid)
{
    // Signal 0 only checks that the pid can be signalled, and an ended process that has not been
    // reaped still passes, so the state letter is checked next.
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    // The stat line reads "pid (name) state ...", so the state letter sits two bytes after the
    // last ')', because a name may itself contain ')'.
    const QByteArray stat = testfiles::readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    // For example, "123 (probe) Z 1" gives 'Z' and counts as ended; an unreadable or truncated
    // stat file leaves the process counted as running.
    return close < 0 || close + 2 >= stat.size() || stat.at(close + 2) != 'Z';
}

// Expected message texts in their source form, compared against what the prompter recorded.
const QString kUnsupported = KaveloStrings::sourceText(KaveloStrings::UnsupportedDrive);
const QString kNoCapacity = KaveloStrings::sourceText(KaveloStrings::NoCapacity);

// Notes what the folder field held when each message came up.
class RecordingPrompter : public ScriptedPrompter
{
public:
    // Set by the fixture to read the folder field; while it is unset, each message records an
    // empty string.
    std::function<QString()> folder;
    QStringList foldersAtMessage;

protected:
    Answer prompt(Kind kind, Icon icon, const QString &text) override
    {
        // Reads the field before delegating, so the record shows the field as it was when the
        // message came up, not after the caller reacted to the answer.
        foldersAtMessage.append(folder ? folder() : QString());
        return ScriptedPrompter::prompt(kind, icon, text);
    }
};

// m_dlg is declared last, so it is destroyed before the folders, volumes, prompter and chooser it
// was given.
class LauncherDlg : public testing::Test
{
protected:
    // A working folder with the configuration; the save folder "save" and the
    // working folder lie on volumes of their own.
    void open(const QStringList &printers, quint64 freeBytes = 1 << 20)
    {
        // Printers are given as "name:tool,tool" strings that configXml turns into the
        // configuration file.
        testfiles::writeBytes(m_work.filePath(QStringLiteral("config.xml")), configXml(printers));
        m_saveFolder = m_work.filePath(QStringLiteral("save"));
        QDir().mkpath(m_saveFolder);
        // The working folder gets 1 << 20 = 1048576 free bytes, well above the 10240-byte limit
        // the folder cases show; the save folder takes freeBytes so a test can make it too small.
        m_volumes.add({ m_work.path(), false, false, 1 << 20 });
        m_volumes.add({ m_saveFolder, false, false, freeBytes });
        m_dlg = std::make_unique<CLauncherDlg>(m_prompter, m_volumes, m_chooser, m_work.path());
        m_dlg->setAppDataFolder(m_appData.path());
        // Records the program, then the folder, then the arguments in one list so a test compares
        // a single list; m_restartSucceeds decides whether the restart counts as started.
        m_dlg->setRestartStarter(
            [this](const QString &program, const QStringList &arguments, const QString &folder) {
                m_restarts.append(QStringList { program, folder } + arguments);
                return m_restartSucceeds;
            });
        // Wired only after the dialog exists, because it reads the dialog's folder field.
        m_prompter.folder = [this] { return folderEdit()->text(); };
        m_dlg->show();
    }

    template <typename T> T *control(const char *id) const
    {
        // Looks a control up by object name; the result is null when no child of that type has the
        // name.
        return m_dlg->findChild<T *>(QString::fromLatin1(id));
    }
    QComboBox *printerBox() const { return control<QComboBox>("1000"); }
    QListWidget *toolList() const { return control<QListWidget>("1001"); }
    QLineEdit *folderEdit() const { return control<QLineEdit>("1002"); }
    QStringList toolNames() const
    {
        QStringList names;
        for (int i = 0; i < toolList()->count(); ++i)
            names.append(toolList()->item(i)->text());
        return names;
    }
    // Every control the running state switches, with the folder field last.
    QList<QWidget *> switchedControls() const
    {
        // The tool list comes last; mid(0, 6) in the first test takes all but it, because the list
        // stays disabled until a folder is chosen.
        return { control<QWidget>("1003"), control<QWidget>("1004"), control<QWidget>("1005"),
            control<QWidget>("1006"), control<QWidget>("2"), printerBox(), toolList() };
    }
    bool controlsEnabled(bool enabled) const
    {
        for (QWidget *widget : switchedControls()) {
            if (widget->isEnabled() != enabled)
                return false;
        }
        return true;
    }
    void chooseFolder(const QString &path)
    {
        // The fake chooser hands this path back when the browse button is clicked; an empty path
        // acts as a cancelled choice.
        m_chooser.folder = path;
        control<QPushButton>("1003")->click();
    }
    void clickTool(int row)
    {
        QListWidgetItem *item = toolList()->item(row);
        ASSERT_NE(item, nullptr);
        // Clicks the centre of the row's rectangle in the viewport, so the dialog sees a real
        // mouse click and not just a change of selection.
        const QRect rect = toolList()->visualItemRect(item);
        QTest::mouseClick(toolList()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void linkProbe()
    {
        // Puts the built probe next to the configuration as "probe", so the Probe tool has an
        // executable to start; the Missing tool has none.
        ASSERT_TRUE(
            QFile::link(QStringLiteral(PROBE_TOOL), m_work.filePath(QStringLiteral("probe"))));
    }
    QString workFile(const char *name) const { return m_work.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_work;
    QTemporaryDir m_appData;
    QString m_saveFolder;
    FakeVolumes m_volumes;
    RecordingPrompter m_prompter;
    FakeChooser m_chooser;
    QList<QStringList> m_restarts;
    bool m_restartSucceeds = true;
    std::unique_ptr<CLauncherDlg> m_dlg;
};

TEST_F(LauncherDlg, OpensWithNothingChosen)
{
    // With two printers none is preselected (index -1), so the tool list stays disabled.
    open({ QStringLiteral("P1:Probe"), QStringLiteral("P2:Probe") });
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Kavelo"));
    EXPECT_EQ(printerBox()->count(), 2);
    EXPECT_EQ(printerBox()->currentIndex(), -1);
    EXPECT_FALSE(toolList()->isEnabled());
    EXPECT_TRUE(folderEdit()->isReadOnly());
    EXPECT_FALSE(control<QPushButton>("1005")->isVisibleTo(m_dlg.get())); // "Options" is hidden
    for (QWidget *widget : switchedControls().mid(0, 6))
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
}

TEST_F(LauncherDlg, SinglePrinterIsPreselectedButToolsWaitForAFolder)
{
    open({ QStringLiteral("P1:Probe,Missing") });
    EXPECT_EQ(printerBox()->currentText(), QStringLiteral("P1"));
    EXPECT_FALSE(toolList()->isEnabled());
    EXPECT_EQ(toolList()->count(), 0);

    chooseFolder(m_saveFolder);
    EXPECT_EQ(folderEdit()->text(), m_saveFolder);
    EXPECT_TRUE(toolList()->isEnabled());
    EXPECT_EQ(toolNames(), QStringList({ QStringLiteral("Probe"), QStringLiteral("Missing") }));
    // A tool's description is kept with the configuration, not shown.
    EXPECT_TRUE(toolList()->item(0)->toolTip().isEmpty());
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

TEST_F(LauncherDlg, PrinterChangeRebuildsTheList)
{
    open(
        { QStringLiteral("P1:Probe,Missing"), QStringLiteral("P2:Missing"), QStringLiteral("P3") });
    chooseFolder(m_saveFolder);
    // A folder alone is not enough: with three printers none is selected yet.
    EXPECT_FALSE(toolList()->isEnabled()); // no printer yet
    printerBox()->setCurrentIndex(0);
    EXPECT_EQ(toolNames().size(), 2);
    printerBox()->setCurrentIndex(1);
    EXPECT_EQ(toolNames(), QStringList { QStringLiteral("Missing") });
    EXPECT_TRUE(toolList()->isEnabled());
    // P3 lists no tools, so the list is emptied and disabled again.
    printerBox()->setCurrentIndex(2); // a printer without tools
    EXPECT_EQ(toolList()->count(), 0);
    EXPECT_FALSE(toolList()->isEnabled());
}

TEST_F(LauncherDlg, EnterDoesNothingAndEscapeCloses)
{
    open({ QStringLiteral("P1:Probe") });
    chooseFolder(m_saveFolder);
    toolList()->setFocus();
    toolList()->setCurrentRow(0);
    // Neither Return on the list nor Enter on the dialog starts the current tool or accepts the
    // dialog; only Escape closes it, with Rejected.
    QTest::keyClick(toolList(), Qt::Key_Return);
    QTest::keyClick(m_dlg.get(), Qt::Key_Enter);
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_FALSE(m_dlg->isToolRunning());
    QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

struct FolderCase
{
    const char *name;
    bool optical;
    quint64 freeBytes;
    // An errno that the fake volume reports for the free-space query; 0 means the query succeeds.
    int freeSpaceError;
    bool accepted;
    const char *message; // "" for none; "system" for the system's error text
};

class FolderChoice : public LauncherDlg, public testing::WithParamInterface<FolderCase>
{
};

TEST_P(FolderChoice, ChecksDriveAndFreeSpace)
{
    const FolderCase &c = GetParam();
    open({ QStringLiteral("P1:Probe") });
    const QString folder = m_work.filePath(QStringLiteral("chosen"));
    QDir().mkpath(folder);
    // Added after open, so the chosen folder has a volume of its own with this case's values.
    m_volumes.add({ folder, c.optical, false, c.freeBytes, c.freeSpaceError });
    // A prefilled value shows that a refused choice empties the field rather than keeping the old
    // text.
    folderEdit()->setText(QStringLiteral("/previous"));
    chooseFolder(folder);

    EXPECT_EQ(folderEdit()->text(), c.accepted ? folder : QString());
    EXPECT_EQ(toolList()->isEnabled(), c.accepted);
    const QString expected = QString::fromLatin1(c.message);
    if (expected.isEmpty()) {
        EXPECT_TRUE(m_prompter.messages().isEmpty());
    } else {
        ASSERT_EQ(m_prompter.messages().size(), 1);
        EXPECT_EQ(m_prompter.messages().at(0).icon, Prompter::Icon::Warning);
        // The "system" case expects strerror(EIO) in the local encoding, the text of the failed
        // query.
        if (expected == u"system")
            EXPECT_EQ(m_prompter.texts().at(0), QString::fromLocal8Bit(strerror(EIO)));
        else
            EXPECT_EQ(m_prompter.texts().at(0), expected);
    }
}

// Free space must exceed 10240 bytes: 10241 passes and 10240 is refused with NoCapacity. An
// optical drive is refused even with 1048576 free bytes, and a failing query shows the system's
// error text.
INSTANTIATE_TEST_SUITE_P(Cases, FolderChoice,
    testing::Values(FolderCase { "Roomy", false, 10241, 0, true, "" },
        FolderCase {
            "ExactlyThreshold", false, 10240, 0, false, "The selected drive has no capacity." },
        FolderCase { "Optical", true, 1 << 20, 0, false,
            "Das ausgewahlte Laufwerk wird nicht unterstutzt." },
        FolderCase { "QueryFails", false, 0, EIO, false, "system" }),
    [](const auto &info) { return info.param.name; });

TEST_F(LauncherDlg, CancelledFolderChoiceKeepsTheField)
{
    open({ QStringLiteral("P1:Probe") });
    chooseFolder(m_saveFolder);
    // An empty path is a cancelled choice: the field keeps the earlier folder and no message
    // appears.
    chooseFolder(QString());
    EXPECT_EQ(folderEdit()->text(), m_saveFolder);
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

TEST_F(LauncherDlg, ClickOnAFullDriveClearsTheFolderAndStartsNothing)
{
    open({ QStringLiteral("P1:Probe") });
    linkProbe();
    chooseFolder(m_saveFolder);
    // The drive fills after the choice: a later declaration of the volume wins.
    m_volumes.add({ m_saveFolder, false, false, 100 });
    clickTool(0);
    EXPECT_EQ(m_prompter.texts(), QStringList { kNoCapacity });
    EXPECT_TRUE(folderEdit()->text().isEmpty());
    EXPECT_FALSE(toolList()->isEnabled());
    EXPECT_FALSE(m_dlg->isToolRunning());
    // No argument file means the probe never started.
    EXPECT_FALSE(QFile::exists(workFile("probe-args.txt")));
}

TEST_F(LauncherDlg, ClickOnEmptySpaceDoesNothing)
{
    open({ QStringLiteral("P1:Probe") });
    linkProbe();
    chooseFolder(m_saveFolder);
    const QRect viewport = toolList()->viewport()->rect();
    // Clicks 5 pixels in from the viewport's bottom-right corner, below the single row, where
    // there is no item.
    QTest::mouseClick(
        toolList()->viewport(), Qt::LeftButton, {}, viewport.bottomRight() - QPoint(5, 5));
    EXPECT_FALSE(m_dlg->isToolRunning());
    EXPECT_TRUE(controlsEnabled(true));
}

// Neither a name without an Application entry nor a missing executable starts
// anything or says anything.
TEST_F(LauncherDlg, ToolsThatCannotStartChangeNothing)
{
    open({ QStringLiteral("P1:Missing,Unlisted") });
    chooseFolder(m_saveFolder);
    EXPECT_EQ(toolNames(), QStringList({ QStringLiteral("Missing"), QStringLiteral("Unlisted") }));
    // The unlisted tool still shows an icon even though it cannot start.
    EXPECT_FALSE(toolList()->item(1)->icon().isNull());
    clickTool(0);
    clickTool(1);
    EXPECT_FALSE(m_dlg->isToolRunning());
    EXPECT_TRUE(controlsEnabled(true));
    EXPECT_TRUE(m_prompter.messages().isEmpty());
    EXPECT_EQ(folderEdit()->text(), m_saveFolder);
}

TEST_F(LauncherDlg, RunningToolGetsItsArgumentsAndDisablesTheControls)
{
    open({ QStringLiteral("P1:Probe") });
    linkProbe();
    chooseFolder(m_saveFolder);
    clickTool(0);
    // While a tool runs, the switched controls are off but the folder field stays enabled.
    ASSERT_TRUE(m_dlg->isToolRunning());
    EXPECT_TRUE(controlsEnabled(false));
    EXPECT_TRUE(folderEdit()->isEnabled());

    ASSERT_TRUE(
        waitFor([&] { return QFile::exists(workFile("probe-args.txt")); }, kProcessTimeoutMs));
    // One argument per line: "/prt" plus the printer, "/save" plus the folder, "/cfg" plus the
    // configuration path, for example "/prtP1".
    const QByteArray expected = "/prtP1\n/save" + m_saveFolder.toUtf8() + "\n/cfg"
        + m_work.path().toUtf8() + "/config.xml\n";
    EXPECT_EQ(testfiles::readBytes(workFile("probe-args.txt")), expected);
    EXPECT_TRUE(controlsEnabled(false)); // still running

    // Writing probe-exit lets the probe end; the dialog then turns the controls back on without
    // showing a message.
    testfiles::writeBytes(workFile("probe-exit"), "");
    EXPECT_TRUE(waitFor([&] { return !m_dlg->isToolRunning(); }, kProcessTimeoutMs));
    EXPECT_TRUE(controlsEnabled(true));
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

// Closing the launcher leaves a running tool alone: it may hold unsaved work.
TEST_F(LauncherDlg, ClosingTheLauncherLeavesTheToolRunning)
{
    open({ QStringLiteral("P1:Probe") });
    linkProbe();
    chooseFolder(m_saveFolder);
    clickTool(0);
    // The pid is read while the dialog still exists, so the process can be checked after the
    // dialog is gone.
    const qint64 pid = m_dlg->toolProcessId();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(
        waitFor([&] { return QFile::exists(workFile("probe-args.txt")); }, kProcessTimeoutMs));
    m_dlg->close();
    // Destroying the dialog must not end the child; the 100 ms pause gives an ending time to show.
    m_dlg.reset();
    QThread::msleep(100);
    EXPECT_TRUE(isRunning(pid));
    testfiles::writeBytes(workFile("probe-exit"), "");
    // isRunning treats a zombie as ended, so this wait passes even if no one reaps the probe.
    EXPECT_TRUE(waitFor([&] { return !isRunning(pid); }, kProcessTimeoutMs));
}

TEST_F(LauncherDlg, SecondClickWhileToolRunsStartsNothing)
{
    open({ QStringLiteral("P1:Probe") });
    linkProbe();
    chooseFolder(m_saveFolder);
    clickTool(0);
    ASSERT_TRUE(
        waitFor([&] { return QFile::exists(workFile("probe-args.txt")); }, kProcessTimeoutMs));
    QFile::remove(workFile("probe-args.txt"));
    // Re-enabling the list shows that the dialog itself refuses a second start, not only the
    // disabled list.
    toolList()->setEnabled(true); // even if the list were reachable
    clickTool(0);
    // A 300 ms window for a second start to write its file; no file means nothing started.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(workFile("probe-args.txt")));
    testfiles::writeBytes(workFile("probe-exit"), "");
    EXPECT_TRUE(waitFor([&] { return !m_dlg->isToolRunning(); }, kProcessTimeoutMs));
}

struct CardCase
{
    const char *name;
    const char *settings; // nullptr: no card at all
    quint64 freeBytes;
    bool accepted;
    KaveloStrings::Id message; // ignored when accepted
    Prompter::Icon icon;
    // Whether the folder field was already empty when the message came up.
    bool clearedBeforeMessage;
};

class WirelessSdFolder : public LauncherDlg, public testing::WithParamInterface<CardCase>
{
};

TEST_P(WirelessSdFolder, SetsTheCardRootOrSaysWhyNot)
{
    const CardCase &c = GetParam();
    open({ QStringLiteral("P1:Probe") });
    const QString card = m_work.filePath(QStringLiteral("card"));
    QDir().mkpath(card);
    // The card's settings go in SD_WLAN/CONFIG; the card volume is the only one added with the
    // third flag set.
    if (c.settings)
        testfiles::writeBytes(card + QStringLiteral("/SD_WLAN/CONFIG"), c.settings);
    m_volumes.add({ card, false, true, c.freeBytes });
    // The field holds the save folder, so a refusal visibly empties it.
    folderEdit()->setText(m_saveFolder);
    control<QPushButton>("1004")->click();

    if (c.accepted) {
        // An accepted card sets its root folder with a trailing '/'.
        EXPECT_EQ(folderEdit()->text(), card + u'/');
        EXPECT_TRUE(toolList()->isEnabled());
        EXPECT_TRUE(m_prompter.messages().isEmpty());
        return;
    }
    EXPECT_TRUE(folderEdit()->text().isEmpty());
    EXPECT_FALSE(toolList()->isEnabled());
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_EQ(m_prompter.texts().at(0), KaveloStrings::sourceText(c.message));
    EXPECT_EQ(m_prompter.messages().at(0).icon, c.icon);
    EXPECT_EQ(m_prompter.foldersAtMessage.at(0).isEmpty(), c.clearedBeforeMessage);
}

// APPMODE=0 is accepted. APPMODE=4 gives the camera warning with the field already emptied.
// Another value, an empty value or a missing [Vendor] section gives the setup error. APPMODE=0
// with 10240 free bytes gives NoCapacity, and a card without settings gives SdCardNotFound.
INSTANTIATE_TEST_SUITE_P(Cases, WirelessSdFolder,
    testing::Values(
        CardCase { "PrinterMode", "[Vendor]\r\nAPPMODE=0\r\n", 1 << 20, true, {}, {}, false },
        CardCase { "CameraMode", "[Vendor]\r\nAPPMODE=4\r\n", 1 << 20, false,
            KaveloStrings::SdCardForCamera, Prompter::Icon::Warning, true },
        CardCase { "OtherMode", "[Vendor]\r\nAPPMODE=1\r\n", 1 << 20, false,
            KaveloStrings::SdCardNotSetUp, Prompter::Icon::Error, false },
        CardCase { "EmptyMode", "[Vendor]\r\nAPPMODE=\r\n", 1 << 20, false,
            KaveloStrings::SdCardNotSetUp, Prompter::Icon::Error, false },
        CardCase { "NoVendorSection", "[WLANSD]\r\nID=card\r\n", 1 << 20, false,
            KaveloStrings::SdCardNotSetUp, Prompter::Icon::Error, false },
        CardCase { "PrinterModeButFull", "[Vendor]\r\nAPPMODE=0\r\n", 10240, false,
            KaveloStrings::NoCapacity, Prompter::Icon::Warning, false },
        CardCase { "NoCard", nullptr, 1 << 20, false, KaveloStrings::SdCardNotFound,
            Prompter::Icon::Error, false }),
    [](const auto &info) { return info.param.name; });

TEST_F(LauncherDlg, LanguageOkAndYesRestartsWithTheOwnProcessId)
{
    open({ QStringLiteral("P1:Probe") });
    // Answers the restart question that follows the options dialog.
    m_prompter.queueAnswer(Prompter::Answer::Yes);
    // A zero-delay timer runs inside the modal options dialog's own event loop, so it finds that
    // dialog as the active modal widget and clicks its "1" button.
    QTimer::singleShot(0, [] {
        if (auto *options = qobject_cast<COptionDlg *>(QApplication::activeModalWidget()))
            options->findChild<QPushButton *>(QStringLiteral("1"))->click();
    });
    control<QPushButton>("1006")->click();

    EXPECT_EQ(m_prompter.texts(),
        QStringList { KaveloStrings::sourceText(KaveloStrings::RestartQuestion) });
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_EQ(m_prompter.messages().at(0).kind, Prompter::Kind::YesNo);
    EXPECT_EQ(m_prompter.messages().at(0).icon, Prompter::Icon::Warning);
    ASSERT_EQ(m_restarts.size(), 1);
    // The new copy gets this process's id after "/waitterminate", and the working folder as its
    // folder.
    EXPECT_EQ(m_restarts.at(0),
        QStringList({ QCoreApplication::applicationFilePath(), m_work.path(),
            QStringLiteral("/waitterminate"),
            QString::number(QCoreApplication::applicationPid()) }));
    // A started restart hides this launcher.
    EXPECT_FALSE(m_dlg->isVisible());
}

struct RestartCase
{
    const char *name;
    Prompter::Answer answer;
    bool starts;
    int restarts;
};

class RestartRefused : public LauncherDlg, public testing::WithParamInterface<RestartCase>
{
};

// Answering No, or a new copy that cannot start, keeps this one open.
TEST_P(RestartRefused, KeepsTheLauncherOpen)
{
    open({ QStringLiteral("P1:Probe") });
    m_restartSucceeds = GetParam().starts;
    m_prompter.queueAnswer(GetParam().answer);
    m_dlg->AskRestart();
    EXPECT_EQ(m_restarts.size(), GetParam().restarts);
    EXPECT_TRUE(m_dlg->isVisible());
}

// Answering No starts nothing; a start that fails is tried once, and the launcher stays open in
// both cases.
INSTANTIATE_TEST_SUITE_P(Cases, RestartRefused,
    testing::Values(RestartCase { "No", Prompter::Answer::No, true, 0 },
        RestartCase { "StartFails", Prompter::Answer::Yes, false, 1 }),
    [](const auto &info) { return info.param.name; });

TEST_F(LauncherDlg, OptionsCancelAsksNothing)
{
    open({ QStringLiteral("P1:Probe") });
    // Rejecting the options dialog must lead to neither a restart question nor a restart.
    QTimer::singleShot(0, [] {
        if (auto *options = qobject_cast<COptionDlg *>(QApplication::activeModalWidget()))
            options->reject();
    });
    control<QPushButton>("1006")->click();
    EXPECT_TRUE(m_prompter.messages().isEmpty());
    EXPECT_TRUE(m_restarts.isEmpty());
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(LauncherDlg, AboutIsReachableFromButtonAndContextMenu)
{
    open({ QStringLiteral("P1:Probe") });
    int shown = 0;
    // Each call arms one timer, which closes the About dialog once it is modal and counts it; it
    // is armed again before the second trigger because a single shot fires only once.
    const auto closeAbout = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget *about = QApplication::activeModalWidget();
                about && about->objectName() == u"aboutDialog") {
                ++shown;
                about->close();
            }
        });
    };
    closeAbout();
    control<QPushButton>("aboutButton")->click();
    ASSERT_EQ(m_dlg->actions().size(), 1);
    EXPECT_EQ(m_dlg->actions().at(0)->text(), QStringLiteral("&About Kavelo"));
    closeAbout();
    m_dlg->actions().at(0)->trigger();
    EXPECT_EQ(shown, 2);
}

// The chosen language reaches the dialog through the program's translation file.
TEST_F(LauncherDlg, ShowsTheGermanTextsWhenGermanIsChosen)
{
    // Stores DEU as the language under the app-data folder; LoadLanguage then picks the German
    // translation file for the program.
    testfiles::writeBytes(m_appData.path() + QStringLiteral("/Varnholt/Kavelo/user_config.ini"),
        "[language]\r\nname=DEU\r\n");
    CResourceManager resources;
    resources.setAppDataFolder(m_appData.path());
    resources.setProgramFile(QStringLiteral(KAVELO_PROGRAM));
    resources.LoadLanguage();
    ASSERT_EQ(resources.loadedLanguageFile(), QStringLiteral(KAVELO_GERMAN_QM));
    // Opened only after loading, so the dialog is built with the German texts; the title stays the
    // same in both languages.
    open({ QStringLiteral("P1:Probe") });
    EXPECT_EQ(control<QPushButton>("1003")->text(), QString::fromUtf8("Ordner wählen"));
    EXPECT_EQ(control<QPushButton>("1006")->text(), QStringLiteral("Sprache"));
    EXPECT_EQ(control<QPushButton>("2")->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Kavelo"));
    // Unloads the translation so later tests see the source texts again.
    resources.FreeLanguage();
}

} // namespace
