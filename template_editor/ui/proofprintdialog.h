#pragma once

#include <QPrintDialog>

class QCheckBox;

// The system's print dialog for a proof, with a tab for how the sheet is put
// on the page: at its true size unless "Fit to page" is ticked, and with or
// without the ID-photo guides.
class ProofPrintDialog : public QPrintDialog
{
    Q_OBJECT

public:
    ProofPrintDialog(QPrinter &printer, QWidget *parent);

    bool fitToPage() const;
    bool guides() const;

private:
    QCheckBox *m_fitToPage = nullptr;
    QCheckBox *m_guides = nullptr;
};
