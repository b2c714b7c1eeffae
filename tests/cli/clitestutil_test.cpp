/*
 * Helpers shared by the CLI tests. runCli starts the kavelo-cli program as a child process and
 * collects its exit code and decoded output. saveThroughDocument drives the template document
 * directly, so a test can compare its files with what the command line writes. filesBelow takes a
 * snapshot of a folder tree, mapping each relative path to its bytes, so two trees compare with
 * one equality check.
 */
#include "clitestutil.h"

#include "cidphotoconfiginfo.h"
#include "cmoselleditordoc.h"
#include "cprinterinfo.h"
#include "scriptedprompter.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    CliRun run;
    QProcess process;
    QProcessEnvironment used = environment;
    // An empty environment means the caller gave none. The system environment is then used, with
    // XDG_CONFIG_HOME pointed at a fixed folder under the temp path, away from the user's own
    // settings.
    if (used.isEmpty()) {
        used = QProcessEnvironment::systemEnvironment();
        used.insert(QStringLiteral("XDG_CONFIG_HOME"),
            QDir::tempPath() + QStringLiteral("/kavelo-cli-tests-without-settings"));
    }
    process.setProcessEnvironment(used);
    process.start(QStringLiteral(KAVELO_CLI_PROGRAM), arguments);
    // On a start or finish failure the test is marked failed but the run is still returned, with
    // exitCode at -1 and empty output. The caller's own checks then fail instead of crashing.
    if (!process.waitForStarted(timeoutMs)) {
        ADD_FAILURE() << "kavelo-cli did not start";
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Wait again after kill so the killed process has ended before process is destroyed.
        process.waitForFinished();
        ADD_FAILURE() << "kavelo-cli did not end in time: " << arguments.join(u' ').toStdString();
        return run;
    }
    // A crash gives -1, the same value as a run that never started, so it can never match an
    // expected 0, 1 or 2.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList clifixture::workspaceArguments(const QString &saveFolder, const Workspace &workspace)
{
    return { QStringLiteral("--cfg"), workspace.config, QStringLiteral("--prt"), workspace.printer,
        QStringLiteral("--save"), saveFolder };
}

bool clifixture::saveThroughDocument(const QString &saveFolder, const CNewSheetInfo &record,
    QString &error, const Workspace &workspace)
{
    CIdPhotoConfigInfo config;
    config.SetPrinterName(workspace.printer);
    config.Load(workspace.config);
    ScriptedPrompter prompter;
    CMosellEditorDoc::Environment environment;
    environment.printer = config.FindPrinter(workspace.printer);
    environment.idPhotoConfig = &config;
    environment.idPhotoFolder
        = saveFolder + u'/' + workspace.printerFolder + QStringLiteral("IDPhoto/");
    environment.saveRoot = saveFolder + u'/';
    environment.prompter = &prompter;
    CMosellEditorDoc document(environment);
    // Save runs only if the new document was made. Whatever the prompter recorded in either step
    // becomes error, joined by newlines.
    const bool saved = document.OnNewDocument(record) && document.DoFileSave();
    error = prompter.texts().join(u'\n');
    return saved;
}

QMap<QString, QByteArray> clifixture::filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), testfiles::readBytes(path));
    }
    return files;
}
