/*
 * Extends the print dialog with a Proof tab holding two check boxes and a note. Once exec()
 * returns Accepted, the dialog has set up the QPrinter it was given. The caller then reads
 * fitToPage() and guides().
 */
#include "proofprintdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

ProofPrintDialog::ProofPrintDialog(QPrinter &printer, QWidget *parent)
    : QPrintDialog(&printer, parent)
{
    setWindowTitle(tr("Print Proof"));
    // A proof is one page: there is no range to choose.
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    auto *tab = new QWidget(this);
    // setOptionTabs labels each tab with its widget's window title, so this text becomes the tab's
    // name.
    tab->setWindowTitle(tr("Proof"));
    m_fitToPage = new QCheckBox(tr("&Fit to page"), tab);
    m_fitToPage->setObjectName(QStringLiteral("proofFitToPage"));
    m_guides = new QCheckBox(tr("G&uides (head and chin lines of ID photos)"), tab);
    m_guides->setObjectName(QStringLiteral("proofGuides"));
    auto *note = new QLabel(
        tr("Without \"Fit to page\" the sheet is printed at its true size, centred on the page, "
           "so that it can be checked with a ruler."),
        tab);
    note->setWordWrap(true);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_fitToPage);
    layout->addWidget(m_guides);
    layout->addWidget(note);
    // The stretch keeps the boxes and note at the top when the tab is taller than its contents.
    layout->addStretch();
    setOptionTabs({ tab });
}

bool ProofPrintDialog::fitToPage() const
{
    return m_fitToPage->isChecked();
}

bool ProofPrintDialog::guides() const
{
    return m_guides->isChecked();
}
