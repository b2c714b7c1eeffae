#include "rendercommand.h"

#include "cdib.h"
#include "clioutput.h"
#include "cliworkspace.h"
#include "cmoselleditordoc.h"
#include "collectingprompter.h"
#include "cprinterinfo.h"
#include "kavelocli.h"
#include "savefoldercheck.h"
#include "sheetpainter.h"
#include "thumbnailrenderer.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

const QString kCommand = QStringLiteral("render");
constexpr double kInchesPerMetre = 39.3700787;

bool writePdf(const QImage &image, const QString &path, int dpi)
{
    QPdfWriter writer(path);
    writer.setCreator(KaveloCli::kProgramName);
    writer.setResolution(dpi);
    // The page has the paper's physical size: its pixels at the output resolution.
    writer.setPageSize(QPageSize(QSizeF(double(image.width()) / dpi, double(image.height()) / dpi),
        QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    return painter.end();
}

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
    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool thumbnail = parser.isSet(QStringLiteral("thumbnail"));
    if (thumbnail ? suffix != QLatin1String("bmp") && suffix != QLatin1String("png")
                  : suffix != QLatin1String("png") && suffix != QLatin1String("pdf"))
        return usage(thumbnail ? QStringLiteral("--out must end in .bmp or .png")
                               : QStringLiteral("--out must end in .png or .pdf"));

    CliWorkspace workspace;
    QString error;
    if (!workspace.load(parser.value(QStringLiteral("cfg")), parser.value(QStringLiteral("prt")),
            QStringLiteral("/"), error))
        return usage(error);
    const int printerDpi = workspace.printer()->GetDpi();
    int dpi = printerDpi;
    if (parser.isSet(QStringLiteral("dpi"))) {
        bool ok = false;
        dpi = parser.value(QStringLiteral("dpi")).toInt(&ok);
        if (!ok || dpi < 1 || dpi > printerDpi)
            return usage(QStringLiteral("--dpi must lie between 1 and %1").arg(printerDpi));
    }

    // Checked first for a plain reason; then opened as Tessmark opens it.
    CSheet checked;
    Findings findings;
    if (!SaveFolderCheck::readTemplate(path, &workspace, checked, findings)) {
        findings.printLines();
        return KaveloCli::UsageError;
    }
    CollectingPrompter prompter;
    CMosellEditorDoc::Environment environment = workspace.tessmark().MakeDocumentEnvironment();
    environment.prompter = &prompter;
    CMosellEditorDoc document(environment);
    if (!document.OnOpenDocument(path)) {
        CliOutput::error(path + QStringLiteral(": cannot be opened"));
        return KaveloCli::UsageError;
    }

    if (thumbnail) {
        const std::unique_ptr<CDib> dib
            = ThumbnailRenderer::MakeFileThumbnail(document.sheet(), document.GetThumbnailText());
        const bool written = suffix == QLatin1String("bmp") ? dib && dib->Save(out)
                                                            : dib && dib->GetBitmap()->save(out);
        if (!written) {
            CliOutput::error(out + QStringLiteral(": cannot be written"));
            return KaveloCli::UsageError;
        }
        CliOutput::out(out);
        return KaveloCli::Success;
    }

    const double scale = double(dpi) / printerDpi;
    const QSize paper = document.GetPaperSize();
    const QSize size(qRound(paper.width() * scale), qRound(paper.height() * scale));
    document.SetScale(scale);
    document.SetCentring(size.width(), size.height());
    document.SetScrollPosition(0, 0);
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(dpi * kInchesPerMetre));
    {
        QPainter painter(&image);
        // The printed sheet: no editing frames, guides only when asked for.
        SheetPainter::Options preview;
        preview.trackerFrames = false;
        preview.guidesOnEveryIdPhoto = parser.isSet(QStringLiteral("guides"));
        SheetPainter(preview).paint(painter, document.sheet(), size);
    }
    const bool written
        = suffix == QLatin1String("pdf") ? writePdf(image, out, dpi) : image.save(out, "PNG");
    if (!written) {
        CliOutput::error(out + QStringLiteral(": cannot be written"));
        return KaveloCli::UsageError;
    }
    CliOutput::out(out);
    return KaveloCli::Success;
}
