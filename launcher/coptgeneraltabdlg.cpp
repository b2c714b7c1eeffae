/*
 * Fills a language combo from the program configuration's languages and a path control from the
 * user settings, then writes the edited path and the chosen language's code back in ApplyValues.
 * The combo's row number is the language's index in CConfigInfo, which is how ApplyValues turns
 * the selection back into a code.
 */
#include "coptgeneraltabdlg.h"

#include "cconfiginfo.h"
#include "ceditbrowsesavectrl.h"
#include "cuserconfiginfo.h"
#include "kavelostrings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

COptGeneralTabDlg::COptGeneralTabDlg(FileChooser &chooser, QWidget *parent)
    : QWidget(parent)
    , m_pathCtrl(new CEditBrowseSaveCtrl(chooser, this))
    , m_languageBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("132"));
    m_languageBox->setObjectName(QStringLiteral("1010"));
    m_pathCtrl->setObjectName(QStringLiteral("1012"));
    m_pathCtrl->setFilter(KaveloStrings::text(KaveloStrings::IniFileFilter));
    m_pathCtrl->setDefaultSuffix(QStringLiteral("ini"));
    m_pathCtrl->setMinimumWidth(320);

    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(KaveloStrings::text(KaveloStrings::LanguageLabel), m_languageBox);
    layout->addRow(KaveloStrings::text(KaveloStrings::ConfigFileLabel), m_pathCtrl);
}

void COptGeneralTabDlg::initPage()
{
    QString code;
    // Without user settings the code stays empty and m_path keeps its earlier value.
    if (m_userConfig) {
        m_userConfig->Load();
        m_path = m_userConfig->GetUserConfigPath();
        code = m_userConfig->GetLanguage();
    }
    m_languageBox->clear();
    // The first language is the fallback when no code matches. The matched flag makes the first of
    // several equal codes win: for codes eng, deu, deu and a saved code deu, row 1 is selected.
    m_selectedLanguage = 0;
    bool matched = false;
    const int count = m_config ? m_config->GetLanguageCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CAppLanguageInfo *language = m_config->GetLanguage(i);
        m_languageBox->addItem(language->GetName());
        // Codes are compared exactly: "deu" is no match for "DEU".
        if (!matched && language->GetCode() == code) {
            m_selectedLanguage = i;
            matched = true;
        }
    }
    m_pathCtrl->setText(m_path);
    // With no languages the box gets no selection at all.
    m_languageBox->setCurrentIndex(count > 0 ? m_selectedLanguage : -1);
}

void COptGeneralTabDlg::ApplyValues()
{
    m_path = m_pathCtrl->text();
    m_selectedLanguage = m_languageBox->currentIndex();
    if (!m_userConfig)
        return;
    m_userConfig->SetUserConfigPath(m_path);
    const CAppLanguageInfo *language
        = m_config ? m_config->GetLanguage(m_selectedLanguage) : nullptr;
    // When no language can be looked up, the stored language is left unchanged, but the path is
    // still set.
    if (language)
        m_userConfig->SetLanguage(language->GetCode());
}
