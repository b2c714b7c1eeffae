#pragma once

#include "cidphotoconfiginfo.h"
#include "cmoselleditordoc.h"

#include <QString>
#include <QStringList>

#include <functional>

class CIdPhotoPaperInfo;
class CIdPhotoPrtInfo;
class CPaperInfo;
class CPrinterInfo;
class Prompter;
struct TextAreaInfo;
class VolumeProvider;

// What a template document needs from the program around it, without a
// window: the configuration of the printer Kavelo named, the printer name,
// the save and ID-photo folders, the custom ID-photo settings and the disk
// check made before a template or a setting is written. Tessmark and
// kavelo-cli both set it up from Kavelo's command line.
class TessmarkWorkspace
{
public:
    TessmarkWorkspace() = default;
    TessmarkWorkspace(const TessmarkWorkspace &) = delete;
    TessmarkWorkspace &operator=(const TessmarkWorkspace &) = delete;
    virtual ~TessmarkWorkspace() = default;

    // Reads the tool arguments (after the program name), the configuration
    // and the custom ID-photo settings and builds the folders. False, after
    // telling prompter why, when a value is missing or the configuration
    // does not have the printer.
    bool load(const QStringList &arguments, Prompter &prompter);

    // Where messages go and which volumes the disk check asks; the system's
    // volumes when none are set. The prompter must outlive its use.
    void setPrompter(Prompter *prompter) { m_prompter = prompter; }
    void setVolumes(const VolumeProvider *volumes) { m_volumes = volumes; }
    // The Save As question a document asks for a template without a path:
    // the chosen path, or empty when the operator cancels. Unset, such a
    // save is not made.
    void setSavePathAsker(std::function<QString(const QString &proposed)> ask)
    {
        m_askSavePath = std::move(ask);
    }

    QString GetPrinterName() const { return m_printerName; }
    QString GetIdPhotoFolder() const { return m_idPhotoFolder; } // ends with '/'
    QString GetSaveFolder() const { return m_saveFolder; }
    CPrinterInfo *GetPrinter() const;
    // The current printer's paper with that id; null without a printer.
    CPaperInfo *FindPaperById(int id) const;
    // The paper at that index of the current printer's ID-photo entry.
    CIdPhotoPaperInfo *GetIdPhotoPaper(int index) const;
    CIdPhotoPrtInfo *GetIdPhotoEntry() const;
    // The file-information text areas of the ID-photo paper with that size text.
    int GetTextAreaCount(const QString &paperSize) const;
    TextAreaInfo *GetTextArea(const QString &paperSize, int index) const;
    CIdPhotoConfigInfo &GetIdPhotoConfig() { return m_idPhotoConfig; }
    const CIdPhotoConfigInfo &GetIdPhotoConfig() const { return m_idPhotoConfig; }

    // The save folder, and below it the printer's folder with "IDPhoto/": one
    // '/' between the parts and at the end, whatever separators the two carry.
    void SetFolders(const QString &saveFolder, const QString &printerFolder);
    // The drive of the ID-photo folder is usable and has more than bytes free;
    // the operator is told when not.
    bool CheckDisk(quint64 bytes) const;

    // What a new or opened document takes from the program.
    CMosellEditorDoc::Environment MakeDocumentEnvironment() const;

protected:
    Prompter *prompter() const { return m_prompter; }

private:
    CIdPhotoConfigInfo m_idPhotoConfig;
    QString m_printerName;
    QString m_idPhotoFolder;
    QString m_saveFolder;
    Prompter *m_prompter = nullptr;
    const VolumeProvider *m_volumes = nullptr;
    std::function<QString(const QString &proposed)> m_askSavePath;
};
