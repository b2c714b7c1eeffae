// The yardstick of Tessmark's start-up: an empty main window shown the same way.
#include "quitaftershow.h"

#include <QApplication>
#include <QMainWindow>

Q_COREAPP_STARTUP_FUNCTION(quitAfterShow)

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessmark"));
    window.show();
    return app.exec();
}
