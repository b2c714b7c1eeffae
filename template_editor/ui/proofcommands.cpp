/*
 * Runs the two proof commands on a document. exportProof asks for a file, finds the format from
 * its path, and writes a SheetProof there. printProof asks for print options and paints the proof
 * on the printer's page. Both build the proof from the document's sheet, the printer's dpi (0
 * without printer information) and the chosen guides setting, and report failures through the
 * prompter.
 */
#include "proofcommands.h"

#include "cmoselleditordoc.h"
#include "cprinterinfo.h"
#include "prompter.h"
#include "sheetproof.h"
#include "templatedialogs.h"
#include "tessmarkstrings.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace {

int printerDpi(const CMosellEditorDoc &document)
{
    const CPrinterInfo *printer = document.GetPrinterInfo();
    return printer ? printer->GetDpi() : 0;
}

} // namespace

QString ProofCommands::suggestedPath(const CMosellEditorDoc &document)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known or it does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The document's title plus ".pdf", inside that folder.
    return QDir(folder).filePath(document.GetTitle() + QStringLiteral(".pdf"));
}

void ProofCommands::exportProof(QWidget *parent, const CMosellEditorDoc &document)
{
    using S = TessmarkStrings;
    const std::optional<TemplateDialogs::ProofExport> chosen
        = m_dialogs.runExportProof(parent, suggestedPath(document));
    if (!chosen)
        return;
    // Native separators are used only in the messages; the write itself takes the path as chosen.
    const QString path = QDir::toNativeSeparators(chosen->path);
    const std::optional<SheetProof::Format> format = SheetProof::formatOf(chosen->path);
    // A path whose format cannot be told from it is refused before anything is written.
    if (!format) {
        m_prompter.warn(S::text(S::ProofFormatRefused).arg(path));
        return;
    }
    const SheetProof proof(document.sheet(), printerDpi(document), chosen->guides);
    // Each result other than Written gets its own warning; a successful write shows nothing.
    switch (proof.write(chosen->path, *format, S::programName())) {
    case AtomicWrite::Result::Written:
        break;
    case AtomicWrite::Result::NotCreated:
        m_prompter.warn(S::text(S::ProofNotCreated).arg(path));
        break;
    case AtomicWrite::Result::NotWritten:
        m_prompter.warn(S::text(S::ProofNotWritten).arg(path));
        break;
    }
}

void ProofCommands::printProof(QWidget *parent, const CMosellEditorDoc &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.GetTitle());
    const QSize paper = document.GetPaperSize();
    printer.setPageOrientation(
        paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const std::optional<TemplateDialogs::ProofPrint> asked
        = m_dialogs.runPrintProof(parent, printer);
    if (!asked)
        return;
    // The printable area is read before the page is taken whole, which puts
    // the painter's origin at the paper's corner so the sheet can be centred
    // on the paper itself.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    printer.setFullPage(true);
    const QRectF paperRect = printer.paperRect(QPrinter::DevicePixel);
    const SheetProof proof(document.sheet(), printerDpi(document), asked->guides);
    QPainter painter;
    // Returns only when both begin and end succeed; any other outcome falls through to the
    // warning.
    if (painter.begin(&printer)) {
        proof.paintOnPage(painter, paperRect, printable, printer.resolution(), asked->fitToPage);
        if (painter.end())
            return;
    }
    // The message names the output file when printing to a file, and the printer otherwise.
    const QString name = printer.outputFileName().isEmpty()
        ? printer.printerName()
        : QDir::toNativeSeparators(printer.outputFileName());
    m_prompter.warn(TessmarkStrings::text(TessmarkStrings::ProofPrintFailed).arg(name));
}
