/*
 * Draws a template as a PNG or PDF proof, or writes its file thumbnail, for the printer named in
 * the configuration. After the options are checked, SaveFolderCheck reads the template first, so
 * an unusable one is reported with a plain reason. The template is then opened as Tessmark opens
 * it, and the opened document's sheet feeds either ThumbnailRenderer or SheetProof. Unreadable
 * input or unwritable output returns 2, and success prints the output path.
 */
#include "rendercommand.h"

#include "cdib.h"
#include "clioutput.h"
#include "cliworkspace.h"
#include "cmoselleditordoc.h"
#include "collectingprompter.h"
#include "cprinterinfo.h"
#include "kavelocli.h"
#include "savefoldercheck.h"
#include "sheetproof.h"
#include "thumbnailrenderer.h"

#include <QFileInfo>

namespace {

const QString kCommand = QStringLiteral("render");

} // namespace

int RenderCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    KaveloCli::addWorkspaceOptions(parser, false);
    parser.addOptions({
        { QStringLiteral("out"),
            QStringLiteral("The PNG or PDF file to write (BMP or PNG with "
                           "--thumbnail)."),
            QStringLiteral("file") },
        { QStringLiteral("guides"), QStringLiteral("Draw the head and chin lines of ID photos.") },
        { QStringLiteral("dpi"),
            QStringLiteral("Output resolution (default: the printer's, the "
                           "paper's full pixel size)."),
            QStringLiteral("N") },
        { QStringLiteral("thumbnail"),
            QStringLiteral("Write the 160 x 120 thumbnail exactly as Tessmark's save does.") },
    });
    parser.addPositionalArgument(QStringLiteral("template"), QStringLiteral("The template (.ini)."),
        QStringLiteral("TEMPLATE"));
    const int parsed = KaveloCli::parse(parser, kCommand,
        QStringLiteral("Draws a template as the editor shows it at print resolution: logos, photo "
                       "areas with the face silhouette, texts and trim marks. The paper's size "
                       "comes from the configuration, so --cfg and --prt are needed."),
        arguments);
    if (parsed >= 0)
        return parsed;
    const auto usage = [](const QString &text) { return KaveloCli::usageError(kCommand, text); };
    if (parser.positionalArguments().size() != 1)
        return usage(QStringLiteral("one template expected"));
    for (const char *required : { "cfg", "prt", "out" }) {
        if (!parser.isSet(QLatin1String(required)))
            return usage(QStringLiteral("--%1 is missing").arg(QLatin1String(required)));
    }
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(QStringLiteral("out"));
    // Lower-cased, so "OUT.PNG" counts as .png for the thumbnail test.
    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool thumbnail = parser.isSet(QStringLiteral("thumbnail"));
    const std::optional<SheetProof::Format> format = SheetProof::formatOf(out);
    // A thumbnail needs .bmp or .png; otherwise SheetProof::formatOf must recognise the name, and
    // the format it gives is used when writing.
    if (thumbnail ? suffix != QLatin1String("bmp") && suffix != QLatin1String("png") : !format)
        return usage(thumbnail ? QStringLiteral("--out must end in .bmp or .png")
                               : QStringLiteral("--out must end in .png or .pdf"));

    CliWorkspace workspace;
    QString error;
    // render offers no --save, so "/" fills the save folder's place.
    if (!workspace.load(parser.value(QStringLiteral("cfg")), parser.value(QStringLiteral("prt")),
            QStringLiteral("/"), error))
        return usage(error);
    const int printerDpi = workspace.printer()->GetDpi();
    int dpi = printerDpi;
    if (parser.isSet(QStringLiteral("dpi"))) {
        bool ok = false;
        dpi = parser.value(QStringLiteral("dpi")).toInt(&ok);
        // The printer's dpi is the ceiling, e.g. 300 accepts 1 to 300; the default draws at the
        // printer's full pixel size.
        if (!ok || dpi < 1 || dpi > printerDpi)
            return usage(QStringLiteral("--dpi must lie between 1 and %1").arg(printerDpi));
    }

    // Checked first for a plain reason; then opened as Tessmark opens it.
    CSheet checked;
    Findings findings;
    // readTemplate fills findings with the reason a template is rejected, and they are printed as
    // lines before exit code 2.
    if (!SaveFolderCheck::readTemplate(path, &workspace, checked, findings)) {
        findings.printLines();
        return KaveloCli::UsageError;
    }
    // Collects any question the open would ask instead of showing it.
    CollectingPrompter prompter;
    CMosellEditorDoc::Environment environment = workspace.tessmark().MakeDocumentEnvironment();
    environment.prompter = &prompter;
    CMosellEditorDoc document(environment);
    // A file that passed the check can still fail here, with only this short message.
    if (!document.OnOpenDocument(path)) {
        CliOutput::error(path + QStringLiteral(": cannot be opened"));
        return KaveloCli::UsageError;
    }

    if (thumbnail) {
        const std::unique_ptr<CDib> dib
            = ThumbnailRenderer::MakeFileThumbnail(document.sheet(), document.GetThumbnailText());
        // A null thumbnail counts as not written; .bmp goes through CDib::Save and .png through
        // the bitmap's own save.
        const bool written = suffix == QLatin1String("bmp") ? dib && dib->Save(out)
                                                            : dib && dib->GetBitmap()->save(out);
        if (!written) {
            CliOutput::error(out + QStringLiteral(": cannot be written"));
            return KaveloCli::UsageError;
        }
        CliOutput::out(out);
        return KaveloCli::Success;
    }

    // Gets both the printer's dpi and the chosen one, which are equal unless --dpi was given.
    const SheetProof proof(
        document.sheet(), printerDpi, dpi, parser.isSet(QStringLiteral("guides")));
    // Only AtomicWrite's Written result counts as success; the program name is passed along with
    // the output.
    const bool written
        = proof.write(out, *format, KaveloCli::kProgramName) == AtomicWrite::Result::Written;
    if (!written) {
        CliOutput::error(out + QStringLiteral(": cannot be written"));
        return KaveloCli::UsageError;
    }
    CliOutput::out(out);
    return KaveloCli::Success;
}
