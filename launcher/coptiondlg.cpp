/*
 * Builds a dialog with a single General tab that works on its own CUserConfigInfo, kept in
 * appDataFolder. The page is given the configuration and user settings and filled before it is
 * shown. OK hands the values to the settings, saves them, reloads the language and only then
 * closes; Cancel saves nothing.
 */
#include "coptiondlg.h"

#include "cconfiginfo.h"
#include "coptgeneraltabdlg.h"
#include "kavelostrings.h"
#include "prompter.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

COptionDlg::COptionDlg(const CConfigInfo *config, Prompter &prompter, FileChooser &chooser,
    const QString &appDataFolder, QWidget *parent)
    : QDialog(parent)
    , m_userConfig(appDataFolder)
    , m_prompter(prompter)
    , m_tabs(new QTabWidget(this))
    , m_page(new COptGeneralTabDlg(chooser))
{
    setObjectName(QStringLiteral("131"));
    setWindowTitle(KaveloStrings::text(KaveloStrings::Options));
    m_tabs->setObjectName(QStringLiteral("1009"));

    m_page->SetConfigInfo(config);
    m_page->SetUserConfigInfo(&m_userConfig);
    // initPage needs both pointers, so it runs after the two setters.
    m_page->initPage();
    m_page->setContentsMargins(5, 5, 5, 5);
    m_tabs->addTab(m_page, KaveloStrings::text(KaveloStrings::GeneralTab));
    m_tabs->setCurrentIndex(0);

    auto *ok = new QPushButton(KaveloStrings::text(KaveloStrings::Ok), this);
    ok->setObjectName(QStringLiteral("1"));
    // Unlike the launcher, this dialog lets Enter press OK.
    ok->setDefault(true);
    auto *cancel = new QPushButton(KaveloStrings::text(KaveloStrings::Cancel), this);
    cancel->setObjectName(QStringLiteral("2"));
    connect(ok, &QPushButton::clicked, this, &COptionDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &COptionDlg::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void COptionDlg::accept()
{
    // The page's values must reach m_userConfig before Save writes it.
    m_page->ApplyValues();
    // A failed save is said, and the dialog stays open: the restart question
    // that follows OK would otherwise promise changes that were never stored.
    if (!m_userConfig.Save()) {
        m_prompter.warn(KaveloStrings::text(KaveloStrings::SettingsNotSaved));
        return;
    }
    // The language is reloaded only after a successful save, and before the dialog reports
    // Accepted, which is what leads the launcher to its restart question.
    if (m_reloadLanguage)
        m_reloadLanguage();
    QDialog::accept();
}
