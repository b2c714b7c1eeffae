#pragma once

#include "cidphotopassporttemplate.h"

#include <QDialog>

#include <optional>

class CIdPhotoPrtInfo;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The passport-size list ("Open"): the custom settings, then the passport sizes
// of the printer's ID-photo entry, with their sizes in the display unit; gives
// the chosen one.
class COpenPassportDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COpenPassportDlg(QWidget *parent = nullptr);

    // idPhotoPrinter may be none: the list is then empty. dpi is the printer's.
    void SetIdPhotoEntry(const CIdPhotoPrtInfo *idPhotoPrinter, int dpi);
    void SetUnit(int unit) { m_unit = unit; }
    // Fills the list; exec() calls it when not done yet.
    void initialize();
    int exec() override;

    // A copy of the chosen record, none before OK.
    std::optional<CIdPhotoPassportTemplate> GetSelection() const { return m_selection; }

    QTreeWidget *sizeList() const { return m_list; }
    QPushButton *okButton() const { return m_okButton; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const CIdPhotoPassportTemplate *recordAt(int row) const;

    const CIdPhotoPrtInfo *m_idPhotoPrinter = nullptr;
    int m_dpi = 0;
    int m_unit = 0;
    bool m_initialized = false;
    std::optional<CIdPhotoPassportTemplate> m_selection;
    QTreeWidget *m_list;
    QPushButton *m_okButton;
};
