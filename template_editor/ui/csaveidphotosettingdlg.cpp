#include "csaveidphotosettingdlg.h"

#include "cfilenameedit.h"
#include "cidphotocustomtemplateinfo.h"
#include "tessmarkstrings.h"

CSaveIDPhotoSettingDlg::CSaveIDPhotoSettingDlg(
    const CIdPhotoCustomTemplateInfo *settings, Prompter &prompter, QWidget *parent)
    : CNameDlg({ tr("Save settings"), tr("Template name:"), tr("Save"), tr("Cancel") },
          kMaxNameLength, prompter, parent)
    , m_settings(settings)
{ }

void CSaveIDPhotoSettingDlg::SetName(const QString &name)
{
    nameEdit()->setText(name.left(kMaxNameLength));
}

bool CSaveIDPhotoSettingDlg::IsUsableName(const QString &name) const
{
    // The name becomes a section of the settings file; "printer" is the
    // file's own section.
    return CNameDlg::IsUsableName(name) && !CIdPhotoCustomTemplateInfo::IsReservedName(name);
}

QString CSaveIDPhotoSettingDlg::OverwriteQuestion(const QString &name) const
{
    if (!m_settings || !m_settings->FindByName(name))
        return {};
    return TessmarkStrings::text(TessmarkStrings::SaveOverwrite).replace(QStringLiteral("%s"), name);
}
