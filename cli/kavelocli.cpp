/*
 * Dispatches kavelo-cli's first argument to a subcommand's run function, or answers --version and
 * --help itself, after setting the C locale and loading the two programs' translations. The
 * subcommands share the static helpers here. Each builds a QCommandLineParser, adds
 * addWorkspaceOptions and its own options, then calls parse. parse answers --help or a parse error
 * itself and returns -1 only when the subcommand should go on. usageError prints the two-line
 * usage message and yields exit code 2.
 */
#include "kavelocli.h"

#include "checkcommand.h"
#include "clioutput.h"
#include "cresourcemanager.h"
#include "infocommand.h"
#include "newpackagecommand.h"
#include "newtemplatecommand.h"
#include "parvanestrings.h"
#include "rendercommand.h"
#include "tessmarkstrings.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cstdio>

namespace {

struct Command
{
    const char *name;
    const char *summary;
    int (*run)(const QStringList &arguments);
};

// One table serves both the dispatch in run and the listing in printOverview, so a new subcommand
// needs only one row here.
const Command kCommands[] = {
    { "check", "check templates, packages or whole save folders", &CheckCommand::run },
    { "info", "describe a template or a package", &InfoCommand::run },
    { "new-template", "make and save a template as Tessmark's New does", &NewTemplateCommand::run },
    { "new-package", "make and save a package as Parvane does", &NewPackageCommand::run },
    { "render", "draw a template as a PNG or PDF preview, or its thumbnail", &RenderCommand::run },
};

} // namespace

int KaveloCli::run(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(kProgramName);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Output that scripts read keeps '.' as its decimal point in every locale;
    // typed options take '.' and ',' alike, as Tessmark's fields do.
    QLocale::setDefault(QLocale::c());
    // Tessmark's and Parvane's messages in the language of the user settings,
    // from their translations beside this program.
    std::array<CResourceManager, 2> languages;
    // Translations are looked up beside this executable, with one resource manager per program,
    // each initialised before its language is loaded.
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    languages[0].setProgramFile(folder + TessmarkStrings::programName());
    languages[1].setProgramFile(folder + ParvaneStrings::programName());
    for (CResourceManager &language : languages) {
        language.Init();
        language.LoadLanguage();
    }
    // value(1) gives an empty string when no subcommand was typed, which falls through to the
    // "missing" error below.
    const QString first = arguments.value(1);
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        CliOutput::out(kProgramName + u' ' + QStringLiteral(PROJECT_VERSION));
        return Success;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")
        || first == QLatin1String("help")) {
        printOverview();
        return Success;
    }
    for (const Command &command : kCommands) {
        // The subcommand gets the arguments without the program, so its own name stands first,
        // where parse expects it.
        if (first == QLatin1String(command.name))
            return command.run(arguments.mid(1));
    }
    if (first.isEmpty())
        CliOutput::error(kProgramName + QStringLiteral(": a subcommand is missing"));
    else
        CliOutput::error(kProgramName + QStringLiteral(": unknown subcommand '%1'").arg(first));
    CliOutput::error(QStringLiteral("Try '%1 --help'.").arg(kProgramName));
    return UsageError;
}

void KaveloCli::printOverview() const
{
    CliOutput::out(QStringLiteral("Usage: %1 <subcommand> [options]").arg(kProgramName));
    CliOutput::out(QString());
    CliOutput::out(QStringLiteral("Subcommands:"));
    // The -16 field width left-aligns each name in 16 characters, so the summaries line up in one
    // column.
    for (const Command &command : kCommands)
        CliOutput::out(QStringLiteral("  %1%2")
                           .arg(QLatin1String(command.name), -16)
                           .arg(QLatin1String(command.summary)));
    CliOutput::out(QString());
    CliOutput::out(QStringLiteral("'%1 <subcommand> --help' shows the options of a subcommand.")
                       .arg(kProgramName));
    CliOutput::out(QStringLiteral("Exit codes: 0 done, 1 problems found or a save refused, 2 usage "
                                  "error or unreadable file, 130 interrupted."));
}

int KaveloCli::parse(QCommandLineParser &parser, const QString &command, const QString &description,
    const QStringList &arguments)
{
    parser.setApplicationDescription(description);
    // In this mode -cfg is read as the long option --cfg rather than as the short options -c, -f
    // and -g.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    parser.addOption(help);
    QStringList withProgram = arguments;
    // The parser treats the first element as the program, so it becomes e.g. "kavelo-cli check" in
    // help and errors; the element exists because run passes the subcommand first.
    withProgram.first() = kProgramName + u' ' + command;
    if (!parser.parse(withProgram))
        return usageError(command, parser.errorText());
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        // When the help begins with "Usage: " and the program as started, the program (after those
        // 7 characters) is replaced by kavelo-cli and the subcommand; otherwise the text is
        // printed unchanged.
        if (!program.isEmpty() && text.startsWith(QStringLiteral("Usage: ") + program))
            text.replace(7, program.size(), kProgramName + u' ' + command);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return Success;
    }
    // -1 lies outside the exit codes, so callers test parsed >= 0 to stop.
    return -1;
}

int KaveloCli::usageError(const QString &command, const QString &text)
{
    CliOutput::error(QStringLiteral("%1 %2: %3").arg(kProgramName, command, text));
    CliOutput::error(QStringLiteral("Try '%1 %2 --help'.").arg(kProgramName, command));
    return UsageError;
}

void KaveloCli::addWorkspaceOptions(QCommandLineParser &parser, bool withSave)
{
    parser.addOption({ QStringLiteral("cfg"), QStringLiteral("The configuration (config.xml)."),
        QStringLiteral("file") });
    parser.addOption({ QStringLiteral("prt"), QStringLiteral("The printer's name in it."),
        QStringLiteral("name") });
    // render passes false because it reads no save folder.
    if (withSave)
        parser.addOption({ QStringLiteral("save"),
            QStringLiteral("The save folder, as chosen in Kavelo."), QStringLiteral("folder") });
}
