#pragma once

#include <QDialog>

class CIdPhotoPrtInfo;
class CPrinterInfo;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Open": the templates saved for one paper size of the current printer, found
// under every category folder of the ID-photo folder; gives the chosen
// template file's path.
class COpenDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COpenDlg(QWidget *parent = nullptr);

    // The folder is taken with a trailing '/'. idPhotoPrinter may be none.
    void SetIdPhotoFolder(const QString &folder);
    void SetPrinter(const CPrinterInfo *printer, const CIdPhotoPrtInfo *idPhotoPrinter);
    // Fills the size list and the template list; exec() calls it when not done yet.
    void initialize();
    int exec() override;

    QString GetPath() const { return m_path; }

    QComboBox *sizeCombo() const { return m_sizeCombo; }
    QTreeWidget *templateList() const { return m_templateList; }
    QPushButton *okButton() const { return m_okButton; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillTemplates();
    void onSelectionChanged();
    void onDoubleClicked(QTreeWidgetItem *item);
    // Folder names standing for the selected size.
    QString paperFolder() const;
    QString pixelSizeFolder() const;

    QString m_idPhotoFolder;
    const CPrinterInfo *m_printer = nullptr;
    const CIdPhotoPrtInfo *m_idPhotoPrinter = nullptr;
    bool m_initialized = false;
    QString m_path;
    QComboBox *m_sizeCombo;
    QTreeWidget *m_templateList;
    QPushButton *m_okButton;
};
