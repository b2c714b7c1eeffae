#include "csaveidphotosettingdlg.h"

#include "cfilenameedit.h"
#include "cidphotocustomtemplateinfo.h"
#include "prompter.h"
#include "tessmarkstrings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSaveIDPhotoSettingDlg::CSaveIDPhotoSettingDlg(
    const CIdPhotoCustomTemplateInfo *settings, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_nameEdit(new CFileNameEdit(this))
{
    setWindowTitle(tr("Save settings"));
    m_nameEdit->setObjectName(QStringLiteral("1037"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    m_nameEdit->setMinimumWidth(220);
    auto *label = new QLabel(tr("Template name:"), this);
    label->setBuddy(m_nameEdit);

    auto *buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_saveButton->setObjectName(QStringLiteral("1"));
    m_saveButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveIDPhotoSettingDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveIDPhotoSettingDlg::reject);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CSaveIDPhotoSettingDlg::onNameChanged);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_nameEdit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    onNameChanged(QString());
}

void CSaveIDPhotoSettingDlg::SetName(const QString &name)
{
    m_nameEdit->setText(name.left(kMaxNameLength));
}

void CSaveIDPhotoSettingDlg::showEvent(QShowEvent *event)
{
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
    QDialog::showEvent(event);
}

void CSaveIDPhotoSettingDlg::onNameChanged(const QString &text)
{
    m_name = text;
    m_saveButton->setEnabled(!text.isEmpty());
}

void CSaveIDPhotoSettingDlg::accept()
{
    // The name becomes a section of the settings file and may come from a
    // paste, which the key filter never sees; "printer" is the file's own section.
    if (!CFileNameEdit::IsAcceptableName(m_name)
        || CIdPhotoCustomTemplateInfo::IsReservedName(m_name)) {
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    if (m_settings && m_settings->FindByName(m_name)) {
        const QString question = TessmarkStrings::text(TessmarkStrings::SaveOverwrite)
                                     .replace(QStringLiteral("%s"), m_name);
        if (m_prompter.askYesNo(question, Prompter::Icon::Warning) != Prompter::Answer::Yes)
            return;
    }
    QDialog::accept();
}
