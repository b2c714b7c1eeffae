/*
 * Implements PackageDialogs with the program's real dialogs. Each method builds its dialog on the
 * stack and runs it with exec(). Any result other than Accepted becomes nullopt. Only after
 * acceptance are the dialog's getters read into the returned struct, and the dialog is destroyed
 * when the method returns.
 */
#include "standardpackagedialogs.h"

#include "caboutdlg.h"
#include "cpackagenewdlg.h"
#include "cpackageopendlg.h"
#include "cpackgeitemeditdlg.h"
#include "csaveasdlg.h"

StandardPackageDialogs::StandardPackageDialogs(const CParvaneApp &app, Prompter &prompter)
    : m_app(app)
    , m_prompter(prompter)
{ }

std::optional<PackageDialogs::NewPackage> StandardPackageDialogs::runNew(QWidget *parent)
{
    CPackageNewDlg dialog(m_app, m_prompter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NewPackage { dialog.GetPackageName(), dialog.GetPaperName() };
}

std::optional<PackageDialogs::OpenedPackage> StandardPackageDialogs::runOpen(QWidget *parent)
{
    CPackageOpenDlg dialog(m_app, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return OpenedPackage { dialog.GetPath(), dialog.GetPaperFolder(), dialog.GetPackageName() };
}

std::optional<PackageDialogs::SaveAsTarget> StandardPackageDialogs::runSaveAs(
    QWidget *parent, const QString &packagePath)
{
    CSaveAsDlg dialog(m_prompter, parent);
    // The target is set before exec, so the dialog opens holding the given package path.
    dialog.SetTarget(packagePath);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SaveAsTarget { dialog.GetPath(), dialog.GetName() };
}

std::optional<CPackageItem> StandardPackageDialogs::runItem(
    QWidget *parent, bool add, const QString &paperName, const CPackageItem &item)
{
    CPackgeItemEditDlg dialog(m_app, parent);
    dialog.SetAddMode(add);
    dialog.SetPaperName(paperName);
    // In add mode the passed item never reaches the dialog, so its values are ignored.
    if (!add)
        dialog.SetItem(item);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetItem();
}

void StandardPackageDialogs::runAbout(QWidget *parent)
{
    CAboutDlg dialog(parent);
    // The result of exec is ignored: the about box gives nothing back.
    dialog.exec();
}
