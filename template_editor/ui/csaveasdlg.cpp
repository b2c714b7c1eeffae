/*
 * Splits the open template's path into its paper folder and pixel-size folder, then builds a new
 * path from those two folders and a new name. SetPath has to run before GetPath, because GetPath
 * only joins what SetPath stored. OverwriteQuestion returns an empty string when nothing exists at
 * the new path.
 */
#include "csaveasdlg.h"

#include "cfilenameedit.h"
#include "cmosellfile.h"
#include "namecheck.h"
#include "tessmarkstrings.h"

#include <QFileInfo>

namespace {

// The text before the last '/' (no trailing '/'), and what follows it.
QString dropLastComponent(const QString &folder, QString *last = nullptr)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (last)
        *last = folder.mid(slash + 1);
    // With no '/' the whole text counts as the last component and the part before it is empty.
    return slash < 0 ? QString() : folder.left(slash);
}

} // namespace

CSaveAsDlg::CSaveAsDlg(Prompter &prompter, QWidget *parent)
    : CNameDlg({ tr("Save as"), tr("Name:"), tr("Save"), tr("Cancel") }, NameCheck::kMaxLength,
        prompter, parent)
{ }

void CSaveAsDlg::SetPath(const QString &path)
{
    if (path.isEmpty())
        return;
    const qsizetype slash = path.lastIndexOf(u'/');
    QString folder = slash < 0 ? QString() : path.left(slash + 1);
    // Trailing slashes are stripped so that the next split yields a folder name rather than an
    // empty string.
    while (folder.endsWith(u'/'))
        folder.chop(1);
    // For example, "P/T/S/T.ini" leaves folder "P/T/S". That split gives pixel-size folder "S" and
    // leaves "P/T", and the next line reduces that to "P".
    folder = dropLastComponent(folder, &m_pixelSizeFolder);
    m_paperFolderPath = dropLastComponent(folder); // drops the template's own folder
    nameEdit()->setText(CMosellFile::templateName(path));
}

QString CSaveAsDlg::GetPath() const
{
    const QString name = GetName();
    return m_paperFolderPath + u'/' + name + u'/' + m_pixelSizeFolder + u'/' + name + u'.'
        + CMosellFile::kTemplateExtension;
}

QString CSaveAsDlg::OverwriteQuestion(const QString &name) const
{
    // An empty question means there is nothing to overwrite.
    if (!QFileInfo::exists(GetPath()))
        return {};
    return TessmarkStrings::text(TessmarkStrings::SaveOverwrite)
        .replace(QStringLiteral("%s"), name);
}
