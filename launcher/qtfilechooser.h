#pragma once

#include "filechooser.h"

// The real choosers: Qt's file dialogs.
class QtFileChooser : public FileChooser
{
public:
    QString chooseFolder(QWidget *parent) override;
    QString chooseSaveFile(QWidget *parent, const QString &initialPath, const QString &filter,
        const QString &defaultSuffix) override;
};
