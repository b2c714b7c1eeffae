#pragma once

#include <QDialog>

class CFileNameEdit;
class Prompter;
class QPushButton;

// "Save as": a new name for the open package, in the same folder. Asks before
// naming an existing file; the other checks belong to the save itself.
class CSaveAsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 32;

    explicit CSaveAsDlg(Prompter &prompter, QWidget *parent = nullptr);

    // Splits the current package path into folder and name.
    void SetTarget(const QString &path);
    QString GetPath() const; // folder + "/" + name + ".txt"
    QString GetPackageName() const { return m_packageName; }

    CFileNameEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *saveButton() const { return m_saveButton; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onNameChanged(const QString &text);

    Prompter &m_prompter;
    QString m_folder; // without trailing '/'
    QString m_packageName;
    CFileNameEdit *m_nameEdit;
    QPushButton *m_saveButton;
};
