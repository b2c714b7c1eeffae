/*
 * Runs the check subcommand. It parses options and paths, loads a printer workspace when --cfg and
 * --prt are given, and expands folders into the files SaveFolderCheck::collect returns. It then
 * checks the files in batches of kBatch: each template is read on a worker thread into its own
 * SaveFolderCheck and merged into one shared check, while packages are checked one by one on that
 * shared check. Ctrl+C is only looked at between batches, so a run stops at a batch boundary.
 * Findings are printed as JSON or as lines, and the exit code reports interruption first, then
 * unreadable files, then problems.
 */
#include "checkcommand.h"

#include "clioutput.h"
#include "cliworkspace.h"
#include "interruption.h"
#include "kavelocli.h"
#include "savefoldercheck.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentMap>

int CheckCommand::run(const QStringList &arguments)
{
    const QString command = QStringLiteral("check");
    QCommandLineParser parser;
    KaveloCli::addWorkspaceOptions(parser, false);
    const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("Print the findings as one JSON document."));
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("path"),
        QStringLiteral("A template (.ini), a package (.txt) or a folder such as the root of the "
                       "printer's SD card."),
        QStringLiteral("PATH..."));
    // A result of zero or more is an exit code that ends the command at once; a negative result
    // means parsing succeeded and the run goes on.
    const int parsed = KaveloCli::parse(parser, command,
        QStringLiteral("Checks templates as Tessmark opens and saves them and packages as Parvane "
                       "reads them; one line per problem on standard error. With --cfg and --prt "
                       "the ribbon, paper and package items are checked against the "
                       "configuration."),
        arguments);
    if (parsed >= 0)
        return parsed;
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        return KaveloCli::usageError(command, QStringLiteral("no path given"));
    // The two options only work as a pair, so exactly one of them set is a usage error before any
    // file is touched.
    if (parser.isSet(QStringLiteral("cfg")) != parser.isSet(QStringLiteral("prt")))
        return KaveloCli::usageError(command, QStringLiteral("--cfg and --prt go together"));

    CliWorkspace workspace;
    if (parser.isSet(QStringLiteral("cfg"))) {
        QString error;
        // The save folder is fixed to "/", which load requires to be an existing folder; only the
        // configuration and printer name come from the command line.
        if (!workspace.load(parser.value(QStringLiteral("cfg")),
                parser.value(QStringLiteral("prt")), QStringLiteral("/"), error))
            return KaveloCli::usageError(command, error);
    }

    // Installed before the loop so that a Ctrl+C pressed during the checks is seen by
    // Interruption::requested() at the next batch boundary.
    Interruption::install();
    QStringList files;
    // Any missing path or unsupported single file stops the whole command before anything is
    // checked, even when earlier paths were fine.
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            files += SaveFolderCheck::collect(path);
        } else if (info.exists()) {
            if (SaveFolderCheck::kindOf(path, true) == SaveFolderCheck::Kind::Other)
                return KaveloCli::usageError(command,
                    QStringLiteral("%1: neither a template (.ini) nor a package (.txt)").arg(path));
            files.append(path);
        } else {
            return KaveloCli::usageError(
                command, QStringLiteral("%1: no such file or folder").arg(path));
        }
    }

    // Null when no --cfg was given. The same pointer goes to the shared check and to every
    // per-file check made on the worker threads.
    CliWorkspace *const loaded = workspace.isLoaded() ? &workspace : nullptr;
    SaveFolderCheck check(loaded);
    // With 301 files, progress lines appear; with 300 or fewer, none appear.
    const bool progress = files.size() > kProgressThreshold;
    const auto isTemplate = [](const QString &file) {
        return SaveFolderCheck::kindOf(file, true) == SaveFolderCheck::Kind::Template;
    };
    qsizetype done = 0;
    while (done < files.size() && !Interruption::requested()) {
        // mid clamps at the end of the list, so 120 files give batches of 50, 50 and 20.
        const QStringList batch = files.mid(done, kBatch);
        const QList<SaveFolderCheck> read
            = QtConcurrent::blockingMapped<QList<SaveFolderCheck>>(batch, [&](const QString &file) {
                  SaveFolderCheck one(loaded);
                  if (isTemplate(file))
                      one.checkTemplate(file);
                  return one;
              });
        // Merging in batch order keeps the findings in the order the files were listed, whichever
        // thread finished first. Packages are checked here, on the calling thread.
        for (qsizetype i = 0; i < batch.size(); ++i) {
            if (isTemplate(batch.at(i)))
                check.merge(read.at(i));
            else
                check.checkPackage(batch.at(i));
        }
        done += batch.size();
        // Because kBatch divides kProgressStep, done lands exactly on 250, 500 and so on. With 520
        // files the last batch ends at 520, which prints no line.
        if (progress && done % kProgressStep == 0)
            CliOutput::error(
                QStringLiteral("check: %1 of %2 files checked").arg(done).arg(files.size()));
    }
    // Ctrl+C after the last batch changes nothing: every file was checked.
    const bool interrupted = done < files.size();

    // The JSON adds the counts of templates, packages and unreadable files, plus "complete", which
    // is false only when Ctrl+C stopped the run early.
    if (parser.isSet(json)) {
        QJsonObject document = check.findings().toJson();
        document.insert(QStringLiteral("templates"), check.templates());
        document.insert(QStringLiteral("packages"), check.packages());
        document.insert(QStringLiteral("unreadable"), check.unreadable());
        document.insert(QStringLiteral("complete"), !interrupted);
        CliOutput::json(document);
    } else {
        check.findings().printLines();
        // The summary goes to standard output while each problem line goes to standard error, so
        // the two can be redirected separately.
        CliOutput::out(QStringLiteral("%1 template(s) and %2 package(s) checked, %3 problem(s)")
                           .arg(check.templates())
                           .arg(check.packages())
                           .arg(check.findings().all().size()));
    }
    // Interruption outranks every other outcome, even when findings or unreadable files were
    // already recorded.
    if (interrupted) {
        CliOutput::error(
            QStringLiteral("check: interrupted after %1 of %2 files").arg(done).arg(files.size()));
        return KaveloCli::Interrupted;
    }
    // An unreadable file gives UsageError even when no findings were recorded; only after that do
    // findings decide between Success and Problems.
    if (check.unreadable() > 0)
        return KaveloCli::UsageError;
    return check.findings().isEmpty() ? KaveloCli::Success : KaveloCli::Problems;
}
