/*
 * Sets up the workspace from the launch arguments, then answers the document's questions about the
 * printer, papers and folders by looking them up in the loaded configuration. load must run first,
 * because until it succeeds the printer name and the folders stay empty. The prompter passed to
 * load is used only inside load; CheckDisk and new documents use the one set with setPrompter.
 */
#include "tessmarkworkspace.h"

#include "cdirutil.h"
#include "cidphotoprtinfo.h"
#include "cprinterinfo.h"
#include "cutlcommandlineinfo.h"
#include "printerfolders.h"
#include "prompter.h"
#include "tessmarkstrings.h"
#include "volumes.h"

bool TessmarkWorkspace::load(const QStringList &arguments, Prompter &prompter)
{
    CUtlCommandLineInfo commandLine;
    commandLine.parseArguments(arguments);
    // A missing value ends the start before the configuration is read.
    if (!commandLine.hasAllValues()) {
        prompter.warn(TessmarkStrings::text(TessmarkStrings::StartFromKavelo));
        return false;
    }
    m_printerName = commandLine.GetPrinterName();
    const QString configPath = commandLine.GetConfigPath();
    m_idPhotoConfig.SetPrinterName(m_printerName);
    m_idPhotoConfig.Load(configPath);

    const CPrinterInfo *printer = GetPrinter();
    if (!printer) {
        // Without the printer there is no folder to work in and no paper to
        // offer: every command would fail later, so the start ends here.
        prompter.warn(
            TessmarkStrings::text(TessmarkStrings::UnknownPrinter).arg(m_printerName, configPath));
        return false;
    }
    // The ID-photo folder is built here so that it exists before the custom settings below are
    // pointed at it.
    SetFolders(commandLine.GetSaveFolder(), printer->GetSaveFolder());

    if (CIdPhotoPrtInfo *entry = GetIdPhotoEntry()) {
        CIdPhotoCustomTemplateInfo &custom = entry->GetCustomTemplateInfo();
        custom.SetIdPhotoFolder(m_idPhotoFolder);
        custom.SetPrinter(m_printerName, printer->GetDpi());
        // A missing file or another printer's leaves the list empty; a file
        // too large to read is named, since saving a setting will be refused.
        if (custom.Load() == CIdPhotoCustomTemplateInfo::kTooLarge)
            prompter.warn(TessmarkStrings::settingsFileTooLarge(custom.GetFilePath()));
    }
    // A settings file too large to read is reported, but it does not stop the start.
    return true;
}

void TessmarkWorkspace::SetFolders(const QString &saveFolder, const QString &printerFolder)
{
    m_saveFolder = saveFolder;
    m_idPhotoFolder = PrinterFolders::idPhotoFolder(saveFolder, printerFolder);
}

CPrinterInfo *TessmarkWorkspace::GetPrinter() const
{
    return m_idPhotoConfig.FindPrinter(m_printerName);
}

CPaperInfo *TessmarkWorkspace::FindPaperById(int id) const
{
    const CPrinterInfo *printer = GetPrinter();
    return printer ? printer->FindPaperById(id) : nullptr;
}

CIdPhotoPaperInfo *TessmarkWorkspace::GetIdPhotoPaper(int index) const
{
    const CIdPhotoPrtInfo *entry = GetIdPhotoEntry();
    return entry ? entry->GetPaper(index) : nullptr;
}

CIdPhotoPrtInfo *TessmarkWorkspace::GetIdPhotoEntry() const
{
    return m_idPhotoConfig.GetPrtInfo();
}

bool TessmarkWorkspace::CheckDisk(quint64 bytes) const
{
    if (!m_prompter)
        return false; // nobody to tell; nothing is written unchecked
    // Volumes set with setVolumes are asked instead of the system's.
    const CDirUtil dirs(*m_prompter, m_volumes ? *m_volumes : systemVolumes());
    return dirs.CheckFolder(m_idPhotoFolder, bytes,
        TessmarkStrings::text(TessmarkStrings::DriveNotSupported),
        TessmarkStrings::text(TessmarkStrings::DriveFull));
}

int TessmarkWorkspace::GetTextAreaCount(const QString &paperSize) const
{
    return m_idPhotoConfig.GetTextAreaCount(paperSize);
}

TextAreaInfo *TessmarkWorkspace::GetTextArea(const QString &paperSize, int index) const
{
    return m_idPhotoConfig.GetTextArea(paperSize, index);
}

// The environment holds the address of this workspace's configuration, and also its prompter and
// volumes pointers, so a document made from it must not outlive the workspace; the printer is null
// when none was found.
CMosellEditorDoc::Environment TessmarkWorkspace::MakeDocumentEnvironment() const
{
    CMosellEditorDoc::Environment environment;
    environment.printer = GetPrinter();
    environment.idPhotoConfig = &m_idPhotoConfig;
    environment.idPhotoFolder = m_idPhotoFolder;
    environment.saveRoot = m_saveFolder;
    environment.prompter = m_prompter;
    environment.volumes = m_volumes;
    environment.askSavePath = m_askSavePath;
    return environment;
}
