#pragma once

#include <QString>

class QWidget;

// The folder and file choosers of the launcher, behind an interface so flows
// can be tested without a native dialog.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // An existing folder; empty when the user cancels.
    virtual QString chooseFolder(QWidget *parent) = 0;
    // A file name to save to (it need not exist; no overwrite question); empty
    // when the user cancels. filter is in Qt's form, defaultSuffix without dot.
    virtual QString chooseSaveFile(QWidget *parent, const QString &initialPath,
        const QString &filter, const QString &defaultSuffix)
        = 0;
};
