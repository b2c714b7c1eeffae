#pragma once

#include "cpackageitem.h"

#include <QString>

#include <optional>

class QWidget;

// The smaller dialogs the main dialog opens, behind one interface so the main
// dialog's commands can be tested with scripted answers. Each returns nothing
// when the operator cancelled.
class PackageDialogs
{
public:
    struct NewPackage
    {
        QString packageName;
        QString paperName; // the paper's size name, "3.5x5"
    };
    struct OpenedPackage
    {
        QString path;
        QString paperFolder; // "3x5" for the paper "3.5x5"
        QString packageName;
    };
    struct SaveAsTarget
    {
        QString path;
        QString packageName;
    };

    virtual ~PackageDialogs() = default;
    virtual std::optional<NewPackage> runNew(QWidget *parent) = 0;
    virtual std::optional<OpenedPackage> runOpen(QWidget *parent) = 0;
    virtual std::optional<SaveAsTarget> runSaveAs(QWidget *parent, const QString &packagePath) = 0;
    // add: a new item; otherwise item holds the values of the one being edited.
    virtual std::optional<CPackageItem> runItem(
        QWidget *parent, bool add, const QString &paperName, const CPackageItem &item)
        = 0;
    virtual void runAbout(QWidget *parent) = 0;
};
