#pragma once

#include "templatedialogs.h"

#include <QList>
#include <QStringList>

// Tessmark's dialogs answered from values set by the test; records what each
// was asked. An unset answer is a cancel.
class ScriptedDialogs : public TemplateDialogs
{
public:
    std::optional<NewSheet> newSheet;
    std::optional<QString> openPath;
    std::optional<QString> saveAsPath;

    QList<int> newUnits; // the unit each New dialog opened in
    QList<QWidget *> parents; // the parent of every dialog shown
    int openCalls = 0;
    QStringList saveAsProposals;
    int aboutCalls = 0;

    std::optional<NewSheet> runNew(QWidget *parent, int unit) override
    {
        parents.append(parent);
        newUnits.append(unit);
        return newSheet;
    }
    std::optional<QString> runOpen(QWidget *parent) override
    {
        parents.append(parent);
        ++openCalls;
        return openPath;
    }
    std::optional<QString> runSaveAs(QWidget *parent, const QString &path) override
    {
        parents.append(parent);
        saveAsProposals.append(path);
        return saveAsPath;
    }
    std::optional<CIdPhotoPassportTemplate> runPassportSize(QWidget *parent, int) override
    {
        parents.append(parent);
        return std::nullopt;
    }
    std::optional<QString> chooseLogoFile(QWidget *parent, const QString &) override
    {
        parents.append(parent);
        return std::nullopt;
    }
    void runAbout(QWidget *parent) override
    {
        parents.append(parent);
        ++aboutCalls;
    }
    std::optional<ProofExport> runExportProof(QWidget *parent, const QString &) override
    {
        parents.append(parent);
        return std::nullopt;
    }
    std::optional<ProofPrint> runPrintProof(QWidget *parent, QPrinter &) override
    {
        parents.append(parent);
        return std::nullopt;
    }
};
