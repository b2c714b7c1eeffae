#pragma once

#include "cidphotoconfiginfo.h"
#include "cmoselleditordoc.h"
#include "cnewsheetinfo.h"
#include "cresourcemanager.h"
#include "singleinstance.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class CIdPhotoPaperInfo;
class CIdPhotoPrtInfo;
class CMainFrame;
class CPaperInfo;
class CPrinterInfo;
class Prompter;
class TemplateDialogs;
struct TextAreaInfo;
class VolumeProvider;

// Tessmark's start and the holder of what the whole program shares: the
// configuration of the printer Kavelo passed, the printer name, the save and
// ID-photo folders and the last New dialog's record. Carries the File > New,
// File > Open and Help > About commands and the disk check made before a
// template or a setting is written.
class CMosellEditorApp
{
public:
    static constexpr QStringView kInstanceName = u"Tessmark";
    // Free bytes the New command asks for before its dialog opens.
    static constexpr quint64 kNewTemplateSpace = 10240;

    CMosellEditorApp();
    virtual ~CMosellEditorApp();

    // The whole program; returns its exit code (0 also when the start is refused).
    int run(int &argc, char **argv);

    // Reads the arguments (after the program name), the configuration and the
    // custom ID-photo settings and builds the folders. False, after telling the
    // operator why, when the program must end: a value missing, or a printer
    // the configuration does not have.
    bool InitInstance(const QStringList &arguments, Prompter &prompter);
    bool acquireInstance();
    // Where the single-instance lock lives; empty means the user's runtime folder.
    void setInstanceFolder(const QString &folder) { m_instanceFolder = folder; }

    // Where messages go and which volumes the disk check asks; the system's
    // volumes when none are set. The prompter must outlive its use.
    void setPrompter(Prompter *prompter) { m_prompter = prompter; }
    void setVolumes(const VolumeProvider *volumes) { m_volumes = volumes; }
    // The main window and the dialogs the commands use; connects the frame's
    // New, Open and About requests to the commands.
    void attach(CMainFrame &frame, TemplateDialogs &dialogs);

    QString GetPrinterName() const { return m_printerName; }
    QString GetIdPhotoFolder() const { return m_idPhotoFolder; } // ends with '/'
    CPrinterInfo *GetPrinter() const;
    // The current printer's paper with that id; null without a printer.
    CPaperInfo *FindPaperById(int id) const;
    // The paper at that index of the current printer's ID-photo entry.
    CIdPhotoPaperInfo *GetIdPhotoPaper(int index) const;
    // Copies the last New dialog's record; false when info is null.
    bool GetNewSheetInfo(CNewSheetInfo *info) const;
    // The Save As dialog for a template path; on Save the path becomes the new
    // template path and the result is true.
    bool AskSaveAsName(QString &path);
    QString GetSaveFolder() const { return m_saveFolder; }
    // The drive of the ID-photo folder is usable and has more than bytes free;
    // the operator is told when not.
    bool CheckDisk(quint64 bytes) const;
    // The file-information text areas of the ID-photo paper with that size text.
    int GetTextAreaCount(const QString &paperSize) const;
    TextAreaInfo *GetTextArea(const QString &paperSize, int index) const;
    CIdPhotoPrtInfo *GetIdPhotoEntry() const;
    // The save folder, and below it the printer's folder with "IDPhoto/": one
    // '/' between the parts and at the end, whatever separators the two carry.
    void SetFolders(const QString &saveFolder, const QString &printerFolder);
    CIdPhotoConfigInfo &GetIdPhotoConfig() { return m_idPhotoConfig; }
    const CIdPhotoConfigInfo &GetIdPhotoConfig() const { return m_idPhotoConfig; }

    // What a new or opened document takes from the program.
    CMosellEditorDoc::Environment MakeDocumentEnvironment();

    // The commands; they need attach() first.
    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();

private:
    CIdPhotoConfigInfo m_idPhotoConfig;
    QString m_printerName;
    QString m_idPhotoFolder;
    QString m_saveFolder;
    CNewSheetInfo m_newSheetInfo;
    CResourceManager m_resources;
    std::unique_ptr<SingleInstance> m_instance;
    QString m_instanceFolder;

    Prompter *m_prompter = nullptr;
    const VolumeProvider *m_volumes = nullptr;
    CMainFrame *m_frame = nullptr;
    TemplateDialogs *m_dialogs = nullptr;
};
