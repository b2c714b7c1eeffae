/*
 * Implements each TemplateDialogs call the same way: build the matching dialog on the stack, feed
 * it the workspace's printer, ID-photo entry, folders and disk check, and run it modally. Any
 * result but Accepted becomes an empty optional. The workspace and prompter are held by reference,
 * so both must outlive this object.
 */
#include "standardtemplatedialogs.h"

#include "caboutdlg.h"
#include "cnewsheetdlg.h"
#include "copendlg.h"
#include "copenpassportdlg.h"
#include "cprinterinfo.h"
#include "csaveasdlg.h"
#include "prooffiledialog.h"
#include "proofprintdialog.h"
#include "tessmarkstrings.h"
#include "tessmarkworkspace.h"

#include <QFileDialog>
#include <QFileInfo>

StandardTemplateDialogs::StandardTemplateDialogs(
    const TessmarkWorkspace &workspace, Prompter &prompter)
    : m_workspace(workspace)
    , m_prompter(prompter)
{ }

std::optional<TemplateDialogs::NewSheet> StandardTemplateDialogs::runNew(QWidget *parent, int unit)
{
    CNewSheetDlg dialog(m_prompter, parent);
    dialog.SetPrinter(m_workspace.GetPrinter());
    dialog.SetIdPhotoEntry(m_workspace.GetIdPhotoEntry());
    dialog.SetUnit(unit);
    dialog.SetSaveFolder(m_workspace.GetSaveFolder());
    // The lambda captures this, so the dialog asks the workspace at the moment it checks, not a
    // value copied here.
    dialog.SetDiskCheck([this](quint64 bytes) { return m_workspace.CheckDisk(bytes); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NewSheet { dialog.GetNewSheetInfo(), dialog.GetUnit() };
}

std::optional<QString> StandardTemplateDialogs::runOpen(QWidget *parent)
{
    COpenDlg dialog(parent);
    dialog.SetIdPhotoFolder(m_workspace.GetIdPhotoFolder());
    dialog.SetPrinter(m_workspace.GetPrinter(), m_workspace.GetIdPhotoEntry());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetPath();
}

std::optional<QString> StandardTemplateDialogs::runSaveAs(QWidget *parent, const QString &path)
{
    CSaveAsDlg dialog(m_prompter, parent);
    dialog.SetPath(path);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetPath();
}

std::optional<CIdPhotoPassportTemplate> StandardTemplateDialogs::runPassportSize(
    QWidget *parent, int unit)
{
    COpenPassportDlg dialog(parent);
    const CPrinterInfo *printer = m_workspace.GetPrinter();
    // With no printer the dialog is given a DPI of 0.
    dialog.SetIdPhotoEntry(m_workspace.GetIdPhotoEntry(), printer ? printer->GetDpi() : 0);
    dialog.SetUnit(unit);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetSelection();
}

QString StandardTemplateDialogs::logoFileFilter()
{
    return TessmarkStrings::text(TessmarkStrings::PictureFiles)
        + QStringLiteral(" (*.bmp *.jpg *.jpeg *.jpe)");
}

std::optional<QString> StandardTemplateDialogs::chooseLogoFile(
    QWidget *parent, const QString &current)
{
    // An empty result means the chooser was cancelled. A path that is not an existing regular file
    // is refused as well, so only an existing file is returned.
    const QString file = QFileDialog::getOpenFileName(parent, QString(), current, logoFileFilter());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    return file;
}

void StandardTemplateDialogs::runAbout(QWidget *parent)
{
    CAboutDlg dialog(parent);
    // The result is ignored, because the About box has nothing to hand back.
    dialog.exec();
}

std::optional<TemplateDialogs::ProofExport> StandardTemplateDialogs::runExportProof(
    QWidget *parent, const QString &suggested)
{
    ProofFileDialog dialog(parent, suggested);
    // An accepted dialog with no selected file still counts as cancelled, so constFirst() below
    // never sees an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ProofExport { dialog.selectedFiles().constFirst(), dialog.guides() };
}

std::optional<TemplateDialogs::ProofPrint> StandardTemplateDialogs::runPrintProof(
    QWidget *parent, QPrinter &printer)
{
    ProofPrintDialog dialog(printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog has already set up the printer itself; only the two Proof-tab choices are
    // returned.
    return ProofPrint { dialog.fitToPage(), dialog.guides() };
}
