/*
 * Declares the Open dialog, which gives the selected package's file path, paper folder name and
 * display name; all three are set only by a successful accept. The app is held by reference and
 * must outlive the dialog. The getters for the paper combo, the list and OK expose its controls.
 */
#pragma once

#include "cappbasedialog.h"

class CNameListCtrl;
class CParvaneApp;
class QComboBox;
class QPushButton;

// "Open package": a paper, then one of the package files of its folder.
class CPackageOpenDlg : public CAppBaseDialog
{
    Q_OBJECT
public:
    explicit CPackageOpenDlg(const CParvaneApp &app, QWidget *parent = nullptr);

    QString GetPath() const { return m_path; }
    QString GetPaperFolder() const { return m_paperFolder; }
    QString GetPackageName() const { return m_packageName; }

    QComboBox *paperCombo() const { return m_paperCombo; }
    CNameListCtrl *packageList() const { return m_list; }
    QPushButton *okButton() const { return m_okButton; }

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void fillList();
    QString selectedPaperFolder() const;

    const CParvaneApp &m_app;
    QString m_path;
    QString m_paperFolder;
    QString m_packageName;
    QComboBox *m_paperCombo;
    CNameListCtrl *m_list;
    QPushButton *m_okButton;
};
