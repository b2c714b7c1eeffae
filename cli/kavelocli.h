#pragma once

#include <QCommandLineParser>
#include <QStringList>

// The command-line companion of Tessmark and Parvane: the subcommands check,
// info, new-template, new-package and render, each with its own --help.
// Exit codes: 0 done, 1 problems found or a save refused, 2 a usage error or
// a file that cannot be read, 130 interrupted by Ctrl+C.
class KaveloCli
{
public:
    enum ExitCode { Success = 0, Problems = 1, UsageError = 2, Interrupted = 130 };
    static inline const QString kProgramName = QStringLiteral("kavelo-cli");

    // arguments[0] is the program.
    int run(const QStringList &arguments);

    // Parses a subcommand's arguments (the subcommand first). Returns -1 when
    // the command goes on; otherwise the exit code, after printing the help or
    // the usage error.
    static int parse(QCommandLineParser &parser, const QString &command, const QString &description,
        const QStringList &arguments);
    // Prints a usage error of the command and returns UsageError.
    static int usageError(const QString &command, const QString &text);
    // The --cfg, --prt and --save options.
    static void addWorkspaceOptions(QCommandLineParser &parser, bool withSave);

private:
    void printOverview() const;
};
