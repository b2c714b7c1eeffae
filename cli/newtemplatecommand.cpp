/*
 * Builds a template from the command line with Tessmark's new-sheet rules and saves it through
 * Tessmark's document code. The options are checked and the workspace is loaded first. The photo
 * choice is then built in steps (passport preset, rotation, margin, typed sizes, photo count), and
 * each step may change what later steps accept. makeRecord turns the choice into the new-sheet
 * record, and a CMosellEditorDoc makes and saves the file. Usage mistakes return 2, an existing
 * file or a failed save returns 1, and success prints the path.
 */
#include "newtemplatecommand.h"

#include "cidphotoprtinfo.h"
#include "clioutput.h"
#include "cliworkspace.h"
#include "cmeasureinfo.h"
#include "cmoselleditordoc.h"
#include "cnewsheetrules.h"
#include "collectingprompter.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "kavelocli.h"
#include "namecheck.h"
#include "tessmarkstrings.h"

#include <QFileInfo>

#include <utility>

namespace {

using Rules = CNewSheetRules;

const QString kCommand = QStringLiteral("new-template");

QString option(const QCommandLineParser &parser, const char *name)
{
    return parser.value(QLatin1String(name));
}

// Both helpers take C-string names, so the required-option list below can be a plain initializer
// list.
bool isSet(const QCommandLineParser &parser, const char *name)
{
    return parser.isSet(QLatin1String(name));
}

} // namespace

int NewTemplateCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    KaveloCli::addWorkspaceOptions(parser, true);
    parser.addOptions({
        { QStringLiteral("paper"), QStringLiteral("The paper's size, e.g. 4x6."),
            QStringLiteral("size") },
        { QStringLiteral("name"), QStringLiteral("The template's name."), QStringLiteral("name") },
        { QStringLiteral("passport"),
            QStringLiteral("ID photos of a passport size or custom setting of the printer."),
            QStringLiteral("name") },
        { QStringLiteral("size"), QStringLiteral("Photo width and height, e.g. 35x45."),
            QStringLiteral("WxH") },
        { QStringLiteral("head"), QStringLiteral("ID photo head line."), QStringLiteral("N") },
        { QStringLiteral("face"), QStringLiteral("ID photo face size."), QStringLiteral("N") },
        { QStringLiteral("unit"),
            QStringLiteral("Unit of --size, --head, --face: mm (default), "
                           "inch or pixel."),
            QStringLiteral("unit"), QStringLiteral("mm") },
        { QStringLiteral("count"), QStringLiteral("Number of photos (default: the largest)."),
            QStringLiteral("N") },
        { QStringLiteral("margin"), QStringLiteral("Cut margin in millimetres (at most 2)."),
            QStringLiteral("mm") },
        { QStringLiteral("rotate"), QStringLiteral("Photo rotation: 0, 90, 180 or 270."),
            QStringLiteral("degrees") },
        { QStringLiteral("portrait"), QStringLiteral("Portraits of --size instead of ID photos.") },
        { QStringLiteral("free"), QStringLiteral("A free-style template without photos.") },
        { QStringLiteral("force"), QStringLiteral("Replace a template of that name.") },
    });
    const int parsed = KaveloCli::parse(parser, kCommand,
        QStringLiteral("Makes a template with Tessmark's New rules and saves it with its Save: the "
                       "same folders, file, thumbnail and bytes. Prints the template's path."),
        arguments);
    if (parsed >= 0)
        return parsed;
    const auto usage = [](const QString &text) { return KaveloCli::usageError(kCommand, text); };
    for (const char *required : { "cfg", "prt", "save", "paper", "name" }) {
        if (!isSet(parser, required))
            return usage(QStringLiteral("--%1 is missing").arg(QLatin1String(required)));
    }
    // Unlike render, this command takes no positional argument.
    if (!parser.positionalArguments().isEmpty())
        return usage(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // Exactly one kind is allowed: --passport with --free gives 2, while --size alone gives 1;
    // --portrait only modifies --size.
    const int kinds
        = int(isSet(parser, "passport")) + int(isSet(parser, "size")) + int(isSet(parser, "free"));
    if (kinds != 1)
        return usage(QStringLiteral("one of --passport, --size and --free is needed"));
    if (isSet(parser, "portrait") && !isSet(parser, "size"))
        return usage(QStringLiteral("--portrait needs --size"));

    CliWorkspace workspace;
    QString error;
    if (!workspace.load(
            option(parser, "cfg"), option(parser, "prt"), option(parser, "save"), error))
        return usage(error);
    // The paper's index is passed to makeRecord below.
    int paperIndex = -1;
    const CPaperInfo *paper = workspace.findPaper(option(parser, "paper"), &paperIndex);
    if (!paper)
        return usage(QStringLiteral("printer \"%1\" has no paper %2")
                         .arg(workspace.printerName(), option(parser, "paper")));
    const QString name = option(parser, "name");
    // Length is tested before NameCheck, so an overlong name gets the length message.
    if (name.size() > Rules::kMaxNameLength)
        return usage(QStringLiteral("\"%1\" is longer than the %2 characters of a template name")
                         .arg(name)
                         .arg(Rules::kMaxNameLength));
    if (const NameCheck::Result check = NameCheck::check(name); !check.isAccepted())
        return usage(QStringLiteral("\"%1\" is not usable as a template name: %2")
                         .arg(name, NameCheck::message(check, false)));

    const int dpi = workspace.printer()->GetDpi();
    const CRect safe = paper->GetSafeRect();
    // The unit's index in this list (0 mm, 1 inch, 2 pixel) is the number passed to the rules and
    // to sizeTextToPixel; the option defaults to mm.
    const QStringList units { QStringLiteral("mm"), QStringLiteral("inch"),
        QStringLiteral("pixel") };
    const int unit = int(units.indexOf(option(parser, "unit")));
    if (unit < 0)
        return usage(QStringLiteral("--unit must be mm, inch or pixel"));

    Rules::Choice choice;
    // --free wins over --portrait, though the kinds check above already keeps --free and --size
    // apart.
    choice.type = isSet(parser, "free") ? Rules::FreeStyle
        : isSet(parser, "portrait")     ? Rules::Portrait
                                        : Rules::IdPhoto;
    // Set by takePreset; keepsNumber weighs it later when no --count is given.
    bool fromSetting = false;
    if (isSet(parser, "passport")) {
        const QString passport = option(parser, "passport");
        const CIdPhotoPassportTemplate *record
            = Rules::findPreset(workspace.tessmark().GetIdPhotoEntry(), passport);
        if (!record)
            return usage(QStringLiteral("printer \"%1\" has no passport size or custom setting "
                                        "\"%2\"")
                             .arg(workspace.printerName(), passport));
        // The preset fills the choice first, so --rotate, --margin and --count below are applied
        // over it.
        fromSetting = Rules::takePreset(choice, *record, unit, dpi);
    }
    if (isSet(parser, "rotate")) {
        const QStringList degrees { QStringLiteral("0"), QStringLiteral("90"),
            QStringLiteral("180"), QStringLiteral("270") };
        // The rotation is stored as the list index, not in degrees: "180" gives 2, and anything
        // not in the list gives -1 and a usage error.
        choice.rotation = int(degrees.indexOf(option(parser, "rotate")));
        if (choice.rotation < 0)
            return usage(QStringLiteral("--rotate must be 0, 90, 180 or 270"));
    }
    // The margin text becomes printer pixels at the printer's dpi and is then clamped by the
    // rules.
    if (isSet(parser, "margin"))
        choice.margin = Rules::clampMargin(
            CMeasureInfo::MarginTextToPixel(option(parser, "margin"), dpi, true), dpi);
    if (isSet(parser, "size")) {
        const QStringList sides
            = option(parser, "size").split(u'x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
        if (sides.size() != 2)
            return usage(QStringLiteral("--size must be WIDTHxHEIGHT"));
        // The fields in the order an operator fills them, each taken when left.
        const std::pair<Rules::SizeField, QString> typed[] = { { Rules::Width, sides.at(0) },
            { Rules::Height, sides.at(1) }, { Rules::HeadLine, option(parser, "head") },
            { Rules::FaceSize, option(parser, "face") } };
        for (const auto &[field, text] : typed) {
            // Empty texts are skipped, and fields from HeadLine on in SizeField are skipped unless
            // the photos are ID photos.
            if (text.isEmpty() || (choice.type != Rules::IdPhoto && field >= Rules::HeadLine))
                continue;
            // The last argument tells whether the value is a width or height rather than a head
            // line or face size.
            const int value = CMeasureInfo::sizeTextToPixel(
                text, unit, dpi, field == Rules::Width || field == Rules::Height);
            // Each field is applied in turn with the current rotation, so later fields see what
            // earlier ones set in choice.sizes.
            Rules::applySize(choice.sizes, field, value, safe, choice.rotation, unit, dpi);
        }
        // Tested after the loop, so a missing --head or --face is reported even though the sizes
        // were already applied.
        if (choice.type == Rules::IdPhoto && (!isSet(parser, "head") || !isSet(parser, "face")))
            return usage(QStringLiteral("ID photos of --size need --head and --face"));
    }

    if (choice.type != Rules::FreeStyle) {
        // The most photos of this size that fit on the paper's safe area; -1 means none fits.
        const int most = Rules::maxPhotoCount(choice, safe, dpi);
        if (most == -1)
            return usage(
                QStringLiteral("no photo of this size fits on paper %1").arg(paper->GetSize()));
        if (isSet(parser, "count")) {
            bool ok = false;
            choice.number = option(parser, "count").toInt(&ok);
            if (!ok || choice.number < 1 || choice.number > most)
                return usage(QStringLiteral("--count must lie between 1 and %1, the most photos of "
                                            "this size on paper %2")
                                 .arg(most)
                                 .arg(paper->GetSize()));
        } else if (!Rules::keepsNumber(choice.number, fromSetting, most)) {
            choice.number = most;
        }
        // Checked last, once the number is settled, against the same maximum.
        if (!Rules::isValid(choice, most))
            return usage(
                QStringLiteral("head line and face size do not fit in the photo's height"));
    }

    const CNewSheetInfo info = Rules::makeRecord(paperIndex, name, choice, safe);
    const bool force = isSet(parser, "force");
    // With --force, questions from the save are answered Yes; without it, they are answered No.
    CollectingPrompter prompter(force ? Prompter::Answer::Yes : Prompter::Answer::No);
    CMosellEditorDoc::Environment environment = workspace.tessmark().MakeDocumentEnvironment();
    environment.prompter = &prompter;
    // With askSavePath null, no save path is asked for; GetPathName below gives the path the
    // document uses.
    environment.askSavePath = nullptr;
    CMosellEditorDoc document(environment);
    if (!document.OnNewDocument(info))
        return usage(QStringLiteral("the template cannot be made"));
    const QString path = document.GetPathName();
    // Tested here as well, so without --force an existing template is reported and never reaches
    // DoFileSave.
    if (QFileInfo::exists(path) && !force) {
        CliOutput::error(path
            + QStringLiteral(": already exists and is left untouched; --force "
                             "replaces it"));
        return KaveloCli::Problems;
    }
    if (!document.DoFileSave()) {
        for (const QString &message : prompter.messages())
            CliOutput::error(path + QStringLiteral(": not saved (Tessmark: \"%1\")").arg(message));
        // A failed save with no collected message still gets one line.
        if (prompter.messages().isEmpty())
            CliOutput::error(path + QStringLiteral(": not saved"));
        return KaveloCli::Problems;
    }
    CliOutput::out(path);
    return KaveloCli::Success;
}
