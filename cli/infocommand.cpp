/*
 * Runs the info subcommand for exactly one template or package. The file is read into a model and
 * turned into a JSON object, which is either printed as JSON or rendered as aligned text by
 * printTemplate and printPackage. Those two functions read only that JSON, so both outputs come
 * from the same values. Millimetres and paper details appear only when --cfg and --prt load a
 * workspace whose printer has a paper matching the template's ribbon.
 */
#include "infocommand.h"

#include "clioutput.h"
#include "cliworkspace.h"
#include "cmeasureinfo.h"
#include "cpackagedata.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "kavelocli.h"
#include "profilefile.h"
#include "savefoldercheck.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Rotation is stored in quarter turns, so a stored 3 becomes 270 degrees.
constexpr int kDegreesPerStep = 90;

// The returned name is the JSON "kind" and also decides how printTemplate formats the area's line;
// an unknown type is reported as "area".
QString kindName(int type)
{
    switch (type) {
    case CObjectArea::kTypeImage:
        return QStringLiteral("photo");
    case CObjectArea::kTypeText:
        return QStringLiteral("file-information");
    case CObjectArea::kTypeEditableText:
        return QStringLiteral("text");
    case CObjectArea::kTypeLogo:
        return QStringLiteral("logo");
    default:
        return QStringLiteral("area");
    }
}

// Width and height come from Width() and Height() rather than the right and bottom edges, so
// printed rectangles read as an origin plus a size.
QJsonObject rectJson(const CRect &r)
{
    return { { QStringLiteral("left"), r.left }, { QStringLiteral("top"), r.top },
        { QStringLiteral("width"), r.Width() }, { QStringLiteral("height"), r.Height() } };
}

// Millimetres as Tessmark's fields show them.
QJsonObject rectMmJson(const CRect &r, int dpi)
{
    // The millimetre text is converted with QString::toInt, which gives 0 for text that is not a
    // plain integer.
    const auto mm = [dpi](int px) {
        return CMeasureInfo::PixelToText(px, CMeasureInfo::Millimetre, dpi).toInt();
    };
    return { { QStringLiteral("left"), mm(r.left) }, { QStringLiteral("top"), mm(r.top) },
        { QStringLiteral("width"), mm(r.Width()) }, { QStringLiteral("height"), mm(r.Height()) } };
}

QJsonObject areaJson(const CObjectArea &area, int dpi)
{
    QJsonObject entry { { QStringLiteral("kind"), kindName(area.GetType()) },
        { QStringLiteral("rect"), rectJson(area.GetPaperRect()) },
        { QStringLiteral("rotation"), area.GetRotation() * kDegreesPerStep } };
    // A dpi of 0 means no printer is known; then "rectMm" is left out, and printTemplate checks
    // for that key with contains.
    if (dpi > 0)
        entry.insert(QStringLiteral("rectMm"), rectMmJson(area.GetPaperRect(), dpi));
    switch (area.GetType()) {
    case CObjectArea::kTypeImage: {
        // The cast relies on the type code: only areas reporting kTypeImage reach this branch.
        const auto &photo = static_cast<const CImageArea &>(area);
        entry.insert(QStringLiteral("group"), photo.GetCaption());
        entry.insert(QStringLiteral("photoType"),
            photo.GetPhotoType() == CImageArea::kIdPhoto ? QStringLiteral("id-photo")
                                                         : QStringLiteral("portrait"));
        entry.insert(QStringLiteral("photo"), rectJson(photo.GetViewport()));
        // Only ID photos get "guides". For a portrait, toObject on the missing key gives an empty
        // object, so printTemplate prints no guide values.
        if (photo.GetPhotoType() == CImageArea::kIdPhoto)
            entry.insert(QStringLiteral("guides"),
                QJsonObject { { QStringLiteral("headLine"), photo.GetHeadLine() },
                    { QStringLiteral("faceSize"), photo.GetFaceSize() } });
        break;
    }
    case CObjectArea::kTypeLogo:
        // The file name as the template names it; a missing file empties the area's own.
        entry.insert(QStringLiteral("file"), area.GetCaption());
        break;
    // Text areas, file-information boxes and unknown types all put their caption under "text".
    default:
        entry.insert(QStringLiteral("text"), area.GetCaption());
        break;
    }
    return entry;
}

