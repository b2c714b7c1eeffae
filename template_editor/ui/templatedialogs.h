#pragma once

#include "cidphotopassporttemplate.h"
#include "cnewsheetinfo.h"

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// The dialogs Tessmark's commands open, behind one interface so the commands
// can be tested with scripted answers. Each returns nothing when the operator
// cancelled.
class TemplateDialogs
{
public:
    struct NewSheet
    {
        CNewSheetInfo info;
        int unit = 0; // the display unit chosen in the dialog
    };
    struct ProofExport
    {
        QString path;
        bool guides = false; // draw the head and chin lines of ID photos
    };
    struct ProofPrint
    {
        bool fitToPage = false; // otherwise printed at its true size
        bool guides = false;
    };

    virtual ~TemplateDialogs() = default;
    // The New dialog, opened in the display unit.
    virtual std::optional<NewSheet> runNew(QWidget *parent, int unit) = 0;
    // The Open dialog: the chosen template file.
    virtual std::optional<QString> runOpen(QWidget *parent) = 0;
    // The Save As dialog: the template path rebuilt with the new name.
    virtual std::optional<QString> runSaveAs(QWidget *parent, const QString &path) = 0;
    // The passport-size list, custom settings first, in the display unit.
    virtual std::optional<CIdPhotoPassportTemplate> runPassportSize(QWidget *parent, int unit) = 0;
    // The logo image chooser, starting from the current file.
    virtual std::optional<QString> chooseLogoFile(QWidget *parent, const QString &current) = 0;
    virtual void runAbout(QWidget *parent) = 0;
    // The file chooser of a proof, starting at the suggested file.
    virtual std::optional<ProofExport> runExportProof(QWidget *parent, const QString &suggested)
        = 0;
    // The system's print dialog, which sets the printer up.
    virtual std::optional<ProofPrint> runPrintProof(QWidget *parent, QPrinter &printer) = 0;
};
