/*
 * Builds a package from repeated --item options against the printer's paper and templates, then
 * saves it through Parvane's save routines. The order matters. Options and the workspace are
 * checked first, then each item is parsed and matched to a template. CPackageSave::refusal runs
 * before the existing-file test, and only then does CPackageSave::write touch the disk. Usage
 * mistakes return 2 via usage; refusals and failed saves return 1 via refuse, which names the
 * package's path.
 */
#include "newpackagecommand.h"

#include "clioutput.h"
#include "cliworkspace.h"
#include "collectingprompter.h"
#include "cpackagedata.h"
#include "cpackagesave.h"
#include "cpaperinfo.h"
#include "kavelocli.h"
#include "parvanestrings.h"
#include "templatecatalogue.h"
#include "volumes.h"

#include <QFileInfo>

namespace {

const QString kCommand = QStringLiteral("new-package");

} // namespace

int NewPackageCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    KaveloCli::addWorkspaceOptions(parser, true);
    const QCommandLineOption item(QStringLiteral("item"),
        QStringLiteral("A layout in print order: a template name, then :printer (pre-installed) or "
                       ":sd (custom), a quantity and :nologo, each optional. Repeat for more."),
        QStringLiteral("LAYOUT[:printer|sd][:QTY][:nologo]"));
    parser.addOptions({
        { QStringLiteral("paper"), QStringLiteral("The paper's size, e.g. 4x6."),
            QStringLiteral("size") },
        { QStringLiteral("name"), QStringLiteral("The package's name."), QStringLiteral("name") },
        item,
        { QStringLiteral("force"), QStringLiteral("Replace a package of that name.") },
    });
    const int parsed = KaveloCli::parse(parser, kCommand,
        QStringLiteral("Makes a package and saves it with Parvane's checks and writer. Prints the "
                       "package's path."),
        arguments);
    if (parsed >= 0)
        return parsed;
    const auto usage = [](const QString &text) { return KaveloCli::usageError(kCommand, text); };
    for (const char *required : { "cfg", "prt", "save", "paper", "name", "item" }) {
        if (!parser.isSet(QLatin1String(required)))
            return usage(QStringLiteral("--%1 is missing").arg(QLatin1String(required)));
    }

    CliWorkspace workspace;
    QString error;
    if (!workspace.load(parser.value(QStringLiteral("cfg")), parser.value(QStringLiteral("prt")),
            parser.value(QStringLiteral("save")), error))
        return usage(error);
    const TemplateCatalogue catalogue = workspace.catalogue();
    const CPaperInfo *paper = catalogue.resolvePaper(parser.value(QStringLiteral("paper")));
    if (!paper)
        return usage(QStringLiteral("printer \"%1\" has no paper %2")
                         .arg(workspace.printerName(), parser.value(QStringLiteral("paper"))));
    const QString name = parser.value(QStringLiteral("name"));
    // The path depends only on the paper's size folder and the name, so it is known before any
    // item is read and every refusal can name it.
    const QString path
        = CPackageData::FilePath(workspace.packageFolder(), paper->GetSizeFolderName(), name);
    const QStringList preInstalled = catalogue.preInstalledTemplates(paper->GetSize());
    const QStringList custom = catalogue.customTemplates(paper->GetSize());

    // Returns Problems, so each refusal stops the command with exit code 1; Parvane's own message,
    // when given, is appended after passing through oneLine.
    const auto refuse = [&path](const QString &problem, const QString &message = {}) {
        CliOutput::error(path + QStringLiteral(": ") + problem
            + (message.isEmpty() ? QString()
                                 : QStringLiteral(" (Parvane: \"%1\")")
                                       .arg(CollectingPrompter::oneLine(message))));
        return int(KaveloCli::Problems);
    };

    CPackageData package;
    const QStringList items = parser.values(item);
    // Checked before any item is parsed, so an oversized list is refused whatever its items hold.
    if (items.size() > CPackageData::kMaxPackageItems)
        return refuse(QStringLiteral("%1 items, more than the %2 a package holds")
                          .arg(items.size())
                          .arg(CPackageData::kMaxPackageItems));
    for (const QString &text : items) {
        // E.g. "Passport:sd:3:nologo" gives layout "Passport" and parts sd, 3 and nologo; parts
        // may come in any order, and a later one of the same kind overrides an earlier one.
        QStringList parts = text.split(u':');
        const QString layout = parts.takeFirst();
        // 0 means no location was given; the code below picks one.
        int location = 0;
        int quantity = 1;
        int logo = 1;
        for (const QString &part : parts) {
            bool number = false;
            const int value = part.toInt(&number);
            // Keywords are tested before numbers; a number outside 1 to kMaxOfferedQuantity, or
            // any other word, is a usage error.
            if (part == QLatin1String("printer"))
                location = CPackageItem::PreInstalled;
            else if (part == QLatin1String("sd"))
                location = CPackageItem::Custom;
            else if (part == QLatin1String("nologo"))
                logo = 0;
            else if (number && value >= 1 && value <= CPackageItem::kMaxOfferedQuantity)
                quantity = value;
            else
                return usage(QStringLiteral("--item %1: \"%2\" is neither printer, sd, a quantity "
                                            "of 1 to %3 nor nologo")
                                 .arg(text, part)
                                 .arg(CPackageItem::kMaxOfferedQuantity));
        }
        // nologo is accepted only when the printer's package configuration is in the with-logo
        // mode.
        if (logo == 0
            && workspace.packageConfig().GetApplicationMode() != CPackageConfigInfo::kModeWithLogo)
            return usage(QStringLiteral("--item %1: printer \"%2\" offers no logo choice")
                             .arg(text, workspace.printerName()));
        // Maps the typed layout to the template name for a location, as compared against the
        // catalogue lists below.
        const auto internal
            = [&](int where) { return CPackageItem::FromDisplayName(layout, where); };
        // Without :printer or :sd, a pre-installed template of that name wins; otherwise custom is
        // assumed and checked next.
        if (location == 0)
            location = preInstalled.contains(internal(CPackageItem::PreInstalled))
                ? CPackageItem::PreInstalled
                : CPackageItem::Custom;
        const QString templateName = internal(location);
        const QStringList &offered = location == CPackageItem::PreInstalled ? preInstalled : custom;
        // A template missing from the chosen list is a refusal (exit 1), not a usage error.
        if (!offered.contains(templateName))
            return refuse(
                QStringLiteral("no %1 template \"%2\" for paper %3")
                    .arg(location == CPackageItem::PreInstalled ? QStringLiteral("pre-installed")
                                                                : QStringLiteral("custom"),
                        templateName, paper->GetSize()));
        auto entry = std::make_unique<CPackageItem>();
        entry->SetTemplateName(templateName);
        entry->SetLocation(location);
        entry->SetQuantity(quantity);
        entry->SetLogo(logo);
        package.Add(std::move(entry));
    }

    // Parvane's refusal text is passed on beside the reason.
    if (const auto refused = CPackageSave::refusal(package, name, path))
        return refuse(
            QStringLiteral("not saved"), CPackageSave::refusalText(*refused, package, name));
    // Checked after the refusal rules, so an invalid package is reported as such even when the
    // file exists; --force skips only this test.
    if (QFileInfo::exists(path) && !parser.isSet(QStringLiteral("force")))
        return refuse(QStringLiteral("already exists and is left untouched; --force replaces it"),
            name + u'\n' + ParvaneStrings::text(ParvaneStrings::AlreadyExists));
    // Collects the messages write would show, and each is printed as its own refusal line.
    CollectingPrompter prompter;
    if (!CPackageSave::write(package, path, workspace.saveFolder(), workspace.packageFolder(),
            prompter, systemVolumes())) {
        for (const QString &message : prompter.messages())
            refuse(QStringLiteral("not saved"), message);
        return KaveloCli::Problems;
    }
    CliOutput::out(path);
    return KaveloCli::Success;
}
