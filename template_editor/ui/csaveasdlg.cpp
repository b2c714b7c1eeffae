#include "csaveasdlg.h"

#include "cfilenameedit.h"
#include "cmosellfile.h"
#include "prompter.h"
#include "tessmarkstrings.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text before the last '/' (no trailing '/'), and what follows it.
QString dropLastComponent(const QString &folder, QString *last = nullptr)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (last)
        *last = folder.mid(slash + 1);
    return slash < 0 ? QString() : folder.left(slash);
}

} // namespace

CSaveAsDlg::CSaveAsDlg(Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_nameEdit(new CFileNameEdit(this))
{
    setWindowTitle(tr("Save as"));
    m_nameEdit->setObjectName(QStringLiteral("1037"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    m_nameEdit->setMinimumWidth(220);
    auto *label = new QLabel(tr("Name:"), this);
    label->setBuddy(m_nameEdit);

    auto *buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_saveButton->setObjectName(QStringLiteral("1"));
    m_saveButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveAsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveAsDlg::reject);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CSaveAsDlg::onNameChanged);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_nameEdit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    onNameChanged(QString());
}

void CSaveAsDlg::SetPath(const QString &path)
{
    if (path.isEmpty())
        return;
    const qsizetype slash = path.lastIndexOf(u'/');
    QString folder = slash < 0 ? QString() : path.left(slash + 1);
    while (folder.endsWith(u'/'))
        folder.chop(1);
    m_name = CMosellFile::templateName(path);
    folder = dropLastComponent(folder, &m_pixelSizeFolder);
    m_paperFolderPath = dropLastComponent(folder); // drops the template's own folder
    m_nameEdit->setText(m_name);
}

QString CSaveAsDlg::GetPath() const
{
    return m_paperFolderPath + u'/' + m_name + u'/' + m_pixelSizeFolder + u'/' + m_name + u'.'
        + CMosellFile::kTemplateExtension;
}

void CSaveAsDlg::showEvent(QShowEvent *event)
{
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
    QDialog::showEvent(event);
}

void CSaveAsDlg::onNameChanged(const QString &text)
{
    m_name = text;
    m_saveButton->setEnabled(!text.isEmpty());
}

void CSaveAsDlg::accept()
{
    // A pasted name bypasses the key filter; "../x" would leave the paper folder.
    if (!CFileNameEdit::IsAcceptableName(m_name)) {
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    if (QFileInfo::exists(GetPath())) {
        const QString question = TessmarkStrings::text(TessmarkStrings::SaveOverwrite)
                                     .replace(QStringLiteral("%s"), m_name);
        if (m_prompter.askYesNo(question, Prompter::Icon::Warning) != Prompter::Answer::Yes)
            return;
    }
    QDialog::accept();
}