QJsonObject templateJson(const CSheet &sheet, const QString &path, const CliWorkspace &workspace)
{
    // Without a loaded workspace or a printer, dpi stays 0, which turns off every millimetre value
    // in areaJson.
    const CPrinterInfo *printer = workspace.isLoaded() ? workspace.printer() : nullptr;
    const int dpi = printer ? printer->GetDpi() : 0;
    QJsonObject document { { QStringLiteral("kind"), QStringLiteral("template") },
        { QStringLiteral("path"), path }, { QStringLiteral("name"), sheet.name() },
        { QStringLiteral("ribbon"), sheet.ribbon() },
        { QStringLiteral("cutMargin"), sheet.cutMargin() },
        { QStringLiteral("trimMark"), sheet.trimMark() },
        { QStringLiteral("trimMarkLength"), sheet.trimMarkLength() },
        { QStringLiteral("fileInformation"), sheet.hasFileInfo() } };
    // The paper block, "dpi" and "cutMarginMm" are added only when the printer has a paper whose
    // id equals the ribbon. Without such a paper, printTemplate prints pixels only.
    if (const CPaperInfo *paper = printer ? printer->FindPaperById(sheet.ribbon()) : nullptr) {
        document.insert(QStringLiteral("paper"),
            QJsonObject { { QStringLiteral("size"), paper->GetSize() },
                { QStringLiteral("model"), paper->GetModelName() },
                { QStringLiteral("width"), paper->GetPixelWidth() },
                { QStringLiteral("height"), paper->GetPixelHeight() },
                { QStringLiteral("safe"), rectJson(paper->GetSafeRect()) } });
        document.insert(QStringLiteral("dpi"), dpi);
        document.insert(
            QStringLiteral("cutMarginMm"), CMeasureInfo::PixelToMarginText(sheet.cutMargin(), dpi));
    }
    QJsonArray areas;
    // A generic lambda is used so one body can walk each of the four area lists. The calls below
    // fix the output order: photos, file-information boxes, texts, then logos.
    const auto addAll = [&](const auto &list) {
        for (const auto &area : list) {
            // File-information boxes belong to the sheet only while shown.
            if (area->GetType() == CObjectArea::kTypeText && !sheet.hasFileInfo())
                continue;
            areas.append(areaJson(*area, dpi));
        }
    };
    addAll(sheet.imageAreas());
    addAll(sheet.textAreas());
    addAll(sheet.editableTextAreas());
    addAll(sheet.logoAreas());
    document.insert(QStringLiteral("areas"), areas);
    return document;
}

// Formats a rectangle as "left,top widthxheight", for example "10,20 300x400"; missing keys read
// as 0.
QString rectText(const QJsonObject &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.value(QLatin1String("left")).toInt())
        .arg(r.value(QLatin1String("top")).toInt())
        .arg(r.value(QLatin1String("width")).toInt())
        .arg(r.value(QLatin1String("height")).toInt());
}

