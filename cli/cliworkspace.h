#pragma once

#include "cpackageconfiginfo.h"
#include "templatecatalogue.h"
#include "tessmarkworkspace.h"

#include <QString>

class CPaperInfo;
class CPrinterInfo;

// The configuration and folders of one printer as Tessmark and Parvane set
// them up from Kavelo's command line, for the subcommands that name a
// configuration, a printer and a save folder.
class CliWorkspace
{
public:
    // Loads the configuration for the printer; false, with Tessmark's message
    // in error, when the printer is not in it.
    bool load(const QString &configPath, const QString &printerName, const QString &saveFolder,
        QString &error);
    bool isLoaded() const { return m_loaded; }

    TessmarkWorkspace &tessmark() { return m_tessmark; }
    const TessmarkWorkspace &tessmark() const { return m_tessmark; }
    const CPackageConfigInfo &packageConfig() const { return m_packageConfig; }
    const CPrinterInfo *printer() const { return m_tessmark.GetPrinter(); }
    QString printerName() const { return m_printerName; }
    QString saveFolder() const { return m_tessmark.GetSaveFolder(); }
    // The printer's package folder beside its ID-photo folder; ends with '/'.
    QString packageFolder() const;
    // Parvane's catalogue of the templates below an ID-photo folder
    // (the workspace's own when empty).
    TemplateCatalogue catalogue(const QString &idPhotoFolder = {}) const;

    // The printer's paper with that size name ("3.5x5") or else folder name
    // ("3x5"), as the package tool resolves papers; its index in paperIndex.
    const CPaperInfo *findPaper(const QString &name, int *paperIndex = nullptr) const;
    // The pixel-size folder of the paper at that index.
    QString pixelSizeFolder(const CPaperInfo &paper, int paperIndex) const;

private:
    TessmarkWorkspace m_tessmark;
    CPackageConfigInfo m_packageConfig;
    QString m_printerName;
    bool m_loaded = false;
};
