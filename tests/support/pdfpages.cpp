/*
 * Reads back what a PDF writer made. mediaBox finds the first /MediaBox array in the raw bytes
 * with a regular expression and turns it into a size. rasterise runs pdftoppm into a temporary
 * folder and loads the single PNG it writes.
 */
#include "pdfpages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

QSizeF pdfpages::mediaBox(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    // Latin-1 maps each byte to one character, so binary streams cannot stop the match. Only the
    // first MediaBox counts.
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    // The size is the upper corner minus the lower one: [0 0 595 842] gives 595 by 842.
    return { match.captured(3).toDouble() - match.captured(1).toDouble(),
        match.captured(4).toDouble() - match.captured(2).toDouble() };
}

QImage pdfpages::rasterise(const QString &pdfPath, int dpi, QString &error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (program.isEmpty()) {
        error = QStringLiteral("pdftoppm is missing: run scripts/install-deps.sh (poppler-utils)");
        return {};
    }
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // -singlefile makes pdftoppm write stem.png for the first page, with no page number added to
    // the name.
    process.start(program,
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdfPath, stem });
    // A timeout, a crash and a nonzero exit are all treated as failure. The kill ends a process
    // still running after the 60-second wait.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        error = QStringLiteral("pdftoppm failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    QImage page(stem + QStringLiteral(".png"));
    if (page.isNull())
        error = QStringLiteral("pdftoppm wrote no page");
    // A null page converts to a null image, with the error set above.
    return page.convertToFormat(QImage::Format_RGB32);
}
