#include "qtfilechooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The folder the chooser's dialog shows when it opens; the dialog is cancelled.
QString startFolderOfTheDialog()
{
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    QtFileChooser chooser;
    EXPECT_TRUE(chooser.chooseFolder(nullptr).isEmpty());
    return shown;
}

} // namespace

// Kavelo runs in its programs' folder (installed, a system folder), so the
// folder browser must not open there: it opens in the user's home folder.
TEST(QtFileChooserTest, FolderBrowserOpensInTheHomeFolderNotTheWorkingFolder)
{
    QTemporaryDir home;
    QTemporaryDir working;
    ASSERT_TRUE(home.isValid() && working.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWorking = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir::setCurrent(working.path()));

    const QString shown = startFolderOfTheDialog();

    QDir::setCurrent(oldWorking);
    qputenv("HOME", oldHome);
    EXPECT_EQ(shown, QDir(home.path()).absolutePath());
}
