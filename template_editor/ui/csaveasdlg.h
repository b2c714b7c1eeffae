#pragma once

#include "cnamedlg.h"

// "Save as": a new name for the open template. The new path keeps the
// template's paper folder and pixel-size folder; only the name's own folder
// and file change. Asks before naming an existing template.
class CSaveAsDlg : public CNameDlg
{
    Q_OBJECT

public:
    explicit CSaveAsDlg(Prompter &prompter, QWidget *parent = nullptr);

    // Takes the current template path apart; an empty path sets nothing.
    void SetPath(const QString &path);
    // paper-folder path + "/" + name + "/" + pixel-size folder + "/" + name + ".ini"
    QString GetPath() const;

protected:
    QString OverwriteQuestion(const QString &name) const override;

private:
    QString m_paperFolderPath; // up to and including the paper folder, no trailing '/'
    QString m_pixelSizeFolder;
};
