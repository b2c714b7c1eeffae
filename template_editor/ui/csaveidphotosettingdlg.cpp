/*
 * Asks for the name of an ID-photo custom setting. It refuses the reserved name before the base
 * checks run, and asks before replacing a setting that already has the name.
 */
#include "csaveidphotosettingdlg.h"

#include "cfilenameedit.h"
#include "cidphotocustomtemplateinfo.h"
#include "namecheck.h"
#include "tessmarkstrings.h"

CSaveIDPhotoSettingDlg::CSaveIDPhotoSettingDlg(
    const CIdPhotoCustomTemplateInfo *settings, Prompter &prompter, QWidget *parent)
    : CNameDlg({ tr("Save settings"), tr("Template name:"), tr("Save"), tr("Cancel") },
        NameCheck::kMaxLength, prompter, parent)
    , m_settings(settings)
{ }

void CSaveIDPhotoSettingDlg::SetName(const QString &name)
{
    // A longer name is cut to NameCheck::kMaxLength before it reaches the field.
    nameEdit()->setText(name.left(NameCheck::kMaxLength));
}

QString CSaveIDPhotoSettingDlg::NameRefusal(const QString &name) const
{
    // The name becomes a section of the settings file; "printer" is the
    // file's own section.
    if (CIdPhotoCustomTemplateInfo::IsReservedName(name))
        return tr("\"%1\" is the name the settings file keeps for its printer. Please choose "
                  "another name.")
            .arg(name);
    // Every other name goes through the base dialog's checks.
    return CNameDlg::NameRefusal(name);
}

QString CSaveIDPhotoSettingDlg::OverwriteQuestion(const QString &name) const
{
    // Without settings there is no setting to replace, so no question is asked.
    if (!m_settings || !m_settings->FindByName(name))
        return {};
    return TessmarkStrings::text(TessmarkStrings::SaveOverwrite)
        .replace(QStringLiteral("%s"), name);
}
