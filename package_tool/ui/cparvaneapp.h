#pragma once

#include "cidphotoconfiginfo.h"
#include "cpackageconfiginfo.h"
#include "cresourcemanager.h"
#include "parvaneviewsettings.h"
#include "singleinstance.h"
#include "templatecatalogue.h"
#include "templatethumbnails.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class CPrinterInfo;
class Prompter;

// Parvane's start: one copy only, the language, the command line from Kavelo,
// the configuration of the printer and its folders below the save folder.
// Owns the configuration for the whole run; the dialogs borrow it.
class CParvaneApp
{
public:
    static constexpr QStringView kInstanceName = u"Parvane";

    CParvaneApp();
    virtual ~CParvaneApp();

    // The whole program; returns its exit code.
    int run(int &argc, char **argv);

    // Checks the arguments (after the program name), loads the configuration and
    // builds the folders. False, after telling the operator why, when the program
    // must end: a value missing, or a printer the configuration does not have.
    bool InitInstance(const QStringList &arguments, Prompter &prompter);
    bool acquireInstance();
    // Where the single-instance lock lives; empty means the user's runtime folder.
    void setInstanceFolder(const QString &folder) { m_instanceFolder = folder; }

    CPrinterInfo *GetCurrentPrinter() const;
    const CIdPhotoConfigInfo &GetIdPhotoConfig() const { return m_idPhotoConfig; }
    QString GetPrinterName() const { return m_printerName; }
    QString GetSaveFolder() const { return m_saveFolder; } // ends with '/'
    QString GetPackageFolder() const { return m_packageFolder; } // ends with '/'
    QString GetIdPhotoFolder() const { return m_idPhotoFolder; } // ends with '/'
    int GetApplicationMode() const { return m_applicationMode; }
    TemplateCatalogue catalogue() const;
    // The thumbnails read so far, kept for the whole run; the dialogs that
    // borrow the application fill it as they show templates.
    TemplateThumbnails &thumbnails() const { return m_thumbnails; }
    // What the View menu shows, kept from run to run once a file is set.
    ParvaneViewSettings &viewSettings() const { return m_viewSettings; }
    void setViewSettingsPath(const QString &path) { m_viewSettings = ParvaneViewSettings(path); }

    // The folder of a paper's packages: "3x5" for the paper "3.5x5".
    static QString paperFolderName(const QString &paperName);

private:
    CIdPhotoConfigInfo m_idPhotoConfig { CIdPhotoConfigInfo::PassportSizes::Ignore };
    // Also the printer, paper and language model: one parse serves both.
    CPackageConfigInfo m_packageConfig;
    QString m_printerName;
    QString m_saveFolder;
    QString m_packageFolder;
    QString m_idPhotoFolder;
    int m_applicationMode = CPackageConfigInfo::kModeWithoutLogo;
    CResourceManager m_resources;
    std::unique_ptr<SingleInstance> m_instance;
    mutable TemplateThumbnails m_thumbnails; // a cache: filling it changes nothing the app shows
    mutable ParvaneViewSettings m_viewSettings; // the operator's view choices, not the app's state
    QString m_instanceFolder;
};
