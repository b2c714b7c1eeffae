#pragma once

#include <QWidget>

class CConfigInfo;
class CEditBrowseSaveCtrl;
class CUserConfigInfo;
class FileChooser;
class QComboBox;

// The "General" page of the options: interface language and settings file.
class COptGeneralTabDlg : public QWidget
{
    Q_OBJECT

public:
    COptGeneralTabDlg(FileChooser &chooser, QWidget *parent = nullptr);

    virtual void SetConfigInfo(const CConfigInfo *config) { m_config = config; }
    virtual void SetUserConfigInfo(CUserConfigInfo *userConfig) { m_userConfig = userConfig; }
    // Hands the chosen path and language to the user settings (not saved yet).
    virtual void ApplyValues();

    // Loads the user settings and fills the controls; the pointers must be set.
    void initPage();

private:
    const CConfigInfo *m_config = nullptr;
    CUserConfigInfo *m_userConfig = nullptr;
    CEditBrowseSaveCtrl *m_pathCtrl;
    QComboBox *m_languageBox;
    QString m_path;
    int m_selectedLanguage = 0;
};
