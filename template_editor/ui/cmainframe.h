#pragma once

#include "editorframe.h"
#include "recenttemplates.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CAreaInfoBar;
class CChildFrame;
class CLogoBar;
class CMainFrameClientWnd;
class CMosellEditorDoc;
class CMosellEditorView;
class CPhotoInfoBar;
class CTemplateInfoBar;
class CTextBar;
class CThumbnailBar;
class Prompter;
class QLineEdit;
class QAction;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QUndoGroup;
class TemplateDialogs;

// Tessmark's main window: document windows in an MDI area, a menu, a toolbar,
// a status bar and eight information bars that show the active template and
// the area selected in its view. The frame owns the display unit and the
// zoom selector of the whole program.
//
// Every control of the bars has its numeric id as objectName ("1013" is the
// template name, "1030" the unit list, ...), found with control(id). The bars
// themselves are named "templateBar", "areaBar", "photoBar", "thumbnailBar",
// "logoBar", "textBar", "unitBar" and "zoomBar"; the toolbar is "toolBar".
//
// While the frame writes into bar fields it sets the filling flag
// (isFilling()); handlers of the bars' change signals ignore changes then.
class CMainFrame : public QMainWindow, public EditorFrame
{
    Q_OBJECT

public:
    static constexpr int kUnitListId = 1030;
    static constexpr int kZoomListId = 1031;
    // Below this screen height the logo and text bars start their own column.
    static constexpr int kTallScreenHeight = 1024;

