/*
 * Asks for a new name for the open package in the folder of its current file. SetTarget splits
 * that file's path into folder and base name, and GetPath joins them again after the operator
 * edits the name. Any name passes here, since the save's own checks report what is wrong, and the
 * dialog asks only when GetPath names an existing file.
 */
#include "csaveasdlg.h"

#include "cfilenameedit.h"
#include "cpackagedata.h"
#include "namecheck.h"
#include "parvanestrings.h"

#include <QFileInfo>

CSaveAsDlg::CSaveAsDlg(Prompter &prompter, QWidget *parent)
    : CNameDlg({ ParvaneStrings::text(ParvaneStrings::SaveAsTitle),
                   ParvaneStrings::text(ParvaneStrings::PackageNameLabel),
                   ParvaneStrings::text(ParvaneStrings::SaveButton),
                   ParvaneStrings::text(ParvaneStrings::Cancel) },
        NameCheck::kMaxLength, prompter, parent)
{ }

void CSaveAsDlg::SetTarget(const QString &path)
{
    // An empty path leaves both the folder and the target empty.
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_target = path;
    m_folder = info.path();
    nameEdit()->setName(info.completeBaseName());
}

QString CSaveAsDlg::GetPath() const
{
    // With the target "/p/3x5/Card.TXT" and the name "Card" kept, the target itself is returned
    // rather than "Card.txt".
    if (!m_target.isEmpty() && GetName() == QFileInfo(m_target).completeBaseName())
        return m_target;
    return m_folder + u'/' + CPackageData::FileName(GetName());
}

QString CSaveAsDlg::NameRefusal(const QString &) const
{
    return {}; // the save checks the name and says what is wrong with it
}

QString CSaveAsDlg::OverwriteQuestion(const QString &name) const
{
    if (!QFileInfo::exists(GetPath()))
        return {};
    return name + u'\n' + ParvaneStrings::text(ParvaneStrings::AlreadyExists);
}
