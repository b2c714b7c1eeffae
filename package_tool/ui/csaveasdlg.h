#pragma once

#include "cnamedlg.h"

// "Save as": a new name for the open package, in the same folder. Asks before
// naming an existing file; the other checks belong to the save itself.
class CSaveAsDlg : public CNameDlg
{
    Q_OBJECT

public:
    explicit CSaveAsDlg(Prompter &prompter, QWidget *parent = nullptr);

    // Splits the current package path into folder and name.
    void SetTarget(const QString &path);
    // folder + "/" + name + ".txt"; the target itself while its name is kept,
    // so a file whose extension is in capitals is saved over, not beside.
    QString GetPath() const;

protected:
    QString NameRefusal(const QString &name) const override;
    QString OverwriteQuestion(const QString &name) const override;

private:
    QString m_folder; // without trailing '/'
    QString m_target;
};
