#pragma once

#include <QString>

class CMosellEditorDoc;
class Prompter;
class QWidget;
class TemplateDialogs;

// File > Export Proof and Print Proof: ask through the dialogs, draw the
// document's sheet as the printer prints it and tell the operator why a
// proof was not made. Neither touches the document.
class ProofCommands
{
public:
    ProofCommands(TemplateDialogs &dialogs, Prompter &prompter)
        : m_dialogs(dialogs)
        , m_prompter(prompter)
    { }

    // The file the export dialog starts with: the template's name as a PDF
    // in the user's documents folder, away from the printer's save folder.
    static QString suggestedPath(const CMosellEditorDoc &document);

    void exportProof(QWidget *parent, const CMosellEditorDoc &document);
    void printProof(QWidget *parent, const CMosellEditorDoc &document);

private:
    TemplateDialogs &m_dialogs;
    Prompter &m_prompter;
};
