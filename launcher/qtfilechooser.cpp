#include "qtfilechooser.h"

#include <QDir>
#include <QFileDialog>

QString QtFileChooser::chooseFolder(QWidget *parent)
{
    // Kavelo runs in its programs' folder, a system folder once installed: the
    // browser starts in the user's home folder instead, as a desktop's does.
    return QFileDialog::getExistingDirectory(parent, QString(), QDir::homePath());
}

QString QtFileChooser::chooseSaveFile(QWidget *parent, const QString &initialPath,
    const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The settings file is opened and added to, never overwritten blindly.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
