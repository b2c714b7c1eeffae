#include "singleinstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

// singleinstance_helper <folder> <name>: tries the lock, prints "held" or
// "refused", and when it holds the lock keeps it until standard input closes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    const bool held = instance.tryAcquire();
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    if (!held)
        return 1;
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) { }
    return 0;
}
