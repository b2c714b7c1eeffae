#pragma once

#include "cappbasedialog.h"
#include "cpackageitem.h"

class CNameListCtrl;
class CParvaneApp;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The item dialog: template type, template, print quantity and logo of a new
// item (add mode) or of the item being edited.
class CPackgeItemEditDlg : public CAppBaseDialog
{
    Q_OBJECT
public:
    explicit CPackgeItemEditDlg(const CParvaneApp &app, QWidget *parent = nullptr);

    void SetAddMode(bool add) { m_add = add; }
    void SetPaperName(const QString &name) { m_paperName = name; }
    void SetItem(const CPackageItem &item) { m_item = item; }
    const CPackageItem &GetItem() const { return m_item; }

    QComboBox *typeCombo() const { return m_typeCombo; }
    QComboBox *quantityCombo() const { return m_quantityCombo; }
    QCheckBox *logoCheck() const { return m_logoCheck; }
    CNameListCtrl *templateList() const { return m_templateList; }
    QPushButton *okButton() const { return m_okButton; }

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void fillTemplateList();
    void onTypeChanged();
    bool isPreInstalledType() const;

    const CParvaneApp &m_app;
    bool m_add = true;
    QString m_paperName;
    CPackageItem m_item; // never owned: its setters mark nothing
    CNameListCtrl *m_templateList;
    QComboBox *m_typeCombo;
    QComboBox *m_quantityCombo;
    QPushButton *m_okButton;
    QCheckBox *m_logoCheck;
    QGroupBox *m_quantityGroup;
    QGroupBox *m_logoGroup;
};
