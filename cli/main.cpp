#include "kavelocli.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Standard error carries one line per problem; Qt's own notes stay out of it.
void dropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown; fonts and painting still need a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotes);
    QGuiApplication app(argc, argv);
    return KaveloCli().run(QGuiApplication::arguments());
}
