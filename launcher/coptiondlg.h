#pragma once

#include "cuserconfiginfo.h"

#include <QDialog>

#include <functional>

class CConfigInfo;
class COptGeneralTabDlg;
class FileChooser;
class Prompter;
class QTabWidget;

// The options dialog: one "General" tab. OK stores the language and the
// settings file and reloads the language; Cancel stores nothing.
class COptionDlg : public QDialog
{
    Q_OBJECT

public:
    // appDataFolder stands for the user's application-data folder.
    COptionDlg(const CConfigInfo *config, Prompter &prompter, FileChooser &chooser,
        const QString &appDataFolder, QWidget *parent = nullptr);

    void setLanguageReloader(std::function<void()> reload) { m_reloadLanguage = std::move(reload); }

public slots:
    void accept() override;

private:
    CUserConfigInfo m_userConfig;
    Prompter &m_prompter;
    QTabWidget *m_tabs;
    COptGeneralTabDlg *m_page;
    std::function<void()> m_reloadLanguage;
};
