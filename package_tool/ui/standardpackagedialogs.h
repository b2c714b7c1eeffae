/*
 * Declares the PackageDialogs implementation that runs the real dialogs modally. It holds
 * references to the application and the prompter, which must outlive it, and hands them to the
 * dialogs that take them.
 */
#pragma once

#include "packagedialogs.h"

class CParvaneApp;
class Prompter;

// The real dialogs, run modally.
class StandardPackageDialogs : public PackageDialogs
{
public:
    StandardPackageDialogs(const CParvaneApp &app, Prompter &prompter);

    std::optional<NewPackage> runNew(QWidget *parent) override;
    std::optional<OpenedPackage> runOpen(QWidget *parent) override;
    std::optional<SaveAsTarget> runSaveAs(QWidget *parent, const QString &packagePath) override;
    std::optional<CPackageItem> runItem(
        QWidget *parent, bool add, const QString &paperName, const CPackageItem &item) override;
    void runAbout(QWidget *parent) override;

private:
    const CParvaneApp &m_app;
    Prompter &m_prompter;
};
