#pragma once

#include <QDialog>
#include <QString>

class CFileNameEdit;
class Prompter;
class QPushButton;

// A dialog that asks for one name: a label and a name field (id 1037) above
// Save and Cancel (ids 1 and 2). Save is off while the field is empty, and the
// field has the focus with its text selected when the dialog shows. Save
// closes the dialog only for a usable name (an unusable one is refused with
// the reason), and for a name already in use only after a Yes to the
// subclass's question.
class CNameDlg : public QDialog
{
    Q_OBJECT

public:
    QString GetName() const;
    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *saveButton() const { return m_saveButton; }

    void accept() override;

protected:
    struct Texts
    {
        QString title;
        QString label;
        QString save;
        QString cancel;
    };

    CNameDlg(const Texts &texts, int maxLength, Prompter &prompter, QWidget *parent);

    // Why the name cannot be used, shown before the dialog goes back to the
    // name with its text selected; empty for a usable name. By default the
    // name check's reason, so a name pasted past the key filter is caught too.
    virtual QString NameRefusal(const QString &name) const;
    // The question asked before a name in use is taken; empty for a free name.
    virtual QString OverwriteQuestion(const QString &name) const = 0;

    void showEvent(QShowEvent *event) override;

private:
    Prompter &m_prompter;
    CFileNameEdit *m_nameEdit;
    QPushButton *m_saveButton;
};
