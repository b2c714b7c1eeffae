/*
 * Declares the New dialog, which gives the chosen paper size and package name after a successful
 * accept. The app and the prompter are held by reference and must outlive the dialog. The widget
 * getters expose its controls to callers.
 */
#pragma once

#include "cappbasedialog.h"

class CFileNameEdit;
class CParvaneApp;
class Prompter;
class QComboBox;
class QPushButton;

// "New": the paper and the name of a new package.
class CPackageNewDlg : public CAppBaseDialog
{
    Q_OBJECT
public:
    CPackageNewDlg(const CParvaneApp &app, Prompter &prompter, QWidget *parent = nullptr);

    QString GetPackageName() const { return m_packageName; }
    QString GetPaperName() const { return m_paperName; }

    QComboBox *paperCombo() const { return m_paperCombo; }
    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *okButton() const { return m_okButton; }

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    const CParvaneApp &m_app;
    Prompter &m_prompter;
    QString m_packageName;
    QString m_paperName;
    QComboBox *m_paperCombo;
    CFileNameEdit *m_nameEdit;
    QPushButton *m_okButton;
};
