#include "singleinstance.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

// singleinstance_helper <folder> <name> [child]: tries the lock, prints "held"
// or "refused", and when it holds the lock keeps it until standard input
// closes. With "child" it first starts a long sleep, as a launcher starts a
// tool, and prints that process's id.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    const bool held = instance.tryAcquire();
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    if (!held)
        return 1;
    if (argc == 4) {
        qint64 child = 0;
        if (!QProcess::startDetached(QStringLiteral("sleep"), { QStringLiteral("60") }, {}, &child))
            return 3;
        std::printf("%lld\n", static_cast<long long>(child));
        std::fflush(stdout);
    }
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) { }
    return 0;
}
