#pragma once

#include "cnamedlg.h"

class CIdPhotoCustomTemplateInfo;

// "Save settings": the name under which the New dialog saves its ID-photo
// values as a custom setting. Asks before reusing the name of a setting.
class CSaveIDPhotoSettingDlg : public CNameDlg
{
    Q_OBJECT

public:
    // settings: the current printer's custom settings, or none.
    CSaveIDPhotoSettingDlg(
        const CIdPhotoCustomTemplateInfo *settings, Prompter &prompter, QWidget *parent = nullptr);

    void SetName(const QString &name);

protected:
    QString NameRefusal(const QString &name) const override;
    QString OverwriteQuestion(const QString &name) const override;

private:
    const CIdPhotoCustomTemplateInfo *m_settings;
};
