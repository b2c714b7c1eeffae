// Feeds files to the fuzz targets without libFuzzer, so the seeds and every
// input a fuzz run found stay checked in the normal and sanitizer test runs.
//   fuzz_replay NAME PATH...         the files, and every file below the folders, to NAME
//   fuzz_replay --check-folders DIR  every sub-folder of DIR names a target
#include "fuzztarget.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, FuzzFunction> &targets()
{
    static std::map<std::string, FuzzFunction> registry;
    return registry;
}

int checkFolders(const QString &root)
{
    int unknown = 0;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (!targets().count(name.toStdString())) {
            std::fprintf(stderr, "fuzz_replay: folder %s names no fuzz target\n", qPrintable(name));
            ++unknown;
        }
    }
    return unknown == 0 ? 0 : 1;
}

int replay(const std::string &name, FuzzFunction function, const QStringList &folders)
{
    int files = 0;
    for (const QString &folder : folders) {
        QStringList paths;
        if (QFileInfo(folder).isFile())
            paths.append(folder);
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        for (const QString &path : std::as_const(paths)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "fuzz_replay: cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::fprintf(stderr, "%s: %s\n", name.c_str(), qPrintable(path));
            function(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++files;
        }
    }
    // A target without a single input proves nothing: its seeds went missing.
    if (files == 0) {
        std::fprintf(stderr, "fuzz_replay: no input for %s\n", name.c_str());
        return 1;
    }
    std::printf("%s: %d inputs replayed\n", name.c_str(), files);
    return 0;
}

} // namespace

bool registerFuzzTarget(const char *name, FuzzFunction function)
{
    return targets().emplace(name, function).second;
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--check-folders")
        return checkFolders(QString::fromLocal8Bit(argv[2]));
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay NAME PATH... | --check-folders DIR\n");
        return 2;
    }
    const auto target = targets().find(argv[1]);
    if (target == targets().end()) {
        std::fprintf(stderr, "fuzz_replay: no fuzz target %s\n", argv[1]);
        return 1;
    }
    QStringList folders;
    for (int i = 2; i < argc; ++i)
        folders.append(QString::fromLocal8Bit(argv[i]));
    return replay(target->first, target->second, folders);
}
