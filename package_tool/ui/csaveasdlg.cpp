#include "csaveasdlg.h"

#include "cfilenameedit.h"
#include "parvanestrings.h"
#include "prompter.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSaveAsDlg::CSaveAsDlg(Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_nameEdit(new CFileNameEdit(this))
{
    setWindowTitle(ParvaneStrings::text(ParvaneStrings::SaveAsTitle));
    m_nameEdit->setObjectName(QStringLiteral("1037"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    auto *buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(
        ParvaneStrings::text(ParvaneStrings::SaveButton), QDialogButtonBox::AcceptRole);
    m_saveButton->setDefault(true);
    buttons->addButton(ParvaneStrings::text(ParvaneStrings::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveAsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveAsDlg::reject);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CSaveAsDlg::onNameChanged);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(ParvaneStrings::text(ParvaneStrings::PackageNameLabel), this));
    row->addWidget(m_nameEdit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    m_saveButton->setEnabled(false);
}

void CSaveAsDlg::SetTarget(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_folder = info.path();
    m_packageName = info.completeBaseName();
    m_nameEdit->setText(m_packageName);
}

QString CSaveAsDlg::GetPath() const
{
    return m_folder + u'/' + m_packageName + QStringLiteral(".txt");
}

void CSaveAsDlg::showEvent(QShowEvent *event)
{
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
    QDialog::showEvent(event);
}

void CSaveAsDlg::onNameChanged(const QString &text)
{
    m_packageName = text;
    m_saveButton->setEnabled(!text.isEmpty());
}

void CSaveAsDlg::accept()
{
    if (m_packageName.isEmpty())
        return;
    if (QFileInfo::exists(GetPath())
        && m_prompter.askYesNo(
               m_packageName + u'\n' + ParvaneStrings::text(ParvaneStrings::AlreadyExists),
               Prompter::Icon::Warning)
            != Prompter::Answer::Yes)
        return;
    QDialog::accept();
}
