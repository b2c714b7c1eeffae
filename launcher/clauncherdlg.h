#pragma once

#include "cconfiginfo.h"
#include "cdirutil.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class FileChooser;
class Prompter;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ToolProcess;
class VolumeProvider;

// Kavelo's window: choose a printer and a save folder, then click a tool to
// start it. While the tool runs the controls are disabled.
class CLauncherDlg : public QDialog
{
    Q_OBJECT

public:
    // Starts a program on its own; false when it could not be started.
    using DetachedStarter = std::function<bool(
        const QString &program, const QStringList &arguments, const QString &workingFolder)>;

    // Free bytes a save folder must have beyond this to be accepted.
    static constexpr quint64 kMinimumFreeBytes = 10240;

    // workingFolder holds config.xml; tools are started there and relative
    // tool paths are read from it.
    CLauncherDlg(Prompter &prompter, const VolumeProvider &volumes, FileChooser &chooser,
        const QString &workingFolder, QWidget *parent = nullptr);
    ~CLauncherDlg() override;

    // Used by the restart after the options changed; QProcess::startDetached by default.
    void setRestartStarter(DetachedStarter starter) { m_restartStarter = std::move(starter); }
    void setLanguageReloader(std::function<void()> reload) { m_reloadLanguage = std::move(reload); }
    // The application-data folder the options dialog keeps the settings in.
    void setAppDataFolder(const QString &folder) { m_appDataFolder = folder; }

    virtual bool IsReady() const;
    virtual void RefreshToolList(bool enabled);
    virtual void OnToolEnded();
    virtual void EnableControls(bool enable);
    virtual void AskRestart();

    bool isToolRunning() const;
    // The running tool's process id; 0 when none runs.
    qint64 toolProcessId() const;

public slots:
    void OnBrowseFolder();
    void OnWirelessSdFolder();
    void OnOptions();
    void OnAbout();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void refresh();
    // Puts path into the folder field when its volume is usable and has room;
    // otherwise clears the field after the matching message.
    void acceptFolder(const QString &path);
    // False, after the matching message, when path may no longer be written to.
    bool checkFolder(const QString &path);
    void onToolClicked(QListWidgetItem *item);
    QString resolvedToolPath(const QString &path) const;

    Prompter &m_prompter;
    const VolumeProvider &m_volumes;
    FileChooser &m_chooser;
    CDirUtil m_dirUtil;
    QString m_workingFolder;
    QString m_appDataFolder;
    CConfigInfo m_config;
    ToolProcess *m_tool;
    DetachedStarter m_restartStarter;
    std::function<void()> m_reloadLanguage;

    QComboBox *m_printerBox = nullptr;
    QPushButton *m_browseButton = nullptr;
    QPushButton *m_sdButton = nullptr;
    QLineEdit *m_folderEdit = nullptr;
    QListWidget *m_toolList = nullptr;
    QPushButton *m_optionsButton = nullptr;
    QPushButton *m_languageButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
};
