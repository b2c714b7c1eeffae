#pragma once

#include "cpackagedata.h"
#include "cpackagesave.h"

#include <QDialog>

class CFileNameEdit;
class CListPackageItemCtrl;
class CParvaneApp;
class PackageDialogs;
class Prompter;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class VolumeProvider;

// Parvane's main window: one package at a time is created or opened, edited in
// the item list and saved into the printer's package folder.
class CParvaneDlg : public QDialog
{
    Q_OBJECT
public:
    // A save needs more than this many bytes free for the user on the volume.
    static constexpr quint64 kMinFreeBytes = CPackageSave::kMinFreeBytes;

    CParvaneDlg(const CParvaneApp &app, Prompter &prompter, const VolumeProvider &volumes,
        PackageDialogs &dialogs, QWidget *parent = nullptr);
    ~CParvaneDlg() override;

    // The commands, as menus, keys and buttons reach them.
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnClose();
    void OnExit();
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnUp();
    void OnDown();

    // The checks and the write, in their order; false after telling the operator why.
    // nameToCheck is the name the package is saved under. askOverwrite false: the
    // operator already agreed to replace the file at path (the "Save as" dialog asks).
    bool SavePackage(const QString &path, const QString &nameToCheck, bool askOverwrite = true);
    // The file the package was created, opened or last saved as, while the name
    // field keeps that name; else package folder + paper folder + "/" + name field + ".txt".
    QString packagePath() const;

    const CPackageData &package() const { return m_package; }
    QString currentPackageName() const { return m_currentName; }
    bool isPackageOpen() const { return m_packageOpen; }

    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QLabel *paperLabel() const { return m_paperLabel; }
    CListPackageItemCtrl *itemList() const { return m_list; }
    // The buttons by their control ids, which are also their object names.
    enum class ButtonId {
        New = 1014,
        Open = 1015,
        Save = 1016,
        Add = 1003,
        Edit = 1004,
        Remove = 1005,
        Up = 1006,
        Down = 1007,
    };
    QPushButton *button(ButtonId id) const;
    QMenuBar *menuBar() const { return m_menuBar; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *saveAsAction() const { return m_saveAsAction; }
    // View > Thumbnails: whether the item list shows each template's thumbnail.
    QAction *thumbnailsAction() const { return m_thumbnailsAction; }
    // True while the menus of an open package (menu 130) are shown.
    bool showsPackageMenu() const { return m_showsPackageMenu; }

    void reject() override; // Esc acts as Exit

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class CloseAnswer { Closed, Cancelled };

    void buildControls();
    void buildMenus();
    void showMenu(bool packageOpen);
    CloseAnswer askSaveAndClose();
    void fillList();
    void showThumbnails(bool shown);
    // The name cells' thumbnails, or none while they are hidden.
    void decorateRows();
    void reload();
    void updateButtons();
    void selectRow(int row);
    int selectedRow() const;
    void onCellEdited(int row, int column);
    // path: the file opened; empty for a new package.
    void openPackage(const QString &name, const QString &paper, const QString &path = {});

    const CParvaneApp &m_app;
    Prompter &m_prompter;
    const VolumeProvider &m_volumes;
    PackageDialogs &m_dialogs;
    CPackageData m_package;
    QString m_currentName;
    QString m_currentPath; // the current package's file, under its own name
    bool m_packageOpen = false;
    bool m_showsPackageMenu = false;

    CFileNameEdit *m_nameEdit = nullptr;
    QLabel *m_paperLabel = nullptr;
    CListPackageItemCtrl *m_list = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_noPackageFile = nullptr; // menu 129
    QMenu *m_noPackageHelp = nullptr;
    QMenu *m_packageFile = nullptr; // menu 130
    QMenu *m_packageHelp = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QMenu *m_viewMenu = nullptr; // in both menu sets
    QAction *m_thumbnailsAction = nullptr;
};
