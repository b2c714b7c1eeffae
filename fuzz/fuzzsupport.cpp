/*
 * Helpers shared by every fuzz target: copying the input, a one-time offscreen application, a
 * per-process scratch folder and files in it, and the check that aborts on a broken rule. The
 * message handler is installed during static initialisation, before any target runs. Scratch state
 * is made on first use and kept for the process, so targets reuse one folder across runs.
 */
#include "fuzztarget.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's image and file warnings about damaged input would fill the logs and slow
// each run; only fatal messages stay.
void dropMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The initializer is what installs the handler at static initialisation; the earlier handler it
// returns is kept only to give the call a home.
[[maybe_unused]] const QtMessageHandler previousHandler = qInstallMessageHandler(dropMessages);

} // namespace

namespace fuzz {

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Set before the application is made, since the platform plugin is chosen when QGuiApplication
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication requires them to stay valid for its whole
    // life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    // Lives until the process ends: libFuzzer never returns from its loop.
    static const auto *application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
}

QString scratchPath(const QString &fileName)
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        // /dev/shm is memory-backed where it exists, so the per-run file writes avoid the disk;
        // otherwise the system temp folder is used.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/suite-fuzz-XXXXXX"));
    }();
    check(folder->isValid(), "a scratch folder can be made");
    return folder->filePath(fileName);
}

QString writeScratch(const QString &fileName, const QByteArray &bytes)
{
    const QString path = scratchPath(fileName);
    QFile file(path);
    check(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the scratch file can be written");
    return path;
}

void check(bool holds, const char *rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: broken rule: %s\n", rule);
    // abort rather than exit, so libFuzzer records the input as a crash.
    std::abort();
}

} // namespace fuzz