    CMainFrame(Prompter &prompter, TemplateDialogs &dialogs, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // Opens a document window (CChildFrame with a CMosellEditorView) for the
    // document and activates it; the window owns the document from then on.
    CMosellEditorView *OpenDocumentWindow(std::unique_ptr<CMosellEditorDoc> document);
    CMosellEditorView *GetActiveView() const; // null without a document window
    QMdiArea *mdiArea() const;
    QList<CChildFrame *> documentWindows() const;

    int GetUnit() const; // -1 when none selected
    // Selects the unit; a change applies as a choice in the unit list.
    void SetUnit(int unit);
    // false: every bar disabled and emptied, as when no document window is
    // active. true: the bars show the active document window again.
    void EnableBars(bool enable);

    // EditorFrame
    void ShowSelection(const CObjectArea *area) override;
    void ShowAreaGeometry(const CObjectArea *area) override;
    void SetZoomRatio(double ratio) override;
    void SetThumbnailText(const QString &text) override;
    void RefreshThumbnail() override;
    void EnableThumbnailBar(bool enable) override;
    void SetAutoThumbnail(bool checked, bool enabled) override;
    bool IsFreeSizeMode() const override;
    void SetFreeSizeMode(bool on) override;

    // The text bar's field.
    void SetText(const QString &text);
    // Enables the logo-file field and shows the name in it.
    void SetLogoFileName(const QString &name);

    bool isFilling() const { return m_filling; }
    // A text field of the bars changed by the operator and not yet applied
    // (the area, photo and text edited flags).
    bool hasPendingEdit() const { return m_areaEdited || m_photoEdited || m_textEdited; }
    // Applies the pending edit to the template of the view it was typed for,
    // or drops it when that view is gone. Done when its field loses the
    // focus, and before anything refills the bars, saves or closes.
    void applyPendingEdit();
    // A control of the bars by its id; null for an unknown id.
    QWidget *control(int id) const;
    template <typename Control> Control *control(int id) const
    {
        return qobject_cast<Control *>(control(id));
    }

    // The File commands on the active document window.
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    // The sheet as it prints, to a PDF or PNG file or to a printer.
    void OnFileExportProof();
    void OnFilePrintProof();
    // The Edit commands on the active template: a pending bar edit is
    // applied first, as before a save.
    void OnEditUndo();
    void OnEditRedo();
    // View ▸ Fit: the active view takes the largest zoom ratio that shows
    // its whole sheet.
    void OnViewFit();

    // The menu actions, for the program and its tests.
    QAction *newAction() const { return m_newAction; }
    QAction *openAction() const { return m_openAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *saveAsAction() const { return m_saveAsAction; }
    QAction *closeAction() const { return m_closeAction; }
    QAction *exportProofAction() const { return m_exportProofAction; }
    QAction *printProofAction() const { return m_printProofAction; }
    QAction *undoAction() const { return m_undoAction; }
    QAction *redoAction() const { return m_redoAction; }
    QAction *fitAction() const { return m_fitAction; }
    QAction *toolUndoAction() const { return m_toolUndoAction; }
    QAction *toolRedoAction() const { return m_toolRedoAction; }
    // The File menu's numbered recent templates, most recent first; only the
    // first entries-count ones are visible.
    QList<QAction *> recentActions() const { return m_recentActions; }
    // Shown, disabled, while the list is empty.
    QAction *noRecentAction() const { return m_noRecentAction; }
    // The File menu lists these templates, numbered 1 to 4.
    void SetRecentTemplates(const QList<RecentTemplates::Entry> &entries);
    // True while the menus of a document window are shown.

    // No context menu over the bars: Qt's would hide bars that the View menu
    // cannot bring back.
    QMenu *createPopupMenu() override { return nullptr; }

signals:
    void newRequested(); // File > New, Ctrl+N, toolbar New
    void openRequested(); // File > Open..., Ctrl+O, toolbar Open
    void aboutRequested(); // Help > About Tessmark..., toolbar About
    void recentRequested(const QString &path); // File > 1 ... 4

protected:
    // Exit: each modified template asks first; a Cancel keeps everything open.
    void closeEvent(QCloseEvent *event) override;
    // Focus loss and Return of the watched fields; a closing document window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class FillingGuard;

    void createMenus();
    void createEditMenu();
    void createRecentActions(QMenu &file);
    // Texts and states of the undo and redo actions from the active template.
    void updateUndoActions();
    // The keys of undo and redo: a text field with the focus undoes its own
    // typing, elsewhere the template's last change is undone.
    void onUndoKey(bool redo);
    void createToolBars();
    void createBars();
    void dockBars();
    void showDocumentMenu(bool hasDocument);
    void updateTitle();

    void onSubWindowActivated(QMdiSubWindow *window);
    void onUnitChanged(int unit);
    void onZoomChanged(int index);

    // The edits and commands of the bars.
    void connectBars();
    // Marks the field's group edited when the operator changes its text.
    void watchField(QLineEdit *field, bool CMainFrame::*edited);
    void applyAreaField(int field, CMosellEditorView &view);
    void applyGuide(bool headLine, CMosellEditorView &view);
    void applyCaption(int type, QLineEdit *field, CMosellEditorView &view);
    void applyMargin(CMosellEditorView &view);
    void onRotationChanged(int index);
    void onPhotoTypeClicked();
    void onMarginStep(int steps);
    // "Add trim marks" and "Add file information": the box's state into the template.
    void onSheetFlagClicked(void (CMosellEditorDoc::*set)(bool), bool checked);
    void onAutoThumbnailClicked(bool checked);
    void onThumbnailTextFlagClicked(bool checked);
    void onThumbnailTextChanged();
    void onAddPassportPhoto();
    void onAddText();
    void onAddLogo();
    void onOpenImageFile();
    void onDeleteArea();
    // Refused input: the message, and the click that took the focus away
    // from the field does not act on the sheet.
    void refuse(CMosellEditorView &view);
    // An ID photo's guides fitted to its new size, copied to its group and shown.
    void fitGuides(CMosellEditorView &view);
    // The view's template redrawn and the preview refreshed.
    void redraw(CMosellEditorDoc &document);
    static int dpiOf(const CMosellEditorDoc &document);

    CMosellEditorDoc *activeDocument() const;
    // The active printer's resolution, 0 without a document.
    int activeDpi() const;
    // Input limits of the display unit on the area and guide fields.
    void applyUnitLimits(int unit);
    // The guide fields of a photo, empty for a portrait.
    void showGuides(const CObjectArea *area);
    void showTemplate();
    void showThumbnailSettings();
    void enableAreaFields(bool enable);
    void enablePhotoFields(bool enable);
    void enableTextField(bool enable);
    void enableLogoFields(bool enable);
    void enableAddButtons(bool enable);
    void enableTemplateBar(bool enable);
    void greyPreview();

    Prompter &m_prompter;
    TemplateDialogs &m_dialogs;
    CMainFrameClientWnd *m_clientWnd = nullptr;
    CTemplateInfoBar *m_templateBar = nullptr;
    CAreaInfoBar *m_areaBar = nullptr;
    CPhotoInfoBar *m_photoBar = nullptr;
    CThumbnailBar *m_thumbnailBar = nullptr;
    CLogoBar *m_logoBar = nullptr;
    CTextBar *m_textBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolBar *m_unitBar = nullptr;
    QToolBar *m_zoomBar = nullptr;
    QComboBox *m_unitList = nullptr;
    QComboBox *m_zoomList = nullptr;

    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_exportProofAction = nullptr;
    QAction *m_printProofAction = nullptr;
    QAction *m_fitAction = nullptr;
    QAction *m_toolSaveAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_toolUndoAction = nullptr;
    QAction *m_toolRedoAction = nullptr;
    // The undo stacks of the open templates; the active window's is active.
    QUndoGroup *m_undoGroup = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_documentFileActions;
    QList<QAction *> m_recentActions;
    QAction *m_noRecentAction = nullptr;

    // The document window whose view the bars show.
    QPointer<CChildFrame> m_activeChild;
    bool m_filling = false;
    bool m_areaEdited = false;
    bool m_photoEdited = false;
    bool m_textEdited = false;
    // The field changed last and the view that was active then: the edit
    // goes to that view's template even when another one became active.
    QPointer<QLineEdit> m_editedField;
    QPointer<CMosellEditorView> m_editedView;
};