// Reads only the JSON, so any key that templateJson did not add prints as 0, "off" or an empty
// string.
void printTemplate(const QJsonObject &d)
{
    const auto value = [&](const char *key) { return d.value(QLatin1String(key)); };
    CliOutput::out(QStringLiteral("template   %1").arg(value("name").toString()));
    CliOutput::out(QStringLiteral("ribbon     %1").arg(value("ribbon").toInt()));
    const QJsonObject paper = value("paper").toObject();
    // A template without a matched paper has no "paper" key; toObject then gives an empty object
    // and the paper line is skipped.
    if (!paper.isEmpty())
        CliOutput::out(QStringLiteral("paper      %1 (%2), %3 x %4 px at %5 dpi, safe area %6")
                           .arg(paper.value(QLatin1String("size")).toString(),
                               paper.value(QLatin1String("model")).toString())
                           .arg(paper.value(QLatin1String("width")).toInt())
                           .arg(paper.value(QLatin1String("height")).toInt())
                           .arg(value("dpi").toInt())
                           .arg(rectText(paper.value(QLatin1String("safe")).toObject())));
    QString margin = QStringLiteral("%1 px").arg(value("cutMargin").toInt());
    // "cutMarginMm" exists only when a paper matched, so the test on its type also decides whether
    // millimetres are shown.
    if (value("cutMarginMm").isString())
        margin += QStringLiteral(" (%1 mm)").arg(value("cutMarginMm").toString());
    CliOutput::out(QStringLiteral("cut margin %1").arg(margin));
    CliOutput::out(
        QStringLiteral("trim marks %1, %2 px")
            .arg(value("trimMark").toBool() ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(value("trimMarkLength").toInt()));
    const QJsonArray areas = value("areas").toArray();
    CliOutput::out(QStringLiteral("areas      %1").arg(areas.size()));
    for (const QJsonValue &item : areas) {
        const QJsonObject a = item.toObject();
        const QString kind = a.value(QLatin1String("kind")).toString();
        // The negative field width left-aligns the kind within 17 characters, so "photo" is
        // followed by 12 blanks and the descriptions line up.
        QString line = QStringLiteral("  %1").arg(kind, -17);
        if (kind == QLatin1String("photo"))
            line += QStringLiteral("group %1, %2")
                        .arg(a.value(QLatin1String("group")).toString(),
                            a.value(QLatin1String("photoType")).toString());
        else if (kind == QLatin1String("logo"))
            line += QStringLiteral("\"%1\"").arg(a.value(QLatin1String("file")).toString());
        else
            line += QStringLiteral("\"%1\"").arg(a.value(QLatin1String("text")).toString());
        line += QStringLiteral(", %1 px").arg(rectText(a.value(QLatin1String("rect")).toObject()));
        if (a.contains(QLatin1String("rectMm")))
            line += QStringLiteral(" = %1 mm")
                        .arg(rectText(a.value(QLatin1String("rectMm")).toObject()));
        line += QStringLiteral(", %1 degrees").arg(a.value(QLatin1String("rotation")).toInt());
        const QJsonObject guides = a.value(QLatin1String("guides")).toObject();
        if (!guides.isEmpty())
            line += QStringLiteral(", head line %1 px, face size %2 px")
                        .arg(guides.value(QLatin1String("headLine")).toInt())
                        .arg(guides.value(QLatin1String("faceSize")).toInt());
        CliOutput::out(line);
    }
}

// A location of PreInstalled becomes "printer" and any other location becomes "sd"; "logo" is true
// for any non-zero logo value.
QJsonObject packageJson(const CPackageData &package, const QString &path)
{
    QJsonArray items;
    for (int i = 0; i < package.GetCount(); ++i) {
        const CPackageItem *item = package.GetAt(i);
        items.append(QJsonObject { { QStringLiteral("layout"), item->GetTemplateName() },
            { QStringLiteral("location"),
                item->GetLocation() == CPackageItem::PreInstalled ? QStringLiteral("printer")
                                                                  : QStringLiteral("sd") },
            { QStringLiteral("quantity"), item->GetQuantity() },
            { QStringLiteral("logo"), item->GetLogo() != 0 } });
    }
    // completeBaseName drops only the last suffix, so "a.b.txt" gives the name "a.b";
    // "paperFolder" is the name of the folder that holds the file.
    return { { QStringLiteral("kind"), QStringLiteral("package") },
        { QStringLiteral("path"), path },
        { QStringLiteral("name"), QFileInfo(path).completeBaseName() },
        { QStringLiteral("paperFolder"), QFileInfo(path).absoluteDir().dirName() },
        { QStringLiteral("items"), items },
        { QStringLiteral("unreadSections"), package.unreadSectionCount() } };
}

void printPackage(const QJsonObject &d)
{
    CliOutput::out(QStringLiteral("package    %1").arg(d.value(QLatin1String("name")).toString()));
    CliOutput::out(
        QStringLiteral("folder     %1").arg(d.value(QLatin1String("paperFolder")).toString()));
    const QJsonArray items = d.value(QLatin1String("items")).toArray();
    CliOutput::out(QStringLiteral("items      %1").arg(items.size()));
    // Items are numbered from 1 in the order they appear in the package.
    int n = 0;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        CliOutput::out(
            QStringLiteral("  %1. %2 (%3), quantity %4, %5")
                .arg(++n)
                .arg(item.value(QLatin1String("layout")).toString(),
                    item.value(QLatin1String("location")).toString())
                .arg(item.value(QLatin1String("quantity")).toInt())
                .arg(item.value(QLatin1String("logo")).toBool() ? QStringLiteral("logo")
                                                                : QStringLiteral("no logo")));
    }
}

} // namespace

