#pragma once

#include "cresourcemanager.h"
#include "singleinstance.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// Kavelo's start: wait for a restarting copy to end, keep to one copy, load the
// language, show the launcher dialog.
class CLauncherApp
{
public:
    static constexpr QStringView kInstanceName = u"UtilitiyLauncherForVarnholtProfessionalPrinter";
    // How long a restarted copy waits for the one it replaces, in milliseconds.
    static constexpr int kRestartWaitMs = 10000;

    CLauncherApp();
    virtual ~CLauncherApp();

    // The whole program; returns its exit code. Creates the QApplication itself,
    // after the restart wait and the single-instance check, so a copy that ends
    // at once never opens a window-system connection.
    int run(int &argc, char **argv);

    // False when the arguments name a process ("/waitterminate <pid>") that
    // outlives the wait limit.
    virtual bool WaitForPreviousInstance(const QStringList &arguments) const;
    virtual bool ReloadLanguage();

    // True when this process is now the only copy.
    bool acquireInstance();

    void setRestartWaitLimit(int milliseconds) { m_waitLimitMs = milliseconds; }
    // Where the single-instance lock lives; empty means the user's runtime folder.
    void setInstanceFolder(const QString &folder) { m_instanceFolder = folder; }

private:
    CResourceManager m_resources;
    std::unique_ptr<SingleInstance> m_instance;
    QString m_instanceFolder;
    int m_waitLimitMs = kRestartWaitMs;
};
