#pragma once

#include <QDialog>

class CFileNameEdit;
class CIdPhotoCustomTemplateInfo;
class Prompter;
class QPushButton;

// "Save settings": the name under which the New dialog saves its ID-photo
// values as a custom setting. Asks before reusing the name of a setting.
class CSaveIDPhotoSettingDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 32;

    // settings: the current printer's custom settings, or none.
    CSaveIDPhotoSettingDlg(
        const CIdPhotoCustomTemplateInfo *settings, Prompter &prompter, QWidget *parent = nullptr);

    void SetName(const QString &name);
    QString GetName() const { return m_name; }

    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *saveButton() const { return m_saveButton; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onNameChanged(const QString &text);

    const CIdPhotoCustomTemplateInfo *m_settings;
    Prompter &m_prompter;
    QString m_name;
    CFileNameEdit *m_nameEdit;
    QPushButton *m_saveButton;
};
