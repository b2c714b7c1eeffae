/*
 * Loads one printer's configuration into two models: m_tessmark through the tool's own
 * command-line arguments, and m_packageConfig, which feeds the template catalogue. The lookups
 * combine the two. findPaper resolves a name through the catalogue, then maps the result by index
 * onto m_tessmark's printer, so callers get the paper object of the template model.
 */
#include "cliworkspace.h"

#include "cmosellfile.h"
#include "collectingprompter.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "cutlcommandlineinfo.h"
#include "printerfolders.h"

#include <QFileInfo>

bool CliWorkspace::load(const QString &configPath, const QString &printerName,
    const QString &saveFolder, QString &error)
{
    if (!QFileInfo(saveFolder).isDir()) {
        // Kavelo only hands over folders that exist; the tools create what lies below.
        error = QStringLiteral("save folder \"%1\" does not exist").arg(saveFolder);
        return false;
    }
    // Every message shown during loading is collected; the first one becomes the error text, and
    // value(0) gives an empty string when none was shown.
    CollectingPrompter prompter;
    m_loaded = m_tessmark.load(
        CUtlCommandLineInfo::toolArguments(printerName, saveFolder, configPath), prompter);
    // The printer name is kept even when loading fails.
    m_printerName = printerName;
    if (!m_loaded) {
        error = prompter.messages().value(0);
        return false;
    }
    // m_packageConfig is only filled after m_tessmark loaded successfully, so a failed load leaves
    // it untouched.
    m_packageConfig.SetPrinterName(printerName);
    m_packageConfig.Load(configPath);
    return true;
}

QString CliWorkspace::packageFolder() const
{
    const CPrinterInfo *printer = m_tessmark.GetPrinter();
    // When the workspace has no printer, an empty string is passed as the printer's own save
    // folder.
    return PrinterFolders::packageFolder(
        m_tessmark.GetSaveFolder(), printer ? printer->GetSaveFolder() : QString());
}

TemplateCatalogue CliWorkspace::catalogue(const QString &idPhotoFolder) const
{
    // An empty idPhotoFolder falls back to the workspace's own ID-photo folder.
    return TemplateCatalogue(m_packageConfig, m_tessmark.GetIdPhotoConfig(), m_printerName,
        idPhotoFolder.isEmpty() ? m_tessmark.GetIdPhotoFolder() : idPhotoFolder);
}

const CPaperInfo *CliWorkspace::findPaper(const QString &name, int *paperIndex) const
{
    if (!m_loaded)
        return nullptr;
    // Parvane's rule on its copy of the configuration; the index is the same in Tessmark's.
    const CPaperInfo *resolved = catalogue().resolvePaper(name);
    const CPrinterInfo *own = m_packageConfig.FindPrinter(m_printerName);
    // The resolved paper is found in m_packageConfig's own printer by pointer identity, and its
    // index i then picks the paper at the same position in m_tessmark's printer. A null resolved
    // paper or a missing printer skips the loop and returns null.
    for (int i = 0; resolved && own && i < own->GetPaperCount(); ++i) {
        if (own->GetPaper(i) == resolved) {
            if (paperIndex)
                *paperIndex = i;
            return printer()->GetPaper(i);
        }
    }
    return nullptr;
}

QString CliWorkspace::pixelSizeFolder(const CPaperInfo &paper, int paperIndex) const
{
    return CMosellFile::pixelSizeFolderName(paper, paperIndex, m_tessmark.GetIdPhotoEntry());
}
