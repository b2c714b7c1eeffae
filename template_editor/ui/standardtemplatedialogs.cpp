#include "standardtemplatedialogs.h"

#include "caboutdlg.h"
#include "cmoselleditorapp.h"
#include "cnewsheetdlg.h"
#include "copendlg.h"
#include "copenpassportdlg.h"
#include "cprinterinfo.h"
#include "csaveasdlg.h"
#include "tessmarkstrings.h"

#include <QFileDialog>
#include <QFileInfo>

StandardTemplateDialogs::StandardTemplateDialogs(CMosellEditorApp &app, Prompter &prompter)
    : m_app(app)
    , m_prompter(prompter)
{ }

std::optional<TemplateDialogs::NewSheet> StandardTemplateDialogs::runNew(QWidget *parent, int unit)
{
    CNewSheetDlg dialog(m_prompter, parent);
    dialog.SetPrinter(m_app.GetPrinter());
    dialog.SetIdPhotoEntry(m_app.GetIdPhotoEntry());
    dialog.SetUnit(unit);
    dialog.SetSaveFolder(m_app.GetSaveFolder());
    dialog.SetDiskCheck([this](quint64 bytes) { return m_app.CheckDisk(bytes); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NewSheet { dialog.GetNewSheetInfo(), dialog.GetUnit() };
}

std::optional<QString> StandardTemplateDialogs::runOpen(QWidget *parent)
{
    COpenDlg dialog(parent);
    dialog.SetIdPhotoFolder(m_app.GetIdPhotoFolder());
    dialog.SetPrinter(m_app.GetPrinter(), m_app.GetIdPhotoEntry());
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
    const CPrinterInfo *printer = m_app.GetPrinter();
    dialog.SetIdPhotoEntry(m_app.GetIdPhotoEntry(), printer ? printer->GetDpi() : 0);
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
    const QString file = QFileDialog::getOpenFileName(parent, QString(), current, logoFileFilter());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    return file;
}

void StandardTemplateDialogs::runAbout(QWidget *parent)
{
    CAboutDlg dialog(parent);
    dialog.exec();
}