int InfoCommand::run(const QStringList &arguments)
{
    const QString command = QStringLiteral("info");
    QCommandLineParser parser;
    KaveloCli::addWorkspaceOptions(parser, false);
    const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("Print the description as one JSON document."));
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("path"),
        QStringLiteral("A template (.ini) or a package (.txt)."), QStringLiteral("PATH"));
    const int parsed = KaveloCli::parse(parser, command,
        QStringLiteral("Describes a template (sheet, every area in pixels, and in millimetres with "
                       "--cfg and --prt) or a package (its items)."),
        arguments);
    if (parsed >= 0)
        return parsed;
    const QStringList paths = parser.positionalArguments();
    // Exactly one path is accepted, unlike check, which accepts several.
    if (paths.size() != 1)
        return KaveloCli::usageError(command, QStringLiteral("one path expected"));
    if (parser.isSet(QStringLiteral("cfg")) != parser.isSet(QStringLiteral("prt")))
        return KaveloCli::usageError(command, QStringLiteral("--cfg and --prt go together"));
    const QString path = paths.first();
    // isFile rejects folders as well as missing paths, so the kind test below only ever sees an
    // existing file.
    if (!QFileInfo(path).isFile())
        return KaveloCli::usageError(command, QStringLiteral("%1: no such file").arg(path));

    CliWorkspace workspace;
    if (parser.isSet(QStringLiteral("cfg"))) {
        QString error;
        if (!workspace.load(parser.value(QStringLiteral("cfg")),
                parser.value(QStringLiteral("prt")), QStringLiteral("/"), error))
            return KaveloCli::usageError(command, error);
    }

    QJsonObject document;
    // Every kind returns or breaks, so document is always filled when the switch is left.
    switch (SaveFolderCheck::kindOf(path, true)) {
    case SaveFolderCheck::Kind::Template: {
        CSheet sheet;
        Findings findings;
        // The workspace is passed even when it was not loaded. On failure the reasons are printed
        // as findings lines and nothing is described.
        if (!SaveFolderCheck::readTemplate(path, &workspace, sheet, findings)) {
            findings.printLines();
            return KaveloCli::UsageError;
        }
        document = templateJson(sheet, path, workspace);
        break;
    }
    case SaveFolderCheck::Kind::Package: {
        CPackageData package;
        // A failed read is explained either by the file being too large or by it holding no
        // readable item.
        if (!package.Read(path)) {
            CliOutput::error(path + QStringLiteral(": ")
                + (package.wasTooLarge() ? ProfileFile::tooLargeReason()
                                         : QStringLiteral("holds no readable item")));
            return KaveloCli::UsageError;
        }
        document = packageJson(package, path);
        break;
    }
    case SaveFolderCheck::Kind::Other:
        return KaveloCli::usageError(command,
            QStringLiteral("%1: neither a template (.ini) nor a package (.txt)").arg(path));
    }
    // The text form is chosen by the "kind" stored in the document, so any document not marked as
    // a template is printed as a package.
    if (parser.isSet(json))
        CliOutput::json(document);
    else if (document.value(QLatin1String("kind")).toString() == QLatin1String("template"))
        printTemplate(document);
    else
        printPackage(document);
    return KaveloCli::Success;
}
