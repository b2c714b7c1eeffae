#include "clitestutil.h"

#include <QProcess>

#include <gtest/gtest.h>

CliRun runCli(const QStringList &arguments, int timeoutMs)
{
    CliRun run;
    QProcess process;
    process.start(QStringLiteral(KAVELO_CLI_PROGRAM), arguments);
    if (!process.waitForStarted(timeoutMs)) {
        ADD_FAILURE() << "kavelo-cli did not start";
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "kavelo-cli did not end in time: " << arguments.join(u' ').toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList clifixture::workspaceArguments(const QString &saveFolder)
{
    return { QStringLiteral("--cfg"), QStringLiteral(SUITE_SAMPLE_CONFIG), QStringLiteral("--prt"),
        kPrinter, QStringLiteral("--save"), saveFolder };
}
