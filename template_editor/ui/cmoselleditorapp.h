#pragma once

#include "cnewsheetinfo.h"
#include "cresourcemanager.h"
#include "recenttemplates.h"
#include "singleinstance.h"
#include "tessmarkworkspace.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class CMainFrame;
class Prompter;
class TemplateDialogs;

// Tessmark's start: the workspace the documents share, the main window, the
// last New dialog's record and the recent templates. Carries the File > New,
// File > Open, the recent-template and Help > About commands.
class CMosellEditorApp : public TessmarkWorkspace
{
public:
    static constexpr QStringView kInstanceName = u"Tessmark";
    // Free bytes the New command asks for before its dialog opens.
    static constexpr quint64 kNewTemplateSpace = 10240;

    CMosellEditorApp();
    ~CMosellEditorApp() override;

    // The whole program; returns its exit code (0 also when the start is refused).
    int run(int &argc, char **argv);

    // The workspace from the arguments (after the program name); false, after
    // telling the operator why, when the program must end.
    bool InitInstance(const QStringList &arguments, Prompter &prompter);
    bool acquireInstance();
    // Where the single-instance lock lives; empty means the user's runtime folder.
    void setInstanceFolder(const QString &folder) { m_instanceFolder = folder; }

    // The settings file of the recent templates, read at once; without one
    // the list lives for this run only.
    void setRecentSettingsPath(const QString &path);

    // The main window and the dialogs the commands use; connects the frame's
    // New, Open, recent-template and About requests to the commands.
    void attach(CMainFrame &frame, TemplateDialogs &dialogs);

    // Copies the last New dialog's record; false when info is null.
    bool GetNewSheetInfo(CNewSheetInfo *info) const;
    // The Save As dialog for a template path; on Save the path becomes the new
    // template path and the result is true.
    bool AskSaveAsName(QString &path);

    // The commands; they need attach() first.
    void OnFileNew();
    void OnFileOpen();
    // A template of the recent list: one that is gone is dropped from the
    // list with a message, any other opens as through File > Open.
    void OnFileOpenRecent(const QString &path);
    void OnAppAbout();

private:
    // Checks and shows the template file, or brings its open window to the front.
    void openTemplate(const QString &path);
    // Opens a window for the document; its saves enter the recent list.
    void showDocument(std::unique_ptr<CMosellEditorDoc> document);
    void rememberTemplate(const QString &path);
    // The recent templates of this printer into the File menu.
    void showRecentTemplates();

    CNewSheetInfo m_newSheetInfo;
    RecentTemplates m_recent;
    CResourceManager m_resources;
    std::unique_ptr<SingleInstance> m_instance;
    QString m_instanceFolder;

    CMainFrame *m_frame = nullptr;
    TemplateDialogs *m_dialogs = nullptr;
};
