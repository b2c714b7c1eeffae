#pragma once

#include "templatedialogs.h"

class Prompter;
class TessmarkWorkspace;

// The real dialogs, run modally with the program's printer, ID-photo entry,
// folders and disk check.
class StandardTemplateDialogs : public TemplateDialogs
{
public:
    StandardTemplateDialogs(const TessmarkWorkspace &workspace, Prompter &prompter);

    std::optional<NewSheet> runNew(QWidget *parent, int unit) override;
    std::optional<QString> runOpen(QWidget *parent) override;
    std::optional<QString> runSaveAs(QWidget *parent, const QString &path) override;
    std::optional<CIdPhotoPassportTemplate> runPassportSize(QWidget *parent, int unit) override;
    std::optional<QString> chooseLogoFile(QWidget *parent, const QString &current) override;
    void runAbout(QWidget *parent) override;
    std::optional<ProofExport> runExportProof(QWidget *parent, const QString &suggested) override;
    std::optional<ProofPrint> runPrintProof(QWidget *parent, QPrinter &printer) override;

    // The logo chooser's filter: "Picture Files (*.bmp *.jpg *.jpeg *.jpe)".
    static QString logoFileFilter();

private:
    const TessmarkWorkspace &m_workspace;
    Prompter &m_prompter;
};
