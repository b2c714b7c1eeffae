#pragma once

#include <QDialog>

class CFileNameEdit;
class Prompter;
class QPushButton;

// "Save as": a new name for the open template. The new path keeps the
// template's paper folder and pixel-size folder; only the name's own folder
// and file change. Asks before naming an existing template.
class CSaveAsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 32;

    explicit CSaveAsDlg(Prompter &prompter, QWidget *parent = nullptr);

    // Takes the current template path apart; an empty path sets nothing.
    void SetPath(const QString &path);
    // paper-folder path + "/" + name + "/" + pixel-size folder + "/" + name + ".ini"
    QString GetPath() const;
    QString GetName() const { return m_name; }

    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *saveButton() const { return m_saveButton; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onNameChanged(const QString &text);

    Prompter &m_prompter;
    QString m_paperFolderPath; // up to and including the paper folder, no trailing '/'
    QString m_pixelSizeFolder;
    QString m_name;
    CFileNameEdit *m_nameEdit;
    QPushButton *m_saveButton;
};
